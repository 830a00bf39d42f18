#include "engine/prepare/solar_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding can take a sine or cosine just past ±1.
float ArcSin(double value) {
    return static_cast<float>(std::abs(value) >= 1 ? std::copysign(solarPi / 2, value) : std::asin(value));
}

float ArcCos(double value) { return static_cast<float>(std::acos(std::clamp(value, -1.0, 1.0))); }

}  // namespace

double Declination(int JulianDay) {
    const double yearAngle = static_cast<float>(Radianer((JulianDay + 284) * 360.0 / 365));
    return Radianer(std::sin(yearAngle) * 23.45);
}

float CosZenith(float declination, float latitude, float hourAngle) {
    return std::cos(declination) * std::cos(latitude) * std::cos(hourAngle) +
           std::sin(declination) * std::sin(latitude);
}

float Zenith(float declination, float latitude, float hourAngle) {
    return ArcCos(CosZenith(declination, latitude, hourAngle));
}

float Altitude(float declination, float latitude, float hourAngle) {
    return ArcSin(CosZenith(declination, latitude, hourAngle));
}

float SolarAltitude(float solarTime, int JulianDay, float latitude) {
    return Altitude(static_cast<float>(Declination(JulianDay)), latitude, hourAngleAt(solarTime));
}

float CosTata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle) {
    const float towardsSouth = std::cos(declination) * std::sin(latitude) * std::cos(hourAngle) -
                               std::sin(declination) * std::cos(latitude);
    const float towardsWest = std::cos(declination) * std::sin(hourAngle);
    return CosZenith(declination, latitude, hourAngle) * std::cos(slope) +
           (towardsSouth * std::cos(surfaceAzimuth) + towardsWest * std::sin(surfaceAzimuth)) *
               std::sin(slope);
}

float Tata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle) {
    return ArcCos(CosTata(declination, latitude, slope, surfaceAzimuth, hourAngle));
}

float SunsetAngle(float declination, float latitude) {
    return ArcCos(-std::tan(latitude) * std::tan(declination));
}

double SolarRad(int JulianDay, float Gsc, float declination, float latitude) {
    const double sunset = SunsetAngle(declination, latitude);
    const double distanceFactor = 1 + 0.033 * std::cos(JulianDay * 2 * solarPi / 365);
    return Gsc * 86400.0 / solarPi * distanceFactor *
           (std::sin(sunset) * std::cos(declination) * std::cos(latitude) +
            sunset * std::sin(declination) * std::sin(latitude));
}
