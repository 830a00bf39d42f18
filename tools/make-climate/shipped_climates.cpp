/*
 * Writes the whole climate folder: first the files of each site, then the libraries and the
 * catalogue that cover all sites. Worker threads take the sites from a shared counter, and each
 * site's tables are drawn from its finished hourly file. An exception from any site is passed on
 * to the caller before the libraries and the catalogue are written, so a failed run does not get
 * as far as the catalogue.
 */
#include "make-climate/shipped_climates.h"

#include <atomic>
#include <future>
#include <thread>

#include "climate/built_in_sites.h"
#include "climate/climate_catalogue.h"
#include "climate/climate_file.h"
#include "climate/climate_folders.h"
#include "climate/reference_libraries.h"
#include "climate/sites.h"
#include "make-climate/climate_files.h"
#include "make-climate/modelled_year.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

constexpr char swedishNotice[] = "Modellerat år ur normalvärden för 1991-2020. Inte en officiell Sveby-fil.";
constexpr char englishNotice[] = "A year modelled from the normals of 1991-2020. Not an official Sveby file.";

struct StandardClimate {
    int number;
    const char* place;

    // The files and the catalogue both take their names from here, which keeps them matching, as
    // in "37416 Stockholm".
    QString stem() const { return QString("%1 %2").arg(number).arg(place); }
};
// A site gets these files only if its name equals the place letter for letter, while the catalogue
// lists all of them regardless. The spelling must therefore be that of the site figures.
constexpr StandardClimate standardClimates[] = {
    {37405, "Göteborg"}, {37416, "Stockholm"}, {337418, "Tallinn"}};

QString svebyFolder(const QString& folder) {
    return folder + '/' + SVEBY16_GenerationPlace(SvebyGeneration::NormalYear);
}

void writeSite(const SiteFigures& figures, const QString& folder) {
    const QString description = figures.name + ". " + swedishNotice;
    const QByteArray hourlyFile = formatHourlyFile(modelledYear(figures), description);
    // Everything else is drawn from the file as the program will read it.
    const ClimateHours hours = parseHourlyFile(hourlyFile);

    // Of two sites with one name, the later has the file.
    if (findSvebySite(figures.name) == figures.site && figures.site != tallinn) {
        // The choice goes by site number and not by who writes last, since the workers finish the
        // sites in no fixed order.
        const QString path = svebyFolder(folder) + '/' + hourlyFileStem(figures.site) + ".csv";
        writeFile(path, hourlyFile);
        writeMonthStatistics(hours, path);
    }
    // The loop goes on after a match, as several stations may share a site and each has file names
    // of its own.
    for (int number : referenceStations) {
        const ReferenceStation& station = referenceStation(number);
        if (station.site != figures.site) continue;
        writeFile(svebyFolder(folder) + '/' + station.SVEBY_Name, hourlyFile);
        writeClimateFiles(hours, figures.position, swedishNotice,
                          svebyFolder(folder) + '/' + station.QH5_Name);
    }
    for (const StandardClimate& standard : standardClimates) {
        if (figures.name != standard.place) continue;
        const QString stem = folder + '/' + standard.stem();
        writeFile(stem + ".csv", hourlyFile);
        writeClimateFiles(hours, figures.position, swedishNotice, stem + ".clm");
        // This notice is pure ASCII, so its bytes can go out without toAnsi. A text with letters
        // such as ö could not be treated so.
        writeFile(stem + " [English].cod", QByteArray(englishNotice) + "\r\n");
    }
    // These go by name too, and every built-in site with this name gets its tables.
    for (int siteNr : builtInSites)
        if (figures.name == builtInSite(siteNr).place)
            SaveClimateTables(folder + '/' + klmSubfolder + '/' + builtInSite(siteNr).FileName,
                              climateOfYear(hours, figures.position), GlassReflection::OrdinaryGlass);
}

void writeSitesSideBySide(const std::vector<SiteFigures>& sites, const QString& folder) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 if it can't tell, and without a worker no site would be
    // written. The futures are declared after `next` so that they are destroyed before it: their
    // destructors wait for the threads, which still use the counter if a `get` below throws.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to one worker only. With 3 sites and 2
            // workers, 0 to 2 are shared out, and the workers stop on drawing 3 and 4.
            for (std::size_t i = next++; i < sites.size(); i = next++) writeSite(sites[i], folder);
        });
    // `get` waits for the worker and rethrows what it threw; without it a file that failed would
    // pass unnoticed.
    for (auto& worker : workers) worker.get();
}

void writeCatalogue(const QString& folder) {
    QString text;
    // A fixed date, the end of the normal period, keeps every build's files alike.
    for (const StandardClimate& standard : standardClimates)
        text += QString("%1\t%2.clm\t%3\t2020-12-31\t\r\n")
                    .arg(standard.number)
                    .arg(standard.stem(), standard.place);
    writeFile(folder + '/' + climateCatalogueName, toAnsi(text + "END\r\n"));
}

/// The figures give a place's normal mean only, so the columns of extremes stay empty.
void writeLibraries(const std::vector<SiteFigures>& sites, const QString& folder) {
    QString energy = "' Årsmedeltemperatur ur WMO:s normalvärden för 1991-2020\r\n";
    // Copied while `energy` holds just the opening line, which both libraries share.
    QString averageYear = energy;
    for (const SiteFigures& figures : sites) {
        const QString mean = QString::number(figures.yearlyMean(), 'f', 1);
        energy += figures.name + '\t' + mean + QString(7, '\t') + "\r\n";
        averageYear += QStringList{figures.name,
                                   figures.nearestStation,
                                   QString::number(figures.site),
                                   QString::number(figures.position.latitude),
                                   QString::number(figures.position.longitude),
                                   "-99",
                                   "-99",
                                   mean}
                           .join('\t') +
                       "\r\n";
    }
    writeFile(folder + '/' + energyLibraryFile, toAnsi(energy + "END\r\n"));
    writeFile(folder + '/' + averageYearLibraryFile, toAnsi(averageYear));
    // Written without content, as none of the figures go into it.
    writeFile(folder + '/' + ashraeLibraryFile, {});
}

}  // namespace

void writeShippedClimates(const std::vector<SiteFigures>& sites, const QString& folder) {
    // The folders must stand before the workers start to write into them.
    makeFolder(svebyFolder(folder));
    makeFolder(folder + '/' + klmSubfolder);
    makeFolder(folder + '/' + folderPart(energyLibraryFile));
    writeSitesSideBySide(sites, folder);
    writeLibraries(sites, folder);
    // Last, as the build takes this file for a sign that all is there.
    writeCatalogue(folder);
}
