#include "project/file/project_document.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <atomic>

#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/auto_backup.h"
#include "project/file/first_layout.h"
#include "project/file/notes_file.h"
#include "project/file/project_file.h"
#include "project/file/template_file.h"
#include "project/file/unstored_inputs.h"
#include "project/rules/entry_ranges.h"

namespace {

constexpr int firstModernVersion = 200201;
constexpr int firstFutureVersion = 220001;

QString generationLabel(int version) {
    if (version < 199801) return " QH5-1996";
    if (version < 199901) return " QH5-1998";
    if (version < 200101) return " QH5-2000";
    if (version < 200301) return " QH5-2002";
    return version < 210001 ? " QH5-2007" : " QH5-2200";
}

/// The date stands `apart` line feeds below the version code.
QString versionAndDate(const QString& path, int version, int apart = 1) {
    return Strings(1449) + QString::number(version) + QString(apart, '\n') +                // Version code:
           Strings(1450) + QFileInfo(path).lastModified().toString("yyyy/MM/dd HH:mm:ss");  // Saved:
}

QString oldFileNotice(const QString& path, int version) {
    // The project was saved by an earlier version (year), and what that means for its inputs
    QStringList paragraphs{Strings(1452) + QString::number(version / 100) + ')'};
    for (int text : Range<1453, 1456>{}) paragraphs << Strings(text);
    return (paragraphs << versionAndDate(path, version, 3)).join("\n\n");
}

/// Leakage can only grow as it gets colder outdoors.
void checkLeakage(Leakage& leakage, Messages& messages) {
    if (leakage.Bv_Leaking <= leakage.Bv_Leaking2) return;
    // The leakage at 20 K is the smaller; the words around it are the same in every language.
    messages.setTitle("Suspekt värde!");
    const bool kept = messages.askYesNoPlainly(Strings(388) + "\nVill du ändå använda dessa?");
    messages.setTitle({});
    if (kept) return;
    leakage.Bv_Leaking2 = leakage.Bv_Leaking;
    leakage.Bv_Leakfakt = 0;
}

double changeStamp() { return QDateTime::currentDateTime().toString("yyMMddHHmmss").toDouble(); }

}  // namespace

QString describeProjectFile(const QString& path, int version) {
    // An older file has told its version and date in its notice already: the window names its generation.
    if (version < firstModernVersion)
        return Strings(2052) + '\n' + Strings(5105) + generationLabel(version);  // Show information
    const QString text = Strings(1448) + '\n' + versionAndDate(path, version);   // Project file read
    if (version >= firstFutureVersion) return text;
    return text + '\n' + Strings(5105) + generationLabel(version);  // Program version:
}

ProjectDocument::ProjectDocument(Messages& messages, const PrimEnergyData& catalogue, SaveDialogs dialogs)
    : messages_(messages), catalogue_(catalogue), dialogs_(std::move(dialogs)) {}

QString ProjectDocument::title() const {
    if (path_.isEmpty()) return Strings(222);      // Untitled
    if (!fileExists(path_)) return Strings(1191);  // Project file not found
    return namePart(path_);
}

void ProjectDocument::change(Project project) {
    if (project == project_) return;
    project_ = std::move(project);
    project_.Pv_ChangeTime = changeStamp();
    changed_ = true;
    ++edits_;
}

void ProjectDocument::adopt(Project project) { project_ = std::move(project); }

void ProjectDocument::startNew(Project project) {
    // Numbered across every document of the program, so that no two openings are alike.
    static std::atomic<std::uint64_t> openings = 0;
    opening_ = ++openings;
    edits_ = 0;
    project_ = std::move(project);
    path_.clear();
    changed_ = false;
}

std::optional<Project> ProjectDocument::readReporting(const QString& path, const ReadOptions& options,
                                                      bool tellsOldFile) {
    QStringList notices;
    const auto tellNotices = [&] { tellReadNotices(messages_, notices); };
    try {
        ReadOptions reading = options;
        reading.notices = &notices;
        Project project = ReadProjectFile(path, catalogue_, reading);
        const int version = project.Pl_FileVersion;
        tellNotices();
        // A file of a later layout shows no window of its version and date: such a window would close at the
        // end of this very read, before anyone could read it.
        if (tellsOldFile && version < firstModernVersion)
            messages_.informAndGoOn(oldFileNotice(path, version));
        if (version >= firstFutureVersion) {  // Written by a newer program: told with a sound too
            messages_.beep();
            messages_.informPlainly(Strings(1459));
        }
        if (version >= 200401) checkLeakage(project.building.leakage, messages_);
        if (const QStringList kept = keepRuleEntriesWithinRanges(project); !kept.isEmpty())
            messages_.warn(
                QStringList{Strings(22262), kept.join('\n')}.join('\n'));  // Some values were outside
        return project;
    } catch (const MissingFileError& error) {
        warnTitled(Strings(1446), error.message(), true);  // Opening a file
        return std::nullopt;
    } catch (const UnreadableProjectFile& error) {
        tellNotices();  // only the oldest layouts' reader tells what it saw before it failed
        // The file was just chosen: the box says that it could not be read, and why.
        warnTitled(Strings(1464) + ")",  // Read error (project file)
                   QStringList{Strings(1462), Strings(1463), error.reason()}.join('\n'));
        return std::nullopt;
    } catch (const Error& error) {
        tellNotices();
        warnTitled(Strings(1464) + ")", error.message());  // Read error (project file)
        return std::nullopt;
    }
}

void ProjectDocument::warnTitled(const QString& title, const QString& text, bool plainly) {
    messages_.setTitle(title);
    if (plainly)
        messages_.informPlainly(text);
    else
        messages_.warn(text);
    messages_.setTitle({});
}

