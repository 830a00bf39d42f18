#pragma once

#include <QString>
#include <optional>

#include "core/messages.h"
#include "project/file/read_options.h"
#include "project/file/writable_path.h"
#include "project/project.h"
#include "project/which_project.h"

struct PrimEnergyData;

/// The save dialogs that a document may need to show.
struct SaveDialogs {
    SavePathChooser chooseProjectPath;
    SavePathChooser chooseNotesPath;
};

/// The open project, its file, and whether it has changes that the file lacks. Operations that return a bool
/// have told the user what went wrong, and leave everything as it was when they give false.
class ProjectDocument {
public:
    /// `messages` and `catalogue` must outlive the document.
    ProjectDocument(Messages& messages, const PrimEnergyData& catalogue, SaveDialogs dialogs);

    const Project& project() const { return project_; }
    /// Empty while the project has no file.
    const QString& path() const { return path_; }
    /// The file's name, or the word for untitled.
    QString title() const;
    bool isChanged() const { return changed_; }
    WhichProject whichProject() const { return {opening_, path_, edits_}; }

    /// Takes what the user has confirmed, and stamps it with the time. An equal project is no change.
    void change(Project project);
    /// Counts the project as changed, as it stands.
    void markChanged() {
        changed_ = true;
        ++edits_;
    }
    /// Takes the inputs that a run has derived. They are no change of the user's.
    void adopt(Project project);
    /// Begins an untitled, unchanged project.
    void startNew(Project project);

    /// Neither of these asks about unsaved changes: call AskSaveChanges first. A file whose name does not end
    /// in "QH5" is a template, which gives the open project the building description that it carries, as an
    /// unchanged project under the template's name.
    bool OpenProject(const QString& path, const ReadOptions& options = {});
    /// Takes the contents of a backup as an unsaved change of the open project, which keeps its own file.
    bool restoreFrom(const QString& path, const ReadOptions& options = {});

    /// Asks for a name when the project has none.
    bool SaveProject();
    bool SaveProjectAs();
    /// A name without an ending gets ".qh5"; one with an ending other than that is written as a template of
    /// the working day, and the project stays as changed as it was. If the user gives up on the notes file,
    /// the rest is saved and the project stays changed.
    bool saveTo(QString path);

    /// True when the caller may replace the project: it is saved, or the user lets the changes go. A given
    /// `answer` stands in for the user's.
    bool AskSaveChanges(std::optional<Answer> answer = {});

    /// Makes an automatic backup in the user's folder. `note` says what the user has just done. Where it
    /// cannot be made, the `Error` thrown says why.
    void backUp(const QString& note) const;

private:
    /// Backups and earlier runs are restored without the notice of an old file, as they are read for the
    /// project that is open.
    std::optional<Project> readReporting(const QString& path, const ReadOptions& options,
                                         bool tellsOldFile = true);
    /// A warning under its own title, the boxes after it under the program's.
    /// A box under `title`: with the warning sign, or `plainly` with none.
    void warnTitled(const QString& title, const QString& text, bool plainly = false);
    bool ReadTemplateFile(const QString& path);
    bool WriteTemplateFile(const QString& path);
    /// The file's path from now on; the title that a template gave goes with another path.
    void keepPath(const QString& path);
    QString writableNotesPath(const QString& projectPath);

    Messages& messages_;
    const PrimEnergyData& catalogue_;
    SaveDialogs dialogs_;
    Project project_;
    QString path_;
    bool changed_ = false;
    std::uint64_t opening_ = 0;
    std::uint64_t edits_ = 0;
};

/// A few lines on a project file that has been read: its version code, its date and which program wrote it.
QString describeProjectFile(const QString& path, int version);

/// Tells what a reader mended or passed over, a box for each: the closing checks of the oldest layouts and of
/// templates with the information sign, under the older files' title; every other notice in a plain box.
void tellReadNotices(Messages& messages, const QStringList& notices);
