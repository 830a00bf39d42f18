#pragma once

// What the print selection has ticked, and the sheets that it stands for.

#include <array>

#include "core/array.h"
#include "printing/selection/sheets.h"

struct Project;
struct StandardPrint;

/// The sheet boxes are numbered as the standard print set stores them.
struct PrintChoices {
    using Sheets = Range<0, 22>;
    using Diagrams = Range<0, 25>;

    Array<bool, Sheets> Qption;           ///< sheet i is printed
    Array<bool, Sheets> AutoPrint;        ///< only when the project has something for it
    Array<bool, Diagrams> DurationCheck;  ///< diagram i: 3 × kind + day part on weekdays, then the two bar
                                          ///< charts, then 14 + 4 × day part + kind on holidays
    EnergyUnit EneVal1 = EnergyUnit::kWh_m2;  ///< units of result tables 1 and 2
    EnergyUnit EneVal2 = EnergyUnit::kWh_m2;
    PowerUnit EffVal1 = PowerUnit::W_m2;
    PowerUnit EffVal2 = PowerUnit::W_m2;
    std::array<int, 3> SelectUnit{};  ///< the stored run of each result table, from 1; 0 for all
    bool operator==(const PrintChoices&) const = default;
};

/// Nothing ticked, the "Auto" boxes as they come.
PrintChoices freshChoices();

/// The standard print set. Diagrams 0 to 25 are kept; a run that is no longer stored becomes all runs.
void loadStandardSet(PrintChoices& choices, const StandardPrint& set, int storedRuns);
void storeStandardSet(const PrintChoices& choices, StandardPrint& set);

/// Sheet boxes that the dialog never shows, and which print nothing of their own.
constexpr bool isHiddenSheet(int box) { return box == 5 || box == 11 || box == 15; }

/// The sheet of a box, where it has one.
std::optional<SheetChoice> sheetOfBox(int box, const PrintChoices& choices);
/// The sheet of a diagram box.
SheetChoice sheetOfDiagram(int box);

/// Whether the project has a holiday of its own for the climate-control system, the loads or both.
bool holidayShown(const Project& project);
/// The boxes that the project offers: holiday variants only where there is a holiday.
bool isOfferedSheet(int box, const Project& project);
bool isOfferedDiagram(int box, const Project& project);

/// The ticked sheets in the order in which they print: diagrams first, then the sheets.
QList<SheetChoice> chosenSheets(const PrintChoices& choices, const Project& project);

/// The result tables' choice of run and units.
std::array<ResultTableChoice, 3> tableChoices(const PrintChoices& choices);
