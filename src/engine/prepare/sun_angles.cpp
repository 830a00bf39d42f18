/*
 * Gives further sun angles and follows a day through 240 steps. dayTable takes the declination,
 * altitude, incidence and daily radiation from the solar geometry functions and lets windowOf
 * decide which steps count. One pass fills the columns of each step and finds the largest beam; a
 * second, run only when normalised, scales by it. The azimuth functions treat the morning
 * differently, so they can't replace one another.
 */
#include "engine/prepare/sun_angles.h"

#include <algorithm>
#include <cmath>

double EquationOfTime(int JulianDay) {
    const double a = static_cast<float>((JulianDay * 0.985647 + 279.134) * solarPi / 180);
    const float e =
        static_cast<float>(5.0323 - 430.847 * std::cos(a) + 12.47 * std::cos(2 * a) +
                           18.25 * std::cos(3 * a) - 100.976 * std::sin(a) + 595.275 * std::sin(2 * a) +
                           3.6858 * std::sin(3 * a) - 12.47 * std::sin(4 * a));
    return e * 3600.0;
}

double TanAzimuth(float declination, float latitude, float hourAngle) {
    const double d = declination, f = latitude, w = hourAngle;
    const float q =
        static_cast<float>(std::cos(w) * std::sin(f)) - static_cast<float>(std::tan(d) * std::cos(f));
    return std::sin(w) / (q == 0 ? 1e-20 : double(q));
}

float Azimuth(float declination, float latitude, float hourAngle, int mode) {
    // The azimuth within ±90° from south, from the sine rule of the spherical triangle.
    const float altitude = Altitude(declination, latitude, hourAngle);
    const double cosAltitude = std::cos(altitude);
    // With the sun straight overhead the azimuth has no meaning and the division would fail, so it
    // is set to 0.
    const float pseudo =
        cosAltitude == 0 ? 0 : ArcSin(std::cos(declination) * std::sin(hourAngle) / cosAltitude);
    // Morning hour angles give a negative azimuth, which becomes 0 here.
    if (mode != 1) return std::max(pseudo, 0.0F);
    // The hour angle at which the sun crosses the east-west line. The arcsine can't tell the two
    // sides of that line apart, so c1 compares the hour angle with it.
    const float eastWest = ArcCos(static_cast<float>(std::tan(declination) / std::tan(latitude)));
    const int c1 = std::abs(hourAngle) < eastWest ? 1 : -1;
    const int c2 = latitude * (latitude - declination) >= 0 ? 1 : -1;
    const int c3 = hourAngle >= 0 ? 1 : -1;
    // Each of the two terms is rounded to a float before they are added.
    const float turned = static_cast<float>(c1 * c2 * pseudo);
    // Zero when c1 and c2 agree; otherwise a half turn with the sign of the hour angle. An
    // afternoon pseudo of 1.2 then becomes 3.14 - 1.2 = 1.94.
    const float quarters = static_cast<float>((1 - c1 * c2) * c3 * solarPi / 2);
    const float placed = turned + quarters;
    return std::max(placed, 0.0F);
}

float SolarAltitude_Light(float t, float u, float CosHourAngle) {
    return ArcSin(static_cast<float>(u * CosHourAngle + t));
}

float Solar_Azimuth_Light(float, float, float, float TS, float Alltitude) {
    float s = Alltitude < 6.28F ? static_cast<float>(TS / std::cos(Alltitude)) : 0;
    s = std::clamp(s, -1.0F, 1.0F);
    return std::max(static_cast<float>(1 - ArcSin(s)), 0.0F);
}

float Solar_Azimuth(float LocalTime, int JulianDay, float latitude) {
    const float declination = static_cast<float>(Declination(JulianDay));
    const float hourAngle = hourAngleAt(LocalTime);
    const float altitude = Altitude(declination, latitude, hourAngle);
    float s = 0, k = 0;
    // Near the zenith the divisor below approaches zero, so s and k stay 0 and so does the
    // azimuth.
    if (altitude < 1.57F) {
        const double cosAltitude = std::cos(altitude);
        s = std::clamp(static_cast<float>(std::cos(declination) * std::sin(hourAngle) / cosAltitude), -1.0F,
                       1.0F);
        // k is the cosine of the azimuth and s its sine. A negative k puts the sun on the far side
        // of the east-west line, where the arcsine must be taken from a half turn: s = 0.5 gives
        // 3.14 - 0.52 = 2.62.
        k = std::clamp(static_cast<float>((std::sin(altitude) * std::sin(latitude) - std::sin(declination)) /
                                          (cosAltitude * std::cos(latitude))),
                       -1.0F, 1.0F);
    }
    float r = 0;
    if (s < -0.99999F)
        r = ArcSin(s);
    else if (s > 0 && k < 0)
        r = s >= 1 ? -1.57F : static_cast<float>(3.14 - ArcSin(s));
    else if (s < 0 && k < 0)
        r = s <= -1 ? 1.57F : static_cast<float>(-3.14 - ArcSin(s));
    else
        r = ArcSin(s);
    if (r < 0 && LocalTime < 10) r = -r;
    return r;
}

