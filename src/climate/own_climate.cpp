/*
 * Makes tables of hours by day part, heaviness series and half-degree temperature class.
 * monthlyClimate and describedClimate build one from means and spreads: addSpread puts the hours
 * in one class or lets addBump share them out, and findExtremes then reads limits and totals from
 * the finished table. shiftedClimate instead moves an existing table by whole classes, then
 * corrects its mean with a sine and restores the number of hours.
 */
#include "climate/own_climate.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"

namespace {

constexpr double pi = 3.1416;  // as the curves were made with
// A narrower spread is treated as none, because addBump divides by the half-width.
constexpr double smallestHalfWidth = 1e-6;

// Classes are half degrees: 3.3 °C doubles to 6.6 and falls in class 7.
int classOf(double temperature) { return roundToInt(2 * temperature); }

void addHours(HeavinessClassHours& table, DayPart part, int c, double hours) {
    // Every series gets the same hours. The table holds whole hours, so each addition rounds, and
    // totals can drift a little from the hours given.
    for (int series : heavinessSeries) table(part, series, c) = roundToInt16(table(part, series, c) + hours);
}

/// All the hours at one temperature; none where it lies beyond the classes.
void addAtMean(HeavinessClassHours& table, DayPart part, double mean, double hours) {
    // The clamp keeps an extreme input within the range of int; the limits themselves still lie
    // far outside the classes.
    const int c = classOf(std::clamp(mean, -1000.0, 1000.0));
    if (tempClasses.contains(c)) addHours(table, part, c, hours);
}

void addSpread(HeavinessClassHours& table, DayPart part, double mean, double halfWidth, double hours,
               BumpWeights& weights) {
    // Without a spread, `weights` is left as it was.
    if (std::abs(halfWidth) < smallestHalfWidth)
        addAtMean(table, part, mean, hours);
    else
        weights = addBump(table, part, mean, halfWidth, hours);
}

void findExtremes(MadeClimate& made) {
    for (DayPart part : dayParts) {
        // Series 1 can speak for the others, as addHours fills them alike. A part without hours
        // keeps its former lowest and highest, and its total of 0 is what checkMadeClimate looks
        // for.
        for (int c : tempClasses)
            if (made.hours(part, 1, c) > 0) {
                made.lowest(part) = classTemperature(c);
                break;
            }
        for (int c = 100; c >= -100; --c)
            if (made.hours(part, 1, c) > 0) {
                made.highest(part) = classTemperature(c);
                break;
            }
        made.total(part) = 0;
        for (int c : tempClasses) made.total(part) += made.hours(part, 1, c);
    }
}

/// One month's hours by the mode of the grid.
void SetMD(MadeClimate& made, const MonthInputs& in, MonthInputMode mode, int month) {
    const double days = monthDays[month - 1];
    // A day has 10 day hours and 14 night hours, so a month of 31 days gets 310 and 434.
    const double dayHours = 10 * days;
    const double nightHours = 14 * days;
    auto& weights = made.weights(month);
    const auto column = [&](int k) { return static_cast<double>(in(k, month)); };
    switch (mode) {
        case MonthInputMode::MeanOnly:
            addAtMean(made.hours, DayPart::Day, column(1), dayHours);
            addAtMean(made.hours, DayPart::Night, column(2), nightHours);
            break;
        // Column 3 is the half-width for both day and night.
        case MonthInputMode::CommonSpread:
            addSpread(made.hours, DayPart::Day, column(1), column(3), dayHours, weights(DayPart::Day));
            addSpread(made.hours, DayPart::Night, column(2), column(3), nightHours, weights(DayPart::Night));
            break;
        // The columns come in pairs here, so the night's mean is in column 3, not 2.
        case MonthInputMode::OwnSpreads:
            addSpread(made.hours, DayPart::Day, column(1), column(2), dayHours, weights(DayPart::Day));
            addSpread(made.hours, DayPart::Night, column(3), column(4), nightHours, weights(DayPart::Night));
            break;
        // Highest 10 and lowest 2 give mean 6 and half-width 4. Entered the other way round they
        // give -4, which addBump takes as 4.
        case MonthInputMode::HighestLowest:
            // Between the lowest and the highest, with the same shape as the spreads.
            addSpread(made.hours, DayPart::Day, (column(1) + column(2)) / 2, (column(1) - column(2)) / 2,
                      dayHours, weights(DayPart::Day));
            addSpread(made.hours, DayPart::Night, (column(3) + column(4)) / 2, (column(3) - column(4)) / 2,
                      nightHours, weights(DayPart::Night));
            break;
    }
}

}  // namespace

