/*
 * Works out the areas that measures treat and turns costs stated in various bases into kronor. A
 * cost travels from its basis number to a factor, which is a plain multiplier or rests on an area
 * of the building, and the factor is multiplied by the amount in the measure; running costs come
 * out per year. Group costs follow the same idea with their own codes and can also be converted
 * back. The building and its energies are read from the scene and stay unchanged; only
 * `SetÅtgärdadArea` and `SetGruppKostnadNorm` write, to the measure and to the package.
 */
#include "project/measures/measure_costs.h"

#include "core/messages.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/measures/measure_package.h"
#include "project/measures/measure_types.h"

namespace {

// Returned in place of an area when an index or type has no meaning. It is an ordinary number, so
// a caller must test for it before adding or multiplying.
constexpr float unknownArea = -999;

// A scene may come without messages. The text is then dropped, and the caller's return value is
// the only sign of the problem.
void tell(const MeasureScene& scene, const QString& text) {
    if (scene.messages) scene.messages->informPlainly(text);
}

float wallArea(const Building& building, Facade f) { return building.walls.Bv_Wall(f).area; }
float windowArea(const Building& building, Facade f) { return building.windows.Bv_Window(f).area; }

/// The facades and their windows, each by its share of the measure.
template <class Term>
float overFacades(Term term) {
    float sum = 0;
    for (const Facade f : facades) sum += term(f);
    return sum;
}

float facadeShare(const TotalAnalysÅtgärdClass& measure, Facade f) { return measure.fasad(f); }

// Wall areas include their windows, so these are taken off before the shares apply. A facade of
// 100 m² with 20 m² of windows, facade share 0.5 and building share 0.5 adds 80 * 0.5 * 0.5 = 20
// m².
float treatedFacades(const TotalAnalysÅtgärdClass& measure, const Building& b) {
    return overFacades(
               [&](Facade f) { return (wallArea(b, f) - windowArea(b, f)) * facadeShare(measure, f); }) *
           measure.Andel;
}

// Counts facade windows only; `WindowAreaMeasured` also has those of the roof, but leaves out the
// building share.
float treatedWindows(const TotalAnalysÅtgärdClass& measure, const Building& b) {
    return overFacades([&](Facade f) { return windowArea(b, f) * facadeShare(measure, f); }) * measure.Andel;
}

/// The area that a measure of each type treats, its share of the building included.
float treatedArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    const Building& b = scene.building;
    switch (measure.typ) {
        case 2: return treatedFacades(measure, b);
        case 3:
        case 12: return treatedWindows(measure, b);  // windows, and the solar protection of windows
        case 4: return b.Bv_Roof.area * measure.Andel;
        case 5: return b.Bv_Base.area * measure.Andel;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 14:
        case 15: return b.Bv_Totalyta * measure.Andel;
        case 16:  // sealing works on the whole envelope
            // Walls count with their windows here, unlike in `treatedFacades`, and roof and slab
            // join by their own shares.
            return (overFacades([&](Facade f) { return wallArea(b, f) * facadeShare(measure, f); }) +
                    measure.ROOF * b.Bv_Roof.area + measure.Ground * b.Bv_Base.area) *
                   measure.Andel;
        case solarCollectorTyp:
        case solarCellTyp: return treatedSolarArea(measure, scene);
        default: return 0;
    }
}

float allWalls(const Building& b) {
    return overFacades([&](Facade f) { return wallArea(b, f); });
}
float allWindows(const Building& b) {
    return overFacades([&](Facade f) { return windowArea(b, f); });
}

QString unavailable(int basis) { return QString("Ej tillgänlig index (%1)").arg(basis); }

/// The area behind running-cost bases 10..23.
float runningCostArea(const TotalAnalysÅtgärdClass& measure, const Building& b, int basis) {
    // Bases 10 to 16 are costs per year and 17 to 23 the same row per month, so the remainder
    // picks the area for both: 12 and 19 each leave 2, the slab.
    switch ((basis - 10) % 7) {
        case 0: return treatedFacades(measure, b);
        case 1: return b.Bv_Roof.area * measure.Andel;
        case 2: return b.Bv_Base.area * measure.Andel;
        case 3: return treatedWindows(measure, b);
        default: return b.Bv_Totalyta * measure.Andel;
    }
}

}  // namespace

// Index 0 is the sum and 1 to 4 are single facades, one above the `Facade` value, hence the `i -
// 1`. The area functions below count in the same way, and those for windows add 5 for the roof.
float FacadeAreaTotal(const Building& building, int i) {
    if (i == 0) return allWalls(building);
    if (i >= 1 && i <= 4) return wallArea(building, static_cast<Facade>(i - 1));
    return unknownArea;
}

