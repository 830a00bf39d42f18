/*
 * Gathers changes to an .xlsx file in memory and applies them by cutting and joining the XML text
 * of its parts, so that markup outside the changed places stays as it was read. Cell edits, whole
 * put sheets, renames and column formats wait in the editor's lists until save(), which works on a
 * copy of the package. There the cell edits go in first, then put sheets, renames and the
 * recalculation marks, and the column formats last, because they measure the finished sheets. One
 * Styles object serves the whole save: each step may add fonts or formats to it, so its part is
 * stored just before the package is written.
 */
#include "exchange/workbook_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "exchange/workbook_reader.h"

using namespace workbook_parts;

namespace {

constexpr auto worksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr auto calcChainType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain";
constexpr auto worksheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// Serves element text and attribute values alike, as the quotation mark is escaped too. The order
// matters: markup first, then texts that look like an escape, then control characters. Were the
// last two swapped, the escapes made for control characters would be escaped again.
QString escaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    // XML cannot hold most control characters; the workbook's own escape _xHHHH_ stands for them, and for a
    // text that would read as one.
    static const QRegularExpression lookalike("_(x[0-9A-Fa-f]{4}_)");
    // The underscore that opens the lookalike is itself written as an escape: "_x0041_" becomes
    // "_x005F_x0041_", which a spreadsheet reads back as the seven characters typed and not as
    // "A".
    out.replace(lookalike, "_x005F_\\1");
    QString clean;
    // Tab, line feed and carriage return are allowed in XML and pass through. A character of code
    // 0x1F becomes "_x001F_": toUpper() raises the hex digits, and the replacement brings back the
    // small x that it raised with them.
    for (const QChar c : out) {
        if (c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r')
            clean += QString("_x%1_").arg(c.unicode(), 4, 16, QChar('0')).toUpper().replace("_X", "_x");
        else
            clean += c;
    }
    return clean;
}

// Without a precision, to_chars gives the shortest digits that read back as the same double, with
// a point whatever the locale: 0.1 gives "0.1". It writes no closing zero, so the length comes
// from the returned end. 32 characters hold the longest such form of a double.
QString numberXml(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

/// One cell as XML; an empty one without style gives nothing.
QString cellXml(int row, int column, const QString& style,
                const std::variant<std::monostate, double, QString, bool>& value) {
    // The head is left open, without ">", so that each branch below can add its type attribute or
    // close the tag.
    const QString head = QString("<c r=\"%1\"").arg(cellReference(row, column)) +
                         (style.isEmpty() ? QString() : QString(" s=\"%1\"").arg(style));
    if (const double* number = std::get_if<double>(&value))
        return head + "><v>" + numberXml(*number) + "</v></c>";
    if (const bool* truth = std::get_if<bool>(&value))
        return head + " t=\"b\"><v>" + (*truth ? "1" : "0") + "</v></c>";
    // The text stands in the cell itself, so the workbook's shared strings need no change.
    // xml:space="preserve" keeps spaces at its start and end.
    if (const QString* text = std::get_if<QString>(&value))
        return head + " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + escaped(*text) + "</t></is></c>";
    // A cleared cell that has a style stays as a bare tag, such as <c r="B2" s="3"/>, so its look
    // outlives its contents. The empty string otherwise returned tells save() to drop the cell
    // from its row.
    return style.isEmpty() ? QString() : head + "/>";
}

/// The rows of a worksheet's data, as XML to keep or to make anew.
struct Rows {
    // A row's number is the key in `rows`, and its spans could be wrong once cells are added or
    // removed, so neither is kept among the attributes.
    struct Row {
        QString attributes;             ///< of the <row> tag, without its number and spans
        std::map<int, QString> cells;   ///< XML by column
        // Filled from the file for cells that name a style, and not changed when `cells` is.
        // save() looks here for the style that a cell had before its XML is replaced.
        std::map<int, QString> styles;  ///< of the cells, by column
    };
    std::map<int, Row> rows;

    // The maps give rows and columns in rising order, which the format asks for, wherever a cell
    // was put in. A row without cells is still written, since its attributes may hold a height or
    // a style.
    QString xml() const {
        QString out = "<sheetData>";
        for (const auto& [number, row] : rows) {
            out += QString("<row r=\"%1\"").arg(number) + row.attributes;
            if (row.cells.empty()) {
                out += "/>";
                continue;
            }
            out += ">";
            for (const auto& [column, cell] : row.cells) out += cell;
            out += "</row>";
        }
        return out + "</sheetData>";
    }

    // Zero stands for "none seen yet", which works because rows and columns count from 1. Rows
    // without cells do not widen the range. Cells at row 2, column 3 and row 5, column 1 give
    // "A2:C5"; a single cell gives its own reference, and a sheet without cells "A1".
    QString extent() const {
        int top = 0, left = 0, bottom = 0, right = 0;
        for (const auto& [number, row] : rows)
            for (const auto& [column, cell] : row.cells) {
                top = top ? std::min(top, number) : number;
                bottom = std::max(bottom, number);
                left = left ? std::min(left, column) : column;
                right = std::max(right, column);
            }
        if (!top) return "A1";
        const QString first = cellReference(top, left);
        const QString last = cellReference(bottom, right);
        return first == last ? first : first + ":" + last;
    }
};

// The reader hands out attribute values with their escapes resolved, so they are escaped again
// here. Each attribute starts with a space and can follow the tag name directly.
QString attributeXml(const QXmlStreamAttributes& attributes, const QStringList& leaveOut) {
    QString out;
    for (const QXmlStreamAttribute& attribute : attributes)
        if (!leaveOut.contains(attribute.qualifiedName().toString()))
            out += QString(" %1=\"%2\"")
                       .arg(attribute.qualifiedName().toString(), escaped(attribute.value().toString()));
    return out;
}

/// A worksheet split around its data: the XML before <sheetData>, the rows, and the XML after it.
struct SplitSheet {
    QString before;
    Rows rows;
    QString after;

    SplitSheet(const QByteArray& bytes, const QString& file) {
        // The reader runs over the decoded text and not the bytes, so that its characterOffset()
        // can be used as an index into `text`.
        const QString text = QString::fromUtf8(bytes);
        QXmlStreamReader xml(text);
        qint64 start = 0;
        qint64 dataStart = -1;
        CellPlace place;
        while (!xml.atEnd()) {
            // Taken before the next token is read, this is the offset where that token begins.
            // characterOffset() after reading gives its end, and the two cut the element out
            // unchanged.
            start = xml.characterOffset();
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheetData" && dataStart < 0) {
                dataStart = start;
            } else if (xml.isEndElement() && xml.name() == u"sheetData") {
                // The end tag is reported for an empty <sheetData/> as well, so `before` and
                // `after` are set there too. Rows.xml() writes the element anew between them.
                before = text.left(dataStart);
                after = text.mid(xml.characterOffset());
            } else if (xml.isStartElement() && xml.name() == u"row" && dataStart >= 0) {
                place.startRow(xml);
                // Indexing makes the entry even when the row turns out to hold no cells, so that
                // rows with only a height or style are kept.
                rows.rows[place.row].attributes = attributeXml(xml.attributes(), {"r", "spans"});
            } else if (xml.isStartElement() && xml.name() == u"c" && dataStart >= 0) {
                const bool referenced = place.startCell(xml, file);
                const auto [row, column] = place;
                // The style must be read before skipCurrentElement(), which moves the reader on to
                // the cell's end tag, where the start tag's attributes are gone.
                const QString style = xml.attributes().value("s").toString();
                xml.skipCurrentElement();
                QString cell = text.mid(start, xml.characterOffset() - start);
                // A cell may leave out its reference and take its place from the cells before it.
                // Once cells are put in or removed that place would shift, so it is written out:
                // <c><v>5</v></c> in row 2, column 4 becomes <c r="D2"><v>5</v></c>. The 2 is the
                // length of "<c".
                if (!referenced) cell.insert(2, QString(" r=\"%1\"").arg(cellReference(row, column)));
                rows.rows[row].cells[column] = cell;
                if (!style.isEmpty()) rows.rows[row].styles[column] = style;
            }
        }
        if (xml.hasError() || dataStart < 0) fail(file);
    }

    // Where the sheet states its dimension, the value is brought up to date with the cells; a
    // sheet without one gets none. The extent begins with a letter, so it cannot run into the
    // digit of the back reference \1.
    QString xml() const {
        static const QRegularExpression dimension(R"((<dimension\s+ref=")[^"]*")");
        QString head = before;
        head.replace(dimension, "\\1" + rows.extent() + "\"");
        return head + rows.xml() + after;
    }
};

/// The styles that bold and number formats of put-in sheets need, added to the workbook's own. A font, number
/// format or cell format that the workbook holds already is used as it stands, so that saving again does not
/// grow the file.
class Styles {
public:
    // The position of a font or cell format in its list is the index by which others refer to it,
    // so both lists are kept in file order. When the workbook has no styles part, the constructor
    // returns early, usable_ stays false, and the methods below hand back what they were given or
    // nothing.
    Styles(ZipPackage& package, const QString& workbook, const QString& file) : package_(package) {
        for (const Relation& relation : relations(package, workbook, file))
            if (relation.type.endsWith("/styles")) part_ = relation.target;
        if (const QByteArray* contents = part_.isEmpty() ? nullptr : package.find(part_))
            xml_ = QString::fromUtf8(*contents);
        if (xml_.isEmpty()) return;
        QXmlStreamReader xml(xml_);
        QString parent;
        while (!xml.atEnd()) {
            const qint64 start = xml.characterOffset();
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const QStringView name = xml.name();
            // `parent` tells apart elements of the same name in different lists. The xf entries
            // under cellStyleXfs come before cellXfs and must not be counted, or every index after
            // them would be wrong; differential formats (dxfs) hold fonts and number formats of
            // their own.
            if (name == u"fonts" || name == u"cellXfs" || name == u"numFmts") {
                parent = name.toString();
            } else if (name == u"font" && parent == u"fonts") {
                ++fonts_;
                xml.skipCurrentElement();
                fontXml_.append(xml_.mid(start, xml.characterOffset() - start));
                if (firstFont_.isEmpty()) firstFont_ = fontXml_.last();
            } else if (name == u"xf" && parent == u"cellXfs") {
                ++cellFormats_;
                xml.skipCurrentElement();
                cellFormatXml_.append(xml_.mid(start, xml.characterOffset() - start));
            } else if (name == u"numFmt" && parent == u"numFmts") {
                const int id = xml.attributes().value("numFmtId").toInt();
                // Of two entries with the same code, the first id is kept. The next free id stays
                // above each id found: with 170 as the highest, the first new format gets 171.
                numberFormats_.try_emplace(xml.attributes().value("formatCode").toString(), id);
                nextNumberFormat_ = std::max(nextNumberFormat_, id + 1);
            } else if (name == u"dxfs" || name == u"cellStyles") {
                parent.clear();
            }
        }
        // Besides one font to copy and one cell format to start from, the two end tags must be
        // there as plain text, because insert() looks for them to place new entries.
        usable_ = !xml.hasError() && fonts_ > 0 && cellFormats_ > 0 && xml_.contains("</fonts>") &&
                  xml_.contains("</cellXfs>");
    }

