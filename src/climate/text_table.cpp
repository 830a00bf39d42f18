/*
 * Cuts the bytes of a climate text file into lines and fields and reads numbers from them without
 * copying: the views point into the caller's buffer, which must outlive them. Lines and
 * tab-separated fields both come from splitFields. numberAtStart, wholeNumber and leadingNumber
 * share the tolerant parser readLeading and differ in how they treat leftover text and figures out
 * of range, while fieldFloat is strict and goes straight to a float. A bad row ends in failAtLine,
 * and parseFile passes such a message on through failDamaged, which adds the path.
 */
#include "climate/text_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"
#include "platform/code_page.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Takes a sign off the front of `text`, and gives it as 1 or -1.
int takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

/// The power of ten that `text` begins with, as in "E-3", or 0; `text` keeps what follows it.
int leadingExponent(std::string_view& text) {
    if (!text.starts_with('e') && !text.starts_with('E')) return 0;
    std::string_view rest = text.substr(1);
    const int sign = takeSign(rest);
    // An "e" without digits behind it is no exponent. `text` then stays whole, so that wholeNumber
    // still sees the leftover of "12em".
    if (rest.empty() || !isDigit(rest[0])) return 0;
    int exponent = 0;
    // The cap keeps the int from overflowing on a long run of digits, yet lies beyond any double:
    // "1e99999" becomes infinite, which the callers handle.
    for (; !rest.empty() && isDigit(rest[0]); rest.remove_prefix(1))
        exponent = std::min(10 * exponent + (rest[0] - '0'), 1000);
    text = rest;
    return sign * exponent;
}

struct Leading {
    double value = 0;
    bool anyDigit = false;
    std::string_view rest;  ///< what follows the number
};

Leading readLeading(std::string_view text, char decimalSign) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const int sign = takeSign(text);
    double digits = 0;
    double divisor = 1;
    bool inDecimals = false;
    bool anyDigit = false;
    // Blanks between digits are skipped: "1 234,5" with a decimal comma gives digits 12345 and
    // divisor 10, so 1234.5. A second decimal mark ends the number: "1.2.3" gives 1.2 and leaves
    // ".3".
    for (; !text.empty(); text.remove_prefix(1)) {
        if (isDigit(text[0])) {
            digits = 10 * digits + (text[0] - '0');
            if (inDecimals) divisor *= 10;
            anyDigit = true;
        } else if (!inDecimals && (text[0] == '.' || text[0] == decimalSign)) {
            inDecimals = true;
        } else if (text[0] != ' ') {
            break;
        }
    }
    const int exponent = leadingExponent(text);
    return {sign * digits / divisor * (exponent == 0 ? 1 : std::pow(10.0, exponent)), anyDigit, text};
}

}  // namespace

TextFields splitLines(const QByteArray& text) {
    TextFields lines;
    splitFields({text.constData(), static_cast<std::size_t>(text.size())}, '\n', lines);
    // A final line feed leaves an empty piece behind it, which is no line. Only that one goes;
    // blank lines before it still count.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines)
        if (line.ends_with('\r')) line.remove_suffix(1);
    return lines;
}

void splitFields(std::string_view line, char separator, TextFields& fields) {
    fields.clear();
    const char* start = line.data();
    const char* const end = start + line.size();
    for (const char* at = start; at != end; ++at) {
        if (*at != separator) continue;
        fields.push_back({start, at});
        start = at + 1;
    }
    fields.push_back({start, end});
}

/// However many fields a line has, it is split whole: a long line of a companion file is read, not refused.
TextFields SplitAtTabs(std::string_view line) {
    TextFields fields;
    splitFields(line, '\t', fields);
    return fields;
}

float fieldFloat(std::string_view text) {
    float value = 0;
    // On failure, as for a leading blank or plus sign, from_chars leaves `value` at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<TextFields> compiledInRows(const char* table, std::size_t columns) {
    // fromRawData makes no copy, so the views point into `table` itself and outlive this
    // temporary.
    const TextFields lines = splitLines(QByteArray::fromRawData(table, qstrlen(table)));
    std::vector<TextFields> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(SplitAtTabs(lines[i]));
        if (rows.back().size() != columns) failAtLine(i, "wrong number of columns");
    }
    return rows;
}

std::optional<double> numberAtStart(std::string_view text, char decimalSign) {
    const Leading leading = readLeading(text, decimalSign);
    if (!leading.anyDigit || !std::isfinite(leading.value)) return std::nullopt;
    return leading.value;
}

std::optional<double> wholeNumber(std::string_view text, char decimalSign) {
    const Leading leading = readLeading(text, decimalSign);
    // Blanks after an exponent are still in the rest, as in "1e3 ", and must not count as further
    // text.
    if (leading.rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    return numberAtStart(text, decimalSign);
}

double leadingNumber(std::string_view text, char decimalSign) {
    const double value = readLeading(text, decimalSign).value;
    // Whatever a damaged file holds, the result fits a float.
    constexpr double largest = 1e30;
    // std::clamp would let a NaN through, so it is tested first.
    return std::isnan(value) ? largest : std::clamp(value, -largest, largest);
}

QString fieldText(std::string_view field) {
    constexpr std::size_t longest = 24;  // characters that a message shows of a field
    const QString text = fromAnsi(QByteArrayView(field.data(), std::ssize(field.substr(0, longest))));
    return field.size() > longest ? text + "…" : text;
}

std::int16_t hourCount(double hours, std::size_t lineIndex) {
    // Tested before rounding, so that -0.4 is refused and does not become 0.
    if (hours < 0 || hours > INT16_MAX) failAtLine(lineIndex, Strings(12212));  // impossible number of hours
    return roundToInt16(hours);
}

void failAtLine(std::size_t lineIndex, const QString& reason) {
    // The reason goes in last, as a later arg() would fill a "%1" inside it.
    throw FileError(Strings(12211).arg(lineIndex + 1).arg(reason));  // line %1: %2
}

void failDamaged(const QString& path, const QString& reason) {
    // One call fills both places, so a "%2" within the path is left alone.
    throw FileError(Strings(12210).arg(path, reason));  // The climate file %1 is damaged: %2
}
