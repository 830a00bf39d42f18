#include "printing/diagrams/diagram_scales.h"

#include <algorithm>
#include <cmath>
#include <utility>

int automaticPowerTop(double largest) {
    for (int top : {1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000, 10000})
        if (largest < top) return top;
    return 20000;
}

AxisScale quartersUpTo(double top) { return {0, top, 4, 5}; }

AxisScale powerAxis(double top) { return {-top / 4, top, 5, 5}; }

AxisScale flowScale(double largest) {
    const auto upTo = [](double top, int divisions) {
        return AxisScale{0, top, divisions, 1, top <= 9 ? 2 : top <= 99 ? 1 : 0};
    };
    if (largest <= 0) return upTo(1, 10);
    const double decade = std::pow(10, std::floor(std::log10(largest) + 1));
    if (0.2 * decade >= largest) return upTo(0.2 * decade, 2);
    if (0.5 * decade >= largest) return upTo(0.5 * decade, 5);
    return upTo(decade, 10);
}

AxisScale temperatureScale(double low, double high, int steps) {
    const double air = std::max(0.5, (steps * 0.51 - (high - low)) / 2);
    return automaticScale(low - air, high + air, steps);
}

AxisScale fixedTemperatureScale(double low, double high, double least, double most, double step,
                                int subdivisions) {
    constexpr double slack = 1e-6;  // of a step
    const double min = std::min(least, step * std::floor(low / step + slack));
    const double max = std::max(most, step * std::ceil(high / step - slack));
    return {min, max, static_cast<int>(std::lround((max - min) / step)), subdivisions};
}

QList<double> ticksWithin(double first, double last, int most) {
    const double step = automaticScale(first, last, most).step();
    QList<double> ticks;
    for (double index = std::ceil(first / step - 1e-6); index * step <= last + step * 1e-6; ++index)
        ticks << std::abs(index) * step;
    return ticks;
}

namespace {

/// The multiples of `step` from `first` to `last`, as whole numbers of the step.
std::pair<double, double> multiplesWithin(double first, double last, double step) {
    constexpr double slack = 1e-6;  // of a step
    return {std::ceil(first / step - slack), std::floor(last / step + slack)};
}

}  // namespace

QList<double> hourTicks(double first, double last, int most) {
    constexpr double labelled = 1000;  // hours
    QList<double> ticks;
    const auto [from, to] = multiplesWithin(first, last, labelled);
    for (double index = from; index <= to; ++index) ticks << index * labelled;
    return ticks.isEmpty() ? ticksWithin(first, last, most) : ticks;
}

QList<QPointF> hourMarks(double first, double last) {
    constexpr double marked = 100;                 // hours
    constexpr double shortMark = 3, longMark = 6;  // pixels
    QList<QPointF> marks;
    const auto [from, to] = multiplesWithin(first, last, marked);
    for (double index = from; index <= to; ++index) {
        const int hundreds = static_cast<int>(std::abs(index));
        if (hundreds % 10 != 0) marks << QPointF(index * marked, hundreds % 5 == 0 ? longMark : shortMark);
    }
    return marks;
}
