/*
 * Works out scales, grid lines, ticks and marks for the diagrams' axes from plain numbers, without
 * drawing or keeping state. Multiples of a step are mostly counted by index and multiplied out, so
 * that rounding errors do not add up along the axis. A small slack keeps a multiple that lies on
 * the end of a range but misses it by rounding.
 */
#include "printing/diagrams/diagram_scales.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// The comparison is strict, so a value never touches the top: 10 gives 20. From 10000 on the
// answer is 20000, however large the value.
int automaticPowerTop(double largest) {
    for (int top : {1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000, 10000})
        if (largest < top) return top;
    return 20000;
}

AxisScale quartersUpTo(double top) { return {0, top, 4, 5}; }

// A top of 20 gives an axis from -5 to 20 in five labelled steps of 5, each with five grid steps
// of 1.
AxisScale powerAxis(double top) { return {-top / 4, top, 5, 5}; }

AxisScale flowScale(double largest) {
    const auto upTo = [](double top, int divisions) {
        return AxisScale{0, top, divisions, 1, top <= 9 ? 2 : top <= 99 ? 1 : 0};
    };
    // Zero and negative values have no logarithm to work with and get the axis from 0 to 1.
    if (largest <= 0) return upTo(1, 10);
    // The power of ten above the value. For 30 it is 100: 20 is too low, so the axis ends at 50 in
    // five steps. For exactly 100 it is 1000, and the axis ends at 200 in two steps.
    const double decade = std::pow(10, std::floor(std::log10(largest) + 1));
    if (0.2 * decade >= largest) return upTo(0.2 * decade, 2);
    if (0.5 * decade >= largest) return upTo(0.5 * decade, 5);
    return upTo(decade, 10);
}

AxisScale temperatureScale(double low, double high, int steps) {
    // A narrow range is padded to about half a degree per step. For 20 to 21 in ten steps the air
    // is 2.05 on either side, which asks for 17.95 to 23.05; a wide range still gets 0.5.
    const double air = std::max(0.5, (steps * 0.51 - (high - low)) / 2);
    return automaticScale(low - air, high + air, steps);
}

AxisScale fixedTemperatureScale(double low, double high, double least, double most, double step,
                                int subdivisions) {
    constexpr double slack = 1e-6;  // of a step
    // For an axis from 15 to 30 in steps of 5, a low of 14 moves the start to 10 and makes four
    // divisions. The slack prevents a whole extra step for a value that passes a multiple by
    // rounding alone.
    const double min = std::min(least, step * std::floor(low / step + slack));
    const double max = std::max(most, step * std::ceil(high / step - slack));
    return {min, max, static_cast<int>(std::lround((max - min) / step)), subdivisions};
}

QList<double> gridLines(const DottedGrid& grid, const AxisScale& scale) {
    constexpr double slack = 1e-6;
    QList<double> lines;
    if (grid.step <= 0) {
        const int count = scale.divisions * scale.subdivisions;
        for (int index = 0; index <= count; ++index)
            lines << scale.min + scale.step() * index / scale.subdivisions;
        return lines;
    }
    // The lines lie on multiples of the step, not at distances from the start: from 12 with a step
    // of 5 the first is at 15.
    const double from = std::max(grid.from, scale.min), to = std::min(grid.to, scale.max);
    for (double index = std::ceil(from / grid.step - slack); index * grid.step <= to + slack; ++index)
        lines << index * grid.step;
    return lines;
}

namespace {

// A start above 0 is what tells the warmer half apart. Labels and marks must both ask here, as
// both then run from 50 to 100 whatever the exact start.
bool warmerHalf(double first, PercentMarks marks) { return marks == PercentMarks::Indoor && first > 0; }

}  // namespace

PercentMarks percentMarksOf(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::IndoorTemperatures:
        case DiagramKind::NaturalDraught: return PercentMarks::Indoor;
        case DiagramKind::Temperatures:
        case DiagramKind::ClimateControl: return PercentMarks::Temperatures;
        case DiagramKind::Power:
        case DiagramKind::AirFlows: break;
    }
    return PercentMarks::Others;
}

QList<double> percentTicks(double first, PercentMarks marks) {
    QList<double> ticks;
    if (warmerHalf(first, marks)) {
        for (int p = 50; p <= 100; p += 10) ticks << p;
        return ticks;
    }
    for (int p = 20; p < 100; p += 20)
        if (p > first + 1e-6) ticks << p;
    return ticks;
}

QList<QPointF> percentMarks(double first, PercentMarks marks) {
    constexpr double shortMark = 3, middleMark = 4, longMark = 6;  // pixels
    QList<QPointF> shown;
    if (warmerHalf(first, marks)) {
        for (int p = 50; p <= 100; ++p) shown << QPointF(p, shortMark);
        return shown;
    }
    // From a later start every percent after it is marked, otherwise every fifth.
    const bool fromStart = marks == PercentMarks::Others && first > 0;
    // A start of 30 gives marks at 31, 32 and so on to 99; from 0 they stand at 5, 10 and so on to
    // 95.
    const int start = fromStart ? static_cast<int>(std::round(first)) + 1 : 5;
    for (int p = start; p <= 99; p += fromStart ? 1 : 5) {
        double length = shortMark;
        if (marks == PercentMarks::Temperatures && p % 20 == 0) length = middleMark;
        if (marks == PercentMarks::Others)
            length = p % 20 == 0 ? longMark : p % 10 == 0 ? middleMark : shortMark;
        shown << QPointF(p, length);
    }
    return shown;
}

QList<double> ticksWithin(double first, double last, int most) {
    // Only the step is taken from the automatic scale; the ticks themselves stay within the given
    // range.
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
    // From 120 to 480 in hundreds this gives 2 and 4. Where no multiple fits, as from 110 to 190,
    // the first exceeds the last and the callers' loops do not run.
    return {std::ceil(first / step - slack), std::floor(last / step + slack)};
}

}  // namespace

QList<QPointF> valueMarks(const AxisScale& scale, const QList<QPointF>& steps) {
    // The same value reached by two steps can differ in its last bits, so whole thousandths serve
    // as the key. The map also puts the marks in rising order.
    std::map<long long, QPointF> marks;  // by thousandths of the value
    for (const QPointF& each : steps) {
        const double step = each.x(), length = each.y();
        // Written as a negation so that a step that is not a number is skipped too.
        if (!(step > 0)) continue;
        const auto [first, last] = multiplesWithin(scale.min, scale.max, step);
        for (double index = first; index <= last; ++index)
            marks[std::llround(index * step * 1000)] = {index * step, length};
    }
    QList<QPointF> shown;
    for (const auto& [key, mark] : marks) shown << mark;
    return shown;
}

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
        // Full thousands are left to the labels: 1500 gets a long mark, 1600 a short one and 2000
        // none.
        if (hundreds % 10 != 0) marks << QPointF(index * marked, hundreds % 5 == 0 ? longMark : shortMark);
    }
    return marks;
}
