/*
 * Chooses round limits for an axis and writes its labels. automaticScale leaves `places` at -1, so
 * label takes its decimals from the step and the lowest value.
 */
#include "printing/charts/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"

int AxisScale::decimals() const {
    if (places >= 0) return places;
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 1e-4; };
    int decimals = 0;
    for (double factor = 1; decimals < 9; factor *= 10, ++decimals) {
        // A step of 0.25 from 0 is tried as 0.25, 2.5 and 25, giving 2 decimals. A third never
        // comes out whole and stops at 333 with 3.
        const double shownStep = step() * factor;
        if (shownStep >= 100 || (shownStep > 0.5 && isWhole(shownStep) && isWhole(min * factor))) break;
    }
    return decimals;
}

QString AxisScale::label(int division) const {
    const double value = min + division * step();
    const double shown = std::abs(value) < step() * 1e-6 ? 0 : value;
    if (printDigits)
        return FormatNumberForPrint(shown) + suffix + (division == divisions ? topSuffix : QString());
    QString text = QString::number(shown, 'f', decimals());
    // From ten thousand up the whole part goes in groups of three, as the tables write their figures.
    if (std::abs(value) >= 10'000) {
        const qsizetype point = text.contains('.') ? text.indexOf('.') : text.size();
        const qsizetype sign = text.startsWith('-') ? 1 : 0;
        // Works from right to left, so a blank does not shift the places still to come: "-12345.6"
        // becomes "-12 345.6".
        for (qsizetype at = point - 3; at > sign; at -= 3) text.insert(at, ' ');
    }
    if (plusSign && value > step() * 1e-6) text.prepend('+');
    return text.replace('.', decimalSign()) + suffix + (division == divisions ? topSuffix : QString());
}

AxisScale automaticScale(double low, double high, int most) {
    if (!std::isfinite(high - low)) return {};
    // Equal values need a span of their own: 50 and 50 become 50 to 55.
    if (high - low <= 1e-9 * std::max(std::abs(high), 1e-3)) high = low + std::max(1.0, std::abs(low) / 10);
    const double rough = (high - low) / std::max(most, 1);
    const double power = std::pow(10, std::floor(std::log10(rough)));
    // For 0 to 37 in 8 steps, rough is 4.625 and power 1, so the step is 5 and the axis runs from
    // 0 to 40.
    const int leading = rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10;
    const double step = leading * power;
    constexpr double slack = 1e-6;  // Keeps a float's last digit from adding a step.
    const double first = std::floor(low / step + slack);
    const double last = std::ceil(high / step - slack);
    return {first * step, last * step, static_cast<int>(last - first), 1};
}
