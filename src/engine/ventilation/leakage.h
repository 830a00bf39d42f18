#pragma once

#include "core/indices.h"

struct Project;

/// Heat loss with the air that passes the envelope uncontrolled, W/K: leakage, or the airing of a building
/// with exhaust air or natural draught. Temperatures are °C.
float LeakageLossFactor(const Project& project, DayType dayType, DayPart part, double indoor, double outdoor);
