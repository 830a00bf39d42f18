/*
 * Gathers time-weighted sums while the classes are balanced, then turns them into means. Each call
 * of addToMeans adds one class and day part: air flow times hours for the flow averages whose
 * condition it meets, and temperatures times the class's hours in each month. closeMeans must run
 * once, after the last class, since it replaces the monthly sums in place.
 */
#include "engine/balance/class_means.h"

#include <utility>

#include "core/rounding.h"

namespace {

bool countsFor(FlowAverage kind, const PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    switch (kind) {
        case FlowAverage::HeatingSeason: return balance.intakeTemp < 10;
        case FlowAverage::ActiveHeating:
            return day.system.Lv_BalansTemp(balance.part, balance.c) > balance.OutdoorTemp;
        case FlowAverage::HeatingNeed:
            return day.setPoints.Lv_InDoorTemp_Max(balance.part, balance.c) > balance.OutdoorTemp;
        case FlowAverage::Year: break;
    }
    return true;
}

void addScaled(MonthMeans& sum, const MonthMeans& term, float weight) {
    sum.room += term.room * weight;
    sum.outdoor += term.outdoor * weight;
    sum.intake += term.intake * weight;
}

void CalcMonthMeans(DayTypeBalance& day, int month) {
    float weight = 0;
    for (int c : day.statistics.classes()) weight += day.statistics.Kv_ClassMonthHours(month, c);
    for (DayPart part : dayParts) {
        MonthMeans& mean = day.tables.Lv_MonthMeans(part, month);
        // The exchange takes the sum out and leaves zero behind before addScaled adds, so the
        // quotient replaces the sum.
        addScaled(mean, std::exchange(mean, {}), divideOr(1.f, weight));
        // Each part counts by its share of the day: with 12 hours each, 22 by day and 18 by night
        // give 20.
        addScaled(day.tables.Lv_MonthMeans(DayPart::WholeDay, month), mean, hoursPerDay(part) / 24.f);
    }
}

}  // namespace

void addToMeans(const PartBalance& balance) {
    BalanceTables& tables = balance.day.tables;
    for (FlowAverage kind : FlowAverages{}) {
        if (!countsFor(kind, balance)) continue;
        FlowHours& sum = tables.Lv_AverageFlow(kind, balance.part);
        sum.flowHours += balance.flow * balance.ledger.hours();
        sum.hours += balance.ledger.hours();
    }
    const MonthMeans temps{balance.roomTemp, balance.OutdoorTemp, balance.intakeTemp};
    for (int month : months)
        addScaled(tables.Lv_MonthMeans(balance.part, month), temps,
                  balance.day.statistics.Kv_ClassMonthHours(month, balance.c));
}

void closeMeans(DayTypeBalance& day) {
    for (int month : months) CalcMonthMeans(day, month);
    for (FlowAverage kind : FlowAverages{}) {
        const FlowHours& byDay = day.tables.Lv_AverageFlow(kind, DayPart::Day);
        const FlowHours& atNight = day.tables.Lv_AverageFlow(kind, DayPart::Night);
        // Flow hours and hours are pooled before the division, so the longer part weighs more: 2
        // over 3000 h and 1 over 1000 h give 1.75, not 1.5.
        day.tables.Lv_RunRatios(kind) =
            FlowHours{byDay.flowHours + atNight.flowHours, byDay.hours + atNight.hours}.mean();
    }
}
