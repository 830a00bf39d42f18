#pragma once

#include <algorithm>
#include <cmath>

/// Trigonometry in degrees. Pi is 3.1416 throughout, so the cosine of 90° is -3.7e-6 and not 0.
namespace Trigmetric {

constexpr double DegreesToRadians(double degrees) { return 3.1416 * (degrees / 180); }
constexpr double RadiansToDegrees(double radians) { return radians / 3.1416 * 180; }

inline float CosOfDegrees(double degrees) { return static_cast<float>(std::cos(DegreesToRadians(degrees))); }
inline float SinOfDegrees(double degrees) { return static_cast<float>(std::sin(DegreesToRadians(degrees))); }

/// In radians. A sine that rounding has pushed beyond ±1 counts as ±1.
inline float ArcSinOf(double sine) { return static_cast<float>(std::asin(std::clamp(sine, -1.0, 1.0))); }

}  // namespace Trigmetric
