#include "project/library/libraries.h"

#include <QDir>
#include <QRegularExpression>

#include "core/messages.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/energy_catalogue_file.h"

namespace {

/// The same library in any language, where `name` is one that has a language in brackets.
QString inAnotherLanguage(const QString& folder, const QString& name) {
    static const QRegularExpression language(R"(\[.*\])");
    if (!name.contains(language)) return {};
    const QString pattern = QString(name).replace(language, "*");
    const QString found = listFiles(folder, pattern).value(0);
    return found.isEmpty() ? QString() : resolvePath(folder, found);
}

Adress withMaterialFileName(Adress folders) {
    folders(FileKind::Material).FileName = "Material II [selected language].QHI";
    return folders;
}

class Loader {
public:
    Loader(Adress& folders, Messages& messages, const LibraryDialogue& dialogue)
        : folders_(folders), messages_(messages), dialogue_(dialogue) {}

    void load(FileKind kind, const QString& description, const QString& progress,
              const std::function<void(const QString& path)>& read) {
        if (const QString path = OpenFileAtNear(folders_, kind, description, messages_, dialogue_);
            !path.isEmpty())
            load(path, progress, read);
    }

    void load(const QString& path, const QString& progress,
              const std::function<void(const QString& path)>& read) {
        if (dialogue_.progress && !progress.isEmpty()) dialogue_.progress(progress);
        try {
            read(path);
        } catch (const Error& error) {
            messages_.warn(Strings(13043).arg(path, error.message()));  // The library %1 could not be read.
        }
    }

private:
    Adress& folders_;
    Messages& messages_;
    const LibraryDialogue& dialogue_;
};

void loadLists(Loader& loader, Libraries& libraries) {
    loader.load(FileKind::Window, Strings(1425), Strings(1426),  // Window types
                [&](const QString& path) { libraries.WindowTypeList = parseWindowTypes(readLines(path)); });
    loader.load(FileKind::People, Strings(1429), Strings(1430),  // Heat from people
                [&](const QString& path) { libraries.PeopleList = parsePeopleList(readLines(path)); });
    loader.load(
        FileKind::Authority, Strings(1432), Strings(1433),  // Authority texts
        [&](const QString& path) { libraries.AuthorityTexts = parseAuthorityTexts(readLines(path)); });
}

/// There is no file until the user has edited the built-in list, so a missing one is no matter for a
/// question.
void loadMaterials(Loader& loader, const Adress& folders, Material& materials) {
    materials = builtInMaterials();
    const QString file = withMaterialFileName(folders).pathToRead(FileKind::Material);
    if (folders(FileKind::Material).FileName.isEmpty() || !fileExists(file)) return;
    loader.load(file, Strings(1436),  // Reading the material library
                [&](const QString& path) { materials = parseMaterials(readLines(path), materials); });
}

/// The standard materials of 2018 are still being put together: only a folder that the marker marks has them.
void loadStandardMaterials(Loader& loader, Adress& folders, Messages& messages,
                           StdMaterial_Class& materials) {
    if (!fileExists(resolvePath(userFolder(), "qh5-2018.psd"))) return;
    messages.inform("Materiallista för 2018 finns");
    folders(FileKind::Material).FileName = "Std_Material [selected language].QHI";
    loader.load(FileKind::Material, Strings(1435), Strings(1436),  // Material library, reading it
                [&](const QString& path) { materials = readStandardMaterials(readLines(path), messages); });
}

void loadClimateLibraries(Loader& loader, ClimateLibClass& climate) {
    const QString description = Strings(1438);  // Climate reference library
    loader.load(FileKind::Ashrae, description, description,
                [&](const QString& path) { climate.Ashrae = LoadAshraeFromFile(path); });
    loader.load(FileKind::Energy, description, description,
                [&](const QString& path) { climate.Energy = LoadEnergyFromFile(path); });
    loader.load(FileKind::AverageYear, description, description,
                [&](const QString& path) { climate.AverageYear = LoadAverageYearFromFile(path); });
}

}  // namespace

QString OpenFileAtNear(Adress& folders, FileKind kind, const QString& description, Messages& messages,
                       const LibraryDialogue& dialogue) {
    if (const QString path = folders.pathToRead(kind); fileExists(path)) return path;
    const MissingFile missing{folders.DirName(kind), folders.FileName(kind), description};
    if (const QString path = inAnotherLanguage(missing.folder, missing.name); !path.isEmpty()) return path;
    // A folder of libraries in a language that this one is not there in says so before the user is asked.
    if (const QString first = listFiles(missing.folder).value(0); first.contains('[') && first.contains(']'))
        messages.warn("Kan inte hitta " +
                      QDir::toNativeSeparators(resolvePath(missing.folder, missing.name)));

    std::optional<LocatedFile> located = LocatedFile{missing.folder, missing.name, false};
    if (dialogue.locate) located = dialogue.locate(missing);
    if (!located) return {};
    const bool chosen = located->asDefault && !located->name.isEmpty();
    const QString path = resolvePath(located->folder, chosen ? located->name : missing.name);
    // Only a place ticked as the default is kept for the next start. A name that follows the language stays
    // as it was unless another file was chosen.
    if (located->asDefault) folders(kind).Dir = located->folder;
    if (chosen) folders(kind).FileName = located->name;
    if (!fileExists(path)) {
        messages.warn("No File: " + QDir::toNativeSeparators(path));  // in the same words in every language
        return {};
    }
    return path;
}

Libraries loadLibraries(Adress& folders, Messages& messages, const LibraryDialogue& dialogue) {
    const Adress standard;
    for (FileKind kind : {FileKind::Window, FileKind::People, FileKind::Authority, FileKind::HeatPlant})
        if (kind == FileKind::Authority || folders(kind).FileName.isEmpty())
            folders(kind).FileName = standard(kind).FileName;

    Libraries libraries;
    Loader loader(folders, messages, dialogue);
    loadLists(loader, libraries);
    loadMaterials(loader, folders, libraries.MaterialLibrary);
    loadStandardMaterials(loader, folders, messages, libraries.StandardMaterials);
    // The energy catalogue, in the same words in every language
    loader.load(FileKind::HeatPlant, "Primärenergidata", "Läser data om primärenergi",
                [&](const QString& path) { libraries.EnergyCatalogue = loadEnergyCatalogue(path); });
    loadClimateLibraries(loader, libraries.Climate);
    return libraries;
}

void storeMaterials(const Libraries& libraries, const Adress& folders) {
    if (!libraries.MaterialListChanged) return;
    writeLines(withMaterialFileName(folders).pathToWrite(FileKind::Material),
               materialLines(libraries.MaterialLibrary));
}
