#pragma once

#include <optional>

// The heat balance of a run day by day through the climate year, each day at the balance of its outdoor
// temperature's class, and the detailed day chart. Gains count positive, cooling and losses negative.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "results/balance_tables.h"
#include "results/temperature_balance.h"

struct Run;
struct DetailedTemperatures;

/// The units of the daily balance.
enum class DayUnit : std::int16_t { PerArea = 0, Building = 1 };
/// The daily unit that shows the shared choice: per m² for W/m² and Wh/m², for the building for kW and kWh.
DayUnit dayUnitOf(BalanceSort sort);
QString dayUnitText(DayUnit unit);

/// The series of the daily chart: items 1..17, storage, imbalance.
inline constexpr int daySeriesCount = 19;
QString daySeriesLabel(int series);
using DayBars = std::array<float, daySeriesCount + 1>;  ///< by series 1..19; 0 is unused

/// The class of a day's daytime temperature, on the building's smoothing series.
int dayClassOf(const Run& run, const DetailedTemperatures& temperatures, int day);
/// The days 1..365 of the climate year, each at its class, in W/m² or kW for the building; none when a
/// day of the year, or the day before it (day 0), has a class outside the class table.
std::optional<std::vector<DayBars>> dailyBalance(const Run& run, const DetailedTemperatures& temperatures,
                                                 DayPart part, DayUnit unit);

/// The table of one day: the balance at the day's class by day part, and the class's hours.
struct DayBalanceTable {
    QString headLine;
    Array<float, DayPartsAndWhole, Range<0, 19>> cells;  ///< rows 1..19: the series of the daily chart
    Array<float, DayPartsAndWhole> hours;                ///< of the site's year in the day's class
};
/// `dayText` is the day as typed, for the head line.
DayBalanceTable dayBalanceTable(const Run& run, int dayClass, DayUnit unit, const QString& dayText);

/// A matrix that the detailed day window draws as its caller hands it over: a column x for each place on the
/// category axis, counted from 1, and a row for each series, the day's before the night's. With b =
/// YStop / 2, row 1 holds the category's outdoor temperature by day, rows 2..b + 1 the day's series, row
/// b + 2 the temperatures by night and rows b + 3..2b + 2 the night's series in the same order.
struct DetailedDayMatrix {
    using Values = Array<float, Range<0, 2>, Range<-100, 366>, Range<0, 250>>;
    using Headers = Array<QString, Range<0, 2>, Range<0, 250>>;

    std::int16_t XStart = 0;  ///< the first row of the chart's grid, 0
    std::int16_t XStop = 0;   ///< the number of columns x that the caller fills
    std::int16_t YStop = 0;   ///< one less than the number of rows, which run from 1
    Values DataValues;        ///< by day period (0 in use), x and row
    Headers HeaderTexts;      ///< by day period and row

    /// Both refuse indices outside their bounds with a RangeError and store nothing.
    void DataMatrix(int period, int x, int row, float value) { DataValues(period, x, row) = value; }
    void Headermatrix(int period, int row, const QString& text) { HeaderTexts(period, row) = text; }
};

/// Which rows of the matrix the detailed day window draws.
enum class DayPeriodOption : std::int16_t { DayAndNight = 0, Day = 1, Night = 2, Sum = 3 };

/// The series of a detailed day chart.
struct DetailedDaySeries {
    QString corner;          ///< the header of row 0
    QStringList categories;  ///< the outdoor temperature of each column, "12.5 C"
    std::vector<QString> names;
    std::vector<std::vector<float>> values;  ///< by series, then column
};
/// Nothing where the matrix holds no series (b below 1).
DetailedDaySeries detailedDaySeries(const DetailedDayMatrix& matrix, DayPeriodOption option);
