/*
 * Computes the wind pressure on each part of the envelope and the pressure that settles inside.
 * automaticFormFactors derives the factors from the wind's angle and the roof pitches by
 * interpolating between fixed anchors. EnvelopePressure takes such factors together with the area
 * shares, both in the order of walls, slopes and floor, gets the wind speed at a row of heights
 * from windSpeedAt, and averages the pressures over them.
 */
#include "project/envelope/leakage/wind_pressure.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"

namespace {

constexpr double airDensity = 1.2;  ///< kg/m³

/// The wall's form factor at 0°, ±45°, ±90°, ±135° and ±180°, measured on a model that is not quite
/// symmetric.
constexpr float T0 = 0.4F, T1 = 0.11F, T2 = -0.3F, T3 = -0.35F, T4 = -0.36F;
// T5 to T8 belong to -45° down to -180°, while T0 is shared by both sides. The ends differ: 180°
// gives -0.36 and -180° gives -0.2.
constexpr float T5 = 0.12F, T6 = -0.34F, T7 = -0.35F, T8 = -0.2F;

float blend(float from, float to, float share) { return (1 - share) * from + share * to; }

float limited(float share) { return std::clamp(share, 0.0F, 1.0F); }

/// The slope's form factor with the wind along the fall line (first) and at 45° to it (second).
std::pair<float, float> roofAnchors(int slope, float pitch) {
    if (pitch < 10) return {-0.5F, -0.5F};
    if (pitch < 30) {
        // A pitch of 20° gives t = 0.5, so -0.425 along the fall line and -0.475 at 45° to it.
        // Both slopes share these values below 30°.
        const float t = limited((pitch - 10) / 20);
        return {blend(-0.5F, -0.35F, t), blend(-0.5F, -0.45F, t)};
    }
    if (slope == 1) {
        if (pitch < 50) {
            const float t = limited((pitch - 30) / 20);
            return {blend(-0.35F, 0.3F, t), blend(-0.45F, -0.5F, t)};
        }
        const float t = std::pow(limited((pitch - 50) / 40), 0.1F);
        return {blend(-0.35F, 0.4F, t), blend(-0.45F, 0.2F, t)};
    }
    if (pitch < 50) {
        const float t = limited((pitch - 30) / 30);
        return {blend(-0.35F, -0.5F, t), blend(-0.45F, -0.5F, t)};
    }
    const float t = limited((pitch - 50) / 40);
    return {blend(-0.5F, -0.2F, t), blend(-0.5F, -0.3F, t)};
}

double shownFactor(double value) { return TextToValue(formatFixed(value, 2)); }

double limitedAngle(double angle) { return std::clamp(angle, -90.0, 90.0); }

}  // namespace

// The reduced angle is left in the caller's variable. Both 180 and -180 stay as they are.
float SetFormFactorWall(float& angle) {
    while (angle > 180) angle -= 360;
    while (angle < -180) angle += 360;
    const float a = angle;
    if (a >= 135) return blend(T3, T4, (a - 135) / 45);
    if (a >= 90) return blend(T2, T3, (a - 90) / 45);
    // The tenth power holds the factor near 0.11 for most of the sector and drops it close to 90°:
    // the share is about 0.001 at 67.5° and 0.31 at 85°, where the factor is about -0.02.
    if (a >= 45) return blend(T1, T2, std::pow((a - 45) / 45, 10.0F));
    if (a >= 0) return blend(T0, T1, a / 45);
    if (a >= -45) return blend(T0, T5, -a / 45);
    if (a >= -90) return blend(T5, T6, std::pow((-a - 45) / 45, 10.0F));
    if (a >= -135) return blend(T6, T7, (-a - 90) / 45);
    return blend(T7, T8, (-a - 135) / 45);
}

// The sign of the direction does not matter. From 45° to 90° the factor runs to -0.6, whatever the
// slope and pitch.
float RoofFormFactor(int slope, float pitch, float direction) {
    const auto [along, oblique] = roofAnchors(slope, pitch);
    const float d = std::abs(direction);
    if (d <= 45) return blend(along, oblique, d / 45);
    return blend(oblique, -0.6F, (d - 45) / 45);
}

double windSpeedAt(Terrain terrain, double speed, double height) {
    // On open level ground, a speed of 10 m/s becomes 0.68 · 10 · 10^0.17 ≈ 10.1 m/s at 10 m.
    const auto profile = [&](double a, double b) { return a * speed * std::pow(height, b); };
    switch (terrain) {
        case Terrain::GivenSpeed: return speed;
        case Terrain::OpenLevel: return profile(0.68, 0.17);
        case Terrain::Windbreaks: return profile(0.52, 0.20);
        case Terrain::Dense: return profile(0.35, 0.25);
        case Terrain::Town: return profile(0.21, 0.33);
    }
    return speed;
}

EnvelopePressures EnvelopePressure(double speed, double height, int points, Terrain terrain,
                                   const std::array<double, envelopeParts>& formFactors,
                                   const std::array<double, envelopeParts>& areaShares) {
    EnvelopePressures result;
    if (points < 1) return result;
    double area = 0;
    for (double share : areaShares) area += share;
    // Dividing by one more than the number of points keeps both ends out: 4 points over 10 m lie
    // at 2, 4, 6 and 8 m.
    const double step = height / (points + 1);
    std::array<float, envelopeParts> sums{};
    double insideSum = 0;
    float differenceSum = 0;
    for (int k = 1; k <= points; ++k) {
        const double u = windSpeedAt(terrain, speed, k * step);
        std::array<float, envelopeParts> pressure{};
        double inside = 0;
        for (int i = 0; i < envelopeParts; ++i) {
            // The dynamic pressure times the form factor: 10 m/s and a factor of 0.4 give 100 ·
            // 1.2 · 0.4 / 2 = 24 Pa.
            pressure[i] = static_cast<float>(u * u * (airDensity * formFactors[i]) / 2);
            sums[i] += pressure[i];
            inside += areaShares[i] * pressure[i];
        }
        inside = area == 0 ? 0 : inside / area;
        double difference = 0;
        // Needs a loop of its own, because the inside pressure at this height is known only after
        // all parts have been summed.
        for (int i = 0; i < envelopeParts; ++i) difference += areaShares[i] * std::abs(pressure[i] - inside);
        difference = area == 0 ? 0 : difference / area;
        insideSum += inside;
        differenceSum += static_cast<float>(difference);
    }
    for (int i = 0; i < envelopeParts; ++i)
        if (areaShares[i] != 0) result.part[i] = sums[i] / points;
    result.inside = insideSum / points;
    result.difference = std::abs(differenceSum / points);
    return result;
}

std::array<double, envelopeParts> automaticFormFactors(double incidence, double pitch1, double pitch2,
                                                       double direction) {
    // SetFormFactorWall changes its argument, so it gets a local copy.
    const auto wall = [](double angle) {
        float reduced = static_cast<float>(angle);
        return shownFactor(SetFormFactorWall(reduced));
    };
    const auto roof = [&](int slope, double pitch) {
        return shownFactor(RoofFormFactor(slope, static_cast<float>(limitedAngle(pitch)),
                                          static_cast<float>(limitedAngle(direction))));
    };
    // Wall 2 is opposite wall 1, and walls 3 and 4 stand at right angles to it. An incidence of 0°
    // gives 0.4, -0.2, -0.3 and -0.34. The order must match the area shares given to
    // EnvelopePressure.
    return {wall(incidence),
            wall(incidence - 180),
            wall(incidence + 90),
            wall(incidence - 90),
            roof(1, pitch1),
            roof(2, pitch2),
            0};
}
