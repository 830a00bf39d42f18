/*
 * Finds the steady temperature of a space beside the building in one class, and the power that
 * keeps it within its limits. GetATemp blends the winter and summer set-points by the class's
 * place in the year, adds up the heat flows as one linear function of the area's temperature, and
 * solves it for zero. Heating then holds the lowest temperature, or airing lowers a high one
 * before cooling holds the highest. MaxCalcTemp enters the same balance from an outdoor
 * temperature, while the two interpolations at the end stand apart from it.
 */
#include "engine/prepare/adjacent_area_temperature.h"

#include <algorithm>
#include <cmath>

#include "core/interpolation.h"
#include "core/rounding.h"
#include "engine/ventilation/air.h"
#include "project/envelope/ground/adjacent_area.h"
#include "results/class_statistics.h"

namespace {

/// Stands for the unbounded temperature of a space that loses no heat, °C.
constexpr double runawayTemp = 1000;

/// The heat flows into the area, as `atZero - conductance · T` watts at a temperature T.
struct HeatFlows {
    double conductance = 0;  ///< W/K
    double atZero = 0;       ///< W

    // Adds the flow ua · (temperature - T) split into its two terms. 10 W/K to 0 °C and 5 W/K to
    // 21 °C give a conductance of 15 W/K and 105 W at zero, hence a free temperature of 7 °C.
    void couple(double ua, double temperature) {
        conductance += ua;
        atZero += ua * temperature;
    }
    // Above zero where more heat enters than leaves at this temperature; below zero where heating
    // is needed to hold it.
    float surplusAt(double temperature) const {
        return static_cast<float>(atZero - conductance * temperature);
    }
    double freeTemp() const { return std::abs(conductance) < 0.0001 ? runawayTemp : atZero / conductance; }
};

float blend(float winterWeight, float winter, float summer) {
    return winterWeight * winter + (1 - winterWeight) * summer;
}

AdjacentOperation blendedOperation(const ExternalBuildingPart& area, DayPart part, float winterWeight) {
    using Op = AdjacentOperation;
    Op blended;
    // Blends the fields named here; one added to AdjacentOperation keeps its default until it is
    // listed too.
    for (float Op::*value :
         {&Op::Flow, &Op::FlowTemp, &Op::LowTemp, &Op::StartAirtempcooltemp, &Op::StopAirtempcooltemp,
          &Op::MaxTemp, &Op::AirCooling, &Op::Internalload, &Op::InternalloadE})
        blended.*value = blend(winterWeight, area.operation(Season::Winter, part).*value,
                               area.operation(Season::Summer, part).*value);
    return blended;
}

Direction directionOf(AdjacentSide side) {
    if (side == AdjacentSide::Roof) return Direction::Horizontal;
    // Counts the side from South and uses that number as a Facade, so both enums must keep their
    // facades in the same order.
    return directionOf(static_cast<Facade>(static_cast<int>(side) - static_cast<int>(AdjacentSide::South)));
}

double solarGain(const ExternalBuildingPart& area, const AdjacentSurroundings& surroundings, DayPart part,
                 float winterWeight, float outdoorTemp) {
    double gain = 0;
    for (AdjacentSide side : adjacentOutdoorSides) {
        const double glass = area.GlasPart(side) * area.Area(side);
        if (glass <= 0) continue;
        const double transmission = blend(winterWeight, area.ShadeCold(side), area.ShadeWarm(side));
        for (Radiation kind : radiationKinds)
            gain += transmission * glass * surroundings.SolarAtTemp(directionOf(side), kind, outdoorTemp);
    }
    return gain * (part == DayPart::Day ? 0.7 : 0.3);
}

/// Airing opens gradually between the start and the stop temperature, and never cools below the start.
double aired(double temperature, double outdoorTemp, const AdjacentOperation& operation) {
    const double start = operation.StartAirtempcooltemp;
    const double stop = operation.StopAirtempcooltemp;
    // Past this test the division below is reached only with start < temperature <= stop, so its
    // divisor is above zero.
    if (temperature <= start && temperature <= stop) return temperature;
    const double opening = temperature > stop ? 1 : (temperature - start) / (stop - start);
    // With start 22, stop 26, AirCooling 0.4 and 20 °C outdoors, an area at 25 °C has an opening
    // of 0.75 and is cooled by 0.75 · 0.4 · 5 = 1.5 K to 23.5 °C. Outdoor air warmer than the area
    // changes nothing.
    const double cooling = opening * operation.AirCooling * std::max(0.0, temperature - outdoorTemp);
    return std::max(start, temperature - cooling);
}

/// The coldest 20 % of the hours are winter, the warmest 30 % summer.
float winterWeightOf(const ClassStatistics& classes, DayPart part, int c) {
    // A class at 30 % of the year gets 0.8 winter, one at 45 % gets 0.5.
    return InterpolClamped(classes.Kv_FikPartOfYear(part, c), 20, 70, 1, 0);
}

}  // namespace

