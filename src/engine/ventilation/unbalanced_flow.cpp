#include "engine/ventilation/unbalanced_flow.h"

#include <algorithm>
#include <cmath>

namespace {

/// Transfer units of a counter-flow exchanger whose efficiency at balanced flows is `rated` (0..1), where it
/// is N / (1 + N).
double transferUnits(double rated) { return rated < 0.999 ? rated / (1 - rated) : 999; }

/// Efficiency (0..1) of the larger of two flows in the ratio `ratio` (> 1) through `units` transfer units.
double largerSide(double ratio, double units) {
    const double growth = std::exp((ratio - 1) * units);
    // Far out the efficiency tends to what the smaller flow can give up: all of its difference.
    if (!std::isfinite(growth) || growth > 1e15) return 1 / ratio;
    return (1 - growth) / (1 - ratio * growth);
}

}  // namespace

float largerFlowEfficiency(float minFlow, float maxFlow, float nominal) {
    // The return-air calculator works in single precision throughout, the ratio and the exponential too.
    const float rated = nominal / 100;
    if (maxFlow - minFlow <= 0.0001F) return rated * 100;
    if (minFlow <= 0.00001F || minFlow / maxFlow <= 0.01F) return 0;
    const float ratio = maxFlow / minFlow;
    const float units = rated < 0.999F ? rated / (1 - rated) : 999;
    const float growth = std::exp((ratio - 1) * units);
    // Far out the efficiency tends to what the smaller flow can give up: all of its difference.
    if (!std::isfinite(ratio * growth)) return 100 / ratio;
    return 100 * (1 - growth) / (1 - ratio * growth);
}

float unbalancedFlowEfficiency(float supplyFlow, float exhaustFlow, float balanced) {
    const double rated = balanced / 100.0;
    const double high = std::max(supplyFlow, exhaustFlow), low = std::min(supplyFlow, exhaustFlow);
    if (high == low) return balanced;
    if (low <= 1e-10) return 0;
    return static_cast<float>(100 * std::clamp(largerSide(high / low, transferUnits(rated)), 0.0, 1.0));
}
