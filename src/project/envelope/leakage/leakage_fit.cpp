/*
 * Finds the line through two measured air changes, with the root of the temperature difference as
 * its variable, and evaluates that line at another difference. FitLeakageFactors takes the roots
 * first, then picks a case by which measurements have a difference at all, and rounds only when it
 * fills the result. leakageOfFit works from those rounded figures, so at 20 K it can differ
 * slightly from airChangesAtTwenty.
 */
#include "project/envelope/leakage/leakage_fit.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"

namespace {

constexpr double noDifference = 0.0001;  ///< K

float shown(double value) { return static_cast<float>(TextToValue(formatFixed(value, 3))); }

struct Relation {
    double base = 0;
    double factor = 0;
};

/// The relation through a measurement without a difference (`base`) and one at the root `root`.
Relation fromBase(double base, double airChanges, double root) {
    return {base, 100 * (airChanges / base - 1) / root};
}

}  // namespace

LeakageFit FitLeakageFactors(const LeakageMeasurement& first, const LeakageMeasurement& second) {
    const double difference1 = std::abs(first.indoorTemp - first.outdoorTemp);
    const double difference2 = std::abs(second.indoorTemp - second.outdoorTemp);
    const double root1 = std::sqrt(difference1);
    const double root2 = std::sqrt(difference2);
    const bool none1 = difference1 < noDifference;
    const bool none2 = difference2 < noDifference;
    Relation relation;
    // Two measurements without a difference say nothing about growth, so their mean becomes the
    // base. The factor stays 0, which makes the fit not plausible.
    if (none1 && none2) {
        relation = {(first.airChanges + second.airChanges) / 2, 0};
    } else if (none1) {
        // The factor is relative to the base, so a zero base would divide by zero.
        if (first.airChanges == 0) return {};
        relation = fromBase(first.airChanges, second.airChanges, root2);
    } else if (none2) {
        if (second.airChanges == 0) return {};
        relation = fromBase(second.airChanges, first.airChanges, root1);
    } else {
        // Equal differences give a ratio of 1 and would make the divisor 1 - ratio zero below.
        if (root1 == root2) return {};
        const bool firstLarger = root1 > root2;
        const double rootLarge = firstLarger ? root1 : root2;
        const double large = firstLarger ? first.airChanges : second.airChanges;
        const double small = firstLarger ? second.airChanges : first.airChanges;
        const double ratio = (firstLarger ? root2 : root1) / rootLarge;
        // Extends the line back to a root of zero. With 0.9 at 16 K and 0.7 at 4 K the ratio is
        // 2/4 = 0.5, the base (0.7 - 0.45) / 0.5 = 0.5 and the factor 100 · (1.8 - 1) / 4 = 20.
        const double base = (small - large * ratio) / (1 - ratio);
        if (base == 0) return {};
        relation = {base, 100 * (large / base - 1) / rootLarge};
    }
    const double atTwenty = relation.base * (1 + relation.factor * std::sqrt(20.0) / 100);
    return {.baseAirChanges = shown(relation.base),
            .factor = shown(relation.factor),
            .airChangesAtTwenty = shown(atTwenty),
            .plausible = relation.base > 0 && relation.factor > 0};
}

double leakageOfFit(const LeakageFit& fit, double difference) {
    return std::abs(fit.baseAirChanges * (1 + fit.factor * std::sqrt(std::abs(difference)) / 100));
}
