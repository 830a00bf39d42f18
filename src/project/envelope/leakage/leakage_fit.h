#pragma once

// The air change through leaks grows with the stack effect: n(ΔT) = N0 · (1 + F · √ΔT / 100). Two
// measurements at two temperature differences fix N0 and F.

/// One measured situation.
struct LeakageMeasurement {
    double outdoorTemp = 0;  ///< °C
    double indoorTemp = 0;   ///< °C
    double airChanges = 0;   ///< measured, 1/h
};

/// The relation through two measurements, each figure with three decimals as it is shown.
struct LeakageFit {
    float baseAirChanges = 0;      ///< N0, 1/h
    float factor = 0;              ///< F, % per √K
    float airChangesAtTwenty = 0;  ///< N20: at a difference of 20 K, 1/h
    /// Both N0 and F above zero. Where the two measurements fix no relation, the figures are 0 and it is not.
    bool plausible = false;
};

LeakageFit FitLeakageFactors(const LeakageMeasurement& first, const LeakageMeasurement& second);

/// The air change of a fit at a temperature difference of `difference` K, 1/h.
double leakageOfFit(const LeakageFit& fit, double difference);
