#include "engine/totals/means.h"

#include "core/interpolation.h"
#include "core/rounding.h"
#include "results/run.h"

namespace {

using enum DayPart;

/// The mean of `table` over the classes' hours, each taken `weight(part, c)` times.
template <class Weight>
DayPartValues weightedMean(const ClassTable& table, const ClassStatistics& statistics, Weight weight) {
    Array<double, DayPartsAndWhole> sum, hours;
    for (DayPart part : dayParts)
        for (int c : statistics.classes()) {
            const double counted = statistics.Kv_ClassHours(part, c) * weight(part, c);
            for (DayPart into : {part, WholeDay}) {
                sum(into) += counted * table(part, c);
                hours(into) += counted;
            }
        }
    DayPartValues mean;
    for (DayPart part : dayPartsAndWhole) mean(part) = static_cast<float>(divideOr(sum(part), hours(part)));
    return mean;
}

RunMeans meansOf(const DayTypeTables& tables, const ClassStatistics& s) {
    const ClassTable& room = tables.system.Lv_ClassIndoorTemp;
    RunMeans means;
    means.Lv_MeanIndoorTemp(0) = weightedMean(room, s, [](DayPart, int) { return 1.0f; });
    for (int month : months)
        means.Lv_MeanIndoorTemp(month) =
            weightedMean(room, s, [&](DayPart, int c) { return s.Kv_ClassMonthHours(month, c); });
    for (Season season : seasons) {
        const float atWarmEnd = season == Season::Summer ? 1 : 0;
        means.seasonIndoorTemp(season) = weightedMean(room, s, [&](DayPart part, int c) {
            return std::max(
                0.0f, InterpolLinear(c, s.Kl_Class20(part), s.Kl_Class80(part), 1 - atWarmEnd, atWarmEnd));
        });
    }
    for (FlowAverage kind : FlowAverages{}) {
        const float day = tables.balance.Lv_AverageFlow(kind, Day).mean();
        const float night = tables.balance.Lv_AverageFlow(kind, Night).mean();
        means.Lv_AverageFlow(kind) = {wholeDayMean(day, night), day, night};
    }
    return means;
}

template <class Table>
void addShare(Table& week, const Table& dayType, float share) {
    for (std::size_t i = 0; i < week.size(); ++i)
        for (DayPart part : dayPartsAndWhole) week.begin()[i](part) += share * dayType.begin()[i](part);
}

}  // namespace

void formMeans(Run& run) {
    for (DayType dayType : run.calculatedDayTypes()) {
        const RunMeans& means = run.day(dayType).means = meansOf(run.day(dayType), run.statistics);
        const float share = run.dayTypeShare(dayType);
        addShare(run.means.Lv_MeanIndoorTemp, means.Lv_MeanIndoorTemp, share);
        addShare(run.means.seasonIndoorTemp, means.seasonIndoorTemp, share);
        addShare(run.means.Lv_AverageFlow, means.Lv_AverageFlow, share);
    }
    for (FlowAverage kind : FlowAverages{})
        run.Lv_BBRFlows(kind) = run.Pl_DayTypeSplit ? run.means.Lv_AverageFlow(kind)(WholeDay)
                                                    : run.day(DayType::Workday).balance.Lv_RunRatios(kind);
}
