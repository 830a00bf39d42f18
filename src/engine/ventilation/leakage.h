#pragma once

#include <optional>

#include "core/indices.h"

struct Project;

/// Heat loss with the air that passes the envelope uncontrolled, W/K: leakage, or the airing of a building
/// with exhaust air or natural draught. Temperatures are °C.
float LeakageLossFactor(const Project& project, DayType dayType, DayPart part, double indoor, double outdoor);
/// The same where it does not depend on the temperatures (leakage without a stack effect), W/K; nothing
/// where it does.
std::optional<float> steadyLeakageLossFactor(const Project& project, DayType dayType);
