#pragma once

#include "core/array.h"

/// The choices of the climate statistics window of a Sveby site, kept from one opening to the next until a
/// new project puts them back. They are not stored.
struct ClimateDataSettings {
    Array<float, Range<0, 5>> shares{0.4f, 1, 2, 98, 99, 99.6f};  ///< % of the time
    int kind = 0;            ///< degree hours: 0 heating, 1 cooling, 2 both, with sign
    float setPoint = 20;     ///< °C
    float upperLimit = 17;   ///< outdoor, °C
    float lowerLimit = -99;  ///< outdoor, °C
    Array<float, Range<0, 5>> temperatures{25, 20, 15, 0, -10, -20};  ///< °C
    int mode = 0;  ///< 0 shares give temperatures, 1 temperatures give times
    int part = 0;  ///< 0 whole year, 1 the day part, 2 the night part; the window itself never changes it

    bool operator==(const ClimateDataSettings&) const = default;
};
