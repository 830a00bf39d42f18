#include "printing/notes/rich_text.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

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

QByteArray escaped(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            out += '\\', out += static_cast<char>(u);
        else if (u == '\t')
            out += "\\tab ";
        else if (u == 0x2028 || u == '\n')
            out += "\\line ";
        else if (u == 0xA0)
            out += "\\~";
        else if (u >= 0x20 && u < 0x80)
            out += static_cast<char>(u);
        else if (u < 0x20)
            continue;
        else if (const QByteArray ansi = toAnsi(QString(c)); ansi != "?")
            out += "\\'" + QByteArray::number(static_cast<unsigned char>(ansi[0]), 16).rightJustified(2, '0');
        else
            out += "\\u" + QByteArray::number(static_cast<std::int16_t>(u)) + '?';
    }
    return out;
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
    Tables tables;
    tables.font(document.defaultFont().family());
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) body += "\\par\n";
        body += paragraphWords(block);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat format = part.charFormat();
            if (format.isImageFormat()) {
                body += pictureOf(format.toImageFormat(), document);
                continue;
            }
            body += '{' + charWords(format, document, tables) + escaped(part.text()) + '}';
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < tables.fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + escaped(tables.fonts[i]) + ";}";
    out += "}\n{\\colortbl ;";
    for (const QColor& colour : tables.colours)
        out += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) +
               "\\blue" + QByteArray::number(colour.blue()) + ';';
    return out + "}\n" + body + "\n}\n";
}
