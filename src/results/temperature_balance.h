#pragma once

// The heat balance of a run over the outdoor-temperature classes, as the balance diagram by outdoor
// temperature shows it, in the unit the user chooses. Gains count positive, cooling and losses negative.

#include <QString>
#include <array>
#include <vector>

#include "results/balance_tables.h"

struct Run;

/// The units of the balance by outdoor temperature.
enum class BalanceSort : std::int16_t { PowerPerArea = 0, EnergyPerArea = 1, Power = 2, Energy = 3 };
/// "Effekt [W/m²]" and the others.
QString sortText(BalanceSort sort);
/// Any code but the first three counts as the last.
BalanceSort sortOf(int code);

/// One item of the run's class balance at a class and day part, in the sort's unit.
float SetDataForTemp(const Run& run, BalanceRow item, int c, DayPart part, BalanceSort sort);

/// The class of a temperature, 2 × t to the nearest whole number, halves to the even; inside the table.
int classOfTemperature(double temperature);

/// The columns of the chart by outdoor temperature: 1..22. Column 0 is the label column.
inline constexpr int temperatureColumns = 22;
inline constexpr int storageColumn = 21, imbalanceColumn = 22;
/// The item drawn in a column; 999 for the label column, 9999 for the two computed ones and any other.
int GetIndexOfCurve(int column);
QString temperatureSeriesLabel(int column);

/// The balance by outdoor temperature: a row for each class of a range, and the storage of the site's
/// classes.
struct TemperatureBalance {
    int from = 0, to = -1;  ///< classes; none where `to` is below `from`
    /// By row (class from..to) and column 1..22; column 0 is unused.
    std::vector<std::array<float, temperatureColumns + 1>> rows;
    /// Minus the sum of items 1..17 in the sort's unit, by day part and class; 0 outside the site's classes.
    WholeDayClassTable ClassStorage;
};
/// From and to in °C; the chart covers at most -25..+25 °C.
TemperatureBalance temperatureBalance(const Run& run, DayPart part, BalanceSort sort, double fromTemp,
                                      double toTemp);

/// The table beside the chart by outdoor temperature, at one class.
struct TemperatureTable {
    QString headLine;
    /// Rows 1..18 and 22..24 by day part; rows 19..21 are not set.
    Array<float, DayPartsAndWhole, Range<0, 24>> cells;
    Array<float, DayPartsAndWhole> hours;  ///< of the site's year in the class
    PerDayPart<float> indoor;              ///< room temperature found for working days, °C
    PerDayPart<float> outdoor;             ///< mean outdoor temperature of the class's hours, °C
};
/// `fictTemp` is clamped to -50..50 °C.
TemperatureTable temperatureTable(const Run& run, const TemperatureBalance& balance, BalanceSort sort,
                                  float fictTemp);
