#pragma once

#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"

enum class PressureTestFlowUnit {
    LitresPerSecondAndEnvelopeArea,
    CubicMetresPerHourAndEnvelopeArea,
    LitresPerSecond,
    CubicMetresPerHour,
};

/// The mean wind pressure that the leakage is wanted at: 10 Pa, 5 Pa, the user's own, or that of the test.
enum class WindExposure { Windy, Normal, OwnValue, AsAtTest };

/// What the pressure-test dialog remembers. "Value n" and "flag n" are places in the stored tables
/// Bv_WindCalcValue and Bl_WindCalcFlag.
struct PressureTest {
    StoredTruth Bl_WindCalc = false;  ///< the dialog has stored the inputs below
    float floorArea = 0;              ///< value 0: m²
    float volume = 0;                 ///< value 1: m³
    float flow = 0.6F;                ///< value 2: measured flow, in `flowUnit`
    PressureTestFlowUnit flowUnit = PressureTestFlowUnit::LitresPerSecondAndEnvelopeArea;  ///< value 3
    float testPressure = 50;                                                               ///< value 4: Pa
    float ownWindPressure = 1;                                                             ///< value 5: Pa
    float envelopeArea = 0;                                                                ///< value 6: m²
    float height = 10;                                                                     ///< value 7: m
    float temperatureDifference = 20;                                                      ///< value 8: K
    WindExposure exposure = WindExposure::Normal;                                          ///< flags 0..3
    PerFacade<StoredFlag> facadeCounts{true, true, true, true};  ///< flags 4..7: part of the envelope area
    StoredFlag roofCounts = true;                                ///< flag 8
    StoredFlag baseCounts = true;                                ///< flag 9
    bool operator==(const PressureTest&) const = default;
};
