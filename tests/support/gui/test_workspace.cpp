/*
 * Holds a project, its climate and its last calculation for tests, with no window behind them.
 * Most changes end in `activate`, which stores the project and calculates it anew; `amend` only
 * stores it. The constructor, `saveAndOpen` and `openAnew` also take a fresh opening number and
 * rebuild the facade walls, after `activate`, so that the walls come from the project as the
 * calculation left it.
 */
#include "support/gui/test_workspace.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

#include "climate/climate.h"
#include "climate/climate_loading.h"
#include "core/settings/program_settings.h"
#include "engine/calculate.h"
#include "project/envelope/facade/facade_walls.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

struct TestWorkspace::State {
    ProgramSettings settings;
    WindowChoices windowChoices;
    Libraries libraries;
    Project project;
    std::optional<ClimateClass> climate;
    std::optional<Run> run;
    XX_Walls_Class facadeWalls;
};

namespace {

/// As in the program, no two openings are alike, whichever workspace they are of.
std::uint64_t nextOpening() {
    static std::uint64_t openings = 0;
    return ++openings;
}

}  // namespace

TestWorkspace::TestWorkspace(DefaultBuilding building) : state_(std::make_unique<State>()) {
    opening = nextOpening();
    RecordedMessages messages;
    state_->libraries = loadLibraries(state_->settings.folders, messages);
    EXPECT_EQ(messages.told, QStringList());
    activate(NewProject(building, state_->libraries.EnergyCatalogue));
    state_->facadeWalls = facadeWallsOf(project().building);
}

TestWorkspace::~TestWorkspace() {
    // Windows that closed beside their opener go only when events are next handled; they read the settings
    // and the project until then, so they go before the workspace does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Project& TestWorkspace::project() const { return state_->project; }
const ClimateClass& TestWorkspace::climate() const { return *state_->climate; }
// Points into the state, so the pointer goes stale at the next `activate` or `forgetRun`.
const Run* TestWorkspace::run() const { return state_->run ? &*state_->run : nullptr; }
Libraries& TestWorkspace::libraries() { return state_->libraries; }
ProgramSettings& TestWorkspace::settings() { return state_->settings; }
WindowChoices& TestWorkspace::windowChoices() { return state_->windowChoices; }
XX_Walls_Class* TestWorkspace::facadeWalls() { return &state_->facadeWalls; }

void TestWorkspace::commit(const Project& edited, const QString& action) {
    actions << action;
    ++edits;
    activate(edited);
}

// Leaves the run as it was: until the next `activate`, `run` still gives the figures of the
// project before.
void TestWorkspace::amend(const Project& edited) {
    ++edits;
    state_->project = edited;
}

void TestWorkspace::setLatentCoolingFactor(float factor) {
    // Set in the loaded climate, not in the project, so it lasts until `activate` loads another
    // climate.
    state_->climate->Fuktkompensering = factor;
    activate(state_->project);
}

void TestWorkspace::setSolarCurves(const SolarCurves& curves) { state_->climate->Kv_SolarCurve = curves; }

void TestWorkspace::setRuleZone2006(std::int16_t zone) { state_->climate->Kl_BBRZone2006 = zone; }

// The edit works on a copy, because `activate` finds out whether the climate changed by comparing
// the new project with the stored one.
void TestWorkspace::change(const std::function<void(Project&)>& edit) {
    Project edited = project();
    edit(edited);
    ++edits;
    activate(edited);
}

bool TestWorkspace::saveProjectTo(const QString& file) {
    // "Hus" is saved as "Hus.qh5", while "Hus.QH5" keeps its name.
    path = file.endsWith(".qh5", Qt::CaseInsensitive) ? file : file + ".qh5";
    WriteProjectFile(project(), path);
    return true;
}

void TestWorkspace::saveAndOpen() {
    path = freshFolder() + "/Hus.qh5";
    WriteProjectFile(project(), path);
    opening = nextOpening();
    edits = 0;
    activate(ReadProjectFile(path, libraries().EnergyCatalogue));
    state_->facadeWalls = facadeWallsOf(project().building);
}

void TestWorkspace::openAnew(const Project& project) {
    path.clear();
    opening = nextOpening();
    edits = 0;
    activate(project);
    state_->facadeWalls = facadeWallsOf(this->project().building);
}

void TestWorkspace::forgetRun() { state_->run.reset(); }

void TestWorkspace::activate(const Project& project) {
    // Must come before the project is stored, or old and new would always agree. An unchanged
    // choice keeps the loaded climate, and with it what the setters above have put there.
    if (!state_->climate || project.site.climate != state_->project.site.climate)
        state_->climate = LoadClimate(project.site.climate, climateFolders(settings().folders));
    state_->project = project;
    // Reset first, so that a calculation that throws leaves no run instead of one that belongs to
    // the project before.
    state_->run.reset();
    try {
        state_->run = calculate(state_->project, climate());
        adoptDerivedInputs(state_->project, *state_->run);
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
}
