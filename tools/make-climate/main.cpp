/*
 * Picks one of three jobs by the number of arguments and the form of the first. Two of them parse
 * an hourly file and hand its hours to the writers; the third hands over a table of sites.
 * Failures travel as Error up to main, which prints the message and returns 1.
 */
#include <QCoreApplication>
#include <iostream>

#include "climate/text_table.h"
#include "core/language.h"
#include "core/number_input.h"
#include "make-climate/climate_files.h"
#include "make-climate/shipped_climates.h"
#include "platform/code_page.h"
#include "platform/paths.h"

namespace {

constexpr char usage[] = R"(usage:
  make-climate HOURLY.csv LATITUDE LONGITUDE OUT.clm
      Makes OUT.clm, OUT.sta, OUT.hum and OUT.stf from an hourly year. Degrees north and east.
  make-climate HOURLY.csv
      Makes only HOURLY.sta, which gives a site its monthly results.
  make-climate --shipped SITES.tsv FOLDER
      Models a year for each site, and fills a climate folder.)";

// The limit itself is allowed: with 90, "-90" passes and "90.5" throws.
double degrees(const QString& text, double limit) {
    const std::optional<double> value = parseNumber(text);
    if (!value || std::abs(*value) > limit) throw Error(text + " is not a position in degrees");
    return *value;
}

ClimateHours readHours(const QString& path) {
    return parseFile(path, [](const QByteArray& contents) { return parseHourlyFile(contents); });
}

void convert(const QString& hourlyPath, Position position, const QString& clmPath) {
    // Tested before anything is read or written, because the companion files get their names by
    // replacing this ending.
    if (!clmPath.endsWith(".clm", Qt::CaseInsensitive)) throw Error(clmPath + " does not end in .clm");
    const ClimateHours hours = readHours(hourlyPath);
    // The hourly file's first line becomes the climate's description; trimmed() also drops the
    // carriage return of a Windows line end.
    const QString firstLine = fromAnsi(readFile(hourlyPath)).section('\n', 0, 0).trimmed();
    writeClimateFiles(hours, position, firstLine, clmPath);
}

void run(const QStringList& arguments) {
    SetLanguage(englishLanguage);
    if (arguments.size() == 3 && arguments[0] == "--shipped")
        writeShippedClimates(readSiteFigures(arguments[1]), arguments[2]);
    else if (arguments.size() == 4)
        convert(arguments[0], {degrees(arguments[1], 90), degrees(arguments[2], 180)}, arguments[3]);
    else if (arguments.size() == 1 && arguments[0].endsWith(".csv", Qt::CaseInsensitive))
        writeMonthStatistics(readHours(arguments[0]), arguments[0]);
    else
        throw Error(usage);
}

}  // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    // The program's own name comes first and is dropped, so run counts only what the user typed.
    run(QCoreApplication::arguments().mid(1));
    return 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
