/*
 * Turns the class balance of a finished run into bars for the days of the year and a table for a
 * single day, and reshapes the detailed day matrix into chart series. The first two share barsAt,
 * which reads the balance terms at one temperature class and closes them with storage, so chart
 * and table agree for the same class, day part and unit. They differ in who finds the class:
 * dailyBalance works it out from the outdoor temperature, while dayBalanceTable is handed it.
 * detailedDaySeries needs no run and depends only on the row layout of its matrix.
 */
#include "results/day_balance.h"

#include <algorithm>

#include "climate/detailed_temperatures.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "project/project.h"
#include "results/balance_diagrams.h"
#include "results/energy_balance.h"
#include "results/run.h"

DayUnit dayUnitOf(BalanceSort sort) {
    return sort == BalanceSort::PowerPerArea || sort == BalanceSort::EnergyPerArea ? DayUnit::PerArea
                                                                                   : DayUnit::Building;
}

QString dayUnitText(DayUnit unit) { return unit == DayUnit::PerArea ? "[W/m²]" : "[kW]"; }

QString daySeriesLabel(int series) {
    // The terms as the other balance views name them, and the imbalance, in every language.
    using enum BalanceRow;
    // Series s is found at index s - 1, so series 1 is Radiators and series 18 Storage. barsAt
    // stores its values by the number of the BalanceRow, so this order has to agree with those
    // numbers or bars get the wrong names.
    static constexpr std::array<BalanceRow, daySeriesCount - 1> terms{
        Radiators, HeatingBattery, Sun,          Persons,     Fans,    Equipment,
        Lighting,  CoolingBattery, WaterCooling, FreeCooling, Walls,   Windows,
        Doors,     Roof,           Base,         Ventilation, Leakage, Storage};
    // Series 19 has no balance row behind it and is answered before the table is read; numbers
    // outside 1..19 give an empty text.
    if (series == daySeriesCount) return "Obalans";
    return series >= 1 && series < daySeriesCount
               ? balanceLabel(terms.at(static_cast<std::size_t>(series - 1)))
               : QString();
}

int dayClassOf(const Run& run, const DetailedTemperatures& temperatures, int day) {
    return classOfTemperature(
        temperatures.OutdoorTempDay(DayPart::Day, day, run.statistics.Kl_HeavinessSeries));
}

namespace {

float area(const Run& run) { return run.inputs->building.Bv_Totalyta; }

/// Items 1..17 at a class, the storage that closes them and the imbalance.
DayBars barsAt(const Run& run, int c, DayPart part, DayUnit unit) {
    // The terms are per m², so the building's kW are W/m² times area over 1000: 20 W/m² on 150 m²
    // gives 20 * 0.15 = 3 kW.
    const float factor = unit == DayUnit::Building ? area(run) / 1000 : 1;
    DayBars bars{};
    float sum = 0;
    for (BalanceRow item : BalanceItems{}) {
        const float value = run.Lv_ClassBalanceTerms(part, item, c) * factor;
        bars[static_cast<int>(item)] = value;
        sum += value;
    }
    // Storage takes whatever the items leave over, so series 1..18 add up to zero: gains of 50 and
    // losses of -47 give a storage of -3. The imbalance is therefore set to 0 rather than
    // calculated.
    bars[18] = -sum;
    bars[19] = 0;
    return bars;
}

}  // namespace

std::optional<std::vector<DayBars>> dailyBalance(const Run& run, const DetailedTemperatures& temperatures,
                                                 DayPart part, DayUnit unit) {
    std::vector<DayBars> days;
    days.reserve(365);
    // Day 0 is tested but gives no bars, so the result has 365 entries and entry 0 is day 1.
    for (int day = 0; day <= 365; ++day) {
        // A day too cold or too warm for the class table leaves the chart undrawn, not drawn at the class
        // nearest to it.
        const double temperature =
            temperatures.OutdoorTempDay(DayPart::Day, day, run.statistics.Kl_HeavinessSeries);
        // Classes are half degrees: 3.2 degrees gives 6.4 and so class 6. The clamp keeps extreme
        // temperatures within what an int can hold, yet far outside the table, so that the next
        // test still rejects them.
        const int c = roundToInt(std::clamp(2 * temperature, -1e6, 1e6));
        if (c < TempClasses::first || c > TempClasses::last) return std::nullopt;
        if (day > 0) days.push_back(barsAt(run, c, part, unit));
    }
    return days;
}

