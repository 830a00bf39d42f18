#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <variant>

/// A cell that a spreadsheet could not work out, such as "#DIV/0!" or "#N/A".
struct CellError {
    QString code;
    bool operator==(const CellError&) const = default;
};

/// What a cell holds: nothing, a number, a text, a truth value or an error. A formula's cell holds the value
/// that the spreadsheet last worked out for it.
using CellValue = std::variant<std::monostate, double, QString, bool, CellError>;

/// One sheet of a workbook as it was read. Rows and columns count from 1, as in a spreadsheet.
struct ReadSheet {
    QString name;
    std::map<std::pair<int, int>, CellValue> cells;  ///< by row and column; empty cells are left out

    /// Nothing where the cell is empty or lies outside the sheet.
    CellValue at(int row, int column) const;
    /// The last row and column that hold something; 0 on an empty sheet.
    int lastRow() const;
    int lastColumn() const;

    /// The cell's number, or nothing where it holds none. A text that reads as a number, with a point or a
    /// comma, counts as one.
    std::optional<double> number(int row, int column) const;
    /// The cell as text: a number in its shortest form, a truth value as "TRUE" or "FALSE", an error's code.
    QString text(int row, int column) const;
};

struct ReadWorkbook {
    QList<ReadSheet> sheets;  ///< in the order that the workbook shows them

    /// The sheet of that name, found regardless of case as spreadsheets do; nothing when there is none.
    const ReadSheet* sheet(const QString& name) const;
};

/// Reads an .xlsx workbook: every sheet, or only those named in `only` (regardless of case). Throws a
/// FileError that names the file when it cannot be read or makes no sense, or when a sheet that is read, or
/// the texts of the sheets, hold more than `workbook_parts::mostSheetBytes`.
ReadWorkbook readWorkbook(const QString& path, const QStringList& only = {});

struct ZipPackage;
namespace workbook_parts {
struct SheetPart;
}
/// One sheet of a package already in memory, with the workbook's shared strings; throws as `readWorkbook`.
ReadSheet readSheet(const ZipPackage& package, const workbook_parts::SheetPart& part,
                    const QStringList& shared, const QString& file);

/// "B3" for row 3 and column 2.
QString cellReference(int row, int column);
/// Row and column of a reference such as "B3" or "$B$3"; nothing when it is none.
std::optional<std::pair<int, int>> parseCellReference(QStringView reference);
