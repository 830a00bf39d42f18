#pragma once

// The figures of the monthly table: for each row a year and twelve months, for the whole day, the day and the
// night, in Wh per m² of heated area.

#include "core/array.h"
#include "core/indices.h"
#include "project/supply/units/heat_consumer.h"
#include "results/result_set.h"

struct Run;

/// The rows of the monthly table. Their numbers are shared by the values, the window and the printout.
namespace MonthRow {
inline constexpr int HeatRad = 0, HeatBatt = 1, HotWater = 2, TotalHeat = 3, HeatHX = 4;
inline constexpr int CoolMachWaterEl = 5, CoolMachEl = 6, LightPart = 7, AuxPart = 8, FanPart = 9;
inline constexpr int ExtraEl = 10, ElTotal = 11;
inline constexpr int CoolMachWater = 12, CoolBatt = 13, CoolTotal = 14, CoolHX = 15;
inline constexpr int FirstProduction = 16, LastProduction = 23;  ///< heat of the supply units
inline constexpr int TotalEl = 24, TotalHeatMade = 25, TotalCool = 26;
inline constexpr int PersonPart = 36, SolarPart = 37;
}  // namespace MonthRow
using MonthRows = Range<0, 37>;

/// The rows of result terms, and the term behind each.
bool isTermRow(int row);
Term termOfRow(int row);

/// The heating system's energy of a supply unit (1 the first; 0 all together) for a consumer, a step of the
/// heating-system calculation (1 need, 2 produced, 3 bought, 4 cost, 5 CO2) and a month (0 the year), per m²
/// and times 1000, so that a whole building's kWh becomes Wh/m². Bought fuel counts in kWh. A step outside
/// 1 to 5, or 5 for a month, counts as -9999999 kWh for every unit, also one that the system lacks; a unit
/// that it lacks has 0 at the other steps. `unitCode` 1 to 3 is one of the table's units; any other gives 0.
float EVal_Spec(const Run& run, int unit, HeatConsumer consumer, int step, int month, DayPart part,
                int unitCode);

/// The year and the months of every row, taken from the latest run and scaled so that the months of a row
/// add up to its year.
class MonthValueToShow_Class {
public:
    /// The step of the second unit's rows; start() sets it to 1 (need).
    std::int16_t TypeVal = 1;

    /// Fills all anew from `run`.
    void start(const Run& run);

    /// The run's own year figure of a row: for TotalHeat the run's term, not the sum shown.
    float EValTotal(int row, DayPart part) const { return RawValues(row, 0, part); }
    /// What the table shows: month 0 the year, 1 to 12 the months, 13 to 15 nothing.
    float EVal1(int row, int month, DayPart part) const { return ShownValues(row, month, part); }

private:
    void SetYEARdata(const Run& run, DayPart part);
    void SetMONTHdata(const Run& run, DayPart part, int month);
    void SumAllMonths();

    using Table = Array<float, MonthRows, Range<0, 15>, DayPartsAndWhole>;
    /// Column 0 the year, 1 to 12 the months as calculated; 13 their sum, 14 whether they are scaled (1) or
    /// given a twelfth of the year each (0), 15 the factor or the twelfth.
    Table RawValues;
    Table ShownValues;  ///< columns 0 to 12
};
