#include "project/supply/heat_plant/heat_plant_file.h"

#include "core/number_input.h"
#include "core/rounding.h"
#include "platform/error.h"
#include "platform/text_files.h"

namespace {

constexpr auto header = "QH5 HEATPLANT FILE";

/// Looks keys up one after the other: each search starts on the line after the last key found and, failing
/// that, goes round from the top. A key that no line begins with reads as "0".
class KeyedLines {
public:
    explicit KeyedLines(QStringList lines) : lines_(std::move(lines)) {}

    QString text(const QString& key) {
        const auto found = find(key, start_, lines_.size());
        const qsizetype line = found < 0 ? find(key, 0, std::min(start_ + 1, lines_.size())) : found;
        if (line < 0) {
            start_ = 0;
            return "0";
        }
        start_ = line + 1;
        return lines_[line].mid(key.size() + 1);  // after the key and one separating character
    }

    /// A comma stands for the decimal point, unless the text also has a point.
    int number(const QString& key) {
        const QString value = text(key);
        return roundToInt16(value.contains('.') ? leadingNumber(value) : TextToValue(value));
    }

private:
    qsizetype find(const QString& key, qsizetype from, qsizetype to) const {
        for (qsizetype line = from; line < to; ++line)
            if (lines_[line].startsWith(key)) return line;
        return -1;
    }

    QStringList lines_;
    qsizetype start_ = 0;
};

}  // namespace

std::optional<HeatPlantEntry> LoadName(const QString& path) try {
    const QStringList lines = readLines(path);
    if (lines.value(0) != header) return std::nullopt;
    HeatPlantEntry entry;
    KeyedLines named(lines);
    entry.ID = named.number("Id");
    entry.Name = named.text("Name");
    return entry;
} catch (const Error&) {
    return std::nullopt;
}

std::optional<int> LoadLong(const QString& path) try {
    const QStringList lines = readLines(path);
    if (lines.value(0) != header) return std::nullopt;
    KeyedLines named(lines);
    const int nr = named.number("Nr");
    named.text("SystemNr");
    named.text("InClin");
    return nr;
} catch (const Error&) {
    return std::nullopt;
}

void SaveLong(const QString& path) { writeLines(path, {header}); }
