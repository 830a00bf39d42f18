#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <variant>

#include "exchange/workbook.h"
#include "exchange/workbook_parts.h"
#include "exchange/zip_package.h"

/// Changes an existing .xlsx workbook: single cells, or whole sheets put in or replaced. Every other sheet,
/// cell, style and part of the workbook stays as it was. The changes are held until `save`.
///
/// A changed cell keeps its style and loses any formula it had; texts go in as inline strings. Formulas that
/// depend on the changed cells are worked out again when the workbook is next opened.
class WorkbookEditor {
public:
    /// Reads the workbook; throws a FileError that names it when it cannot be read.
    explicit WorkbookEditor(const QString& path);

    /// In the order that the workbook shows them, with sheets that were put in at the end.
    QStringList sheetNames() const;

    /// A sheet that the workbook lacks is added, empty but for the cell. What is not finite clears the cell.
    /// A number format, such as "0", goes into the cell's style; without one the cell's style stays as it is.
    void setNumber(const QString& sheet, int row, int column, double value, const QString& format = {});
    void setText(const QString& sheet, int row, int column, const QString& text);
    /// A truth value, which spreadsheets show as TRUE or FALSE.
    void setTruth(const QString& sheet, int row, int column, bool truth);
    /// Leaves the cell empty; its style stays.
    void clearCell(const QString& sheet, int row, int column);

    /// Gives a sheet of the workbook another name; false when there is no sheet `from` or `to` is taken.
    /// Formulas and defined names that refer to the sheet by its old name are left as they are.
    bool renameSheet(const QString& from, const QString& to);

    /// Replaces the sheet of that name, found regardless of case, with this one, or adds it at the end.
    void putSheet(const Sheet& sheet);

    /// How the cells of a column are aligned across.
    enum class Alignment { Left, Centre, Right };
    /// Formats a whole column as a spreadsheet's column commands do, after every other change: the width
    /// fitted to the longest of what the column holds; the column and each of its cells aligned as given and
    /// at the top, on one line, not turned, indented or shrunk; no cell of it merged with others. With
    /// `select` the sheet shows the column selected.
    void formatColumn(const QString& sheet, int column, Alignment alignment, bool select = false);

    /// Writes the changed workbook. The file is replaced only after a good write; a FileError names it.
    void save(const QString& path) const;

private:
    using Edit = std::variant<std::monostate, double, QString, bool>;
    struct PutSheet {
        Sheet sheet;
        QString part;  ///< empty for a sheet that the workbook lacks
    };

    struct ColumnFormat {
        QString sheet;
        int column = 0;
        Alignment alignment = Alignment::Left;
        bool select = false;
    };

    int sheetIndex(const QString& name) const;
    void edit(const QString& sheet, int row, int column, Edit value, const QString& format = {});

    QString path_;
    ZipPackage package_;
    QList<workbook_parts::SheetPart> sheets_;
    std::map<QString, std::map<std::pair<int, int>, Edit>> edits_;  ///< by part
    std::map<QString, std::map<std::pair<int, int>, QString>>
        formats_;  ///< the edits' number formats, by part
    QList<PutSheet> putSheets_;
    std::map<QString, QString> renamed_;  ///< new names by part
    QList<ColumnFormat> columnFormats_;
};
