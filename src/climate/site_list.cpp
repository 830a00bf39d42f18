#include "climate/site_list.h"

#include <QFileInfo>

#include "climate/built_in_sites.h"
#include "climate/climate_file.h"
#include "climate/site_record.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

bool hasOldFormat(const QString& path) { return QFileInfo(path).size() == plainClimateBodySize; }

/// Names a built-in site's file that cannot be read; the site is listed by its fixed figures all the same.
void checkBuiltInFile(const QString& path, QStringList& problems) {
    try {
        readKlmFile(path);
    } catch (const Error& error) {
        problems << error.message();
    }
}

void addBuiltInSites(SiteList& list, const ClimateFolders& folders) {
    for (const int number : builtInSites) {
        const BuiltInSite& site = builtInSite(number);
        const QString path = findClimateFile(folders, QString(klmSubfolder) + '/' + site.FileName);
        if (path.isEmpty()) continue;
        checkBuiltInFile(path, list.problems);
        list.sites << SiteEntry{number,
                                QFileInfo(path).fileName(),  // as the folder spells it
                                site.FileIdText(),
                                Strings(site.descriptionText),
                                site.Latitude,
                                site.Longitude,
                                site.MeanTemp};  // the site's fixed figure, shown only
    }
}

void noteStrayOldFiles(SiteList& list, const QString& folder) {
    for (const QString& name : listFiles(folder, "*.klm"))
        if (hasOldFormat(resolvePath(folder, name)) && !BuiltInSites::contains(klimatfilsnr(name)))
            list.problems << Strings(2943) + ' ' + name + " ?";  // Unknown older climate file:
}

SiteEntry entryOf(const QString& path) {
    const ClimateClass climate = readClmFile(path);
    const QString translation = resolvePath(path.chopped(4) + " [" + currentLanguage() + "].cod");
    // The loader finds a climate by the number in its file's name, whatever the id inside says.
    return {CheckSiteNr(climate.FileName),
            climate.Name,
            climate.SiteName,
            fileExists(translation) ? readLines(translation).join('\n') : climate.Description,
            climate.Latitude,
            climate.Longitude,
            climate.AverageTemperature};
}

void addNumberedSites(SiteList& list, const QString& folder) {
    for (const QString& name : listFiles(folder, "*.clm")) {
        const QString path = resolvePath(folder, name);
        const int number = CheckSiteNr(name);
        // A file numbered as a built-in site is not listed: choosing that number loads the built-in file.
        if (hasOldFormat(path) || number <= 5 || std::ranges::count(list.sites, number, &SiteEntry::SiteNr))
            continue;
        try {
            list.sites << entryOf(path);
        } catch (const Error& error) {
            list.problems << error.message();
        }
    }
}

}  // namespace

bool SiteEntry::isBuiltIn() const { return BuiltInSites::contains(SiteNr); }

SiteList FillSiteList(const ClimateFolders& folders) {
    SiteList list;
    addBuiltInSites(list, folders);
    for (const QString& folder : folders) {
        noteStrayOldFiles(list, resolvePath(folder, klmSubfolder));
        addNumberedSites(list, folder);
    }
    return list;
}
