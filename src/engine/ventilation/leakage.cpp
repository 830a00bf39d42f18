/*
 * Turns uncontrolled air into a heat loss per degree. The day type's system decides between window
 * airing, with its own two-point line, and leakage through the envelope, and the resulting air
 * changes are then scaled by the building's volume.
 */
#include "engine/ventilation/leakage.h"

#include <cmath>

#include "engine/ventilation/air.h"
#include "project/project.h"

namespace {

/// Air changes per hour. The stack effect grows with the root of the temperature difference.
double airChanges(const Leakage& leakage, double difference) {
    // Without a stack effect the root would only be multiplied by 0.
    if (leakage.Bv_Leakfakt == 0 && std::isfinite(difference)) return std::abs(leakage.Bv_Leaking);
    // Only the size of the difference counts. A stack factor of 10 at 25 K gives 10 · 5 / 100 + 1
    // = 1.5 times the basic leakage.
    return std::abs((leakage.Bv_Leakfakt * std::sqrt(std::abs(difference)) / 100 + 1) * leakage.Bv_Leaking);
}

}  // namespace

bool isAired(const Project& project, DayType dayType) {
    const ClimateControl& control = project.control(dayType);
    return control.fans.Bv_Details.naturalAiring.inUse && drawsOutdoorAir(control.Bv_Systemval);
}

double airingAirChanges(const NaturalAiring& airing, DayPart part, double difference) {
    const double first = airing.airChange1(part);
    const double second = airing.airChange2(part);
    if (difference <= 0) return second;
    // Two points at the same difference define no line and would divide by zero, so their mean is
    // used.
    if (airing.difference1 == airing.difference2) return (first + second) / 2;
    const double way = (difference - airing.difference1) / (airing.difference2 - airing.difference1);
    // The line continues beyond both points: 2 changes at 5 K and 4 at 25 K give 5 at 35 K.
    return std::max(first + (second - first) * way, 0.0);
}

float LeakageLossFactor(const Project& project, DayType dayType, DayPart part, double indoor,
                        double outdoor) {
    const NaturalAiring& airing = project.control(dayType).fans.Bv_Details.naturalAiring;
    const bool aired = isAired(project, dayType);
    const double changes = aired ? airingAirChanges(airing, part, indoor - outdoor)
                                 : airChanges(project.building.leakage, indoor - outdoor);
    return changes * project.building.Bv_VOLYM / 3600 * airHeatCapacity;
}

std::optional<float> steadyLeakageLossFactor(const Project& project, DayType dayType) {
    if (isAired(project, dayType) || project.building.leakage.Bv_Leakfakt != 0) return std::nullopt;
    // Day part and temperatures are arbitrary here, since neither enters the result once airing
    // and stack effect are ruled out.
    return LeakageLossFactor(project, dayType, DayPart::Day, 0, 0);
}
