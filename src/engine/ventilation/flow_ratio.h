#pragma once

// How far a system that varies its air flow opens in a class, as a share of the design flow. `leakTemp` is
// the temperature of the air that leaks in, °C.

#include "core/indices.h"

struct SystemModel;

enum class FlowSteps {
    Stepless,  ///< the flow is turned to just what holds the limit
    Two,       ///< the largest flow runs until the limit is met, or from then on
};

/// The ratio, 0 to 1, that keeps the room at `limit` (°C).
float SolveFlowRatio(SystemModel& model, DayPart part, int c, float limit, FlowSteps control, float leakTemp);

/// The ratio that cooling asks for; 0 where ventilation cannot cool. The night needs the day's ratio.
float coolingFlowRatio(SystemModel& model, DayPart part, int c, float leakTemp);
