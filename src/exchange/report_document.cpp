/*
 * Fills a Word template held in memory as a zip package: it replaces text markers, inserts
 * pictures beside placeholder shapes and writes the result out. Each text part is read once into a
 * Parsed, whose nodes and shapes hold character offsets into that part's text. Edits splice new
 * text in at those offsets instead of writing the XML anew, so the rest of the part stays as it
 * was. All changes go through put, which drops the part's cached reading because its offsets no
 * longer hold. SaveReport writes whatever the package then contains.
 */
#include "exchange/report_document.h"

#include <QDir>
#include <QXmlStreamReader>

#include "core/messages.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"

using namespace Qt::StringLiterals;

namespace {

// Elements are told apart by namespace and local name, so the reading does not depend on the
// prefix a document uses.
const QString wordNamespace = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString drawingNamespace = u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"_s;
// Converts between the drawing unit in the XML and points: an extent of 1270000 is 100 points.
constexpr double emuPerPoint = 12700;

// For element content only. Quotation marks need no escaping there, so they are turned back; in an
// attribute value they would end it.
QString escaped(const QString& text) { return text.toHtmlEscaped().replace(u"&quot;"_s, u"\""_s); }

/// A text node of a paragraph: where its characters lie in the part, and which paragraph it belongs to.
struct TextNode {
    // Offsets in characters of the part's QString, not in bytes of its UTF-8 form. All three are
    // -1 for a tab or line break, which has a place in the paragraph but no text to rewrite.
    qsizetype tagStart, contentStart, contentEnd;
    int paragraph;
};

/// A shape that can stand for a diagram, with the offset after the run that holds it.
struct FoundShape {
    Placeholder shape;
    // Stays -1 until the outermost run around the shape closes; such a shape gets no picture.
    qsizetype afterRun = -1;
};

}  // namespace

/// What one reading of a part finds: its text nodes, each with the innermost paragraph that holds it, and its
/// placeholders. A part is read once for all that asks about it until it changes.
struct ReportDocument::Parsed {
    // The text that all offsets refer to; it must stay unchanged as long as they are used.
    QString xml;
    std::vector<TextNode> nodes;
    int paragraphs = 0;
    std::vector<FoundShape> shapes;
    // Kept instead of thrown at once: textNodes throws it, while a caller that reads only xml or
    // shapes is not stopped by it.
    QString fault;  ///< why the part is no XML, empty when it is
    QString where;  ///< the file and the part, as a message names them

    Parsed(QString text, const QString& part, QString where);
    /// The text nodes; throws where the part is no XML.
    const std::vector<TextNode>& textNodes() const {
        if (!fault.isEmpty()) throw FileError(where + ": " + fault);
        return nodes;
    }
};

