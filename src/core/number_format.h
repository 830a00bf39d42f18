#pragma once

// Numbers as the user reads them: the user's decimal sign, and always an ASCII minus.

#include <QString>
#include <concepts>

/// "," or ".". It is set once at start-up.
QChar decimalSign();
void setDecimalSign(QChar sign);

/// The shortest form, with at most 15 significant digits for a double and 7 for a float: "0,5", "1E-05".
QString numberText(double value);
QString numberText(float value);
QString numberText(std::integral auto value) { return QString::number(value); }

/// `value` by a pattern such as "0.00", "0.0 °C", "### ##0", "0%" or "0.00E+00".
///
///     0   a digit that always shows       #   a digit that shows when it is significant
///     .   the decimal sign                ,   (between digits) blanks between groups of three
///     %   shows a hundred times the value E+  a power of ten, with as many digits as there are zeros after
///     it
///
/// Anything else stands for itself. Halves round away from zero, and what rounds to zero has no minus.
QString formatNumber(double value, QStringView pattern);

/// How a time of day is rounded to its minutes: the whole time to the nearest minute ("07:60" cannot
/// appear), or the hours cut and the minutes of the hour rounded on their own ("07:60" for 07:59.6).
enum class ClockRounding { WholeMinutes, MinutesOfTheHour };
/// A time of day, "hh:mm", from minutes after midnight.
QString clockText(double minutes, ClockRounding rounding = ClockRounding::WholeMinutes);

/// The pattern "0.00…" with that many decimals.
QString formatFixed(double value, int decimals);

/// How a figure between a thousandth and a tenth is written: with three decimals, or as a whole number as the
/// figures below a thousandth are.
enum class SmallFigures { ThreeDecimals, Whole };
/// A figure with as many decimals as its size calls for, and `extra` more: none from 10, one from 1, two
/// from 0.1, three or none (`small`) from 0.001 and none below; above a million in powers of ten with
/// `extra` + 1 decimals.
QString sizedNumberText(double figure, int extra, SmallFigures small);

/// A number as the number fields show it: the locale's decimal sign, no exponent, the six significant digits
/// that a float is sure to hold, and no trailing zeros unless `keepZeros`.
QString fieldText(double value, int decimals = -1, bool keepZeros = false);

/// Rounded to `digits` significant digits, in the shortest form.
QString SignificantText(float value, int digits);

/// At most `decimals` (0 to 3) decimals, fewer the larger the value. Outside 0.001 to 99999 a power of ten.
QString FormatByDecimals(double value, int decimals);

/// The same, but dropping the decimals sooner.
QString FormatByDecimalsSmall(double value, int decimals);

/// The mode of FormatWithPrecision in which `decimals` decides.
inline constexpr int byDecimalsMode = 40;

/// `value` divided by 10^`shift`. In byDecimalsMode it has `decimals` decimals, or -`decimals` digits where
/// that is negative. Any other mode is itself the number of significant digits.
QString FormatWithPrecision(int decimals, double value, int shift = 0, int mode = 3);

/// For printed input data: whole numbers and whole tenths show no more than they need. With
/// `significantDigits` above 0 the value is first rounded to that many.
QString FormatPrintValue(double value, int decimals, int significantDigits = 0);

/// A whole number as it is, any other with about four significant digits.
QString FormatNumberForPrint(double value);
QString FormatNumberForPrint(float value);
QString FormatNumberForPrint(std::integral auto value) { return numberText(value); }

/// The number of digits before the decimal sign of a positive value, written with four decimals.
QString RoundedLog10Text(double value);
