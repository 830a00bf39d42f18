#pragma once

// The fixed sheet of the stored runs: peak powers and energies of the sixteen rows of the table of figures
// for each run shown, in the units that the user has chosen, and optionally the building's net needs.

#include "exchange/export_template.h"
#include "exchange/workbook.h"

class Messages;
struct ProgramSettings;
struct StoredRuns;

struct FullResultsSource {
    const StoredRuns& runs;
    const ProgramSettings& settings;
    QString projectFile;  ///< empty while the project has not been saved
    double changeTime;    ///< of the project, as the number yymmddhhmmss
};

/// A stored net need's peak power in the chosen unit: index 0 the cooling need, 1 the heating need; `part` 1
/// the day, 2 the night, 3 or 0 the whole day. Another index is told, and gives 0.
float GetEnergy(ExcelResults_Class& layout, const FullResultsSource& source, int index, int staple, int part,
                Messages* messages);

/// The sheet, one group of three columns per run from B on. The template's `AddProjectId`, `AddDescription`,
/// `DayAndNightValue`, `Powerneed` and `Energyneed` each add their part when they are 1.
Sheet fullResultsSheet(ExcelResults_Class& layout, const FullResultsSource& source, Messages* messages);

/// What goes to the clipboard with the sheet: the first run's powers and energies, A1 to D38. Nothing when
/// the energies are not written.
QString fullResultsClipboard(const ExcelResults_Class& layout, const Sheet& sheet);
