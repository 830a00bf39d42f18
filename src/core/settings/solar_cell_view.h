#pragma once

#include <cstdint>

#include "core/array.h"

/// What the solar-cell detail window shows. It keeps its choices while the program runs; they are not stored.
struct SolarCellView {
    std::int16_t CurveType = 0;     ///< diagram: 0 a day by hours .. 4 the year by days
    std::int16_t Type = 0;          ///< what is stacked; there is one kind
    std::int16_t Month = 6;         ///< 0 January .. 11 December
    std::int16_t Day = 15;          ///< of the month; 0 its mean day
    std::int16_t MaxScale = 0;      ///< top of the power axis: 0 automatic, 1..11 a fixed one
    std::int16_t LastViewUnit = 0;  ///< the supply unit whose heat is shown, from 0
    /// Whether a consumer's demand is shown: 0..8 by display channel, the heat of unit k by the consumers k +
    /// 11, k + 36 and k + 61.
    Array<bool, Range<0, 100>> Show = Array<bool, Range<0, 100>>::filledWith(true);
    bool production = true;    ///< the solar electricity is drawn
    bool distributed = false;  ///< it is drawn over the consumers that it covered
    bool operator==(const SolarCellView&) const = default;
};
