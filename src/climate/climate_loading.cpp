#include "climate/climate_loading.h"

#include <QFile>

#include <cmath>
#include <optional>

#include "climate/built_in_sites.h"
#include "climate/climate_catalogue.h"
#include "climate/climate_file.h"
#include "climate/hourly_year.h"
#include "climate/own_climates.h"
#include "climate/sites.h"
#include "climate/statistics_files.h"
#include "climate/text_table.h"
#include "core/messages.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/paths.h"

namespace {

const QString normalYearFolder = SVEBY16_GenerationPlace(SvebyGeneration::NormalYear);

/// A file that was found but is gone when it is to be read.
void tellGone(const QString& path, Messages* messages) {
    if (messages && !fileExists(path)) messages->informPlainly("NoFile:" + path);
}

/// The folders' catalogue is read again when a numbered climate is missing. Nothing of it is used: what the
/// user hears of is a catalogue that went after it was found.
void rereadCatalogue(const ClimateFolders& folders, Messages* messages) {
    const QString path = findClimateFile(folders, climateCatalogueName);
    if (path.isEmpty()) return;
    try {
        readClimateCatalogue(path);
    } catch (const FileError&) {
        tellGone(path, messages);
    }
}

/// Whether an hourly file is one of the years modelled from normals that come with the program: their first
/// line says so in the words below.
bool isModelledYear(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString firstLine = fromAnsi(file.readLine(1000));
    return firstLine.contains("Modellerat år ur normalvärden") ||
           firstLine.contains("modelled from the normals");
}

ClimateClass readNumbered(const ClimateFolders& folders, int number, const QString& subfolder,
                          Messages* messages) {
    const QString path = findNumberedClimate(folders, number, subfolder);
    if (!path.isEmpty()) return readClmFile(path, messages);
    rereadCatalogue(folders, messages);
    throw MissingClimate(Strings(12224).arg(number));  // Cannot find climate no. %1
}

/// The monthly statistics beside `path`. Those of another year would not fit the class hours.
void SetMonthHours_FromFile(ClimateClass& climate, const QString& path) {
    const QString sta = findCompanion(path, ".sta");
    climate.Kl_StaFileRead = !sta.isEmpty();
    if (climate.Kl_StaFileRead) climate.Kl_MonthClassHours = parseFile(sta, parseMonthStatistics);
}

void readHumidityAndDetail(ClimateClass& climate, Messages* messages) {
    const QString hum = findCompanion(climate.FilenameFull, ".hum");
    climate.Kl_HumFileRead = !hum.isEmpty();
    // Humidity statistics that went after they were found are done without.
    if (climate.Kl_HumFileRead && !fileExists(hum)) {
        tellGone(hum, messages);
        climate.Kl_HumFileRead = false;
    }
    if (climate.Kl_HumFileRead) climate.Kl_HumidityHours = parseFile(hum, parseHumidityStatistics);
    if (const QString stf = findCompanion(climate.FilenameFull, ".stf"); !stf.isEmpty())
        climate.DetaljedTemp =
            std::make_shared<DetailedTemperatures>(parseFile(stf, parseDetailedTemperatures));
}

ClimateClass loadBuiltIn(int siteNr, const ClimateFolders& folders, Messages* messages) {
    const BuiltInSite& site = builtInSite(siteNr);
    const QString path = findClimateFile(folders, QString(klmSubfolder) + '/' + site.FileName);
    // The older climate file is missing: it belongs in the folder klm, and the climate stays as it was.
    if (path.isEmpty()) throw Error(Strings(1228) + '\n' + Strings(1229) + '\n' + Strings(1230));
    ClimateClass climate = readKlmFile(path, messages);
    // Named by the text that the site list shows. Malmö gets its site name as the others do, never that of
    // the climate loaded before it; a station number and a count of years the older files have not, and
    // nothing reads them.
    climate.Name = site.FileIdText();
    climate.SiteName = site.SiteName();
    climate.Description = Strings(site.descriptionText);
    climate.DescriptionSmall = site.DescriptionSmall;
    climate.Latitude = site.Latitude;
    climate.Longitude = site.Longitude;
    return climate;
}

/// What follows the number in the file's name, up to the first full stop: "Stockholm" for "37416
/// Stockholm.clm".
QString numberedName(int siteNr, const QString& fileName) {
    const QString number = QString::number(siteNr);
    const qsizetype at = fileName.indexOf(number);
    return fileName.mid(at < 0 ? 0 : at + number.size()).section('.', 0, 0).trimmed();
}

ClimateClass loadNumbered(int siteNr, const ClimateFolders& folders, Messages* messages) {
    ClimateClass climate = readNumbered(folders, siteNr, {}, messages);
    climate.Name = numberedName(siteNr, climate.FileName);
    // A climate whose mean temperature the user moved looks up its sun at the temperatures before the move.
    if (const auto own = ownClimateRecord(climate)) climate.Kv_ClimateChange(0) = own->shift;
    SetMonthHours_FromFile(climate, climate.FilenameFull);
    readHumidityAndDetail(climate, messages);
    return climate;
}

/// A reference station's climate with the temperatures of the hourly year `year`, which came from `path`.
ClimateClass stationWithYear(const ReferenceStation& station, SVEBY16_ClimateClass year, const QString& path,
                             const ClimateFolders& folders, Messages* messages) {
    ClimateClass climate = readNumbered(folders, station.QH5_NR, normalYearFolder, messages);
    readHumidityAndDetail(climate, messages);
    SetMonthHours_FromFile(climate, path);
    climate.Kl_ClassHoursHeavy = year.heaviness.Frequency;
    // The run drops the hours beyond the limits, so the station's would rob a colder site of its coldest.
    climate.Kv_HeavyTempLimits = year.heaviness.limits;
    climate.AverageTemperature = year.AverageTemp(DayPart::WholeDay);
    climate.Kl_SolarDaySplitSet = true;
    climate.Kv_SolarDaySplit = year.radiation.Kv_SolarDaySplit;
    climate.SVEBYFIL = climate.siteYear = std::make_shared<SVEBY16_ClimateClass>(std::move(year));
    return climate;
}

/// Scales the station's radiation curves to the site, by the two years' radiation sums.
void CalcCorr(ClimateClass& climate, const ReferenceStation& station, const ClimateFolders& folders,
              Messages* messages) {
    const QString path = findClimateFile(folders, normalYearFolder + '/' + station.SVEBY_Name);
    if (path.isEmpty()) {
        if (messages) messages->warn(Strings(12225).arg(station.SVEBY_Name));  // Can't find climate file %1
        return;
    }
    climate.SVEBYFIL = std::make_shared<SVEBY16_ClimateClass>(ReadHourFile(path));
    const RadiationTables& reference = climate.SVEBYFIL->radiation;
    climate.Kv_SolarDaySplit = reference.Kv_SolarDaySplit;
    for (Radiation kind : radiationKinds)
        if (reference.STRL(kind) > 0)
            climate.RadCorrection(kind) = climate.siteYear->radiation.STRL(kind) / reference.STRL(kind);
}

/// The identity with a site number that fits its name; the name holds where the two disagree.
ClimateIdentity withMatchingNumber(ClimateIdentity identity) {
    const QString& name = identity.SVEBY16_SiteName;
    const auto fits = [&](int site) {
        return SvebySites::contains(site) &&
               (name.isEmpty() || svebySiteName(site, identity.SVEBY16_Generation) == name);
    };
    const int site = fits(identity.SVEBY16) ? identity.SVEBY16 : findSvebySite(name);
    using Generations = Range<SvebyGeneration::NormalYear, SvebyGeneration::TestYear2016>;
    if (!fits(site) || !Generations::contains(identity.SVEBY16_Generation))
        throw Error(
            Strings(12226).arg(name).arg(identity.SVEBY16));  // There is no Sveby climate for %1 (no. %2)
    identity.SVEBY16 = static_cast<std::int16_t>(site);
    identity.SVEBY16_SiteName = svebySiteName(site, identity.SVEBY16_Generation);
    return identity;
}

ClimateClass LoadSvebyClimate(const ClimateIdentity& named, const ClimateFolders& folders,
                              Messages* messages) {
    const ClimateIdentity identity = withMatchingNumber(named);
    const QString path = findHourlyFile(folders, identity.SVEBY16, identity.SVEBY16_Generation);
    if (path.isEmpty())  // Site %1 do not have any file! (%2)
        throw MissingClimate(Strings(12227).arg(identity.SVEBY16_SiteName,
                                                SVEBY16_GenerationPlace(identity.SVEBY16_Generation) + '/' +
                                                    hourlyFileStem(identity.SVEBY16) + ".csv"));
    const ReferenceStation& station = referenceStation(svebySite(identity.SVEBY16).referenceStation);
    ClimateClass climate = stationWithYear(station, ReadHourFile(path), path, folders, messages);
    CalcCorr(climate, station, folders, messages);
    climate.identity = identity;
    // (Sveby 2016), (Sveby 2015 test year), (Sveby 2016 test year); a year that the program made from the
    // site's normals must not pass for one of Sveby's own files in the status bar or a signed report.
    const int generationName = 12228 + static_cast<int>(identity.SVEBY16_Generation);
    climate.modelledYear = isModelledYear(path);
    climate.Name = identity.SVEBY16_SiteName + ' ' + Strings(climate.modelledYear ? 12234 : generationName);
    return climate;
}

/// An hourly file does not say where it is from. The station of the most alike year is the best guess.
const ReferenceStation& stationNearestInTemperature(float meanTemperature, const ClimateFolders& folders) {
    int best = 1;
    std::optional<float> smallest;
    for (int station : referenceStations) {
        const QString path = findNumberedClimate(folders, referenceStation(station).QH5_NR, normalYearFolder);
        if (path.isEmpty()) continue;
        const float difference = std::abs(readClmFile(path).AverageTemperature - meanTemperature);
        if (smallest && difference >= *smallest) continue;
        smallest = difference;
        best = station;
    }
    return referenceStation(best);
}

ClimateClass loadSpecialSite(const ClimateIdentity& identity, const ClimateFolders& folders,
                             Messages* messages) {
    const QString& name = identity.SVEBY16_SiteName;
    const QString file = SVEBY16_GenerationPlace(SvebyGeneration::SpecialSite) + '/' + name + ".csv";
    // The name comes from a project file, so it must be one of the folder's own and not a path.
    const QString path =
        specialSiteNames(folders).contains(name, Qt::CaseInsensitive) ? findClimateFile(folders, file) : "";
    if (path.isEmpty())
        throw MissingClimate(Strings(12227).arg(name, file));  // Site %1 do not have any file! (%2)
    SVEBY16_ClimateClass year = ReadHourFile(path);
    const ReferenceStation& station =
        stationNearestInTemperature(year.AverageTemp(DayPart::WholeDay), folders);
    ClimateClass climate = stationWithYear(station, std::move(year), path, folders, messages);
    climate.identity = identity;
    // The temperatures are the site's own, so the climate bears its name; the station that lends its sun is
    // named in the description.
    climate.Name = name;
    climate.Description = Strings(12231).arg(name, climate.SiteName);  // Temperatures from %1, sun from %2
    return climate;
}

}  // namespace

ClimateClass LoadClimate(const ClimateIdentity& identity, const ClimateFolders& folders, Messages* messages) {
    if (identity.isSveby())
        return identity.SVEBY16_Generation == SvebyGeneration::SpecialSite
                   ? loadSpecialSite(identity, folders, messages)
                   : LoadSvebyClimate(identity, folders, messages);
    if (identity.Kl_SiteNr < 0) throw Error(Strings(12232));  // Unset climate file
    ClimateClass climate = BuiltInSites::contains(identity.Kl_SiteNr)
                               ? loadBuiltIn(identity.Kl_SiteNr, folders, messages)
                               : loadNumbered(identity.Kl_SiteNr, folders, messages);
    climate.identity = identity;
    return climate;
}
