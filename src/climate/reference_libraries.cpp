/*
 * Reads three tab-separated station lists into vectors and finds the average-year station nearest
 * to a position. Each loader gives parseFile a path and the parser for its list, and the parser
 * turns lines into fields and fields into stations. The energy and design parsers refuse a line
 * with too few or too many fields, while the average-year parser pads or cuts it to eight. Split
 * fields count from 0 but a station's Data from 1, so the parsers shift the index where the two
 * meet.
 */
#include "climate/reference_libraries.h"

#include <cmath>

#include "climate/text_table.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/code_page.h"

namespace {

constexpr char commentSign = '\'';

/// The fields of a line that must have from 2 to `most` of them.
TextFields columns(const TextFields& lines, std::size_t index, std::size_t most) {
    // The upper limit keeps the callers' writes within the fixed range of Data.
    TextFields fields = SplitAtTabs(lines[index]);
    if (fields.size() < 2) failAtLine(index, Strings(12213));     // too few fields
    if (fields.size() > most) failAtLine(index, Strings(12220));  // too many fields
    return fields;
}

std::vector<ClimateRefEnergyClass> parseEnergy(const QByteArray& contents) {
    const TextFields lines = splitLines(contents);
    std::vector<ClimateRefEnergyClass> stations;
    // Written as i + 1 < size because size - 1 would wrap round for an unsigned size of zero.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {  // The last line closes the list.
        if (lines[i].size() < 3 || lines[i].starts_with(commentSign)) continue;
        const TextFields fields = columns(lines, i, StationData::size());
        ClimateRefEnergyClass& station = stations.emplace_back();
        station.Name = fromAnsi(fields[0]);
        for (int j = 1; j <= std::ssize(fields); ++j) {
            // Only an empty field with another after it is marked missing; the last field of a
            // line is read as a number even when empty.
            const bool gap = fields[j - 1].empty() && j < std::ssize(fields);
            station.Data(j) =
                gap ? ClimateRefEnergyClass::missing : static_cast<float>(leadingNumber(fields[j - 1]));
        }
    }
    return stations;
}

std::vector<ClimateRefAshraeClass> parseAshrae(const QByteArray& contents) {
    enum RowType { Country = 1, Station = 2 };
    const TextFields lines = splitLines(contents);
    std::vector<ClimateRefAshraeClass> stations;
    QString country;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // One more than Data holds, because the first field is the row type and is not stored: 51
        // fields fill Data(1) to Data(50).
        const TextFields fields = columns(lines, i, DesignStationData::size() + 1);
        const int type = roundToInt(leadingNumber(fields[0]));
        // A country row holds for the station rows below it until the next country row.
        if (type == Country) country = fromAnsi(fields[1]);
        if (type != Station) continue;
        // The second field serves twice: its whole text is the name, and the number it begins with
        // is the WMO number.
        ClimateRefAshraeClass station{fromAnsi(fields[1]), country, roundToInt(leadingNumber(fields[1])), {}};
        // The index needs no shift here, since the row type takes place 0. Data(2), the latitude,
        // is thus the third field of the line.
        for (int j = 1; j < std::ssize(fields); ++j) station.Data(j) = leadingNumber(fields[j]);
        stations.push_back(station);
    }
    return stations;
}

std::vector<ClimateRefAverageYearClass> parseAverageYear(const QByteArray& contents) {
    std::vector<ClimateRefAverageYearClass> stations;
    for (std::string_view line : splitLines(contents)) {
        while (line.starts_with(' ')) line.remove_prefix(1);
        if (line.empty() || line.starts_with(commentSign)) continue;
        TextFields fields = SplitAtTabs(line);
        // Gives every line the columns 0 to 7 that are read below; a short line gets empty fields
        // at its end.
        fields.resize(8);
        const auto number = [&](int column) {
            return static_cast<float>(leadingNumber(fields[column], ','));
        };
        stations.push_back({fromAnsi(fields[0]), fromAnsi(fields[1]),
                            roundToInt(leadingNumber(fields[2], ',')), number(3), number(4), number(5),
                            number(6), number(7)});
    }
    return stations;
}

/// In degrees, with no regard to the meridians' closing in.
float distance(const ClimateRefAverageYearClass& station, float latitude, float longitude) {
    return std::hypot(station.Latitud - latitude, station.Longitud - longitude);
}

}  // namespace

bool ClimateRefAverageYearClass::IsTheSite(const QString& siteId, float latitude, float longitude) const {
    // The position alone is enough: offsets of 0.06 and 0.07 degrees make about 0.092 and match,
    // while 0.08 and 0.08 make about 0.113 and do not.
    return siteId.contains(Name) || Name.contains(siteId) || distance(*this, latitude, longitude) < 0.1f;
}

std::optional<std::size_t> ClimateLibClass::Nearast_AverageYear(float latitude, float longitude) const {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < AverageYear.size(); ++i) {
        const ClimateRefAverageYearClass& station = AverageYear[i];
        // N() is missing only when both normal periods are. A zero in either coordinate counts as
        // no position.
        if (station.N() == station.missing || station.Latitud == 0 || station.Longitud == 0) continue;
        // The strict comparison keeps the earlier station when two are equally far. If no station
        // qualifies, the result stays empty.
        if (!nearest ||
            distance(station, latitude, longitude) < distance(AverageYear[*nearest], latitude, longitude))
            nearest = i;
    }
    return nearest;
}

std::vector<ClimateRefEnergyClass> LoadEnergyFromFile(const QString& path) {
    return parseFile(path, parseEnergy);
}

std::vector<ClimateRefAshraeClass> LoadAshraeFromFile(const QString& path) {
    return parseFile(path, parseAshrae);
}

std::vector<ClimateRefAverageYearClass> LoadAverageYearFromFile(const QString& path) {
    return parseFile(path, parseAverageYear);
}
