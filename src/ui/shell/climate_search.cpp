#include "ui/shell/climate_search.h"

#include <QDir>
#include <QFileInfo>

#include "climate/built_in_sites.h"
#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "core/settings/program_settings.h"
#include "ui/kit/prompts.h"
#include "ui/shell/start/missing_file_dialog.h"

namespace {

/// The files that the climate of `identity` was looked for by, in the folder the user came to: a Sveby site's
/// hourly year, or else its station's climate file.
QString searchPattern(const ClimateIdentity& identity, const Adress& folders) {
    const QString folder = folders.DirName(FileKind::Climate) + '/';
    const SvebyGeneration generation = identity.SVEBY16_Generation;
    QString pattern = QString::number(identity.Kl_SiteNr) + "*.CLM";
    if (identity.isSveby() && generation == SvebyGeneration::SpecialSite)
        pattern = SVEBY16_GenerationPlace(generation) + '/' + identity.SVEBY16_SiteName + ".csv";
    else if (identity.isSveby() && SvebySites::contains(identity.SVEBY16))
        pattern =
            findHourlyFile(climateFolders(folders), identity.SVEBY16, generation).isEmpty()
                ? SVEBY16_GenerationPlace(generation) + '/' + hourlyFileStem(identity.SVEBY16) + "*.csv"
                : SVEBY16_GenerationPlace(SvebyGeneration::NormalYear) + '/' +
                      QString::number(referenceStation(svebySite(identity.SVEBY16).referenceStation).QH5_NR) +
                      "*.CLM";
    return QDir::toNativeSeparators(folder + pattern);
}

/// Where the file of `identity` is sought below the climate folder: its subfolder and its name or pattern.
std::pair<QString, QString> soughtFile(const ClimateIdentity& identity, const Adress& folders) {
    const QString climateFolder = folders.DirName(FileKind::Climate) + '/';
    QString path = QDir::fromNativeSeparators(searchPattern(identity, folders)).mid(climateFolder.size());
    if (!identity.isSveby() && BuiltInSites::contains(identity.Kl_SiteNr))
        path = QString(klmSubfolder) + '/' + builtInSite(identity.Kl_SiteNr).FileName;
    const qsizetype slash = path.lastIndexOf('/');
    return {path.left(std::max<qsizetype>(slash, 0)), path.mid(slash + 1)};
}

/// The climate folder that a folder pointed out stands for: the one above it where it is the subfolder
/// that the file is sought in.
QString climateFolderOf(const QString& pointed, const QString& subfolder) {
    QDir folder(pointed);
    const QStringList steps = subfolder.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty() || folder.dirName().compare(steps.last(), Qt::CaseInsensitive) != 0) return pointed;
    for (qsizetype step = 0; step < steps.size(); ++step) folder.cdUp();
    return folder.path();
}

}  // namespace

std::optional<ClimateClass> findClimate(QWidget* parent, const ClimateIdentity& identity,
                                        ProgramSettings& settings) {
    Prompts prompts(parent);
    Adress folders = settings.folders;
    // A folder pointed out for an older built-in site serves this search only.
    bool keepFolders = true;
    // The climate stays as it was, and the user hears which files it was looked for by: the pattern says it
    // better than the name part of one file would.
    const auto tellMissing = [&]() -> std::optional<ClimateClass> {
        prompts.inform(Strings(26860) + searchPattern(identity, folders));  // The climate file is missing:
        return std::nullopt;
    };
    // A project that names no site is told so in a box of its own, and keeps the climate it had.
    if (!identity.isSveby() && identity.Kl_SiteNr < 0) {
        prompts.inform(Strings(12232));  // Unset climate file
        return std::nullopt;
    }
    // Each file pointed out starts the load afresh. Nothing counts the passes, and a load tells nothing of
    // what it read: there are no developer's modes that would show it.
    while (true) {
        try {
            ClimateClass climate = LoadClimate(identity, climateFolders(folders), &prompts);
            if (keepFolders) settings.folders = folders;
            // The folder table names the file of the climate in use.
            settings.folders(FileKind::Climate).FileName = QFileInfo(climate.FilenameFull).fileName();
            return climate;
        } catch (const MissingClimate& missing) {
            // A numbered climate is looked for as every reference file is, by the files that begin with its
            // number. Only the folder is taken: another climate's file would leave the project naming one
            // climate and calculated with another.
            if (!identity.isSveby() && !BuiltInSites::contains(identity.Kl_SiteNr)) {
                prompts.informPlainly(
                    missing.message().section('\n', 0, 0));  // Cannot find the climate with number
                const QString number = QString::number(identity.Kl_SiteNr);
                const MissingFile file{folders.DirName(FileKind::Climate), number + "*.clm",
                                       "The climate file with idnr=" + number +
                                           " is missing. Find the file or use another climatefile"};
                const std::optional<LocatedFile> located =
                    locateMissingFile(parent, file, WaysOut::WithProjectOpen, settings);
                if (!located) return tellMissing();
                folders(FileKind::Climate).Dir = located->folder;
                continue;
            }
            // A site's file is pointed out in the missing-file window; only its folder is taken.
            const auto [subfolder, name] = soughtFile(identity, folders);
            const QString climateFolder = folders.DirName(FileKind::Climate);
            const MissingFile file{QDir(climateFolder).filePath(subfolder), name, missing.message()};
            const std::optional<LocatedFile> located =
                locateMissingFile(parent, file, WaysOut::WithProjectOpen, settings);
            if (!located) return tellMissing();
            const QString folder = climateFolderOf(located->folder, subfolder);
            // The same folder once more finds nothing new.
            if (QDir(folder) == QDir(climateFolder)) return tellMissing();
            if (!identity.isSveby()) keepFolders = false;
            folders(FileKind::Climate).Dir = folder;
        } catch (const Error& error) {
            // The error says what failed and in which file; the program goes on with the climate it had. A
            // load counts no steps through the file, and its errors do not tell whether the file was open, so
            // the message is the same either way.
            prompts.setTitle(Strings(1254));  // The climate could not be read
            prompts.warn(Strings(1255) + '\n' + error.message());
            return std::nullopt;
        }
    }
}
