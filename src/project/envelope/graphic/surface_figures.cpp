/*
 * Works out area-weighted figures of a surface from the constructions that make it up. CalcAreas
 * turns the parts of a surface into areas, in the order of the parts, and the sums and means below
 * pair those areas with the constructions by position. The Average functions give means and the
 * Area functions give sums, while AddBaseData and AddRoofData add to totals that the result
 * already holds. Numbers of constructions, leakages and surfaces run from 1, and one outside its
 * list yields a default record instead of an error.
 */
#include "project/envelope/graphic/surface_figures.h"

#include <functional>

namespace {

template <class T>
const T& member(const std::vector<T>& list, int number) {
    // Static, because the function returns a reference that must outlive the call.
    static const T fresh{};
    if (number < 1 || number > static_cast<int>(list.size())) return fresh;
    return list[static_cast<std::size_t>(number - 1)];
}

/// Adds a construction's solar-protection figures, weighted by its area `pa`, to `sums`.
void addProtection(Array<float, ShadeParameters>& sums, const ConstructData& c, float pa) {
    // The order here must follow the values 0 to 5 of ShadeParameter, since the loop pairs the two
    // by position.
    const float figures[] = {c.solarParDir1,  c.solarParDiff1, c.solarParDir2,
                             c.solarParDiff2, c.solarParTemp1, c.solarParTemp2};
    for (int k = 0; k < 6; ++k) sums(static_cast<ShadeParameter>(k)) += figures[k] * pa;
}

}  // namespace

const ConstructData& constructionOf(const QH5ArchFile& model, int number) {
    return member(model.Construct, number);
}
const LeakageData& leakageOf(const QH5ArchFile& model, int number) { return member(model.Leakage, number); }
const FasadeData& surfaceOf(const QH5ArchFile& model, int number) { return member(model.surfaces, number); }

// A class other than 0 to 2 gives `previous` back, so callers that go through a list pass in the
// last value they got.
float heavinessOfClass(int heavyness, float previous) {
    switch (heavyness) {
        case 0: return 0.05F;
        case 1: return 0.02F;
        case 2: return 0.0075F;
        default: return previous;
    }
}

// Gives one area per part. For an area of 10 and a form factor of 1.2 the formed area is 12: a
// share of 0.25 gives 3, a fixed area of 2 gives 2, two units of 1.5 give 3, and the rest gets 12
// - 8 = 4.
std::vector<float> CalcAreas(const QH5ArchFile& model, const FasadeData& surface, float area) {
    const float formed = surface.FormFactor * area;
    std::vector<float> parts(surface.parts.size(), 0);
    float measured = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SurfacePart& part = surface.parts[i];
        switch (part.ConstructMeasureType) {
            case SurfaceMeasure::Share: parts[i] = formed * part.ConstructPart; break;
            case SurfaceMeasure::Area: parts[i] = part.ConstructPart; break;
            case SurfaceMeasure::Units:
                parts[i] = constructionOf(model, part.ConstructRef).Area * part.ConstructPart;
                break;
            // A rest part stays 0 for now and must not enter `measured`.
            default: continue;
        }
        measured += parts[i];
    }
    // Needs a pass of its own, because a rest may be listed before parts that have to be
    // subtracted from it.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (surface.parts[i].ConstructMeasureType == SurfaceMeasure::Rest) parts[i] = formed - measured;
    return parts;
}

namespace {

/// Σ figure × part area over the constructions that `counts`, or 0 without area.
float areaSum(const QH5ArchFile& model, const FasadeData& surface, float area,
              const std::function<bool(const ConstructData&)>& counts,
              const std::function<float(const ConstructData&)>& figure) {
    // Written as a negation so that an area that is not a number also gives 0.
    if (!(area > 0)) return 0;
    const std::vector<float> parts = CalcAreas(model, surface, area);
    float sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (const ConstructData& c = constructionOf(model, surface.parts[i].ConstructRef); counts(c))
            sum += figure(c) * parts[i];
    return sum;
}

bool anyKind(const ConstructData&) { return true; }
bool isWindow(const ConstructData& c) { return c.MenuType == ConstructionKind::Window; }
/// Roofs, walls and bases; windows, doors and advanced constructions are not.
bool isOpaque(const ConstructData& c) { return static_cast<int>(c.MenuType) <= 2; }
float uValueOf(const ConstructData& c) { return c.Uval; }

// The sum is divided by the whole area, not by the area of the constructions that count, so the
// wall and window values add up to the overall one. With form factor 1, 8 m² at 0.2 and 2 m² at
// 1.2 give 0.16 and 0.24, together 0.40. Without area the U-value of construction 1 stands in.
float meanUValue(const QH5ArchFile& model, const FasadeData& surface, float area,
                 const std::function<bool(const ConstructData&)>& counts) {
    if (!(area > 0)) return constructionOf(model, 1).Uval;
    return areaSum(model, surface, area, counts, uValueOf) / area;
}

}  // namespace

