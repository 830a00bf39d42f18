/*
 * Turns the numbers of the measure list into what its window and diagram show. Autos_Click does
 * the main work: it checks the count, sorts the service lives into at most three classes, finds
 * the mean life and the axis extents, and then fills the visible rows and the totals. It returns
 * these as a view, but also writes to the state and the series handed to it, which the next call
 * starts from. The smaller functions format numbers, convert units and choose rounded scale
 * values.
 */
#include "results/measures/comparison_diagram_numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"

// Of 0 this is -inf, and of a negative number NaN, without an error: its one caller, the before-and-after
// bars, is drawn while the window paints, where an error would end the program.
double Log10(double x) { return std::log(x) / std::log(10.0); }

namespace {

QString fixed(double value, int decimals) { return formatFixed(value, decimals); }

/// "0.00E+0": two decimals and the power of ten.
QString scientific(double value) {
    // The value must not be 0, whose logarithm is infinite; NStr sends only magnitudes from 1e9
    // upwards.
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // Rounding can lift the mantissa to 10: 9.996e9 would show as 10.00 with exponent 9. It is
    // divided once more, giving 1.00 with exponent 10.
    if (std::abs(std::round(mantissa * 100) / 100) >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return fixed(mantissa, 2) + "E" + (exponent < 0 ? "-" : "+") + QString::number(std::abs(exponent));
}

float at(const std::vector<float>& series, int k) {
    // The series may differ in length and the list may be scrolled past their end; a missing
    // figure counts as 0.
    return k >= 0 && k < static_cast<int>(series.size()) ? series[k] : 0.0F;
}

/// A rate: without decimals from 100 %.
QString rateText(float rate) { return fixed(rate, rate > 99.99999F ? 0 : 2); }

}  // namespace

QString NStr(double value) {
    const double a = std::abs(value);
    if (a < 1e-10) return "0";
    struct Row {
        double below;
        int decimals;
    };
    // The first row above the magnitude wins, so the limits must rise. 0.05 falls under 0.1 and
    // gets four decimals, 250 falls under 100000 and gets none.
    static constexpr Row small[]{{1e-9, 14}, {1e-8, 13}, {1e-7, 12}, {1e-6, 11}, {1e-5, 10},
                                 {1e-4, 9},  {0.001, 6}, {0.01, 5},  {0.1, 4},   {1, 3},
                                 {10, 2},    {100, 1},   {100000, 0}};
    for (const Row& row : small)
        if (a < row.below) return fixed(value, row.decimals);
    // From here the value is scaled by a fixed power of ten: 250000 gives "250E+3", and 2500000
    // gives 2.50 with "E+6".
    if (a < 1000000) return fixed(value / 1000, 0) + "E+3";
    if (a < 10000000) return fixed(value / 1000000, 2) + "E+6";
    if (a < 100000000) return fixed(value / 1000000, 1) + "E+6";
    if (a < 1e9) return fixed(value / 1000000, 0) + "E+6";
    return scientific(value);
}

namespace {

/// A rate level is stored as a 16-bit whole number: one beyond it is an overflow.
int stored(int level) {
    if (level > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("rate level beyond 32767");
    return level;
}

}  // namespace

int NextNiceScaleValue(int value, float scale) {
    // Each test below sees what the one before it has done to r, so their order matters. A fine
    // scale steps 6, 8, 10, 15, 20, 25, 30, 40: from 30, r goes 31, 32, 35, 40.
    int r = value + 1;
    if (scale <= 0.001F) {
        if (r > 6) r += 1;
        if (r > 10) r += 3;
        if (r > 30) r += 5;
        return stored(r);
    }
    // Otherwise the steps are 1, 2, 5, 10, 15, 20, 30, 50, 70: from 30, r goes 31, 40, 50. The
    // equality tests only catch a value that is itself one of the steps.
    if (r == 3) r = 5;
    if (r == 6) r = 10;
    if (r == 11) r = 15;
    if (r == 16) r = 20;
    if (r > 20) r += 9;
    if (r > 30) r += 10;
    return stored(r);
}

float fromShownUnit(int choice, float value) {
    // Choice 0 is thousands and 1 is millions, so 2.5 becomes 2500 or 2500000. toShownUnit goes
    // the other way.
    return choice == 0 ? value * 1000 : choice == 1 ? value * 1000000 : unknownUnit;
}

float toShownUnit(int choice, float value) {
    return choice == 0 ? value / 1000 : choice == 1 ? value / 1000000 : unknownUnit;
}

AxisExtent axisExtent(double sum) {
    if (sum <= 0) return {};
    const double p = std::pow(10.0, std::floor(Log10(sum)));
    // The end of the axis and its step: 3400 gives 4000 in steps of 1000. A sum of exactly 3000
    // also gives 4000, so the end lies above the sum.
    return {static_cast<float>(p * (std::floor(sum / p) + 1)), static_cast<float>(p)};
}

MeasureListView Autos_Click(MeasureListState& state, double count, MeasureListSeries& series,
                            const MeasureListOptions& options) {
    MeasureListView view;
    if (count < 1) {
        // The message is asked for at the first wrong count only; CalcError holds it back until a
        // valid count has cleared it.
        view.showCountError = !state.CalcError;
        if (view.showCountError) view.countError = Strings(27227);  // The number of measures is wrong
        state.CalcError = true;
        return view;
    }
    state.CalcError = false;
    const int n = static_cast<int>(roundToInt(count));
    state.MeasureCount = n;
    const auto cost = [&](int k) { return fromShownUnit(options.costUnit, at(series.MyKost, k)); };

    if (options.Autoscale) {
        // The loops below index this series directly, so it is filled up with zeros to n values.
        if (series.MyBruk.size() < static_cast<std::size_t>(n)) series.MyBruk.resize(n);
        state.LifetimeClasses[0] = series.MyBruk[0];
        state.LifetimeClassOf.at(0) = 1;
        state.LifetimeClassCount = 1;
        // Lives of 30, 50, 30, 15 and 20 years give the classes 1, 2, 1, 3 and 3, with 20 left as
        // the third class's life.
        for (int k = 1; k < n; ++k) {
            int found = 0;
            for (int j = 1; j <= state.LifetimeClassCount && !found; ++j)
                if (series.MyBruk[k] == state.LifetimeClasses[j - 1]) found = j;
            if (!found) {
                // Written back to the caller's series, so the mean below also reckons with 1 year.
                if (series.MyBruk[k] < 1) series.MyBruk[k] = 1;
                // A fourth and every later lifetime takes the place of the third.
                state.LifetimeClassCount = std::min(state.LifetimeClassCount + 1, 3);
                state.LifetimeClasses[state.LifetimeClassCount - 1] = series.MyBruk[k];
                found = state.LifetimeClassCount;
            }
            state.LifetimeClassOf.at(k) = found;
        }
        view.UseLiftimeColor = state.LifetimeClassCount > 1 ? 1 : 0;
        view.lifetimeLabels = state.LifetimeClassCount > 1;
        view.thirdLifetimeLabel = state.LifetimeClassCount > 2;
        view.lifetimeClassCount = state.LifetimeClassCount;
        view.countCaption =
            Strings(27225) + " = " + QString::number(state.LifetimeClassCount);  // Number of service lives
        // All three captions are filled; those beyond lifetimeClassCount show what the state held
        // from before.
        for (int i = 0; i < 3; ++i) {
            view.lifetimeCaptions[i] = state.LifetimeClasses[i];
            view.curveCaptions[i] = Strings(27226) + " " + numberText(state.LifetimeClasses[i]) + " " +
                                    Strings(31770);  // Curve for … year
        }

        if (options.TotalMode == 0) {
            // In single precision, as the series: the box shows the mean with a float's digits.
            float weighted = 0, investment = 0;
            for (int k = 0; k < n; ++k) {
                weighted += options.CFC * at(series.MyBruk, k) * cost(k);
                investment += cost(k) * options.CFC;
            }
            // Lives are weighted by investment: 100000 at 50 years and 300000 at 10 years give 20.
            // An investment of nearly nothing gives "0" instead of a division by zero.
            view.meanLifetime = std::abs(investment) < 1e-20F ? "0" : numberText(weighted / investment);
        }
        double saving = 0, invested = 0;
        for (int k = 0; k < n; ++k) {
            // A mode outside 0 to 4 adds no saving, and axisExtent then returns its empty extent.
            if (options.TotalMode == 2)
                saving += options.CFB * at(series.MyTBespKvot, k);
            else if (options.TotalMode >= 0 && options.TotalMode <= 4)
                saving += options.CFB * at(series.MyTBesp, k);
            invested += options.TotalMode == 1 ? options.CFC * at(series.MyNuKost, k) : cost(k) * options.CFC;
        }
        view.savingAxis = axisExtent(saving);
        view.investmentAxis = axisExtent(invested);
    }

    for (int r = 0; r < listRows; ++r) {
        // Rows past the last measure are still filled, with zeros from at().
        const int k = r + options.ListOffset;
        MeasureListView::Row& row = view.rows[r];
        row.besp = fixed(toShownUnit(options.savingUnit, at(series.MyTBesp, k)), 2);
        if (options.TotalMode == 1) {
            row.LVX = fixed(at(series.MyProcII, k), 2);
            row.LVColour = MeasureListView::Row::Colour::LightYellow;
        } else if (options.TotalMode == 2) {
            row.LVX = fixed(at(series.MyProcIII, k), 2);
            row.LVColour = MeasureListView::Row::Colour::LightOrange;
        }
        row.LV = rateText(at(series.MyProc, k));
        if (options.windowTotalMode == 3)
            row.LVX = rateText(at(series.windowMyProcAccA, k));
        else if (options.optionsTotalMode == 4)
            row.LVX = rateText(at(series.MyProcAccN, k));
        else
            row.LVX = fixed(at(series.MyProcS, k), 2);
    }

    view.totalsTop =
        n < 10 ? (n < static_cast<int>(series.nameTops.size()) ? series.nameTops[n] : 0) + 100 : 3360;
    // Indexed by column, 1 to 7, to match view.totals.
    std::array<float, 11> sums{};  // each sum held in single precision, step by step
    const bool kWh = options.VPrim0 || options.VPrim1;
    for (int k = 0; k < n; ++k) {
        sums[1] += at(series.MyKost, k);
        sums[2] += at(series.MyVBesp, k);
        sums[4] += at(series.MyEBesp, k);
        sums[3] += at(kWh ? series.MyVBespkWh : series.MyVBespkWhM2, k);
        sums[5] += at(kWh ? series.MyEBespkWh : series.MyEBespkWhM2, k);
        sums[6] += at(series.MyOBesp, k);
        // Converted before adding, so this sum is in the shown unit.
        sums[7] += toShownUnit(options.savingUnit, at(series.MyTBesp, k));
    }
    for (int c = 1; c <= 7; ++c) view.totals[c] = NStr(sums[c]);
    view.totals[8] = "-";
    // A rate is not summed: the last measure's accumulated value stands for the whole list.
    if (options.optionsTotalMode == 3)
        view.totals[9] = NStr(at(series.MyProcAccA, n - 1));
    else if (options.optionsTotalMode == 4)
        view.totals[9] = NStr(at(series.MyProcAccN, n - 1));
    view.totalsAlignment = options.VPrim0 ? std::array{0, 2, 0, 2} : std::array{2, 0, 2, 0};
    return view;
}
