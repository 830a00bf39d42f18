#include "engine/balance/extra_energy.h"

#include "engine/day_type_pass.h"
#include "project/project.h"

namespace {

bool hasValuesPerDayType(const DayTypePass& pass) {
    return pass.run.Pl_DayTypeSplit && pass.project.extraLosses.Bl_LossChoice;
}

}  // namespace

ExtraEnergyUse::ExtraEnergyUse(const DayTypePass& pass)
    : losses_(pass.project.extraLosses),
      valuesOf_(hasValuesPerDayType(pass) ? pass.dayType : DayType::Workday),
      setPoints_(pass.project.control(valuesOf_).setPoints) {
    if (!losses_.Bl_LossActive) return;
    // A loss by degree-hours that is given per day type is what that day type's days add to the year.
    const bool ownDays = losses_.Bl_LossDistrub && hasValuesPerDayType(pass);
    const float share = ownDays ? pass.run.dayTypeShare(pass.dayType) : 1;
    for (DayPart part : dayParts)
        for (int c : pass.statistics.classes())
            yearWeight_(part) += weight(part, c) * pass.run.operation.Kv_ClassRunHours(part, c) * share;
}

float ExtraEnergyUse::ExtraLossAbsolute(LossTarget target, DayPart part, int c) const {
    if (yearWeight_(part) <= 0) return 0;
    // One value for the whole day is shared equally by day and night.
    const double wattHours = entered(target, part).absolute * (losses_.Bl_LossDaySet ? 1000.0 : 500.0);
    return wattHours * weight(part, c) / yearWeight_(part);
}

ExtraLoss ExtraEnergyUse::entered(LossTarget target, DayPart part) const {
    if (!losses_.Bl_LossActive) return {};
    return losses_.Lv_EnergyLoss(valuesOf_, losses_.Bl_LossDaySet ? part : DayPart::Day, target);
}

float ExtraEnergyUse::weight(DayPart part, int c) const {
    return losses_.Bl_LossDistrub ? std::max(setPoints_.Lv_MinTillatenTemp(part) - classTemperature(c), 0.f)
                                  : 1;
}
