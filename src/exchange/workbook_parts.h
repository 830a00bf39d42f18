#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exchange/zip_package.h"

class QXmlStreamReader;

/// Where the parts of a workbook package lie: the workbook part, its sheets and its shared strings. Used by
/// the reader and the editor alike.
namespace workbook_parts {

/// The main namespace of a workbook's XML, and that of its relationships.
inline constexpr auto mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr auto relationsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct SheetPart {
    QString name;
    QString part;        ///< in the package: "xl/worksheets/sheet1.xml"
    QString relationId;  ///< in the workbook's relationships: "rId1"
    int sheetId = 0;
};

/// What a failure to read the package `file` throws.
[[noreturn]] void fail(const QString& file);

/// The sheets that the program reads (a building's input, variants, results by run) hold some ten thousand
/// cells at most, well under 1 MB; 4 MB holds a year of hours in ten columns. A sheet, or the shared strings
/// of all sheets, of more is refused rather than read for seconds.
inline constexpr qsizetype mostSheetBytes = 4'000'000;
/// The XML of a sheet or of the shared strings; throws a FileError that names `file` when the package lacks
/// it or it holds more than `mostSheetBytes`.
const QByteArray& sheetXml(const ZipPackage& package, const QString& part, const QString& file);

/// The workbook part: "xl/workbook.xml" in every package seen, but the package says where.
QString workbookPart(const ZipPackage& package, const QString& file);
/// The relationships file of a part: "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString relationsPart(const QString& part);
/// A relationship's target, relative to the folder of `fromPart` or absolute from the package's top.
QString resolve(const QString& fromPart, const QString& target);

/// The relationships of a part by their id, with their targets resolved; empty when it has none.
struct Relation {
    QString id;
    QString type;
    QString target;
};
QList<Relation> relations(const ZipPackage& package, const QString& part, const QString& file);

/// The sheets in the order that the workbook shows them. Sheets of charts and macros are left out.
QList<SheetPart> sheetParts(const ZipPackage& package, const QString& file);
/// The workbook's shared strings by their index.
QStringList sharedStrings(const ZipPackage& package, const QString& file);

/// Where the rows and cells of a worksheet lie, followed through its XML: a row or a cell without a
/// reference follows the one before it.
struct CellPlace {
    int row = 0;
    int column = 0;
    /// At the start of a <row>.
    void startRow(QXmlStreamReader& xml);
    /// At the start of a <c>: false when the cell had no reference of its own.
    bool startCell(QXmlStreamReader& xml, const QString& file);
};

/// The text of a string item (an element with <t> and perhaps runs <r><t>), read up to its end; phonetic
/// guides are left out.
QString stringItem(QXmlStreamReader& xml);

}  // namespace workbook_parts