float FacadeAreaWallmaterial(const Building& building, int i) {
    if (i == 0) return allWalls(building) - allWindows(building);
    if (i >= 1 && i <= 4) {
        const auto f = static_cast<Facade>(i - 1);
        return wallArea(building, f) - windowArea(building, f);
    }
    return unknownArea;
}

// Applies the facade shares but not `Andel`, so it equals `treatedFacades` only when the whole
// building is treated.
float FacadeAreaMeasured(const TotalAnalysÅtgärdClass& measure, const Building& building, int i) {
    const auto term = [&](Facade f) {
        return (wallArea(building, f) - windowArea(building, f)) * measure.fasad(f);
    };
    if (i == 0) return overFacades(term);
    if (i >= 1 && i <= 4) return term(static_cast<Facade>(i - 1));
    return unknownArea;
}

float WindowAreaTotal(const Building& building, int i) {
    if (i == 0) return allWindows(building) + building.Bv_Roof.windows.area;
    if (i >= 1 && i <= 4) return windowArea(building, static_cast<Facade>(i - 1));
    if (i == 5) return building.Bv_Roof.windows.area;
    return unknownArea;
}

float WindowAreaGlas(const Building& building, int i) {
    const auto facade = [&](Facade f) {
        const Window& window = building.windows.Bv_Window(f);
        // The glass share is in per cent: 10 m² of window at 80 gives 8 m² of glass.
        return window.area * window.glassShare / 100;
    };
    const Window& roof = building.Bv_Roof.windows;
    if (i == 0) return overFacades(facade) + roof.area * roof.glassShare / 100;
    if (i >= 1 && i <= 4) return facade(static_cast<Facade>(i - 1));
    if (i == 5) return roof.area * roof.glassShare / 100;
    return unknownArea;
}

float WindowAreaMeasured(const TotalAnalysÅtgärdClass& measure, const Building& building, int i) {
    const auto term = [&](Facade f) { return measure.fasad(f) * windowArea(building, f); };
    if (i == 0) return overFacades(term) + measure.ROOF * building.Bv_Roof.windows.area;
    if (i >= 1 && i <= 4) return term(static_cast<Facade>(i - 1));
    if (i == 5) return measure.ROOF * building.Bv_Roof.windows.area;
    return unknownArea;
}

// The first data value `p` is the area itself for subtype 1 of both solar types, and a percentage
// or scaling input for the subtypes that size the area from energy use. Those also apply `Andel`,
// which a typed area does not. A wrong subtype is reported and gives 0, and a type that is not
// solar gives 0 silently.
float treatedSolarArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    const auto p = static_cast<float>(TextToValue(measure.Data(1)));
    const auto wrongSubtype = [&] {
        tell(scene, "Fel undertyp");
        return 0.0F;
    };
    if (measure.typ == solarCollectorTyp) {
        if (measure.UnderTyp == 1) return p;
        if (measure.UnderTyp == 2) return CalcedSolarAreaFromHotWater(measure, scene);
        return wrongSubtype();
    }
    if (measure.typ == solarCellTyp) {
        if (measure.UnderTyp == 1) return p;
        if (measure.UnderTyp >= 2 && measure.UnderTyp <= 4) {
            const float electricity = scene.energies.electricityDay + scene.energies.electricityNight;
            // With the whole building treated, 1000 m² of floor, `p` 50 and an electricity sum of
            // 100000, this is 1000 * 5000000 / 100000000 = 50 m².
            return measure.Andel * scene.building.Bv_Totalyta * (p * electricity) / 100000000;
        }
        if (measure.UnderTyp > 16) return wrongSubtype();
        // Subtypes 5 to 16 have no formula and keep the area already stored, so `SetÅtgärdadArea`
        // leaves it as it was.
        return measure.ÅtgärdadArea;
    }
    return 0;
}

// Stores the result in the measure, replacing the earlier area; a measure that is not solar gets
// 0.
void SetÅtgärdadArea(TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    measure.ÅtgärdadArea = treatedSolarArea(measure, scene);
}

float CalcedSolarAreaFromHotWater(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    // The energies are per m² of floor, and the division by 1000 brings the sum to kWh. A sum of
    // 25000 on 1000 m² gives 25000 kWh; with `p` 50 and the whole building treated, the area is
    // 25000 / 500 * 50 / 100 = 25 m².
    const float yearlyKwh =
        (scene.energies.hotWaterDay + scene.energies.hotWaterNight) * scene.building.Bv_Totalyta / 1000;
    const auto p = static_cast<float>(TextToValue(measure.Data(1)));
    return measure.Andel * (yearlyKwh / 500 * p / 100);
}

