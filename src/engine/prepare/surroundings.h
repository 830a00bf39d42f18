#pragma once

// What the building meets in each class besides the outdoor air itself.

#include "results/prepared_tables.h"

struct Building;
struct ClassStatistics;
struct HeatRecoverySettings;
struct IntakeCurve;

BaseTemperatures SetBaseTemperatures(const Building& building, const ClassStatistics& statistics);

/// The temperature at the air intake, °C.
ClassTable intakeTemperatures(const IntakeCurve& curve, const ClassStatistics& statistics);

/// The heat-recovery efficiency of each class, %. If it follows a curve, the curve's highest value is stored
/// as the nominal efficiency.
PerClass<int> SetClassRecoveryEfficiency(HeatRecoverySettings& recovery);
