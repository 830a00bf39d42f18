/*
 * Keeps the lines of a text file and answers key lookups with the fields behind the key. load or
 * setLines fills the slots; a lookup then goes through FindLine to a slot and through GetField to
 * a field, and figures pass on through fieldNumber and converted. The lookups share LastFound: a
 * search starts at the line found last, so keys asked for in file order are found quickly, and
 * where a key stands twice the order of calls decides which line answers.
 */
#include "printing/chart_files/file_reader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

#include "core/messages.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/text_files.h"

double fieldNumber(const QString& field) {
    // Anchored at the start alone: "12,5 kW" gives 12.5, while a leading blank or letter gives 0.
    static const QRegularExpression number(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch match = number.match(field);
    if (!match.hasMatch()) return 0;
    bool ok = false;
    const double value = match.captured().trimmed().replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

template <class T>
T FileReader::converted(double value) {
    if constexpr (std::is_integral_v<T>) {
        // A figure beyond what the field holds is taken as its nearest limit, not wrapped round.
        constexpr double low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
        // The clamp must come before the cast: 40000 for a 16-bit field becomes 32767.
        return static_cast<T>(roundToInt(std::clamp(value, low, high)));
    } else {
        return static_cast<T>(value);
    }
}
// GetData_Scale in the header calls this template for its own T, but the body stands here, so a
// further type needs a line here or it will not link.
template std::int16_t FileReader::converted(double);
template std::int32_t FileReader::converted(double);
template float FileReader::converted(double);

bool FileReader::load(const QString& FileName, Messages& messages) {
    if (!QFileInfo(FileName).isFile()) {
        messages.informPlainly(Strings(30130) + FileName);  // Cant find the file:
        return false;
    }
    // A file that is there but cannot be read is told as such, and the lines read before stay: read as no
    // lines, it would pass for an empty file and leave a description of nothing but defaults.
    QStringList read;
    try {
        read = readLines(FileName);
    } catch (const Error& error) {
        messages.warn(error.message());
        return false;
    }
    setLines(read);
    return true;
}

void FileReader::setLines(const QStringList& lines) {
    LineCount = static_cast<int>(std::min<qsizetype>(lines.size(), mostLines));
    // The list grows but does not shrink. After a shorter file old lines remain beyond LineCount,
    // so loops must stop at LineCount and not at the list's size.
    if (Lines.size() < LineCount + 1) Lines.resize(LineCount + 1);
    for (int slot = 1; slot <= LineCount; ++slot) Lines[slot] = lines[slot - 1];
}

QStringList FileReader::lines() const { return Lines.mid(1, LineCount); }

QString FileReader::ArrayStr(const QString& Text, int Index) {
    // The closing bracket matters because FindLine compares beginnings: "key(1)" does not match
    // the line of "key(10)".
    return Text + "(" + QString::number(Index) + ")";
}

int FileReader::FindLine(const QString& key, int start) {
    if (start < 0) start = LastFound;
    const auto matches = [&](int slot) { return Lines[slot].startsWith(key, Qt::CaseSensitive); };
    for (int slot = std::max(start, 1); slot <= LineCount; ++slot)
        if (matches(slot)) return LastFound = slot;
    // LastFound may lie beyond LineCount after a shorter file; the first loop then does nothing
    // and this one covers every line.
    for (int slot = 1; slot <= std::min(start, LineCount); ++slot)
        if (matches(slot)) return LastFound = slot;
    return -1;
}

QString FileReader::GetField(const QString& line, QChar Splitsign, int n) {
    // section counts from 0, so field 2 of "key¤Arial¤10" is section 1, "Arial". A field past the
    // end is empty.
    return line.section(Splitsign, n - 1, n - 1);
}

QString FileReader::ReadStr(const QString& TextToSearchFor, QChar Splitsign) {
    const int found = FindLine(TextToSearchFor);
    return found < 0 ? QString() : GetField(Lines[found], Splitsign, 2);
}

QString FileReader::ReadStrA(const QString& TextToSearchFor, int Index, QChar Splitsign) {
    return ReadStr(ArrayStr(TextToSearchFor, Index), Splitsign);
}

void FileReader::GetData_Font(const QString& TextToSearchFor, QChar Splitsign, QString& FontName,
                              float& Fontsize, std::int32_t& FontEffekt, std::int32_t& FontColor,
                              std::int32_t& FontStyle) {
    const int found = FindLine(TextToSearchFor);
    if (found < 0) {
        FontName = "Arial";
        Fontsize = 10;
        FontEffekt = FontColor = FontStyle = 0;
        return;
    }
    const QString& line = Lines[found];
    const auto number = [&](int field) { return fieldNumber(GetField(line, Splitsign, field)); };
    // The defaults above are for a missing line; a line that ends early gives 0 for its missing
    // numbers.
    FontName = GetField(line, Splitsign, 2);
    Fontsize = static_cast<float>(number(3));
    FontEffekt = converted<std::int32_t>(number(4));
    FontColor = converted<std::int32_t>(number(5));
    FontStyle = converted<std::int32_t>(number(6));
}

bool FileReader::GetData_Index(const QString& TextToSearchFor, int Index, QChar Splitsign,
                               std::int16_t& StIndex, QString& Text) {
    const int found = FindLine(ArrayStr(TextToSearchFor, Index));
    if (found < 0) return false;
    StIndex = converted<std::int16_t>(fieldNumber(GetField(Lines[found], Splitsign, 2)));
    Text = GetField(Lines[found], Splitsign, 3);
    return true;
}