ReportDocument::Parsed::Parsed(QString text, const QString& part, QString where)
    : xml(std::move(text)), where(std::move(where)) {
    QXmlStreamReader reader(xml);
    // The numbers of the paragraphs that are open, innermost last. Paragraphs nest when a text box
    // stands inside one, and text then belongs to the inner one.
    std::vector<int> open;
    // Where the token before ended, which is where the current tag begins.
    qsizetype last = 0;
    std::optional<TextNode> current;
    struct Run {
        std::vector<std::size_t> shapes;  ///< found inside this run and not yet closed
    };
    std::vector<Run> runs;
    QSizeF extent;
    // A word processor nests some dozens of elements; a part that nests thousands is no document, and only
    // takes time.
    constexpr int mostDepth = 1000;
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > mostDepth) {
            fault = Strings(20313).arg(mostDepth);  // more than %1 elements within one another
            return;
        }
        if (token == QXmlStreamReader::EndElement) --depth;
        if (token == QXmlStreamReader::StartElement) {
            const QStringView uri = reader.namespaceUri();
            const QStringView name = reader.name();
            // A text node opens here with its end still unknown, and enters the list when its end
            // tag is met. Text outside a paragraph is passed over.
            if (uri == wordNamespace) {
                if (name == u"p"_s)
                    open.push_back(paragraphs++);
                else if (name == u"r"_s)
                    runs.push_back({});
                else if (name == u"t"_s && !open.empty())
                    current = TextNode{last, reader.characterOffset(), -1, open.back()};
                else if ((name == u"tab"_s || name == u"br"_s) && !open.empty())
                    nodes.push_back({-1, -1, -1, open.back()});  // a break that no marker spans
            } else if (uri == drawingNamespace && name == u"extent"_s) {
                // Remembered for the docPr element that follows it in the same drawing. A missing
                // attribute reads as 0, which leaves the size empty and lets ReplaceDiagram use
                // its fallback.
                extent = {reader.attributes().value(u"cx"_s).toDouble() / emuPerPoint,
                          reader.attributes().value(u"cy"_s).toDouble() / emuPerPoint};
            } else if (uri == drawingNamespace && name == u"docPr"_s && !runs.empty()) {
                FoundShape found;
                found.shape.name = reader.attributes().value(u"name"_s).toString();
                found.shape.alternativeText = reader.attributes().value(u"descr"_s).toString();
                found.shape.size = extent;
                found.shape.part = part;
                shapes.push_back(found);
                // Booked on the outermost run even when the shape sits in a nested one. An index
                // is kept, since a pointer would not survive the growth of the vector.
                runs.front().shapes.push_back(shapes.size() - 1);
            }
        } else if (token == QXmlStreamReader::EndElement && reader.namespaceUri() == wordNamespace) {
            const QStringView name = reader.name();
            if (name == u"p"_s && !open.empty()) {
                open.pop_back();
            } else if (name == u"t"_s && current) {
                // Searches back from just behind the end tag for its start. A self-closing element
                // has no end tag of its own, so the search lands before contentStart or finds
                // nothing, and the node is dropped.
                const qsizetype end = xml.lastIndexOf(u"</"_s, reader.characterOffset() - 1);
                if (end >= current->contentStart) {
                    current->contentEnd = end;
                    nodes.push_back(*current);
                }
                current.reset();
            } else if (name == u"r"_s && !runs.empty()) {
                // The outermost run is the one in the paragraph; a picture goes after it.
                if (runs.size() == 1)
                    for (std::size_t i : runs.front().shapes) shapes[i].afterRun = reader.characterOffset();
                runs.pop_back();
            }
        }
        // Must stay the last step of the loop, as the next token takes it for its own start.
        last = reader.characterOffset();
    }
    // An XML error also makes atEnd true, so the loop ends there and the cause is picked up here.
    if (reader.hasError()) fault = reader.errorString();
}

namespace {

// Lets the XML reader decode entities and CDATA by wrapping the piece in an element of its own; "A
// &amp; B" gives "A & B".
QString unescaped(const QString& text) {
    if (!text.contains(u'&') && !text.contains(u'<')) return text;  // nothing to read but the text itself
    QXmlStreamReader reader(u"<t>"_s + text + u"</t>"_s);
    QString plain;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters) plain += reader.text();
    return plain;
}

