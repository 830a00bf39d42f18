/*
 * Gives the hourly solar tables their compact layout, adds up what the fields delivered and
 * answers the tables' calendar questions. The layout is settled when a table is made; after that,
 * reads and writes find a consumer through its slot.
 */
#include "results/solar_cells.h"

#include <QDate>
#include <algorithm>

SolarHourTable::SolarHourTable(int unitCount, bool withHours) {
    slot_.fill(-1);
    // Slots follow in order, so an hour takes 13 + 3 * unitCount + 7 values, 26 with two units.
    // Consumer numbers stay distinct up to 25 units: 11 + 25 is still below 37, the first unit's
    // ventilation.
    int next = 0;
    const auto give = [&](int consumer) { slot_(consumer) = next++; };
    for (int consumer = SolarConsumer::Export; consumer <= SolarConsumer::RadiatorsOf; ++consumer)
        give(consumer);
    for (int k = 1; k <= unitCount; ++k)
        for (int base : {SolarConsumer::RadiatorsOf, SolarConsumer::VentilationOf, SolarConsumer::HotWaterOf})
            give(base + k);
    for (int consumer = SolarConsumer::PropertyBasic; consumer <= SolarConsumer::AllCollected; ++consumer)
        give(consumer);
    width_ = static_cast<std::size_t>(next);
    if (withHours) values_.assign(Months::size * DaysOfMonth::size * HoursOfDay::size * width_, 0.f);
}

double SolarCellYear::yearly(int consumer) const {
    double sum = 0;
    for (const SolarCellUnitYear& unit : units) sum += unit.delivered.YearSum(consumer);
    return sum / 1000;
}

void SolarCellYear::SetED_Hr_ThisUnit(int to) {
    const SolarRow& from = row(to - 1);
    SolarRow& into = row(to);
    if (!from.hours.kept() || !into.hours.kept()) return;
    constexpr int commonYear = 2015;
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
            for (int hour : hoursOfDay)
                for (int consumer = 1; consumer <= 100; ++consumer)
                    if (into.hours.slot(consumer) >= 0)
                        into.hours(month, day, hour, consumer) = from.hours(month, day, hour, consumer);
}

namespace SolarCalendar {

int NrOfDays(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    return 31;
}

int DayOfYear(int year, int month, int day) { return QDate(year, month, day).dayOfYear(); }

// Qt counts Monday as 1 and Sunday as 7; the remainder makes Sunday 0 before 1 is added.
int Weekday(int year, int month, int day) { return QDate(year, month, day).dayOfWeek() % 7 + 1; }

float GetSummervalue(int month, int day) {
    // Day 31 counts as a whole month, so the ramps join without a step: 31 May gives 6, hence (6 -
    // 3) / 3 = 1.
    const float x = static_cast<float>(month) + static_cast<float>(day) / 31;
    if (x > 11) return 0;
    if (x > 8) return (11 - x) / 3;
    if (x > 6) return 1;
    if (x > 3) return (x - 3) / 3;
    return 0;
}

}  // namespace SolarCalendar