std::vector<AdjacentOperation> CalcEff(const ExternalBuildingPart& area, const ClassStatistics& classes,
                                       int FTindex, int DagIndex) {
    const auto of = [&](DayPart part) {
        // The weight is read for the day part asked for, so day and night of one class can be
        // blended differently.
        return blendedOperation(area, part, winterWeightOf(classes, part, FTindex));
    };
    if (DagIndex == 0) return {of(DayPart::Day), of(DayPart::Night)};
    if (DagIndex == 1) return {of(DayPart::Day)};
    if (DagIndex == 2) return {of(DayPart::Night)};
    return {};
}

AdjacentState GetATemp(const ExternalBuildingPart& area, const AdjacentSurroundings& surroundings,
                       float buildingTemp, DayPart part, int c) {
    using enum AdjacentSide;
    const float outdoorTemp = surroundings.classes.Kv_ClassTemp(part, c);
    const float winterWeight = winterWeightOf(surroundings.classes, part, c);
    const AdjacentOperation operation = blendedOperation(area, part, winterWeight);

    HeatFlows flows;
    for (AdjacentSide side : adjacentOutdoorSides) flows.couple(area.UA(side), outdoorTemp);
    // One switch governs both this and the ground: at 1 the temperatures come from the building,
    // otherwise from the area's own inputs. The supply air below has a switch of its own.
    flows.couple(area.UA(Partition), area.BuildingTempLogic == 1 ? buildingTemp : area.Temp(Partition));
    flows.couple(area.UA(Ground), area.BuildingTempLogic == 1 ? surroundings.groundTemp : area.Temp(Ground));
    flows.couple(airConductance(operation.Flow),
                 area.FlowTempLogic == 1 ? surroundings.returnTemp(part, c) : operation.FlowTemp);
    flows.atZero += operation.Internalload + operation.InternalloadE +
                    solarGain(area, surroundings, part, winterWeight, outdoorTemp);

    // The surplus is negative here, so its sign is turned to give the heating power. A free
    // temperature of 7 °C with 15 W/K and a lowest accepted 10 °C needs 45 W.
    if (flows.freeTemp() < operation.LowTemp)
        return {.temperature = operation.LowTemp,
                .Heat = -flows.surplusAt(operation.LowTemp),
                .working = operation};
    const double temperature = aired(flows.freeTemp(), outdoorTemp, operation);
    // Tested after airing, so cooling is called for only where airing leaves the area too warm.
    if (temperature > operation.MaxTemp)
        return {.temperature = operation.MaxTemp,
                .Cool = flows.surplusAt(operation.MaxTemp),
                .working = operation};
    return {.temperature = static_cast<float>(temperature), .working = operation};
}

float MaxCalcTemp(const ExternalBuildingPart& area, const AdjacentSurroundings& surroundings, DayPart part,
                  float buildingTemp, float outdoorTemp) {
    // Classes lie half a degree apart: 7.3 °C gives 14.6 and so class 15. Temperatures beyond the
    // table take its end class, and the balance then uses the class's own temperature.
    const int c = std::clamp(roundToInt(2 * outdoorTemp), TempClasses::first, TempClasses::last);
    return GetATemp(area, surroundings, buildingTemp, part, c).temperature;
}

float Mf_Interpol(float x, float a, float b, float y1, float y2) {
    if (x <= a) return y1;
    if (x >= b) return y2;
    // The weight of y1, falling from 1 at `a` to 0 at `b`. Equal limits never get here, as one of
    // the tests above has already returned.
    const float r = (x - b) / (a - b);
    return r * y1 + (1 - r) * y2;
}

float ShadeOf(float ShadeWarm, float ShadeCold, float t) {
    if (t < -10) return ShadeCold;
    if (t > 20) return ShadeWarm;
    // The summer factor's weight, 0 at -10 °C, 0.5 at 5 °C and 1 at 20 °C, so the line meets both
    // constant ends without a jump.
    const float r = (t + 10) / 30;
    return r * ShadeWarm + (1 - r) * ShadeCold;
}
