#include "engine/supply/class_load.h"

void ClassLoad::serveTogether(DayPart part, const PerConsumer<float>& cop, float& available) {
    float wanted = 0;
    for (HeatConsumer consumer : heatConsumers)
        if (cop(consumer) > 0) wanted += Powerneed(part, consumer) / cop(consumer);
    if (wanted <= 0 || available <= 0) return;

    // A share of exactly 1 leaves exactly nothing, so that rounding never looks like a shortfall. Nothing
    // reads the share after the class, so it stays here.
    const float share = wanted > available ? available / wanted : 1;
    for (HeatConsumer consumer : heatConsumers)
        if (cop(consumer) > 0) deliver(part, consumer, Powerneed(part, consumer) * share, cop(consumer));
    available = std::max(available - wanted, 0.0f);
}
