#pragma once

// The heat balance of a run as the balance diagrams show it: over the year by day part, month by month, day
// by day through the climate year and over the outdoor-temperature classes. Gains count positive, cooling and
// losses negative.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "results/balance_tables.h"

struct Run;
struct DetailedTemperatures;

/// The terms of the yearly and the monthly balance, numbered as their chart series. The gains stack from the
/// zero line upwards in this order, the losses downwards.
enum class BalanceSeries : std::int16_t {
    DrainedWater = 1,  ///< the hot water's heat that leaves with the water
    TapWater,          ///< the hot water's heat that stays in the building
    Lighting,
    Equipment,
    Fans,
    Persons,
    Sun,
    HeatingBattery,
    Radiators,
    CoolingBattery,
    WaterCooling,
    FreeCooling,
    Walls,
    Windows,
    Doors,
    Roof,
    Base,
    Ventilation,
    Leakage,
    DrainLosses,
    Storage,
};
inline constexpr int balanceSeriesCount = 21;
using AllBalanceSeries = Range<BalanceSeries::DrainedWater, BalanceSeries::Storage>;

QString balanceLabel(BalanceSeries series);
/// The rows of the legend table from the top: the gains from radiators down to the drained water, then the
/// losses from the cooling down to the storage. The two totals stand after each half.
const std::array<BalanceSeries, balanceSeriesCount>& legendOrder();
inline constexpr int gainSeriesCount = 9;

/// One bar of the yearly or the monthly balance, kWh/m².
struct BalanceBar {
    QString name;  ///< "Dag", "Jan"
    std::array<float, balanceSeriesCount> values{};
    float toBuilding = 0;    ///< all gains with all the hot water's heat
    float fromBuilding = 0;  ///< the losses with the drained heat, negative

    float& operator[](BalanceSeries series) { return values[static_cast<int>(series) - 1]; }
    float operator[](BalanceSeries series) const { return values[static_cast<int>(series) - 1]; }
    float sum() const;
};

/// Day, night and the whole day of the year. The storage closes the day's and the night's bars; the whole day
/// has none.
std::array<BalanceBar, 3> yearBalance(const Run& run);

/// The months of the week, or of one day type.
const MonthSets& monthSetsOf(const Run& run, std::optional<DayType> dayType);
/// The twelve months, whole days. Storage is not reckoned by month.
std::array<BalanceBar, 12> monthBalance(const Run& run, std::optional<DayType> dayType = {});

/// Terms month by month, each under its label.
struct MonthTerms {
    std::vector<QString> labels;
    std::vector<std::array<float, 12>> values;  ///< by term, then month 1..12
};

/// The month balance in eighteen terms, kWh/m², without hot water and without spreading, with a storage that
/// closes each month; beside it the month's gains and three figures that the yearly window writes over rows
/// of its table.
struct MonthBalanceTerms : MonthTerms {
    std::array<float, 12> gains{};       ///< kWh/m²
    std::array<float, 12> roomTemp{};    ///< mean room temperature, °C
    std::array<float, 12> intakeTemp{};  ///< mean temperature of the air taken in, °C
    std::array<float, 12> leakageIn{};   ///< heat that leakage brings in, Wh/m²
};
MonthBalanceTerms monthBalanceTerms(const Run& run, std::optional<DayType> dayType = {});
/// Sixteen terms as they stand in the month sets, Wh/m²: cooling positive, the losses of part 1 negative.
MonthTerms monthTermEnergies(const Run& run, std::optional<DayType> dayType = {});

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
    Array<float, DayPartsAndWhole, TempClasses> ClassStorage;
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
/// The days 1..365 of the climate year, each at its class, in W/m² or kW for the building.
std::vector<DayBars> dailyBalance(const Run& run, const DetailedTemperatures& temperatures, DayPart part,
                                  DayUnit unit);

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
