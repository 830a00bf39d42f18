#include "engine/ventilation/return_air_mixing.h"

#include <algorithm>
#include <cmath>

#include "engine/ventilation/unbalanced_flow.h"

namespace {

constexpr float trace = 0.00001F;  ///< what an empty flow becomes, so that no ratio divides by zero
/// The supply temperature settles well within this many rounds.
constexpr int rounds = 100;

/// A supply temperature as its box shows it, and as the next round goes on from it: one decimal.
float shown(float temp) { return static_cast<float>(std::round(temp * 10.0) / 10.0); }

/// The efficiency that a temperature of the supply air stands for, % to one decimal rounded down.
float efficiencyOf(const ReturnAirUnit& unit, float temp) {
    const float rise = temp - unit.InletTemp, span = unit.ExtTemp - unit.InletTemp;
    // Without a difference between the rooms and the outdoors there is nothing to recover.
    const float efficiency = std::abs(rise) < 0.0001F || span == 0 ? 0 : rise / span;
    // Worked in single precision throughout, as the temperatures are: a share of 0.457 that single precision
    // holds just below it still gives 45.7 %.
    return std::floor(efficiency * 1000.F) / 10.F;
}

void throughRoomSide(ReturnAirUnit& unit, float efficiency) {
    const float difference = unit.ExtTemp - unit.SupTemp;
    unit.SupTemp2 = unit.SupTemp + difference * efficiency;
    unit.ExtTemp2 = unit.ExtTemp - difference * efficiency;
}

/// The outdoor air warmed by the exhaust air at `exhaustTemp` that leaves, and mixed with return air at that
/// temperature.
void throughOutdoorSide(ReturnAirUnit& unit, float efficiency, float exhaustTemp) {
    if (unit.InletFlow < 0) {
        unit.InletTemp3 = unit.SupTemp = exhaustTemp;
        unit.outdoorSideWorks = false;
    } else if (unit.InletFlow < 0.01F || std::abs(unit.ExtFlowLeft) < 0.01F) {
        unit.InletTemp3 = unit.InletTemp;
        unit.SupTemp = exhaustTemp;
        unit.outdoorSideWorks = false;
    } else {
        const float difference = exhaustTemp - unit.InletTemp;
        unit.InletTemp3 = unit.InletTemp + difference * efficiency;
        unit.ExtTemp3 = exhaustTemp - difference * efficiency;
        unit.SupTemp = TempAfterRecuric(unit, unit.InletTemp3, exhaustTemp);
        unit.outdoorSideWorks = true;
    }
}

}  // namespace

float TempAfterRecuric(const ReturnAirUnit& unit, float coldTemp, float warmTemp) {
    const float total = unit.ReFlow + unit.InletFlow;
    if (total == 0) return -999;
    float temp = (unit.ReFlow * warmTemp + coldTemp * unit.InletFlow) / total;
    if (unit.InletFlow < 0) temp = warmTemp;
    if (unit.ReFlow < 0) temp = coldTemp;
    if (unit.SupFlow < 0) temp = warmTemp;
    return std::clamp(temp, std::min(coldTemp, warmTemp), std::max(coldTemp, warmTemp));
}

float CalcEff(ReturnAirUnit& unit) {
    unit.outdoorSideWorks = true;
    unit.ReFlow = std::min(unit.ReFlow, unit.ExtFlow);
    unit.ExtFlowLeft = unit.ExtFlow - unit.ReFlow;
    for (float* flow : {&unit.ExtFlowLeft, &unit.ReFlow, &unit.SupFlow, &unit.InletFlow})
        if (*flow == 0) *flow = trace;
    unit.SupTemp = TempAfterRecuric(unit, unit.InletTemp, unit.ExtTemp);

    const bool roomSide = unit.Efficency2 != 0, outdoorSide = unit.Efficency3 != 0;
    if (!roomSide && !outdoorSide) return unit.ReFlow > unit.SupFlow ? 100 : efficiencyOf(unit, unit.SupTemp);
    const float e2 = std::min(largerFlowEfficiency(unit.ExtFlow, unit.SupFlow, unit.Efficency2) / 100, 1.F);
    const float e3 =
        std::min(largerFlowEfficiency(unit.ExtFlowLeft, unit.InletFlow, unit.Efficency3) / 100, 1.F);
    float result = 0;
    // Behind the exchanger on the room side the return air is colder, which cools the supply air that the
    // exchanger then warms: the supply temperature is found by going round until it settles.
    for (int round = 0; round < rounds; ++round) {
        if (roomSide) throughRoomSide(unit, e2);
        if (outdoorSide)
            throughOutdoorSide(unit, e3, roomSide ? unit.ExtTemp2 : unit.ExtTemp);
        else
            unit.SupTemp = TempAfterRecuric(unit, unit.InletTemp, unit.ExtTemp2);
        unit.SupTemp = shown(unit.SupTemp);
        result = efficiencyOf(unit, roomSide ? unit.SupTemp2 : unit.SupTemp);
    }
    return result;
}
