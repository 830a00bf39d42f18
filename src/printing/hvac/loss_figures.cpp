/*
 * Works out how far friction and fan losses warm the ventilation air, and what share of the
 * friction work leaves to the surroundings. lossInputsOf copies what is needed from a climate
 * control, and lossFigures calculates from that copy alone. It splits the fans' power by
 * workShareOfFanPower: the work turns into friction heat along the ducts, the rest is loss in fans
 * and motors.
 */
#include "printing/hvac/loss_figures.h"

#include <cmath>

#include "core/arithmetic.h"
#include "engine/ventilation/air.h"
#include "project/hvac/climate_control_draft.h"

namespace {

// Both efficiencies are in per cent, so 80 and 60 give the fraction 0.48.
double overallEfficiency(const FanUnit& fan) { return fan.motorEfficiency * fan.fanEfficiency / 10000.0; }

/// The part of a fan's power that warms the air in the fan. A motor outside the duct keeps its own losses
/// out.
double heatInAir(const FanUnit& fan) {
    return 1 - (fan.motorPlace == MotorPlace::InDuct ? overallEfficiency(fan) : fan.fanEfficiency / 100.0);
}

FrictionShares risesOf(const FrictionShares& shares, float perPercent) {
    return {shares.beforeExchanger * perPercent, shares.inExchanger * perPercent,
            shares.afterExchanger * perPercent};
}

float sumOf(const FrictionShares& shares) {
    return shares.beforeExchanger + shares.inExchanger + shares.afterExchanger;
}

}  // namespace

bool LossInputs::hasSupplySide() const { return hasSupplyAir(type); }

LossInputs lossInputsOf(const ClimateControl& control) {
    LossInputs inputs{control.Bv_Systemval,
                      control.recovery.Bv_Verkningsgrad,
                      control.supplyAir.Bv_SupplyAirTemp_low,
                      control.recovery.Bv_InAirProtected,
                      control.fans.Bv_Fantal,
                      control.fans.Bv_Details};
    // The sheet does not show the airing. Cleared, it cannot make workday and weekend inputs
    // compare unequal and so cost a second page.
    inputs.details.naturalAiring = {};
    return inputs;
}

LossFigures lossFigures(const LossInputs& inputs) {
    const SystemDetails& details = inputs.details;
    const bool oneFan = inputs.type == SystemType::ExhaustAir;
    const double supply = overallEfficiency(details.supplyFan);
    const double exhaust = overallEfficiency(details.exhaustFan);
    const double loss = 1 - workShareOfFanPower(inputs);
    // The rise that one percent of the fans' power gives the air. Friction is what is left after their
    // losses.
    const float perPercent = static_cast<float>(10 * inputs.sfp / airHeatCapacity);
    const double frictionPerPercent = (1 - loss) * perPercent;
    const auto motorLoss = [&](const FanUnit& fan) {
        // The sfp covers both fans, so each of two is charged half of it, a lone exhaust fan the
        // whole.
        return inputs.sfp * (1 - fan.motorEfficiency / 100) / (oneFan ? 1 : 2);
    };
    // Both fans do the same work on the air, so the poorer one draws the larger part of the power.
    const auto ownRise = [&](const FanUnit& fan, double otherEfficiency) {
        // The last quotient weights by the other fan's efficiency: with supply 0.6 and exhaust
        // 0.4, the supply fan takes 0.4 of the loss and the exhaust fan 0.6.
        return 100 * perPercent * loss * SafeDivide(heatInAir(fan), 1 - overallEfficiency(fan)) *
               SafeDivide(otherEfficiency, supply + exhaust);
    };

    LossFigures figures;
    figures.supplyRise = risesOf(details.supplyDuct, frictionPerPercent);
    figures.exhaustRise = risesOf(details.exhaustDuct, frictionPerPercent);
    figures.exhaustFan.motorLoss = motorLoss(details.exhaustFan);
    figures.roomInletTemp = inputs.supplyTemp + details.sensorShare * frictionPerPercent;
    if (oneFan) {
        figures.exhaustFan.rise = 100 * perPercent * loss * heatInAir(details.exhaustFan);
        // The supply fan's figures stay at zero.
        return figures;
    }
    figures.supplyFan.motorLoss = motorLoss(details.supplyFan);
    if (details.supplyFan.position == FanPosition::AfterExchanger)
        figures.supplyRise.afterExchanger += 100 * heatInAir(details.supplyFan) * frictionPerPercent;
    // The divisor 1 - overallEfficiency vanishes for a lossless supply fan; both fans' own rises
    // then stay zero.
    if (std::abs(1 - supply) > 0.001) {
        figures.supplyFan.rise = ownRise(details.supplyFan, exhaust);
        figures.exhaustFan.rise = ownRise(details.exhaustFan, supply);
    }
    return figures;
}

double workShareOfFanPower(const LossInputs& inputs) {
    const double exhaust = overallEfficiency(inputs.details.exhaustFan);
    if (inputs.type == SystemType::ExhaustAir) return exhaust;
    return (overallEfficiency(inputs.details.supplyFan) + exhaust) / 2;
}

float shareToSurroundings(const SystemDetails& details, SystemType type) {
    // Only the section before the exchanger counts for extract air; the other five shares are
    // ignored.
    if (type == SystemType::ExhaustAir) return 100 - details.exhaustDuct.beforeExchanger;
    return 100 - sumOf(details.supplyDuct) - sumOf(details.exhaustDuct);
}

void setShareToSurroundings(SystemDetails& details, SystemType type, float share) {
    if (type == SystemType::ExhaustAir) {
        details.exhaustDuct.beforeExchanger = 100 - share;
        return;
    }
    // Taken before the loop, which overwrites the sections it sums. With a sum of 80 and a wanted
    // share of 40 the change is -20, so a section of 20 drops to 15. A sum near zero cannot be
    // scaled, so the six sections split the change evenly. Rounding can leave the total a few
    // hundredths off 100.
    const float sum = sumOf(details.supplyDuct) + sumOf(details.exhaustDuct);
    const float change = 100 - sum - share;
    // Each share is kept as its box shows it, to two decimals.
    for (FrictionShares* duct : {&details.supplyDuct, &details.exhaustDuct})
        for (float* section : {&duct->beforeExchanger, &duct->inExchanger, &duct->afterExchanger})
            *section = static_cast<float>(
                std::round((*section + (std::abs(sum) < 0.01 ? change / 6 : change * *section / sum)) * 100) /
                100);
}
