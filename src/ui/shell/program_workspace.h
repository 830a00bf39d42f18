#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "climate/climate.h"
#include "core/settings/start_up.h"
#include "project/envelope/facade/facade_walls.h"
#include "project/file/project_document.h"
#include "project/file/unstored_inputs.h"
#include "project/library/libraries.h"
#include "results/run.h"
#include "ui/kit/prompts.h"
#include "ui/kit/run_view.h"
#include "ui/kit/workspace.h"
#include "ui/shell/dialogs/about_dialog.h"

/// Where the manual save and restore last went, for as long as the program runs.
struct ManualSavePlace {
    QString drive;
    QString folder;      ///< of the folder list
    QString fileFolder;  ///< of the file list
    QString name;        ///< the file name as typed or picked
};

/// How a command that puts the open project aside asks about its unsaved changes.
struct SaveQuestion {
    QString text;
    QString title;  ///< empty for the program's name
    Answer preselected = Answer::Yes;
    bool askAgainWithoutName = false;  ///< a save dialog left without a name brings the question back
    int filter = 215;                  ///< text of the save dialog's filter

    /// Before another project is opened, and before the co-run.
    static SaveQuestion beforeOpening();
    static SaveQuestion beforeNewProject();
    static SaveQuestion beforeExit();
};

/// The open project with its file, climate and calculation, and the user's settings and libraries. Operations
/// that give false have said why, or were cancelled, and have changed nothing.
class ProgramWorkspace : public Workspace {
public:
    /// What the windows are told (see `ProjectChange`).
    using Change = ProjectChange;

    ProgramWorkspace(StartUp start, Libraries libraries);
    ProgramWorkspace(const ProgramWorkspace&) = delete;
    ProgramWorkspace& operator=(const ProgramWorkspace&) = delete;

    const Project& project() const override { return document_.project(); }
    QString projectPath() const override { return document_.path(); }
    WhichProject whichProject() const override { return document_.whichProject(); }
    const ClimateClass& climate() const override { return climate_; }
    void setLatentCoolingFactor(float factor) override;
    void setSolarCurves(const SolarCurves& curves) override { climate_.Kv_SolarCurve = curves; }
    void setRuleZone2006(std::int16_t zone) override { climate_.Kl_BBRZone2006 = zone; }
    const Run* run() const override { return run_ ? &*run_ : nullptr; }
    const Run* previousRun() const override { return previousRun_ ? &*previousRun_ : nullptr; }
    const Run* rememberedRun(RememberedCurve curve) const override;
    Libraries& libraries() override { return libraries_; }
    ProgramSettings& settings() override { return settings_; }
    WindowChoices& windowChoices() override { return windowChoices_; }
    XX_Walls_Class* facadeWalls() override { return &FacadeWalls; }
    /// An edit that chooses a climate which cannot be loaded is refused as a whole.
    void commit(const Project& edited, const QString& action) override;
    void amend(const Project& edited) override;
    void markChanged(const QString& note) override;
    int changeCount() const override { return changeCount_; }
    QString changedMeanwhile(int count, const Project& opened, const Project& edited) const override;
    std::shared_ptr<const void> keepChangesSince(int count) const override;

    /// The window that messages and questions appear over.
    void setWindow(QWidget* window);
    /// Called when there is something new to show.
    std::function<void(Change)> onChange;
    /// Asked before the open project is put aside or taken back to an earlier state: false to stay.
    std::function<bool()> onLeaving;
    /// Called with a few lines on a project file that has just been opened, to be shown for a moment.
    std::function<void(const QString&)> onFileOpened;
    /// Told when a confirmed change has been backed up, after its results were shown: Undo may now be there.
    std::function<void()> onBackedUp;

    QString title() const;
    bool isChanged() const { return document_.isChanged(); }
    /// Why there is no run; empty when there is one.
    const QString& failure() const { return failure_; }

    /// Whether the open project may be replaced or closed: it is saved, or the user lets the changes go.
    bool AskSaveChanges(const SaveQuestion& question = SaveQuestion::beforeOpening());
    ProjectStart start() const override { return start_; }
    // These three replace the open project without asking. `startText` tells how a new project began, for
    // the program's first project; `action` names its first backup, the title where it is empty.
    void startNew(Project project, const QString& title, const QString& startText = {},
                  const QString& action = {});
    /// `action` names the opening among the backups; empty for the main window's opening.
    bool open(const QString& path, const ReadOptions& options = {}, const QString& action = {});
    /// Opens the last zone file of a co-run, as the co-run leaves it, and shows `combined`, the co-run's
    /// building, as its results until the next calculation.
    bool showCombination(const QString& lastZoneFile, Run combined, const QString& heading);
    /// Makes a backup of a co-run's zone, `zone` as read from `path`, among the open project's.
    void backUpZone(const Project& zone, const QString& path, const QString& note);
    QString runHeading() const override { return runHeading_; }
    /// Makes the open project count as changed until it is saved, keeping its stamp of a project that was
    /// never changed.
    void markUnsaved();
    /// The newest automatic backup that can be read, as a project without a file.
    bool restoreLatestBackup();

