#pragma once

// A pressure test measures one leakage flow at one pressure. Through the power law of a leak,
// Q = (Δp / C)^(2/3), it gives the flow under the pressures that act on the building in ordinary weather:
// a mean wind pressure on a quarter of the envelope (and suction on another quarter), with or without the
// stack pressure of the indoor-outdoor temperature difference.

#include <optional>

#include "project/envelope/building.h"
#include "project/envelope/leakage/pressure_test.h"

/// Thermal pressure over a building of `height` m at `difference` K, Pa: half of 0.0435 Pa per metre and
/// kelvin.
double stackPressure(double height, double difference);

/// The mean wind pressure of a choice, Pa.
double meanWindPressure(const PressureTest& test);

/// The leakage under one set of driving pressures.
struct LeakageFlows {
    double airChanges = 0;       ///< 1/h
    double perEnvelopeArea = 0;  ///< in the unit of the test flow, per m² of enclosing area
    double perFloorArea = 0;     ///< the same per m² of heated floor area
    double total = 0;            ///< the whole building, in the unit of the test flow without area
};

struct PressureTestLeakage {
    LeakageFlows wind;          ///< the mean wind pressure alone
    LeakageFlows windAndStack;  ///< with the thermal pressure of the test's temperature difference
};

/// Nothing where the test flow or pressure is next to nothing, or the pressures have no real leakage (a
/// negative area, wind pressure or coefficient).
std::optional<PressureTestLeakage> pressureTestLeakage(const PressureTest& test);

/// A value as the results show it, with two decimals, so that what is stored is what the user read.
double shownLeakageValue(double value);

/// The building's leakage after the test: the shown air change under wind alone, and the shown one with the
/// stack pressure of 20 K, whatever difference the test looks at, since that is what the second value means.
/// Nothing where the test gives no leakage.
std::optional<Leakage> leakageFromPressureTest(const PressureTest& test);