/// Replaces the markers of one part; gives its new text and adds the replacements made to `count`.
QString replacedPart(const std::vector<TextNode>& nodes, int paragraphCount, const QString& xml,
                     const std::vector<Replacement>& replacements, int& count) {
    // The nodes of each paragraph, in their order, found once.
    std::vector<std::vector<std::size_t>> ofParagraph(paragraphCount);
    // Grouping by paragraph lets a marker be found even when the word processor has split it over
    // several runs.
    for (std::size_t n = 0; n < nodes.size(); ++n) ofParagraph[nodes[n].paragraph].push_back(n);
    std::vector<QString> newTexts(nodes.size());
    std::vector<bool> changed(nodes.size(), false);
    for (const std::vector<std::size_t>& own : ofParagraph) {
        // The paragraph's text, each character with the node of `own` it stands in (-1 for a break).
        QString text;
        // Runs parallel to the paragraph's text, one entry for each character; both must grow
        // together, or replacements land in the wrong node.
        std::vector<int> owner;
        for (std::size_t i = 0; i < own.size(); ++i) {
            const TextNode& node = nodes[own[i]];
            if (node.contentStart < 0) {
                // Stands for the break, so that a marker without a tab character cannot match
                // across it.
                text += u'\t';
                owner.push_back(-1);
                continue;
            }
            const QString piece = unescaped(xml.mid(node.contentStart, node.contentEnd - node.contentStart));
            text += piece;
            owner.insert(owner.end(), piece.size(), int(i));
        }
        if (text.isEmpty()) continue;
        std::vector<QString> out(own.size());
        std::vector<bool> touched(own.size(), false);
        for (qsizetype c = 0; c < text.size();) {
            const Replacement* found = nullptr;
            // The first marker in the list that fits wins, not the longest, so the order of the
            // replacements matters.
            for (const Replacement& r : replacements)
                if (!r.marker.isEmpty() && QStringView(text).mid(c).startsWith(r.marker)) {
                    found = &r;
                    break;
                }
            if (found && owner[c] >= 0) {
                // The whole value goes into the node where the marker starts, and the other nodes
                // only lose their part of it. With marker ABCD and value 12, the nodes "Sum AB"
                // and "CD kr" become "Sum 12" and " kr".
                out[owner[c]] += found->value;
                for (qsizetype k = c; k < c + found->marker.size(); ++k)
                    if (owner[k] >= 0) touched[owner[k]] = true;
                // Goes on behind the marker in the old text, so an inserted value is not itself
                // searched for markers.
                c += found->marker.size();
                ++count;
            } else {
                // The character that stands for a break is not copied, because its element stays
                // in the XML untouched.
                if (owner[c] >= 0) out[owner[c]] += text[c];
                ++c;
            }
        }
        for (std::size_t i = 0; i < own.size(); ++i)
            if (touched[i]) {
                newTexts[own[i]] = out[i];
                changed[own[i]] = true;
            }
    }
    // Put together from the start, each changed node's tag and text in place of the old.
    QString result;
    qsizetype from = 0;
    // Relies on the nodes being in document order, so that each copied stretch begins where the
    // last one ended. Breaks are never marked as changed, so their offsets of -1 are not used.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!changed[i]) continue;
        const TextNode& node = nodes[i];
        QString tag = xml.mid(node.tagStart, node.contentStart - node.tagStart);
        // Without this attribute a word processor may drop spaces at the ends of the text, such as
        // the one left in " kr".
        if (!tag.contains(u"xml:space"_s)) tag.insert(tag.lastIndexOf(u'>'), u" xml:space=\"preserve\""_s);
        result += QStringView(xml).mid(from, node.tagStart - from);
        result += tag;
        result += escaped(newTexts[i]);
        from = node.contentEnd;
    }
    // No changed node can end at offset 0, so 0 means that nothing was replaced.
    if (from == 0) return xml;
    result += QStringView(xml).mid(from);
    return result;
}

// Headers and footers are numbered parts, such as word/header1.xml, and are therefore matched by
// the start and end of their names.
bool isTextPart(const QString& name) {
    return name == u"word/document.xml"_s ||
           (name.startsWith(u"word/header"_s) && name.endsWith(u".xml"_s)) ||
           (name.startsWith(u"word/footer"_s) && name.endsWith(u".xml"_s)) || name == u"word/footnotes.xml"_s;
}

// Follows the package convention: word/header1.xml has its relationships in
// word/_rels/header1.xml.rels.
QString relationshipsOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash) + u"/_rels/"_s + part.mid(slash + 1) + u".rels"_s;
}

}  // namespace

