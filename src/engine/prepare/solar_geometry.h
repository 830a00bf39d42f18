#pragma once

// The sun's place in the sky. Angles are in radians unless a name says degrees, and the hour angle is
// negative before solar noon. Degrees convert with π = 3.14, which stored shading factors rely on.

inline constexpr double solarPi = 3.14;

constexpr double Grader(double radians) { return radians / solarPi * 180; }
constexpr double Radianer(double degrees) { return degrees / 180 * solarPi; }

/// Hour angle at a solar time in hours.
constexpr float hourAngleAt(double solarTime) { return static_cast<float>(Radianer((solarTime - 12) * 15)); }

/// The sun's declination on a day of the year, by Cooper's formula. It repeats every 365 days.
double Declination(int JulianDay);

float CosZenith(float declination, float latitude, float hourAngle);
float Zenith(float declination, float latitude, float hourAngle);

/// The sun's height above the horizon; negative at night.
float Altitude(float declination, float latitude, float hourAngle);
float SolarAltitude(float solarTime, int JulianDay, float latitude);

/// The cosine of the angle of incidence on a surface, and the angle itself. `slope` is 0 for a horizontal
/// surface, and a positive `surfaceAzimuth` turns the surface from the south towards the afternoon sun.
float CosTata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle);
float Tata(float declination, float latitude, float slope, float surfaceAzimuth, float hourAngle);

/// Radians; ±1 and beyond give ±1.57.
float ArcSin(double value);
/// Radians, with the exact π / 2 at 0; beyond ±1 it is taken as ±1.
float ArcCos(double value);

float CosSunsetAngle(float declination, float latitude);
/// Hour angle at sunset: 0 in polar night, half a turn under the midnight sun.
float SunsetAngle(float declination, float latitude);

/// A day's irradiation on a horizontal surface above the atmosphere, J/m², for the solar constant `Gsc` in
/// W/m².
double SolarRad(int JulianDay, float Gsc, float declination, float latitude);
