/*
 * Keeps the default place of each kind of data file, files the folder table as a field list, and
 * turns its entries into paths. A path starts from the stored folder, which DirName looks for
 * again below the program folder when it is gone; ownFolder then maps what lies in the program
 * folder to the same place in the user's folder. Writing uses that mapped folder, and reading
 * tries it before the shipped one. The Program entry is the root of these steps, so a wrong one
 * misplaces the other kinds too.
 */
#include "core/settings/folder_table.h"

#include <QDir>
#include <optional>

#include "core/field_filing.h"

namespace {

using enum FileKind;

struct KindDefaults {
    const char* name;
    const char* folder;  ///< below the program folder
    const char* file;
    const char* info = "";
    const char* languageEnding = nullptr;  ///< for kinds that have one file per language
};

// FileKind indexes this table, so the rows must stand in the order of the enumeration, and a new
// kind needs its row at the matching place.
constexpr Array<KindDefaults, FileKinds> defaults{
    {"Program", "", "QH5_2016.EXE"},
    {"Ini", "", "QH5.INI"},
    {"Language", "/Language", "ENGLISH.COD"},
    {"Climate", "/Climate", "37416 Stockholm.clm", "ClimateFiles.qhi"},
    {"ClimateKLM", "/Climate/klm", "-"},
    {"Schedule", "", ""},
    {"Project", "", "PROJECT.QH5"},
    {"Material", "/Material_Descript", "Material [Selected language].QHI", "", ".QHI"},
    {"Window", "/Window_Descript", "Window [Selected language].QHI", "", ".QHI"},
    {"People", "/People_Descript", "People [Selected language].QHI", "", ".QHI"},
    {"Authority", "/Authority_Descript", "Authority [Selected language].QHI", "", ".QHI"},
    {"Ashrae", "/Climate/InfoFiles", "Ashrae_SW.QHI"},
    {"Energy", "/Climate/InfoFiles", "Energy_SW.QHI"},
    {"TypeBuild", "/TypicalBuildings", "-"},
    {"Reports", "", "MyReport.QH5Report"},
    {"HeatPlant", "/HeatPlants", "Data [Selected language].QH5HPData", "ClimateFiles.qhi", ".QH5HPData"},
    {"PrimEnergy", "/HeatPlants", "", "", ".QH5"},
    {"TypeStart1", "", "Kontor.QH5", "Kontorstyp", ".QH5"},
    {"TypeStart2", "", "Hyresfast.QH5", "Hyresfastihetstyp", ".QH5"},
    {"ClimateControl", "/HVAC_System", "System.qhs", "ClimateControl fil"},
    {"TypeStart3", "", "Skola.QH5", "Skoltyp", ".QH5"},
    {"AverageYear", "/Climate/InfoFiles", "AverageYear_SW.QHI"},
};

/// TypeStart3 has no place in the settings file.
constexpr FileKind filingOrder[] = {
    Program,   Ini,       Language,   Reports,    Climate,    ClimateKLM,     Schedule,
    Project,   Material,  Window,     People,     Authority,  Ashrae,         Energy,
    TypeBuild, HeatPlant, Primenergy, TypeStart1, TypeStart2, ClimateControl, AverageYear};

// The text is part of the file format, down to the blank that ends the label of TypeStart1.
// AverageYear has the same label as Ashrae, so a label alone does not tell these two entries
// apart.
QString filingLabel(FileKind kind) {
    switch (kind) {
        case Primenergy: return "PrimEnergAdressSpec";
        case TypeStart1: return "TySt1_AdrSpec ";
        case TypeStart2: return "TySt2_AdrSpec";
        case AverageYear: return "AshraeAdressSpec";
        default: return kindName(kind) + "AdressSpec";
    }
}

template <class Filer>
void fields(Filer& file, Filed<Filer, Adress> table) {
    // The same list runs for writing and for reading, which keeps the order of the entries equal
    // in both.
    file.spare("AdressClass:", "LAdress");
    for (const FileKind kind : filingOrder) fileAdressSpec(file, filingLabel(kind), table(kind));
}

/// The rest of `folder` after `root`, or nothing when it lies elsewhere.
std::optional<QString> below(const QString& root, const QString& folder) {
    // What follows the root must be empty or begin with a separator. With the root C:/QH5,
    // C:/QH5/Climate gives "/Climate", while C:/QH5b/Climate leaves "b/Climate" and so gives
    // nothing. The root has to come without a separator at its end, and upper and lower case count
    // as different.
    const QString rest = folder.mid(root.size());
    const bool inside = rest.isEmpty() || rest.startsWith('/') || rest.startsWith('\\');
    return !root.isEmpty() && folder.startsWith(root) && inside ? std::optional(rest) : std::nullopt;
}

// A folder that exists is taken as it stands. Of one that is gone only the last part is kept and
// put below `root`, without a check that the result exists. "*" and a lost folder that is a bare
// name give an empty text.
QString ResolveDir(QString folder, const QString& root) {
    if (folder == "*") return {};
    if (namePart(folder).isEmpty()) folder.chop(1);
    if (folderExists(folder) || fileExists(folder)) return resolvePath(folder);
    QString tail = namePart(folder);
    if (tail == folder) return {};
    // These two lie a level deeper than the other folders, so the name of the parent goes along: a
    // lost D:/Old/Climate/klm becomes Climate/klm below the root.
    if (tail == "InfoFiles" || tail == "klm") tail.prepend(namePart(folderPart(folder)) + '/');
    return resolvePath(root, tail);
}

// In Swedish, "Material [Selected language].QHI" is cut at the bracket and becomes "Material
// [Svenska].QHI"; "Kontor.QH5" has no bracket, loses its ending and becomes "Kontor
// [Svenska].QH5".
QString LanguageFileName(const QString& name, const QString& language, const QString& ending) {
    const QString stem =
        name.contains('[') ? name.section('[', 0, 0) : name.left(name.lastIndexOf('.')) + ' ';
    return stem + '[' + language.trimmed() + ']' + ending;
}

}  // namespace