// With two further files, the name X gives X[0], X[1], X[2] and then X. The plain name must come
// last, since the first fitting marker wins and X would otherwise replace the start of X[1]. For
// the same reason, a name that begins another name must stand after it in the list.
std::vector<Replacement> reportReplacements(const QStringList& names,
                                            const std::function<QString(int, int)>& valueOf,
                                            int furtherFiles) {
    std::vector<Replacement> replacements;
    for (int i = 0; i < names.size(); ++i) {
        if (furtherFiles > 0)
            for (int k = 0; k <= furtherFiles; ++k)
                replacements.push_back({names[i] + u'[' + QString::number(k) + u']', valueOf(i, k)});
        replacements.push_back({names[i], valueOf(i, 0)});
    }
    return replacements;
}

// Starts from the shape's name and the last font, which the lines of the alternative text then
// override. Without alternative text those values stand, apart from the defaults for a size of 0
// and an empty font name.
PlaceholderSettings readPlaceholder(const Placeholder& shape, bool anyKey, int lastFontSize,
                                    const QString& lastFontName) {
    PlaceholderSettings settings{shape.name, lastFontSize, lastFontName, {}};
    QString rest = shape.alternativeText;
    rest.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const auto read = [&](const QString& line) {
        bool understood = false;
        if (const qsizetype at = line.indexOf(u"idname:"_s); at >= 0) {
            // Takes the rest of the line, so each key needs a line of its own.
            settings.identity = line.mid(at + 7);
            understood = true;
        }
        if (const qsizetype at = line.indexOf(u"fontsize:"_s); at >= 0) {
            settings.fontSize = roundToInt(leadingNumber(line.mid(at + 9).trimmed()));
            understood = true;
        }
        if (const qsizetype at = line.indexOf(u"fontname:"_s); at >= 0) {
            settings.fontName = line.mid(at + 9);
            understood = true;
        }
        // With anyKey, any other key also gives the identity, from everything after the first
        // colon: "chart:a:b" gives "a:b".
        if (!understood && anyKey && line.contains(u':')) {
            settings.identity = line.section(u':', 1);
            understood = true;
        }
        // Told with the identity as it stands at this line.
        if (!understood) settings.faults << Strings(31808).arg(settings.identity, line);  // Error in def of …
    };
    QString line;
    for (const QString& raw : rest.split(u'\n')) {
        // An empty line ends the description, and the line before it is read once more.
        if (!raw.isEmpty()) line = raw.toLower();
        if (!line.isEmpty()) read(line);
        if (raw.isEmpty()) break;
    }
    if (settings.fontSize == 0) settings.fontSize = 6;
    if (settings.fontName.isEmpty()) settings.fontName = u"Arial"_s;
    return settings;
}

// Refuses a package without a main document part, and a text part above the size limit, before any
// XML is read. The reading itself waits until a method asks for it.
ReportDocument::ReportDocument(const QString& templatePath)
    : package_(readZipPackage(templatePath)), path_(templatePath) {
    if (!package_.find(u"word/document.xml"_s)) throw FileError(Strings(17095).arg(templatePath));
    // A report template's text, some pages with markers, is well under 1 MB; its pictures lie apart.
    for (const QString& part : textParts())
        if (package_.find(part)->size() > mostTextPartBytes)  // its text is larger than the %2 MB ...
            throw FileError(Strings(20901)
                                .arg(QDir::toNativeSeparators(templatePath))
                                .arg(mostTextPartBytes / 1'000'000));
}

// Leaves path_ empty, so that messages name the part alone.
ReportDocument::ReportDocument(ZipPackage package) : package_(std::move(package)) {}

// Defaulted here and not in the class, because destroying the cached readings needs the complete
// type Parsed.
ReportDocument::ReportDocument(ReportDocument&&) noexcept = default;
ReportDocument& ReportDocument::operator=(ReportDocument&&) noexcept = default;
ReportDocument::~ReportDocument() = default;

