/*
 * Chooses how many decimals or digits a number shows and turns it into text. Functions that settle
 * on a count of decimals build a pattern and hand it to formatNumber, which does the final
 * rounding; shortest forms go through QString::number, as does fieldText, which trims its own
 * zeros. They share one piece of state, the decimal sign, which formatNumber reads too, so it has
 * to be set before the first text is made. Helpers that inspect a finished text look for that same
 * sign.
 */
#include "core/number_format.h"

#include <atomic>
#include <cmath>

#include "core/arithmetic.h"
#include "core/rounding.h"

namespace {

std::atomic<char16_t> currentDecimalSign = u',';

QString shortest(double value, int digits) {
    if (!std::isfinite(value)) return "?";
    return value == 0 ? "0" : QString::number(value, 'G', digits).replace('.', decimalSign());
}

// `value` must not be zero, whose logarithm is infinite. The nearest power is taken, not the one
// below: 400 has the logarithm 2.6, so its decade is 3 and its mantissa 0.4.
int nearestDecade(double value) { return roundToInt(std::log10(std::abs(value))); }

/// One decimal goes for each of the `limits` that the value exceeds.
QString withFewerDecimals(double value, int decimals, std::initializer_list<double> limits) {
    if (value == 0) return "0";
    if (value < 0.001 || value > 99999) return formatNumber(value, u"0.00E+00");
    if (decimals < 0 || decimals > 3) return numberText(value);
    // Counts the limits not exceeded. With 10, 100 and 1000, the value 50 may have two decimals:
    // asked for three it gives "50,00", asked for one it keeps one.
    const auto allowed = std::ranges::count_if(limits, [value](double limit) { return value <= limit; });
    return formatFixed(value, std::min(decimals, static_cast<int>(allowed)));
}

/// The first `digits` digits of `value`, but never less than its whole part.
QString leadingDigits(double value, int digits) {
    const QString text = formatFixed(value, 23);
    const QString whole = text.section(decimalSign(), 0, 0);
    // A minus and a leading zero do not count as digits, but zeros after the decimal sign do:
    // 0.0123 with three digits gives "0,012". The text is cut, not rounded, so the caller rounds
    // first.
    const int insignificant = text.startsWith("-0")                          ? 2
                              : text.startsWith('-') || text.startsWith('0') ? 1
                                                                             : 0;
    return whole.size() < insignificant + digits ? text.left(1 + insignificant + digits) : whole;
}

// Each tenth is narrowed to float before comparing, because 0.3 as a double never equals 0.3 as a
// float.
bool isWholeTenth(float fraction) {
    for (int tenths = 1; tenths <= 9; ++tenths)
        if (fraction == static_cast<float>(tenths / 10.0)) return true;
    return false;
}

QString aboutFourDigits(double value, const QString& plain) {
    if (!plain.contains(decimalSign())) return plain;
    if (plain.contains('E')) return formatNumber(value, u"0.000E+");
    const double size = std::abs(value);
    return formatFixed(value, size < 1 ? 4 : size < 10 ? 3 : size < 100 ? 2 : size < 1000 ? 1 : 0);
}

}  // namespace

QChar decimalSign() { return currentDecimalSign.load(); }
void setDecimalSign(QChar sign) { currentDecimalSign = sign.unicode(); }

QString numberText(double value) { return shortest(value, 15); }
QString numberText(float value) { return shortest(value, 7); }

QString formatFixed(double value, int decimals) {
    return formatNumber(value, decimals > 0 ? QString("0." + QString(decimals, '0')) : QString("0"));
}

QString SignificantText(float value, int digits) {
    // The cast selects the overload with 7 digits; with 15, the binary error of a float would
    // show.
    return numberText(static_cast<float>(RoundSignificant(value, digits)));
}

QString FormatByDecimals(double value, int decimals) {
    return withFewerDecimals(value, decimals, {10, 100, 1000});
}

QString FormatByDecimalsSmall(double value, int decimals) {
    if (decimals == 1) return withFewerDecimals(value, decimals, {1});
    if (decimals == 2) return withFewerDecimals(value, decimals, {10, 100});
    return FormatByDecimals(value, decimals);
}

