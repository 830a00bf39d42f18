#pragma once

#include "results/envelope_ua.h"
#include "results/result_set.h"

/// Heat on its way out of the building and into it, W/m². One of the two is 0, except in a sum.
struct LossAndGain {
    float loss = 0;
    float gain = 0;

    /// The flow through `conductance` (W/m²K) when it is `difference` kelvin warmer inside.
    static LossAndGain through(double conductance, double difference) {
        const auto power = static_cast<float>(conductance * difference);
        return difference > 0 ? LossAndGain{.loss = power} : LossAndGain{.gain = -power};
    }
    LossAndGain operator+(LossAndGain other) const { return {loss + other.loss, gain + other.gain}; }
    float netGain() const { return gain - loss; }
};

/// How much warmer the room is than what lies behind each kind of element, K.
struct TempDifferences {
    float toOpenings;  ///< windows, doors and roof windows, to the day part's intake air
    float toClass;     ///< walls and roof feel the outdoor temperature smoothed by their mass
    float toGround;
};

/// The conductance of each element per m² of floor area, W/m²K, the same for every class.
struct ElementConductances {
    ElementConductances(const EnvelopeUA& ua, double floorArea);

    PerFacade<double> wall;
    PerFacade<double> windows;
    PerFacade<double> doors;
    double opaqueRoof;
    double roofWindows;
    double base;
};

/// The transmission through each element of the envelope and the sums, per m² of floor area.
Array<LossAndGain, Elements> TransmissionByElement(const ElementConductances& conductance,
                                                   TempDifferences difference);
