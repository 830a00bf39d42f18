#include "printing/notes/rich_text.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/code_page.h"

namespace {

/// The fonts and colours that a document uses, numbered as its tables give them.
struct Tables {
    QStringList fonts;
    QList<QColor> colours;

    int font(const QString& name) {
        if (!fonts.contains(name)) fonts << name;
        return fonts.indexOf(name);
    }
    int colour(const QColor& colour) {
        if (!colours.contains(colour)) colours << colour;
        return colours.indexOf(colour) + 1;
    }
};

QString familyOf(const QTextCharFormat& format, const QTextDocument& document) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? document.defaultFont().family() : families.first();
}

/// Appends `text` to `out` as rich text. A control word ends in a blank only where a letter, a digit, a
/// hyphen or a blank follows it, so that a long run of line breaks takes five bytes each. Notes can hold tens
/// of millions of characters, so the bytes gather in a small buffer first.
/// Only the first `count` characters are written; one after them, if `text` has it, is looked at for the
/// blank after a control word.
/// It stops soon after `out` has grown past `mostBytes`.
void appendEscaped(QByteArray& out, QStringView text, qsizetype count, qsizetype mostBytes) {
    std::array<char, 4096> buffer;
    std::size_t used = 0;
    const auto put = [&](std::string_view bytes) {
        if (used + bytes.size() > buffer.size()) {
            out.append(buffer.data(), static_cast<qsizetype>(used));
            used = 0;
        }
        std::memcpy(buffer.data() + used, bytes.data(), bytes.size());
        used += bytes.size();
    };
    const auto word = [&](std::string_view control, qsizetype next) {
        put(control);
        const char16_t after = next < text.size() ? text[next].unicode() : u' ';
        const bool delimited = (after >= u'a' && after <= u'z') || (after >= u'A' && after <= u'Z') ||
                               (after >= u'0' && after <= u'9') || after == u' ' || after == u'-';
        if (delimited) put(" ");
    };
    // The code page's byte of a character beyond ASCII, turned so a slice of the text at a time.
    constexpr qsizetype slice = 1 << 16;  // characters
    QByteArray ansi;
    qsizetype ansiStart = -1;
    const auto ansiByte = [&](qsizetype i) {
        if (const qsizetype start = i / slice * slice; start != ansiStart) {
            ansi = toAnsi(text.sliced(start, std::min(slice, text.size() - start)));
            ansiStart = start;
        }
        return static_cast<unsigned char>(ansi[i - ansiStart]);
    };
    for (qsizetype i = 0; i < count && out.size() <= mostBytes; ++i) {
        const char16_t u = text[i].unicode();
        if (u == '\\' || u == '{' || u == '}') {
            const char pair[] = {'\\', static_cast<char>(u)};
            put({pair, 2});
        } else if (u == '\t') {
            word("\\tab", i + 1);
        } else if (u == 0x2028 || u == '\n') {
            word("\\line", i + 1);
        } else if (u == 0xA0) {
            put("\\~");
        } else if (u >= 0x20 && u < 0x80) {
            const char c = static_cast<char>(u);
            put({&c, 1});
        } else if (u < 0x20) {
            continue;
        } else if (const unsigned char byte = ansiByte(i); byte != '?') {
            constexpr std::string_view digits = "0123456789abcdef";
            const char hex[] = {'\\', '\'', digits[byte >> 4], digits[byte & 15]};
            put({hex, 4});
        } else {
            std::array<char, 12> code{'\\', 'u'};
            char* const end =
                std::to_chars(code.data() + 2, code.data() + code.size() - 1, static_cast<std::int16_t>(u))
                    .ptr;
            *end = '?';
            put({code.data(), static_cast<std::size_t>(end + 1 - code.data())});
        }
    }
    out.append(buffer.data(), static_cast<qsizetype>(used));
}

QByteArray escaped(const QString& text) {
    QByteArray out;
    appendEscaped(out, text, text.size(), std::numeric_limits<qsizetype>::max());
    return out;
}

/// Appends the text of a fragment by slices, so that a fragment of tens of millions of characters is never
/// copied whole besides the document.
void appendFragment(QByteArray& out, const QTextBlock& block, const QTextFragment& part,
                    qsizetype mostBytes) {
    constexpr int slice = 1 << 16;  // characters
    QTextCursor cursor(block);
    // Within an edit block, a cursor that moves does not lay out its paragraph, which for a paragraph of
    // millions of characters would take far more than the text. Nothing is changed.
    cursor.beginEditBlock();
    const int end = part.position() + part.length();
    for (int from = part.position(); from < end && out.size() <= mostBytes; from += slice) {
        const int count = std::min(slice, end - from);
        // One character more where the fragment goes on, for what follows a control word.
        cursor.setPosition(from);
        cursor.setPosition(std::min(end, from + count + 1), QTextCursor::KeepAnchor);
        appendEscaped(out, cursor.selectedText(), count, mostBytes);
    }
    cursor.endEditBlock();
}

