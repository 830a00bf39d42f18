#pragma once

// Where the sun stands. Angles are in radians unless a name says degrees, and pi is 3.1416 throughout, as
// in the curves that the climate files were made with.

#include <cstdint>

namespace SunPosition {

/// The sun's declination on day `day` (1 = 1 January), degrees.
double Declination(std::int16_t day);
/// The equation of time: apparent minus mean solar time, in seconds, times 3600.
double EquationOfTime(std::int16_t day);
/// The hour angle at `time` o'clock: negative before noon.
float hourAngle(float time);

/// The solar altitude at local time `time` on `day` at `latitude` (radians).
double SolarAltitude(float time, std::int16_t day, double latitude);
/// The same from ss = sin φ·sin δ, cc = cos φ·cos δ and the cosine of the hour angle.
double SolarAltitude_Light(float ss, float cc, float cosHourAngle);

/// The sun's azimuth, from north with east positive.
float Solar_Azimuth(float time, std::int16_t day, double latitude);
/// The same from t = sin δ·cos φ, u = cos δ·sin φ·cos h, ts = −cos δ·sin h and the altitude.
float Solar_Azimuth_Light(float time, float t, float u, float ts, float altitude);

/// Facade codes: 1 south, 2 east, 3 west, 4 north, 5 horizontal, 6 a facade at `facadeAngle` degrees.
/// The weight 0..1 of direct sun on the facade at solar time `solarTime`, by the hour angle alone.
float GetPower(std::int16_t direction, float cc, float ss, float solarTime, float facadeAngle);
/// `GetPower` at `latitude` (degrees) on `day`, for a facade at angle 0.
float GetEnergy(std::int16_t direction, float latitude, std::int16_t day, float solarTime);

}  // namespace SunPosition
