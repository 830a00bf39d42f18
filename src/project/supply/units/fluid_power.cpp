/*
 * Works out the heat a stream gives off as flow times heat capacity times temperature drop, less
 * the defrosting time and the efficiency.
 */
#include "project/supply/units/fluid_power.h"

#include <algorithm>

#include "core/rounding.h"

double CalculateMaxPFF_Class::kilowatts(double floorArea) const {
    // Density (kg/m³) times specific heat (kJ/kgK): watts for each l/s and kelvin.
    const double heatCapacity = Media == Medium::Air ? 1.293 * 1.005 : 997 * 4.19;
    // Only the flow per m² grows with the floor area; 36 m³/h is 10 l/s in any building.
    const double litresPerSecond =
        Flowsort == FlowUnit::LitresPerSecondAndArea ? Flow * floorArea : Flow / 3.6;
    const double lostShare =
        DefrostingSort == DefrostingUnit::MinutesPerHour ? Defrosting / 60.0 : Defrosting;
    const double availability = (1 - std::clamp(lostShare, 0.0, 1.0)) * Effichency;
    // The default air stream at 100 m² gives 0.95 × 1.2995 × 35 × 37 / 1000, about 1.6 kW.
    return availability * heatCapacity * litresPerSecond * (High_temp - Low_temp) / 1000;
}

double CalculateMaxPFF_Class::Calculate(double floorArea) const {
    const double power = kilowatts(floorArea);
    return ResultSort == ResultUnit::Kilowatts ? power : divideOr(power * 1000, floorArea);
}
