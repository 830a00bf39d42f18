/*
 * Checks what becomes of windows that stand open beside the main window while the project changes
 * under them. Such a window edits a draft of what it opened with, and its OK must add its own
 * changes to the project as it stands by then, or be refused when another window has changed the
 * same value. The tests start the program on a template, open windows through their commands,
 * commit changes through the workspace and then press OK or replace the project. Tables of openers
 * drive several of them, and program.reset() ends one run before the next begins.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/file/project_file.h"
#include "project/library/standard_units.h"
#include "running_program.h"
#include "support/gui/steps.h"
#include "ui/climate/commands.h"
#include "ui/climate/sveby_site_dialog.h"
#include "ui/economy/alternatives_window.h"
#include "ui/economy/economy_window.h"
#include "ui/envelope/adjacent_area_dialog.h"
#include "ui/envelope/building_type_dialog.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/envelope/horizon/commands.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/envelope/windows/window_type_dialog.h"
#include "ui/facade/commands.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/facade/facade_wall_dialogs.h"
#include "ui/facade/pressure_test_dialog.h"
#include "ui/hvac/climate_control/air_handler_dialog.h"
#include "ui/hvac/climate_control/climate_control_2017_dialog.h"
#include "ui/hvac/climate_control/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/indoor_temperature_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/run_view.h"
#include "ui/loads/commands.h"
#include "ui/loads/schedule/schedule_viewer.h"
#include "ui/loads/seasons/summer_season_dialog.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/results/design_power/design_power_dialog.h"
#include "ui/results/monthly_window.h"
#include "ui/results/window/result_options_dialog.h"
#include "ui/rules/commands.h"
#include "ui/rules/legacy_window.h"
#include "ui/rules/passive_house_window.h"
#include "ui/rules/report_window.h"
#include "ui/rules/settings_dialog.h"
#include "ui/shell/dialogs/commands.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/tools/notes_window.h"
#include "ui/supply/commands.h"
#include "ui/supply/heat_plant/heat_plant_editor.h"
#include "ui/supply/heat_plant/part_dialogs.h"
#include "ui/supply/prices/price_dialog.h"
#include "ui/supply/solar_cells/solar_cell_detail_window.h"

namespace {

constexpr DayType workday = DayType::Workday;

bool isWindowOrDialog(const QWidget& widget) {
    // Not a menu, a tool tip or the message that stands over the main window a moment after Open.
    return widget.windowType() == Qt::Dialog || widget.windowType() == Qt::Window;
}

/// The windows that stand beside the main window now.
QList<QWidget*> windowsBeside(QWidget& main) {
    // findChildren searches the whole tree of descendants, so a window owned by another window
    // beside the main one is found too. isWindow() drops the ordinary controls, which are children
    // as well.
    QList<QWidget*> shown;
    for (QWidget* widget : main.findChildren<QWidget*>())
        if (widget->isWindow() && widget->isVisible() && isWindowOrDialog(*widget)) shown << widget;
    return shown;
}

/// Every window shown but the main window, whoever its parent: one opened without the main window as its
/// owner would not go with the project.
QList<QWidget*> windowsShown(const QWidget& main) {
    // topLevelWidgets() gives windows with and without a parent, so this list also covers what
    // windowsBeside finds. The main window has to be left out by hand here, as it is no child of
    // itself there.
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &main && widget->isVisible() && isWindowOrDialog(*widget)) shown << widget;
    return shown;
}

// Gives the one window of a kind below the main window, and throws when there is none or more than
// one, so that a test stops there instead of going on with the wrong window. The reference is good
// only as long as that window lives.
template <class Window>
Window& theOne(QWidget& main) {
    const QList<Window*> open = childrenOfKind<Window>(&main);
    if (open.size() != 1) throw std::runtime_error("not one such window open");
    return *open[0];
}

/// A window beside the main window, a change that another window makes meanwhile, and what of it must be
/// there after the first window's OK.
struct Loss {
    // Printed with a failed check, to tell which row of the table it came from.
    const char* window;
    // Opens the window by its command and returns it. Settings that decide which window the
    // command opens have to be set in here, before the command is called.
    std::function<QDialog&(QWidget& main, Workspace&)> open;
    std::function<void(QDialog&)> editInWindow;  ///< may be empty: an OK that changes nothing
    // Applied to a copy of the project after editInWindow has run and committed before OK is
    // pressed, so the window's draft is out of date by then.
    std::function<void(Project&)> otherChange;
    std::function<bool(const Project&)> kept;  ///< the other change, and the window's own, are there
};

// Returns a reference into the given project, so an assignment through it changes that project. It
// needs a project that may be changed, which is why the checks on a const project spell the path
// out.
float& lowestByDay(Project& project) {
    return project.control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Day);
}

/// Opens the indoor temperatures and sets the lowest by day to 18 there, then changes it to 19 as another
/// window's OK does.
QDialog& indoorTemperaturesChangedMeanwhile(QWidget& main, Workspace& workspace) {
    editIndoorTemperatures(&main, workspace);
    auto& window = theOne<IndoorTemperatureDialog>(main);
    // The draft now says 18 and the project will say 19. Both have left the value the window
    // opened with, so neither can be taken without losing the other, and the OK has to be refused.
    window.draft()(workday).setPoints.Lv_MinTillatenTemp(DayPart::Day) = 18;
    Project changed = workspace.project();
    lowestByDay(changed) = 19;
    // The name given to this commit is the one the refusal must quote, so the tests that use this
    // helper expect "Internvärme" in the message.
    workspace.commit(changed, "Internvärme");
    return window;
}

// The rows for the test that presses OK on an outdated window. A row without an edit of its own
// shows that an untouched OK does not write the old draft back over the project; a row with one
// shows that both changes end up in the project. The other change must give a value the template
// does not already hold, or the check would pass with nothing carried over.
QList<Loss> losses() {
    return {
        {"indoor temperatures, left untouched",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editIndoorTemperatures(&main, workspace);
             return theOne<IndoorTemperatureDialog>(main);
         },
         {},
         [](Project& project) { lowestByDay(project) = 19; },
         [](const Project& project) {
             return project.control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Day) == 19;
         }},
        {"the 2018 layout with an edit of its own, the sun switched off meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             // The setting picks the layout that editClimateControl opens. Set after the call it
             // would come too late, and theOne would throw for want of a 2018 window.
             workspace.settings().ClimateSystemForm = 2018;
             editClimateControl(&main, workspace);
             return theOne<ClimateControl2018Dialog>(main);
         },
         [](QDialog& window) { type(window, "Temp_Lowest_Night_1", "17"); },
         [](Project& project) { project.freeHeat.SOLBELASTNING = false; },
         [](const Project& project) {
             return !project.freeHeat.SOLBELASTNING &&
                    project.control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Night) == 17;
         }},
        {"the 2017 layout with an edit of its own, the sun switched off meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editOlderClimateControl(&main, workspace);
             return theOne<ClimateControl2017Dialog>(main);
         },
         [](QDialog& window) {
             // The edit goes straight into the draft instead of through a field. The cast to a
             // reference throws if the window is of another kind, so a wrong opener cannot pass
             // unnoticed.
             dynamic_cast<ClimateControl2017Dialog&>(window).draft().AktivNattKyla.MinTempUte = 12;
         },
         [](Project& project) { project.freeHeat.SOLBELASTNING = false; },
         [](const Project& project) {
             return !project.freeHeat.SOLBELASTNING && project.AktivNattKyla.MinTempUte == 12;
         }},
        {"the 2018 layout with an edit of its own, the return air's recovery efficiency taken meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             workspace.settings().ClimateSystemForm = 2018;
             editClimateControl(&main, workspace);
             return theOne<ClimateControl2018Dialog>(main);
         },
         [](QDialog& window) { type(window, "Temp_Lowest_Night_1", "17"); },
         [](Project& project) {
             // The efficiency is set for each day type, and the check reads the weekend as well as
             // the workday, so an OK that kept the other window's change for the workday alone
             // would fail.
             for (DayType dayType : dayTypes) project.control(dayType).recovery.Bv_Verkningsgrad = 63;
         },
         [](const Project& project) {
             return project.control(workday).recovery.Bv_Verkningsgrad == 63 &&
                    project.control(DayType::Weekend).recovery.Bv_Verkningsgrad == 63 &&
                    project.control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Night) == 17;
         }},
        {"rule settings, the installed power's Auto cleared meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             showRuleSettings(&main, workspace);
             return theOne<RuleSettingsDialog>(main);
         },
         {},
         [](Project& project) { project.rules.Effekt_MaxInstallerad_Auto = false; },
         [](const Project& project) { return !project.rules.Effekt_MaxInstallerad_Auto; }},
        {"facade parts, the first facade made 5 m wide meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editFacadeParts(&main, workspace);
             return theOne<FacadePartsDialog>(main);
         },
         {},
         [](Project& project) { project.facadeTree.Facade(0).Width = 5; },
         [](const Project& project) { return W_Facades(project.facadeTree).Facade(0).Width == 5; }},
        {"the heat plant editor, the first unit's tariff renamed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editHeatPlant(&main, workspace);
             return theOne<System>(main);
         },
         {},
         [](Project& project) { project.HeatingSystem.units.at(0).Price.Taxa.Namn = "Egen taxa"; },
         [](const Project& project) {
             return project.HeatingSystem.units.at(0).Price.Taxa.Namn == "Egen taxa";
         }},
        {"the result options, the second bar renamed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& { return *showResultOptions(&main, workspace); },
         {},
         [](Project& project) { project.storedRuns.slot(2).name = "Egen stapel"; },
         [](const Project& project) { return project.storedRuns.slot(2).name == "Egen stapel"; }},
        {"the older rule report, the climate zone changed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             showLegacyRuleReport(&main, workspace);
             return theOne<LegacyRuleWindow>(main);
         },
         {},
         [](Project& project) {
             project.site.Pl_ClimateZoneCode = LegacyClimateZone::North;
             // The older report remembers the zone counted from the other end, as 3 minus the
             // site's code. The row changes both places together and expects both to outlive the
             // OK.
             project.legacyRules.BBRMinne.zone = 3 - static_cast<int>(LegacyClimateZone::North);
         },
         [](const Project& project) {
             return project.site.Pl_ClimateZoneCode == LegacyClimateZone::North &&
                    project.legacyRules.BBRMinne.zone == 3 - static_cast<int>(LegacyClimateZone::North);
         }},
        {"the building's horizon, the solar protection set otherwise meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editHorizon(&main, workspace);
             return theOne<HorizonDialog>(main);
         },
         {},
         [](Project& project) { project.building.shading.Bv_ShadeSame = false; },
         [](const Project& project) { return !project.building.shading.Bv_ShadeSame; }},
        {"the list of air handlers, a unit renamed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editAirHandlers(&main, workspace);
             return theOne<AirHandlerDialog>(main);
         },
         {},
         [](Project& project) { project.AirHandlerUnits.Aggregat(0, 0, 0).Name = "Eget aggregat"; },
         [](const Project& project) {
             // The project is const here, so a copy is taken to have an object on which Aggregat
             // can be called freely. Only the copy is touched.
             Aggregate_All_Class units = project.AirHandlerUnits;
             return units.Aggregat(0, 0, 0).Name == "Eget aggregat";
         }},
        {"the summer season, its months given in per cent meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editSummerSeason(&main, workspace);
             return theOne<SommarDeff>(main);
         },
         {},
         [](Project& project) { project.summerSeason.ActiveSort = SeasonInput::Percent; },
         [](const Project& project) { return project.summerSeason.ActiveSort == SeasonInput::Percent; }},
        {"the window types, with a type chosen, the curtains changed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             chooseWindowType(&main, workspace);
             return theOne<WindowTypeDialog>(main);
         },
         [](QDialog& window) {
             click(window, "facade0");
             chooseRow(window, "types", 0);
         },
         [](Project& project) { project.building.windows.Lv_InternalShade = 0.3F; },
         [](const Project& project) {
             // The curtain value comes from the other window. The window's own edit is seen in the
             // U-value mode, which must be PerFacade once a type has been chosen for a facade. The
             // exact comparison with 0.3F holds because the same float is stored and read back
             // with no arithmetic between.
             return project.building.windows.Lv_InternalShade == 0.3F &&
                    project.building.windows.Bl_Window.uValue == FacadeInputMode::PerFacade;
         }},
        {"the passive-house check, its operating time changed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             showPassiveHouseWindow(PassiveHouseLevel::Passivhus, workspace, &main);
             return theOne<PassiveHouseWindow>(main);
         },
         {},
         [](Project& project) { project.passiveHouse.Passivhus.Verksamhetstid = 70; },
         [](const Project& project) { return project.passiveHouse.Passivhus.Verksamhetstid == 70; }},
        {"the comparison of alternatives, a third one taken in meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             showAlternativesWindow(workspace, &main);
             return theOne<AlternativesWindow>(main);
         },
         {},
         [](Project& project) { project.economy.MultiCalc.NrCol = 3; },
         [](const Project& project) { return project.economy.MultiCalc.NrCol == 3; }},
        {"a facade of the list of walls, its solar protection's own edit, the same protection on every "
         "surface "
         "given up meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             showFacadeWalls(&main, workspace);
             // The window under test is opened from another one: the list comes first, and its
             // selected facade then opens the dialog whose OK is pressed.
             theOne<FacadeListDialog>(main).editSelected();
             return theOne<SingleFacadeDialog>(main);
         },
         [](QDialog& window) {
             // Both changes lie in the same shading record, the roof's standard here and the "same
             // on every surface" switch in the other window. Taking the record whole from either
             // side would lose one of them, so the OK has to merge field by field.
             dynamic_cast<SingleFacadeDialog&>(window).draft().shading.roof.Bv_ShadeStandard = 2;
         },
         [](Project& project) { project.building.shading.Bv_ShadeSame = false; },
         [](const Project& project) {
             return !project.building.shading.Bv_ShadeSame &&
                    project.building.shading.roof.Bv_ShadeStandard == 2;
         }},
        {"the building type, the climate zone changed meanwhile",
         [](QWidget& main, Workspace& workspace) -> QDialog& {
             editBuildingType(&main, workspace);
             return theOne<BuildingTypeDialog>(main);
         },
         {},
         [](Project& project) { project.site.Pl_ClimateZoneCode = LegacyClimateZone::North; },
         [](const Project& project) { return project.site.Pl_ClimateZoneCode == LegacyClimateZone::North; }},
    };
}

}  // namespace

// The building entry that leaves the graphic model puts the graphic editor away: left open there, it would
// go on offering a drawing that no longer describes the building. The drawing keeps what was drawn in it,
// and the main window with its results comes forward again.
TEST_F(RunningProgram, LeavingTheGraphicModelPutsTheOpenEditorAwayKeepingItsDrawing) {
    startWith("new1");
    Project graphic = project();
    // Both flags are set before the editor is opened: the building is described by the drawing,
    // and the drawing has been begun. The second is left standing when the first is cleared
    // further down.
    graphic.BL_ArchFileUsed = graphic.BL_GraphmenuStarted = true;
    workspace().commit(graphic, "Grafisk indata");
    editGraphicModel(&program->window(), workspace());
    // This text is in the editor's draft only; no OK is pressed for it.
    theOne<BuildingEditor>(program->window()).draft().Description(0) = "Ändrad";
    // The building described by numbers again, as the building dialog's OK leaves it, the drawing begun.
    Project numeric = project();
    // Only the first flag is cleared. The drawing still counts as begun, so leaveGraphicModel has
    // a model left to leave and a question to ask.
    numeric.BL_ArchFileUsed = false;
    workspace().commit(numeric, "Byggnadskonstruktion");

    // Another window of the program is in front when the model is left.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation goes through the window system's events, so it has to be processed before the
    // assertion. Without that assertion the main window might have been in front all along, and
    // the later check would prove nothing.
    QApplication::processEvents();
    ASSERT_TRUE(other.isActiveWindow());
    // The answer is queued before the call, because the question is put and answered inside
    // leaveGraphicModel.
    user.answers("Ja");
    EXPECT_TRUE(leaveGraphicModel(&program->window(), workspace()));
    QApplication::processEvents();
    EXPECT_TRUE(program->window().isActiveWindow());
    EXPECT_FALSE(windowBeside<BuildingEditor>(&program->window()));
    // The text was never confirmed with OK, so finding it in the project shows that the open
    // editor's draft was stored on the way out and not thrown away with the window.
    EXPECT_EQ(project().graphicModel.Description(0), "Ändrad");
    EXPECT_FALSE(project().BL_GraphmenuStarted);
    EXPECT_FALSE(project().BL_ArchFileUsed);
}

// Runs each row of losses() in a program of its own, in a fixed order: open the window, edit it,
// commit the other window's change, press OK. The commit has to come after the opening, or the
// window would start from the changed project and nothing would be put to the test.
TEST_F(RunningProgram, AnOkBesideTheMainWindowKeepsWhatAnotherWindowChangedMeanwhile) {
    for (const Loss& loss : losses()) {
        startWith("new1");
        QDialog& window = loss.open(program->window(), workspace());
        // The function may be empty, and calling an empty std::function throws, hence the test
        // before the call.
        if (loss.editInWindow) loss.editInWindow(window);
        // Copied from the project and not from the window's draft, so the window's own edit is not
        // in it and can reach the project only through the OK.
        Project changed = project();
        loss.otherChange(changed);
        workspace().commit(changed, "Internvärme");
        EXPECT_TRUE(pressOk(window)) << loss.window;
        EXPECT_TRUE(loss.kept(project())) << loss.window;
        // Ends this run, so that no window of this row is left for theOne to find in the next.
        program.reset();
    }
}

// A lone change in the 2018 layout is a change of the project like any other: the night's low flow alone
// leaves the project to be saved, and a cap on a coil's design power alone stamps the time of the change, as
// both move the year's figures.
TEST_F(RunningProgram, ALoneChangeInThe2018LayoutMarksAndStampsTheProject) {
    // A fixed time of change written into the file. Only whether it is still there afterwards
    // matters: an edit that counts must replace it.
    constexpr double stamp = 261230001500;
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> edits{
        {"the night's low flow",
         [](QDialog& window) {
             auto& lowAtNight = dynamic_cast<ClimateControl2018Dialog&>(window)
                                    .draft()
                                    .control(workday)
                                    .flows.Bv_NightOnlyLowFlow;
             lowAtNight = !lowAtNight;
             // Any edit makes the layout look at its draft again and offer to take it over.
             const QString night = control<QLineEdit>(window, "Temp_Lowest_Night_1").text();
             // The field is typed over and then given its old text back, so the low flow remains
             // the only difference between the draft and the project.
             type(window, "Temp_Lowest_Night_1", "17");
             type(window, "Temp_Lowest_Night_1", night);
         }},
        {"a cap on the heating coil",
         [](QDialog& window) {
             click(window, "PowerLimit_1");
             click(window, "PowerLimit_On_10");
             type(window, "PowerLimit_Value_10", "7");
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        startWith("new1");
        Project stamped = project();
        stamped.Pv_ChangeTime = stamp;
        const QString path = freshFolder() + "/Stamped.qh5";
        // Saving and reopening gives a project that carries the fixed stamp and has nothing left
        // to save. The assertions that follow confirm this, so a later "changed" can come only
        // from the OK.
        WriteProjectFile(stamped, path);
        ASSERT_TRUE(workspace().open(path));
        ASSERT_FALSE(workspace().isChanged());
        const Project before = project();
        workspace().settings().ClimateSystemForm = 2018;
        editClimateControl(&program->window(), workspace());
        QDialog& window = theOne<ClimateControl2018Dialog>(program->window());
        edit(window);
        EXPECT_TRUE(pressOk(window));
        // A copy of the new project with the old stamp put back. If it equalled the project before
        // the edit, the stamp alone would have moved and the edit would have been lost, so the two
        // must differ before the stamp itself is judged.
        Project unstamped = project();
        unstamped.Pv_ChangeTime = stamp;
        ASSERT_NE(unstamped, before) << "the edit is taken";
        EXPECT_TRUE(workspace().isChanged());
        EXPECT_NE(project().Pv_ChangeTime, stamp);
        program.reset();
    }
}

// The prices and the result options stand beside the main window together, and both show the prices: each
// OK takes only the prices changed in its own window, in either order.
TEST_F(RunningProgram, ThePricesAndTheResultOptionsKeepWhatTheOtherChangedMeanwhile) {
    startWith("new1");
    // A reference to the live settings, so the checks after the two OKs read what was really
    // stored.
    const CostSettings& costs = workspace().settings().costs;
    for (const bool pricesFirst : {true, false}) {
        SCOPED_TRACE(pricesFirst ? "prices first" : "result options first");
        // Both expected prices are worked out before any OK. The second pass runs in the same
        // program and builds on the first, so each price rises by 1 again and is a real change
        // both times.
        const float heat = costs.EnergyCostHeat + 1, cooling = costs.EnergyCostCool + 1;
        // Both windows are opened before either is confirmed, so both drafts hold the old prices.
        // The window confirmed last still has the old value of the price changed in the other, and
        // writing all its prices would undo the first OK.
        OptionRes& options = *showResultOptions(&program->window(), workspace());
        auto& prices = dynamic_cast<PriceDialog&>(*showPrices(&program->window(), workspace()));
        options.draft().settings.costs.EnergyCostCool = cooling;
        prices.draft().EnergyCostHeat = heat;
        // The two windows are of different classes, so one branch is cast to QDialog& to give the
        // conditional a common type; the other then converts by itself.
        ASSERT_TRUE(pressOk(pricesFirst ? static_cast<QDialog&>(prices) : options));
        ASSERT_TRUE(pressOk(pricesFirst ? static_cast<QDialog&>(options) : prices));
        EXPECT_EQ(costs.EnergyCostHeat, heat);
        EXPECT_EQ(costs.EnergyCostCool, cooling);
    }
}

// In the first layout too the night's low flow alone is a change of the project, which is then to be saved.
TEST_F(RunningProgram, TheNightsLowFlowAloneMarksTheProjectInTheFirstLayout) {
    startWith("new1");
    const QString path = freshFolder() + "/LowFlow.qh5";
    WriteProjectFile(project(), path);
    ASSERT_TRUE(workspace().open(path));
    ASSERT_FALSE(workspace().isChanged());
    const bool before = project().control(workday).flows.Bv_NightOnlyLowFlow;
    // With 0 the same command opens the first layout. Its dialog has come and gone when the
    // command returns, so the project can be read right after the call.
    workspace().settings().ClimateSystemForm = 0;
    User user;
    // The edit is handed over before the command is run, since the test gets control back only
    // when the dialog is closed.
    user.inDialog(confirmed([](QDialog& window) {
        auto& lowAtNight =
            dynamic_cast<ClimateControlDialog&>(window).draft().control(workday).flows.Bv_NightOnlyLowFlow;
        // The value is flipped and later compared with the one read at the start, so the test does
        // not depend on what the template holds.
        lowAtNight = !lowAtNight;
    }));
    editClimateControl(&program->window(), workspace());
    EXPECT_NE(project().control(workday).flows.Bv_NightOnlyLowFlow, before);
    EXPECT_TRUE(workspace().isChanged());
    program.reset();
}

// The life-cycle cost's inputs are in the project file: an OK that changes them asks to save, as any input
// does.
TEST_F(RunningProgram, AnEconomyOkThatChangesItsInputsMarksTheProject) {
    startWith("new1");
    // As in the tests of the climate layouts, the project is written and reopened so that it
    // starts out with nothing to save.
    const QString path = freshFolder() + "/Economy.qh5";
    WriteProjectFile(project(), path);
    ASSERT_TRUE(workspace().open(path));
    User user;
    // The dialog is answered inside editEconomy, so this is set up first. The value is then looked
    // for in the project as well as in the mark, so a mark without the edit would not be enough.
    user.inDialog(confirmed([](QDialog& window) { type(window, "Kalkylperiod", "25"); }));
    editEconomy(workspace(), &program->window(), nullptr);
    EXPECT_EQ(project().economy.KalkylInst.Kalkylperiod, 25);
    EXPECT_TRUE(workspace().isChanged());
    program.reset();
}

// The refusing side of the merge: opened with one value, the window says 18 while the project has
// moved to 19. The OK returns false, the project stays at 19, and one message names the change
// that stands in the way.
TEST_F(RunningProgram, AnOkThatWouldUndoAnotherWindowsChangeOfTheSameValueIsRefusedNamingIt) {
    startWith("new1");
    QDialog& window = indoorTemperaturesChangedMeanwhile(program->window(), workspace());
    // The message is shown while OK is being pressed, so its acknowledgement has to be waiting
    // beforehand.
    user.acknowledges();
    EXPECT_FALSE(pressOk(window));
    EXPECT_TRUE(window.isVisible()) << "the edit is not lost: it can still be seen";
    EXPECT_EQ(project().control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Day), 19);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(13036).arg("Internvärme"));
    // A refused OK leaves the window open, so it is closed by rejecting it, which takes nothing
    // from the draft.
    window.reject();
}

// The window is compared with what it opened with, however many changes came after the other window's.
TEST_F(RunningProgram, AnOkIsRefusedHoweverManyChangesCameAfterTheOtherWindowsOfTheSameValue) {
    // A check that looked back over a few recent changes alone could pass with none in between, so
    // 16 and then 100 further changes are laid over the other window's commit.
    for (const int between : {16, 100}) {
        SCOPED_TRACE(between);
        startWith("new1");
        QDialog& window = indoorTemperaturesChangedMeanwhile(program->window(), workspace());
        for (int change = 1; change <= between; ++change) {
            Project noted = project();
            // These changes touch the notes alone. The temperature is still the only value in
            // dispute, and the message must name the commit that changed it, not the latest
            // change.
            noted.notes.Ps_Notes = QString::number(change);
            workspace().amend(noted);
        }
        user.acknowledges();
        EXPECT_FALSE(pressOk(window));
        EXPECT_EQ(project().control(workday).setPoints.Lv_MinTillatenTemp(DayPart::Day), 19);
        EXPECT_EQ(user.messages, QStringList{Strings(13036).arg("Internvärme")});
        // The record of messages is not part of the program that is reset below, so it is emptied
        // by hand; otherwise the second round would compare two messages with one.
        user.messages.clear();
        window.reject();
        program.reset();
    }
}

TEST_F(RunningProgram, AUnitsTariffIsNotWrittenIntoAnotherUnitWhenTheUnitsChangedMeanwhile) {
    startWith("new1");
    // What a window keeps from the moment it opens, and what takeEdits compares with later. It has
    // to be taken before the project is changed.
    const Opening opening = openingOf(workspace());
    // The lines below use the first unit without a check, which would be undefined on an empty
    // list.
    ASSERT_FALSE(project().HeatingSystem.units.empty());
    Project edited = opening.project;
    edited.HeatingSystem.units[0].Price.Taxa.Namn = "Egen";  // what the tariff window of unit 0 writes
    Project changed = project();
    // After this, place 0 belongs to another unit or to none. An edit carried over by its place in
    // the list would give that unit the tariff name "Egen".
    changed.HeatingSystem.units.erase(changed.HeatingSystem.units.begin());  // unit 0 taken away meanwhile
    workspace().commit(changed, "Värmeproduktion");
    user.acknowledges();
    QWidget window;
    EXPECT_FALSE(takeEdits(workspace(), opening, edited, "Taxa", &window));
    // The whole list is compared, since a refusal must leave all the units as the other window
    // left them and not only the first.
    EXPECT_EQ(project().HeatingSystem.units, changed.HeatingSystem.units);
}

TEST_F(RunningProgram, TheSolarCellsPriorityIsNotWrittenIntoAnotherUnitWhenTheUnitsChangedMeanwhile) {
    startWith("new1");
    const PrimEnergyData& catalogue = workspace().libraries().EnergyCatalogue;
    Project cells = project();
    // The solar cells are put last, at index 2. The test depends on this place: a unit put in
    // front later moves them to index 3, and index 2 then holds the unit that was at index 1.
    cells.HeatingSystem.units = {standardUnit(catalogue, 1), standardUnit(catalogue, 2),
                                 standardUnit(catalogue, solarCellHeater)};
    cells.HeatingSystem.units[1].FuelNr = electricityFuel;
    cells.HeatingSystem.units[2].solar.SolarArea = 60;
    workspace().commit(cells, "Värmeproduktion");
    auto* window = new SolarCellDetailWindow(workspace(), &program->window());
    // The window deletes itself when it closes, so the pointer must not be used after the close()
    // at the end of the test.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // Meanwhile a unit comes first, and the solar cells are the fourth.
    Project added = project();
    added.HeatingSystem.units.insert(added.HeatingSystem.units.begin(), standardUnit(catalogue, 1));
    workspace().commit(added, "Värmeproduktion");
    // Kept by value, so it still shows the units as they were after the edits below have been
    // tried.
    const auto units = project().HeatingSystem.units;
    // The priority must not be 0 to begin with. Otherwise typing 0 would change nothing, and the
    // refusal would have nothing to refuse.
    ASSERT_NE(units[3].solarCellUse.Solceller_UseForFan, 0);
    user.acknowledges();
    // This window has no OK in the test: the typed priority is offered to the project at once. The
    // window still counts the solar cells at index 2 while the project has them at 3, so the edit
    // must be refused and the units left untouched.
    type(*window, "prioritet8", "0");  // fans are no longer served
    EXPECT_EQ(project().HeatingSystem.units, units);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(13036).arg("Värmeproduktion"));
    // The window shows the project as it stands, and a priority given now is the solar cells' own.
    EXPECT_EQ(window->draft(), project());
    // The same text again. The refusal has brought the window up to date, so the edit now goes in,
    // at index 3 and not at the window's former index 2.
    type(*window, "prioritet8", "0");
    EXPECT_EQ(project().HeatingSystem.units[3].solarCellUse.Solceller_UseForFan, 0);
    EXPECT_EQ(project().HeatingSystem.units[2].solarCellUse, units[2].solarCellUse);
    window->close();
}

// Opens all the listed windows at once and replaces the project under them in three ways, each in
// a fresh program. None may stay visible, since its draft would belong to a project that is gone.
TEST_F(RunningProgram, WindowsBesideGoWithTheProjectOnNewOpenAndUndo) {
    // Captured by reference in the Open entry and filled in anew for each round, so it has to be
    // set before replace() is called.
    QString saved;
    // Each opener has to leave exactly one more visible window beside the main one. The count is
    // compared with the length of this list, so an entry that opens none, opens two or reuses the
    // window of an earlier entry stops the test.
    const QList<std::pair<const char*, std::function<void(QWidget*, Workspace&)>>> openers{
        {"building type", editBuildingType},
        {"facades", editFacades},
        {"facade parts", editFacadeParts},
        {"adjacent area", editAdjacentArea},
        {"schedules", viewSchedules},
        {"rule settings", showRuleSettings},
        {"indoor temperatures", editIndoorTemperatures},
        {"heat plant", editHeatPlant},
        {"a part of the heating system", addHeatingSystemPart},
        {"the 2017 climate-control layout", editOlderClimateControl},
        {"result options", [](QWidget* main, Workspace& workspace) { showResultOptions(main, workspace); }},
        {"input mode", showInputModeNotice},
        {"internal loads in entries", editInternalLoadEntries},
        {"passive house",
         [](QWidget* main, Workspace& workspace) {
             showPassiveHouseWindow(PassiveHouseLevel::Passivhus, workspace, main);
         }},
        {"mini-energy house",
         [](QWidget* main, Workspace& workspace) {
             showPassiveHouseWindow(PassiveHouseLevel::MiniEnergihus, workspace, main);
         }},
        {"zero-energy house",
         [](QWidget* main, Workspace& workspace) { showZeroEnergyWindow(workspace, main); }},
        {"window types, its opener waiting", chooseWindowType},
        {"pressure test", showPressureTest},
        {"comparison of alternatives",
         [](QWidget* main, Workspace& workspace) { showAlternativesWindow(workspace, main); }},
        {"surface temperature", showSurfaceTemperature},
        {"facade walls", showFacadeWalls},
        {"measures from a package", addTemplateMeasures},
        {"hourly radiation", showHourlyRadiation},
    };
    const QList<std::pair<const char*, std::function<void()>>> replacements{
        {"New",
         [this] {
             // The floor area has been changed since the last save, so New and Open ask about it.
             // Undo needs no answer.
             user.answers("Nej");  // the project's own change is not saved
             newProject(nullptr, workspace(), DefaultBuilding::School);
         }},
        {"Open",
         [this, &saved] {
             user.answers("Nej");
             // The ASSERT macros leave the enclosing function with a plain return, so they can
             // stand in this lambda only because it returns nothing.
             ASSERT_TRUE(openProject(nullptr, workspace(), saved));
         }},
        {"Undo", [this] { workspace().undo(); }},
    };
    for (const auto& [replacement, replace] : replacements) {
        startWith("new1");
        saved = freshFolder() + "/Sparad.qh5";
        // Saved before the floor area is changed: Open then finds a file to read, and the change
        // that follows is both unsaved and possible to undo.
        ASSERT_TRUE(workspace().saveTo(saved));
        setFloorArea(555);  // something to undo
        for (const auto& [name, open] : openers) open(&program->window(), workspace());
        // Makes sure that the windows really stood open. Without it the loop after replace() would
        // find nothing to report even if no window had ever opened.
        ASSERT_EQ(windowsBeside(program->window()).size(), openers.size()) << replacement;
        replace();
        for (QWidget* window : windowsBeside(program->window()))
            ADD_FAILURE() << replacement << " left " << window->windowTitle().toStdString() << " open";
        program.reset();
    }
}

TEST_F(RunningProgram, TheSpecificEnergyReportLeftOpenShowsTheNewProjectsFigures) {
    startWith("new1");
    showRuleReport(&program->window(), workspace());
    // Reads only the labels on the scrolled page, so texts around it cannot make two reports look
    // different or alike.
    const auto textsOf = [](const QWidget& window) {  // of the report itself
        QStringList texts;
        for (const QLabel* label : window.findChild<QScrollArea*>()->widget()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const QStringList before = textsOf(theOne<RuleReportWindow>(program->window()));
    // No answer is queued, as the project has not been changed and there is nothing to ask about.
    ASSERT_TRUE(newProject(nullptr, workspace(), DefaultBuilding::School));
    const QList<RuleReportWindow*> shown = childrenOfKind<RuleReportWindow>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0]->isVisible());
    // A report built from the new project without being shown. It gives the expected texts, so no
    // figures need to be written into the test.
    const RuleReportWindow fresh(workspace(), nullptr);
    EXPECT_NE(textsOf(fresh), before) << "the school's figures should differ from the first project's";
    EXPECT_EQ(textsOf(*shown[0]), textsOf(fresh));
    shown[0]->close();
}

// The monthly table stays open through New and Open, drawing the new project's figures: the heating units
// that it was told to leave out were the other project's, so it shows them all again; an edit keeps them out.
TEST_F(RunningProgram, TheMonthlyTableLeftOpenShowsEveryUnitOfTheProjectThatTakesItsPlace) {
    startWith("new1");
    showMonthlyTable(&program->window(), workspace());
    auto& window = theOne<MonthlyWindow>(program->window());
    // The pointer is kept through New and used again afterwards, so the test also relies on the
    // window keeping this very check box.
    auto* second = &control<QCheckBox>(window, "Unit_Check2");
    second->click();
    ASSERT_FALSE(window.choice().unitShown[2]);
    // An edit within the same project, set against the New below: the choice must survive the
    // first and be forgotten at the second.
    setFloorArea(555);
    EXPECT_FALSE(window.choice().unitShown[2]) << "an edit keeps what was chosen";
    user.answers("Nej");  // the edit is not saved
    ASSERT_TRUE(newProject(nullptr, workspace(), DefaultBuilding::School));
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(window.choice().unitShown[2]);
    // The choice and its box are checked separately. Were only the choice reset, the table would
    // show a unit whose box says that it is left out.
    EXPECT_TRUE(second->isChecked());
    window.close();
}

TEST_F(RunningProgram, NewAsksAboutEditsNotYetTakenBeside) {
    // Changes the draft alone and presses no OK, so the project knows nothing of the edit. The
    // four cases differ only in how the question about it is answered.
    const auto editRules = [this] {
        showRuleSettings(&program->window(), workspace());
        theOne<RuleSettingsDialog>(program->window()).draft().rules.Effekt_MaxInstallerad_Auto = false;
    };
    {  // Stay: nothing happens.
        startWith("new1");
        editRules();
        user.answers("Avbryt");
        EXPECT_FALSE(newProject(nullptr, workspace(), DefaultBuilding::School));
        EXPECT_EQ(childrenOfKind<RuleSettingsDialog>(&program->window()).size(), 1);
        // The template has this switch on and the draft has it off, so a true value here means
        // that the edit was not taken.
        EXPECT_TRUE(project().rules.Effekt_MaxInstallerad_Auto);
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_EQ(user.messages[0],
                  Strings(13037).arg(theOne<RuleSettingsDialog>(program->window()).windowTitle()));
        program.reset();
    }
    {  // Keep: they are taken, and then the project's own changes are asked about.
        startWith("new1");
        editRules();
        // The answers are used in order. "Ja" takes the window's edit into the project, which is
        // thereby changed itself and brings the second question; "Avbryt" there stops New. The
        // edit stays in the project all the same.
        user.answers("Ja").answers("Avbryt");
        EXPECT_FALSE(newProject(nullptr, workspace(), DefaultBuilding::School));
        EXPECT_FALSE(project().rules.Effekt_MaxInstallerad_Auto);
        program.reset();
    }
    {  // Drop: the new project comes without a further word.
        startWith("new1");
        editRules();
        // One answer is enough: the edit is dropped, the project has no change of its own, and New
        // goes through.
        user.answers("Nej");
        EXPECT_TRUE(newProject(nullptr, workspace(), DefaultBuilding::School));
        EXPECT_TRUE(windowsBeside(program->window()).isEmpty());
        program.reset();
    }
    {  // Exit asks too.
        startWith("new1");
        editRules();
        user.answers("Avbryt");
        // close() returns false when the window declines to close, which is how the cancelled
        // question shows here.
        EXPECT_FALSE(program->window().close());
        // The edit is dropped, so none is left waiting when the test ends.
        theOne<RuleSettingsDialog>(program->window()).reject();
    }
}

TEST_F(RunningProgram, EveryWindowBesideThatTakesItsOwnEditsAsksAboutThemBeforeNew) {
    // Each is opened the way its command opens it and edited as its fields would be; untouched, it asks
    // nothing.
    struct Pending {
        const char* window;
        // Returns the window with an edit waiting in it, having checked before the edit that it
        // asked nothing.
        std::function<QDialog&(QWidget& main, Workspace&)> openAndEdit;
    };
    // Joins an opener and an edit that both know the window's own class into one function
    // returning a plain QDialog&, so that windows of different classes fit in one list. Both are
    // captured by value, because the lambdas passed in are temporaries that are gone when the list
    // is used.
    const auto opened = [](auto open, auto edit) {
        return [open, edit](QWidget& main, Workspace& workspace) -> QDialog& {
            auto& window = open(main, workspace);
            // Called between the opening and the edit, so a window that mistakes its own filling
            // in for an edit is caught here and not taken for one that was really edited.
            EXPECT_TRUE(settleEditsBeside(&main)) << "asked about an untouched window";
            edit(window);
            return window;
        };
    };
    // The edits must leave a draft that differs from the project. Several flip or step the present
    // value and differ whatever the template holds; those that write a fixed value, such as 40 for
    // the test pressure, count on the template holding another.
    const QList<Pending> windows{
        {"notes", opened(
                      [](QWidget& main, Workspace& workspace) -> NotesWindow& {
                          editNotes(&main, workspace);
                          return theOne<NotesWindow>(main);
                      },
                      [](NotesWindow& window) {
                          // The text goes into the field itself here, where the other entries
                          // change the window's draft.
                          window.findChild<QPlainTextEdit*>("TextBlock")->insertPlainText("Ändrad");
                      })},
        {"design power",
         opened([](QWidget& main,
                   Workspace& workspace) -> DesignPowerDialog& { return *editDesignPower(&main, workspace); },
                [](DesignPowerDialog& window) { window.draft().Fixed = !window.draft().Fixed; })},
        {"Sveby site", opened(
                           [](QWidget& main, Workspace& workspace) -> SvebySiteDialog& {
                               chooseSvebySite(&main, workspace);
                               return theOne<SvebySiteDialog>(main);
                           },
                           [](SvebySiteDialog& window) { window.draft().Kl_SiteNr += 1; })},
        {"graphic model", opened(
                              [](QWidget& main, Workspace& workspace) -> BuildingEditor& {
                                  editGraphicModel(&main, workspace);
                                  return theOne<BuildingEditor>(main);
                              },
                              [](BuildingEditor& window) { window.draft().Description(0) = "Ändrad"; })},
        {"passive house",
         opened(
             [](QWidget& main, Workspace& workspace) -> PassiveHouseWindow& {
                 showPassiveHouseWindow(PassiveHouseLevel::Passivhus, workspace, &main);
                 return theOne<PassiveHouseWindow>(main);
             },
             [](PassiveHouseWindow& window) { window.draft().Ort_Auto = !window.draft().Ort_Auto; })},
        {"zero-energy house", opened(
                                  [](QWidget& main, Workspace& workspace) -> ZeroEnergyWindow& {
                                      showZeroEnergyWindow(workspace, &main);
                                      return theOne<ZeroEnergyWindow>(main);
                                  },
                                  [](ZeroEnergyWindow& window) { window.draft().E_el_.Qvote = 3; })},
        {"pressure test", opened(
                              [](QWidget& main, Workspace& workspace) -> PressureTestDialog& {
                                  showPressureTest(&main, workspace);
                                  return theOne<PressureTestDialog>(main);
                              },
                              [](PressureTestDialog& window) { window.draft().test.testPressure = 40; })},
        {"older rule report", opened(
                                  [](QWidget& main, Workspace& workspace) -> LegacyRuleWindow& {
                                      showLegacyRuleReport(&main, workspace);
                                      return theOne<LegacyRuleWindow>(main);
                                  },
                                  [](LegacyRuleWindow& window) {
                                      window.draft().zoneOption = window.draft().zoneOption == 0 ? 1 : 0;
                                  })},
        {"alternatives",
         opened(
             [](QWidget& main, Workspace& workspace) -> AlternativesWindow& {
                 showAlternativesWindow(workspace, &main);
                 return theOne<AlternativesWindow>(main);
             },
             [](AlternativesWindow& window) { window.Calk().NrCol = window.Calk().NrCol == 2 ? 3 : 2; })},
    };
    for (const Pending& pending : windows) {
        startWith("new1");
        user.cancelsTheRest();  // what a window tells as it opens
        QDialog& window = pending.openAndEdit(program->window(), workspace());
        // Drops what was told while the window opened, so that the first message from here on is
        // the question New asks.
        user.messages.clear();
        user.answers("Avbryt");
        EXPECT_FALSE(newProject(nullptr, workspace(), DefaultBuilding::School)) << pending.window;
        EXPECT_TRUE(window.isVisible()) << pending.window;
        // value(0) gives an empty text when no message came, so a window that asks nothing fails
        // this comparison and the loop goes on to the next one.
        EXPECT_EQ(user.messages.value(0), Strings(13037).arg(window.windowTitle())) << pending.window;
        program.reset();
    }
}

namespace {

/// The entries of a menu and of the menus within it, that can be used now.
void addEntries(QList<QPointer<QAction>>& entries, const QMenu& menu) {
    // Goes down into the inner menus and collects only the entries at the ends. They are held by
    // QPointer, which turns null if a menu later throws its entries away while the test still has
    // the list.
    for (QAction* entry : menu.actions()) {
        if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled()) continue;
        if (QMenu* inner = entry->menu()) {
            // Sent by hand, as the menu is never really shown: entries that are filled in or
            // enabled on this signal are then in place before they are read.
            emit inner->aboutToShow();
            addEntries(entries, *inner);
        } else {
            entries << entry;
        }
    }
}

// typeid of a reference to a polymorphic object gives its real class, not QWidget. The text
// differs between compilers, but it is only compared with others from the same run.
QString kindOf(const QWidget& window) { return typeid(window).name(); }

}  // namespace

TEST_F(RunningProgram, EveryWindowThatTheMenusLeaveBesideIsOneOfItsKindAndGoesWithTheProject) {
    startWith("new1");
    user.cancelsTheRest();  // the windows that wait for an answer are left by Cancel
    auto& main = program->window();
    QList<QPointer<QAction>> entries;
    // The project's, the economy's, the tools', the site's, the building's and the results' menus: those of
    // File and Help put the project aside or leave the program.
    for (QAction* top : main.menuBar()->actions())
        if (top->menu() &&
            QStringList{Strings(52), Strings(53), Strings(55), Strings(70), Strings(74), Strings(89)}
                .contains(top->text())) {
            emit top->menu()->aboutToShow();
            addEntries(entries, *top->menu());
        }
    // Guards the search by caption above: if the menus' texts no longer matched, the list would be
    // short and the rest of the test would pass without trying anything.
    ASSERT_GE(entries.size(), 40);
    QList<QPointer<QWidget>> beside;
    QStringList names;
    for (const QPointer<QAction>& entry : entries) {
        // An earlier entry may have disabled this one or removed it since the list was made, so
        // both are looked at again.
        if (!entry || !entry->isEnabled()) continue;
        // Read before the entry is triggered, because triggering it may delete it.
        const QString name = plainText(entry->text());
        const QList<QWidget*> before = windowsShown(main);
        entry->trigger();
        QList<QWidget*> opened;
        // Only windows that were not there before the trigger count, and modal ones are left out,
        // as they do not stay beside the main window.
        for (QWidget* window : windowsShown(main))
            if (!before.contains(window) && !window->isModal()) opened << window;
        if (opened.isEmpty() || !entry) continue;
        // Counts the windows of each class after the first trigger, to be compared with the count
        // after the second.
        const QHash<QString, int> kinds = [&] {
            QHash<QString, int> count;
            for (QWidget* window : windowsShown(main)) ++count[kindOf(*window)];
            return count;
        }();
        entry->trigger();  // a second time
        for (QWidget* window : windowsBeside(main)) EXPECT_LE(windowsBeside(main).count(window), 1);
        QHash<QString, int> again;
        for (QWidget* window : windowsShown(main)) ++again[kindOf(*window)];
        for (QWidget* window : opened) {
            // The counts are compared with each other and not with 1, because two entries may open
            // windows of the same class: with two already open, the second trigger must still
            // leave two.
            EXPECT_EQ(again[kindOf(*window)], kinds[kindOf(*window)])
                << name.toStdString() << ": a second " << window->windowTitle().toStdString();
            // beside and names grow together, so the same index gives a window and the entry that
            // opened it.
            beside << window;
            names << name + ": " + window->windowTitle();
        }
    }
    EXPECT_GT(beside.size(), 10);
    const QString path = freshFolder() + "/Andra.qh5";
    // Gives Open a file to read, with no unsaved change left in the project.
    ASSERT_TRUE(workspace().saveTo(path));
    // A window that was deleted has turned its pointer null and counts as closed, so that is
    // tested first. Windows that are also a RunView are passed over and may stay open when the
    // project is replaced.
    const auto stillOpen = [&](const char* after) {
        for (int i = 0; i < beside.size(); ++i)
            if (beside[i] && beside[i]->isVisible() && !dynamic_cast<RunView*>(beside[i].data()))
                ADD_FAILURE() << after << " left " << names[i].toStdString() << " open";
    };
    ASSERT_TRUE(workspace().open(path));
    stillOpen("Open");
    workspace().startNew(project(), "Ny");
    stillOpen("New");
    // Closes what the replacements left open, including windows that are not the main window's
    // children, so that they do not turn up in windowsShown in a later test.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &main) window->close();
}
