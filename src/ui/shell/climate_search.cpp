#include "ui/shell/climate_search.h"

#include "climate/climate_loading.h"
#include "core/settings/program_settings.h"
#include "ui/kit/prompts.h"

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
