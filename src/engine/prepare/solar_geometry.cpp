/*
 * Works out the sun's position, its incidence on a tilted surface and a day's radiation above the
 * atmosphere, without keeping any state. Callers take the declination from Declination and pass it
 * on in radians with the latitude and hour angle. CosZenith serves both Zenith and Altitude,
 * CosTata serves Tata, and the sunset angle feeds SolarRad. Several terms are rounded to float
 * before they are added, so regrouping a sum can change the last digits of the results.
 */
#include "engine/prepare/solar_geometry.h"

#include <algorithm>
#include <cmath>

float ArcSin(double value) {
    // At ±1 the root below is zero and beyond it the root is not a number, so both ends return
    // before the division.
    if (value >= 1) return 1.57F;
    if (value <= -1) return -1.57F;
    return static_cast<float>(std::atan(value / std::sqrt(1 - value * value)));
}

// Rounding can take a cosine just past ±1, and beyond the polar circles the sunset's cosine lies past it:
// the angle is then 0 or a half turn.
float ArcCos(double value) { return static_cast<float>(std::acos(std::clamp(value, -1.0, 1.0))); }

double Declination(int JulianDay) {
    // Day 172 gives 449.75°, whose sine is almost 1, so the declination is about 23.45°, or 0.409
    // rad.
    const double yearAngle = static_cast<float>(Radianer((JulianDay + 284) * 360.0 / 365));
    return Radianer(std::sin(yearAngle) * 23.45);
}

float CosZenith(float declination, float latitude, float hourAngle) {
    const double d = declination, f = latitude, w = hourAngle;
    const float p = static_cast<float>(std::cos(d) * std::cos(f) * std::cos(w));
    const float q = static_cast<float>(std::sin(f) * std::sin(d));
    return p + q;
}

float Zenith(float declination, float latitude, float hourAngle) {
    return ArcCos(CosZenith(declination, latitude, hourAngle));
}

float Altitude(float declination, float latitude, float hourAngle) {
    // The sine of the altitude equals the cosine of the zenith angle, so the same helper serves
    // here with the arcsine.
    return ArcSin(CosZenith(declination, latitude, hourAngle));
}

float SolarAltitude(float solarTime, int JulianDay, float latitude) {
    // Each hour from noon is 15°: 15:00 gives 45°, or 0.785 rad.
    const double w = static_cast<float>((solarTime - 12) * 15 * solarPi / 180);
    const double d = Declination(JulianDay);
    const double f = latitude;
    const float a = static_cast<float>(std::sin(d) * std::sin(f));
    const float b = static_cast<float>(std::cos(d) * std::cos(f) * std::cos(w));
    return ArcSin(b + a);
}

float CosTata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle) {
    const double d = declination, f = latitude, b = slope, g = surfaceAzimuth, w = hourAngle;
    // With slope 0, t2, t4 and t5 vanish and the rest is the cosine of the zenith angle. A
    // negative sum means that the sun is behind the surface.
    const float t1 = static_cast<float>(std::sin(d) * std::sin(f) * std::cos(b));
    const float t2 = static_cast<float>(std::sin(d) * std::cos(f) * std::sin(b) * std::cos(g));
    const float t3 = static_cast<float>(std::cos(d) * std::cos(f) * std::cos(b) * std::cos(w));
    const float t4 = static_cast<float>(std::cos(d) * std::sin(f) * std::sin(b) * std::cos(g) * std::cos(w));
    const float t5 = static_cast<float>(std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w));
    return static_cast<float>(double{t1} - t2 + t3 + t4 + t5);
}

float Tata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle) {
    return ArcCos(CosTata(declination, latitude, slope, surfaceAzimuth, hourAngle));
}

float CosSunsetAngle(float declination, float latitude) {
    return static_cast<float>(-std::tan(double{latitude}) * std::tan(double{declination}));
}

float SunsetAngle(float declination, float latitude) { return ArcCos(CosSunsetAngle(declination, latitude)); }

double SolarRad(int JulianDay, float Gsc, float declination, float latitude) {
    const double sunset = SunsetAngle(declination, latitude);
    const double distanceFactor = 1 + 0.033 * std::cos(JulianDay * 2 * solarPi / 365);
    // In polar night the sunset angle is 0, which makes both terms, and so the day's sum, zero.
    return Gsc * 86400.0 / solarPi * distanceFactor *
           (std::sin(sunset) * std::cos(declination) * std::cos(latitude) +
            sunset * std::sin(declination) * std::sin(latitude));
}
