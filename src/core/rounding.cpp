/*
 * Turns a double into a whole number through one shared template, which compares the rounded value
 * with the limits of the target type before it casts.
 */
#include "core/rounding.h"

#include <cmath>
#include <limits>

#include "core/texts.h"
#include "platform/error.h"

namespace {

template <class Whole>
Whole roundTo(double value) {
    const double rounded = std::nearbyint(value);
    const bool fits =
        rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max();
    // A NaN fails both comparisons and ends here too, before a cast that would be undefined.
    if (!fits) throw Error(Strings(22200).arg(value));  // The number … is too large to be rounded
    return static_cast<Whole>(rounded);
}

}  // namespace

int roundToInt(double value) { return roundTo<int>(value); }
std::int16_t roundToInt16(double value) { return roundTo<std::int16_t>(value); }