    /// The style index of a cell; empty for the workbook's default.
    QString of(const SheetCell& cell) {
        if ((!cell.bold && cell.format.isEmpty()) || !usable_) return {};
        // The reference points into the map, so setting `index` further down also remembers it. An
        // empty string means that this pair of bold and format has not been made yet.
        QString& index = made_[{cell.bold, cell.format}];
        if (!index.isEmpty()) return index;
        int font = 0;
        if (cell.bold) {
            if (boldFont_ < 0) {
                QString bold = firstFont_;
                // An existing <b/> is taken out before one is put in at the front, so a first font
                // that is bold already does not get two. <font><sz val="11"/></font> becomes
                // <font><b/><sz val="11"/></font>, and a self-closed <font/> is opened first.
                bold.replace(QRegularExpression("<b\\s*/>"), "");
                const qsizetype close = bold.indexOf('>');
                if (bold[close - 1] == '/')
                    bold = bold.left(close - 1) + "><b/></font>";
                else
                    bold.insert(close + 1, "<b/>");
                // The comparison is by exact text. A bold font added by an earlier save is built
                // the same way from the same first font, so it is found here instead of being
                // added again.
                boldFont_ = int(fontXml_.indexOf(bold));
                if (boldFont_ < 0) {
                    insert("fonts", bold, fonts_);
                    fontXml_.append(bold);
                    // The new font stands at the end of the list, so its index is the count before
                    // it: with three fonts it gets index 3 and fonts_ becomes 4. insert() has to
                    // see the old count, which is why the increment comes last.
                    boldFont_ = fonts_++;
                    changed_ = true;
                }
            }
            font = boldFont_;
        }
        const int numberFormat = cell.format.isEmpty() ? 0 : numberFormatOf(cell.format);
        index = addCellFormat(
            QString("<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"0\" borderId=\"0\" xfId=\"0\"%3%4/>")
                .arg(numberFormat)
                .arg(font)
                .arg(cell.bold ? " applyFont=\"1\"" : "")
                .arg(numberFormat ? " applyNumberFormat=\"1\"" : ""));
        return index;
    }

