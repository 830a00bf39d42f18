#pragma once

#include "printing/diagrams/class_walk.h"

struct ClimateControl;

/// The air's temperatures on its way through the system, above its flow and the heat recovery.
DiagramContent climateControlDiagram(const ClassWalk& walk, const ClimateControl& control,
                                     std::optional<AirTreatmentShare> hatched, bool steps);

/// The air flow and the efficiency of the heat recovery.
DiagramContent airFlowDiagram(const ClassWalk& walk, const ClimateControl& control);

/// The design flow as the climate-control diagram names it, l/s·m²: cut down, not rounded, to five decimals
/// below 0.2 and to two from there.
QString designFlowText(float flow);
