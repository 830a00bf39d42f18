#pragma once

#include <QString>
#include <cstdint>

#include "core/array.h"
#include "core/language.h"
#include "platform/paths.h"

class FieldReader;
class FieldWriter;

/// The kinds of data file. Each has its entry in the folder table.
enum class FileKind : std::int16_t {
    Program,
    Ini,  ///< the settings file
    Language,
    Climate,
    ClimateKLM,  ///< climate files of the old format
    Schedule,
    Project,
    Material,
    Window,
    People,
    Authority,
    Ashrae,
    Energy,
    TypeBuild,  ///< typical buildings
    Reports,
    HeatPlant,  ///< the energy catalogue
    Primenergy,
    TypeStart1,  ///< start building: office
    TypeStart2,  ///< start building: apartments
    ClimateControl,
    TypeStart3,  ///< start building: school
    AverageYear,
};
using FileKinds = Range<FileKind::Program, FileKind::AverageYear>;
inline constexpr FileKinds fileKinds;

/// Where the files of one kind are.
struct AdressSpec {
    QString Dir;           ///< the folder; "*" for none
    QString FileName;      ///< the current or default file, without folder
    QString InfoFilename;  ///< a companion file, or a description
    bool Update = true;    ///< file dialogs remember the folder that the user went to

    /// Takes the folder of `path`, if it has one.
    void SetDir(const QString& path);
    bool operator==(const AdressSpec&) const = default;
};

/// An entry's lines in a field list.
template <class Filer, class Entry>
void fileAdressSpec(Filer& file, const QString& label, Entry& entry) {
    file.spare(label, "AdressSpecClass:");
    file("Dir", entry.Dir);
    file("FileName", entry.FileName);
    file("InfoFileName", entry.InfoFilename);
    if constexpr (Filer::reading) {
        // Only a stored 1 lets the file dialogs move the folder; any other number leaves the entry alone.
        int update = entry.Update;
        file("Update", update);
        entry.Update = update == 1;
    } else {
        file.flag("Update", entry.Update);
    }
}

/// The folder table. It travels in the settings file and the registry only: no other file holds it, and no
/// climate file name is figured from it.
class Adress {
public:
    /// Shipped data lies under `root`, the settings in the user's folder, and the user's work among the
    /// documents.
    explicit Adress(const QString& root = programFolder());

    AdressSpec& operator()(FileKind kind) { return entries_(kind); }
    const AdressSpec& operator()(FileKind kind) const { return entries_(kind); }

    /// The kind's folder. One that is gone is looked for again, by its last part, in the program folder.
    QString DirName(FileKind kind) const;

    /// The kind's file name. Libraries come in one file per language: "People [Svenska].QHI".
    QString FileName(FileKind kind, const QString& language = currentLanguage()) const;

    /// Where to save the kind's file. The program folder is read-only, so an edited copy of a shipped file
    /// goes to the user's folder. Makes the folder, or throws a FileError.
    QString pathToWrite(FileKind kind) const;

    /// Where to read it: the user's edited copy when there is one.
    QString pathToRead(FileKind kind) const;

    /// After a file dialog: the next one starts in the same folder, if the entry allows that.
    void remember(FileKind kind, const QString& chosenPath);

    /// Lets all that lay in the stored program folder lie in `root`, so that a new installation does not go
    /// on using the data of an old one.
    void moveProgramTo(const QString& root);

    bool operator==(const Adress&) const = default;

private:
    QString ownFolder(FileKind kind) const;

    Array<AdressSpec, FileKinds> entries_;
};

/// The kind's name, as in the registry.
QString kindName(FileKind kind);

/// The record of the settings file.
void write(FieldWriter& file, const Adress& table);
void read(FieldReader& file, Adress& table);
