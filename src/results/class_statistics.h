#pragma once

#include "project/envelope/solar_load_table.h"
#include "results/class_table.h"

/// How the year's hours spread over the outdoor-temperature classes, for this site and this building.
///
/// There are two distributions. The building's is that of the outdoor temperature smoothed with the
/// building's inertia; every class loop goes over it. The light one stands for the outdoor temperature
/// itself.
struct ClassStatistics {
    template <class T>
    using PerPart = Array<T, DayPartsAndWhole>;

    // The building's distribution
    WholeDayClassTable Kv_ClassHours;     ///< hours a year
    PerDayPart<float> Kv_PartHours;       ///< their sum over all classes
    PerDayPart<float> Kv_PartHourFactor;  ///< brings that sum to 3650 and 5110 hours
    WholeDayClassTable Kv_ClassPercent;   ///< the class's share of the part's hours, %
    WholeDayClassTable Kv_FikPartOfYear;  ///< share of the hours at or below the class, %
    PerPart<float> Kv_Fik20Temp;          ///< where that share passes 20 %, °C
    PerPart<float> Kv_Fik80Temp;          ///< where it passes 80 %, °C
    PerPart<int> Kl_Class20;              ///< the first class above 20 %
    PerPart<int> Kl_Class80;              ///< the first class above 80 %
    PerPart<int> Kl_LowClass;             ///< the coldest class with hours
    PerPart<int> Kl_HighClass;            ///< the warmest class with hours
    ClassTable Kv_ClassTemp;              ///< mean real outdoor temperature of the class's hours, °C

    // The light distribution, with the same meanings
    WholeDayClassTable Kl_SeriesCount;  ///< whole hours a year
    PerDayPart<float> Kv_LightPartHours;
    PerDayPart<float> Kv_LightPartHourFactor;
    WholeDayClassTable Kv_LightClassPercent;
    WholeDayClassTable Kv_LightFikPartOfYear;
    PerPart<float> Kv_LightFik20Temp;
    PerPart<float> Kv_LightFik80Temp;
    PerPart<int> Kl_LightLowClass;
    PerPart<int> Kl_LightHighClass;

    int Kl_HeavinessSeries =
        0;  ///< the climate's smoothing series that fits the building: 0 light to 40 heavy
    StorageClass Kl_StorageClass = StorageClass::Light;

    /// Share (0 to 1) of the class's hours that falls in the month; all 0 for a climate without months.
    Array<float, Months, TempClasses> Kv_ClassMonthHours;

    /// The classes in which the building has hours, by day or by night.
    ClassRange classes() const { return {Kl_LowClass(DayPart::WholeDay), Kl_HighClass(DayPart::WholeDay)}; }
    /// The classes in which either distribution has hours.
    ClassRange wideClasses() const {
        return {std::min(classes().low, Kl_LightLowClass(DayPart::WholeDay)),
                std::max(classes().high, Kl_LightHighClass(DayPart::WholeDay))};
    }

    // The extreme classes as temperatures, °C
    float Kv_LowTemp(DayPart part) const { return classTemperature(Kl_LowClass(part)); }
    float Kv_HighTemp(DayPart part) const { return classTemperature(Kl_HighClass(part)); }
    float Kv_LightLowTemp(DayPart part) const { return classTemperature(Kl_LightLowClass(part)); }
    float Kv_LightHighTemp(DayPart part) const { return classTemperature(Kl_LightHighClass(part)); }
    /// The middle of the building's temperature range, °C.
    float middleTemp() const { return (Kv_LowTemp(DayPart::WholeDay) + Kv_HighTemp(DayPart::WholeDay)) / 2; }
};
