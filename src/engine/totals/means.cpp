#include "engine/totals/means.h"

#include <array>

#include "core/interpolation.h"
#include "core/rounding.h"
#include "results/run.h"

namespace {

using enum DayPart;

/// The means of the year, of each month and of each season: the year's and a season's at their place in
/// RunMeans, the seasons after the months.
using Means = Array<DayPartValues, Range<0, 12 + static_cast<int>(Season::Winter)>>;

/// The means of `table` over the classes' hours, each class's hours taken as often as the year (once), the
/// month (its hours in the month) or the season (by how far the class lies towards the season's end of the
/// range) says. All are summed side by side in one walk over the classes, each in the order of the classes.
Means weightedMeans(const ClassTable& table, const ClassStatistics& s) {
    constexpr std::size_t count = Means::size();
    // Each mean's sum and counted hours, of the day part at hand and of the whole day, which the compiler
    // adds side by side. The whole day's go on from the day into the night.
    using Pair = double __attribute__((vector_size(16)));
    std::array<Pair, count> sum{}, hours{};
    Array<double, DayPartsAndWhole> sums[count], counts[count];
    for (DayPart part : dayParts) {
        for (int c : s.classes()) {
            std::array<float, count> weight;
            weight[0] = 1;
            for (int month : months) weight[month] = s.Kv_ClassMonthHours(month, c);
            for (Season season : seasons) {
                const float atWarmEnd = season == Season::Summer ? 1 : 0;
                weight[12 + static_cast<int>(season)] = std::max(
                    0.0f,
                    InterpolLinear(c, s.Kl_Class20(part), s.Kl_Class80(part), 1 - atWarmEnd, atWarmEnd));
            }
            const float classHours = s.Kv_ClassHours(part, c);
            const float value = table(part, c);
            for (std::size_t k = 0; k < count; ++k) {
                const double counted = classHours * weight[k];
                const double weighted = counted * value;
                sum[k] += Pair{weighted, weighted};
                hours[k] += Pair{counted, counted};
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            sums[k](part) = sum[k][0];
            counts[k](part) = hours[k][0];
            sums[k](WholeDay) = sum[k][1];
            counts[k](WholeDay) = hours[k][1];
            sum[k] = Pair{0, sum[k][1]};
            hours[k] = Pair{0, hours[k][1]};
        }
    }
    Means means;
    for (std::size_t k = 0; k < count; ++k)
        for (DayPart part : dayPartsAndWhole)
            means.begin()[k](part) = static_cast<float>(divideOr(sums[k](part), counts[k](part)));
    return means;
}

RunMeans meansOf(const DayTypeTables& tables, const ClassStatistics& s) {
    const Means room = weightedMeans(tables.system.Lv_ClassIndoorTemp, s);
    RunMeans means;
    for (int period : YearAndMonths{}) means.Lv_MeanIndoorTemp(period) = room(period);
    for (Season season : seasons) means.seasonIndoorTemp(season) = room(12 + static_cast<int>(season));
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
