#pragma once

// Parameter studies: one quantity of the building, or one value of a supply unit, stepped over a range, each
// step a variant of the open project calculated on its own.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/indices.h"
#include "project/supply/units/key_values.h"
#include "results/result_set.h"
#include "runs/variant_runs.h"

/// The quantities of the building study, in the order of its list.
enum class StudyQuantity { UValue = 0, Angle = 1, SolarGain = 2, InternalHeat = 3, AirFlow = 4 };

/// "U-värde", "Vinkel", "Solfaktorkorrektion", "Internvärmekorrektion", "Flödeskorrektion".
QStringList studyQuantityNames();

/// Where a step of the angle puts the building: the angle it gets and the quarter turns of its facades.
struct AngleStep {
    float angle = 0;  ///< degrees
    int turns = 0;    ///< 0 to 3
};
/// The angle is brought into 0..360; within 45° of a main direction the facades turn by quarter turns and the
/// building keeps the rest. Above 315° it keeps the angle unturned.
AngleStep angleStep(float value);

/// Turns the facades by `turns` quarter turns: each facade takes the walls, windows and doors of the facade
/// that lay there before. One turn gives south the east's, east the north's, west the south's and north the
/// west's.
void TurnFacades(Building& building, int turns);

/// The variant of a building study's step: the project with the quantity set, and the options of its run.
/// The correction factors act only in this variant's run.
Variant buildingStudyVariant(const Project& project, StudyQuantity quantity, float value, DayType day);

/// The diagram choices of the building study and the five terms each shows.
enum class StudyDiagram { ProducedEnergy = 0, AllProduced = 1, AllProducedAdded = 2 };
QStringList studyDiagramNames();
std::array<Term, 5> studyTerms(StudyDiagram diagram);
/// The series labels of a diagram choice: the names of its terms in the result set.
QStringList studyTermLabels(StudyDiagram diagram);

/// The heat-supply study's variant: unit `unit` (from 0) with its key value set to `value`.
Variant supplyStudyVariant(const Project& project, int unit, KeyValue key, float value);

/// A heat pump and a solar collector are not studied. Any other unit is; one without key values is
/// calculated unchanged at every step.
bool canStudy(const PrimärEnergiUnits& unit);

/// The outputs of the heat-supply study: the heat that the studied unit produced over the year for all
/// consumers, the radiators, the ventilation and the hot water, kWh.
inline const QList<HeatConsumer> studyConsumers{HeatConsumer::All, HeatConsumer::Radiators,
                                                HeatConsumer::Ventilation, HeatConsumer::HotWater};
float producedByUnit(const Run& run, int unit, HeatConsumer consumer);

/// "Analysen behöver 11st simuleringar", or "Analysen behöver ingen simulering".
QString runCountText(int runs, bool stepUsable);

/// One step's value as the tables show it: at most seven significant digits, the user's decimal sign.
QString stepText(float value);
