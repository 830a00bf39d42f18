#pragma once

// The U-value of a slab and the ground under it, by the simplified method of SS-EN ISO 13370.

#include <optional>

#include "core/settings/slab_settings.h"

struct SlabUValue {
    float width = 0;                     ///< characteristic dimension B, m
    float thickness = 0;                 ///< equivalent thickness d, m
    std::optional<float> constructionU;  ///< without the ground, W/m²K; nothing without any resistance
    float uValue = 0;                    ///< of slab and ground together, W/m²K
};

SlabUValue slabUValueOf(const UvalBaseType& input);
