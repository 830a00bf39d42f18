#include <QDate>

#include "core/settings/program_settings.h"
#include "core/settings/settings_file.h"
#include "platform/registry.h"

QString settingsDate() { return QDate::currentDate().toString("yyyy/MM/dd"); }

/// The settings go to the registry only: nothing reads them back from there but the start's own values, so
/// there is no reading the other way, nor a direction to choose. The recent list's length goes under
/// "ProjectFileMemoryNrMax" alone; no window stores it apart under a name of its own.
void saveToRegistry(ProgramSettings& settings) {
    settings.LatestDate = settingsDate();
    RegWriteString("FirstDate", settings.FirstDate);
    RegWriteString("LatestDate", settings.LatestDate);
    RegWriteString("DefinedLanguage", settings.DefinedLanguage);
    for (const FileKind kind : fileKinds) {
        if (kind == FileKind::Primenergy) continue;
        const AdressSpec& entry = settings.folders(kind);
        // The first two value names are crosswise, and stay so for those who read them.
        RegWriteString(kindName(kind) + "_InfoFilename", entry.FileName);
        RegWriteString(kindName(kind) + "_Filename", entry.InfoFilename);
        RegWriteString(kindName(kind) + "_Dir", entry.Dir);
        RegWriteLong(kindName(kind) + "_Update", entry.Update);
    }
    RegWriteLong("ProjectFileMemoryNrMax", settings.recent.ProjectFileMemoryNrMax());
    RegWriteLong("ProjectFileMemoryNrAct", static_cast<int>(settings.recent.files().size()));
}
