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
    for (LossTarget target : {LossTarget::Radiators, LossTarget::Ventilation, LossTarget::Cooling})
        for (DayPart part : dayParts)
            for (int c : pass.statistics.classes())
                yearWeight_(target, part) +=
                    weight(target, part, c) * pass.run.operation.Kv_ClassRunHours(part, c) * share;
}

float ExtraEnergyUse::spread(LossTarget target, DayPart part, int c) const {
    // One value for the whole day is shared equally by day and night.
    const double wattHours = entered(target, part).absolute * (losses_.Bl_LossDaySet ? 1000.0 : 500.0);
    return wattHours * weight(target, part, c) / yearWeight_(target, part);
}

float ExtraEnergyUse::weight(LossTarget target, DayPart part, int c) const {
    if (!losses_.Bl_LossDistrub) return 1;
    const float outdoor = classTemperature(c);
    return std::max(target == LossTarget::Cooling ? outdoor - setPoints_.Lv_BörTemp(part)
                                                  : setPoints_.Lv_MinTillatenTemp(part) - outdoor,
                    0.f);
}