// Reads the part on first use and keeps the result. The part must exist in the package, and the
// reference holds only until put is called for the same part.
const ReportDocument::Parsed& ReportDocument::parsed(const QString& part) const {
    auto found = parsed_.find(part);
    if (found == parsed_.end()) {
        // A fault in a part is told with the file and the part, as "…/Rapport.docx (word/document.xml)".
        const QString where =
            (path_.isEmpty() ? QString() : QDir::toNativeSeparators(path_) + ' ') + '(' + part + ')';
        found =
            parsed_
                .emplace(part, std::make_unique<Parsed>(QString::fromUtf8(*package_.find(part)), part, where))
                .first;
    }
    return *found->second;
}

// The one way to change a part. Changing package_ directly would leave an old reading in the
// cache, with offsets that no longer fit.
void ReportDocument::put(const QString& part, QByteArray bytes) {
    parsed_.erase(part);
    package_.put(part, std::move(bytes));
}

QStringList ReportDocument::textParts() const {
    QStringList parts;
    for (const ZipPackage::Entry& entry : package_.entries)
        if (isTextPart(entry.name)) parts << entry.name;
    return parts;
}

// Gives the number of markers replaced over all text parts. A part is stored only if its text
// differs, and `read` must not be used after put, which destroys it.
int ReportDocument::Replacw(const std::vector<Replacement>& replacements) {
    int count = 0;
    for (const QString& part : textParts()) {
        const Parsed& read = parsed(part);
        const QString replaced =
            replacedPart(read.textNodes(), read.paragraphs, read.xml, replacements, count);
        if (replaced != read.xml) put(part, replaced.toUtf8());
    }
    return count;
}

QStringList ReportDocument::paragraphs() const {
    QStringList texts;
    for (const QString& part : textParts()) {
        const Parsed& read = parsed(part);
        // One string for each paragraph, so that a paragraph without text still appears as an
        // empty one.
        QStringList own(read.paragraphs);
        for (const TextNode& node : read.textNodes())
            own[node.paragraph] +=
                node.contentStart < 0
                    ? u"\t"_s
                    : unescaped(read.xml.mid(node.contentStart, node.contentEnd - node.contentStart));
        texts << own;
    }
    return texts;
}

std::vector<Placeholder> ReportDocument::placeholders() const {
    std::vector<Placeholder> shapes;
    for (const QString& part : textParts())
        for (const FoundShape& found : parsed(part).shapes) shapes.push_back(found.shape);
    return shapes;
}

// Adds a picture after the run of each shape whose identity matches, and gives the number added;
// the shape itself stays. The callback runs once for each match, with the size in points that the
// picture will have. Faults are told for every shape read, also for those meant for another
// diagram.
int ReportDocument::ReplaceDiagram(const QString& name, const std::function<QByteArray(QSizeF)>& png,
                                   QSizeF fallback, Messages* messages) {
    int count = 0;
    for (const QString& part : textParts()) {
        // A copy, because insertPicture drops the cached reading that the original belongs to.
        std::vector<FoundShape> shapes = parsed(part).shapes;
        // From the end, so that the offsets before each insertion hold.
        std::ranges::sort(shapes,
                          [](const FoundShape& a, const FoundShape& b) { return a.afterRun > b.afterRun; });
        for (const FoundShape& found : shapes) {
            const PlaceholderSettings settings = readPlaceholder(found.shape, true);
            if (messages)
                for (const QString& fault : settings.faults) messages->informPlainly(fault);
            // Descriptions are read in lower case, so the name is lowered to match.
            if (settings.identity != name.toLower() || found.afterRun < 0) continue;
            const QSizeF size = found.shape.size.isEmpty() ? fallback : found.shape.size;
            insertPicture(part, found.afterRun, png(size), size);
            ++count;
        }
    }
    return count;
}

