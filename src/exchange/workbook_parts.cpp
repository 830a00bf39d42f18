/*
 * Finds the parts of an .xlsx package by following its relationships, and holds the XML steps that
 * readers of those parts share. The path runs from the package's top relationships to the workbook
 * part, and from that part's own relationships to its worksheets and shared strings. Nothing is
 * kept between calls: each function starts again from the package, and `file` serves only to name
 * the workbook in errors. The cell and string helpers instead move or follow a caller's XML
 * reader, which must stand on the right start element when they are called.
 */
#include "exchange/workbook_parts.h"

#include <QBuffer>
#include <QDir>
#include <QXmlStreamReader>
#include <algorithm>

#include "core/texts.h"
#include "exchange/workbook_reader.h"
#include "platform/error.h"

namespace workbook_parts {

namespace {

// Relationships are recognised by these types, compared whole, so a part may have any name or
// folder.
constexpr auto worksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr auto documentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr auto sharedStringsType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

// The reference points into the package itself, so it holds only while the package lives and its
// entries stay unchanged.
const QByteArray& partOf(const ZipPackage& package, const QString& part, const QString& file) {
    const QByteArray* contents = package.find(part);
    if (!contents) fail(file);
    return *contents;
}

}  // namespace

void fail(const QString& file) {
    throw FileError(Strings(17095).arg(file));  // could not be read as a workbook or a document
}

// The limit applies to the unpacked XML, and exactly `mostSheetBytes` still passes.
const QByteArray& sheetXml(const ZipPackage& package, const QString& part, const QString& file) {
    const QByteArray& xml = partOf(package, part, file);
    // A sheet of the workbook is larger than the %2 MB that a sheet may be, and what the limit is for
    if (xml.size() > mostSheetBytes)
        throw FileError(Strings(20900).arg(QDir::toNativeSeparators(file)).arg(mostSheetBytes / 1'000'000));
    return xml;
}

// An empty part stands for the package as a whole: without a slash `lastIndexOf` gives -1,
// `left(0)` is empty, and the result is "_rels/.rels".
QString relationsPart(const QString& part) {
    const qsizetype slash = part.lastIndexOf('/');
    return part.left(slash + 1) + "_rels/" + part.mid(slash + 1) + ".rels";
}

// From "xl/workbook.xml", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml" and
// "../media/a.png" becomes "media/a.png". A ".." above the top is ignored. An absolute target
// loses only its leading slash, as entry names in the package carry none.
QString resolve(const QString& fromPart, const QString& target) {
    if (target.startsWith('/')) return target.mid(1);
    QStringList path = fromPart.split('/');
    path.removeLast();
    for (const QString& step : target.split('/')) {
        if (step == "..") {
            if (!path.isEmpty()) path.removeLast();
        } else if (step != "." && !step.isEmpty()) {
            path.append(step);
        }
    }
    return path.join('/');
}

QList<Relation> relations(const ZipPackage& package, const QString& part, const QString& file) {
    QList<Relation> found;
    const QByteArray* contents = package.find(relationsPart(part));
    // A part without a relationships file simply has no relationships; only damaged XML is a
    // failure.
    if (!contents) return found;
    QXmlStreamReader xml(*contents);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship") continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = attributes.value("Target").toString();
        // An external target is an address outside the package. Resolving it would put a folder
        // before it and drop the empty step of its "//".
        const bool external = attributes.value("TargetMode") == u"External";
        found.append({attributes.value("Id").toString(), attributes.value("Type").toString(),
                      external ? target : resolve(part, target)});
    }
    if (xml.hasError()) fail(file);
    return found;
}

// Asks the package's top relationships first and falls back on the usual name. `fail` never
// returns, so the end needs no return value.
QString workbookPart(const ZipPackage& package, const QString& file) {
    for (const Relation& relation : relations(package, "", file))
        if (relation.type == documentType) return relation.target;
    if (package.find("xl/workbook.xml")) return "xl/workbook.xml";
    fail(file);
}

