/*
 * Reads the table of normals, one tab-separated row for each site, into SiteFigures. The enum
 * gives each column's place in the row, and a field with monthly values is split once more at its
 * spaces. A row with the wrong number of columns or months is reported as an error, not skipped.
 */
#include "make-climate/site_figures.h"

#include "climate/text_table.h"
#include "core/calendar.h"
#include "core/rounding.h"

namespace {

// The values index the row, so their order must be that of the table's columns.
enum Column {
    Site,
    Name,
    Latitude,
    Longitude,
    Mean,
    DailyRange,
    Vapour,
    Global,
    Cold1,
    Cold4,
    Station,
    Distance,
    // The columns of the building rules' sites, which the program reads: county, zone, primary-energy factor,
    // substitute site and reference station.
    RulesColumns,
    // RulesColumns is 12, so a row must have 17 fields, though the last five are only counted
    // here.
    Count = RulesColumns + 5
};

PerMonth<double> monthly(std::string_view text, std::size_t lineIndex) {
    TextFields fields;
    splitFields(text, ' ', fields);
    if (fields.size() != Months::size) failAtLine(lineIndex, "twelve monthly values expected");
    PerMonth<double> values;
    // Months count from 1 and fields from 0.
    for (int month : months) values(month) = leadingNumber(fields[month - 1]);
    return values;
}

std::vector<SiteFigures> parse(const QByteArray& contents) {
    const TextFields lines = splitLines(contents);
    std::vector<SiteFigures> sites;
    // Starts at 1, as the first line is not a site.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const TextFields row = SplitAtTabs(lines[i]);
        // Must come before the fields are read, since the columns index the row directly.
        if (row.size() != Count) failAtLine(i, "wrong number of columns");
        const auto number = [&](Column column) { return leadingNumber(row[column]); };
        sites.push_back({.site = roundToInt(number(Site)),
                         .name = QString::fromUtf8(row[Name]),
                         .position = {number(Latitude), number(Longitude)},
                         .meanTemperature = monthly(row[Mean], i),
                         .dailyRange = monthly(row[DailyRange], i),
                         .vapourPressure = monthly(row[Vapour], i),
                         .globalRadiation = monthly(row[Global], i),
                         .nearestStation = QString::fromUtf8(row[Station])});
        // With Cold1 empty, designCold stays unset, Cold4 is not read, and the temperature model
        // derives both from the coldest month.
        if (!row[Cold1].empty()) sites.back().designCold = {number(Cold1), number(Cold4)};
    }
    return sites;
}

}  // namespace

double SiteFigures::yearlyMean() const {
    double sum = 0;
    // Months weigh by their length, January 31/365 and February 28/365.
    for (int month : months) sum += meanTemperature(month) * DaysInMonth(month);
    return sum / 365;
}

std::vector<SiteFigures> readSiteFigures(const QString& path) { return parseFile(path, parse); }
