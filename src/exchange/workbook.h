#pragma once

#include <QList>
#include <QString>
#include <map>
#include <variant>

struct SheetCell {
    std::variant<QString, double> value;
    bool bold = false;
    QString format;     ///< of a number, such as "0.00"; empty for the spreadsheet's own
    bool wrap = false;  ///< a text too long for its column runs on over more lines
};

/// One sheet of a workbook. Rows and columns count from 1, as in a spreadsheet.
struct Sheet {
    QString name;
    std::map<std::pair<int, int>, SheetCell> cells;  ///< by row and column
    std::map<int, double> columnWidths;              ///< in characters
    std::map<int, double> rowHeights;                ///< in points; kept by the writer of new workbooks

    /// A text stays a text, even where it looks like a number or a formula. The workbook is written directly,
    /// not typed into a running spreadsheet that guesses a cell's kind from its text: each caller hands a
    /// figure as a number (setNumber) and a text as a text, so a name or note that begins with "=" or reads
    /// like a figure is shown as it was written, never calculated.
    void setText(int row, int column, const QString& text, bool bold = false);
    /// What is not finite leaves the cell empty.
    void setNumber(int row, int column, double number, const QString& format = {}, bool bold = false);
    /// A stored single-precision figure goes in as its shortest decimal: 3.65 and not 3.650000095367432.
    void setNumber(int row, int column, float number, const QString& format = {}, bool bold = false);

    /// The cells from A1 to the one given, for pasting into a spreadsheet.
    QString tabSeparated(int lastRow, int lastColumn) const;
};

/// Writes an .xlsx file. On failure the old file stays, and a FileError names it.
void writeWorkbook(const QString& path, const QList<Sheet>& sheets);
