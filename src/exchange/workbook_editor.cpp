#include "exchange/workbook_editor.h"

#include <charconv>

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

QString escaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    // XML cannot hold most control characters; the workbook's own escape _xHHHH_ stands for them, and for a
    // text that would read as one.
    static const QRegularExpression lookalike("_(x[0-9A-Fa-f]{4}_)");
    out.replace(lookalike, "_x005F_\\1");
    QString clean;
    for (const QChar c : out) {
        if (c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r')
            clean += QString("_x%1_").arg(c.unicode(), 4, 16, QChar('0')).toUpper().replace("_X", "_x");
        else
            clean += c;
    }
    return clean;
}

QString numberXml(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

/// One cell as XML; an empty one without style gives nothing.
QString cellXml(int row, int column, const QString& style,
                const std::variant<std::monostate, double, QString, bool>& value) {
    const QString head = QString("<c r=\"%1\"").arg(cellReference(row, column)) +
                         (style.isEmpty() ? QString() : QString(" s=\"%1\"").arg(style));
    if (const double* number = std::get_if<double>(&value))
        return head + "><v>" + numberXml(*number) + "</v></c>";
    if (const bool* truth = std::get_if<bool>(&value))
        return head + " t=\"b\"><v>" + (*truth ? "1" : "0") + "</v></c>";
    if (const QString* text = std::get_if<QString>(&value))
        return head + " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + escaped(*text) + "</t></is></c>";
    return style.isEmpty() ? QString() : head + "/>";
}

/// The rows of a worksheet's data, as XML to keep or to make anew.
struct Rows {
    struct Row {
        QString attributes;             ///< of the <row> tag, without its number and spans
        std::map<int, QString> cells;   ///< XML by column
        std::map<int, QString> styles;  ///< of the cells, by column
    };
    std::map<int, Row> rows;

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
        const QString text = QString::fromUtf8(bytes);
        QXmlStreamReader xml(text);
        qint64 start = 0;
        qint64 dataStart = -1;
        CellPlace place;
        while (!xml.atEnd()) {
            start = xml.characterOffset();
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheetData" && dataStart < 0) {
                dataStart = start;
            } else if (xml.isEndElement() && xml.name() == u"sheetData") {
                before = text.left(dataStart);
                after = text.mid(xml.characterOffset());
            } else if (xml.isStartElement() && xml.name() == u"row" && dataStart >= 0) {
                place.startRow(xml);
                rows.rows[place.row].attributes = attributeXml(xml.attributes(), {"r", "spans"});
            } else if (xml.isStartElement() && xml.name() == u"c" && dataStart >= 0) {
                const bool referenced = place.startCell(xml, file);
                const auto [row, column] = place;
                const QString style = xml.attributes().value("s").toString();
                xml.skipCurrentElement();
                QString cell = text.mid(start, xml.characterOffset() - start);
                if (!referenced) cell.insert(2, QString(" r=\"%1\"").arg(cellReference(row, column)));
                rows.rows[row].cells[column] = cell;
                if (!style.isEmpty()) rows.rows[row].styles[column] = style;
            }
        }
        if (xml.hasError() || dataStart < 0) fail(file);
    }

    QString xml() const {
        static const QRegularExpression dimension(R"((<dimension\s+ref=")[^"]*")");
        QString head = before;
        head.replace(dimension, "\\1" + rows.extent() + "\"");
        return head + rows.xml() + after;
    }
};

