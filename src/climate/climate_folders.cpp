/*
 * Finds climate files by searching a list of folders in order and taking the first match.
 * climateFolders builds that list with the shipped folder last, so a file in the configured or the
 * user's folder takes precedence over a shipped one. Numbered climates are matched by the number
 * in the name and hourly files by the site's name, within a subfolder for each generation. A
 * search without a match gives an empty text.
 */
#include "climate/climate_folders.h"

#include "climate/built_in_sites.h"
#include "climate/sites.h"
#include "core/settings/folder_table.h"
#include "platform/paths.h"

namespace {

/// In the name of a reference station's hourly file, which is not the file of the site itself.
constexpr char referenceFileMark[] = "81-10";

// The order of the folders decides first, then the order in which listFiles gives the names;
// accept sees the bare name without its folder.
template <class Accept>
QString findFirst(const ClimateFolders& folders, const QString& subfolder, const QString& pattern,
                  Accept accept) {
    for (const QString& folder : folders) {
        const QString place = resolvePath(folder, subfolder);
        for (const QString& name : listFiles(place, pattern))
            if (accept(name)) return place + '/' + name;
    }
    return {};
}

// A longer word that merely begins with the stem must not match: "Lund" accepts "Lund.csv" and
// "Lund_2.csv" but not "Lundby.csv". The test of the sizes ensures that there is a character after
// the stem to look at.
bool isNamedFor(const QString& fileName, const QString& stem) {
    if (!fileName.startsWith(stem, Qt::CaseInsensitive) || fileName.size() == stem.size()) return false;
    const QChar next = fileName[stem.size()];
    return next.isDigit() || QStringView(u". _").contains(next);
}

}  // namespace

QString shippedClimateFolder() { return programFolder() + "/Climate"; }

ClimateFolders climateFolders(const Adress& folderTable) {
    ClimateFolders folders{resolvePath(folderTable.DirName(FileKind::Climate)), userFolder() + "/Climate"};
    // Removed here and appended at the end, so that the shipped folder stands last and once even
    // when the folder table names it.
    folders.removeAll(shippedClimateFolder());
    folders.removeDuplicates();
    return folders << shippedClimateFolder();
}

QString SVEBY16_GenerationPlace(SvebyGeneration generation) {
    switch (generation) {
        case SvebyGeneration::SpecialSite: return "SpecialSite";
        case SvebyGeneration::TestYear2015: return "Sveby15";
        case SvebyGeneration::TestYear2016: return "Sveby162";
        case SvebyGeneration::NormalYear: break;
    }
    return "Sveby16";
}

QString findClimateFile(const ClimateFolders& folders, const QString& name) {
    for (const QString& folder : folders)
        if (const QString path = resolvePath(folder, name); fileExists(path)) return path;
    return {};
}

// Numbers are compared, not text, so 12 does not match "123 X.clm". A name without leading digits
// counts as 0.
QString findNumberedClimate(const ClimateFolders& folders, int number, const QString& subfolder) {
    return findFirst(folders, subfolder, "*.clm",
                     [&](const QString& name) { return CheckSiteNr(name) == number; });
}

// The cut takes the dot away too, so the ending must bring its own: "a/b.clm" with ".sta" gives
// "a/b.sta".
QString findCompanion(const QString& path, const QString& ending) {
    const QString companion = resolvePath(path.left(path.lastIndexOf('.')) + ending);
    return fileExists(companion) ? companion : QString();
}

// Normally the name without its Swedish letters. Where that is another site's name, å is first
// spelled aa, so Håbo gives "Haabo" and the two sites' files stay apart.
QString hourlyFileStem(int site) {
    const QString& name = svebySite(site).name;
    const QString plain = RemoveSwedSign(name);
    // Håbo is not Habo.
    return plain != name && findSvebySite(plain) != 0 ? RemoveSwedSign(QString(name).replace("å", "aa"))
                                                      : plain;
}

QString findHourlyFile(const ClimateFolders& folders, int site, SvebyGeneration generation) {
    const QString stem = hourlyFileStem(site);
    // A file may carry either the plain stem or the name with its Swedish letters.
    return findFirst(folders, SVEBY16_GenerationPlace(generation), "*.csv", [&](const QString& name) {
        return (isNamedFor(name, stem) || isNamedFor(name, svebySite(site).name)) &&
               !name.contains(referenceFileMark);
    });
}

// Any ".csv" file in the generation's subfolder is enough, whichever site it belongs to.
bool hasHourlyFiles(const ClimateFolders& folders, SvebyGeneration generation) {
    return !findFirst(folders, SVEBY16_GenerationPlace(generation), "*.csv", [](const QString&) {
                return true;
            }).isEmpty();
}

QStringList specialSiteNames(const ClimateFolders& folders) {
    QStringList names;
    for (const QString& folder : folders)
        // Less its ending, whatever its case, so that the loader finds the file again. Every climate folder
        // counts: the user's own files stand beside the shipped ones.
        for (const QString& file :
             listFiles(resolvePath(folder, SVEBY16_GenerationPlace(SvebyGeneration::SpecialSite)), "*.csv"))
            names << file.chopped(4);
    // A name found in several folders is listed once, at its first place; names that differ in
    // case remain separate.
    names.removeDuplicates();
    return names;
}
