#pragma once

// What a measure costs and the areas it is reckoned on. Every area is read from the building at the moment of
// the call, so a measure applied to the building changes the areas of later calls.

#include <QString>

#include "project/envelope/building.h"
#include "project/measures/measure.h"

class Messages;
struct TotalAnalysClass;

/// What the areas of the solar measures need of the last run: yearly energies of the day and night parts,
/// Wh per m² of floor. Before any run they are 0.
struct RunEnergies {
    float hotWaterDay = 0;
    float hotWaterNight = 0;
    float electricityDay = 0;  ///< all the building's electricity
    float electricityNight = 0;
};

/// The building and the run that a measure is reckoned on. Messages go to `messages` where it is given.
struct MeasureScene {
    const Building& building;
    RunEnergies energies{};
    Messages* messages = nullptr;
};

// Areas of the facade and window details, m². `i` is 0 for the whole building, 1..4 for the facades south,
// east, west and north, and for the windows 5 for the roof windows. Any other `i` gives -999.
float FacadeAreaTotal(const Building& building, int i);
float FacadeAreaWallmaterial(const Building& building, int i);
float FacadeAreaMeasured(const TotalAnalysÅtgärdClass& measure, const Building& building, int i);
float WindowAreaTotal(const Building& building, int i);
float WindowAreaGlas(const Building& building, int i);
float WindowAreaMeasured(const TotalAnalysÅtgärdClass& measure, const Building& building, int i);

/// The area of a solar measure, m²: entered, or worked out from the last run. Other measures have none.
float treatedSolarArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
void SetÅtgärdadArea(TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
/// Collectors that give `Data`(1) per cent of the year's hot water at 500 kWh per m², m².
float CalcedSolarAreaFromHotWater(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
/// The area that the measure works on, its share of the building left out, m²; -999 for a type it cannot
/// interpret.
float CalcArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
/// The same by the earlier rules, which look at `IndexIn`.
float CalcArea_old(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int IndexIn);

// Investment bases 0..10 and running-cost bases 0..23.
QString KostnadsLabelI(int basis);
/// Kronor for one unit of the basis: a factor, or for a basis per m² the area.
float NormKostnadsFaktorI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
/// The area behind an investment basis, m²; for the basis per flat the number of flats of 75 m².
float NormAreaI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
float NormKostnadI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
/// The investment, kr.
float TotalKostnad(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
inline float NormKostnad(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    return TotalKostnad(measure, scene);
}
inline QString KostnadsLabel(const TotalAnalysÅtgärdClass& measure) {
    return KostnadsLabelI(measure.KostnadSort);
}
inline float NormArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    return NormAreaI(measure, scene, measure.KostnadSort);
}

QString DriftKostnadsLabelI(int basis);
float NormDriftKostnadsFaktorI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
float NormDriftAreaI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
float NormDriftKostnadI(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene, int basis);
/// The yearly change of the running cost beside energy, kr a year; negative saves.
float NormDriftKostnad(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene);
inline QString DriftKostnadsLabel(const TotalAnalysÅtgärdClass& measure) {
    return DriftKostnadsLabelI(measure.DriftKostnadSort);
}
inline float NormDriftArea(const TotalAnalysÅtgärdClass& measure, const MeasureScene& scene) {
    return NormDriftAreaI(measure, scene, measure.DriftKostnadSort);
}

/// A reference area of the building for a group cost given per m²: 1 floor, 2 facades without windows,
/// 3 the envelope, 5 windows, 6 roof, 7 ground slab; 0 and 4 have none. Another code is told and gives 0.
float PackageCalcArea(int code, const MeasureScene& scene);
/// A group's set-up cost in kronor, and the reverse. Where the basis's area is 0 nothing is divided and 0
/// is stored.
float GruppKostnadNorm(const TotalAnalysClass& package, const MeasureScene& scene, int kind, int group);
void SetGruppKostnadNorm(TotalAnalysClass& package, const MeasureScene& scene, int kind, int group,
                         float kronor);
