/*
 * Reads keyed values of a heat-plant text file and starts such a file. Each lookup scans the lines
 * from the top, whatever was looked up before.
 */
#include "project/supply/heat_plant_file.h"

#include "core/number_input.h"
#include "core/rounding.h"
#include "platform/error.h"
#include "platform/text_files.h"

namespace {

constexpr auto header = "QH5 HEATPLANT FILE";

// The first line that begins with the key wins: for "Nr", the line "Nr 12" gives "12".
QString valueOf(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key)) return line.mid(key.size() + 1);
    return {};
}

int numberOf(const QStringList& lines, const QString& key) {
    const QString text = valueOf(lines, key);
    return roundToInt16(text.contains('.') ? leadingNumber(text) : TextToValue(text));
}

}  // namespace

std::optional<HeatPlantEntry> LoadLong(const QString& path) try {
    const QStringList lines = readLines(path);
    // A file without lines gives an empty text here, so it ends as one with a wrong header does.
    if (lines.value(0) != header) return std::nullopt;
    return HeatPlantEntry{numberOf(lines, "Id"), numberOf(lines, "Nr"), valueOf(lines, "Name")};
} catch (const Error&) {
    return std::nullopt;
}

void SaveLong(const QString& path) { writeLines(path, {header}); }
