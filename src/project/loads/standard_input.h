#pragma once

#include <cstdint>

#include "core/array.h"

/// What the help for standard user input remembers.
struct StandardInputChoices {
    std::int16_t Pl_SchablonNorm = 0;              ///< the norm
    std::int16_t Pl_SchablonKälla = 3;             ///< the source of persons per apartment, 0..4
    Array<float, Range<0, 6>> Bv_AntalLägenheter;  ///< apartments of each size, smallest first
    float Lv_PersonDagAndel = 30;                  ///< share of the presence that falls in the day part, %
    bool operator==(const StandardInputChoices&) const = default;
};