QString FormatWithPrecision(int decimals, double value, int shift, int mode) {
    if (!std::isfinite(value)) return "?";
    // Zero has no decade, so it is written here; -3 decimals mean three digits, "0,00".
    if (value == 0) return formatFixed(0, decimals < 0 ? -decimals - 1 : decimals);
    if (mode != byDecimalsMode)
        return numberText(RoundSignificant(value / tenTo(shift), std::clamp(mode, 1, 15)));
    if (decimals >= 20) return "?";

    const int decade = nearestDecade(value);
    const float mantissa = static_cast<float>(value / tenTo(decade));
    const double power = tenTo(decade - shift);
    if (decimals >= 0)
        return formatFixed(std::floor(power * mantissa * tenTo(decimals) + 0.5) / tenTo(decimals), decimals);
    // For -3 the mantissa is rounded to two decimals: 1234.5 with `shift` 3 has the mantissa
    // 1.2345, becomes 1.23 and is cut to "1,23".
    const double scale = tenTo(-decimals - 1);
    return leadingDigits(power * (std::floor(mantissa * scale + 0.5) / scale), -decimals);
}

QString FormatPrintValue(double value, int decimals, int significantDigits) {
    if (significantDigits > 0 && value != 0 && std::isfinite(value)) {
        // The mantissa is rounded without its sign, which SignOf puts back afterwards.
        const double power = tenTo(nearestDecade(value));
        const float mantissa = static_cast<float>(std::abs(value) / power);
        value = SignOf(value) * power * RoundSignificant(mantissa, significantDigits);
    }
    const float fraction = FractionalPart(value);
    if (fraction == 0) return numberText(value);
    if (value < 0 || decimals == 1 || decimals < 0 || isWholeTenth(fraction)) return formatFixed(value, 1);
    if (decimals <= 2) return formatFixed(value, decimals);
    // One decimal always shows, further ones only when significant: three decimals make the
    // pattern "0.0##".
    return formatNumber(value, QString("0.0" + QString(decimals - 1, '#')));
}

QString FormatNumberForPrint(double value) { return aboutFourDigits(value, numberText(value)); }
QString FormatNumberForPrint(float value) { return aboutFourDigits(value, numberText(value)); }

// For 250 the logarithm is 2.398, half more is 2.898, and the result "3,0000".
QString RoundedLog10Text(double value) { return formatFixed(std::nearbyint(std::log10(value) + 0.5), 4); }

QString sizedNumberText(double figure, int extra, SmallFigures small) {
    const double size = std::abs(figure);
    if (size > 1e6) return formatNumber(figure, QString("0." + QString(extra + 1, '0') + "E+00"));
    const int smallDecimals = small == SmallFigures::ThreeDecimals ? 3 : 0;
    // With `extra` 1, 0.05 gives "0,0500" for ThreeDecimals and "0,1" for Whole.
    const int decimals = size < 0.001 ? 0 : size < 0.1 ? smallDecimals : size < 1 ? 2 : size < 10 ? 1 : 0;
    return formatFixed(figure, decimals + extra);
}

QString clockText(double minutes, ClockRounding rounding) {
    if (rounding == ClockRounding::MinutesOfTheHour) {
        const int hours = static_cast<int>(std::floor(minutes / 60));
        return formatNumber(hours, u"00") + ":" + formatNumber(minutes - 60.0 * hours, u"00");
    }
    // Rounding before the split carries into the hour: 479.6 becomes 480 and "08:00".
    const int whole = roundToInt(minutes);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

QString fieldText(double value, int decimals, bool keepZeros) {
    constexpr int significantDigits = 6;  // What a float is sure to hold.
    const int wholeDigits = value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    // 1234.5 has four whole digits, which leaves two decimals; from six whole digits on none are
    // left.
    const int meaningful = std::clamp(significantDigits - wholeDigits, 0, 9);
    QString text = QString::number(value, 'f', decimals < 0 ? meaningful : std::min(decimals, meaningful));
    // Without this test for a point, 100 would lose its zeros.
    if (text.contains('.') && !keepZeros) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text == "-0" ? "0" : text.replace('.', decimalSign());
}
