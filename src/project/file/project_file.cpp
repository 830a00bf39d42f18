#include "project/file/project_file.h"

#include <QDir>

#include "core/binary_filing.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/defaults/new_project.h"
#include "project/file/first_layout.h"
#include "project/file/notes_file.h"
#include "project/file/older_versions.h"
#include "project/file/project_layout.h"
#include "project/file/unstored_inputs.h"
#include "project/site_rule_data.h"

namespace {

constexpr int firstKnownVersion = 199500;
constexpr int lastKnownVersion = 300000;

int readableVersion(const QByteArray& bytes, const QString& shownPath) {
    const float code = bytes.size() < 4 ? 0 : qFromLittleEndian<float>(bytes.constData());
    if (!(code >= firstKnownVersion && code <= lastKnownVersion))
        throw FileError("Kan ej tolka " + shownPath + " som en QH5 projektfil!");  // in every language
    const int version = roundToInt(code);
    if (version < firstLayoutVersion)
        throw FileError(Strings(10503).arg(shownPath).arg(version / 100));  // … is from …, too old to be read
    return version;
}

void readNotes(Notes& notes, const QString& storedText, const QString& projectPath, QStringList* notices) {
    if (!notes.Bv_NoteMode) {
        notes.Ps_Notes = storedText;
        return;
    }
    if (const QString named = notesPathBeside(projectPath, storedText);
        !named.isEmpty() && fileExists(pendingNotesPath(named))) {
        // A save under way in another program is left to finish; one that was cut short is finished here.
        constexpr int longestSave = 5000;  // ms
        if (const NotesLock lock(named, longestSave); lock.ours()) finishInterruptedSave(named, projectPath);
    }
    if (const QString path = findNotesFile(projectPath, storedText); fileExists(path)) {
        try {
            notes.richText = readFile(path, mostNotesBytes);
        } catch (const FileError& error) {
            // The project opens without its notes, and saving it leaves their file alone.
            notes.unreadFile = QFileInfo(path).absoluteFilePath();
            const QString size = formatFixed(QFileInfo(path).size() / 1e6, 1);
            if (notices) *notices << Strings(20316).arg(error.message(), size);  // … MB, left as it is
        }
    }
}

/// What the file does not say about the site's place in the building rules follows from the site.
void completeSiteRuleData(Project& project, int version) {
    int& filedZone = project.legacyRules.BBRMinne.zone;
    const int fromSouth = filedZone;
    const bool hasLegacyRules = version >= 201004;
    const bool hasZone = hasLegacyRules && fromSouth >= 0 && fromSouth <= 2;
    LegacyClimateZone& zone = project.site.Pl_ClimateZoneCode;
    zone = hasZone ? static_cast<LegacyClimateZone>(3 - fromSouth) : LegacyClimateZone::Unspecified;
    // The rules block of these files holds the zone and factor entered for a Sveby site: opening keeps them.
    if (!(project.site.climate.isSveby() && version >= 201604)) {
        SetSiteRuleData(project, hasZone);
        if (hasLegacyRules) filedZone = fromSouth;
    }
    // A zone that is not given is filed as none of the three, or the next opening would take it for the
    // south.
    constexpr int noZone = -1;
    if (zone == LegacyClimateZone::Unspecified && filedZone >= 0 && filedZone <= 2) filedZone = noZone;
}

/// Such a file lacks much of what a project has now, which then takes the values of a new project.
Project projectOfFirstLayout(BinaryReader& file, const QString& shownPath, const PrimEnergyData& catalogue,
                             const ReadOptions& options) {
    Project project = NewProject(DefaultBuilding::General, catalogue);
    project.Pl_FileVersion = file.version();
    QStringList notices;
    try {
        ReadProject1996(file, project, file.version(), notices);
        completeSiteRuleData(project, file.version());
        // What no file holds is derived as for the later layouts, so that a project is the same whichever
        // layout it came from; forced night cooling is off under water-borne cooling, as a run has it anyway.
        deriveUnstoredInputs(project, catalogue);
    } catch (const Error& error) {
        // What the reader told before it stopped is told too, ahead of the failure.
        if (options.notices) *options.notices << notices;
        throw UnreadableProjectFile(shownPath, error.message());
    }
    if (options.notices) *options.notices << notices;
    return project;
}

}  // namespace

UnreadableProjectFile::UnreadableProjectFile(const QString& shownPath, const QString& reason)
    // The project file could not be read. It is damaged, or …
    : FileError(QStringList{Strings(1462), Strings(1463), "", shownPath, reason}.join('\n')),
      reason_(reason) {}

QByteArray projectFileBytes(const Project& project, const QString& path, const QString& notesPath) {
    FileMarks marks{currentFileVersion, decimalSign() + QDir::toNativeSeparators(path),
                    project.notes.Ps_Notes};
    if (project.notes.Bv_NoteMode)
        marks.notesText = QDir::toNativeSeparators(notesPath.isEmpty() ? notesPathFor(path) : notesPath);
    BinaryWriter file(currentFileVersion);
    writeProjectLayout(file, project, marks);
    return file.bytes();
}

