#pragma once

#include "core/indices.h"

/// The per-class quantities that a run offers for export, by their column.
enum class ClassVariable : std::int16_t {
    DayOutdoorTemp = 1,
    NightOutdoorTemp = 2,
    DayHours = 3,
    NightHours = 4,
    DayGains = 5,
    NightGains = 6,
    LowestRoomTemp = 7,
    HighestRoomTemp = 8,
    DayRoomTemp = 9,
    NightRoomTemp = 10,
    // The next five are filled only where the room floats freely between its limits.
    FloatingHighest = 16,
    FloatingEquilibrium = 17,
    FloatingLowest = 18,
    FloatingFirstMean = 19,
    FloatingSecondMean = 20,
    DaySupplyTemp = 30,
    DayFlow = 31,
    NightFlow = 32,
    Last = 40
};
using ClassVariables = Range<ClassVariable::DayOutdoorTemp, ClassVariable::Last>;

/// Number of the text that heads a column, or 0 for a column that is not in use.
constexpr int headingText(ClassVariable variable) {
    using enum ClassVariable;
    switch (variable) {
        case DayOutdoorTemp:
        case NightOutdoorTemp: return 1176;
        case DayHours: return 1309;
        case NightHours: return 1310;
        case DayGains: return 1177;
        case NightGains: return 1178;
        case LowestRoomTemp: return 456;
        case HighestRoomTemp:
        case FloatingHighest: return 451;
        case DayRoomTemp: return 457;
        case NightRoomTemp: return 458;
        case FloatingEquilibrium: return 1332;
        case FloatingLowest: return 453;
        case FloatingFirstMean: return 1333;
        case FloatingSecondMean: return 1334;
        case DaySupplyTemp: return 1318;
        case DayFlow: return 1319;
        case NightFlow: return 1320;
        case Last: break;
    }
    return 0;
}
