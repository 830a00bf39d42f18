#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "climate/solar_curve.h"
#include "project/project_start.h"
#include "project/which_project.h"
#include "ui/kit/window_choices.h"

struct ClimateClass;

struct Libraries;
struct ProgramSettings;
struct Project;
struct Run;
struct XX_Walls_Class;

/// The diagrams' comparison curves with a run before: the balance, the room temperature, and the free heat
/// with the outdoor temperature.
enum class RememberedCurve { Balance, Room, FreeHeat };

/// What the shell owns, as the windows see it.
class Workspace {
public:
    virtual ~Workspace() = default;

    virtual const Project& project() const = 0;
    /// Empty for a project that has never been saved.
    virtual QString projectPath() const = 0;
    /// Which project is open: a job that began from one gives its outcome to that one only.
    virtual WhichProject whichProject() const = 0;
    virtual const ClimateClass& climate() const = 0;
    /// The calculation of the project as it stands, or null when that failed.
    virtual const Run* run() const = 0;
    /// This project's calculation before that one, for comparison; null when there is none.
    virtual const Run* previousRun() const { return nullptr; }
    /// The run whose `curve` the diagrams draw for comparison: each comparison curve keeps the run before the
    /// last one calculated while it was asked for, and without one it is the run before.
    virtual const Run* rememberedRun(RememberedCurve) const { return previousRun(); }
    /// What the results are of when they are not the open project's own year, such as a co-run's building
    /// shown in the results window; empty while they are.
    virtual QString runHeading() const { return {}; }
    /// How the program began with the project that is open.
    virtual ProjectStart start() const { return {}; }
    virtual Libraries& libraries() = 0;
    virtual ProgramSettings& settings() = 0;
    /// What windows chose when they were last open; not stored.
    virtual WindowChoices& windowChoices() = 0;
    /// The list of walls: the building's walls as the project was read or made, which the windows of the
    /// list edit until another project is read or made, and which nothing else reads. Null where there is no
    /// open project of the user's to hold one, as for a co-run's building.
    virtual XX_Walls_Class* facadeWalls() { return nullptr; }

    /// What a dialog's OK does: makes `edited` the open project, marks it as changed if it differs, loads its
    /// climate if that is another, recalculates and refreshes the results. `action` names the change among
    /// the backups.
    virtual void commit(const Project& edited, const QString& action) = 0;

    /// The same without calculating, for changes that cannot move a figure, such as the name of a stored run.
    virtual void amend(const Project& edited) = 0;
    /// Saves the open project under `path`, which becomes its file, as a save under a new name does; false
    /// where that failed, which has been told.
    virtual bool saveProjectTo(const QString& path) = 0;
    /// Marks the project as changed though it is the same, for a window whose edits the project does not
    /// hold: leaving it asks to save. `note` names the next backup that has no name of its own.
    virtual void markChanged(const QString& note) = 0;
    /// How many changes the open projects have had (`commit` and `amend`); a window beside notes it when it
    /// opens.
    virtual int changeCount() const { return 0; }
    /// Who made the first change since the `count`th that changed a value which the step from `opened` to
    /// `edited` changes to another: the window by its title, or else the change by its name. Empty where
    /// none.
    virtual QString changedMeanwhile(int /*count*/, const Project& /*opened*/,
                                     const Project& /*edited*/) const {
        return {};
    }
    /// Keeps what `changedMeanwhile` needs to know of the changes after the `count`th for as long as the
    /// answer is held: a window beside holds it from its opening to its OK, however many changes come
    /// between.
    virtual std::shared_ptr<const void> keepChangesSince(int /*count*/) const { return nullptr; }

    /// For as long as it lives, the changes are made by the OK of the window of this title, for
    /// `changedMeanwhile` to name.
    class ChangingWindow {
    public:
        ChangingWindow(Workspace& workspace, QString title)
            : workspace_(workspace), before_(std::exchange(workspace.changingWindow_, std::move(title))) {}
        ~ChangingWindow() { workspace_.changingWindow_ = std::move(before_); }
        ChangingWindow(const ChangingWindow&) = delete;
        ChangingWindow& operator=(const ChangingWindow&) = delete;

    private:
        Workspace& workspace_;
        QString before_;
    };

    /// Sets how much latent cooling the loaded climate asks for, until it is loaded again, and recalculates.
    virtual void setLatentCoolingFactor(float factor) = 0;
    /// Sets the loaded climate's solar curves, until it is loaded again. The project does not hold them, so
    /// it stays as it is, and nothing is calculated again.
    virtual void setSolarCurves(const SolarCurves& curves) = 0;
    /// Sets the loaded climate's zone by the division of 2006 (1 north, 2 south, 0 none), until it is loaded
    /// again. Only the older rule report reads it, so nothing is calculated again.
    virtual void setRuleZone2006(std::int16_t zone) = 0;

    /// Which window the internal-loads menu entry opens: at 2017 the internal loads in entries, at any other
    /// value the room types. Every start of the program begins at 0, and nothing stores it.
    int internalLoadsEdition() const { return Pl_InternalLoadsEdition; }
    void setInternalLoadsEdition(int edition) { Pl_InternalLoadsEdition = edition; }
    /// A window's OK asks that, at the results' next refresh over bars of two or more stored runs, the user
    /// be asked which of them the run shown goes into; the results take the request once they have asked, and
    /// a project loaded drops it.
    void requestStapleChoice() { StapleChoicePending = true; }
    bool stapleChoicePending() const { return StapleChoicePending; }
    bool takeStapleChoice() { return std::exchange(StapleChoicePending, false); }

    /// The calculations since the results last showed one: each run counts itself as it starts, and the
    /// results take the count when they show it.
    int runCount() const { return Pl_RunCount; }
    void countRun() { ++Pl_RunCount; }
    void clearRunCount() { Pl_RunCount = 0; }

protected:
    /// The title of the window whose OK makes the change under way; empty for any other change.
    const QString& changingWindow() const { return changingWindow_; }

private:
    QString changingWindow_;
    int Pl_InternalLoadsEdition = 0;
    int Pl_RunCount = 0;
    bool StapleChoicePending = false;
};
