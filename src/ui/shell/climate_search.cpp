#include "ui/shell/climate_search.h"

#include "climate/built_in_sites.h"
#include "climate/climate_loading.h"
#include "core/settings/program_settings.h"
#include "ui/kit/prompts.h"
#include "ui/shell/start/missing_file_dialog.h"

std::optional<ClimateClass> findClimate(QWidget* parent, const ClimateIdentity& identity,
                                        ProgramSettings& settings) {
    Prompts prompts(parent);
    Adress folders = settings.folders;
    while (true) {
        try {
            ClimateClass climate = LoadClimate(identity, climateFolders(folders), &prompts);
            settings.folders = folders;
            return climate;
        } catch (const MissingClimate& missing) {
            // A numbered climate is looked for as every reference file is, by the files that begin with its
            // number. Only the folder is taken: another climate's file would leave the project naming one
            // climate and calculated with another.
            if (!identity.isSveby() && !BuiltInSites::contains(identity.Kl_SiteNr)) {
                const QString number = QString::number(identity.Kl_SiteNr);
                const MissingFile file{folders.DirName(FileKind::Climate), number + "*.clm",
                                       "The climate file with idnr=" + number +
                                           " is missing. Find the file or use another climatefile"};
                const std::optional<LocatedFile> located = locateMissingFile(parent, file, WaysOut::SkipOnly);
                if (!located) return std::nullopt;
                folders(FileKind::Climate).Dir = located->folder;
                continue;
            }
            // Look in another folder?
            if (!prompts.askYesNo(missing.message() + "\n\n" + Strings(18010))) return std::nullopt;
            const QString folder = prompts.folder(folders.DirName(FileKind::Climate));
            if (folder.isEmpty()) return std::nullopt;
            folders(FileKind::Climate).Dir = folder;
        } catch (const Error& error) {
            prompts.warn(error.message());
            return std::nullopt;
        }
    }
}
