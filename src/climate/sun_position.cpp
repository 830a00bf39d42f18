/*
 * Computes the sun's declination, altitude and azimuth from day, time and latitude, and the weight
 * of direct sun on a facade. The altitude comes before the azimuth, which divides by its cosine.
 * The forms ending in _Light take products worked out beforehand by the caller, which spares them
 * a new declination. The facade weights stand apart and work in degrees.
 */
#include "climate/sun_position.h"

#include <algorithm>
#include <cmath>

#include "core/trigonometry.h"

namespace SunPosition {

namespace {

constexpr double pi = 3.1416;

double radiansOf(double degrees) { return degrees * pi / 180; }

/// The parts of the azimuth's sine and cosine, clamped, and the angle they give.
float azimuthOf(float time, double sinA, double cosA) {
    // Near the zenith the cosine that the parts were divided by is close to 0, and the quotients
    // can pass 1.
    sinA = std::clamp(sinA, -1.0, 1.0);
    cosA = std::clamp(cosA, -1.0, 1.0);
    double a = std::atan2(sinA, cosA);
    if (sinA >= -0.99999 && sinA > 0 && cosA < 0 && sinA >= 1) a = -pi / 2;
    // A negative angle is west of north; before 10 o'clock it is turned to the east side.
    if (a < 0 && time < 10.0f) a = -a;
    return static_cast<float>(a);
}

}  // namespace

double Declination(std::int16_t day) {
    // One turn a year, in float precision. Day 172 gives a = 2.953 and a declination of about
    // 23.44 degrees.
    const double a = static_cast<float>(day * 6.2832 / 366);
    return 0.322003 - 22.971 * std::cos(a) - 0.357898 * std::cos(2 * a) - 0.14398 * std::cos(3 * a) +
           3.94638 * std::sin(a) + 0.019334 * std::sin(2 * a) + 0.05928 * std::sin(3 * a);
}

double EquationOfTime(std::int16_t day) {
    const double t = static_cast<float>((0.985647 * day + 279.134) * pi / 180);
    const auto e =
        static_cast<float>(5.0323 - 430.847 * std::cos(t) + 12.47 * std::cos(2 * t) +
                           18.25 * std::cos(3 * t) - 100.976 * std::sin(t) + 595.275 * std::sin(2 * t) +
                           3.6858 * std::sin(3 * t) - 12.47 * std::sin(4 * t));
    return e * 3600.0;
}

// The sun turns 15 degrees an hour: 9 o'clock gives -45 degrees, or -0.7854.
float hourAngle(float time) { return static_cast<float>((time - 12) * 15 * pi / 180); }

double SolarAltitude(float time, std::int16_t day, double latitude) {
    const double h = hourAngle(time);
    const double first = std::sin(latitude) * std::sin(radiansOf(Declination(day)));
    const double second = std::cos(latitude) * std::cos(h) * std::cos(radiansOf(Declination(day)));
    // Rounding can carry the sum just past 1, where asin gives no number. Below the horizon the
    // altitude is negative.
    return std::asin(std::clamp(first + second, -1.0, 1.0));
}

double SolarAltitude_Light(float ss, float cc, float cosHourAngle) {
    return std::asin(std::clamp(static_cast<double>(ss) + static_cast<double>(cc) * cosHourAngle, -1.0, 1.0));
}

float Solar_Azimuth(float time, std::int16_t day, double latitude) {
    const double d = radiansOf(Declination(day));
    const double h = hourAngle(time);
    const double altitude = SolarAltitude(time, day, latitude);
    // ts points east and t - u north; divided by the cosine of the altitude they are the azimuth's
    // sine and cosine.
    const double ts = -std::cos(d) * std::sin(h);
    const double t = std::sin(d) * std::cos(latitude);
    const double u = std::cos(d) * std::sin(latitude) * std::cos(h);
    if (altitude >= pi / 2) return azimuthOf(time, 0, 0);
    return azimuthOf(time, ts / std::cos(altitude), (t - u) / std::cos(altitude));
}

float Solar_Azimuth_Light(float time, float t, float u, float ts, float altitude) {
    if (altitude >= 6.2832f) return azimuthOf(time, 0, 0);
    const double c = std::cos(static_cast<double>(altitude));
    if (c == 0) return azimuthOf(time, 0, 0);
    return azimuthOf(time, ts / c, (static_cast<double>(t) - u) / c);
}

float GetPower(std::int16_t direction, float /*cc*/, float /*ss*/, float solarTime, float facadeAngle) {
    using Trigmetric::CosOfDegrees;
    // Positive before noon, opposite to hourAngle. At 9 o'clock h is 45: south and east both get
    // 0.71, while west and north have negative cosines and get 0.
    const auto h = static_cast<float>((12 - solarTime) * 15);
    switch (direction) {
        case 1: return std::max(CosOfDegrees(h), 0.0f);
        case 2: return std::max(CosOfDegrees(h - 90), 0.0f);
        case 3: return std::max(CosOfDegrees(h + 90), 0.0f);
        case 4: return std::max(CosOfDegrees(180 - h), 0.0f);
        case 6: return std::max(CosOfDegrees(h - facadeAngle), 0.0f);
        default: return 0;
    }
}

float GetEnergy(std::int16_t direction, float latitude, std::int16_t day, float solarTime) {
    using namespace Trigmetric;
    const auto angle = static_cast<float>((day + 284) * 360.0 / 365);
    const auto d = static_cast<float>(23.45 * SinOfDegrees(angle));
    const float cc = CosOfDegrees(latitude) * CosOfDegrees(d);
    const float ss = SinOfDegrees(d) * SinOfDegrees(latitude);
    return GetPower(direction, cc, ss, solarTime, 0);
}

}  // namespace SunPosition
