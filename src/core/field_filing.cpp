#include "core/field_filing.h"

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

QByteArray FieldWriter::bytes() const { return linesToAnsi(lines_); }

void FieldWriter::put(const QString& label, QString value) {
    lines_ << label + '\t' + value.replace('\t', ' ');  // A second tab would end the value.
}

FieldReader::FieldReader(const QByteArray& bytes) : lines_(linesFromAnsi(bytes)) {}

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

std::optional<QString> FieldReader::nextValue() {
    const QString line = rawLine();
    if (!line.contains('\t')) return std::nullopt;
    return line.section('\t', 1, 1);
}

double FieldReader::numberWithin(const QString& text, double min, double max, bool whole) const {
    const double value = whole ? std::nearbyint(leadingNumber(text)) : leadingNumber(text);
    if (value < min || value > max) refuseValue();
    return value;
}
