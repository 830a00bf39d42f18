#include "core/number_input.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "core/texts.h"
#include "platform/error.h"

namespace {

struct Reading {
    std::optional<double> value;
    bool wholeText = false;
};

/// Text pasted from other programs often has a typographic minus and no-break blanks, and a copied cell a
/// carriage return: blanks of every kind are skipped, not only spaces, tabs and line feeds.
QString withoutBlanks(QString text) {
    text.removeIf([](QChar character) { return character.isSpace(); });
    return text.replace(u'\u2212', '-');
}

Reading readNumber(const QString& source) {
    const QString text = withoutBlanks(source);
    qsizetype end = 0;
    const auto skipOneOf = [&](QStringView characters) {
        const bool found = end < text.size() && characters.contains(text[end]);
        end += found;
        return found;
    };
    const auto skipDigits = [&] {
        const qsizetype start = end;
        while (skipOneOf(u"0123456789")) {
        }
        return end - start;
    };

    skipOneOf(u"+-");
    qsizetype digits = skipDigits();
    if (skipOneOf(u".")) digits += skipDigits();
    if (digits == 0) return {};
    if (const qsizetype mantissaEnd = end; skipOneOf(u"EeDd")) {
        skipOneOf(u"+-");
        if (skipDigits() == 0) end = mantissaEnd;
    }

    const double value = text.left(end).toLower().replace('d', 'e').toDouble();
    // Too large for a double: 0, and no second try with the other decimal sign, which would make "1.5e400" 1.
    if (!std::isfinite(value)) return {};
    return {value, end == text.size()};
}

QString withPoints(QString text) { return text.replace(',', '.'); }

float narrowed(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

}  // namespace

std::optional<double> parseNumber(const QString& text) {
    const Reading reading = readNumber(withPoints(text));
    return reading.wholeText ? reading.value : std::nullopt;
}

double TextToValue(const QString& text) { return leadingNumber(withPoints(text)); }

double leadingNumber(const QString& text) { return readNumber(text).value.value_or(0); }

float TextBoxValueClamped(const QString& text, float minimum, float maximum) {
    return std::min(std::max(narrowed(TextToValue(text)), minimum), maximum);
}

float ParseSIPrefixedValue(const QString& text) {
    constexpr QStringView prefixes = u"pnym kMGT";  // a thousandfold apart
    const qsizetype place = text.isEmpty() ? -1 : prefixes.indexOf(text.back());
    const double exponent = place < 0 ? 0 : 3.0 * static_cast<double>(place - 4);
    return narrowed(TextToValue(text) * std::pow(10.0, exponent));
}

std::variant<double, QString> NumberOrText(const QString& text) {
    for (const QChar character : text)
        if (!QStringView(u"1234567890+-,. ").contains(character)) return text;
    return TextToValue(text);
}

void CheckIndexRange(int value, int minimum, int maximum, const QString& fileName, const QString& item,
                     int row) {
    if (value >= minimum && value <= maximum) return;
    // No reader of the program comes here: the energy catalogue refuses an entry outside its block with its
    // own message. So the program is never offered to end here, which would lose the project that is open.
    // You have wrong index in the file "%1" on row %2 ( %3 ): it is %4 and can't be less, or greater, than %5
    throw FileError(Strings(value < minimum ? 10030 : 10033)
                        .arg(fileName, QString::number(row), item, QString::number(value),
                             QString::number(value < minimum ? minimum : maximum)));
}

namespace {

template <class Whole>
Whole checkedWhole(const QString& text, Whole lowest, Whole highest, Whole fallback) {
    if (!parseNumber(text)) return fallback;
    const double typed = leadingNumber(text);
    double value = std::floor(typed);
    if (const double rest = typed - value; rest > 0.5 || (rest == 0.5 && std::fmod(value, 2) != 0))
        value += 1;
    return value >= lowest && value <= highest ? static_cast<Whole>(value) : fallback;
}

}  // namespace

std::int32_t LONGCHECK(const QString& text, std::int32_t lowest, std::int32_t highest,
                       std::int32_t fallback) {
    return checkedWhole(text, lowest, highest, fallback);
}

std::int16_t INTEGERCHECK(const QString& text, std::int16_t lowest, std::int16_t highest,
                          std::int16_t fallback) {
    return checkedWhole(text, lowest, highest, fallback);
}