/// The styles that bold and number formats of put-in sheets need, added to the workbook's own.
class Styles {
public:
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
            if (name == u"fonts" || name == u"cellXfs" || name == u"numFmts") {
                parent = name.toString();
            } else if (name == u"font" && parent == u"fonts") {
                ++fonts_;
                xml.skipCurrentElement();
                if (firstFont_.isEmpty()) firstFont_ = xml_.mid(start, xml.characterOffset() - start);
            } else if (name == u"xf" && parent == u"cellXfs") {
                ++cellFormats_;
                xml.skipCurrentElement();
            } else if (name == u"numFmt" && parent == u"numFmts") {
                nextNumberFormat_ =
                    std::max(nextNumberFormat_, xml.attributes().value("numFmtId").toInt() + 1);
            } else if (name == u"dxfs" || name == u"cellStyles") {
                parent.clear();
            }
        }
        usable_ = !xml.hasError() && fonts_ > 0 && cellFormats_ > 0 && xml_.contains("</fonts>") &&
                  xml_.contains("</cellXfs>");
    }

    /// The style index of a cell; empty for the workbook's default.
    QString of(const SheetCell& cell) {
        if ((!cell.bold && cell.format.isEmpty()) || !usable_) return {};
        QString& index = made_[{cell.bold, cell.format}];
        if (!index.isEmpty()) return index;
        int font = 0;
        if (cell.bold) {
            if (boldFont_ < 0) {
                QString bold = firstFont_;
                bold.replace(QRegularExpression("<b\\s*/>"), "");
                const qsizetype close = bold.indexOf('>');
                if (bold[close - 1] == '/')
                    bold = bold.left(close - 1) + "><b/></font>";
                else
                    bold.insert(close + 1, "<b/>");
                insert("fonts", bold, fonts_);
                boldFont_ = fonts_++;
            }
            font = boldFont_;
        }
        int numberFormat = 0;
        if (!cell.format.isEmpty()) {
            numberFormat = nextNumberFormat_++;
            const QString entry = QString("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>")
                                      .arg(numberFormat)
                                      .arg(escaped(cell.format));
            if (xml_.contains("</numFmts>")) {
                insert("numFmts", entry, -1);
            } else {
                const qsizetype head = xml_.indexOf('>', xml_.indexOf("<styleSheet")) + 1;
                xml_.insert(head, "<numFmts>" + entry + "</numFmts>");
            }
        }
        insert("cellXfs",
               QString("<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"0\" borderId=\"0\" xfId=\"0\"%3%4/>")
                   .arg(numberFormat)
                   .arg(font)
                   .arg(cell.bold ? " applyFont=\"1\"" : "")
                   .arg(numberFormat ? " applyNumberFormat=\"1\"" : ""),
               cellFormats_);
        index = QString::number(cellFormats_++);
        return index;
    }

    void store() const {
        if (!made_.empty()) package_.put(part_, xml_.toUtf8());
    }

private:
    /// Adds an entry at the end of a list, and corrects the list's count.
    void insert(const QString& list, const QString& entry, int countBefore) {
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
    int fonts_ = 0;
    int cellFormats_ = 0;
    int boldFont_ = -1;
    int nextNumberFormat_ = 164;
    bool usable_ = false;
    std::map<std::pair<bool, QString>, QString> made_;
};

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

}  // namespace

WorkbookEditor::WorkbookEditor(const QString& path)
    : path_(path), package_(readZipPackage(path)), sheets_(sheetParts(package_, path)) {}

QStringList WorkbookEditor::sheetNames() const {
    QStringList names;
    for (const SheetPart& sheet : sheets_) names.append(sheet.name);
    for (const PutSheet& put : putSheets_)
        if (put.part.isEmpty()) names.append(put.sheet.name);
    return names;
}

