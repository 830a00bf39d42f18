/*
 * Reads piecewise linear curves: flow and return temperatures against outdoor temperature, and a
 * unit's power and efficiency against temperature. Both kinds are turned into knots with two
 * values and go through onPolyline, so steps and interpolation behave alike. The callers settle
 * beforehand what holds beyond the ends, since onPolyline itself extends the outer lines.
 * FindTempP joins the two by using a circuit's flow temperature as the input to a unit's table.
 */
#include "project/supply/circuit_temperatures.h"

#include <algorithm>
#include <optional>

#include "project/supply/units/unit_curves.h"

namespace {

/// Two values that follow a temperature.
struct Knot {
    float x;
    float first;
    float second;
};

/// The straight line through two knots. Knots above each other give no line, so the first one holds.
Knot onLine(float x, const Knot& from, const Knot& to) {
    // This also avoids a division by zero.
    if (from.x == to.x) return {x, from.first, from.second};
    const double share = (double{x} - from.x) / (double{to.x} - from.x);
    return {x, static_cast<float>(from.first + (to.first - from.first) * share),
            static_cast<float>(from.second + (to.second - from.second) * share)};
}

/// Two or more knots in rising order, joined by straight lines and extended beyond both ends.
Knot onPolyline(float x, const std::vector<Knot>& knots) {
    if (x < knots.front().x) return onLine(x, knots[0], knots[1]);
    // The last knot is passed first so that it is the one that holds if the curve ends in a
    // vertical step.
    if (x > knots.back().x) return onLine(x, knots.back(), knots[knots.size() - 2]);

    std::optional<Knot> highest;
    for (const Knot& knot : knots) {
        if (knot.x != x) continue;
        // Each value takes its own maximum, so the result may mix knots: 40 and 30 meeting 50 and
        // 25 at the same x give 50 and 30.
        highest = highest
                      ? Knot{x, std::max(highest->first, knot.first), std::max(highest->second, knot.second)}
                      : knot;
    }
    if (highest) return *highest;

    // Stops at the last pair at the latest, so lower + 1 stays a valid index. With knots at -18, 0
    // and 20, x = 5 moves lower to 1 and uses the line from 0 to 20.
    std::size_t lower = 0;
    while (lower + 2 < knots.size() && knots[lower + 1].x < x) ++lower;
    return onLine(x, knots[lower], knots[lower + 1]);
}

// Both ends are included, which guarantees the two knots that onPolyline needs. Nothing is sorted
// here; the break points must already be in rising order.
std::vector<CircuitPoint> pointsOf(const FlowCurve& curve) {
    std::vector<CircuitPoint> points{curve.design};
    points.insert(points.end(), curve.breakPoints.begin(), curve.breakPoints.end());
    points.push_back(curve.warmEnd);
    return points;
}

}  // namespace

// With the default ends, 1 °C lies halfway and gives 45 and 40. At -37 °C the extended line gives
// 95 and 80, but with LowConst the design values 70 and 60 hold.
CircuitPoint FlowCurve::at(float outdoor) const {
    if (LowConst && outdoor < design.outdoor) return {outdoor, design.Fram, design.Retur};
    if (HighConst && outdoor > warmEnd.outdoor) return {outdoor, warmEnd.Fram, warmEnd.Retur};
    std::vector<Knot> knots;
    for (const CircuitPoint& point : pointsOf(*this))
        knots.push_back({point.outdoor, point.Fram, point.Retur});
    const Knot knot = onPolyline(outdoor, knots);
    return {outdoor, knot.first, knot.second};
}

std::vector<CircuitPoint> FlowCurve::chartPoints() const {
    std::vector<CircuitPoint> points = pointsOf(*this);
    // The flag is set here, so at returns the end's own values and the added piece is level.
    if (LowConst) points.insert(points.begin(), at(design.outdoor - 5));
    if (HighConst) points.push_back(at(warmEnd.outdoor + 5));
    return points;
}

CircuitPoint CircuitTemperatures::at(HeatConsumer consumer, float outdoor) const {
    if (consumer == HeatConsumer::HotWater) return {outdoor, FrWaterFram, FrWaterRetur};
    // Any consumer other than hot water and ventilation gets the radiator curve, HeatConsumer::All
    // included.
    return (consumer == HeatConsumer::Ventilation ? FrVentCurv : FrRadCurv).at(outdoor);
}

UnitCurvePoint FindTemp(const UnitCurves& curves, float temperature) {
    const bool hasColdEnd = curves.MinTempE != UnitCurves::notSet;
    const bool hasWarmEnd = curves.MaxTempE != UnitCurves::notSet;
    // An end that is not set moves so far out that no real temperature passes it. Next to a set
    // point, the line to such an end is practically level at that point's values.
    const Knot cold{hasColdEnd ? curves.MinTempE : -1e10f, curves.MinPower, curves.MinEffi};
    const Knot warm{hasWarmEnd ? curves.MaxTempE : 1e10f, curves.MaxPower, curves.MaxEffi};
    const bool hasPoints = curves.NrOfSetPointE > 0;

    if (temperature > warm.x) return {temperature, 0, hasPoints ? curves.MinEffi : curves.MaxEffi};
    if (temperature < cold.x) return {temperature, 0, curves.MinEffi};
    // With no set points and an end missing there is no meaningful line, so the values of one end
    // hold: the cold end's, except exactly at the warm end.
    if (!hasPoints && !(hasColdEnd && hasWarmEnd)) {
        const Knot& end = temperature == warm.x ? warm : cold;
        return {temperature, end.first, end.second};
    }

    std::vector<Knot> knots{cold};
    for (int i = 1; i <= curves.NrOfSetPointE; ++i)
        knots.push_back({curves.TempE(i), curves.POwer(i), curves.Effi(i)});
    knots.push_back(warm);
    const Knot knot = onPolyline(temperature, knots);
    return {temperature, knot.first, knot.second};
}

std::optional<UnitCurvePoint> FindTempP(const UnitCurves& curves, const CircuitTemperatures& circuits,
                                        HeatConsumer consumer, float outdoor) {
    constexpr int againstFlowTemperature = 2;
    constexpr float hotWaterTemperature = 60;
    if (curves.PowerType == 0 || curves.PowerType == 1) return FindTemp(curves, outdoor);
    // HeatConsumer::All has no single flow temperature to read the table at.
    if (curves.PowerType != againstFlowTemperature || consumer == HeatConsumer::All) return std::nullopt;
    // Hot water is read at the fixed 60 °C and not at FrWaterFram. For ventilation with the
    // default curve, 1 °C outdoors reads the table at 45 °C.
    return FindTemp(curves, consumer == HeatConsumer::HotWater ? hotWaterTemperature
                                                               : circuits.at(consumer, outdoor).Fram);
}