void AdressSpec::SetDir(const QString& path) {
    if (const QString folder = folderPart(path); !folder.isEmpty()) Dir = folder;
}

Adress::Adress(const QString& root) {
    for (const FileKind kind : fileKinds)
        entries_(kind) = {root + defaults(kind).folder, defaults(kind).file, defaults(kind).info};
    // These lines must follow the loop, which has just put all kinds below the root; they
    // overwrite the ones that belong elsewhere.
    entries_(Ini).Dir = userFolder();
    for (const FileKind kind : {Project, Reports}) entries_(kind).Dir = documentsFolder();
    // The defaults leave these two as a fresh entry has them: the folder current at the start, no names.
    for (const FileKind kind : {Schedule, Primenergy}) entries_(kind) = {QDir::currentPath(), {}, {}};
}

QString Adress::DirName(FileKind kind) const {
    // Primenergy has no folder of its own here: it follows the HeatPlant entry, whatever its own
    // Dir says.
    return ResolveDir(entries_(kind == Primenergy ? HeatPlant : kind).Dir, entries_(Program).Dir);
}

QString Adress::FileName(FileKind kind, const QString& language) const {
    const char* ending = defaults(kind).languageEnding;
    return ending ? LanguageFileName(entries_(kind).FileName, language, ending) : entries_(kind).FileName;
}

QString Adress::ownFolder(FileKind kind) const {
    // With the program in C:/QH5, C:/QH5/Climate becomes /Climate below the user's folder. A
    // folder outside the program folder is used directly, and so is that of Ini.
    const std::optional<QString> shipped = below(entries_(Program).Dir, DirName(kind));
    return shipped && kind != Ini ? userFolder() + *shipped : DirName(kind);
}

QString Adress::pathToWrite(FileKind kind) const {
    makeFolder(ownFolder(kind));
    return resolvePath(ownFolder(kind), FileName(kind));
}

QString Adress::pathToRead(FileKind kind) const {
    // This must be the path that pathToWrite gives, or a saved copy would not be found again.
    const QString own = resolvePath(ownFolder(kind), FileName(kind));
    return fileExists(own) ? own : resolvePath(DirName(kind), FileName(kind));
}

void Adress::remember(FileKind kind, const QString& chosenPath) {
    if (entries_(kind).Update) entries_(kind).SetDir(chosenPath);
}

void Adress::moveProgramTo(const QString& root) {
    // A copy is needed, since Program comes first in the filing order and its entry is changed in
    // the first round of the loop.
    const QString oldRoot = entries_(Program).Dir;
    for (const FileKind kind : filingOrder) {
        const bool usersOwn = kind == Ini || kind == Project || kind == Reports || kind == Schedule;
        // Going from C:/Old to D:/New, C:/Old/Climate becomes D:/New/Climate, while a folder
        // outside C:/Old stays as it is.
        if (const auto rest = below(oldRoot, entries_(kind).Dir); rest && !usersOwn)
            entries_(kind).Dir = root + *rest;
    }
    entries_(Program).Dir = root;
    // The loop does not reach this kind, as the filing order leaves it out. Its default folder is
    // the root itself.
    entries_(TypeStart3).Dir = root;
}

QString kindName(FileKind kind) { return defaults(kind).name; }

void write(FieldWriter& file, const Adress& table) { fields(file, table); }
void read(FieldReader& file, Adress& table) { fields(file, table); }
