#include "engine/supply/heat_pump_sharing.h"

#include <algorithm>
#include <limits>

#include "project/supply/units/supply_unit.h"

namespace {

using enum HeatConsumer;

/// The number that the unit holds for a consumer at a level: 1 where the consumer is served there.
int priority(const PrimärEnergiUnits& unit, int level, HeatConsumer consumer) {
    return unit.Prior(level, consumer).stored();
}

/// Consumers on one circuit share its tank.
bool hasTank(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    if (unit.Connect == WorkMode::AllTogether) return unit.DayAcc(Radiators);
    if (unit.Connect == WorkMode::RadiatorsWithVentilation && consumer != HotWater)
        return unit.DayAcc(Radiators) || unit.DayAcc(Ventilation);
    return unit.DayAcc(consumer);
}

/// The compressor in one day part, and the ways of sharing it.
class Compressor {
public:
    Compressor(const PrimärEnergiUnits& unit, const ConsumerPowers& COPResAll, DayPart part, float limit,
               ClassLoad& load)
        : unit_(unit), part_(part), available_(limit), load_(load) {
        for (HeatConsumer consumer : heatConsumers) {
            const float cop = COPResAll(part, consumer);
            cop_(consumer) = cop > std::max(unit.heatPump.MinCOP, 0.0f) ? cop : 0;
        }
    }

    void share() {
        const auto first = [this](HeatConsumer consumer) { return priority(unit_, 1, consumer); };
        if (first(Radiators) + first(Ventilation) + first(HotWater) == 0 || available_ <= 0) return;
        if (oneHeatingCircuit() && shareBetweenTwoCircuits()) return;

        if (first(Radiators) != 1 || first(Ventilation) != 1 || first(HotWater) != 1)
            serveByPriority();
        else if (unit_.Connect == WorkMode::AllTogether)
            serveAtCommonCop();
        else if (oneHeatingCircuit() && wantedAtOwnCops() > available_)
            shareByHeatNeed();
        else
            serve(cop_);
    }

private:
    bool oneHeatingCircuit() const { return unit_.Connect == WorkMode::RadiatorsWithVentilation; }
    void serve(const PerConsumer<float>& cops) { load_.serveTogether(part_, cops, available_); }

    /// Radiators and ventilation on one circuit work at the radiators' COP.
    void serveHeating() { serve({cop_(Radiators), cop_(Radiators), 0}); }

    void serveAlone(HeatConsumer consumer) {
        PerConsumer<float> cops;
        cops(consumer) = cop_(consumer);
        serve(cops);
    }

    /// The usual orders between the heating circuit and hot water. False when the priorities are none of
    /// them.
    bool shareBetweenTwoCircuits() {
        int SumPrior = 0;
        for (int level : PriorityLevels{})
            for (HeatConsumer consumer : heatConsumers) SumPrior += priority(unit_, level, consumer);
        const int heatingFirst = priority(unit_, 1, Radiators);
        const int waterFirst = priority(unit_, 1, HotWater);
        if (SumPrior == 3 && heatingFirst == 1 && waterFirst == 1) {
            serve({cop_(Radiators), cop_(Radiators), cop_(HotWater)});
        } else if (SumPrior == 3 && heatingFirst == 1 && waterFirst == 0) {
            serveHeating();
            serveAlone(HotWater);
        } else if (SumPrior == 2 && waterFirst == 1 && heatingFirst == 0) {
            serveAlone(HotWater);
            serveHeating();
        } else {
            return false;
        }
        return true;
    }

    /// Level by level, and within a level one consumer after the other, each where the unit holds 1 for it
    /// at that level. A level without consumers is passed over: a consumer set further down is still served
    /// from what the compressor has left.
    void serveByPriority() {
        for (int level : PriorityLevels{}) {
            for (HeatConsumer consumer : heatConsumers) {
                if (priority(unit_, level, consumer) != 1) continue;
                if (!oneHeatingCircuit() || consumer == HotWater)
                    serveAlone(consumer);
                else if (consumer == Radiators)
                    serveHeating();
            }
        }
    }

    /// One circuit has to be as warm as its most demanding consumer wants it.
    void serveAtCommonCop() {
        float GemensamCOP = std::numeric_limits<float>::max();
        for (HeatConsumer consumer : heatConsumers)
            if (unit_.canServe(consumer)) GemensamCOP = std::min(GemensamCOP, cop_(consumer));
        serve(PerConsumer<float>::filledWith(GemensamCOP));
    }

    float wantedAtOwnCops() const {
        float wanted = 0;
        for (HeatConsumer consumer : heatConsumers)
            if (cop_(consumer) > 0) wanted += load_.Powerneed(part_, consumer) / cop_(consumer);
        return wanted;
    }

    /// Each consumer gets the compressor's power in proportion to its need for heat, and passes on the heat
    /// that it has no use for.
    void shareByHeatNeed() {
        const float total = sumOf(load_.Powerneed, part_);
        float excess = 0;
        for (HeatConsumer consumer : heatConsumers) {
            const float cop = cop_(consumer == HotWater ? HotWater : Radiators);
            if (cop == 0) continue;
            const float need = load_.Powerneed(part_, consumer);
            const float offered = cop * available_ * need / total + excess;
            excess = std::max(offered - need, 0.0f);
            load_.deliver(part_, consumer, std::min(offered, need), cop);
        }
    }

    const PrimärEnergiUnits& unit_;
    DayPart part_;
    float available_;
    ClassLoad& load_;
    PerConsumer<float> cop_;  ///< 0 for a consumer that the pump does not run for
};

}  // namespace

void DistrubHeatPump(const PrimärEnergiUnits& unit, const ConsumerPowers& COPResAll,
                     const PerDayPart<float>& compressorLimit, ClassLoad& load) {
    if (unit.Connect == WorkMode::Off) return;
    for (HeatConsumer consumer : heatConsumers)
        if (hasTank(unit, consumer)) load.evenOut(consumer);
    for (DayPart part : dayParts) Compressor(unit, COPResAll, part, compressorLimit(part), load).share();
}