bool ProjectDocument::OpenProject(const QString& path, const ReadOptions& options) {
    // Looking a path up never fails by itself: a path that leads nowhere is told as a file not found.
    const QString found = resolvePath(path);
    if (isTemplateName(found)) return ReadTemplateFile(found);
    std::optional<Project> project = readReporting(found, options);
    if (!project) return false;
    startNew(std::move(*project));
    path_ = QFileInfo(found).absoluteFilePath();
    return true;
}

bool ProjectDocument::ReadTemplateFile(const QString& path) {
    if (!fileExists(path)) {
        warnTitled(Strings(1446), Strings(1445) + " !", true);  // Cannot find the file
        return false;
    }
    QStringList notices;
    const auto tellNotices = [&] { tellReadNotices(messages_, notices); };
    try {
        QString storedPath;
        int wrongMarks = 0;
        Project project =
            withTemplate(project_, readFile(path), DayType::Workday, notices, &storedPath, &wrongMarks);
        for (int mark = 0; mark < wrongMarks; ++mark) messages_.beep();
        deriveUnstoredInputs(project, catalogue_);
        tellNotices();
        startNew(std::move(project));
        path_ = QFileInfo(path).absoluteFilePath();
        return true;
    } catch (const Error& error) {
        tellNotices();
        // A template that cannot be read is told in a plain box.
        messages_.informPlainly(error.message() + '\n' + QDir::toNativeSeparators(path));
        return false;
    }
}

bool ProjectDocument::restoreFrom(const QString& path, const ReadOptions& options) {
    std::optional<Project> project = readReporting(path, options, false);
    if (project) change(std::move(*project));
    return project.has_value();
}

bool ProjectDocument::SaveProject() { return path_.isEmpty() ? SaveProjectAs() : saveTo(path_); }

bool ProjectDocument::SaveProjectAs() {
    const QString path = dialogs_.chooseProjectPath(Strings(216), path_);  // Save project
    return !path.isEmpty() && saveTo(path);
}

QString ProjectDocument::writableNotesPath(const QString& projectPath) {
    // Opening looks for the notes beside the project file only: a name chosen elsewhere keeps only its name,
    // and the project folder of the folder table stays where the project is saved.
    const auto chooseName = [&](const QString& title, const QString& start) {
        const QString chosen = dialogs_.chooseNotesPath(title, start);
        return chosen.isEmpty() ? chosen : notesPathBeside(projectPath, notesPathFor(chosen));
    };
    return EnsureWritablePath(notesPathFor(projectPath), Strings(10506), messages_,
                              chooseName);  // Notes file
}

bool ProjectDocument::saveTo(QString path) {
    if (isTemplateEnding(path)) return WriteTemplateFile(path);
    if (!path.endsWith(".qh5", Qt::CaseInsensitive)) path += ".qh5";
    // A path without a name would be written as a hidden ".qh5" in whatever folder is current.
    if (QFileInfo(path).completeBaseName().isEmpty()) {
        messages_.warn(Strings(1727));  // The project could not be saved
        return false;
    }
    const QString notesPath = project_.notes.Bv_NoteMode ? writableNotesPath(path) : QString();
    const bool notesGivenUp = project_.notes.Bv_NoteMode && notesPath.isEmpty();
    try {
        if (notesGivenUp)
            writeFile(path, projectFileBytes(project_, path));
        else
            WriteProjectFile(project_, path, notesPath);
    } catch (const Error& error) {
        // The reason, twice, under the title that the project could not be saved.
        warnTitled(Strings(1727), error.message() + '\n' + error.message());
        return false;
    }
    keepPath(path);
    project_.Pl_FileVersion = currentFileVersion;
    changed_ = notesGivenUp;
    // Notes typed where a file could not be read on opening do not take that file's place.
    if (!notesGivenUp &&
        keepsUnreadNotes(project_.notes, notesPath.isEmpty() ? notesPathFor(path) : notesPath) &&
        !project_.notes.richText.isEmpty())
        messages_.warn(Strings(20317).arg(QDir::toNativeSeparators(project_.notes.unreadFile)));
    return true;
}

bool ProjectDocument::WriteTemplateFile(const QString& path) {
    try {
        writeFile(path, templateFileBytes(project_, path, DayType::Workday));
    } catch (const Error& error) {
        // The reason, twice, under the title "The project could not be saved"
        messages_.setTitle(Strings(1727));
        messages_.warn(error.message() + '\n' + error.message());
        messages_.setTitle({});
        return false;
    }
    keepPath(path);
    return true;
}

void ProjectDocument::keepPath(const QString& path) { path_ = QFileInfo(path).absoluteFilePath(); }

bool ProjectDocument::AskSaveChanges(std::optional<Answer> answer) {
    if (!changed_) return true;
    if (!answer) answer = messages_.askYesNoCancel(Strings(1742));  // Save the changes?
    return answer == Answer::No || (answer == Answer::Yes && SaveProject() && !changed_);
}

void ProjectDocument::backUp(const QString& note) const {
    writeAutoBackup(project_, userFolder(), {path_, note});
}

void tellReadNotices(Messages& messages, const QStringList& notices) {
    // The heated floor area, U-values or areas of 0 and the closing code out of step.
    const auto closingCheck = [](const QString& notice) {
        return notice == Strings(1259) || notice == Strings(1261) || notice == Strings(1262) ||
               notice.startsWith(Strings(1263));
    };
    for (const QString& notice : notices) {
        if (!closingCheck(notice)) {
            messages.informPlainly(notice);
            continue;
        }
        messages.setTitle(Strings(1260));  // Older project file
        messages.inform(notice);
        messages.setTitle({});
    }
}
