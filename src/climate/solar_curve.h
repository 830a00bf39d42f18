#pragma once

#include <cstdint>

#include "core/indices.h"

/// Turns a curve's value into a power, W/m². The day part and the night share this power between them.
inline constexpr double perEffectiveHour = 0.086;

/// How much of the sun that meets the glass at a slant is reflected away. Each has its own set of curves.
enum class GlassReflection : std::int16_t { None = 1, OrdinaryGlass = 2, SolarProtectionGlass = 3 };
using GlassReflections = Range<GlassReflection::None, GlassReflection::SolarProtectionGlass>;
inline constexpr GlassReflections reflections;

/// The sun on one surface against the outdoor temperature, without ground reflection: a polynomial between
/// two break temperatures, and a level outside each. Times `perEffectiveHour` it is the power that, over the
/// day hours, 08 to 18, at that outdoor temperature, brings their days' whole sun, mornings and evenings
/// included.
struct SolarCurve {
    float lowBreak = 0;                      ///< °C
    float lowLevel = 0;                      ///< value below `lowBreak`
    float highBreak = 0;                     ///< °C
    float highLevel = 0;                     ///< value above `highBreak`
    Array<float, Range<0, 4>> coefficients;  ///< of t⁰ to t⁴

    /// The curve's value at the outdoor temperature `t` (°C).
    double at(double t) const {
        if (t < lowBreak) return lowLevel;
        if (t > highBreak) return highLevel;
        const auto& c = coefficients;
        return c(0) + t * (c(1) + t * (c(2) + t * (c(3) + t * c(4))));
    }

    bool operator==(const SolarCurve&) const = default;
};

using SolarCurves = Array<SolarCurve, GlassReflections, RadiationKinds, Directions>;
