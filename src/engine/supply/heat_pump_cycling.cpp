#include "engine/supply/heat_pump_cycling.h"

#include <cmath>
#include <numeric>

#include "core/interpolation.h"
#include "engine/supply/heat_pump_cop.h"
#include "platform/error.h"

namespace {

constexpr int secondsPerDay = 86'400;
constexpr float waterHeatCapacity = 4131.246f;  ///< kJ/m³K
constexpr int mostPasses = 6;
constexpr float closeEnough = 0.3f;  ///< K

/// Litres. One of the choices of volume is given per kW of heat. That choice is always the volume held at
/// -3: the test window, which alone runs cycles, names no other, and the band setting it has beside it is
/// not read, so neither is asked for.
float circuitVolume(const PrimärEnergiUnits& unit, const CyclingConditions& conditions) {
    constexpr int choice = -1;
    constexpr int perKilowatt = -3;
    const auto& volumes = unit.heatPump.StorageTankVolume;
    if (volumes(choice) != perKilowatt) return volumes(static_cast<int>(conditions.consumer));
    const float compressor = unit.LimitedPowerType == PowerRating::Compressor ? conditions.POwer : 1;
    return volumes(perKilowatt) * compressor * unit.LimitedPowerTypeData;
}

/// The water of a circuit, between the pump and the consumer.
class Circuit {
public:
    Circuit(const PrimärEnergiUnits& unit, const CyclingConditions& conditions)
        : pump_(unit.heatPump),
          conditions_(conditions),
          point_(CalcHeatPumpCOPone(pump_, conditions.OutDoorTemp)),
          heatPerKelvin_(circuitVolume(unit, conditions) / 1000 * waterHeatCapacity) {}

    /// What the consumer is warmed from: the cold water or the room, °C.
    float baseTemp() const { return isHotWater() ? 8 : 20; }
    /// A circuit wanted no warmer than what it warms has no emission to find: the radiators' power of a
    /// negative difference is undefined, and the hot water's would turn negative, the water warming itself.
    bool canCycle() const { return heatPerKelvin_ > 0 && conditions_.Temp > baseTemp(); }

    HeatPumpCycle cycle(float start, float stop) const {
        HeatPumpCycle cycle;
        cycle.startTemp = start;
        double temp = start;
        const auto second = [&cycle] { return static_cast<int>(cycle.curve.size()) + 1; };
        const auto goesOn = [&] { return temp >= 0 && second() < secondsPerDay; };
        const auto coolDown = [&] {
            const double emitted = emission(temp);
            cycle.IntegradCool += emitted;
            temp -= emitted / heatPerKelvin_;
        };
        const auto warmUp = [&] {
            const double surplus = copAt(temp) * conditions_.POwer - emission(temp);
            // The cycle never reaches its stop temperature; the message is spelt "too", not "to".
            if (surplus < 0) throw Error("too small pump");
            cycle.IntegradPower += surplus;
            temp += surplus / heatPerKelvin_;
        };

        do {
            pump_.DeadTime > second() ? coolDown() : warmUp();
            cycle.curve.push_back(temp);
        } while (goesOn() && temp < stop);
        cycle.runningTime = second();
        do {
            coolDown();
            cycle.curve.push_back(temp);
        } while (goesOn() && temp > start);
        cycle.cycleTime = second();

        cycle.meanTemp = std::accumulate(cycle.curve.begin(), cycle.curve.end(), 0.0) / cycle.curve.size();
        cycle.meanPower = conditions_.POwer * cycle.runningTime / cycle.cycleTime;
        cycle.cop = conditions_.Powerneed / (cycle.meanPower + 1e-20f);
        return cycle;
    }

private:
    bool isHotWater() const { return conditions_.consumer == HeatConsumer::HotWater; }

    /// The heat given off, which at the wanted temperature is the need, kW. Radiators and coils follow the
    /// radiator exponent. Water no warmer than what it is warmed from gives nothing off.
    double emission(double temp) const {
        const float above = std::max(static_cast<float>(temp) - baseTemp(), 0.0f);
        const float wanted = conditions_.Temp - baseTemp();
        if (isHotWater()) return conditions_.Powerneed * above / (wanted + 0.00001f);
        const float K = conditions_.Powerneed / (std::pow(wanted, 1.3f) + 0.0001f);
        return K * std::pow(above, 1.3f);
    }

    double copAt(double temp) const {
        return InterpolClamped(temp, pump_.HeatCircLow, pump_.HeatCircHigh, point_.HeatCircTempMinCOPRes,
                               point_.HeatCircTempMaxCOPRes);
    }

    const HeatPumpData& pump_;
    CyclingConditions conditions_;
    HeatPumpPoint point_;
    float heatPerKelvin_;  ///< kJ/K
};

struct Band {
    float start = 0;       ///< °C
    float stop = 0;        ///< °C
    bool atLimit = false;  ///< it cannot be shifted further
};

Band bandAround(float middle, float width, float lowest, float highest) {
    Band band{middle - width / 2, middle + width / 2};
    if (band.stop > highest) band = {highest - width, highest, true};
    if (band.start < lowest) band = {lowest, band.atLimit ? band.stop : lowest + width, true};
    return band;
}

}  // namespace

bool beyondRatedHeat(const PrimärEnergiUnits& unit, const CyclingConditions& conditions) {
    const float ratedHeat = unit.LimitedPowerTypeData * conditions.POwer;
    return conditions.Powerneed >= 0.00001f && ratedHeat < conditions.Powerneed;
}

std::optional<HeatPumpCycle> TempIncrease(const PrimärEnergiUnits& unit, const CyclingConditions& conditions,
                                          const std::function<bool()>& Running,
                                          const std::function<void(int)>& passBegins) {
    const Circuit circuit(unit, conditions);
    if (conditions.Powerneed < 0.00001f || beyondRatedHeat(unit, conditions) || !circuit.canCycle())
        return std::nullopt;

    float middle = conditions.Temp;
    float bestDeviation = 1e20f;
    for (int pass = 1;; ++pass) {
        if (passBegins) passBegins(pass);
        const Band band =
            bandAround(middle, conditions.DeTemp, circuit.baseTemp() + 1, unit.heatPump.MaxTempHP);
        HeatPumpCycle cycle = circuit.cycle(band.start, band.stop);
        cycle.stopTemp = middle + conditions.DeTemp / 2;
        cycle.passes = pass;

        const float deviation = std::abs(cycle.meanTemp - conditions.Temp);
        const bool improving = deviation <= bestDeviation + 0.01f;
        if (band.atLimit || !improving || deviation < closeEnough || pass == mostPasses ||
            cycle.curve.back() < 0 || (Running && !Running()))
            return cycle;
        bestDeviation = deviation + 0.01f;
        middle -= (cycle.meanTemp - conditions.Temp) / 2;
    }
}
