/*
 * Builds the text of a curve table from a run's class statistics, and looks up single values of
 * it. olderCurveText first works out an hour scale for each day part, then writes the heads, then
 * walks the classes from low to high while it sums their hours. Both it and olderCurveValue go
 * through valueOf, which answers the class quantities itself and leaves the rest to curveSource;
 * the text export alone hands it the hour sums. Heads and figures come from separate loops, which
 * must keep the same column order.
 */
#include "exchange/older_curve_export.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "exchange/curve_export.h"
#include "project/project.h"
#include "results/run.h"

namespace {

// Units take six positions each after position 20, so the fifth ends at 20 + 5 * 6 = 50.
constexpr int lastUnitPosition = 50;  ///< the sixth unit and later have no values

struct Hours {
    PerDayPart<double> scale, cumulated;
};

// Gives the share of a class's hours that a week choice covers. The -9999 is a marker, not a
// factor: valueOf must test for it before it multiplies.
double hourFactor(int week) {
    switch (week) {
        case Workdays: return 5.0 / 7;
        case Weekends: return 2.0 / 7;
        case BothApart: return -9999;
        case WeekMean:
        case NoSplit:
        case 4: return 1;
        default: return 0;
    }
}

QString nameCell(const Project& project, int position) {
    if (position <= 18) return Strings(1026 + position);
    if (position <= lastUnitPosition) return curveHeading(project, position, false, 0);
    return Strings(1045) + " " + QString::number(position);
}

// Positions 13 and 14 are the hours summed up to this class and the class's own hours, both
// scaled. With a scale of 0.5, a class of 100 hours shows 50, or 35.71 for workdays alone.
float valueOf(const Run& run, const Project& project, int position, DayPart part, int c, int week,
              const Hours* hours) {
    const ClassStatistics& st = run.statistics;
    if (position == 1) return c / 2.0F;
    if (position == 2) return st.Kv_ClassTemp(part, c);
    if (position == 13 || position == 14) {
        // Both weeks at once have no hours of their own, also where the hours are not summed.
        const double factor = hourFactor(week);
        if (factor == -9999) return -9999.0F;
        if (!hours) return 0;
        const double base = position == 13 ? hours->cumulated(part) : st.Kv_ClassHours(part, c);
        return static_cast<float>(hours->scale(part) * base * factor);
    }
    if (position > lastUnitPosition) return -1000;
    // Positions that get here are at most 50, so 1000 lies above them all.
    const int noHotWater = 1000;
    return combineWeek(curveSource(run, project, noHotWater, position, DayType::Workday, part, c),
                       curveSource(run, project, noHotWater, position, DayType::Weekend, part, c), week);
}

}  // namespace

// The call must fill hotWaterFirst before mid reads it; since C++17 the object expression is
// evaluated before the arguments.
QStringList olderCurveCatalogue(const Project& project) {
    int hotWaterFirst = 0;
    return curveCatalogue(project, &hotWaterFirst).mid(0, hotWaterFirst);
}

float olderCurveValue(const Run& run, const Project& project, const OlderCurveChoice& choice, int column,
                      DayPart part, int c, int week) {
    // Outside a run's export the hours are not summed, so the hour quantities show 0.
    return valueOf(run, project, choice.columns[column], part, c, week, nullptr);
}

QString olderCurveText(const Run& run, const Project& project, const OlderCurveChoice& choice,
                       const QString& separator) {
    const ClassStatistics& st = run.statistics;
    const ClassRange range = st.classes();
    Hours hours;
    for (DayPart part : {DayPart::Day, DayPart::Night}) {
        double sum = 0;
        for (int c = range.low; c <= range.high; ++c) sum += st.Kv_ClassHours(part, c);
        // Makes the scaled hours of all classes add up to 3650 for the day and 5110 for the night.
        // A day part without hours gets scale 0 instead of a division by zero.
        hours.scale(part) = sum == 0 ? 0 : (part == DayPart::Day ? 3650 : 5110) / sum;
    }
    QString text;
    const auto groupHeads = [&](const QString& head) {
        text += head + separator;
        for (int i = 0; i < 6; ++i) {
            if (choice.columns[i] == 0) continue;
            switch (choice.weeks[i]) {
                case WeekMean: text += head + " medelvärde" + separator; break;
                case BothApart:
                    // These three heads stand in the same order as the week list that the figures
                    // are written from.
                    text += head + " medelvärde" + separator + head + " vardag" + separator + head + " helg" +
                            separator;
                    break;
                case Workdays: text += head + " vardag" + separator; break;
                case Weekends: text += head + " helg" + separator; break;
                case NoSplit: text += head + separator; break;
                default: break;
            }
        }
    };
    groupHeads(Strings(1022));  // DAY
    groupHeads(Strings(1023));  // NIGHT
    text += '\n';
    for (int round = 0; round < 2; ++round) {
        text += (choice.reference == 0   ? Strings(1024)
                 : choice.reference == 1 ? Strings(1025)
                                         : Strings(1026) + " " + QString::number(choice.reference) + ")") +
                separator;
        for (int i = 0; i < 6; ++i) {
            if (choice.columns[i] == 0) continue;
            for (int n = 0; n < (choice.weeks[i] == BothApart ? 3 : 1); ++n)
                text += nameCell(project, choice.columns[i]) + separator;
        }
    }
    text += '\n';
    for (int c = range.low; c <= range.high; ++c) {
        for (DayPart part : {DayPart::Day, DayPart::Night}) {
            // Added before the cells are written, so that position 13 includes the class of its
            // own line.
            hours.cumulated(part) += st.Kv_ClassHours(part, c);
            text += (choice.reference == 0   ? formatNumber(c / 2.0, u"00.0")
                     : choice.reference == 1 ? formatNumber(st.Kv_ClassTemp(part, c), u"00.00")
                                             : QString("?.?")) +
                    separator;
            for (int i = 0; i < 6; ++i) {
                const int position = choice.columns[i];
                if (position == 0) continue;
                const QList<int> weeks = choice.weeks[i] == BothApart
                                             ? QList<int>{WeekMean, Workdays, Weekends}
                                             : QList<int>{choice.weeks[i]};
                for (int week : weeks)
                    text += formatNumber(valueOf(run, project, position, part, c, week, &hours), u"00.00") +
                            separator;
            }
        }
        text += '\n';
    }
    return text;
}
