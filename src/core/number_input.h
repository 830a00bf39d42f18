#pragma once

// Reading numbers. Whatever a user types may have a comma or a point as its decimal sign.

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

/// The number that is the whole of `text`, or nothing. Blanks may group its digits. For input fields.
std::optional<double> parseNumber(const QString& text);

/// The number that `text` begins with, with either decimal sign: "1 000,5 kWh" gives 1000.5. 0 when there is
/// none, or when it is too large for a double.
double TextToValue(const QString& text);

/// The same for files whose decimal sign is the point: a comma ends the number.
double leadingNumber(const QString& text);

/// TextToValue, raised to `minimum` and then lowered to `maximum`.
float TextBoxValueClamped(const QString& text, float minimum, float maximum);

/// A number that may end in one of the prefixes T, G, M, k, m, y (micro), n and p: "2,5k" gives 2500.
float ParseSIPrefixedValue(const QString& text);

/// A table cell: a number when it holds only digits, signs and blanks, otherwise the text.
std::variant<double, QString> NumberOrText(const QString& text);

/// Throws a FileError that names the place unless `value`, read from a data file, is within its bounds.
void CheckIndexRange(int value, int minimum, int maximum, const QString& fileName, const QString& item,
                     int row);

/// A whole number typed in a box: the number that `text` begins with (a point as its decimal sign) rounded
/// to the nearest, halves to the even one, when the text is a number and that lies within `lowest` to
/// `highest`; otherwise `fallback`.
std::int32_t LONGCHECK(const QString& text, std::int32_t lowest, std::int32_t highest,
                       std::int32_t fallback = 0);

/// The same for a 16-bit whole number.
std::int16_t INTEGERCHECK(const QString& text, std::int16_t lowest, std::int16_t highest,
                          std::int16_t fallback = 0);