Project projectFromBytes(const QByteArray& bytes, const QString& path, const PrimEnergyData& catalogue,
                         const ReadOptions& options) {
    const QString shownPath = QDir::toNativeSeparators(path);
    FileMarks marks{.version = readableVersion(bytes, shownPath)};
    const int firstVersion = options.Pl_ReadAsVersion > 0 ? options.Pl_ReadAsVersion : marks.version;
    BinaryReader file(bytes, firstVersion);
    file.spare<float>();

    if (firstVersion < secondLayoutVersion) return projectOfFirstLayout(file, shownPath, catalogue, options);
    Project project;
    // Texts that an older file does not hold keep their default wording.
    SetDefaultProjectIdTexts(project.identification);
    project.Pl_FileVersion = marks.version;
    try {
        ReadProjectBody(file, project, marks, options);
        const int version = file.version();
        completeSiteRuleData(project, version);
        completeOlderProject(project, firstVersion, version, catalogue);
        deriveUnstoredInputs(project, catalogue);
        if (version >= 200701) applyTypedFlows(project, marks.lead);
    } catch (const Error& error) {
        throw UnreadableProjectFile(shownPath, error.message());
    }
    readNotes(project.notes, marks.notesText, path, options.notices);
    if (options.notices) *options.notices << file.notices();
    return project;
}

void WriteProjectFile(const Project& project, const QString& path, const QString& notesPath) {
    try {
        const QByteArray bytes = projectFileBytes(project, path, notesPath);
        const QString notes = notesPath.isEmpty() ? notesPathFor(path) : notesPath;
        // Notes that could not be found or read on opening never replace a file that exists.
        const bool withNotes = project.notes.Bv_NoteMode &&
                               !(project.notes.richText.isEmpty() && fileExists(notes)) &&
                               !keepsUnreadNotes(project.notes, notes);
        if (!withNotes) return writeFile(path, bytes);

        // The project file and its notes cannot both be replaced in one step. So the new notes wait beside
        // the old ones until the new project file is in place: if the save is cut short before that, both
        // files stay the old ones, and after it, the next opening or save puts the waiting notes in their
        // place. Another program that saves the same project waits until this save is done.
        const NotesLock lock(notes);
        finishInterruptedSave(notes, path);
        const QString pending = pendingNotesPath(notes);
        try {
            writeFile(pending, pendingNotes(bytes, project.notes.richText));
        } catch (const SaveError& error) {
            // The waiting notes are the first file that the save writes; what kept them out keeps the project
            // out too, and the user knows the project's name.
            throw SaveError(error.fault(), path, error.systemWords());
        }
        try {
            writeFile(path, bytes);
        } catch (const Error&) {
            QFile::remove(pending);
            throw;
        }
        writeFile(notes, project.notes.richText);
        QFile::remove(pending);
    } catch (const DiskFullError& error) {
        throw FileError(Strings(22260).arg(QDir::toNativeSeparators(error.path())));  // %1: the disk is full
    }
}

Project ReadProjectFile(const QString& path, const PrimEnergyData& catalogue, const ReadOptions& options) {
    const QString found = resolvePath(path);
    if (!fileExists(found))
        throw MissingFileError(Strings(1445) + '\n' + QDir::toNativeSeparators(path) +
                               " !");  // Cannot find the file
    return projectFromBytes(readFile(found), found, catalogue, options);
}

float GetProjectFileArea(const QString& path, float fallback, Messages& messages) {
    if (!fileExists(path)) {
        messages.informPlainly(Strings(10504).arg(path));  // No file: …
        return fallback;
    }
    try {
        BinaryReader file(readFile(resolvePath(path)));
        file.spare<float>();
        return readFloorArea(file);
    } catch (const FileError&) {
        return fallback;
    }
}

ProjectFilePreview previewProjectFile(const QByteArray& bytes) {
    ProjectFilePreview preview;
    if (bytes.size() < 4) return preview;
    preview.version = qFromLittleEndian<float>(bytes.constData());
    preview.readable = preview.version >= firstLayoutVersion && preview.version <= lastKnownVersion;
    if (!preview.readable) return preview;
    const int version = roundToInt(preview.version);

    Project project;
    project.identification.Bs_beskriv.fill(QString());
    constexpr std::int32_t notRead = -1;
    project.site.climate.Kl_SiteNr = notRead;
    BinaryReader file(bytes, version);
    file.spare<float>();
    FileMarks marks{.version = version};
    try {
        QStringList notices;
        if (version < secondLayoutVersion)
            ReadProject1996(file, project, version, notices);
        else
            readUpToChangeTime(file, project, marks);
    } catch (const Error&) {
        // What was read before the damage is shown.
    }
    for (const QString& text : project.identification.Bs_beskriv) preview.descriptions << text;
    preview.descriptions = preview.descriptions.mid(0, 10);
    if (version >= 200201) {
        // Both climate texts as filed, also where the file's site name is empty.
        preview.climateTexts = {marks.siteText, project.site.climateName};
    } else if (project.site.climate.Kl_SiteNr != notRead) {
        preview.siteNr = project.site.climate.Kl_SiteNr;
    }
    return preview;
}
