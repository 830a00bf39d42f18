#pragma once

#include <cstdint>

#include "core/indices.h"

/// How far airing may lower the indoor temperature.
enum class AiringLimit : std::int16_t { SystemMinTemp = 0, TempLow = 1 };

/// How far the windows stand open, 0..1; at 1 it gets as cool indoors as outdoors.
struct OpeningDegrees {
    PerDayPart<float> atTempHigh;  ///< stored (day part, 0)
    PerDayPart<float> atTempLow;   ///< stored (day part, 1)
    bool operator==(const OpeningDegrees&) const = default;
};

struct WindowAiring {
    AiringLimit typ = AiringLimit::SystemMinTemp;
    float TempHigh = 23;  ///< indoor temperature of the wide opening, °C
    float TempLow = 22;   ///< indoor temperature of the narrow opening, °C
    OpeningDegrees Öppningsgr;
    bool operator==(const WindowAiring&) const = default;
};
