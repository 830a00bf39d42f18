#pragma once

#include "project/hvac/extra_losses.h"

struct DayTypePass;
struct SetPoints;

/// The losses that the user adds to the calculated need, for one day type.
class ExtraEnergyUse {
public:
    explicit ExtraEnergyUse(const DayTypePass& pass);

    /// The yearly loss of radiators, ventilation or cooling as a power in class `c`, W/m².
    float ExtraLossAbsolute(LossTarget target, DayPart part, int c) const {
        if (yearWeight_(target, part) <= 0) return 0;
        return spread(target, part, c);
    }
    /// The yearly loss of the hot water, kWh/m².
    float hotWaterLoss(DayPart part) const { return entered(LossTarget::HotWater, part).absolute; }
    /// The loss that follows from a need of `power`, in its unit.
    float ExtraLossRelative(LossTarget target, DayPart part, double power) const {
        return entered(target, part).relative / 100 * power;
    }

private:
    // Here in the header, as the balance of every class asks for them.
    ExtraLoss entered(LossTarget target, DayPart part) const {
        if (!losses_.Bl_LossActive) return {};
        return losses_.Lv_EnergyLoss(valuesOf_, losses_.Bl_LossDaySet ? part : DayPart::Day, target);
    }
    /// ExtraLossAbsolute where there is a loss to spread.
    float spread(LossTarget target, DayPart part, int c) const;
    /// What an hour of class `c` counts for when a yearly loss is spread.
    float weight(LossTarget target, DayPart part, int c) const;

    const ExtraLosses& losses_;
    DayType valuesOf_;  ///< the day type whose values hold
    const SetPoints& setPoints_;
    Array<float, LossTargets, DayParts> yearWeight_;  ///< hours or degree-hours over which a loss is spread
};