float AverageUValue(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return meanUValue(model, surface, area, anyKind);
}

float AverageUValueWall(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return meanUValue(model, surface, area, isOpaque);
}

float AverageUValueWindow(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return meanUValue(model, surface, area, [](const ConstructData& c) { return !isOpaque(c); });
}

float AverageHeavyness(const QH5ArchFile& model, const FasadeData& surface, float area) {
    // The same value as heaviness class 1; returning it here also avoids a division by 0.
    if (!(area > 0)) return 0.02F;
    return AreaHeavynessRoof(model, surface, area) / area;
}

float AreaHeavynessRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    // A construction of no known class weighs as the one before it.
    float heaviness = 0;
    // The lambda remembers the last heaviness by reference, so the result depends on areaSum
    // visiting the parts in their listed order. An unknown class in the first part weighs 0.
    return areaSum(model, surface, area, anyKind, [&heaviness](const ConstructData& c) {
        return heaviness = heavinessOfClass(c.heavyness, heaviness);
    });
}

float AreaUValRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return areaSum(model, surface, area, anyKind, uValueOf);
}

float AreaWindowAreaRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return areaSum(model, surface, area, isWindow, [](const ConstructData& c) { return c.Area; });
}

float AreaGlasPartRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return areaSum(model, surface, area, isWindow, [](const ConstructData& c) { return c.GlasPart; });
}

float AreaSolarfactorRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return areaSum(model, surface, area, isWindow, [](const ConstructData& c) { return c.SolarFactor; });
}

float AreaShadeRoof(const QH5ArchFile& model, const FasadeData& surface, float area) {
    return areaSum(model, surface, area, isWindow,
                   [](const ConstructData& c) { return static_cast<float>(c.Shades); });
}

// Takes the shade of the first part that has both glass and a solar factor, without weighing by
// area. If there is none, the first part decides, and for a surface without parts construction 1
// does.
std::int16_t SolarShade(const QH5ArchFile& model, const FasadeData& surface) {
    for (const SurfacePart& part : surface.parts)
        if (const ConstructData& c = constructionOf(model, part.ConstructRef);
            c.GlasPart > 0 && c.SolarFactor > 0)
            return c.Shades;
    return constructionOf(model, surface.parts.empty() ? 1 : surface.parts.front().ConstructRef).Shades;
}

float AverageLeakage(const QH5ArchFile& model, const FasadeData& surface, float area, bool second) {
    if (!(area > 0)) return second ? leakageOf(model, 1).Data2 : leakageOf(model, 1).Data1;
    const std::vector<float> parts = CalcAreas(model, surface, area);
    float walls = 0;
    float sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ConstructData& construction = constructionOf(model, surface.parts[i].ConstructRef);
        if (construction.MenuType != ConstructionKind::Wall) continue;
        // A wall without a leakage description leaks as a normal construction.
        float value = 0.1F;
        // LeakageRef counts from 0, with -1 for none, whereas leakageOf counts from 1; reference 0
        // is therefore leakage 1.
        if (construction.LeakageRef != -1) {
            const LeakageData& leakage = leakageOf(model, construction.LeakageRef + 1);
            value = second ? leakage.Data2 : leakage.Data1;
        }
        walls += parts[i];
        sum += value * parts[i];
    }
    return walls > 0 ? sum / walls : 0;
}

