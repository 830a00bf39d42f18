#pragma once

// The temperature of a facade's outer surface from its heat balance: the sun it absorbs and the heat
// conducted from indoors against what convection and radiation give off to the outdoor air, with a
// convective coefficient that depends on the wind and on whether the facade faces it.

#include <cstdint>

#include "project/envelope/facade/facade_materials.h"

struct SVEBY16_ClimateClass;

/// The facade towards the wind, beside it, or away from it.
enum class WindExposureOfFacade : std::int16_t { Leeward = -1, Side = 0, Windward = 1 };

class CalcSheildTemp_Class {
public:
    FacadeMaterials_Class Material;

    /// The surface temperature, °C, under `radiation` W/m² on material `materialIndex` (from 1), at
    /// `outdoorTemp` and `indoorTemp` °C, through `uValue` W/m²K with the wind at `windSpeed` m/s.
    /// A material outside the library absorbs nothing; a negative radiation is taken as none.
    double CalcSurfaceTemp(double radiation, double outdoorTemp, std::int16_t materialIndex,
                           double indoorTemp, double uValue, double windSpeed, std::int16_t windAngle) const;

    /// What the sun on the facade saves of the wall's heat loss over the heating season of `year`, the hours
    /// below 17 °C outdoors, Wh/m². 0 without an hourly year.
    double CalcSurfaceTemp_Year(const SVEBY16_ClimateClass* year, std::int16_t materialIndex,
                                double indoorTemp, double uValue, std::int16_t windAngle) const;

    /// The mean wind speed of the sunlit hours of `year`, m/s; 0 without one.
    static double CalcAverageWind_Year(const SVEBY16_ClimateClass* year);
};

/// Days of a month, with a leap day in years divisible by four.
std::int16_t DaysOfMonthInYear(int month, int year);