// Only facades and windows get an area weighted by their shares; the other known types return the
// whole floor area. An unknown type is reported and gives -999, which the caller must not take for
// an area.
float CalcArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    if (measure.typ == 2) return FacadeAreaMeasured(measure, scene.building, 0);
    if (measure.typ == 3) return WindowAreaMeasured(measure, scene.building, 0);
    const bool solar = measure.typ == solarCollectorTyp || measure.typ == solarCellTyp;
    if ((measure.typ >= 1 && measure.typ <= ÅtgärdsTypAntal) || solar) return scene.building.Bv_Totalyta;
    tell(scene, QString("Kan inte tolka. Räkna ut ytan för åtgärd nr %1 variabeln MySort=%2 i "
                        "TotalAnalysÅtgärdClass.CalcArea")
                    .arg(measure.nr)
                    .arg(measure.typ));
    return unknownArea;
}

float CalcArea_old(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int IndexIn) {
    // Only 0 and -99 ask for the area by type. Any other `IndexIn` makes the choice 0, and the
    // result is 0 without a message.
    const int choice = IndexIn == 0 || IndexIn == -99 ? measure.typ : 0;
    if (measure.typ == 16) return 0;
    const Building& b = scene.building;
    switch (choice) {
        case 0: return 0;
        case 1: return b.Bv_Totalyta;
        case 2: return allWalls(b) - allWindows(b);
        case 3: return allWalls(b) + b.Bv_Roof.area + b.Bv_Base.area;
        case 4: return measure.Andel * b.Bv_Base.area;
        case 5: return allWindows(b);
        case 6: return b.Bv_Roof.area;
        case 7: return b.Bv_Base.area;
        case 10: return CalcedSolarAreaFromHotWater(measure, scene);
        default:
            tell(scene, QString("Kan inte tolka. Räkna ut ytan för åtgärd nr %1 variabeln MySort=%2 i "
                                "TotalAnalysÅtgärdClass.CalcArea_old")
                            .arg(measure.nr)
                            .arg(choice));
            return 0;
    }
}

QString KostnadsLabelI(int basis) {
    // Kronor, thousands and millions of them, then kronor per m² of the floor, the facades, the roof, the
    // slab, the windows or the treated area, per flat and per m² of solar cells or collectors
    if (basis >= 0 && basis <= 2) return QStringList{"kr", "kkr", "Mkr"}[basis];
    // The texts lie in two separate runs: bases 3 to 6 are 31746 to 31749, and 7 to 10 are 31777
    // to 31780.
    if (basis >= 3 && basis <= 6) return Strings(31746 + basis - 3);
    if (basis >= 7 && basis <= 10) return Strings(31777 + basis - 7);
    return unavailable(basis);
}

float NormAreaI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    const Building& b = scene.building;
    switch (basis) {
        case 0:
        case 1:
        // Plain amounts have no area, so 1 leaves a product unchanged.
        case 2: return 1;
        case 3: return b.Bv_Totalyta;
        case 4: return allWalls(b) - allWindows(b);
        case 5: return b.Bv_Roof.area;
        case 6: return b.Bv_Base.area;
        case 7: return allWindows(b);
        case 8: return treatedArea(measure, scene);
        case 9: return b.Bv_Totalyta / 75;
        default: return basis >= 10 && basis <= 15 ? treatedSolarArea(measure, scene) : 0;
    }
}

float NormKostnadsFaktorI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    switch (basis) {
        case 0:
        case 9: return 1;
        case 1: return 1000;
        case 2: return 1000000;
        // For bases per m² the factor is the area itself. -1 marks a basis outside 0 to 10.
        default: return basis >= 3 && basis <= 10 ? NormAreaI(measure, scene, basis) : -1;
    }
}

float NormKostnadI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    // A cost of 10 is 10 * 1000 = 10000 kronor in basis 1, and with 200 m² of roof 10 * 200 = 2000
    // kronor in basis 5.
    return NormKostnadsFaktorI(measure, scene, basis) * measure.kostnad;
}

float TotalKostnad(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    return NormKostnadI(measure, scene, measure.KostnadSort);
}

QString DriftKostnadsLabelI(int basis) {
    // Kronor, thousands and millions a year, kronor and thousands a month, then per m² of the floor or the
    // treated area, and each cost basis of the investment a year or a month
    if (basis >= 0 && basis <= 9) return Strings(31781 + basis);
    // Puts an investment label into a text for a year here and for a month below. Both 10 - 6 and
    // 17 - 13 give 4, so each row begins with the facades.
    if (basis >= 10 && basis <= 16) return Strings(31791).arg(KostnadsLabelI(basis - 6));
    if (basis >= 17 && basis <= 24) return Strings(31792).arg(KostnadsLabelI(basis - 13));
    return unavailable(basis);
}