// Joins two lists: the workbook's <sheet> elements give names and order, its relationships give
// the parts. The id and the type must both match, which is how sheets of other kinds drop out. A
// worksheet whose part is absent fails the whole file.
QList<SheetPart> sheetParts(const ZipPackage& package, const QString& file) {
    const QString workbook = workbookPart(package, file);
    const QList<Relation> targets = relations(package, workbook, file);
    QList<SheetPart> sheets;
    QXmlStreamReader xml(partOf(package, workbook, file));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet") continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Looked up by namespace, since the prefix of this attribute, mostly "r", is the writer's
        // choice.
        const QString id = attributes.value(relationsNamespace, "id").toString();
        for (const Relation& relation : targets)
            if (relation.id == id && relation.type == worksheetType) {
                sheets.append({attributes.value("name").toString(), relation.target, id,
                               attributes.value("sheetId").toInt()});
                if (!package.find(relation.target)) fail(file);
            }
    }
    if (xml.hasError()) fail(file);
    return sheets;
}

// A missing or unusable row number reads as 0 and means the row after the last one. The column
// goes back to 0 so that a first cell without a reference lands in column 1.
void CellPlace::startRow(QXmlStreamReader& xml) {
    const int given = xml.attributes().value("r").toInt();
    row = given > 0 ? given : row + 1;
    column = 0;
}

// A cell's own reference sets the row as well as the column, and later cells count on from it:
// after "C5", a cell without a reference is at row 5, column 4.
bool CellPlace::startCell(QXmlStreamReader& xml, const QString& file) {
    const auto place = parseCellReference(xml.attributes().value("r"));
    if (place)
        std::tie(row, column) = *place;
    else
        ++column;
    // Catches a cell without a reference that comes before any row, while `row` is still 0.
    if (row < 1 || column < 1) fail(file);
    return place.has_value();
}

// The reader must stand on the item's start element; `level` counts the elements still open, with
// the item itself as the first. On broken XML the loop ends early with the text so far, so the
// caller has to check `hasError`.
QString stringItem(QXmlStreamReader& xml) {
    QString text;
    int level = 1;
    while (level > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++level;
            if (xml.name() == u"rPh") {
                xml.skipCurrentElement();
                // Skipping has already consumed the end tag, as `readElementText` does below, so
                // the level is lowered by hand. Otherwise the loop would run on past the item's
                // end.
                --level;
            } else if (xml.name() == u"t") {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --level;
            }
        } else if (xml.isEndElement()) {
            --level;
        }
    }
    // The workbook's escape for characters that XML cannot hold: _x000D_, and _x005F_ for "_" itself. Taken
    // in one pass, so that a text of many escapes is read as quickly as any other.
    if (!text.contains(u"_x")) return text;
    // `toUShort` is more lenient than four plain hex digits, about a sign for instance, so each
    // character is checked too.
    const auto isHexDigit = [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        bool escaped = false;
        // An escape takes seven characters. In "_x005F_x000D_" the first seven give "_", and the
        // remaining "x000D_" is copied as it stands, so the result is the literal text "_x000D_".
        if (text[at] == u'_' && at + 6 < text.size() && text[at + 1] == u'x' && text[at + 6] == u'_') {
            const QStringView digits = QStringView(text).mid(at + 2, 4);
            const ushort code = digits.toUShort(&escaped, 16);
            if (escaped && std::ranges::all_of(digits, isHexDigit)) {
                plain += QChar(code);
                at += 7;
                continue;
            }
        }
        plain += text[at++];
    }
    text = plain;
    return text;
}

// Cells refer to these strings by position, so every <si> adds one entry, even an empty one. A
// workbook without shared strings gives an empty list.
QStringList sharedStrings(const ZipPackage& package, const QString& file) {
    QStringList strings;
    const QString workbook = workbookPart(package, file);
    for (const Relation& relation : relations(package, workbook, file)) {
        if (relation.type != sharedStringsType) continue;
        // QBuffer takes only a pointer to non-const bytes; opened read-only, it leaves the
        // package's contents unchanged.
        QBuffer piecewise(const_cast<QByteArray*>(&sheetXml(package, relation.target, file)));
        piecewise.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&piecewise);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si") strings.append(stringItem(xml));
        }
        if (xml.hasError()) fail(file);
    }
    return strings;
}

}  // namespace workbook_parts
