#include "engine/prepare/solar_gains.h"

#include <cmath>

#include "climate/climate.h"
#include "engine/prepare/solar_load_shares.h"
#include "engine/prepare/solar_radiation.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using ByKind = Array<float, RadiationKinds>;
using enum Radiation;

/// The share of the radiation that movable protection lets through at the outdoor temperature `t`.
ByKind protectionFactors(const MovableShade& shade, bool present, float t) {
    if (!present) return {1, 1};
    const auto [from, to] = shade.Bv_ShadeOnTemp;
    const float drawn = t > to ? 1 : from + 0.01f < to && t > from ? (t - from) / (to - from) : 0;
    const auto factor = [drawn](ShadePoints points) {
        return std::lerp(points.winter, points.summer, drawn);
    };
    return {factor(shade.Bv_ShadeFaktorDir), factor(shade.Bv_ShadeFaktorDiff)};
}

float effectiveArea(const Window& window) {
    return window.area * window.solarFactor * window.glassShare / 100;
}

/// The sun from one direction at one outdoor temperature, added up over the windows that face it.
class Exposure {
public:
    Exposure(const SolarRadiation& sun, Direction direction, float t)
        : groundReflectance_(sun.project.building.Kv_MarkReflektion), t_(t) {
        const ShadingFactor& horizon = sun.project.buildingHorizon;
        for (Radiation kind : radiationKinds) {
            const auto share = [&](Season season) {
                return Lv_SolarLoadShare(sun.project.solarLoad, direction, season, kind);
            };
            free_(kind) = sun.SolarAtTemp(direction, kind, t);
            dayShare_(kind) =
                RampBetweenTemps(sun.statistics, t, share(Season::Winter), share(Season::Summer));
            siteFactor_(kind) = sun.climate.RadCorrection(kind);
            if (horizon.EditData)
                siteFactor_(kind) *=
                    RampBetweenTemps(sun.statistics, t, horizon.Factors(kind, direction, YearPeriod::Winter),
                                     horizon.Factors(kind, direction, YearPeriod::Summer));
        }
    }

    /// Adds the `share` of a surface's windows that faces this way.
    void add(const Window& windows, const MovableShade& shade, bool shaded, float share) {
        const ByKind open = protectionFactors(shade, shaded, t_);
        const float reflected = (free_(Direct) + free_(Diffuse)) * groundReflectance_;
        const ByKind radiation{siteFactor_(Direct) * free_(Direct) * open(Direct),
                               siteFactor_(Diffuse) * (free_(Diffuse) * open(Diffuse) + reflected)};
        for (Radiation kind : radiationKinds) {
            shaded_(kind) += share * radiation(kind);
            admitted_(kind) += share * radiation(kind) * effectiveArea(windows);
        }
    }

    SurfaceSun during(DayPart part) const {
        SurfaceSun sun{.direct = shaded_(Direct), .diffuse = shaded_(Diffuse)};
        for (Radiation kind : radiationKinds)
            sun.gain += admitted_(kind) * (part == DayPart::Day ? dayShare_(kind) : 1 - dayShare_(kind));
        return sun;
    }

private:
    float groundReflectance_;
    float t_;            ///< outdoor temperature, °C
    ByKind free_;        ///< radiation under a free sky, W/m²
    ByKind siteFactor_;  ///< horizon, and the site's sun against its reference station's
    ByKind dayShare_;    ///< share of the heat that acts by day
    ByKind shaded_;      ///< radiation behind horizon and protection, W/m²
    ByKind admitted_;    ///< heat let in, W
};

}  // namespace

float reducedAngle(float angle) {
    const float reduced = angle - 360 * std::floor(angle / 360);
    return reduced >= 0 && reduced < 360 ? reduced : 0;
}

Array<float, Directions, Facades> WallDirections(float angle) {
    constexpr std::array turning{Facade::South, Facade::East, Facade::North, Facade::West};
    const float quarters = reducedAngle(angle) / 90;
    const auto whole = static_cast<std::size_t>(quarters);
    const float rest = quarters - static_cast<float>(whole);

    Array<float, Directions, Facades> shares;
    for (std::size_t i = 0; i < 4; ++i) {
        shares(directionOf(turning[(i + whole) % 4]), turning[i]) = 1 - rest;
        shares(directionOf(turning[(i + whole + 1) % 4]), turning[i]) = rest;
    }
    return shares;
}

void SolarPerClass(const Project& project, const ClimateClass& climate, Run& run) {
    const Building& building = project.building;
    const SolarRadiation sun{project, climate, run.statistics};
    if (const QString warning = sun.storageFactorWarning(); !warning.isEmpty()) run.warn(warning);
    run.solar.Bv_FacadeDirShare = WallDirections(building.Omgivning.ByggnadsVinkel);

    for (int c : tempClasses) {
        // A corrected climate keeps the sun that its hours had before the correction.
        const float t = std::clamp(classTemperature(c) - project.site.temperatureCorrection, -50.0f, 50.0f);
        for (Direction direction : directions) {
            Exposure exposure(sun, direction, t);
            if (direction == Direction::Horizontal)
                exposure.add(building.Bv_Roof.windows, building.shading.roof, building.Bv_Roof.windowsShaded,
                             1);
            for (Facade facade : facades)
                if (const float share = run.solar.Bv_FacadeDirShare(direction, facade); share > 0)
                    exposure.add(building.windows.Bv_Window(facade), building.shading.facade(facade),
                                 building.windows.Bl_Avskuggning(facade), share);
            for (DayPart part : dayParts) run.solar.Lv_ClassSolar(direction, part, c) = exposure.during(part);
        }
    }
}
