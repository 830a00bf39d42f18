/*
 * Finds a facade's outer surface temperature by searching for the point where the heat gained and
 * the heat given off balance, and sums over a year what the sun saves. `convection` picks a
 * coefficient from the wind, CalcSurfaceTemp uses it in the search, and CalcSurfaceTemp_Year runs
 * that search twice for an hour that counts, with and without radiation. `eachHour` feeds both
 * yearly methods with the same calendar.
 */
#include "project/envelope/facade/facade_surface_temperature.h"

#include <cmath>
#include <functional>
#include <optional>

#include "climate/hourly_year.h"

namespace {

constexpr int calendarYear = 2017;   ///< a year of 365 days
constexpr double heatingLimit = 17;  ///< °C outdoors, below which the saving counts

/// The convective coefficient of the facade, W/m²K; nothing where the wind is so strong that the surface
/// simply follows the air.
std::optional<double> convection(double windSpeed, std::int16_t windAngle, bool& followsAir) {
    const double v = windSpeed;
    followsAir = false;
    switch (windAngle) {
        case 1:
            if (v >= 10) followsAir = true;
            return 5 + 4.5 * v - 0.14 * v * v;
        // The two branches meet at 5 m/s: the polynomial gives 4 · 5 + 6 = 26 and the power law
        // about 26.0, so the coefficient does not jump there.
        case 0: return v > 5 ? 7.41 * std::pow(v, 0.78) : (v / 2 + 1.5) * v + (v / 5 + 5);
        case -1:
            if (v >= 8) followsAir = true;
            return 5 + 1.5 * v;
        // An angle other than −1, 0 or 1 gives no coefficient, and CalcSurfaceTemp then reckons
        // with no convection.
        default: return std::nullopt;
    }
}

/// Each hour of the year's calendar with its outdoor temperature, radiation and wind.
void eachHour(const SVEBY16_ClimateClass& year,
              const std::function<void(double outdoor, double radiation, double wind)>& hour) {
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysOfMonthInYear(month, calendarYear); ++day)
            for (int h = 0; h <= 23; ++h) {
                // The stored temperature is in tenths of a degree: 215 becomes 21.5 °C.
                const double outdoor = year.Temp(month, day, h) / 10.0;
                const double radiation =
                    static_cast<double>(year.radiation.Radiation_Clean(month, day, h).diffuse) +
                    year.radiation.Radiation_Clean(month, day, h).direct;
                hour(outdoor, radiation, year.Windspeed(month, day, h));
            }
}

}  // namespace

std::int16_t DaysOfMonthInYear(int month, int year) {
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

double CalcSheildTemp_Class::CalcSurfaceTemp(double radiation, double outdoorTemp, std::int16_t materialIndex,
                                             double indoorTemp, double uValue, double windSpeed,
                                             std::int16_t windAngle) const {
    bool followsAir = false;
    const std::optional<double> coefficient = convection(windSpeed, windAngle, followsAir);
    if (followsAir) return outdoorTemp;
    double absorbed = 0;
    // The position is checked here because Material throws outside the list.
    if (materialIndex >= 1 && materialIndex <= Material.MaterialsNrOf() && radiation > 0) {
        const FacadeMaterial_Class& material = Material.Material(materialIndex);
        // With reflection 0.25, absorptivity 0.5 and 400 W/m², 0.75 · 0.5 · 400 = 150 W/m² is
        // absorbed.
        absorbed = (1 - material.Reflection) * material.Absorptivity * radiation;
    }
    // Halving the step from 100 K, the search moves towards the temperature at which the surface gives off
    // what it gets.
    double surface = outdoorTemp + 200;
    // Any gap above 0.01 would do; it lets the loop start. The moves are 100, 50, 25 and so on, so
    // the search covers the outdoor temperature to 400 K above it and ends after 15 rounds, when
    // the last move is about 0.006 K.
    double previous = surface + 1;
    double step = 100;
    while (std::abs(previous - surface) > 0.01) {
        const double difference = std::abs(outdoorTemp - surface);
        const double conducted = (indoorTemp - surface) * uValue;
        const double extra = 2 * std::pow(difference, 0.25);
        const double convected = coefficient ? *coefficient * difference : 0;
        const double surplus = extra + convected - absorbed - conducted;
        previous = surface;
        surface += surplus > 0 ? -step : step;
        step /= 2;
    }
    return surface;
}

double CalcSheildTemp_Class::CalcSurfaceTemp_Year(const SVEBY16_ClimateClass* year,
                                                  std::int16_t materialIndex, double indoorTemp,
                                                  double uValue, std::int16_t windAngle) const {
    double sum = 0;
    if (!year) return sum;
    eachHour(*year, [&](double outdoor, double radiation, double wind) {
        if (!(radiation > 0 && uValue > 0 && outdoor < heatingLimit)) return;
        const double sunlit =
            CalcSurfaceTemp(radiation, outdoor, materialIndex, indoorTemp, uValue, wind, windAngle);
        // The same hour without sun is the reference, so heat that leaves regardless of the sun
        // cancels out.
        const double shaded = CalcSurfaceTemp(0, outdoor, materialIndex, indoorTemp, uValue, wind, windAngle);
        // One hour at this power: a surface 3 K warmer at 0.2 W/m²K adds 0.6 Wh/m². Where the wind
        // makes the surface follow the air, both temperatures are equal and the hour adds 0.
        sum += (sunlit - shaded) * uValue;
    });
    return sum;
}

double CalcSheildTemp_Class::CalcAverageWind_Year(const SVEBY16_ClimateClass* year) {
    if (!year) return 0;
    double sum = 0;
    int count = 1;
    eachHour(*year, [&](double, double radiation, double wind) {
        if (radiation <= 0) return;
        sum += wind;
        ++count;
    });
    return sum / count;
}
