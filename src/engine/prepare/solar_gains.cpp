#include "engine/prepare/solar_gains.h"

#include <cmath>
#include <vector>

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

/// The share of a surface's windows that faces one direction.
struct Pane {
    float share;                ///< of the surface's windows
    float area;                 ///< effective area of all the surface's windows, m²
    const MovableShade* shade;  ///< its movable protection
    bool shaded;                ///< whether it has that protection
};

/// What the sun from one direction has that no outdoor temperature changes.
struct Facing {
    Facing(const SolarRadiation& sun, const SolarTables& solar, Direction direction) : direction(direction) {
        const Project& project = sun.project;
        const Building& building = project.building;
        const ShadingFactor& horizon = project.buildingHorizon;
        for (Radiation kind : radiationKinds) {
            for (Season season : {Season::Winter, Season::Summer})
                dayShare(kind, season) = Lv_SolarLoadShare(project.solarLoad, direction, season, kind);
            freeSky(kind) = SunOnSurface(sun, direction, kind);
            siteFactor(kind) = sun.climate.RadCorrection(kind);
            horizonFactor(kind, Season::Winter) = horizon.Factors(kind, direction, YearPeriod::Winter);
            horizonFactor(kind, Season::Summer) = horizon.Factors(kind, direction, YearPeriod::Summer);
        }
        if (direction == Direction::Horizontal)
            panes.push_back({1, effectiveArea(building.Bv_Roof.windows), &building.shading.roof,
                             building.Bv_Roof.windowsShaded});
        for (Facade facade : facades)
            if (const float share = solar.Bv_FacadeDirShare(direction, facade); share > 0)
                panes.push_back({share, effectiveArea(building.windows.Bv_Window(facade)),
                                 &building.shading.facade(facade), building.windows.Bl_Avskuggning(facade)});
    }

    Direction direction;
    Array<SunOnSurface, RadiationKinds> freeSky;          ///< the radiation under a free sky
    Array<float, RadiationKinds, Seasons> dayShare;       ///< share of the heat that acts by day
    ByKind siteFactor;                                    ///< the site's sun against its reference station's
    Array<float, RadiationKinds, Seasons> horizonFactor;  ///< share that the horizon lets through
    std::vector<Pane> panes;                              ///< the windows that face this way, roof first
};

/// The sun from one direction at one outdoor temperature, added up over the windows that face it.
class Exposure {
public:
    Exposure(const SolarRadiation& sun, const Facing& facing, const TempRamp& ramp, float t) {
        const bool horizon = sun.project.buildingHorizon.EditData;
        for (Radiation kind : radiationKinds) {
            free_(kind) = facing.freeSky(kind).at(t);
            dayShare_(kind) =
                ramp.between(facing.dayShare(kind, Season::Winter), facing.dayShare(kind, Season::Summer));
            siteFactor_(kind) = facing.siteFactor(kind);
            if (horizon)
                siteFactor_(kind) *= ramp.between(facing.horizonFactor(kind, Season::Winter),
                                                  facing.horizonFactor(kind, Season::Summer));
        }
        const float reflected = (free_(Direct) + free_(Diffuse)) * sun.project.building.Kv_MarkReflektion;
        for (const Pane& pane : facing.panes) {
            const ByKind open = protectionFactors(*pane.shade, pane.shaded, t);
            const ByKind radiation{siteFactor_(Direct) * free_(Direct) * open(Direct),
                                   siteFactor_(Diffuse) * (free_(Diffuse) * open(Diffuse) + reflected)};
            for (Radiation kind : radiationKinds) {
                shaded_(kind) += pane.share * radiation(kind);
                admitted_(kind) += pane.share * radiation(kind) * pane.area;
            }
        }
    }

    SurfaceSun during(DayPart part) const {
        SurfaceSun sun{.direct = shaded_(Direct), .diffuse = shaded_(Diffuse)};
        for (Radiation kind : radiationKinds)
            sun.gain += admitted_(kind) * (part == DayPart::Day ? dayShare_(kind) : 1 - dayShare_(kind));
        return sun;
    }

private:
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
    if (const QString warning = sun.storageFactorWarning(); !warning.isEmpty())
        run.warnInBox(warning, BoxedWarning::Icon::None);
    run.solar.Bv_FacadeDirShare = WallDirections(building.Omgivning.ByggnadsVinkel);

    std::vector<Facing> facings;
    for (Direction direction : directions) facings.emplace_back(sun, run.solar, direction);
    for (int c : tempClasses) {
        // A corrected climate keeps the sun that its hours had before the correction.
        const float t = std::clamp(classTemperature(c) - project.site.temperatureCorrection, -50.0f, 50.0f);
        const TempRamp ramp(run.statistics, t);
        for (const Facing& facing : facings) {
            const Exposure exposure(sun, facing, ramp, t);
            for (DayPart part : dayParts)
                run.solar.Lv_ClassSolar(facing.direction, part, c) = exposure.during(part);
        }
    }
}
