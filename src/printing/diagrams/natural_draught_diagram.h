#pragma once

#include "printing/diagrams/building_diagrams.h"

/// The room temperatures of a building that is aired by natural draught, above the air changes per hour of
/// the uncontrolled air that the run assumed in each class. `airChanges` draws their curve; its axis is there
/// in any case.
DiagramContent naturalDraughtDiagram(const ComparedRuns& runs, double volume, bool airChanges,
                                     const DiagramSettings& settings);

/// The top of the air-change axis for the largest air change per hour: the conditions are strict, so 3
/// gives 3.
double airChangeScaleTop(double largest);

/// Air changes per hour of a heat-loss factor of the uncontrolled air, W/K, in a heated volume, m³.
double airChangesPerHour(double lossFactor, double volume);
