#pragma once

// What the readers of the climate's text files share. They work on bytes, as an hourly year has more than a
// hundred thousand fields.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"

using TextFields = std::vector<std::string_view>;

/// The lines of `text` without their line ends. They point into `text`.
TextFields splitLines(const QByteArray& text);

/// Replaces `fields` by the parts of `line` between its separators; there is always at least one.
void splitFields(std::string_view line, char separator, TextFields& fields);
TextFields SplitAtTabs(std::string_view line);

/// The number that `text` begins with, or nothing where it does not begin with one or the number is too large
/// for a double. Blanks are passed over; "." and `decimalSign` mark the decimals.
std::optional<double> numberAtStart(std::string_view text, char decimalSign = '.');

/// The number that `text` holds and nothing else but blanks; nothing where it holds more, as "12abc" or
/// "1,234.5" do, or where the number is too large for a double.
std::optional<double> wholeNumber(std::string_view text, char decimalSign = '.');

/// A field as a message shows it: its beginning, in the code page of the climate files.
QString fieldText(std::string_view field);

/// The number that `text` begins with, or 0. Blanks are passed over; "." and `decimalSign` mark the decimals.
double leadingNumber(std::string_view text, char decimalSign = '.');

/// A number of hours as the statistics store it. Throws for one that is negative or too large.
std::int16_t hourCount(double hours, std::size_t lineIndex);

/// The number of a field of such a table as a float, rounded once from its digits; 0 where it holds none.
float fieldFloat(std::string_view text);

/// The rows below the heading of a table that the build compiles in (qh5_compile_in), each split at its tabs
/// into exactly `columns` fields. The fields point into the table. Throws for a row of another width.
std::vector<TextFields> compiledInRows(const char* table, std::size_t columns);

/// Throws a FileError about the line `lineIndex`, counted from 0.
[[noreturn]] void failAtLine(std::size_t lineIndex, const QString& reason);

/// Throws a FileError that says that the file at `path` is damaged, and how.
[[noreturn]] void failDamaged(const QString& path, const QString& reason);

/// `parse(contents)` of the file at `path`. Whatever is wrong, the FileError names the file.
template <class Parse>
auto parseFile(const QString& path, Parse parse) {
    const QByteArray contents = readFile(path, mostTextFileBytes);
    try {
        return parse(contents);
    } catch (const Error& error) {
        failDamaged(path, error.message());
    }
}
