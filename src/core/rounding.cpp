#include "core/rounding.h"

#include <cmath>
#include <limits>

#include "platform/error.h"

namespace {

template <class Whole>
Whole roundTo(double value) {
    const double rounded = std::nearbyint(value);
    const bool fits =
        rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max();
    if (!fits) throw Error(QString("Overflow: %1 is too large for a whole number").arg(value));
    return static_cast<Whole>(rounded);
}

}  // namespace

int roundToInt(double value) { return roundTo<int>(value); }
std::int16_t roundToInt16(double value) { return roundTo<std::int16_t>(value); }
