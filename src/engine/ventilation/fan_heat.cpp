/*
 * Spreads the temperature rise that corresponds to the fans' work over the stretches before, in
 * and after the heat exchanger. Each air stream starts from its friction shares, and its fan's own
 * losses are then added on the side of the exchanger where the fan sits.
 */
#include "engine/ventilation/fan_heat.h"

#include "project/hvac/system_details.h"

namespace {

double totalEfficiency(const FanUnit& fan) {
    // Both efficiencies are percentages, hence the division by 100 twice: 60 and 80 give 0.48.
    return static_cast<double>(fan.fanEfficiency) * fan.motorEfficiency / 10000;
}

DuctRises frictionRises(const FrictionShares& shares, double fanHeatRise) {
    const auto rise = [&](float percent) { return static_cast<float>(percent * fanHeatRise / 100); };
    return {rise(shares.beforeExchanger), rise(shares.inExchanger), rise(shares.afterExchanger)};
}

}  // namespace

double meanFanEfficiency(const SystemDetails& details) {
    return (totalEfficiency(details.exhaustFan) + totalEfficiency(details.supplyFan)) / 2;
}

double ownLossShare(const FanUnit& fan) {
    // With those figures the share is 0.52 for a motor in the duct and 0.4 for one outside it.
    return 1 - (fan.motorPlace == MotorPlace::InDuct ? totalEfficiency(fan) : fan.fanEfficiency / 100.0);
}

DuctRises supplyRises(const SystemDetails& details, double fanHeatRise) {
    DuctRises rises = frictionRises(details.supplyDuct, fanHeatRise);
    // Must precede the addition below, which may put the fan's losses into this same field.
    rises.afterExchanger = 0;
    const bool first = details.supplyFan.position == FanPosition::BeforeExchanger;
    (first ? rises.beforeExchanger : rises.afterExchanger) +=
        ownLossShare(details.supplyFan) * fanHeatRise / 2;
    return rises;
}

DuctRises exhaustRises(const SystemDetails& details, double fanHeatRise) {
    DuctRises rises = frictionRises(details.exhaustDuct, fanHeatRise);
    // A position is seen from outdoors, so the exhaust air meets a fan "after the exchanger" first.
    const bool first = details.exhaustFan.position == FanPosition::AfterExchanger;
    (first ? rises.beforeExchanger : rises.afterExchanger) +=
        ownLossShare(details.exhaustFan) * fanHeatRise / 2;
    return rises;
}
