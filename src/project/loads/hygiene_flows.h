#pragma once

// Hygiene air flows from the persons of the internal loads.

#include "core/indices.h"

struct Project;

/// The rules for the outdoor air that persons need.
enum class HygieneRule { AreaAndPersons, Persons8, Persons10, Persons12, Persons15 };

/// l/s per person, and for the rule of the work environment authority l/s·m² of floor on top.
struct HygieneRate {
    float perPerson;
    float perArea;
};
HygieneRate rateOf(HygieneRule rule);

/// l/s·m² of heated floor area for each day type, day part and season: `flows(dayType, part, season)`. All 0
/// without a floor area.
using HygieneFlows = Array<float, DayTypes, DayParts, Seasons>;
HygieneFlows hygieneFlows(const Project& project, HygieneRule rule);
