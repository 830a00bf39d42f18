/*
 * Turns an hourly year into a climate file and its companion statistics files. The climate record
 * is first filled in memory from class statistics and fitted solar curves, then given its number,
 * name and description, and written ahead of the companions. These are computed from the same
 * hours and share its path up to the last dot.
 */
#include "make-climate/climate_files.h"

#include "climate/built_in_sites.h"
#include "climate/climate_file.h"
#include "climate/statistics_files.h"
#include "climate/temperature_statistics.h"
#include "make-climate/curve_fitting.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

// Replaces the last dot and what follows: "a.b.clm" with ".sta" gives "a.b.sta". Without a dot the
// whole path is kept, since left(-1) returns everything.
QString withEnding(const QString& path, const QString& ending) {
    return path.left(path.lastIndexOf('.')) + ending;
}

}  // namespace

ClimateClass climateOfYear(const ClimateHours& hours, Position position) {
    const HeavinessStatistics statistics = heavinessStatistics(hours);
    ClimateClass climate;
    climate.Latitude = static_cast<float>(position.latitude);
    // Position counts east as positive, the climate record west: 18 degrees east is stored as -18.
    climate.Longitude = static_cast<float>(-position.longitude);
    climate.AverageTemperature = meanTemperature(statistics.Frequency);
    climate.Humidity = climate.Fuktkompensering;
    climate.Kl_ClassHoursHeavy = statistics.Frequency;
    climate.Kv_HeavyTempLimits = statistics.limits;
    climate.Kv_SolarCurve = fitSolarCurves(hours, position);
    return climate;
}

void writeMonthStatistics(const ClimateHours& hours, const QString& path) {
    Array<MonthClassHours, DayPartsAndWhole> blocks;
    for (DayPart part : dayPartsAndWhole) blocks(part) = monthClassHours(hours, part);
    writeFile(withEnding(path, ".sta"), formatMonthStatistics(blocks));
}

void writeClimateFiles(const ClimateHours& hours, Position position, const QString& description,
                       const QString& clmPath) {
    const QString fileName = namePart(clmPath);
    const int number = CheckSiteNr(fileName);
    ClimateClass climate = climateOfYear(hours, position);
    climate.Name = QString::number(number);
    // Only numbers above the built-in sites go through CheckFilenameId; others use the file name
    // without its ending.
    climate.SiteName =
        number > BuiltInSites::last ? CheckFilenameId(number, fileName) : withEnding(fileName, {});
    climate.Description = description;
    writeFile(clmPath, formatClmFile(climate));
    writeMonthStatistics(hours, clmPath);
    writeFile(withEnding(clmPath, ".hum"), formatHumidityStatistics(humidityHours(hours)));
    writeFile(withEnding(clmPath, ".stf"), formatDetailedTemperatures(smoothedTemperatures(hours)));
}
