/*
 * Turns an .xlsx file into sheets of typed cell values and answers questions about them.
 * `readWorkbook` unpacks the package, picks the sheets, loads the shared strings once and hands
 * them to `readSheet` for each sheet. That walks the XML in one pass, with `CellPlace` tracking
 * the position and `readCell` the value, and fills a map sorted by row and then column. The
 * lookups work on that map alone and need neither the package nor the file any more. The two
 * reference functions at the end convert between "B3" and numbers.
 */
#include "exchange/workbook_reader.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include "core/number_format.h"
#include "exchange/workbook_parts.h"

using namespace workbook_parts;

namespace {

/// The value of one <c> element, read up to its end.
CellValue readCell(QXmlStreamReader& xml, const QStringList& shared, const QString& file) {
    // Taken before the reader moves on, as the attributes belong to the current element. The type
    // decides how <v> is understood, so the value is worked out only after the whole cell is read.
    const QString type = xml.attributes().value("t").toString();
    QString value;
    std::optional<QString> inlineText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"c") break;
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"v")
            value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"is")
            inlineText = stringItem(xml);
        else
            xml.skipCurrentElement();
    }
    if (type == u"inlineStr") return inlineText ? CellValue(*inlineText) : CellValue();
    // Here <v> is an index into the shared strings, from 0. This comes before the check for an
    // empty value, so a shared-string cell without a usable index fails the file instead of
    // counting as empty.
    if (type == u"s") {
        bool read = false;
        const int index = value.trimmed().toInt(&read);
        if (!read || index < 0 || index >= shared.size()) fail(file);
        return shared[index];
    }
    // A cell that has only a style carries no value. A formula whose text result is empty also
    // ends up as an empty cell here.
    if (value.isEmpty()) return {};
    if (type == u"str") return value;
    if (type == u"b") return value.trimmed() == u"1" || value.trimmed() == u"true";
    if (type == u"e") return CellError{value.trimmed()};
    // Any other type, or none, has to be a number; one cell that is not fails the whole file.
    bool read = false;
    const double number = value.trimmed().toDouble(&read);
    if (!read) fail(file);
    return number;
}

}  // namespace

ReadSheet readSheet(const ZipPackage& package, const SheetPart& part, const QStringList& shared,
                    const QString& file) {
    ReadSheet sheet{part.name, {}};
    // Read from the bytes piece by piece: the sheet as a whole text would take twice its size again.
    QBuffer piecewise(const_cast<QByteArray*>(&sheetXml(package, part.part, file)));
    piecewise.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&piecewise);
    CellPlace place;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"row") {
            place.startRow(xml);
        } else if (xml.name() == u"c") {
            // Needed for empty cells too, because a following cell without a reference is counted
            // from this one.
            place.startCell(xml, file);
            CellValue value = readCell(xml, shared, file);
            // Leaving out empty cells keeps `lastRow` and `lastColumn` to cells that hold
            // something. If a place occurs twice, the later value wins.
            if (!std::holds_alternative<std::monostate>(value))
                sheet.cells[{place.row, place.column}] = std::move(value);
        }
    }
    // The loop also ends on an XML error, so without this check a sheet cut off halfway would pass
    // for a complete one.
    if (xml.hasError()) fail(file);
    return sheet;
}

CellValue ReadSheet::at(int row, int column) const {
    const auto found = cells.find({row, column});
    return found == cells.end() ? CellValue() : found->second;
}

// Rows come first in the map's order, so its last key has the greatest row. Columns are not sorted
// across rows, so `lastColumn` goes through every cell: with cells at (2, 5) and (3, 1) the
// results are 3 and 5.
int ReadSheet::lastRow() const { return cells.empty() ? 0 : cells.rbegin()->first.first; }

int ReadSheet::lastColumn() const {
    int last = 0;
    for (const auto& [place, value] : cells) last = std::max(last, place.second);
    return last;
}

// The text "3,5" gives 3.5, but "1.234,5" turns into "1.234.5" and gives nothing. Truth values and
// errors never count as numbers.
std::optional<double> ReadSheet::number(int row, int column) const {
    const CellValue value = at(row, column);
    if (const double* number = std::get_if<double>(&value)) return *number;
    if (const QString* text = std::get_if<QString>(&value)) {
        bool read = false;
        const double number = QString(*text).trimmed().replace(',', '.').toDouble(&read);
        if (read) return number;
    }
    return std::nullopt;
}

QString ReadSheet::text(int row, int column) const {
    const CellValue value = at(row, column);
    if (const double* number = std::get_if<double>(&value)) return numberText(*number);
    if (const QString* text = std::get_if<QString>(&value)) return *text;
    if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "TRUE" : "FALSE";
    if (const CellError* error = std::get_if<CellError>(&value)) return error->code;
    return {};
}

// An exact match is sought first, so it wins over an earlier sheet that differs only in case. The
// pointer refers into `sheets` and holds only while that list is unchanged.
const ReadSheet* ReadWorkbook::sheet(const QString& name) const {
    for (const ReadSheet& sheet : sheets)
        if (sheet.name == name) return &sheet;
    for (const ReadSheet& sheet : sheets)
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0) return &sheet;
    return nullptr;
}

// Names in `only` that the workbook lacks are passed over silently. When no sheet remains, the
// shared strings are not read, so their size or damage cannot cause a failure.
ReadWorkbook readWorkbook(const QString& path, const QStringList& only) {
    const ZipPackage package = readZipPackage(path);
    QList<SheetPart> parts = sheetParts(package, path);
    if (!only.isEmpty())
        parts.removeIf([&](const SheetPart& part) { return !only.contains(part.name, Qt::CaseInsensitive); });
    const QStringList shared = parts.isEmpty() ? QStringList() : sharedStrings(package, path);
    ReadWorkbook workbook;
    for (const SheetPart& part : parts) workbook.sheets.append(readSheet(package, part, shared, path));
    return workbook;
}

// Letters count from 1 without a zero, hence the `rest - 1`. Column 28 gives 27 % 26 = 1, "B",
// then 27 / 26 = 1, "A": together "AB".
QString cellReference(int row, int column) {
    QString letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26) letters.prepend(QChar('A' + (rest - 1) % 26));
    return letters + QString::number(row);
}

// Reads the letters in base 26, so "AB" is 1 * 26 + 2 = 28. An empty reference gives nothing,
// which `CellPlace::startCell` takes as a cell without one.
std::optional<std::pair<int, int>> parseCellReference(QStringView reference) {
    qsizetype at = 0;
    const auto skipDollar = [&] {
        if (at < reference.size() && reference[at] == '$') ++at;
    };
    skipDollar();
    long column = 0;
    for (; at < reference.size() && reference[at].isLetter() && reference[at].toUpper() <= 'Z'; ++at) {
        column = column * 26 + (reference[at].toUpper().unicode() - 'A' + 1);
        // The greatest column, "XFD". Checking inside the loop also keeps a long run of letters
        // from overflowing.
        if (column > 16384) return std::nullopt;
    }
    skipDollar();
    bool read = false;
    const long row = reference.mid(at).toLong(&read);
    // `toLong` would accept a sign, as in "B+3", so the first character must be a digit. `front`
    // needs a character to look at, which `!read` ensures by being tested before it.
    if (column == 0 || !read || row < 1 || row > 1048576 || !reference.mid(at).front().isDigit())
        return std::nullopt;
    return std::pair{int(row), int(column)};
}