QByteArray pictureOf(const QTextImageFormat& format, const QTextDocument& document) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    // Only pictures that the document holds: never a file that a picture's name points at.
    QImage image = resource.value<QImage>();
    if (image.isNull()) image = resource.value<QPixmap>().toImage();
    if (image.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                     QByteArray::number(image.height()) + "\\picwgoal" +
                     QByteArray::number(twipsOfPixels(width)) + "\\pichgoal" +
                     QByteArray::number(twipsOfPixels(height)) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 128) out += hex.mid(at, 128) + '\n';
    return out + '}';
}

QByteArray charWords(const QTextCharFormat& format, const QTextDocument& document, Tables& tables) {
    QByteArray out = "\\f" + QByteArray::number(tables.font(familyOf(format, document)));
    const double defaultPoints =
        document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 12;
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : defaultPoints;
    out += "\\fs" + QByteArray::number(qRound(points * 2));
    if (format.fontWeight() >= QFont::DemiBold) out += "\\b";
    if (format.fontItalic()) out += "\\i";
    if (format.fontUnderline()) out += "\\ul";
    if (format.fontStrikeOut()) out += "\\strike";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        out += "\\cf" + QByteArray::number(tables.colour(format.foreground().color()));
    if (const double offset = format.baselineOffset(); offset != 0) {
        const int halfPoints = qRound(offset * points * 2 / 100);
        out += (halfPoints > 0 ? "\\up" : "\\dn") + QByteArray::number(std::abs(halfPoints));
    }
    return out + ' ';
}

QByteArray paragraphWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    QByteArray out = "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignRight) out += "\\qr";
    if (alignment & Qt::AlignHCenter) out += "\\qc";
    if (alignment & Qt::AlignJustify) out += "\\qj";
    int left = twipsOfPixels(format.leftMargin());
    int first = twipsOfPixels(format.textIndent());
    if (const QTextList* list = block.textList()) {
        left += bulletIndent * list->format().indent();
        if (first == 0) first = -bulletIndent;
        out += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
    }
    if (left != 0) out += "\\li" + QByteArray::number(left);
    if (const int right = twipsOfPixels(format.rightMargin()); right != 0)
        out += "\\ri" + QByteArray::number(right);
    if (first != 0) out += "\\fi" + QByteArray::number(first);
    return out + ' ';
}

}  // namespace

QByteArray writeRichText(const QTextDocument& document) {
    return *writeRichText(document, std::numeric_limits<qsizetype>::max());
}

std::optional<QByteArray> writeRichText(const QTextDocument& document, qsizetype mostBytes) {
    // The tables come before the text that numbers its fonts and colours by them, and notes can be large: so
    // the looks are gathered first, and the text is then written once, into the file's own bytes.
    Tables tables;
    tables.font(document.defaultFont().family());
    qsizetype characters = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        characters += block.length();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (const QTextCharFormat format = fragment.fragment().charFormat(); !format.isImageFormat())
                charWords(format, document, tables);
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < tables.fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + escaped(tables.fonts[i]) + ";}";
    out += "}\n{\\colortbl ;";
    for (const QColor& colour : tables.colours)
        out += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) +
               "\\blue" + QByteArray::number(colour.blue()) + ';';
    out += "}\n";
    // Room for the most that text takes, nine bytes to a character, but for what may be written and a little
    // beyond, where the writing stops: so the bytes are never moved as they grow. What is not written is
    // never touched, and is given back at the end.
    constexpr qsizetype beyond = 1 << 16;
    out.reserve(std::min(mostBytes, out.size() + 9 * characters + 64 * document.blockCount()) + beyond);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) out += "\\par\n";
        out += paragraphWords(block);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (out.size() > mostBytes) return std::nullopt;
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat format = part.charFormat();
            if (format.isImageFormat()) {
                const QByteArray picture = pictureOf(format.toImageFormat(), document);
                if (out.size() + picture.size() > mostBytes) return std::nullopt;
                out += picture;
                continue;
            }
            out += '{' + charWords(format, document, tables);
            appendFragment(out, block, part, mostBytes);
            out += '}';
        }
        if (out.size() > mostBytes) return std::nullopt;
    }
    out += "\n}\n";
    if (out.size() > mostBytes) return std::nullopt;
    out.squeeze();
    return out;
}
