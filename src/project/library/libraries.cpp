#include "project/library/libraries.h"

#include <QDir>
#include <QRegularExpression>

#include "core/messages.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/energy_catalogue_file.h"

namespace {

/// The language that the folder's first file names between its brackets, or an empty text.
QString languageOfFolder(const QString& folder) {
    const QString first = listFiles(folder).value(0);
    if (first.isEmpty()) return {};
    const QString path = resolvePath(folder, first);
    const qsizetype open = path.indexOf('['), close = path.indexOf(']');
    return open >= 0 && close > open ? path.mid(open + 1, close - open - 1) : QString();
}

const QString materialFileName = "Material II [selected language].QHI";

Adress withMaterialFileName(Adress folders) {
    folders(FileKind::Material).FileName = materialFileName;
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
    loader.load(FileKind::Window, Strings(1425), Strings(1426), [&](const QString& path) {  // Window types
        libraries.WindowTypeList = parseWindowTypes(readLines(path));
    });
    loader.load(FileKind::People, Strings(1429), Strings(1430),  // Heat from people
                [&](const QString& path) { libraries.PeopleList = parsePeopleList(readLines(path)); });
    loader.load(
        FileKind::Authority, Strings(1432), Strings(1433),  // Authority texts
        [&](const QString& path) { libraries.AuthorityTexts = parseAuthorityTexts(readLines(path)); });
}

/// There is no file until the user has edited the built-in list, so a missing one is no matter for a
/// question.
void loadMaterials(Loader& loader, Adress& folders, Material& materials) {
    materials = builtInMaterials();
    folders(FileKind::Material).FileName = materialFileName;
    const QString file = folders.pathToRead(FileKind::Material);
    if (!fileExists(file)) return;
    loader.load(file, Strings(1436), [&](const QString& path) {  // Reading the material library
        materials = parseMaterials(readLines(path), materials);
    });
}

/// The standard materials of 2018 are still being put together: only a folder that the marker marks has them.
void loadStandardMaterials(Loader& loader, Adress& folders, Messages& messages,
                           StdMaterial_Class& materials) {
    if (!fileExists(resolvePath(userFolder(), "qh5-2018.psd"))) return;
    messages.informPlainly("Materiallista för 2018 finns");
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

// The kind is one of the program's own, so there is no kind that is not known to be told of, and every
// library is read as text. A library missing in the program's language is looked for in the language of the
// first file of its folder, which becomes the program's language from then on; in a folder that lacks it in
// that language too, the missing file is told before the user is asked. There is no school file to look for
// among the climate libraries.
QString OpenFileAtNear(Adress& folders, FileKind kind, const QString& description, Messages& messages,
                       const LibraryDialogue& dialogue) {
    for (int attempt = 1;; ++attempt) {
        if (const QString path = folders.pathToRead(kind); fileExists(path)) return path;
        const QString language = languageOfFolder(folders.DirName(kind));
        if (language.isEmpty()) break;
        renameLanguage(language);
        if (attempt == 1) continue;
        messages.informPlainly("Kan inte hitta " + QDir::toNativeSeparators(resolvePath(
                                                       folders.DirName(kind), folders.FileName(kind))));
        break;
    }
    const MissingFile missing{folders.DirName(kind), folders.FileName(kind), description};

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
        messages.informPlainly("No File: " +
                               QDir::toNativeSeparators(path));  // in the same words in every language
        return {};
    }
    return path;
}

Libraries loadLibraries(Adress& folders, Messages& messages, const LibraryDialogue& dialogue) {
    const std::pair<FileKind, const char*> named[] = {
        {FileKind::Window, "Window [selected language].QHI"},
        {FileKind::People, "People [selected language].QHI"},
        {FileKind::Authority, "Authority [selected language].QHI"},
        {FileKind::HeatPlant, "Data [Selected language].QH5HPData"},
    };
    for (const auto& [kind, name] : named)
        if (kind == FileKind::Authority || folders(kind).FileName.isEmpty()) folders(kind).FileName = name;

    Libraries libraries;
    Loader loader(folders, messages, dialogue);
    loadLists(loader, libraries);
    // A material entry without a name reads neither the user's materials nor the standard ones.
    if (!folders(FileKind::Material).FileName.isEmpty()) {
        loadMaterials(loader, folders, libraries.MaterialLibrary);
        loadStandardMaterials(loader, folders, messages, libraries.StandardMaterials);
    } else {
        libraries.MaterialLibrary = builtInMaterials();
    }
    // The energy catalogue, in the same words in every language
    loader.load(FileKind::HeatPlant, "Primärenergidata", "Läser data om primärenergi",
                [&](const QString& path) { libraries.EnergyCatalogue = loadEnergyCatalogue(path); });
    if (dialogue.beforeClimate) dialogue.beforeClimate();
    loadClimateLibraries(loader, libraries.Climate);
    return libraries;
}

void storeMaterials(const Libraries& libraries, const Adress& folders) {
    if (!libraries.MaterialListChanged) return;
    writeLines(withMaterialFileName(folders).pathToWrite(FileKind::Material),
               materialLines(libraries.MaterialLibrary));
}
