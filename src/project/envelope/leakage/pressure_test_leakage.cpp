/*
 * Turns one measured flow at one pressure into the leakage under wind, and under wind plus stack
 * pressure. The measurement is first brought to l/s for the whole building and gives the
 * coefficient of the power law; the law is then inverted for each driving pressure, and flowsOf
 * turns the results back into the unit of the test. leakageFromPressureTest runs this twice, for
 * the typed temperature difference and for 20 K, and keeps the air changes as the building's
 * leakage.
 */
#include "project/envelope/leakage/pressure_test_leakage.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "project/envelope/leakage/leakage.h"

namespace {

constexpr double leakageExponent = 1.5;  ///< Δp = C · Q^1.5
constexpr double litresOfCubicMetreHour = 3.6;
constexpr double stackDifference = 20;  ///< K, at which the second leakage value holds

// A size of zero counts as 1, so the divisions stay finite; the flow per that area then equals the
// total.
double orOne(double value) { return value == 0 ? 1 : value; }

/// A stored figure as the user typed it: 0.6 and not the single-precision 0.60000002.
double typed(float value) { return TextToValue(numberText(value)); }

bool perArea(PressureTestFlowUnit unit) {
    return unit == PressureTestFlowUnit::LitresPerSecondAndEnvelopeArea ||
           unit == PressureTestFlowUnit::CubicMetresPerHourAndEnvelopeArea;
}

bool inCubicMetres(PressureTestFlowUnit unit) {
    return unit == PressureTestFlowUnit::CubicMetresPerHourAndEnvelopeArea ||
           unit == PressureTestFlowUnit::CubicMetresPerHour;
}

/// The measured flow of the whole building, l/s. The l/s units carry a small offset that keeps a zero
/// flow off the power law.
double testFlow(const PressureTest& test, double envelopeArea) {
    const double typedFlow = typed(test.flow);
    const double flow =
        inCubicMetres(test.flowUnit) ? typedFlow / litresOfCubicMetreHour : typedFlow + 0.00001;
    return perArea(test.flowUnit) ? flow * envelopeArea : flow;
}

// Takes `flow` in l/s. One l/s is 3.6 m³/h, so 100 l/s in 300 m³ is 100 / 300 · 3.6 = 1.2 air
// changes per hour, whatever the unit of the test.
LeakageFlows flowsOf(double flow, const PressureTest& test, double envelopeArea, double floorArea,
                     double volume) {
    const double unit = inCubicMetres(test.flowUnit) ? litresOfCubicMetreHour : 1;
    return {.airChanges = flow / volume * litresOfCubicMetreHour,
            .perEnvelopeArea = flow / envelopeArea * unit,
            .perFloorArea = flow / floorArea * unit,
            .total = flow * unit};
}

bool finite(const LeakageFlows& flows) {
    return std::isfinite(flows.airChanges) && std::isfinite(flows.perEnvelopeArea) &&
           std::isfinite(flows.perFloorArea) && std::isfinite(flows.total);
}

}  // namespace

// A height of 10 m and a difference of 20 K give 0.0435 · 10 · 20 / 2 = 4.35 Pa.
double stackPressure(double height, double difference) { return 0.0435 * height * difference / 2; }

double meanWindPressure(const PressureTest& test) {
    switch (test.exposure) {
        case WindExposure::Windy: return 10;
        case WindExposure::Normal: return 5;
        case WindExposure::OwnValue: return typed(test.ownWindPressure);
        case WindExposure::AsAtTest: return typed(test.testPressure);
    }
    return 0;
}

std::optional<PressureTestLeakage> pressureTestLeakage(const PressureTest& test) {
    const double flow = typed(test.flow);
    const double pressure = typed(test.testPressure);
    // Written as a negated condition so that a NaN is turned away too. The flow is compared in the
    // unit it was typed in.
    if (!(flow + 0.00001 > 0.001 && pressure > 0.001)) return std::nullopt;
    const double envelopeArea = orOne(typed(test.envelopeArea));
    const double floorArea = orOne(typed(test.floorArea));
    const double volume = orOne(typed(test.volume));
    const double stack = stackPressure(typed(test.height), typed(test.temperatureDifference));
    const double wind = meanWindPressure(test);
    // Wind presses on a quarter of the envelope and draws on another: half of it leaks in. At the test's
    // own pressure the whole envelope does.
    const double share = test.exposure == WindExposure::AsAtTest ? 1 : 2;

    // With 0.6 l/s per m² at 50 Pa and an envelope of 200 m², the flow is about 120 l/s and the
    // coefficient 50 / 120^1.5 ≈ 0.038. A wind of 5 Pa then gives (5 / 0.038)^(2/3) ≈ 25.9 l/s,
    // halved to about 12.9.
    const double coefficient = pressure / std::pow(testFlow(test, envelopeArea), leakageExponent);
    const auto leak = [&](double drive) {
        return std::pow(drive / coefficient, 1 / leakageExponent) / share;
    };
    const PressureTestLeakage result{
        .wind = flowsOf(leak(wind), test, envelopeArea, floorArea, volume),
        .windAndStack = flowsOf(leak(wind + stack), test, envelopeArea, floorArea, volume)};
    // A negative number under a fractional power gives NaN, as with a negative wind pressure of
    // the user's own, or a negative envelope area when the flow is per area. Such a result is
    // dropped whole.
    if (!finite(result.wind) || !finite(result.windAndStack)) return std::nullopt;
    return result;
}

double shownLeakageValue(double value) { return TextToValue(formatFixed(value, 2)); }

std::optional<Leakage> leakageFromPressureTest(const PressureTest& test) {
    // Works on a copy, so the caller's temperature difference stays as typed.
    PressureTest atTwenty = test;
    atTwenty.temperatureDifference = stackDifference;
    const std::optional<PressureTestLeakage> shown = pressureTestLeakage(test);
    const std::optional<PressureTestLeakage> twenty = pressureTestLeakage(atTwenty);
    if (!shown || !twenty) return std::nullopt;
    Leakage leakage;
    leakage.Bv_Leaking = static_cast<float>(shownLeakageValue(shown->wind.airChanges));
    leakage.Bv_Leaking2 = static_cast<float>(shownLeakageValue(twenty->windAndStack.airChanges));
    // Must follow both assignments above, since the factor is derived from the two rounded values.
    leakage.Bv_Leakfakt = leakageFactor(leakage);
    return leakage;
}