float CosTata2(float zenith, float, float slope, float surfaceAzimuth, float hourAngle) {
    // For slope 0 the second term vanishes and the cosine of the zenith angle remains.
    return static_cast<float>(std::cos(zenith) * std::cos(slope) +
                              std::sin(zenith) * std::sin(slope) * std::cos(hourAngle - surfaceAzimuth));
}

float Cosinus(double degrees) { return static_cast<float>(std::cos(Radianer(degrees))); }
float Sinus(double degrees) { return static_cast<float>(std::sin(Radianer(degrees))); }
float Tangus(double degrees) { return static_cast<float>(std::tan(Radianer(degrees))); }

// The arcsine is exact but the conversion uses 3.14, so 1 gives about 90.05°.
float ArcSinus(double value) { return static_cast<float>(Grader(std::asin(std::clamp(value, -1.0, 1.0)))); }

namespace {

// Both ends belong to the span, so step 120, solar noon, lies in the morning as well as the
// afternoon.
struct Span {
    int low, high;
};

/// The steps that a choice of window covers. The last choice covers only the first steps, except in the
/// normalised walk, where it covers the day.
std::array<Span, 2> windowOf(DayTable::Window window, bool inLoop, bool normalised) {
    using enum DayTable::Window;
    // Lies past the last step, 239, and so matches nothing.
    constexpr Span none{250, 250};
    switch (window) {
        case WholeDay: return {{{0, 240}, none}};
        case Daytime: return {{{60, 180}, none}};
        case Morning: return {{{0, 120}, none}};
        case Afternoon: return {{{120, 240}, none}};
        case MorningAndEvening: return {{{0, 60}, {180, 240}}};
        case FirstSteps: return {{{0, inLoop && normalised ? 360 : 3}, none}};
    }
    return {{{0, 0}, none}};
}

}  // namespace

DayTable dayTable(int JulianDay, float latitudeDegrees, DayTable::Window window, float surfaceAngle,
                  bool normalised) {
    DayTable table;
    const float declination = static_cast<float>(Declination(JulianDay));
    const float latitude = static_cast<float>(latitudeDegrees / 180.0 * solarPi);
    table.declination = declination;
    table.radiation = SolarRad(JulianDay, 1367, declination, latitude);
    const bool flat = normalised && surfaceAngle == DayTable::horizontal;
    const auto spans = windowOf(window, true, normalised);
    const auto inWindow = [&](int i) {
        return std::any_of(spans.begin(), spans.end(), [i](Span s) { return s.low <= i && i <= s.high; });
    };
    float largest = 0;
    for (int i = 0; i < 240; ++i) {
        // Step 120 is noon and each step is 1.5°, so steps 60 and 180 both give 90°. The hour
        // angle is never negative, which makes the afternoon mirror the morning.
        const float hourDegrees = 15.0F * std::abs(i - 120) / 10;
        const float omega = static_cast<float>(hourDegrees * solarPi / 180);
        table.C(i) = std::abs(std::cos(flat ? omega : omega - surfaceAngle));
        table.alpha(i) = Altitude(declination, latitude, omega);
        if (inWindow(i) && table.alpha(i) > 0) {
            if (flat) {
                table.A(i) = 0;
                table.D(i) = std::sin(table.alpha(i));
            } else {
                const float c = CosTata(declination, latitude, surfaceAngle, 1.57F, omega);
                // A cosine of zero or less means that the sun is behind the surface, which leaves
                // A at 0.
                table.A(i) = c > 0 ? (1 - c) * table.alpha(i) / 3 : 0;
                table.D(i) = table.C(i) * table.alpha(i);
            }
        } else {
            table.D(i) = 0;
            table.A(i) = inWindow(i) ? 0.1F : 0.5F;
        }
        largest = std::max(largest, table.D(i));
    }
    // N needs the largest D of the whole day, so it can't be filled in the loop above. On a day
    // without beam nothing is divided and FirstSunStep stays 0.
    if (!normalised) return table;
    for (int j : DayTable::Steps{}) {
        if (table.D(j) > 0 && table.FirstSunStep == 0) table.FirstSunStep = j;
        if (largest > 0) table.N(j) = table.D(j) / largest;
    }
    return table;
}
