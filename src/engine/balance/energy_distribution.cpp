#include "engine/balance/energy_distribution.h"

#include "results/run.h"

// The sheet is the energy-distribution window's, one row per class. Each source, hot water too, is its power
// in a day part times the class's hours in that part, so that the two columns add up to the class's energy.
std::vector<float> energyDistributionOfClass(const Run& run, DayType dayType, int c) {
    std::vector<float> values;
    const auto add = [&](auto powerOf) {
        for (DayPart part : dayParts)
            values.push_back(powerOf(run.day(dayType).balance.losses(part, c)) *
                             run.operation.Kv_ClassRunHours(part, c));
    };
    const auto addElement = [&](Element element) {
        add([&](const ClassLosses& losses) { return losses.transmission(element); });
    };

    using enum Element;
    for (Element element : Range<WallSouth, Doors>{}) addElement(element);
    for (Element element : {Base, OpaqueRoof, RoofWindows, Roof, Total}) addElement(element);
    add([](const ClassLosses& losses) { return losses.leakage; });
    add([](const ClassLosses& losses) { return losses.ventilation; });
    for (DayPart part : dayParts)
        values.push_back(run.hotWater.Lv_HotWaterPower(part, c) * run.operation.Kv_ClassRunHours(part, c));
    add([](const ClassLosses&) { return 1.f; });
    return values;
}