DayBalanceTable dayBalanceTable(const Run& run, int dayClass, DayUnit unit, const QString& dayText) {
    DayBalanceTable table;
    table.headLine = "Effekter för dagnr = " + dayText + (unit == DayUnit::PerArea ? " i W/m²" : " i kW");
    for (DayPart part : dayPartsAndWhole) {
        // The day, the night and the whole day are all read at the one class passed in, which must
        // lie within the class table.
        const DayBars bars = barsAt(run, dayClass, part, unit);
        for (int row = 1; row <= daySeriesCount; ++row) table.cells(part, row) = bars[row];
    }
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    table.hours(DayPart::Day) = hours(DayPart::Day, dayClass);
    table.hours(DayPart::Night) = hours(DayPart::Night, dayClass);
    table.hours(DayPart::WholeDay) = hours(DayPart::Day, dayClass) + hours(DayPart::Night, dayClass);
    return table;
}

DetailedDaySeries detailedDaySeries(const DetailedDayMatrix& matrix, DayPeriodOption option) {
    DetailedDaySeries series;
    // With four series the rows run 1..10, so YStop is 9 and b is 4.
    const int b = matrix.YStop / 2;
    if (b < 1) return series;
    const auto value = [&](int x, int row) { return matrix.DataValues(0, x, row); };
    const auto header = [&](int row) { return matrix.HeaderTexts(0, row); };
    series.corner = header(0);
    const int columns = matrix.XStop - matrix.XStart;
    // Only the night option labels the columns with night temperatures; the others, the sum
    // included, use the day's.
    const int labelRow = option == DayPeriodOption::Night ? b + 2 : 1;
    // The matrix holds 366 columns and rows up to 250: a count beyond them draws what it holds rather than
    // failing on a cell that is not there.
    for (int x = 1; x <= std::min(columns, 366); ++x)
        series.categories << formatNumber(value(x, labelRow), u"0.0") + " C";
    // Takes its length from the categories, so these must be filled first. The values are read
    // before it returns, which lets the callers' lambdas refer to their loop variables.
    const auto add = [&](const QString& name, const auto& valueAt) {
        series.names.push_back(name);
        auto& values = series.values.emplace_back();
        for (int x = 1; x <= series.categories.size(); ++x) values.push_back(valueAt(x));
    };
    switch (option) {
        case DayPeriodOption::DayAndNight:
            for (int s = 1; s <= matrix.YStop - 1 && s + 2 <= 250; ++s) {
                // The night's series start one row later because row b + 2 holds temperatures:
                // with b = 4, s = 4 reads row 5 and s = 5 reads row 7.
                const int row = s <= b ? s + 1 : s + 2;
                add(header(row) + (s <= b ? " dag" : " natt"), [&](int x) { return value(x, row); });
            }
            break;
        case DayPeriodOption::Day:
            for (int s = 1; s <= b; ++s) add(header(s + 1), [&](int x) { return value(x, s + 1); });
            break;
        case DayPeriodOption::Night:
            for (int s = 1; s <= b && b + s + 2 <= 250; ++s)
                add(header(b + s + 2), [&](int x) { return value(x, b + s + 2); });
            break;
        case DayPeriodOption::Sum:
            for (int s = 1; s <= b && b + s + 2 <= 250; ++s)
                add(header(s + 1), [&](int x) { return value(x, s + 1) + value(x, b + s + 2); });
            break;
    }
    return series;
}
