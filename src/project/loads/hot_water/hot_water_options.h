#pragma once

#include "core/array.h"
#include "core/stored_flag.h"

/// The choices of the hot-water dialog that are not part of its two records.
struct HotWaterOptions {
    StoredTruth DedoVEVU_Aktiv =
        false;  ///< the need follows the monthly factors, and is not even over the year
    /// Months 1..12, with December repeated at 0 and January at 13. Not in the file.
    Array<float, Range<0, 13>> DedoVEVU_Factors{1.2F, 1.3F, 1.2F, 1.3F, 1.1F, 0.9F, 0.8F,
                                                0.6F, 0.7F, 0.8F, 1.0F, 1.1F, 1.2F, 1.3F};
    bool Pl_HotWaterDaySplit = false;  ///< the weekend has a need of its own; opening derives it
    StoredFlag Bl_VvcSplit = false;    ///< the energy is entered as two parts
    float Bv_VvcValue1 = 0;            ///< circulation losses, kWh/m² a year
    float Bv_VvcValue2 = 0;            ///< hot water, kWh/m² a year
    bool operator==(const HotWaterOptions&) const = default;
};