std::optional<Glazing> glazingOf(const QH5ArchFile& model, const FasadeData& surface, float area,
                                 bool bySolarFactor) {
    if (area == 0) return std::nullopt;
    const std::vector<float> parts = CalcAreas(model, surface, area);
    // The fields collect sums first and become means only after the loop, so they have to start at
    // 0.
    Glazing g{.glassArea = 0,
              .GW_Area = 0,
              .G_SolarFactor = 0,
              .G_GlasPart = 0,
              .G_IndCur = 0,
              .G_Shades = 0,
              .G_WUval = 0,
              .G_ShadesProp = {}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ConstructData& c = constructionOf(model, surface.parts[i].ConstructRef);
        // Glass decides here, not the kind of construction, so a door with a glass part counts
        // too.
        if (c.GlasPart == 0) continue;
        const float pa = parts[i];
        // GW_Area takes the whole part and glassArea only its glass: 4 m² with glass part 0.8 add
        // 3.2, or 1.6 when weighted by a solar factor of 0.5.
        g.glassArea += (bySolarFactor ? c.SolarFactor : 1.0F) * c.GlasPart * pa;
        g.G_SolarFactor += c.SolarFactor * pa;
        g.G_GlasPart += c.GlasPart * pa;
        g.G_Shades += static_cast<float>(c.Shades) * pa;
        g.G_IndCur += static_cast<float>(c.InternalShades) * pa;
        addProtection(g.G_ShadesProp, c, pa);
        g.G_WUval += c.Uval * pa;
        g.GW_Area += pa;
    }
    if (g.GW_Area > 0) {
        for (float* mean : {&g.G_SolarFactor, &g.G_GlasPart, &g.G_Shades, &g.G_IndCur, &g.G_WUval})
            *mean /= g.GW_Area;
        for (float& value : g.G_ShadesProp) value /= g.GW_Area;
    } else {
        // Without glazed area there is nothing to divide by, so the means go back to the defaults
        // of Glazing; glassArea is kept across that reset.
        const float glassArea = g.glassArea;
        g = Glazing{};
        g.glassArea = glassArea;
    }
    return g;
}

// Adds area-weighted sums, not means, so that several surfaces can be gathered in one result; a
// surface without area leaves it untouched.
void AddBaseData(const QH5ArchFile& model, const FasadeData& surface, GraphResultClass& result, float area) {
    if (!(area > 0)) return;
    result.BaseArea += area;
    const std::vector<float> parts = CalcAreas(model, surface, area);
    float heaviness = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ConstructData& c = constructionOf(model, surface.parts[i].ConstructRef);
        heaviness = heavinessOfClass(c.heavyness, heaviness);
        result.BaseHeavy += heaviness * parts[i];
        result.BaseUval += c.Uval * parts[i];
    }
    // The temperature belongs to the surface as a whole, so it is weighted by the plain area and
    // not by the parts.
    result.BaseTemp += surface.Temp * area;
}

void AddRoofData(const QH5ArchFile& model, const FasadeData& surface, GraphResultClass& result, float area) {
    if (!(area > 0)) return;
    result.RoofArea += area;
    const std::vector<float> parts = CalcAreas(model, surface, area);
    float heaviness = 0;
    // Gathers the window protection of this surface before it is added to entry 0 of
    // WindowOutshadeP at the end.
    Array<float, ShadeParameters> protection{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ConstructData& c = constructionOf(model, surface.parts[i].ConstructRef);
        const float pa = parts[i];
        // Updated for windows as well, although only the other parts use it: an opaque part of
        // unknown class that follows a window takes over the window's heaviness.
        heaviness = heavinessOfClass(c.heavyness, heaviness);
        // The kind decides here, unlike in glazingOf, so a door with glass goes to the heaviness
        // and U-value of the roof itself.
        if (c.MenuType == ConstructionKind::Window) {
            result.RoofWindowArea += pa;
            result.RoofWindowProp += c.GlasPart * pa;
            result.RoofWindowUval += c.Uval * pa;
            result.RoofWindowSolarfactor += c.SolarFactor * pa;
            result.RoofWindowShade += static_cast<float>(c.Shades) * pa;
            result.RoofWindowIndCur += static_cast<float>(c.InternalShades) * pa;
            addProtection(protection, c, pa);
        } else {
            result.RoofHeavy += heaviness * pa;
            result.RoofUVal += c.Uval * pa;
        }
    }
    for (int k = 0; k < 6; ++k)
        result.WindowOutshadeP(0, static_cast<ShadeParameter>(k)) +=
            protection(static_cast<ShadeParameter>(k));
}
