#pragma once

// The monthly table as the window, its printout and its workbook show it: captions, headings and figures in
// the unit that the user chose.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "core/indices.h"

struct ProgramSettings;
struct Project;
struct Run;

/// The table's columns: the year and the twelve months, or under YearTable the year by day type and day part.
inline constexpr int monthTableColumns = 13;
inline constexpr int yearTableColumns = 9;

enum class MonthTableType { Months = 0, Year = 1 };
enum class MonthQuantity { Energy = 0, Power = 1 };
/// Of energy kWh, MWh and Wh/m²; of power kW, MW and W/m².
enum class MonthUnit { Kilo = 0, Mega = 1, PerArea = 2 };
/// Which figure of the heating system the heat-production rows show.
enum class ProductionKind { Produced = 0, Bought = 1, Cost = 2 };

/// What the user has chosen in the monthly table.
struct MonthTableChoice {
    DayType dayType = DayType::Workday;  ///< whose sets the cells behind the table read
    MonthTableType tableType = MonthTableType::Months;
    DayPart dayPart = DayPart::WholeDay;
    MonthQuantity quantity = MonthQuantity::Energy;
    MonthUnit unit = MonthUnit::Kilo;
    bool partOfYear = false;  ///< the operating days of the months count
    ProductionKind production = ProductionKind::Produced;
    bool unitTotals = true;              ///< the heat-production rows show the totals of up to four units
    std::array<bool, 10> unitShown{[] {  ///< by the unit's place 1 to 9
        std::array<bool, 10> all;
        all.fill(true);
        return all;
    }()};
    /// What counts as electricity in the totals: total heat, the electricity total, the chillers'
    /// electricity, the heat of the first unit and that of the other units. A box is ticked or cleared, never
    /// in a third state (the chillers' box may be out of use, but keeps its tick or none), so each counts on
    /// one side.
    std::array<bool, 5> electricity{false, true, false, false, false};
};

/// The box that says whether the chillers' electricity counts. A cooling factor of exactly 1 is district
/// cooling, which buys no electricity.
struct CoolingElectricityBox {
    bool ticked = false;
    bool enabled = false;
    bool visible = true;
};
CoolingElectricityBox coolingElectricityBox(const Project& project);

enum class MonthRowGroup { Heat, Electricity, Cooling, FreeHeat, Production, Totals };

struct MonthTableRow {
    int number = 0;  ///< the row's number in the month values
    MonthRowGroup group = MonthRowGroup::Heat;
    QString caption;
    bool shown = true;
    std::array<std::optional<float>, monthTableColumns> values;  ///< in the table's unit; empty: no figure
    std::array<QString, monthTableColumns> texts;                ///< as shown
    QString unit;  ///< of the heat-production rows, which have their own
};

struct MonthTable {
    QString heading;  ///< the quantity and its unit, above the captions
    std::array<QString, monthTableColumns> heads;
    int columns = monthTableColumns;  ///< how many of them are shown
    int headPoints = 8;               ///< the type of the heads: the year table's are smaller
    QList<MonthTableRow> rows;        ///< top to bottom
    QString production;               ///< what the heat-production rows show

    /// Throws an Error for a number that is no row of the table.
    const MonthTableRow& row(int number) const;
};

/// "Producerad värme", "Köpt energi", "Kostnad": the kinds of heat production in the table's own words.
QStringList productionKindNames();

/// The caption of each group, spaced out as the table writes it.
QString groupCaption(MonthRowGroup group);

/// The table's heading: "Energy [kWh]", or the cost or the peak power with their units. `forTable` false
/// gives the wording of diagrams.
QString HeadWithSort(MonthQuantity quantity, bool forTable, MonthUnit unit, const ProgramSettings& settings);

/// The heads of the thirteen columns.
std::array<QString, monthTableColumns> monthTableHeads(MonthTableType type);

/// The printout's heading names the quantity and the unit in its own words.
enum class MonthTableStyle { Screen, Print };

/// The whole table of the latest run.
MonthTable monthTable(const Run& run, const MonthTableChoice& choice, const ProgramSettings& settings,
                      MonthTableStyle style = MonthTableStyle::Screen);