    bool save();
    bool saveAs();
    /// Saves under that name, which the project takes.
    bool saveTo(const QString& path);
    bool saveProjectTo(const QString& path) override { return saveTo(path); }
    /// Where the manual save and restore last went.
    ManualSavePlace manualSavePlace;
    /// The about window of the start form that the program was started by.
    AboutWindow aboutWindow = AboutWindow::Usual;

    /// There is a backup of the project as it was before the latest change. The backups take turns for every
    /// project, so only those made since this one was opened, begun or restored are its own, and a change
    /// that could not be backed up leaves none that holds the project as it was just before it.
    bool canUndo() const;
    /// Takes that backup as a change of the open project, which keeps its file, and calculates. Right after
    /// an opening, a new project or a restore there is nothing to undo.
    void undo() {
        if (ownBackups_ >= 2) restoreBackup(2);
    }
    /// The same with the automatic backup of this generation, 1 the newest to 3 the oldest.
    void restoreBackup(int generation);
    /// The same with any backup file, such as a time-stamped one; `action` names the next backup, as a
    /// restore makes none itself. A file that is not there is told with `missing`, or else with the usual
    /// words, and the project is calculated as it is.
    void restoreFrom(const QString& backup, const QString& action, const QString& missing = {});

    /// Reads the climate again too.
    void recalculate();

    const BenämningarClass& terminology() const { return terminology_; }
    void setTerminology(const BenämningarClass& terminology);

    /// Texts, terminology and libraries follow. The caller recalculates.
    bool changeLanguage(const QString& name);
    void reloadLibraries();
    /// Writes the settings file and the edited materials.
    bool storeSettings();

private:
    /// A change as the user made it, before any calculation derived anything from it.
    struct LoggedChange {
        int count = 0;
        QString by;
        Project before;
        Project after;
    };
    void logChange(const QString& action, const Project& before, const Project& after);

    void backUp(const QString& note);

    bool loadAndUseClimate(const ClimateIdentity& identity);
    /// Makes the project in the document the open one, with what no file holds as `kept`, and backs it up
    /// under the note `backup` where there is one.
    /// `climateStays`: the climate in use stays when it is the project's, as it does after opening a file.
    void activateNewProject(const std::optional<QString>& backup, UnfiledInputs kept,
                            bool climateStays = false);
    void calculateYear(bool newProject);
    /// A new run begins: the comparison curves that are asked for keep `former`, the others what they had.
    void remember(const Run& former);
    /// The cooling factor that the next run keeps as the one of the run before it.
    float keptKeyFigure(const Run& former) const;
    /// With `backup`, the change is backed up under that note once its results are painted.
    void calculateAndShow(Change change, const std::optional<QString>& backup = std::nullopt);
    /// Shows each warning of the run that has a box of its own, once the results are shown.
    void showBoxedWarnings(const Run& run) const;
    void finishSaving();
    void announce(Change change) const;
    SavePathChooser pathChooser(int filterText, const QString& suffix);
    QString chooseProjectPath(int filter = 215);

    QWidget* window_ = nullptr;
    Prompts prompts_;
    ProgramSettings settings_;
    WindowChoices windowChoices_;
    XX_Walls_Class FacadeWalls;  ///< made anew as each project is read or made
    BenämningarClass terminology_;
    Libraries libraries_;
    ProjectDocument document_;
    QString newTitle_;    ///< what a project is called until it has a file
    ProjectStart start_;  ///< of the first project that the program had
    bool begun_ = false;  ///< the start's stamp has been taken from the project
    ClimateClass climate_;
    bool climateLoaded_ = false;  ///< `climate_` is the open project's
    std::optional<Run> run_;
    std::optional<Run> previousRun_;
    /// By comparison curve: the run before the last one calculated while the curve was asked for; none until
    /// then, and none for a new project.
    std::array<std::shared_ptr<const Run>, 3> remembered_;
    QString runHeading_;  ///< of a run that is not the open project's year
    QString failure_;
    QString backupNote_;  ///< the last that a change gave, for the backups that give none
    /// Backups made of the open project, one after the other, since it was opened, begun or restored, or
    /// since one could not be made.
    int ownBackups_ = 0;
    bool backupsFail_ = false;  ///< the latest backup could not be made, which the user has been told
    bool refused_ = false;      ///< the failure is the building's input, found before any calculation
    int changeCount_ = 0;
    std::vector<LoggedChange> changes_;  ///< those that a window beside may still ask about, oldest first
    /// The counts after which the windows beside still compare the changes, one for each opening held.
    mutable std::vector<std::weak_ptr<const int>> keptSince_;
};
