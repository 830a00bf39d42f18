/*
 * Fills in a movable shade from a standard solution, compares and copies shading values between
 * surfaces, and draws shading on all facades. SetStdSel takes the shares from sharesOf and the
 * temperatures from limitsOf, and keeps the choice beside them in Bv_ShadeStandard. The other
 * functions do not write that choice, so the values and the choice can come to differ.
 */
#include "project/envelope/standard_shades.h"

#include <algorithm>

namespace {

/// Shares let through in winter and summer.
struct Shares {
    ShadePoints direct;
    ShadePoints diffuse;
};

Shares sharesOf(ShadeStandard standard, Facade facade) {
    // One row a facade; in each row the direct share comes before the diffuse, and winter before
    // summer. The first row lets all direct sun through in winter and 0.61 of it in summer.
    constexpr PerFacade<Shares> solid{{{1, 0.61F}, {0.69F, 0.61F}},
                                      {{1, 0.32F}, {0.69F, 0.55F}},
                                      {{1, 0.32F}, {0.69F, 0.55F}},
                                      {{1, 0.79F}, {0.69F, 0.65F}}};
    constexpr PerFacade<Shares> slats{{{1, 0.61F}, {0.77F, 0.67F}},
                                      {{1, 0.51F}, {0.77F, 0.67F}},
                                      {{1, 0.51F}, {0.77F, 0.67F}},
                                      {{1, 0.79F}, {0.77F, 0.77F}}};
    constexpr PerFacade<Shares> awning{
        {{1, 0.39F}, {1, 0.46F}}, {{1, 0.88F}, {1, 0.56F}}, {{1, 0.89F}, {1, 0.56F}}, {{1, 0.5F}, {1, 0.5F}}};
    switch (standard) {
        case ShadeStandard::Film: return {{0.5F, 0.5F}, {0.5F, 0.5F}};
        case ShadeStandard::FixedSolid: return solid(facade);
        case ShadeStandard::FixedSlats: return slats(facade);
        case ShadeStandard::Awning: return awning(facade);
        // None lets everything through. Own never comes here, as SetStdSel returns before it asks
        // for shares.
        default: return {{1, 1}, {1, 1}};
    }
}

ShadePoints limitsOf(ShadeStandard standard, ShadePoints siteLimits) {
    if (standard == ShadeStandard::None) return {0, 10};
    return standard == ShadeStandard::Awning ? ShadePoints{15, 17} : siteLimits;
}

}  // namespace

void SetStdSel(MovableShade& shade, ShadeStandard standard, Facade facade, ShadePoints siteLimits) {
    shade.Bv_ShadeStandard = static_cast<int>(standard);
    if (standard == ShadeStandard::Own) return;
    const Shares shares = sharesOf(standard, facade);
    shade.Bv_ShadeOnTemp = limitsOf(standard, siteLimits);
    shade.Bv_ShadeFaktorDir = shares.direct;
    shade.Bv_ShadeFaktorDiff = shares.diffuse;
}

ShadeStandard standardOf(const MovableShade& shade) {
    // A stored number outside the range, such as 7, is caught after the cast and reads as Own.
    const auto stored = static_cast<ShadeStandard>(shade.Bv_ShadeStandard);
    return shadeStandards.contains(stored) ? stored : ShadeStandard::Own;
}

bool sameParameters(const MovableShade& a, const MovableShade& b) {
    return a.Bv_ShadeOnTemp == b.Bv_ShadeOnTemp && a.Bv_ShadeFaktorDir == b.Bv_ShadeFaktorDir &&
           a.Bv_ShadeFaktorDiff == b.Bv_ShadeFaktorDiff;
}

void copyParameters(const MovableShade& from, MovableShade& to) {
    to.Bv_ShadeOnTemp = from.Bv_ShadeOnTemp;
    to.Bv_ShadeFaktorDir = from.Bv_ShadeFaktorDir;
    to.Bv_ShadeFaktorDiff = from.Bv_ShadeFaktorDiff;
}

bool isUniform(const SolarProtection& protection) {
    return std::ranges::all_of(
        protection.facade, [&](const MovableShade& shade) { return sameParameters(shade, protection.roof); });
}

void addBehaviourShading(Windows& windows, SolarProtection& protection) {
    constexpr MovableShade drawnInSummer{.Bv_ShadeOnTemp{5, 10},
                                         .Bv_ShadeFaktorDir{1, behaviourShadingFactor},
                                         .Bv_ShadeFaktorDiff{1, behaviourShadingFactor}};
    windows.Bl_Avskuggning.fill(true);
    for (MovableShade& shade : protection.facade) copyParameters(drawnInSummer, shade);
    // Checked after the facades have changed: the roof is not touched, so a roof with other
    // values, say shares of 1 in summer, turns the flag off. A flag that was off stays off.
    protection.Bv_ShadeSame = protection.Bv_ShadeSame && isUniform(protection);
}