// Adds the four things a picture needs: the image, a relationship to it, the content type and the
// run that shows it. `at` must be a character offset into the part's present text, at a place
// where a run may stand.
void ReportDocument::insertPicture(const QString& part, qsizetype at, const QByteArray& png, QSizeF points) {
    // The counter keeps names and ids apart: the third picture is report_picture3.png, with
    // relationship rIdReportPicture3 and drawing id 5003.
    ++pictures_;
    const QString media = u"media/report_picture%1.png"_s.arg(pictures_);
    put(u"word/"_s + media, png);

    // The relationship from the part to the picture.
    const QString relsName = relationshipsOf(part);
    // A part that refers to nothing may have no relationships part, so an empty one is begun.
    // Targets count from the part's folder, which is why media/ here means word/media/.
    QString rels =
        package_.find(relsName)
            ? QString::fromUtf8(*package_.find(relsName))
            : u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>"_s;
    const QString id = u"rIdReportPicture%1"_s.arg(pictures_);
    rels.insert(
        rels.lastIndexOf(u"</Relationships>"_s),
        u"<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "image\" Target=\"%2\"/>"_s.arg(id, media));
    put(relsName, rels.toUtf8());

    QString types = QString::fromUtf8(
        package_.find(u"[Content_Types].xml"_s) ? *package_.find(u"[Content_Types].xml"_s) : QByteArray());
    // The extension is declared once for the whole package, right after the opening Types tag. The
    // search starts at that tag to pass over the end of the XML declaration.
    if (!types.contains(u"Extension=\"png\""_s, Qt::CaseInsensitive)) {
        types.insert(types.indexOf(u'>', types.indexOf(u"<Types"_s)) + 1,
                     u"<Default Extension=\"png\" ContentType=\"image/png\"/>"_s);
        put(u"[Content_Types].xml"_s, types.toUtf8());
    }

    const qint64 cx = qRound64(points.width() * emuPerPoint), cy = qRound64(points.height() * emuPerPoint);
    const int docId = 5000 + pictures_;
    // Declares the drawing namespaces itself, as the part may lack them, but takes the prefix w
    // from the part. %1 and %2 each stand twice, so the frame and the picture get the same size.
    const QString run =
        uR"(<w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" distT="0" distB="0" distL="0" distR="0"><wp:extent cx="%1" cy="%2"/><wp:docPr id="%3" name="Report picture %3"/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="%3" name="%4"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" r:embed="%5"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%1" cy="%2"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)"_s
            .arg(cx)
            .arg(cy)
            .arg(docId)
            .arg(media.section(u'/', -1), id);
    // Done last, and from the package's own text, so that the offset given still fits.
    QString xml = QString::fromUtf8(*package_.find(part));
    xml.insert(at, run);
    put(part, xml.toUtf8());
}

// Looks in the main document part only and stops at the first paragraph it meets. A document
// without one gives a FileError.
void ReportDocument::pasteAtFirstParagraph(const QByteArray& png, QSizeF points) {
    const QString part = u"word/document.xml"_s;
    const QString& xml = parsed(part).xml;
    QXmlStreamReader reader(xml);
    qsizetype at = -1;
    while (!reader.atEnd() && at < 0) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.namespaceUri() == wordNamespace &&
            reader.name() == u"p"_s) {
            // After the paragraph's properties, if it has any.
            at = reader.characterOffset();
            const qsizetype properties = xml.indexOf(u"</w:pPr>"_s, at);
            const qsizetype next = xml.indexOf(u"<w:r"_s, at);
            if (properties >= 0 && (next < 0 || properties < next)) at = properties + 8;
        }
    }
    if (at < 0) throw FileError(Strings(17095).arg(part));
    insertPicture(part, at, png, points);
}

// Leaves the document as it is, so it can be filled further and saved again.
void ReportDocument::SaveReport(const QString& path) const { writeZipPackage(path, package_); }
