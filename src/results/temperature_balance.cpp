/*
 * Turns the run's balance terms per outdoor-temperature class into the rows of a chart and the
 * cells of a table. Both fetch their terms through SetDataForTemp, which converts W/m² to the
 * chosen sort. temperatureBalance comes first, because temperatureTable takes the storage from its
 * result; both calls need the same run and sort, or the storage would stand in another unit than
 * the terms beside it.
 */
#include "results/temperature_balance.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/balance_diagrams.h"
#include "results/day_balance.h"
#include "results/run.h"

namespace {

float area(const Run& run) { return run.inputs->building.Bv_Totalyta; }

}  // namespace

QString sortText(BalanceSort sort) {
    // The balance views keep their words in every language.
    switch (sort) {
        case BalanceSort::PowerPerArea: return "Effekt [W/m²]";
        case BalanceSort::EnergyPerArea: return "Energi [Wh/m²]";
        case BalanceSort::Power: return "Effekt [kW]";
        case BalanceSort::Energy: return "Energi [kWh]";
    }
    return "undef";
}

BalanceSort sortOf(int code) {
    return code >= 0 && code <= 2 ? static_cast<BalanceSort>(code) : BalanceSort::Energy;
}

// A term of 20 W/m² in a class with 100 day and 50 night hours gives 3000 Wh/m² for the whole day;
// with 200 m² that is 4 kW or 600 kWh.
float SetDataForTemp(const Run& run, BalanceRow item, int c, DayPart part, BalanceSort sort) {
    const float value = run.Lv_ClassBalanceTerms(part, item, c);
    if (sort == BalanceSort::PowerPerArea) return value;
    if (sort == BalanceSort::Power) return value * area(run) / 1000;
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    const float energy =
        value *
        (part == DayPart::WholeDay ? hours(DayPart::Night, c) + hours(DayPart::Day, c) : hours(part, c));
    return sort == BalanceSort::EnergyPerArea ? energy : energy * area(run) / 1000;
}

int classOfTemperature(double temperature) {
    // Classes are half degrees: -7.3 °C gives -14.6 and so class -15. The inner limits keep the
    // number within an int before it is rounded, the outer ones within the table.
    return std::clamp(roundToInt(std::clamp(2 * temperature, -1e6, 1e6)), TempClasses::first,
                      TempClasses::last);
}

int GetIndexOfCurve(int column) {
    // The callers sort these codes by size: up to 19 is a term of the balance, 20 to 22 is shown
    // but left out of the sum, and anything higher has no term to fetch.
    static constexpr std::array<int, temperatureColumns + 1> items{
        999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 9999, 9999};
    return column >= 0 && column <= temperatureColumns ? items[column] : 9999;
}

QString temperatureSeriesLabel(int column) {
    switch (GetIndexOfCurve(column)) {
        case 20: return balanceLabel(BalanceRow::DrainedWater);
        case 21: return balanceLabel(BalanceRow::TapWater);
        case 22: return balanceLabel(BalanceRow::DrainLosses);
        default: break;
    }
    // These two are known by their column, since the code 9999 does not tell one column from
    // another.
    if (column == storageColumn) return balanceLabel(BalanceRow::Storage);
    if (column == imbalanceColumn) return daySeriesLabel(daySeriesCount);  // "Obalans"
    return daySeriesLabel(GetIndexOfCurve(column));
}

TemperatureBalance temperatureBalance(const Run& run, DayPart part, BalanceSort sort, double fromTemp,
                                      double toTemp) {
    TemperatureBalance balance;
    const ClassRange site = run.statistics.classes();
    // Storage is worked out for all day parts over the site's classes, whatever range the chart
    // shows, because the table can ask for a class outside the chart.
    for (DayPart storagePart : dayPartsAndWhole)
        for (int c = site.low; c <= site.high; ++c) {
            float sum = 0;
            for (int column = 1; column <= temperatureColumns; ++column)
                if (const int item = GetIndexOfCurve(column); item <= 19)
                    sum += SetDataForTemp(run, static_cast<BalanceRow>(item), c, storagePart, sort);
            // Storage is what closes the balance: terms that add up to -12 W/m² give a storage of
            // 12.
            balance.ClassStorage(storagePart, c) = -sum;
        }
    // The chart reaches 25 °C either way at most.
    balance.from = roundToInt(std::clamp(2 * fromTemp, -50.0, 50.0));
    balance.to = roundToInt(std::clamp(2 * toTemp, -50.0, 50.0));
    // The first row belongs to class `from`, so class c lies at c - from. There are no rows when
    // `to` is below `from`.
    for (int c = balance.from; c <= balance.to; ++c) {
        auto& row = balance.rows.emplace_back();
        float sum = 0;
        for (int column = 1; column <= temperatureColumns; ++column) {
            const int item = GetIndexOfCurve(column);
            if (item > 22) continue;
            row[column] = SetDataForTemp(run, static_cast<BalanceRow>(item), c, part, sort);
            if (item <= 19) sum += row[column];
        }
        row[storageColumn] = -sum;
        row[imbalanceColumn] = 0;
    }
    return balance;
}

TemperatureTable temperatureTable(const Run& run, const TemperatureBalance& balance, BalanceSort sort,
                                  float fictTemp) {
    if (fictTemp > 50) fictTemp = 50;
    // Written as a negation so that a NaN also ends at -50 and never reaches the rounding.
    if (!(fictTemp >= -50)) fictTemp = -50;
    // The headline keeps the temperature asked for, while the figures are those of the nearest
    // half degree: 3.3 °C reads class 7, which is 3.5 °C.
    const int c = roundToInt(2 * fictTemp);
    TemperatureTable table;
    const QString temperature = formatNumber(fictTemp, u"0.0");
    const bool power = sort == BalanceSort::PowerPerArea || sort == BalanceSort::Power;
    // Indexed by the sort's number, so the order must follow the values of BalanceSort.
    const char* const units[] = {" °C i W/m²", " °C i Wh/m²", " °C i kW", " °C i kWh"};
    table.headLine = QString(power ? "Effekter" : "Energier") + " vid fiktiv utetemperatur = " + temperature +
                     units[static_cast<int>(sort)];
    for (DayPart part : dayPartsAndWhole) {
        for (int row = 1; row <= 17; ++row)
            table.cells(part, row) = SetDataForTemp(run, static_cast<BalanceRow>(row), c, part, sort);
        table.cells(part, 18) = balance.ClassStorage(part, c);
        table.cells(part, 22) = SetDataForTemp(run, BalanceRow::TapWater, c, part, sort);
        table.cells(part, 23) = SetDataForTemp(run, BalanceRow::DrainedWater, c, part, sort);
        table.cells(part, 24) = SetDataForTemp(run, BalanceRow::DrainLosses, c, part, sort);
    }
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    table.hours(DayPart::WholeDay) = hours(DayPart::Night, c) + hours(DayPart::Day, c);
    // The indoor temperatures are the workday's alone; no mean over the week is formed.
    const SystemTables& system = run.day(DayType::Workday).system;
    for (DayPart part : dayParts) {
        table.hours(part) = hours(part, c);
        table.indoor(part) = system.Lv_ClassIndoorTemp(part, c);
        table.outdoor(part) = run.statistics.Kv_ClassTemp(part, c);
    }
    return table;
}