int WorkbookEditor::sheetIndex(const QString& name) const {
    for (qsizetype i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].name == name) return int(i);
    for (qsizetype i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void WorkbookEditor::edit(const QString& sheet, int row, int column, Edit value) {
    if (row < 1 || column < 1 || row > 1048576 || column > 16384) return;
    for (PutSheet& put : putSheets_)
        if (put.sheet.name.compare(usableName(sheet), Qt::CaseInsensitive) == 0) {
            if (const double* number = std::get_if<double>(&value))
                put.sheet.setNumber(row, column, *number);
            else if (const QString* text = std::get_if<QString>(&value))
                put.sheet.setText(row, column, *text);
            else if (const bool* truth = std::get_if<bool>(&value))
                put.sheet.setNumber(row, column, *truth ? 1.0 : 0.0);
            else
                put.sheet.cells.erase({row, column});
            return;
        }
    const int index = sheetIndex(sheet);
    if (index < 0) {
        putSheet(Sheet{.name = sheet});
        return edit(sheet, row, column, std::move(value));
    }
    edits_[sheets_[index].part][{row, column}] = std::move(value);
}

void WorkbookEditor::setNumber(const QString& sheet, int row, int column, double value) {
    edit(sheet, row, column, std::isfinite(value) ? Edit(value) : Edit());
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
    if (index < 0 || (sheetNames().contains(name, Qt::CaseInsensitive) && sheetIndex(name) != index))
        return false;
    SheetPart& sheet = sheets_[index];
    sheet.name = name;
    renamed_[sheet.part] = name;
    for (PutSheet& put : putSheets_)
        if (put.part == sheet.part) put.sheet.name = name;
    return true;
}

void WorkbookEditor::putSheet(const Sheet& sheet) {
    Sheet copy = sheet;
    copy.name = usableName(sheet.name);
    for (PutSheet& put : putSheets_)
        if (put.sheet.name.compare(copy.name, Qt::CaseInsensitive) == 0) {
            const QString name = put.sheet.name;
            put.sheet = copy;
            put.sheet.name = put.part.isEmpty() ? copy.name : name;
            return;
        }
    const int index = sheetIndex(copy.name);
    if (index >= 0) {
        edits_.erase(sheets_[index].part);
        copy.name = sheets_[index].name;
        putSheets_.append({copy, sheets_[index].part});
    } else {
        putSheets_.append({copy, {}});
    }
}

void WorkbookEditor::save(const QString& path) const {
    ZipPackage package = package_;
    const QString workbook = workbookPart(package, path_);
    Styles styles(package, workbook, path_);

    for (const auto& [part, edits] : edits_) {
        SplitSheet sheet(sheetXml(package, part, path_), path_);
        for (const auto& [place, value] : edits) {
            if (std::holds_alternative<std::monostate>(value) && !sheet.rows.rows.contains(place.first))
                continue;
            Rows::Row& row = sheet.rows.rows[place.first];
            const auto style = row.styles.find(place.second);
            const QString cell = cellXml(place.first, place.second,
                                         style == row.styles.end() ? QString() : style->second, value);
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
    const QList<Relation> known = relations(package, workbook, path_);
    int nextSheetId = 1;
    for (const SheetPart& sheet : sheets_) nextSheetId = std::max(nextSheetId, sheet.sheetId + 1);
    int nextPart = 1;
    int nextRelation = 1;
    const QString folder = workbook.left(workbook.lastIndexOf('/') + 1);
    for (const PutSheet& put : putSheets_) {
        QString part = put.part;
        if (part.isEmpty()) {
            while (package.find(QString("%1worksheets/sheet%2.xml").arg(folder).arg(nextPart))) ++nextPart;
            part = QString("%1worksheets/sheet%2.xml").arg(folder).arg(nextPart);
            const auto taken = [&](const QString& id) {
                return std::ranges::any_of(known,
                                           [&](const Relation& relation) { return relation.id == id; });
            };
            while (taken(QString("rId%1").arg(nextRelation))) ++nextRelation;
            const QString id = QString("rId%1").arg(nextRelation++);
            const QString target = part.startsWith(folder) ? part.mid(folder.size()) : "/" + part;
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
    styles.store();

    for (const auto& [part, name] : renamed_)
        for (const SheetPart& sheet : sheets_) {
            if (sheet.part != part) continue;
            const QRegularExpression element(
                QString(R"(<sheet\b[^>]*\br:id="%1"[^>]*>)").arg(sheet.relationId));
            const auto match = element.match(workbookXml);
            if (!match.hasMatch()) fail(path_);
            static const QRegularExpression nameAttribute(R"(\bname="[^"]*")");
            QString tag = match.captured();
            tag.replace(nameAttribute, "name=\"" + escaped(name) + "\"");
            workbookXml.replace(match.capturedStart(), match.capturedLength(), tag);
        }
    if (!edits_.empty() || !putSheets_.empty() || !renamed_.empty()) {
        // The order of working out the formulas no longer holds; spreadsheets make it anew, and work out the
        // formulas again at opening.
        for (const Relation& relation : known)
            if (relation.type == calcChainType) {
                package.entries.removeIf(
                    [&](const ZipPackage::Entry& entry) { return entry.name == relation.target; });
                relationsXml.remove(
                    QRegularExpression(QString("<Relationship\\b[^>]*Id=\"%1\"[^>]*/>").arg(relation.id)));
                typesXml.remove(QRegularExpression(QString("<Override\\b[^>]*PartName=\"/%1\"[^>]*/>")
                                                       .arg(QRegularExpression::escape(relation.target))));
            }
        static const QRegularExpression calculation(R"(<calcPr\b([^>]*?)(/?)>)");
        const auto match = calculation.match(workbookXml);
        if (match.hasMatch() && !match.captured(1).contains("fullCalcOnLoad"))
            workbookXml.replace(
                match.capturedStart(), match.capturedLength(),
                "<calcPr" + match.captured(1) + " fullCalcOnLoad=\"1\"" + match.captured(2) + ">");
        package.put(workbook, workbookXml.toUtf8());
        if (!relationsXml.isEmpty()) package.put(relationsFile, relationsXml.toUtf8());
        if (!typesXml.isEmpty()) package.put("[Content_Types].xml", typesXml.toUtf8());
    }
    writeZipPackage(path, package);
}
