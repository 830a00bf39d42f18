#include "core/field_filing.h"

#include <QRegularExpression>

#include "core/number_input.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/text_files.h"

QString indexed(const QString& name, int i) { return name + QString("(%1)").arg(i); }
QString indexed(const QString& name, int i, int j) { return name + QString("(%1,%2)").arg(i).arg(j); }

QString ProgramVersionText(std::int16_t version) {
    BinaryWriter code;
    code(version);
    return fromAnsi(code.bytes()) + "   Version of program:" + QString::number(version);
}

namespace {

// The files are in the code page, which lacks most of the world's letters. A letter that it lacks is written
// as "&#" and its number in Unicode and ";", so that a name such as "Dům Čapek" comes back whole; the rest
// of the file is as the code page has it. A "&#" of the text itself is written "&#38;#".

QString withReferences(const QString& line) {
    if (fromAnsi(toAnsi(line)) == line && !line.contains(u"&#")) return line;
    QString written;
    const QList<uint> letters = line.toUcs4();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<char32_t>(letters[i]);
        const QString text = QString::fromUcs4(&letter, 1);
        if (letter == U'&' && i + 1 < letters.size() && letters[i + 1] == U'#')
            written += u"&#38;";
        else if (fromAnsi(toAnsi(text)) != text)
            written += "&#" + QString::number(letters[i]) + ';';
        else
            written += text;
    }
    return written;
}

QString withoutReferences(QString line) {
    if (!line.contains(u"&#")) return line;
    static const QRegularExpression reference("&#(\\d{1,7});");
    QString read;
    qsizetype from = 0;
    for (auto match = reference.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const char32_t letter = found.captured(1).toUInt();
        read += line.mid(from, found.capturedStart() - from);
        read += letter <= 0x10FFFF ? QString::fromUcs4(&letter, 1) : found.captured();
        from = found.capturedEnd();
    }
    return read + line.mid(from);
}

QStringList linesWithReferences(const QStringList& lines) {
    QStringList written;
    written.reserve(lines.size());
    for (const QString& line : lines) written << withReferences(line);
    return written;
}

QStringList linesWithoutReferences(QStringList lines) {
    for (QString& line : lines) line = withoutReferences(line);
    return lines;
}

}  // namespace

QByteArray FieldWriter::bytes() const { return linesToAnsi(linesWithReferences(lines_)); }

void FieldWriter::put(const QString& label, QString value) {
    lines_ << label + '\t' + value.replace('\t', ' ');  // A second tab would end the value.
}

FieldReader::FieldReader(const QByteArray& bytes) : lines_(linesWithoutReferences(linesFromAnsi(bytes))) {}

void FieldReader::flag(const QString& label, bool& value, int /*whenSet*/) {
    int number = value;
    (*this)(label, number);
    value = number != 0;
}

QString FieldReader::rawLine() {
    if (atEnd()) throw FieldsEndEarly(Strings(10031).arg(next_));  // The file ends too early, after line %1.
    return lines_[next_++];
}

void FieldReader::refuseValue() const {
    throw FileError(Strings(10032).arg(next_));  // Line %1 holds a value that is not allowed.
}

bool FieldReader::findLabel(const QString& label) {
    if (!followLabels_ || atEnd()) return true;
    // As many lines as a later version could add in one place; a label further on is another field's.
    constexpr qsizetype lookAhead = 40;
    const auto labelAt = [this](qsizetype line) { return lines_[line].section('\t', 0, 0).trimmed(); };
    for (qsizetype line = next_; line < std::min(lines_.size(), next_ + lookAhead); ++line)
        if (labelAt(line).compare(label.trimmed(), Qt::CaseInsensitive) == 0) {
            next_ = line;
            return true;
        }
    // A last line cut short within its label ends the lines too.
    if (next_ == lines_.size() - 1 && !lines_[next_].contains('\t')) {
        next_ = lines_.size();
        return true;
    }
    return false;
}

std::optional<QString> FieldReader::nextValue(const QString& label) {
    if (!findLabel(label)) return std::nullopt;
    const QString line = rawLine();
    if (!line.contains('\t')) return std::nullopt;
    return line.section('\t', 1, 1);
}

double FieldReader::numberWithin(const QString& text, double min, double max, bool whole) const {
    const double value = whole ? std::nearbyint(leadingNumber(text)) : leadingNumber(text);
    if (value < min || value > max) refuseValue();
    return value;
}