float NormDriftAreaI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    if (basis >= 0 && basis <= 4) return 1;
    if (basis == 5 || basis == 6) return scene.building.Bv_Totalyta;
    if (basis >= 7 && basis <= 9) return treatedArea(measure, scene);
    if (basis >= 10 && basis <= 23) return runningCostArea(measure, scene.building, basis);
    return 0;
}

// Brings each basis to kronor per year: monthly ones are multiplied by 12, thousands by 1000, and
// those per m² by their area. In basis 6, 2 kronor on 1000 m² of floor is 2 * 12 * 1000 = 24000 a
// year.
float NormDriftKostnadsFaktorI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    switch (basis) {
        case 0: return 1;
        case 1: return 1000;
        case 2: return 1000000;
        case 3: return 12;
        case 4: return 12000;
        case 5:
        case 7: return NormDriftAreaI(measure, scene, basis);
        case 6:
        case 9: return 12 * NormDriftAreaI(measure, scene, basis);
        case 8: return 1000 * NormDriftAreaI(measure, scene, basis);
        case 24:
        case 25: return 0;
        default:
            if (basis >= 10 && basis <= 16) return NormDriftAreaI(measure, scene, basis);
            if (basis >= 17 && basis <= 23) return 12 * NormDriftAreaI(measure, scene, basis);
            return -1;
    }
}

float NormDriftKostnadI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis) {
    return NormDriftKostnadsFaktorI(measure, scene, basis) * measure.DriftKostnad;
}

float NormDriftKostnad(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    return NormDriftKostnadI(measure, scene, measure.DriftKostnadSort);
}

// These codes are not the investment bases: 5 is the windows here but the roof in `NormAreaI`.
// Codes 0 and 4 have no area and give 0 silently, and an unknown code gives 0 with a message.
float PackageCalcArea(int code, const MeasureScene& scene) {
    const Building& b = scene.building;
    switch (code) {
        case 0:
        case 4: return 0;
        case 1: return b.Bv_Totalyta;
        case 2: return allWalls(b) - allWindows(b);
        case 3: return allWalls(b) + b.Bv_Roof.area + b.Bv_Base.area;
        case 5: return allWindows(b);
        case 6: return b.Bv_Roof.area;
        case 7: return b.Bv_Base.area;
        default: tell(scene, "This is jet still tio come!"); return 0;
    }
}

namespace {

// Returns a reference into the package, so what is written through it changes the package itself.
MeasureGroup& groupOf(TotalAnalysClass& package, int kind, int group) {
    return package.groups(static_cast<MeasureGroupKind>(kind), group);
}

}  // namespace

float GruppKostnadNorm(const TotalAnalysClass& package, const MeasureScene& scene, int kind, int group) {
    const MeasureGroup& entry = package.groups(static_cast<MeasureGroupKind>(kind), group);
    // Sorts 0 to 2 are amounts in kronor, thousands and millions and are settled before the area
    // lookup, so codes 1 and 2 of `PackageCalcArea` are not reached from here. Sort 6 at 100 with
    // 200 m² of roof gives 20000 kronor.
    switch (entry.GruppKostnadsSort) {
        case 0: return entry.GruppKostnad;
        case 1: return entry.GruppKostnad * 1000;
        case 2: return entry.GruppKostnad * 1000000;
        default: return entry.GruppKostnad * PackageCalcArea(entry.GruppKostnadsSort, scene);
    }
}

// The inverse of `GruppKostnadNorm`: it keeps the entry's basis and stores the amount that gives
// `kronor` in it. The basis must therefore be set first, since changing it later changes what the
// stored amount is worth.
void SetGruppKostnadNorm(TotalAnalysClass& package, const MeasureScene& scene, int kind, int group,
                         float kronor) {
    MeasureGroup& entry = groupOf(package, kind, group);
    switch (entry.GruppKostnadsSort) {
        case 0: entry.GruppKostnad = kronor; break;
        case 1: entry.GruppKostnad = kronor / 1000; break;
        case 2: entry.GruppKostnad = kronor / 1000000; break;
        default: {
            const float area = PackageCalcArea(entry.GruppKostnadsSort, scene);
            // 20000 kronor on 200 m² is stored as 100. Without an area there is nothing to divide
            // by, so 0 is stored and the cost reads back as 0.
            entry.GruppKostnad = area == 0 ? 0 : kronor / area;
        }
    }
}
