/*
 * Splits a catalogue line once, on construction, into a keyword and fields; the readers then
 * convert a field's text each time they are asked. Every number passes through numberIn before any
 * range check, and error messages count fields from 1.
 */
#include "project/library/catalogue_line.h"

#include <cmath>

#include "core/number_input.h"
#include "core/rounding.h"
#include "core/text_items.h"
#include "core/texts.h"
#include "platform/error.h"

namespace {

/// A comma at the end of the line begins no further field.
QStringList fieldsOf(const QString& line) {
    QStringList fields;
    for (const TextItem& item : splitItems({line})) fields << item.text;
    if (line.endsWith(',') && fields.last().isEmpty()) fields.removeLast();
    return fields;
}

QString squeezed(QString text) { return text.remove(' ').toUpper(); }

float numberIn(const QString& text, int field) {
    const std::optional<double> value = parseNumber(text);
    // Written as a negated "less than" so that NaN is refused too; the bound also keeps the value
    // within what a float can hold.
    if (!value || !(std::abs(*value) < 1e30))
        throw Error(Strings(11803).arg(field + 1).arg(text));  // Value %1 is not a number
    return static_cast<float>(*value);
}

[[noreturn]] void throwOutOfRange(const QString& text, int field) {
    throw Error(Strings(11804).arg(field + 1).arg(text));  // Value %1 is out of range
}

}  // namespace

CatalogueLine::CatalogueLine(const QString& line) : fields_(fieldsOf(line)) {
    // Taking the keyword out makes the item after it field 0, and leaves it out of the count
    // against maxFields.
    if (!fields_.isEmpty()) keyword_ = squeezed(fields_.takeFirst());
    if (fields_.size() > maxFields) throw Error(Strings(11805));  // The line has too many fields
}

float CatalogueLine::number(int field) const { return numberIn(text(field), field); }

float CatalogueLine::notNegative(int field) const {
    const float value = number(field);
    if (value < 0) throwOutOfRange(text(field), field);
    return value;
}

int CatalogueLine::whole(int field, int min, int max) const {
    const double value = number(field);
    // Checked before rounding: 32767.4 is refused, while 2.6 is in range and gets rounded.
    if (value < min || value > max) throwOutOfRange(text(field), field);
    return roundToInt(value);
}

std::optional<int> CatalogueLine::flag(const QString& name, int lastField) const {
    // Searches backwards so that the last match wins. `name` must be in upper case without blanks,
    // as the field is squeezed first: "Do El = 1" matches DOEL and gives 1.
    for (int field = lastField; field >= 2; --field) {
        const QString content = squeezed(text(field));
        if (content.startsWith(name + '='))
            return roundToInt16(numberIn(content.mid(name.size() + 1), field));
    }
    return std::nullopt;
}