    /// The style index of `base` aligned across as given and at the top, with no other alignment: on one
    /// line, not turned, indented or shrunk. Empty `base` is the workbook's default; without styles it stays.
    QString aligned(const QString& base, WorkbookEditor::Alignment alignment) {
        const int from = base.isEmpty() ? 0 : base.toInt();
        // Covers a style index that the workbook does not hold; the cell then keeps the one it
        // has.
        if (!usable_ || from < 0 || from >= cellFormatXml_.size()) return base;
        QString& index = alignedMade_[{from, alignment}];
        if (!index.isEmpty()) return index;
        static const QRegularExpression oldAlignment(
            R"(<alignment\b[^>]*/>|<alignment\b[^>]*>.*?</alignment>)",
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression applied(R"(\sapplyAlignment="[^"]*")");
        // A copy, so the format in the list stays as it is for the other cells that use it.
        QString xf = cellFormatXml_[from];
        xf.remove(oldAlignment);
        const qsizetype headEnd = xf.indexOf('>');
        const bool closed = xf[headEnd - 1] == '/';
        // A self-closed tag is opened to take the alignment as a child: <xf numFmtId="0"/> turned
        // left becomes <xf numFmtId="0" applyAlignment="1"><alignment horizontal="left"
        // vertical="top"/></xf>. The alignment goes in ahead of any other child, such as the
        // protection, as the format's order asks.
        QString head = xf.left(closed ? headEnd - 1 : headEnd).remove(applied) + " applyAlignment=\"1\">";
        const QString across = alignment == WorkbookEditor::Alignment::Left     ? "left"
                               : alignment == WorkbookEditor::Alignment::Centre ? "center"
                                                                                : "right";
        head += QString("<alignment horizontal=\"%1\" vertical=\"top\"/>").arg(across);
        index = addCellFormat(closed ? head + "</xf>" : head + xf.mid(headEnd + 1));
        return index;
    }

    /// The style index of `base` with the number format `format` and all else as it was. Empty `base` is the
    /// workbook's default; without styles it stays.
    QString withNumberFormat(const QString& base, const QString& format) {
        const int from = base.isEmpty() ? 0 : base.toInt();
        if (!usable_ || from < 0 || from >= cellFormatXml_.size()) return base;
        // Both attributes are removed before they are written again, since an attribute given
        // twice would make the XML invalid. The leading \s takes the space before them as well.
        static const QRegularExpression oldFormat(R"(\s(numFmtId|applyNumberFormat)="[^"]*")");
        QString xf = cellFormatXml_[from];
        xf.remove(oldFormat);
        xf.insert(xf.indexOf("<xf") + QStringView(u"<xf").size(),
                  QString(" numFmtId=\"%1\" applyNumberFormat=\"1\"").arg(numberFormatOf(format)));
        // Many cells with the same base and format end up with one entry, because addCellFormat()
        // finds the text made for the first of them.
        return addCellFormat(xf);
    }

    // Must run after the last call that can add a style, since only here does xml_ go back into
    // the package. Without additions the part is left as it was.
    void store() const {
        if (changed_) package_.put(part_, xml_.toUtf8());
    }

private:
    /// The id of a number format, added to the workbook's where it lacks it.
    int numberFormatOf(const QString& format) {
        // The key is the plain code, as the reader gives it, while the entry in the XML is
        // escaped: 0.0"kg" is looked up like that and written as 0.0&quot;kg&quot;.
        const auto [known, added] = numberFormats_.try_emplace(format, nextNumberFormat_);
        if (added) {
            ++nextNumberFormat_;
            const QString entry = QString("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>")
                                      .arg(known->second)
                                      .arg(escaped(format));
            if (xml_.contains("</numFmts>")) {
                // The count of this list is not kept in a member, and -1 tells insert() to add one
                // to the number in the file.
                insert("numFmts", entry, -1);
            } else {
                // numFmts has to be the first child of styleSheet, so a new list goes directly
                // behind that opening tag. It has no count attribute, and insert() leaves it
                // without one when more formats follow.
                const qsizetype head = xml_.indexOf('>', xml_.indexOf("<styleSheet")) + 1;
                xml_.insert(head, "<numFmts>" + entry + "</numFmts>");
            }
            changed_ = true;
        }
        return known->second;
    }

    // Returns the position of an equal entry or adds one at the end. The XML, cellFormatXml_ and
    // cellFormats_ must grow together: the list position is the index that cells write into their
    // s attribute.
    QString addCellFormat(const QString& xf) {
        if (const qsizetype known = cellFormatXml_.indexOf(xf); known >= 0) return QString::number(known);
        insert("cellXfs", xf, cellFormats_);
        cellFormatXml_.append(xf);
        changed_ = true;
        return QString::number(cellFormats_++);
    }

    /// Adds an entry at the end of a list, and corrects the list's count.
    void insert(const QString& list, const QString& entry, int countBefore) {
        // The entry goes in first and the count is searched for afterwards, so the match offsets
        // fit the text as it then stands.
        xml_.insert(xml_.indexOf("</" + list + ">"), entry);
        const QRegularExpression count("(<" + list + "\\b[^>]*\\bcount=\")(\\d+)\"");
        const auto match = count.match(xml_);
        if (match.hasMatch()) {
            const int now = countBefore >= 0 ? countBefore + 1 : match.captured(2).toInt() + 1;
            xml_.replace(match.capturedStart(2), match.capturedLength(2), QString::number(now));
        }
    }

    ZipPackage& package_;
    QString part_;
    QString xml_;
    QString firstFont_;
    QStringList fontXml_;                   ///< the fonts, as the workbook holds them
    std::map<QString, int> numberFormats_;  ///< the workbook's own number formats, by their codes
    int fonts_ = 0;
    int cellFormats_ = 0;
    // Stays at -1 until a bold cell asks for the font, so that a save without bold cells adds
    // none.
    int boldFont_ = -1;
    int nextNumberFormat_ = 164;
    bool usable_ = false;
    bool changed_ = false;
    QStringList cellFormatXml_;
    std::map<std::pair<bool, QString>, QString> made_;
    std::map<std::pair<int, WorkbookEditor::Alignment>, QString> alignedMade_;
};

// Builds a complete worksheet for a put sheet; nothing of a sheet it replaces is carried over. The
// elements stand in the order that the format prescribes: dimension, views, default row height,
// columns, data, margins. Bold and number formats become style indices through `styles`, which has
// to be stored after this.
QString wholeSheetXml(const Sheet& sheet, Styles& styles) {
    Rows rows;
    for (const auto& [place, cell] : sheet.cells) {
        Rows::Row& row = rows.rows[place.first];
        std::variant<std::monostate, double, QString, bool> value;
        if (const QString* text = std::get_if<QString>(&cell.value))
            value = *text;
        else
            value = std::get<double>(cell.value);
        row.cells[place.second] = cellXml(place.first, place.second, styles.of(cell), value);
    }
    QString columns;
    for (const auto& [column, width] : sheet.columnWidths)
        columns += QString("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>")
                       .arg(column)
                       .arg(numberXml(width));
    return QString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"%1\" "
               "xmlns:r=\"%2\"><dimension ref=\"%3\"/><sheetViews><sheetView workbookViewId=\"0\"/>"
               "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>")
               .arg(mainNamespace, relationsNamespace, rows.extent()) +
           (columns.isEmpty() ? QString() : "<cols>" + columns + "</cols>") + rows.xml() +
           "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
           "footer=\"0.3\"/></worksheet>";
}

QString usableName(QString name) {
    // These characters are not allowed in a sheet name, nor are more than 31 characters. "Q1/Q2"
    // becomes "Q1 Q2", and a name of nothing but blanks or such characters becomes "Sheet". Two
    // different names can thus become the same one, so names are compared after this step.
    static const QRegularExpression forbidden(R"([\[\]:*?/\\])");
    name = name.replace(forbidden, " ").left(31);
    return name.trimmed().isEmpty() ? QString("Sheet") : name;
}

/// Inserts `text` before the last `</closing>` of a part; false when there is none.
bool insertBefore(QString& xml, const QString& closing, const QString& text) {
    const qsizetype at = xml.lastIndexOf("</" + closing + ">");
    if (at < 0) return false;
    xml.insert(at, text);
    return true;
}

/// How many characters a cell shows: a number at most eleven, as a spreadsheet's general format gives it.
int shownCharacters(const CellValue& value, const QString& text) {
    const int characters = int(text.size());
    return std::holds_alternative<double>(value) ? std::min(characters, 11) : characters;
}

/// A column's width that fits `characters` of the default font, in the workbook's unit: characters of seven
/// pixels each and five pixels of margin, to 1/256 of a character, as spreadsheets fit a column.
double fittedWidth(int characters) {
    if (characters == 0) return 8.43;  // an empty column goes back to the default width
    // For ten characters: 75 pixels over 7 is 10.714, times 256 is 2742.86, cut to 2742, which
    // gives a width of 10.7109375.
    return std::floor((characters * 7.0 + 5.0) / 7.0 * 256.0) / 256.0;
}

// The word boundary keeps "width" from matching inside "customWidth". The value comes back as
// written in the XML, escapes included. A missing attribute gives an empty string, which toInt()
// turns into 0.
QString attributeOf(const QString& element, const QString& name) {
    const QRegularExpression attribute(QString(R"re(\b%1="([^"]*)")re").arg(name));
    return attribute.match(element).captured(1);
}

// Replaces the attribute, or adds it at the end of the opening tag, before "/>" where the element
// closes itself. The replacement goes by position, so nothing in `value` is read as a back
// reference.
QString withAttribute(QString element, const QString& name, const QString& value) {
    const QRegularExpression attribute(QString(R"(\s%1="[^"]*")").arg(name));
    const QString given = QString(" %1=\"%2\"").arg(name, escaped(value));
    if (const auto found = attribute.match(element); found.hasMatch())
        return element.replace(found.capturedStart(), found.capturedLength(), given);
    const qsizetype end = element.endsWith("/>") ? element.size() - 2 : element.indexOf('>');
    return element.insert(end, given);
}

/// The column entries of a sheet's XML before its data, by their first column.
const QRegularExpression columnsElement(R"(<cols\b[^>]*>(.*?)</cols>|<cols\s*/>)",
                                        QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression columnElement(R"(<col\b[^>]*/>)");

/// The style that the column entry holding `column` gives it; empty for none.
QString columnStyle(const QString& before, int column) {
    const QString columns = columnsElement.match(before).captured(1);
    for (const auto& entry : columnElement.globalMatch(columns)) {
        const QString col = entry.captured();
        // An entry without min or max counts as 0 there and holds no column, since columns start
        // at 1.
        if (attributeOf(col, "min").toInt() <= column && column <= attributeOf(col, "max").toInt())
            return attributeOf(col, "style");
    }
    return {};
}

/// The sheet's XML before its data, with `entry` for `column` alone: an entry that held it with others is
/// split around it.
QString withColumnEntry(QString before, int column, const QString& entry) {
    std::map<int, QString> entries;
    const auto found = columnsElement.match(before);
    for (const auto& match : columnElement.globalMatch(found.captured(1))) {
        const QString col = match.captured();
        const int min = attributeOf(col, "min").toInt();
        const int max = attributeOf(col, "max").toInt();
        // Writes the entry again for a part of its range, with its width, style and other
        // attributes kept. For column 3 and an entry from 2 to 5, the parts are 2 to 2 and 4 to 5,
        // and the new entry fills the gap. Overlapping entries would make the sheet invalid.
        const auto part = [&](int first, int last) {
            entries[first] = withAttribute(withAttribute(col, "min", QString::number(first)), "max",
                                           QString::number(last));
        };
        if (column < min || max < column) {
            entries[min] = col;
            continue;
        }
        if (min < column) part(min, column - 1);
        if (column < max) part(column + 1, max);
    }
    entries[column] = entry;
    QString columns = "<cols>";
    // The map sorts by first column, which puts the new entry and the split parts in the rising
    // order that the format needs.
    for (const auto& [first, col] : entries) columns += col;
    columns += "</cols>";
    if (found.hasMatch()) return before.replace(found.capturedStart(), found.capturedLength(), columns);
    return before + columns;  // the entries stand just before the data
}

/// The sheet's XML after its data, with no merged range that takes in `column`.
QString unmerged(QString after, int column) {
    static const QRegularExpression merges(R"(<mergeCells\b[^>]*>(.*?)</mergeCells>)",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression merge(R"(<mergeCell\b[^>]*/>)");
    const auto found = merges.match(after);
    if (!found.hasMatch()) return after;
    QString kept;
    int count = 0;
    for (const auto& match : merge.globalMatch(found.captured(1))) {
        // A reference without a colon gives a list of one, so first and last corner are then the
        // same.
        const QStringList corners = attributeOf(match.captured(), "ref").split(':');
        const auto first = parseCellReference(corners.first());
        const auto last = parseCellReference(corners.last());
        // A range B2:D4 covers columns 2 to 4: it goes for column 3 and stays for column 5. It is
        // dropped whole, also for its other columns. A reference that cannot be parsed is kept.
        if (first && last && std::min(first->second, last->second) <= column &&
            column <= std::max(first->second, last->second))
            continue;
        kept += match.captured();
        ++count;
    }
    // With no range left the whole element is removed, because an empty mergeCells is not valid.
    return after.replace(
        found.capturedStart(), found.capturedLength(),
        count ? QString("<mergeCells count=\"%1\">%2</mergeCells>").arg(count).arg(kept) : QString());
}

/// The sheet's XML before its data, with the sheet's view selecting the whole of `column`. A view split into
/// panes keeps its selections.
QString selecting(QString before, int column) {
    // The word boundary keeps the pattern from matching the enclosing <sheetViews>. The lazy part
    // leaves a closing slash to group 1, which tells whether the view has any content. The first
    // view alone is changed.
    static const QRegularExpression view(R"(<sheetView\b[^>]*?(/?)>)");
    const auto found = view.match(before);
    if (!found.hasMatch()) return before;
    // The reference of row 1 ends in a single digit, so cutting one character leaves the letters:
    // column 28 gives "AB1" and then "AB".
    const QString letters = cellReference(1, column).chopped(1);
    const QString selection =
        "<selection activeCell=\"" + letters + "1\" sqref=\"" + letters + ":" + letters + "\"/>";
    if (!found.captured(1).isEmpty())
        return before.replace(found.capturedStart(), found.capturedLength(),
                              found.captured().chopped(2) + ">" + selection + "</sheetView>");
    const qsizetype end = before.indexOf("</sheetView>", found.capturedEnd());
    if (end < 0) return before;
    QString inside = before.mid(found.capturedEnd(), end - found.capturedEnd());
    if (inside.contains("<pane")) return before;
    static const QRegularExpression selections(R"(<selection\b[^>]*/>)");
    inside.remove(selections);
    return before.replace(found.capturedEnd(), end - found.capturedEnd(), inside + selection);
}

/// A cell's XML with another style.
QString restyled(const QString& cell, const QString& style) {
    // The first ">" ends the cell's opening tag; what follows, with value, formula or text, is
    // copied unchanged. <c r="B2" s="3"/> with style 7 becomes <c r="B2" s="7"/>.
    const qsizetype headEnd = cell.indexOf('>');
    const bool closed = cell[headEnd - 1] == '/';
    static const QRegularExpression styleAttribute(R"(\ss="[^"]*")");
    QString head = cell.left(closed ? headEnd - 1 : headEnd).remove(styleAttribute);
    head += QString(" s=\"%1\"").arg(style);
    return head + (closed ? "/>" : ">") + cell.mid(headEnd + 1);
}
}  // namespace

// sheets_ is read from package_, so package_ has to be declared before it in the class: members
// are initialised in the order of their declaration.
WorkbookEditor::WorkbookEditor(const QString& path)
    : path_(path), package_(readZipPackage(path)), sheets_(sheetParts(package_, path)) {}

QStringList WorkbookEditor::sheetNames() const {
    QStringList names;
    for (const SheetPart& sheet : sheets_) names.append(sheet.name);
    // An empty part marks a sheet that is new to the workbook. One that replaces an existing sheet
    // is already named through sheets_ and would appear twice.
    for (const PutSheet& put : putSheets_)
        if (put.part.isEmpty()) names.append(put.sheet.name);
    return names;
}

// Looks through the workbook's own sheets, not the new ones in putSheets_. An exact match is
// preferred over one that differs in case.
int WorkbookEditor::sheetIndex(const QString& name) const {
    for (qsizetype i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].name == name) return int(i);
    for (qsizetype i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void WorkbookEditor::edit(const QString& sheet, int row, int column, Edit value, const QString& format) {
    // The size limits of an .xlsx sheet. A place outside them is passed over without an error.
    if (row < 1 || column < 1 || row > 1048576 || column > 16384) return;
    // A put sheet is written whole from its own cells, so the edit goes straight into them; an
    // entry in edits_ would be overwritten at saving. A truth value becomes 1 or 0 here, since a
    // SheetCell holds a text or a number.
    for (PutSheet& put : putSheets_)
        if (put.sheet.name.compare(usableName(sheet), Qt::CaseInsensitive) == 0) {
            if (const double* number = std::get_if<double>(&value))
                put.sheet.setNumber(row, column, *number, format);
            else if (const QString* text = std::get_if<QString>(&value))
                put.sheet.setText(row, column, *text);
            else if (const bool* truth = std::get_if<bool>(&value))
                put.sheet.setNumber(row, column, *truth ? 1.0 : 0.0);
            else
                put.sheet.cells.erase({row, column});
            return;
        }
    const int index = sheetIndex(sheet);
    // For an unknown name an empty sheet is put in first. The repeated call then finds it in the
    // loop above, as both sides compare the name after usableName(), so the recursion ends after
    // one step.
    if (index < 0) {
        putSheet(Sheet{.name = sheet});
        return edit(sheet, row, column, std::move(value), format);
    }
    const QString& part = sheets_[index].part;
    // Edits are filed under the sheet's part and not its name, so they still apply after
    // renameSheet(). A later edit of the same cell replaces the earlier one.
    edits_[part][{row, column}] = std::move(value);
    // An edit without a format also removes the one that an earlier edit left for this cell;
    // otherwise the new value would be shown in it.
    if (format.isEmpty())
        formats_[part].erase({row, column});
    else
        formats_[part][{row, column}] = format;
}

void WorkbookEditor::setNumber(const QString& sheet, int row, int column, double value,
                               const QString& format) {
    // A number that is not finite cannot be written to a cell, so it becomes an empty edit, which
    // clears the contents and keeps the style.
    edit(sheet, row, column, std::isfinite(value) ? Edit(value) : Edit(), format);
}

void WorkbookEditor::setText(const QString& sheet, int row, int column, const QString& text) {
    edit(sheet, row, column, text);
}

void WorkbookEditor::setTruth(const QString& sheet, int row, int column, bool truth) {
    edit(sheet, row, column, truth);
}

void WorkbookEditor::clearCell(const QString& sheet, int row, int column) { edit(sheet, row, column, {}); }

bool WorkbookEditor::renameSheet(const QString& from, const QString& to) {
    const int index = sheetIndex(from);
    const QString name = usableName(to);
    // Fails for a sheet that is not in sheets_, including one newly put in, and for a name that
    // another sheet has. A sheet may take its own name in other case: "data" to "Data" finds the
    // same index and passes.
    if (index < 0 || (sheetNames().contains(name, Qt::CaseInsensitive) && sheetIndex(name) != index))
        return false;
    SheetPart& sheet = sheets_[index];
    sheet.name = name;
    renamed_[sheet.part] = name;
    // A sheet put in over this part takes the new name too, so that later edits under that name
    // reach its cells.
    for (PutSheet& put : putSheets_)
        if (put.part == sheet.part) put.sheet.name = name;
    return true;
}

void WorkbookEditor::putSheet(const Sheet& sheet) {
    Sheet copy = sheet;
    copy.name = usableName(sheet.name);
    for (PutSheet& put : putSheets_)
        if (put.sheet.name.compare(copy.name, Qt::CaseInsensitive) == 0) {
            // Putting the same sheet again replaces the earlier contents. A sheet that stands for
            // one of the workbook's keeps the name spelled as there; a new one takes the latest
            // spelling.
            const QString name = put.sheet.name;
            put.sheet = copy;
            put.sheet.name = put.part.isEmpty() ? copy.name : name;
            return;
        }
    const int index = sheetIndex(copy.name);
    if (index >= 0) {
        // The put sheet replaces all cells, so edits waiting for this part are dropped. What
        // remains in formats_ has no effect, as save() reads it just for places in edits_.
        edits_.erase(sheets_[index].part);
        copy.name = sheets_[index].name;
        putSheets_.append({copy, sheets_[index].part});
    } else {
        putSheets_.append({copy, {}});
    }
}

void WorkbookEditor::formatColumn(const QString& sheet, int column, Alignment alignment, bool select) {
    // The sheet is noted by name and looked up in save(), so it may still be put in after this
    // call.
    if (column >= 1 && column <= 16384) columnFormats_.append({sheet, column, alignment, select});
}

void WorkbookEditor::save(const QString& path) const {
    // All changes go into this copy. The editor keeps its package and its lists, and a further
    // save() starts again from the file as it was read.
    ZipPackage package = package_;
    const QString workbook = workbookPart(package, path_);
    Styles styles(package, workbook, path_);

    for (const auto& [part, edits] : edits_) {
        SplitSheet sheet(sheetXml(package, part, path_), path_);
        for (const auto& [place, value] : edits) {
            // Clearing a cell in a row that is not there needs no work, and indexing `rows` below
            // would add an empty row to the file.
            if (std::holds_alternative<std::monostate>(value) && !sheet.rows.rows.contains(place.first))
                continue;
            Rows::Row& row = sheet.rows.rows[place.first];
            const auto style = row.styles.find(place.second);
            // The cell keeps the style it had in the file, and a cell that was not there starts
            // without one. A format given with the edit changes the number format alone; bold,
            // fill and borders stay.
            QString styleIndex = style == row.styles.end() ? QString() : style->second;
            if (const auto formats = formats_.find(part); formats != formats_.end())
                if (const auto format = formats->second.find(place); format != formats->second.end())
                    styleIndex = styles.withNumberFormat(styleIndex, format->second);
            const QString cell = cellXml(place.first, place.second, styleIndex, value);
            // A cell cleared and without style is removed; its row stays, with its attributes.
            if (cell.isEmpty())
                row.cells.erase(place.second);
            else
                row.cells[place.second] = cell;
        }
        package.put(part, sheet.xml().toUtf8());
    }

    QString workbookXml = QString::fromUtf8(*package.find(workbook));
    const QString relationsFile = relationsPart(workbook);
    QString relationsXml =
        QString::fromUtf8(package.find(relationsFile) ? *package.find(relationsFile) : QByteArray());
    QString typesXml = QString::fromUtf8(
        package.find("[Content_Types].xml") ? *package.find("[Content_Types].xml") : QByteArray());
    // Read before anything is added, for finding free relation ids and the calculation chain. Ids
    // handed out below are not in it; advancing nextRelation keeps those apart.
    const QList<Relation> known = relations(package, workbook, path_);
    int nextSheetId = 1;
    // Sheet ids need not follow each other. With ids 1 and 4 in the workbook, the first new sheet
    // gets 5.
    for (const SheetPart& sheet : sheets_) nextSheetId = std::max(nextSheetId, sheet.sheetId + 1);
    int nextPart = 1;
    int nextRelation = 1;
    const QString folder = workbook.left(workbook.lastIndexOf('/') + 1);
    for (const PutSheet& put : putSheets_) {
        QString part = put.part;
        if (part.isEmpty()) {
            while (package.find(QString("%1worksheets/sheet%2.xml").arg(folder).arg(nextPart))) ++nextPart;
            // nextPart is not advanced here: storing the sheet at the end of the loop takes this
            // name, and the search for the next new sheet steps past it.
            part = QString("%1worksheets/sheet%2.xml").arg(folder).arg(nextPart);
            const auto taken = [&](const QString& id) {
                return std::ranges::any_of(known,
                                           [&](const Relation& relation) { return relation.id == id; });
            };
            while (taken(QString("rId%1").arg(nextRelation))) ++nextRelation;
            const QString id = QString("rId%1").arg(nextRelation++);
            const QString target = part.startsWith(folder) ? part.mid(folder.size()) : "/" + part;
            // A new sheet must be entered in three places: the workbook's relations, the content
            // types and the list of sheets. If one of them lacks its end tag, the save fails
            // before anything is written. The sheet entry declares the prefix r itself, as the
            // workbook may bind that namespace to another one.
            if (!insertBefore(relationsXml, "Relationships",
                              QString("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                                  .arg(id, worksheetType, target)) ||
                !insertBefore(
                    typesXml, "Types",
                    QString("<Override PartName=\"/%1\" ContentType=\"%2\"/>").arg(part, worksheetContent)) ||
                !insertBefore(workbookXml, "sheets",
                              QString("<sheet xmlns:r=\"%1\" name=\"%2\" sheetId=\"%3\" r:id=\"%4\"/>")
                                  .arg(relationsNamespace, escaped(put.sheet.name))
                                  .arg(nextSheetId++)
                                  .arg(id)))
                fail(path_);
        } else {
            // The relations of the old sheet, to its drawings, tables and comments, go with it.
            const qsizetype at = [&] {
                for (qsizetype i = 0; i < package.entries.size(); ++i)
                    if (package.entries[i].name == relationsPart(part)) return i;
                return qsizetype(-1);
            }();
            if (at >= 0) package.entries.removeAt(at);
        }
        package.put(part, wholeSheetXml(put.sheet, styles).toUtf8());
    }
    for (const auto& [part, name] : renamed_)
        for (const SheetPart& sheet : sheets_) {
            if (sheet.part != part) continue;
            // The sheet is found by its relation id, which a rename does not touch, and not by its
            // former name.
            const QRegularExpression element(
                QString(R"(<sheet\b[^>]*\br:id="%1"[^>]*>)").arg(sheet.relationId));
            const auto match = element.match(workbookXml);
            if (!match.hasMatch()) fail(path_);
            static const QRegularExpression nameAttribute(R"(\bname="[^"]*")");
            QString tag = match.captured();
            // The name has been through usableName(), which removes backslashes, so nothing in it
            // can be taken for a back reference in the replacement.
            tag.replace(nameAttribute, "name=\"" + escaped(name) + "\"");
            workbookXml.replace(match.capturedStart(), match.capturedLength(), tag);
        }
    // Column formats alone do not change values, so they leave the calculation chain and the
    // workbook part as they are.
    if (!edits_.empty() || !putSheets_.empty() || !renamed_.empty()) {
        // The order of working out the formulas no longer holds; spreadsheets make it anew, and work out the
        // formulas again at opening.
        for (const Relation& relation : known)
            if (relation.type == calcChainType) {
                package.entries.removeIf(
                    [&](const ZipPackage::Entry& entry) { return entry.name == relation.target; });
                // The relation and the content type go together with the part, since either would
                // otherwise point to a part that the package no longer holds.
                relationsXml.remove(
                    QRegularExpression(QString("<Relationship\\b[^>]*Id=\"%1\"[^>]*/>").arg(relation.id)));
                typesXml.remove(QRegularExpression(QString("<Override\\b[^>]*PartName=\"/%1\"[^>]*/>")
                                                       .arg(QRegularExpression::escape(relation.target))));
            }
        // The lazy group leaves a closing slash to the second one, so <calcPr calcId="1"/> becomes
        // <calcPr calcId="1" fullCalcOnLoad="1"/>. An element that has the attribute is left as it
        // is, and a workbook without calcPr gets none.
        static const QRegularExpression calculation(R"(<calcPr\b([^>]*?)(/?)>)");
        const auto match = calculation.match(workbookXml);
        if (match.hasMatch() && !match.captured(1).contains("fullCalcOnLoad"))
            workbookXml.replace(
                match.capturedStart(), match.capturedLength(),
                "<calcPr" + match.captured(1) + " fullCalcOnLoad=\"1\"" + match.captured(2) + ">");
        package.put(workbook, workbookXml.toUtf8());
        // An empty text means that the package had no such part, and none is made.
        if (!relationsXml.isEmpty()) package.put(relationsFile, relationsXml.toUtf8());
        if (!typesXml.isEmpty()) package.put("[Content_Types].xml", typesXml.toUtf8());
    }
    // The columns are formatted last, over what the sheets hold now.
    const QList<SheetPart> parts = columnFormats_.empty() ? QList<SheetPart>() : sheetParts(package, path_);
    // The sheet list above is read from the changed package, so new and renamed sheets are found
    // under their present names. Both reads are skipped when no column is to be formatted.
    const QStringList shared = parts.isEmpty() ? QStringList() : sharedStrings(package, path_);
    for (const ColumnFormat& format : columnFormats_) {
        const auto part = std::ranges::find_if(parts, [&](const SheetPart& sheet) {
            return sheet.name.compare(usableName(format.sheet), Qt::CaseInsensitive) == 0;
        });
        if (part == parts.end()) continue;
        // Read again for each format, because an earlier one may have changed the same sheet in
        // the package.
        const ReadSheet read = readSheet(package, *part, shared, path_);
        int characters = 0;
        for (const auto& [place, value] : read.cells)
            if (place.second == format.column)
                characters =
                    std::max(characters, shownCharacters(value, read.text(place.first, place.second)));
        SplitSheet sheet(sheetXml(package, part->part, path_), path_);
        for (auto& [number, row] : sheet.rows.rows) {
            const auto cell = row.cells.find(format.column);
            if (cell == row.cells.end()) continue;
            const auto style = row.styles.find(format.column);
            // Each cell is aligned from its own style, so number formats, fonts and borders that
            // differ down the column stay.
            cell->second = restyled(
                cell->second,
                styles.aligned(style == row.styles.end() ? QString() : style->second, format.alignment));
        }
        // The style for the column's cells that are not in the file. It has to be worked out
        // before withColumnEntry() replaces the entry it is taken from.
        const QString columnStyleNow =
            styles.aligned(columnStyle(sheet.before, format.column), format.alignment);
        QString entry = QString("<col min=\"%1\" max=\"%1\" width=\"%2\" bestFit=\"1\" customWidth=\"1\"/>")
                            .arg(format.column)
                            .arg(numberXml(fittedWidth(characters)));
        if (!columnStyleNow.isEmpty()) entry = withAttribute(entry, "style", columnStyleNow);
        sheet.before = withColumnEntry(sheet.before, format.column, entry);
        if (format.select) sheet.before = selecting(sheet.before, format.column);
        sheet.after = unmerged(sheet.after, format.column);
        package.put(part->part, sheet.xml().toUtf8());
    }
    // Waits until here because the column formats, too, can add cell formats that the sheets
    // already refer to by index.
    styles.store();
    writeZipPackage(path, package);
}
