#pragma once

#include "results/supply_results.h"

/// The need that one unit works on in one class, and what it has done about it so far.
struct ClassLoad {
    ConsumerPowers Powerneed;  ///< still to be met, kW
    ConsumerPowers PowerProd;  ///< delivered, kW
    ConsumerPowers input;      ///< what the heat is made from: the heat itself, or a compressor's power, kW

    void deliver(DayPart part, HeatConsumer consumer, float heat, float cop = 1) {
        Powerneed(part, consumer) -= heat;
        PowerProd(part, consumer) += heat;
        input(part, consumer) += heat / cop;
    }

    /// Meets the need of several consumers at once, from the input power that is `available`, and lowers
    /// that. Where it does not suffice, each gets the same share of its need. A COP of 0 leaves a consumer
    /// out.
    void serveTogether(DayPart part, const PerConsumer<float>& cop, float& available);

    /// A tank lets day and night carry the same load.
    void evenOut(HeatConsumer consumer) {
        float& day = Powerneed(DayPart::Day, consumer);
        float& night = Powerneed(DayPart::Night, consumer);
        day = night = wholeDayMean(day, night);
    }
};
