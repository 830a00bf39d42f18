#pragma once

#include <optional>

#include "core/indices.h"

struct NaturalAiring;
struct Project;

/// Whether the day type's uncontrolled air is window airing: an exhaust-air or natural-draught system's.
bool isAired(const Project& project, DayType dayType);
/// Air changes per hour that window airing gives at a difference between indoor and outdoor temperature, K:
/// the straight line through its two points, never below 0.
double airingAirChanges(const NaturalAiring& airing, DayPart part, double difference);
/// Heat loss with the air that passes the envelope uncontrolled, W/K: leakage, or the airing of a building
/// with exhaust air or natural draught. Temperatures are °C.
float LeakageLossFactor(const Project& project, DayType dayType, DayPart part, double indoor, double outdoor);
/// The same where it does not depend on the temperatures (leakage without a stack effect), W/K; nothing
/// where it does.
std::optional<float> steadyLeakageLossFactor(const Project& project, DayType dayType);
