#pragma once

// What a surface description gives for one surface of a body: the areas of its constructions and their
// area-weighted U-values, heaviness, air leakage and glazing.

#include <optional>
#include <vector>

#include "project/envelope/graphic/graphic_model.h"

/// The members of the model's lists by their number from 1; a place that is not filled reads as a new one.
const ConstructData& constructionOf(const QH5ArchFile& model, int number);
const LeakageData& leakageOf(const QH5ArchFile& model, int number);
const FasadeData& surfaceOf(const QH5ArchFile& model, int number);

/// The heaviness figure of a construction's class: 0.05 light, 0.02 medium, 0.0075 heavy.
float heavinessOfClass(int heavyness, float previous);

/// Area of each construction of the description on a surface of `area`, m². Shares are of the formed
/// area, the surface times its form factor; areas and units are taken as they stand; what is given as the
/// rest gets what the others leave, which may be less than nothing. A construction measured in a way of
/// no known kind covers nothing: the areas are worked out afresh at each call, so none is left over from
/// the surface asked for before.
std::vector<float> CalcAreas(const QH5ArchFile& model, const FasadeData& surface, float area);
/// Always 1, whatever the area. Nothing calls it.
inline float UA(const FasadeData&, float) { return 1; }

/// U-value over the projected surface, windows included, W/m²K. Without area, the model's first
/// construction's.
float AverageUValue(const QH5ArchFile& model, const FasadeData& surface, float area);
/// The same with only the roofs, walls and bases, or only the windows, doors and advanced constructions,
/// summed; still over the whole projected surface.
float AverageUValueWall(const QH5ArchFile& model, const FasadeData& surface, float area);
float AverageUValueWindow(const QH5ArchFile& model, const FasadeData& surface, float area);
/// Heaviness figure over the projected surface.
float AverageHeavyness(const QH5ArchFile& model, const FasadeData& surface, float area);

// Sums over the constructions of a roof of `area`, each weighted by its part area and not divided; 0 without
// area. The window sums take the windows only.
/// Heaviness figure times area, m².
float AreaHeavynessRoof(const QH5ArchFile& model, const FasadeData& surface, float area);
/// U-value times area, W/K.
float AreaUValRoof(const QH5ArchFile& model, const FasadeData& surface, float area);
/// The windows' unit area times their part area.
float AreaWindowAreaRoof(const QH5ArchFile& model, const FasadeData& surface, float area);
/// Glass share times area, m².
float AreaGlasPartRoof(const QH5ArchFile& model, const FasadeData& surface, float area);
/// Solar factor times area, m².
float AreaSolarfactorRoof(const QH5ArchFile& model, const FasadeData& surface, float area);
/// Outer solar protection times area, m².
float AreaShadeRoof(const QH5ArchFile& model, const FasadeData& surface, float area);

/// Whether the surface has outer solar protection: the flag of its first construction with glass that lets
/// sun through, or of its first construction when none has.
std::int16_t SolarShade(const QH5ArchFile& model, const FasadeData& surface);
/// Air leakage of the wall constructions, weighted by their areas: `second` the one at 20 K colder outdoors,
/// 1/h.
float AverageLeakage(const QH5ArchFile& model, const FasadeData& surface, float area, bool second);

/// The glazed constructions of a surface: their area and, weighted by it, their data.
struct Glazing {
    float glassArea = 0;  ///< glass share times part area, by solar factor where it was asked for, m²
    float GW_Area = 0;    ///< area of the glazed constructions, m²
    float G_SolarFactor = 0.671F;
    float G_GlasPart = 1;  ///< glass share, 0..1
    float G_IndCur = 0;    ///< share with curtains drawn
    float G_Shades = 0;    ///< share with outer solar protection
    float G_WUval = 1;     ///< W/m²K
    Array<float, ShadeParameters> G_ShadesProp{1, 1, 0, 1, 10, 25};
};
/// Glazing of a surface of `area`; with `bySolarFactor` the glass area is weighted by the solar factor.
/// A surface of no area has no figures.
std::optional<Glazing> glazingOf(const QH5ArchFile& model, const FasadeData& surface, float area,
                                 bool bySolarFactor);

/// Adds a base or a roof of `area` to the whole building's sums.
void AddBaseData(const QH5ArchFile& model, const FasadeData& surface, GraphResultClass& result, float area);
void AddRoofData(const QH5ArchFile& model, const FasadeData& surface, GraphResultClass& result, float area);
