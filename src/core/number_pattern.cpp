// formatNumber: rounding works on the decimal digits, so that 2.675 gives "2.68" as it does by hand.

#include <cmath>
#include <optional>

#include "core/number_format.h"

namespace {

bool isPlace(QChar character) { return character == '0' || character == '#'; }
int placesIn(QStringView part) { return static_cast<int>(std::ranges::count_if(part, isPlace)); }

struct Pattern {
    QString whole;                    ///< up to the decimal sign
    std::optional<QString> fraction;  ///< after the decimal sign, when there is one
    QString exponentMark;             ///< "E+", "e-" and so on; empty without a power of ten
    QString exponent;                 ///< after the mark
    bool grouped = false;
};

Pattern parse(QStringView text) {
    Pattern pattern{.whole = text.toString()};
    // Starts at 1 and stops before the last character, since both neighbours are read. An E counts
    // only after a place or point and before a sign, so that a unit with an E in it stays plain
    // text.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const bool afterNumber = isPlace(text[i - 1]) || text[i - 1] == '.';
        if (afterNumber && text[i].toUpper() == 'E' && (text[i + 1] == '+' || text[i + 1] == '-')) {
            // A mantissa has no groups, so a comma in it can only mean the decimal sign.
            pattern.whole = text.left(i).toString().replace(',', '.');
            pattern.exponentMark = text.mid(i, 2).toString();
            pattern.exponent = text.mid(i + 2).toString();
            break;
        }
    }
    if (const qsizetype point = pattern.whole.indexOf('.'); point >= 0) {
        pattern.fraction = pattern.whole.mid(point + 1);
        pattern.whole.truncate(point);
    }
    // Runs backwards, so that removing a comma does not shift the positions still to be visited.
    // "#,##0" becomes "###0" with `grouped` set.
    for (qsizetype i = pattern.whole.size() - 2; i > 0; --i) {
        if (pattern.whole[i] != ',' || !isPlace(pattern.whole[i - 1]) || !isPlace(pattern.whole[i + 1]))
            continue;
        pattern.whole.remove(i, 1);
        pattern.grouped = true;
    }
    return pattern;
}

/// A magnitude as 0.`digits` × 10^`point`.
struct Decimal {
    QString digits;
    int point = 0;

    explicit Decimal(double magnitude) {
        if (magnitude == 0) return;
        // Gives 15 digits in a fixed layout, "2.67500000000000e+00": 16 characters of mantissa,
        // the "e", then the exponent. The magnitude must not be negative, as a minus would shift
        // these positions. Fifteen digits also hide the binary error that puts 2.675 just below
        // its decimal value.
        const QString text = QString::number(magnitude, 'e', 14);
        digits = text.left(16).remove('.');
        point = text.mid(17).toInt() + 1;
    }

    void keepDigits(int count) {
        if (count >= digits.size()) return;
        // A negative `count` means that the value is below a tenth of the last place, so nothing
        // is left. With 0 the first digit alone decides: 0.5 without decimals becomes 1.
        const bool up = count >= 0 && digits[count] >= '5';
        digits.truncate(std::max(count, 0));
        if (!up) return;
        digits = QString::number(digits.toLongLong() + 1);
        // A carry out of the front adds a digit: 99 becomes 100, so the point moves one place
        // right.
        if (digits.size() > count) ++point;
    }

    // Positions outside the digits are zeros: before them for 0.05, whose `point` is -1, and after
    // them for large numbers.
    QChar at(int index) const { return index >= 0 && index < digits.size() ? digits[index] : '0'; }

    QString slice(int first, int count) const {
        QString text;
        for (int i = 0; i < count; ++i) text += at(first + i);
        return text;
    }
};

/// Fills the places from the right. The first place takes all the digits that are left.
QString fillWhole(const QString& places, QString digits, bool grouped) {
    if (const qsizetype zero = places.indexOf('0'); zero >= 0)
        digits = digits.rightJustified(placesIn(QStringView(places).mid(zero)), '0');
    if (grouped)
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ' ');
    int placesLeft = placesIn(places);
    if (placesLeft == 0) return places + digits;

    QString text;
    for (qsizetype i = places.size() - 1; i >= 0; --i) {
        if (isPlace(places[i])) {
            // The leftmost place takes the rest, so a number longer than its pattern loses no
            // digits.
            const qsizetype count = --placesLeft == 0 ? digits.size() : 1;
            text.prepend(digits.right(count));
            // Used digits are removed, and an empty rest lets the blank of an unused group drop
            // out: 42 in "### ##0" gives "42".
            digits.chop(count);
        } else if (const bool emptyGroup = places[i] == ' ' && placesLeft > 0 && digits.isEmpty();
                   !emptyGroup) {
            text.prepend(places[i]);
        }
    }
    return text;
}

QString fillFraction(const QString& places, QString digits) {
    // Zeros are kept up to the last "0" of the pattern: "0##" needs one digit, so "250" shrinks to
    // "25".
    const int required = placesIn(QStringView(places).left(places.lastIndexOf('0') + 1));
    while (digits.size() > required && digits.endsWith('0')) digits.chop(1);
    // With no digits left the sign goes too: 3 in "0.##" gives "3".
    QString text = digits.isEmpty() && placesIn(places) > 0 ? QString() : decimalSign();
    qsizetype next = 0;
    for (const QChar character : places) text += isPlace(character) ? digits.mid(next++, 1) : character;
    return text;
}

QString exponentText(const Pattern& pattern, int exponent) {
    const QString sign = exponent < 0 ? "-" : pattern.exponentMark.endsWith('+') ? "+" : "";
    // "0.000E+" names no exponent places, so one is added.
    const QString places = placesIn(pattern.exponent) > 0 ? pattern.exponent : '0' + pattern.exponent;
    return pattern.exponentMark[0] + sign + fillWhole(places, QString::number(std::abs(exponent)), false);
}

}  // namespace

QString formatNumber(double value, QStringView text) {
    if (!std::isfinite(value)) return "?";
    const Pattern pattern = parse(text);
    const int decimals = placesIn(pattern.fraction.value_or(""));
    const bool scientific = !pattern.exponentMark.isEmpty();

    Decimal number(std::abs(value));
    // Moving the point multiplies by 100 exactly, and it has to happen before the rounding.
    if (text.contains('%')) number.point += 2;
    const int mantissaPlaces = placesIn(pattern.whole);
    number.keepDigits((scientific ? mantissaPlaces : number.point) + decimals);
    const bool zero = number.digits.isEmpty();
    // Read only after keepDigits, which may have moved the point: 9.99 in "0.0" becomes "10,0".
    const int point = scientific ? mantissaPlaces : number.point;

    QString result = fillWhole(pattern.whole, zero ? "" : number.slice(0, point), pattern.grouped);
    if (pattern.fraction) result += fillFraction(*pattern.fraction, number.slice(point, decimals));
    // 0.00012345 in "0.00E+00" has `point` -3 and one mantissa place, hence the exponent -4 and
    // "1,23E-04".
    if (scientific) result += exponentText(pattern, zero ? 0 : number.point - point);
    // `zero` is judged after rounding, so -0.001 in "0.00" gets no minus. A blank at the front
    // stays before the sign.
    if (value < 0 && !zero && !result.startsWith('-')) result.insert(result.startsWith(' ') ? 1 : 0, '-');
    return result;
}
