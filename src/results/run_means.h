#pragma once

#include "core/indices.h"

/// The hours over which an air flow is averaged.
enum class FlowAverage : std::int16_t {
    Year,           ///< all
    HeatingSeason,  ///< the air taken in is below 10 °C
    ActiveHeating,  ///< it is colder outdoors than the balance temperature
    HeatingNeed,    ///< it is colder outdoors than the heating set-point
};
using FlowAverages = Range<FlowAverage::Year, FlowAverage::HeatingNeed>;

/// Means over the hours of the year, for one day type or for the week.
struct RunMeans {
    Array<DayPartValues, YearAndMonths> Lv_MeanIndoorTemp;  ///< °C, for the year (0) and each month
    Array<DayPartValues, Seasons> seasonIndoorTemp;  ///< °C, weighted towards the warm or the cold classes
    Array<DayPartValues, FlowAverages> Lv_AverageFlow;  ///< ventilation air, l/s·m²
};
