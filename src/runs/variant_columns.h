#pragma once

// The input sheet of a workbook of variants: one labelled row per project value, the open project's values
// in column B and each further column one variant. Rows 1 and 2 are the head, 3 to 125 the data. Values that
// exist per day type are those of the day type being edited.

#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "core/indices.h"

struct Project;

/// A value as the sheet holds it: a single-precision number, a whole number, a truth value or a text.
using InputValue = std::variant<std::monostate, float, std::int16_t, bool, QString>;

/// One row of the input sheet as it is written.
struct InputRow {
    int row = 0;
    QString label;     ///< column A
    InputValue value;  ///< column B; nothing in the three rows without a value
    QString unit;      ///< column C; empty where none is written
};

/// The rows 1 to 125 for `project` on `day`. The room-type rows carry the last room type, whose number the
/// labels show.
std::vector<InputRow> inputRows(const Project& project, DayType day);

/// A cell of a variant column as it was read.
struct InputCell {
    enum class Kind { Empty, Number, Text, Truth, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;  ///< of a text, or the code of an error
    bool truth = false;
};

/// What reading a column did.
struct VariantReading {
    int failedRow = 0;  ///< the row whose cell could not be taken, which ended the reading; 0 when none did
    bool complete = false;         ///< every row was taken, and the room types and coincidences were set
    QString heatFile;              ///< row 124: the heat-supply file that the variant names
    bool heatFileMissing = false;  ///< that file is not there: "Cant find heat file!"
};

/// What a look at the heat-supply file of row 124 found.
enum class HeatFile { Missing, Readable, Unreadable };

/// Reads one variant column into `project` on `day`; `cell(row)` gives the column's cell in that row. Row
/// by row: the first cell that cannot be taken as its value's type ends the reading, and the rows before keep
/// their new values. A complete reading leaves one room type, with the coincidence factors 1. `look` finds
/// the heat-supply file of row 124; one that is there but cannot be opened ends the reading at that row.
VariantReading readVariantColumn(Project& project, DayType day, const std::function<InputCell(int row)>& cell,
                                 const std::function<HeatFile(const QString&)>& look);

/// The columns that a sheet has, "A" to "XFD".
inline constexpr int mostSheetColumns = 16384;
/// Column letters to number, "A" = 1, "Z" = 26, "AA" = 27, "ZZ" = 702, "AAA" = 703; the letters count in
/// upper case. 0 for an empty text, one that is not all letters, or a column beyond the sheet's last.
int columnNumber(const QString& letters);
/// The number back to its letters.
QString columnLetters(int number);
