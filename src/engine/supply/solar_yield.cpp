/*
 * Works out what a solar panel yields in a temperature class from the radiation on it, less its
 * heat losses. The panel's tilt and direction become weights on the horizontal and the four
 * facades, the site gives the radiation on each of these, and losses are taken off the absorbed
 * power. Results are kept in the site's shared store, if it has one.
 */
#include "engine/supply/solar_yield.h"

#include <algorithm>
#include <array>

#include "core/trigonometry.h"

namespace {

// The remainder of a negative number is negative in C++, hence the added turn: -30 becomes 330.
int withinOneTurn(int degrees) { return (degrees % 360 + 360) % 360; }

/// Radiation is known for the horizontal and for four facades. This is how much of each a panel gets.
using SurfaceWeights = Array<float, RadiationKinds, Directions>;

SurfaceWeights surfaceWeights(const SolarPanelData& panel) {
    int tilt = withinOneTurn(panel.SolarInClin);
    int azimuth = withinOneTurn(panel.SolarDirection);
    if (tilt > 180) {  // Tilted backwards, it faces the other way.
        tilt = 360 - tilt;
        azimuth = withinOneTurn(azimuth + 180);
    }
    const bool facesUp = tilt <= 90;
    SurfaceWeights weights;

    // Direct radiation is projected onto the panel; diffuse radiation follows the share of the sky that it
    // sees.
    const float directFromSide = Trigmetric::SinOfDegrees(tilt);
    // At a tilt of 30° the facades give a third of the diffuse light and the horizontal two
    // thirds. At 120° the facades give 60/90, and the horizontal nothing.
    const float diffuseFromSide = static_cast<float>(facesUp ? tilt : 180 - tilt) / 90;
    if (facesUp) {
        weights(Radiation::Direct, Direction::Horizontal) = Trigmetric::CosOfDegrees(tilt);
        weights(Radiation::Diffuse, Direction::Horizontal) = 1 - diffuseFromSide;
    }

    constexpr std::array clockwise{Direction::South, Direction::West, Direction::North, Direction::East};
    const auto share = [&](Direction facade, float part) {
        weights(Radiation::Direct, facade) = directFromSide * part;
        weights(Radiation::Diffuse, facade) = diffuseFromSide * part;
    };
    // A direction between two facades is split linearly, with 0 as south and 90 as west. At 120,
    // west gets 2/3 and north 1/3; from 270 on, the remainder by 4 leads from east back to south.
    const float towardsNext = static_cast<float>(azimuth % 90) / 90;
    share(clockwise[azimuth / 90], 1 - towardsNext);
    share(clockwise[(azimuth / 90 + 1) % 4], towardsNext);
    return weights;
}

/// What the whole panel takes up at an outdoor temperature, W.
float absorbedPower(const SolarPanelData& panel, const SurfaceWeights& weights, const SupplySite& site,
                    float outdoor) {
    const auto incident = [&](Radiation kind) {
        float sum = 0;
        for (Direction surface : directions)
            if (weights(kind, surface) != 0)
                sum += weights(kind, surface) * site.radiation(surface, kind, outdoor, panel.UseHorisont);
        return sum;
    };
    return panel.SolarArea * (panel.SolarEfficiencyDirect * incident(Radiation::Direct) +
                              panel.SolarEfficiencyDiffuse * incident(Radiation::Diffuse));
}

/// Hours a day that a collector is warm. Cold days are short.
float runningHours(float dayTemp) { return dayTemp < -10 ? 6 : dayTemp < 0 ? 8 : 10; }

float yieldOf(const SolarPanelData& panel, const SupplySite& site, int c) {
    constexpr float sunnyNightHours = 2;
    const float dayTemp = site.statistics.Kv_ClassTemp(DayPart::Day, c);
    const float nightTemp = site.statistics.Kv_ClassTemp(DayPart::Night, c);
    const SurfaceWeights weights = surfaceWeights(panel);
    // Power times hours, spread over the whole day: the night's radiation counts for two hours
    // only.
    const float gross = (absorbedPower(panel, weights, site, dayTemp) * hoursPerDay(DayPart::Day) +
                         absorbedPower(panel, weights, site, nightTemp) * sunnyNightHours) /
                        24;

    const float overTemp = panel.SolarMediaTemp - dayTemp;
    // Heat is lost only while the collector runs. With 10 m², a U-value of 4 and 55° above a day
    // of -5°, that is 10 × 4 × 55 × 8 / 24, about 733 W.
    const float heatLoss = panel.SolarArea * panel.SolarUValue * overTemp * runningHours(dayTemp) / 24;
    const float warmUp = overTemp * panel.SolarMediaMass / 24;
    return std::max(std::max(gross - heatLoss, 0.0f) - warmUp, 0.0f);
}

}  // namespace

float SolarProdFast(const SolarPanelData& panel, const SupplySite& site, int c) {
    if (!site.yields) return yieldOf(panel, site, c);
    auto& panels = site.yields->panels;
    auto known =
        std::ranges::find(panels, panel, &std::pair<SolarPanelData, PerClass<std::optional<float>>>::first);
    // Inserting can move the stored panels, so the iterator that `insert` returns replaces the old
    // one.
    if (known == panels.end()) known = panels.insert(panels.end(), {panel, {}});
    std::optional<float>& yield = known->second(c);
    // An empty optional means not yet worked out; a yield of 0 is a known result and is not
    // computed again.
    if (!yield) yield = yieldOf(panel, site, c);
    return *yield;
}
