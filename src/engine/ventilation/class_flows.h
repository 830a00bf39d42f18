#pragma once

// The range of air flows that the system has at its disposal in a class, l/s·m².

#include "core/indices.h"

struct SystemModel;

/// The base flow, which runs whatever the room's temperature.
float MinFlowAtTemp(SystemModel& model, DayPart part, int c);

/// The largest flow, with the fan schedule taken into account.
float MaxFlowAtTemp(SystemModel& model, DayPart part, int c);
/// The same with the base flow known.
float MaxFlowAtTemp(SystemModel& model, DayPart part, int c, float baseFlow);

/// The base flow follows the room's gains and supply air: forced night cooling with variable flow that turns
/// the flow down to what holds the room at its heating set-point.
bool baseFlowFollowsRoom(SystemModel& model, DayPart part, int c);

/// The flow through a building with exhaust air or natural draught.
float extractFlow(const SystemModel& model, DayPart part, int c);
