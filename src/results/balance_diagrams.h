#pragma once

// The heat balance of a run as the balance diagrams show it over the year by day part and month by month.
// Gains count positive, cooling and losses negative.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "results/balance_tables.h"

struct Run;

/// The terms of the yearly and the monthly balance in the order of their chart series. The gains stack from
/// the zero line upwards in this order, the losses downwards.
inline constexpr std::array balanceSeries = [] {
    using enum BalanceRow;
    return std::array{DrainedWater, TapWater,       Lighting,  Equipment,      Fans,         Persons,
                      Sun,          HeatingBattery, Radiators, CoolingBattery, WaterCooling, FreeCooling,
                      Walls,        Windows,        Doors,     Roof,           Base,         Ventilation,
                      Leakage,      DrainLosses,    Storage};
}();
inline constexpr int balanceSeriesCount = static_cast<int>(balanceSeries.size());
/// The place of a term among the series, from 0.
constexpr int seriesIndex(BalanceRow term) {
    int index = 0;
    while (index < balanceSeriesCount && balanceSeries[static_cast<std::size_t>(index)] != term) ++index;
    return index;
}

QString balanceLabel(BalanceRow series);
/// The rows of the legend table from the top: the gains from radiators down to the drained water, then the
/// losses from the cooling down to the storage. The two totals stand after each half.
const std::array<BalanceRow, balanceSeriesCount>& legendOrder();
inline constexpr int gainSeriesCount = 9;

/// One bar of the yearly or the monthly balance, kWh/m².
struct BalanceBar {
    QString name;                                    ///< "Dag", "Jan"
    std::array<float, balanceSeriesCount> values{};  ///< in the order of the series
    float toBuilding = 0;                            ///< all gains with all the hot water's heat
    float fromBuilding = 0;                          ///< the losses with the drained heat, negative

    float& operator[](BalanceRow series) { return values.at(static_cast<std::size_t>(seriesIndex(series))); }
    float operator[](BalanceRow series) const {
        return values.at(static_cast<std::size_t>(seriesIndex(series)));
    }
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