HeavyTempLimits MadeClimate::limits() const {
    HeavyTempLimits limits;
    for (DayPart part : dayParts)
        for (int fine : fineSeries) limits(part, fine) = {.highest = highest(part), .lowest = lowest(part)};
    return limits;
}

// Steps through mean ± w by 0.01 °C and sums the cube of a sine that is 0 at both ends and 1 at
// the mean. A class's share of the summed weights is its share of `hours`. The half-width must not
// be zero.
BumpWeights addBump(HeavinessClassHours& table, DayPart part, double mean, double halfWidth, double hours) {
    // A negative half-width means the same spread.
    const double w = std::abs(halfWidth);
    BumpWeights weights;
    std::optional<int> first;
    const double from = mean - w;
    double t = from;
    double last = t;
    for (; t <= mean + w; t += 0.01) {
        last = t;
        const int c = classOf(std::clamp(t, -1000.0, 1000.0));
        // Steps beyond the classes carry no weight, so a bump that reaches past the edge puts its
        // hours in the classes inside.
        if (!tempClasses.contains(c)) continue;
        weights(c) += static_cast<float>(std::pow(std::abs(std::sin((t - from) * pi / (2 * w))), 3));
        if (!first) first = c;
    }
    if (!first) return weights;
    // The last step may lie above the highest class, which would index outside the table.
    const int lastClass = std::min(classOf(std::clamp(last, -1000.0, 1000.0)), 100);
    double sum = 0;
    for (int c = *first; c <= lastClass; ++c) sum += weights(c);
    if (sum <= 0) return weights;
    for (int c = *first; c <= lastClass; ++c) addHours(table, part, c, hours * weights(c) / sum);
    return weights;
}

MadeClimate monthlyClimate(const MonthInputs& inputs, MonthInputMode mode) {
    MadeClimate made;
    for (int month : months) SetMD(made, inputs, mode, month);
    // Must follow the last month, since the months add up in one table.
    findExtremes(made);
    return made;
}

MadeClimate describedClimate(const YearDescription& year) {
    MadeClimate made;
    // There are no months here, so the weights of the year are kept under month 1.
    for (DayPart part : dayParts)
        addSpread(made.hours, part, year.mean(part), year.halfWidth(part), year.hours(part),
                  made.weights(1)(part));
    findExtremes(made);
    return made;
}

void checkMadeClimate(const MadeClimate& climate) {
    for (DayPart part : dayParts)
        if (climate.total(part) <= 0)
            throw Error(Strings(27520));  // The climate has no hours in one of the day parts
}

