#include <QAbstractButton>
#include <QMenuBar>

#include "platform/files.h"
#include "project/defaults/new_project.h"
#include "results/figures/result_view.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "running_program.h"
#include "support/gui/steps.h"

namespace {

/// The program started with a new building, three bars of runs compared and each run stored into the first.
class ThreeBars : public RunningProgram {
protected:
    void SetUp() override {
        startWith("new1");
        Project three = project();
        three.storedRuns.StaplesPropNrOfCol = 3;
        workspace().amend(three);
        settings().bars.StaplesPropAutoStore = true;
        settings().bars.StaplesPropAutoStoreInCol = 1;
    }
    ProgramSettings& settings() { return workspace().settings(); }
};

}  // namespace

// The U-value calculator's OK with no part of the building ticked changes no figure; the results then ask
// which of the compared runs the run shown goes into, even where runs go into a bar by themselves.
TEST_F(ThreeBars, TheLayerCalculatorWithNothingTickedAsksForTheBarOfTheRun) {
    ProgramSettings& settings = this->settings();
    setView(settings.results, ResultView::EnergyBars);
    QWidget& question = control(program->window(), "witchsaple");
    const auto calculate = [&](const Step& step) {
        user.inDialog(confirmed(step));
        entry(62).trigger();  // U-value calculator, beside the main window
        user.handleShownBeside();
    };

    // A ticked roof takes the value, and the new run goes into its bar by itself.
    calculate([](QDialog& calculator) {
        choose(calculator, "MaterialLista", 0);
        click(calculator, "Var0");
    });
    EXPECT_FALSE(question.isVisible());
    const ::Run* roofRun = workspace().run();
    ASSERT_TRUE(roofRun);
    EXPECT_EQ(project().storedRuns.slot(1).StoredDataMem, snapshotOf(*roofRun).StoredDataMem);

    calculate(nothing);
    ASSERT_TRUE(question.isVisible());
    EXPECT_FALSE(workspace().stapleChoicePending()) << "asked once";
    // It stands over later refreshes until it is answered.
    program->window().refresh();
    EXPECT_TRUE(question.isVisible());
    click(program->window(), "StapleName3");
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(project().storedRuns.slot(3).StoredDataMem, snapshotOf(*workspace().run()).StoredDataMem);
    EXPECT_FALSE(settings.bars.StaplesPropAutoStore) << "the choice takes the place of storing by itself";
    EXPECT_EQ(settings.bars.StaplesPropAutoStoreInCol, 3);
}

// While the question of the bar stands, it alone can be answered: the menus, the views and the list of runs
// wait for it.
TEST_F(RunningProgram, TheMenusAndViewsWaitForTheBarOfTheRun) {
    startWith("new1");
    setView(workspace().settings().results, ResultView::EnergyBars);
    workspace().settings().bars.StaplesPropAutoStore = false;
    QWidget& window = program->window();
    const auto waiting = [&] {
        return QStringList{control(window, "witchsaple").isVisible() ? "asks" : "",
                           window.findChild<QMenuBar*>()->isEnabled() ? "" : "menus",
                           control(window, "views").isEnabled() ? "" : "views",
                           control(window, "SERIE").isEnabled() ? "" : "runs"}
            .join(' ')
            .simplified();
    };
    Project changed = project();
    changed.storedRuns.StaplesPropNrOfCol = 3;
    changed.building.Bv_Totalyta += 10;
    workspace().commit(changed, "Yta");
    EXPECT_EQ(waiting(), "asks menus views runs");
    click(window, "StapleName2");
    EXPECT_EQ(waiting(), "");
}

// A project opened from the menu's open entry is asked which bar its run goes into, though runs are stored by
// themselves.
TEST_F(ThreeBars, AProjectOpenedFromTheMenuAsksForTheBarOfItsRun) {
    setView(settings().results, ResultView::EnergyBars);
    const QString path = saveAs("three bars.qh5");
    QWidget& question = control(program->window(), "witchsaple");
    ASSERT_FALSE(question.isVisible());
    user.picksFile(path);
    entry(32).trigger();  // Open project
    ASSERT_TRUE(question.isVisible());
    click(program->window(), "StapleName3");
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(project().storedRuns.slot(3).StoredDataMem, snapshotOf(*workspace().run()).StoredDataMem);

    // A file that cannot be read leaves the project as it was, and its run is asked for as well; a dialog
    // cancelled asks nothing.
    writeFile(path, "no project");
    user.answers("Nej").picksFile(path).acknowledges();  // the bar chosen is a change not saved
    entry(32).trigger();
    EXPECT_TRUE(question.isVisible());
    click(program->window(), "StapleName2");
    user.answers("Nej").inDialog([](QDialog& files) { files.reject(); });
    entry(32).trigger();
    EXPECT_FALSE(question.isVisible());
}

// A question of the bar that a window asked for beside the energy supply belongs to the project it was asked
// in: a project opened or begun after it is not asked it when its bars are shown.
TEST_F(ThreeBars, AProjectLoadedIsNotAskedTheBarThatTheOneBeforeAskedFor) {
    ProgramSettings& settings = this->settings();
    const QString path = saveAs("three bars.qh5");
    QWidget& question = control(program->window(), "witchsaple");
    const auto asksAfter = [&](const std::function<void()>& load) {
        setView(settings.results, ResultView::Supply);
        program->window().refresh();
        workspace().requestStapleChoice();
        program->window().refresh();
        load();
        setView(settings.results, ResultView::EnergyBars);
        program->window().refresh();
        return question.isVisible();
    };
    EXPECT_FALSE(asksAfter([&] { ASSERT_TRUE(workspace().open(path, {}, {})); })) << "opened";
    EXPECT_FALSE(asksAfter([&] {
        Project office = NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue);
        office.storedRuns.StaplesPropNrOfCol = 3;
        workspace().startNew(office, "Nytt kontor", {});
    })) << "begun";
    EXPECT_FALSE(asksAfter([&] { workspace().restoreBackup(1); })) << "restored";
    // Beside the bars a window's question is asked as before.
    EXPECT_TRUE(asksAfter([] {}));
}
