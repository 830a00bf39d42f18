#pragma once

#include "core/indices.h"
#include "core/stored_flag.h"

/// Where an extra loss arises. In the stored table radiators and ventilation are column 1, cooling and hot
/// water column 2; the first of each pair has kinds 1 and 2, the second 3 and 4.
enum class LossTarget { Radiators, Ventilation, Cooling, HotWater };
using LossTargets = Range<LossTarget::Radiators, LossTarget::HotWater>;

struct ExtraLoss {
    float absolute = 0;  ///< kWh/m² a year
    float relative = 0;  ///< % of the need
    bool operator==(const ExtraLoss&) const = default;
};

/// Energy used on top of the calculated need.
struct ExtraLosses {
    StoredFlag Bl_LossActive = false;  ///< the losses count
    StoredFlag Bl_LossDistrub =
        false;  ///< they follow the temperature difference, and are not even over the year
    StoredFlag Bl_LossDaySet =
        false;  ///< the night has values of its own; otherwise the day's hold for all hours
    StoredFlag Bl_LossChoice = false;  ///< the weekend has values of its own
    Array<ExtraLoss, DayTypes, DayParts, LossTargets> Lv_EnergyLoss;
    bool operator==(const ExtraLosses&) const = default;
};