std::optional<double> meanOfSeries1(const HeavinessClassHours& hours) {
    double sum = 0;
    double count = 0;
    for (int c : tempClasses) {
        // Day and night are weighed by their hours, not averaged as two means.
        const double h = hours(DayPart::Day, 1, c) + hours(DayPart::Night, 1, c);
        sum += classTemperature(c) * h;
        count += h;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

namespace {

/// Adds amplitude · sin over the range to every class of it, day and night, each rounded.
void addSine(HeavinessClassHours& table, double lowShifted, double highShifted, double span,
             double amplitude) {
    const int from = std::max(classOf(lowShifted), -100);
    const int to = std::min(classOf(highShifted), 100);
    for (int c = from; c <= to; ++c) {
        // c counts half degrees, so over the range the angle runs from 0 to 2π: with a positive
        // amplitude the colder half gains hours and the warmer half loses them. Some classes may
        // fall below zero until keepHoursOfYear runs.
        const double v = amplitude * std::sin((c - 2 * lowShifted) * pi / span);
        for (DayPart part : dayParts) addHours(table, part, c, v);
    }
}

/// Takes no hours below zero, and gives every part and series as many hours as `original` has.
void keepHoursOfYear(HeavinessClassHours& table, const HeavinessClassHours& original) {
    for (DayPart part : dayParts)
        for (int series : heavinessSeries) {
            long target = 0;
            long now = 0;
            for (int c : tempClasses) {
                target += original(part, series, c);
                table(part, series, c) = std::max<std::int16_t>(table(part, series, c), 0);
                now += table(part, series, c);
            }
            // An empty series cannot be scaled, and one with the right total needs no change.
            if (now == 0 || now == target) continue;
            const double factor = static_cast<double>(target) / now;
            long sum = 0;
            int fullest = -100;
            for (int c : tempClasses) {
                table(part, series, c) = roundToInt16(table(part, series, c) * factor);
                sum += table(part, series, c);
                if (table(part, series, c) > table(part, series, fullest)) fullest = c;
            }
            // The rounding remainder goes to the fullest class, where it changes the shape least:
            // with a target of 3650 and a sum of 3652, that class loses 2.
            table(part, series, fullest) = roundToInt16(table(part, series, fullest) + (target - sum));
        }
}

}  // namespace

ShiftedClimate shiftedClimate(const HeavinessClassHours& original, const HeavyTempLimits& originalLimits,
                              float shift, float annualMean) {
    // The shift in whole classes: 1.3 °C doubles to 2.6 and becomes 3.
    const int e = roundToInt(2 * static_cast<double>(shift));
    const auto hasHours = [&](int c) {
        for (int series : heavinessSeries)
            if (original(DayPart::Day, series, c) > 0 || original(DayPart::Night, series, c) > 0) return true;
        return false;
    };
    double low = -999;
    double high = 999;
    for (int c : tempClasses)
        if (hasHours(c)) {
            low = classTemperature(c);
            break;
        }
    for (int c = 100; c >= -100; --c)
        if (hasHours(c)) {
            high = classTemperature(c);
            break;
        }
    if (high + e > 99) throw Error(Strings(27521));  // För högt medelvärde!
    if (low + e < -99) throw Error(Strings(27522));  // För lågt medelvärde!

    ShiftedClimate result;
    for (int o : tempClasses) {
        // With e = 3, class 10 takes the hours of class 7. Near the edge the source is held at the
        // outermost class, so the index stays inside the table.
        const int source = e >= 1 ? std::max(o - e, -100) : std::min(o - e, 100);
        for (DayPart part : dayParts)
            for (int series : heavinessSeries) result.hours(part, series, o) = original(part, series, source);
    }

    // The whole classes leave the mean up to a quarter of a degree off, and the climate's own mean may differ
    // from that of its table: a sine over the range moves hours between its colder and its warmer half.
    const double target = static_cast<double>(annualMean) + shift;
    const double lowShifted = low + shift;
    const double highShifted = high + shift;
    const double span = high - low;
    const std::optional<double> m0 = meanOfSeries1(result.hours);
    // addSine divides by the span, so a climate with a single class is left uncorrected.
    if (m0 && span > 0 && *m0 != target) {
        // Positive when the mean is too high, which moves hours to the colder half.
        const double firstAmplitude = 7.5 * (*m0 - target);
        addSine(result.hours, lowShifted, highShifted, span, firstAmplitude);
        // The second pass removes what is left, as far as the first pass's effect tells.
        const std::optional<double> m1 = meanOfSeries1(result.hours);
        // Takes the effect as proportional to the amplitude. With m0 = 6, a target of 5 and m1 =
        // 5.2, amplitude 7.5 moved the mean by 0.8, so the remaining 0.2 needs 7.5 · 0.2 / 0.8 =
        // 1.875. Equal means would divide by zero.
        if (m1 && *m1 != *m0)
            addSine(result.hours, lowShifted, highShifted, span,
                    firstAmplitude * (*m1 - target) / (*m0 - *m1));
        // Comes after both passes, as each can leave negative hours and a changed total.
        keepHoursOfYear(result.hours, original);
    }
    // The limits move by the exact shift, not by the whole classes of the table.
    for (DayPart part : dayParts)
        for (int fine : fineSeries)
            result.limits(part, fine) = {.highest = originalLimits(part, fine).highest + shift,
                                         .lowest = originalLimits(part, fine).lowest + shift};
    return result;
}
