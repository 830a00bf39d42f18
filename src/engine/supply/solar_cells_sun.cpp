/*
 * Estimates a solar panel's output for the hours of a year from radiation and the sun's course.
 * For each month GetEnergy sets the sun's declination, works out for 24 hours how much light
 * passes the cover, and applies those factors to the radiation of the month's days. Angles pass
 * between functions in degrees, while SolarPosition keeps radians beside them for its
 * trigonometry.
 */
#include "engine/supply/solar_cells_sun.h"

#include <algorithm>
#include <cmath>

#include "climate/hourly_year.h"

namespace {
constexpr double pi = 3.1416;
/// What the cover and the wiring leave of the light that the cells take up.
constexpr float systemShare = 0.79f;
/// From this incidence the cover lets nothing through, degrees.
constexpr float cutOffAngle = 85;
}  // namespace

float DegToRad(float degrees) { return static_cast<float>(degrees * pi / 180); }
float RadToDeg(double radians) { return static_cast<float>(180 * (radians / pi)); }

double ArcCosine(double x) {
    if (std::abs(x) < 0.999999) return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
    return 0;
}

// A sum that rounding has carried slightly above 1 gives a quarter turn here and not a NaN from
// the square root.
double ArcSine(double x) {
    const double square = 1 - x * x;
    if (square > 0 && std::sqrt(square) > 1e-12) return std::atan(x / std::sqrt(square));
    return pi / 2;
}

void SolarPosition::setLattitude(float degrees) {
    latitude_ = degrees;
    latitudeRad_ = DegToRad(degrees);
}

// The sine is zero near day 81, as 81 + 284 = 365, and peaks near day 172 at 23.45 degrees.
void SolarPosition::SetDeclination(int JulianDay) {
    const auto a = static_cast<float>((JulianDay + 284) * 2.0 / 365 * pi);
    declinationRad_ = static_cast<float>(std::sin(a) * 23.45 / 180 * pi);
    declination_ = RadToDeg(declinationRad_);
}

// Needs latitude and declination set beforehand, and stores the hour angle on the way: 15 degrees
// an hour from noon, so -45 at 9. At latitude 60 with declination 0, noon gives 30 degrees.
float SolarPosition::SolarAltitude(float LocalTime) {
    hourAngle_ = (LocalTime - 12) * 15;
    hourAngleRad_ = DegToRad(hourAngle_);
    const auto first = static_cast<float>(std::sin(latitudeRad_) * std::sin(declinationRad_));
    const auto second =
        static_cast<float>(std::cos(latitudeRad_) * std::cos(hourAngleRad_) * std::cos(declinationRad_));
    const float s = first + second;
    const float altitude = RadToDeg(ArcSine(s));
    return altitude > 0 ? altitude : 0;
}

// The expression is the cosine of a - b, so the result is the difference without its sign: 50 and
// 20 give 30.
float AngleSum_Deg(float Angle_1, float Angle_2) {
    const double a = DegToRad(Angle_1), b = DegToRad(Angle_2);
    const float x =
        static_cast<float>(std::sin(a) * std::sin(b)) + static_cast<float>(std::cos(a) * std::cos(b));
    return RadToDeg(ArcCosine(x));
}

float PaneAngleTransmission(float RelAng, float number_of_pane, float categori) {
    // A negative base with a fractional power would give NaN.
    const float z = std::max(RelAng, 0.0f);
    const float b = 0.25f / categori;
    const float alpha = 5.2f + 0.7f * categori;
    const float gamma = 5.26f + 0.06f * number_of_pane + categori * (0.73f + 0.04f * number_of_pane);
    const auto term = [](float factor, float base, float power) {
        return static_cast<float>(factor * std::pow(static_cast<double>(base), static_cast<double>(power)));
    };
    // The three factors add up to 1, so T falls from 1 at z = 0 to 0 at z = 1. With no panes and
    // category 1, an angle of 60 degrees gives about 0.80.
    const float T = 1 - term(8, z, alpha) - term(b, z, 2) - term(-7 - b, z, gamma);
    return std::clamp(T, 0.0f, 1.0f);
}

float panelHourAngle(const SolarPanelData& panel) {
    // The remainder keeps its sign in C++, hence the added 360: both -90 and 270 become 270 and
    // return as -90.
    const int degrees = ((panel.SolarDirection % 360) + 360) % 360;
    return static_cast<float>(degrees > 180 ? degrees - 360 : degrees);
}

PerHourOfYear<float> GetEnergy(const SolarPanelData& panel, float latitude, const SVEBY16_ClimateClass& hours,
                               int year, float MinSol) {
    PerHourOfYear<float> collected;
    SolarPosition sun(latitude);
    const float A = panel.SolarArea;
    const auto I = static_cast<float>(panel.SolarInClin);
    const float D = panelHourAngle(panel);
    for (int month : months) {
        // The first of the month serves the whole month: the sun takes the same course every day of it.
        sun.SetJulianDay(year, month, 1);
        Array<float, HoursOfDay> t;
        for (int h : hoursOfDay) {
            const float alpha = sun.SolarAltitude(static_cast<float>(h));
            // The sun's height is held against the tilt and its hour angle against the field's direction.
            const float theta = AngleSum_Deg(std::abs(alpha - I), std::abs(sun.HourAngle() - D));
            t(h) = std::abs(theta) >= cutOffAngle ? 0 : PaneAngleTransmission(theta / 90, 0, 1);
        }
        // 2017 is no leap year, so February has 28 days whatever `year` is.
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
            for (int h : hoursOfDay) {
                const DirectAndDiffuse radiation = hours.radiation.Radiation_Clean(month, day, h);
                if (!(radiation.direct > 0) && !(radiation.diffuse > 0)) continue;  // no sun, nothing made
                const float P = (radiation.diffuse * panel.SolarEfficiencyDiffuse +
                                 radiation.direct * panel.SolarEfficiencyDirect) *
                                t(h) * A * systemShare;
                // An hour at or below MinSol is dropped whole; above it, P counts in full.
                collected(month, day, h) = P > MinSol ? P : 0;
            }
    }
    return collected;
}
