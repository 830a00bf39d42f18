#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include "project/envelope/horizon/horizon_input.h"

#include "climate/climate_folders.h"
#include "climate/sites.h"
#include "core/settings/settings_file.h"
#include "core/start_up_texts.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text_files.h"
#include "project/defaults/typical_buildings.h"
#include "project/envelope/graphic/default_model.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/file/auto_backup.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/units/supply_unit.h"
#include "running_program.h"
#include "support/common/held_to_permissions.h"
#include "support/common/scoped_language.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/dialogs/registry_cleanup_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/missing_file_dialog.h"
#include "ui/shell/start/number_format_check.h"
#include "ui/shell/tools/notes_window.h"
#include "ui/shell/update/update_server.h"
#include "ui/shell/window_placement.h"
#include "ui/supply/heat_plant/heat_plant_editor.h"

namespace {

constexpr int save = 36, undo = 18041, newSchool = 5224;

/// Leaves the marker behind, as a program that is killed does.
void kill(std::optional<Program>& program) {
    program.reset();
    ProgramBackup_Class().StartProgram();
}

}  // namespace

TEST_F(RunningProgram, OneClickGivesACalculatedBuildingAndAQuietExit) {
    for (const QString choice : {"new1", "new2", "new3"}) {
        startWith(choice);
        ASSERT_TRUE(workspace().run());
        EXPECT_EQ(workspace().run()->warnings, QStringList());
        EXPECT_EQ(project().site.climate.SVEBY16_SiteName, "Göteborg");
        EXPECT_EQ(project().rules.Version, 25);
        // New office, New dwelling, New school: the results tell so until the first change.
        EXPECT_EQ(workspace().start().description, Strings(choice == "new1"   ? 5259
                                                           : choice == "new2" ? 5258
                                                                              : 5260));
        EXPECT_EQ(workspace().start().stamp, project().Pv_ChangeTime);
        // The start's backup says so in the same words in every language.
        EXPECT_THAT(listFiles(userFolder(), "*.qhb").join(' ').toStdString(),
                    testing::HasSubstr("&Starting QH5"));
        workspace().commit(project(), "Nothing");
        EXPECT_FALSE(workspace().isChanged());
        for (const QAction* action : program->window().findChildren<QAction*>())
            EXPECT_FALSE(action->text().contains('<')) << action->text().toStdString();
        EXPECT_TRUE(program->window().close());
    }
    EXPECT_EQ(user.messages, QStringList());
}

// An OK that changes only what the program keeps beside the project file, the surface that the solar
// protection showed last, gives it to the project, which is no changed project for it.
TEST_F(RunningProgram, AnOkKeepsWhatTheFileDoesNotHoldAndLeavesTheProjectUnchanged) {
    startWith("new1");
    Project browsed = project();
    browsed.building.shading.Bv_ShadeFacade = 3;
    workspace().commit(browsed, "Byggnadskonstruktion");
    EXPECT_EQ(project().building.shading.Bv_ShadeFacade, 3);
    EXPECT_FALSE(workspace().isChanged());
    EXPECT_TRUE(program->window().close());
}

// The results are the main window's one child window, maximized in its client area and without a frame
// by which it could be closed, moved or made smaller.
TEST_F(RunningProgram, TheResultsAreTheMainWindowsOneChildMaximizedInItsClientArea) {
    startWith("new1");
    const auto* area = program->window().findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    const QList<QMdiSubWindow*> children = area->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.first()->widget()->objectName(), "res");
    EXPECT_TRUE(children.first()->isMaximized());
    EXPECT_TRUE(children.first()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // It carries the project's title, as the main window does.
    EXPECT_EQ(children.first()->windowTitle(), Strings(5259));  // New office
}

// The main window carries the program's title and the results window the project's, which the maximized
// results window then shows beside it: of the project opened last, whichever came before.
TEST_F(RunningProgram, TheCaptionsNameTheProjectOpenedLast) {
    startWith("new1");
    const auto captions = [this] {
        const auto* results = program->window().findChild<QMdiSubWindow*>();
        return QStringList{results ? results->windowTitle() : "", program->window().windowTitle()};
    };
    EXPECT_EQ(captions(), QStringList({"Nytt kontor", "QH5 - [Nytt kontor]"}));
    const QString goteborg = saveAs("de_goteborg.qh5");
    entry(newSchool).trigger();
    const QString tallinn = saveAs("et_tallinn.qh5");
    entry(newSchool).trigger();
    EXPECT_EQ(captions(), QStringList({"Namnlös", "QH5 - [Namnlös]"}));
    for (const QString& path : {tallinn, goteborg, tallinn}) {
        const QString name = namePart(path);
        const qsizetype entry = workspace().settings().recent.files().indexOf(path);
        ASSERT_GE(entry, 0);
        control<QAction>(program->window(), "recent" + QString::number(entry)).trigger();
        EXPECT_EQ(captions(), QStringList({name, "QH5 - [" + name + "]"}));
    }
}

/// Where a run began and where it failed are told in the same words in every language.
TEST_F(RunningProgram, TheStartsProjectIsCalculatedOnceMoreTwoSecondsAfterTheWindowComesUp) {
    const auto waitUntil = [](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    for (const bool meanwhile : {false, true}) {
        startWith("new1");
        int shown = 0;
        workspace().onChange = [&shown, own = workspace().onChange](ProgramWorkspace::Change change) {
            ++shown;
            own(change);
        };
        if (meanwhile) workspace().recalculate();
        waitUntil(MainWindow::rerunDelay - 500);
        EXPECT_EQ(shown, meanwhile ? 1 : 0);
        waitUntil(1000);
        EXPECT_EQ(shown, 1) << (meanwhile ? "none after a run meanwhile" : "once");
        waitUntil(MainWindow::rerunDelay);
        EXPECT_EQ(shown, 1);
        program.reset();
    }
}

TEST_F(RunningProgram, AnOpeningAndAFailedRunAreToldInTheRunsOwnWords) {
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    ASSERT_TRUE(openProject(&program->window(), workspace(), path));
    EXPECT_THAT(listFiles(userFolder(), "*.qhb").join(' ').toStdString(),
                testing::HasSubstr("&Hus&AktivateProjGrunden 1.qhb"));

    QString title;
    QStringList captions;
    user.looksAt(title, captions);
    setFloorArea(0);
    EXPECT_EQ(title, "Module:GLOBAL-D____M_A_I_N");
    EXPECT_EQ(workspace().run(), nullptr);
}

TEST_F(RunningProgram, TheMainWindowFillsTheScreenAtFirstAndThenOpensAsItWasLeft) {
    startWith("new1");
    QWidget& window = program->window();
    EXPECT_TRUE(window.isMaximized());
    window.showNormal();
    const QRect left(QPoint(40, 50), window.minimumSizeHint() + QSize(10, 10));
    window.setGeometry(left);
    window.close();
    startWith("new1");
    EXPECT_FALSE(program->window().isMaximized());
    EXPECT_EQ(program->window().geometry(), left);
}

TEST_F(RunningProgram, ResizingTheMainWindowLeavesTheProjectUnchanged) {
    startWith("new1");
    QWidget& window = program->window();
    const double stamp = project().Pv_ChangeTime;
    ASSERT_FALSE(workspace().isChanged());
    window.showNormal();
    window.setGeometry(QRect(QPoint(40, 50), window.minimumSizeHint() + QSize(30, 20)));
    window.resize(window.size() + QSize(100, 60));
    QApplication::processEvents();
    EXPECT_FALSE(workspace().isChanged());
    EXPECT_EQ(project().Pv_ChangeTime, stamp);
}

TEST_F(RunningProgram, TheMainWindowOpensMinimisedWhenLeftSoAndNoLargerThanTheScreen) {
    startWith("new1");
    program->window().showMinimized();
    program->window().close();
    startWith("new1");
    EXPECT_TRUE(program->window().isMinimized());

    QWidget window;
    const QSize screen = window.screen()->availableGeometry().size();
    constexpr int twips = WindowPlacement::twipsPerPixel;
    applyPlacement(
        window, {.Grunden_Height = 2 * screen.height() * twips, .Grunden_Width = 3 * screen.width() * twips});
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
}

TEST_F(RunningProgram, ClosingTheStartMenuEndsTheProgram) {
    user.inDialog([](QDialog& menu) { menu.close(); });
    EXPECT_FALSE(start());
}

/// The start menu's tick not to show it again holds from the next start on, also when the program is ended
/// from the menu itself.
TEST_F(RunningProgram, TheStartMenusOwnTickKeepsNothingAndItsEndStoresNothing) {
    // The tick of the same words in the about box is the one that keeps the menu away.
    user.inDialog([](QDialog& menu) {
        click(menu, "skip");
        click(menu, "exit");
    });
    EXPECT_FALSE(start());
    user.inDialog([](QDialog& menu) {
        EXPECT_FALSE(control<QCheckBox>(menu, "skip").isChecked());
        click(menu, "exit");
    });
    EXPECT_FALSE(start());  // the menu once more
}

TEST_F(RunningProgram, OpensTheFileOnTheCommandLine) {
    startWith("new1");
    EXPECT_EQ(program->startStep(), 108);  // a new project shown
    setFloorArea(777);
    const QString path = saveAs("Kv. Älgen på ön.qh5");
    ASSERT_TRUE(start('"' + path + "\" "));
    EXPECT_EQ(program->startStep(), 109);  // one read from its file
    EXPECT_EQ(floorArea(), 777);
    EXPECT_EQ(workspace().start().description, "");
    EXPECT_EQ(workspace().settings().recent.files(), QStringList(path));
    EXPECT_FALSE(workspace().isChanged());

    // One that cannot be read gives way to the general building, untitled.
    writeFile(path, readFile(path).left(900));
    user.acknowledges();
    ASSERT_TRUE(start(path));
    EXPECT_TRUE(workspace().run());
    EXPECT_EQ(workspace().projectPath(), "");
    EXPECT_EQ(program->startStep(), 108);
    EXPECT_EQ(project().Bv_Byggnad_Typ,
              NewProject(DefaultBuilding::General, workspace().libraries().EnergyCatalogue).Bv_Byggnad_Typ);
    EXPECT_THAT(program->window().windowTitle().toStdString(), testing::HasSubstr("Namnlös"));
}

TEST_F(RunningProgram, TheFirstCheckAfterOpeningEqualsTheSecond) {
    for (std::int16_t version : {19, 24, 25}) {
        startWith("new1");
        Project edited = project();
        edited.site.climate = svebyIdentity(findSvebySite("Kiruna"));
        edited.rules.Version = version;
        workspace().commit(edited, "Rules");
        const QString path = saveAs("Hus.qh5");
        ASSERT_TRUE(start(path));
        ASSERT_TRUE(workspace().run());
        const RuleCheck first = *workspace().run()->ruleCheck;
        EXPECT_EQ(first.Byggnads_Kod, 310) << version;  // premises, not small
        EXPECT_GT(first.Kyla_Kylmask_Water_ÄrVärde, 1) << version;
        workspace().recalculate();
        EXPECT_EQ(*workspace().run()->ruleCheck, first) << version;
    }
}

TEST_F(RunningProgram, OffersTheInterruptedProject) {
    startWith("new1");
    setFloorArea(701);
    setFloorArea(702);
    workspace().settings().WorkingMode = 1;
    workspace().storeSettings();
    kill(program);
    startWith("Återuppta avbrutet projekt");
    EXPECT_EQ(floorArea(), 702);
    EXPECT_TRUE(workspace().isChanged());
    // The backup never stands for the project's file: a save asks for a name.
    EXPECT_TRUE(workspace().projectPath().isEmpty());

    // A second copy does not take the first for one that has crashed.
    Program second;
    EXPECT_TRUE(second.start({}));
}

TEST_F(RunningProgram, FallsBackOnTheOlderBackup) {
    startWith("new1");
    setFloorArea(701);
    setFloorArea(702);
    kill(program);
    writeFile(backupPath(userFolder()), "cut");
    picks("restore").acknowledges();
    ASSERT_TRUE(start());
    EXPECT_EQ(floorArea(), 701);
}

TEST_F(RunningProgram, NothingIsLostByACancelOrAFailedSave) {
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    setFloorArea(701);
    user.answers("Avbryt");
    entry(newSchool).trigger();
    user.answers("Avbryt");
    EXPECT_FALSE(program->window().close());
    const QString marker = userFolder() + "/QH5_RUNNING.tmp";
    EXPECT_TRUE(fileExists(marker)) << "a cancelled exit is no exit";

    QDir(folderPart(path)).removeRecursively();
    user.answers("Ja").acknowledges();
    EXPECT_FALSE(program->window().close());
    EXPECT_EQ(floorArea(), 701);
    EXPECT_TRUE(workspace().isChanged());

    // Saving onto a file that is not there any more asks for a name.
    makeFolder(folderPart(path));
    user.picksFile(path);
    entry(save).trigger();
    EXPECT_EQ(ReadProjectFile(path, workspace().libraries().EnergyCatalogue).building.Bv_Totalyta, 701);
    ASSERT_TRUE(workspace().open(path));
    const QWidget* message = program->window().findChild<QWidget*>("Message", Qt::FindDirectChildrenOnly);
    const auto* told = message ? message->findChild<QLabel*>("Text") : nullptr;
    ASSERT_TRUE(told) << "a file that is opened tells its version and date for a moment";
    EXPECT_THAT(told->text().toStdString(), testing::StartsWith(Strings(1448).toStdString()));
    EXPECT_TRUE(told->window()->isVisible());
    const QPointer<const QLabel> shown(told);
    QElapsedTimer clock;
    clock.start();
    while (shown && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(shown) << "it closes by itself";
    EXPECT_TRUE(program->window().close());
    EXPECT_TRUE(fileExists(marker));
    program.reset();
    EXPECT_FALSE(fileExists(marker));
}

TEST_F(RunningProgram, UndoTakesTheBackupBeforeTheNewest) {
    startWith("new1");
    const float area = floorArea();
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    moved.building.Bv_Totalyta = 701;
    workspace().commit(moved, "Move");
    ASSERT_TRUE(entry(undo).isVisible());
    entry(undo).trigger();
    EXPECT_EQ(floorArea(), area);
    EXPECT_EQ(workspace().climate().identity.SVEBY16_SiteName, "Göteborg");
    EXPECT_TRUE(workspace().isChanged());
    entry(undo).trigger();
    EXPECT_EQ(floorArea(), area) << "an undo makes no backup, so a second one takes the same";
    EXPECT_EQ(ReadProjectFile(backupPath(userFolder()), workspace().libraries().EnergyCatalogue)
                  .building.Bv_Totalyta,
              701)
        << "the newest still holds the change";

    QFile::remove(backupPath(userFolder(), 2));
    program->window().refresh();
    EXPECT_FALSE(entry(undo).isVisible());
    user.acknowledges();
    const InEnglish english;  // the message has the same words in every language
    workspace().undo();
    EXPECT_THAT(user.messages.last().toStdString(), testing::HasSubstr("Hittar ej filen "));
    EXPECT_THAT(user.messages.last().toStdString(), testing::HasSubstr("QH5_BackUp_2.qh5"));
    EXPECT_EQ(floorArea(), area);
    EXPECT_TRUE(workspace().run());
}

// Backups that cannot be made are told once, with their folder, and an undo never takes back more than the
// latest change: it is offered only while the backup before the newest holds the project as it was before it.
TEST_F(RunningProgram, BackupsThatCannotBeMadeAreToldOnceAndUndoTakesBackTheLatestChangeOnly) {
    startWith("new1");
    setFloorArea(501);
    setFloorArea(502);
    ASSERT_TRUE(workspace().canUndo());
    const QString folder = userFolder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    user.acknowledges();
    {
        const HeldToPermissions held;
        setFloorArea(503);
        setFloorArea(504);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(user.messages.size(), 1) << "told once";
    EXPECT_THAT(user.messages[0].toStdString(),
                testing::HasSubstr(QDir::toNativeSeparators(folder).toStdString()));
    program->window().refresh();
    EXPECT_FALSE(entry(undo).isVisible()) << "the backup before the newest holds 501, three changes back";
    workspace().undo();
    EXPECT_EQ(floorArea(), 504);
    setFloorArea(505);
    EXPECT_FALSE(workspace().canUndo()) << "the backup before the newest holds 502";
    setFloorArea(506);
    ASSERT_TRUE(entry(undo).isVisible());
    entry(undo).trigger();
    EXPECT_EQ(floorArea(), 505);
}

// The backups take turns for every project, and an undo never brings back another project than the open one.
TEST_F(RunningProgram, UndoNeverCrossesIntoAnotherProject) {
    startWith("new1");
    setFloorArea(555);
    const QString b = saveAs("B.qh5");
    newProject(nullptr, workspace(), DefaultBuilding::School);
    setFloorArea(701);
    const QString a = saveAs("A.qh5");
    ASSERT_TRUE(workspace().open(b));
    ASSERT_TRUE(workspace().open(a));
    program->window().refresh();
    EXPECT_FALSE(entry(undo).isVisible()) << "nothing to undo right after an opening";
    entry(undo).trigger();
    EXPECT_EQ(floorArea(), 701);
    entry(save).trigger();
    EXPECT_EQ(ReadProjectFile(a, workspace().libraries().EnergyCatalogue).building.Bv_Totalyta, 701);

    // After a change of its own, the opened project is what an undo takes back to.
    setFloorArea(702);
    ASSERT_TRUE(entry(undo).isVisible());
    entry(undo).trigger();
    EXPECT_EQ(floorArea(), 701);

    // Nor after a new project or a restart.
    user.answers("Nej");
    newProject(nullptr, workspace(), DefaultBuilding::Office);
    program->window().refresh();
    EXPECT_FALSE(entry(undo).isVisible());
    ASSERT_TRUE(program->window().close());
    startWith("new2");
    EXPECT_FALSE(workspace().canUndo());
    const float started = floorArea();
    workspace().undo();
    EXPECT_EQ(floorArea(), started);
    EXPECT_EQ(workspace().projectPath(), "");
}

TEST_F(RunningProgram, WhatNoFileCarriesOutlivesTheProjectsThatAreOpened) {
    // No file carries the facades in detail, the circuits' temperatures, the older heat-plant editor's one
    // kind of fuel, the reference object's maintenance and investment, the alternatives compared by
    // life-cycle cost, the solar load's storage factors or the unit list's air handlers, so neither another
    // project nor an undo may take them back to the built-in ones.
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    Project edited = project();
    edited.facadeTree.Facade(2).Element(1).values.Width = 5;
    edited.HeatingSystem.circuits.FrRadCurv.design = {-18, 55, 45};
    edited.HeatingSystem.circuits.FrWaterFram = 55;
    edited.HeatingSystem.SamePrimEnergi = true;
    edited.economy.RefKalkyl.Pv_EkoRefMaintenance = 12'000;
    edited.economy.RefKalkyl.Pv_EkoRefInvestment = 250'000;
    edited.economy.MultiCalc.alternatives(1).InvestCost = 300'000;
    edited.solarLoad.Kv_SolarStorageFactor(StorageClass::Heavy, SolarSurface::South) = 0.25f;
    edited.AirHandlerUnits.Aggregat(1, 0, 2).Name = "LA1 kontor";
    workspace().commit(edited, "Facade");
    const W_Facades described = project().facadeTree;
    ASSERT_NE(described, W_Facades{});
    const auto kept = [&] {
        const EconomyReferenceInputs& reference = project().economy.RefKalkyl;
        return project().facadeTree == described &&
               project().HeatingSystem.circuits == edited.HeatingSystem.circuits &&
               project().HeatingSystem.SamePrimEnergi && reference.Pv_EkoRefMaintenance == 12'000 &&
               reference.Pv_EkoRefInvestment == 250'000 &&
               project().economy.MultiCalc.alternatives(1).InvestCost == 300'000 &&
               project().solarLoad.Kv_SolarStorageFactor(StorageClass::Heavy, SolarSurface::South) == 0.25f &&
               project().AirHandlerUnits == edited.AirHandlerUnits;
    };
    setFloorArea(701);
    entry(undo).trigger();
    EXPECT_TRUE(kept()) << "undo";
    user.answers("Nej");
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_TRUE(kept()) << "new project";
    ASSERT_TRUE(workspace().open(path));
    EXPECT_TRUE(kept()) << "opened project";
}

TEST_F(RunningProgram, TheChoicesOfTheStandardInputAloneMarkNothingChanged) {
    startWith("new1");
    saveAs("Hus.qh5");
    Project edited = project();
    edited.standardInput.Lv_PersonDagAndel = 60;
    workspace().amend(edited);
    EXPECT_EQ(project().standardInput.Lv_PersonDagAndel, 60) << "kept with the project";
    EXPECT_FALSE(workspace().isChanged());
    edited.building.Bv_Totalyta += 1;
    workspace().amend(edited);
    EXPECT_TRUE(workspace().isChanged());
}

// The note of the last OK stays for the backups of later changes that bring none of their own.
TEST_F(RunningProgram, LaterBackupsKeepTheNoteOfTheLastOk) {
    startWith("new1");
    for (const QString& path : listFiles(userFolder(), "*.qhb")) QFile::remove(userFolder() + '/' + path);
    Project edited = project();
    edited.building.Bv_Totalyta += 1;
    workspace().commit(edited, "Klimathållningssystem");
    for (const char* notes : {"Rad 1", "Rad 2"}) {
        edited.notes.Ps_Notes = notes;
        workspace().amend(edited);
    }
    const QStringList backups = listFiles(userFolder(), "*.qhb");
    ASSERT_FALSE(backups.isEmpty());
    for (const QString& name : backups)
        EXPECT_TRUE(name.endsWith("&Klimathållningssystem.qhb")) << name.toStdString();
}

TEST_F(RunningProgram, TheAlternativesAloneAreNothingToSave) {
    startWith("new1");
    saveAs("Hus.qh5");
    Project edited = project();
    edited.economy.MultiCalc.alternatives(1).InvestCost = 300'000;
    workspace().amend(edited);
    EXPECT_EQ(project().economy.MultiCalc.alternatives(1).InvestCost, 300'000);
    EXPECT_FALSE(workspace().isChanged()) << "no file holds them";
    edited.economy.KalkylInst.InvestCost = 1000;
    workspace().amend(edited);
    EXPECT_TRUE(workspace().isChanged()) << "the project file holds the economy inputs";
}

TEST_F(RunningProgram, TheDetailedFacadesAloneAreNothingToSave) {
    startWith("new1");
    saveAs("Hus.qh5");
    Project edited = project();
    edited.facadeTree.Facade(0).Element(0).values.Width = 5;
    workspace().amend(edited);
    EXPECT_EQ(W_Facades(project().facadeTree).Facade(0).Element(0).values.Width, 5);
    EXPECT_FALSE(workspace().isChanged()) << "no file holds them";
}

/// The climate statistics window keeps its choices through an opened project, and a new project puts them
/// back.
TEST_F(RunningProgram, ANewProjectPutsTheClimateStatisticsChoicesBack) {
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    workspace().windowChoices().Kv_ClimateDataSettings.setPoint = 18;
    ASSERT_TRUE(workspace().open(path));
    EXPECT_EQ(workspace().windowChoices().Kv_ClimateDataSettings.setPoint, 18);
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_EQ(workspace().windowChoices().Kv_ClimateDataSettings, ClimateDataSettings{});
}

/// The comfort-cooling power is no part of the file: an opened project keeps what the dialogs last left, and
/// a new one starts at 100 W/m².
TEST_F(RunningProgram, AnOpenedProjectKeepsTheComfortCoolingPowerLastLeft) {
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    Project edited = project();
    edited.control(DayType::Workday).cooling.Bv_KomCool = 40;
    workspace().commit(edited, "Cooling");
    ASSERT_TRUE(workspace().open(path));
    EXPECT_EQ(project().control(DayType::Workday).cooling.Bv_KomCool, 40);
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_EQ(project().control(DayType::Workday).cooling.Bv_KomCool, 100);
}

TEST_F(RunningProgram, UndoIsAnEntryOfTheMenuBarAndTheEditMenuStandsWithTheProjectMenus) {
    startWith("new1");
    const auto shownOnTheBar = [this] {
        program->window().refresh();
        QStringList shown;
        for (const QAction* top : program->window().menuBar()->actions())
            if (top->isVisible()) shown << top->text();
        return shown;
    };
    QFile::remove(backupPath(userFolder(), 2));
    const QStringList before = shownOnTheBar();
    EXPECT_FALSE(before.contains("Ångra")) << "nothing to undo yet";
    Project moved = project();
    moved.building.Bv_Totalyta = 701;
    workspace().commit(moved, "Move");
    workspace().commit(project(), "Again");
    EXPECT_EQ(shownOnTheBar(),
              QStringList({"&Arkiv", "R&edigera", "Ångra", "&Projekt", "&Verktyg", "&Ort och klimat",
                           "&Byggnad", "&Resultat", "Totalanalys", "&Hjälp"}));
    QAction& undoEntry = entry(undo);
    EXPECT_EQ(undoEntry.parent(), program->window().menuBar());
    EXPECT_EQ(undoEntry.menu(), nullptr);

    // The edit menu's commands work on the control that has the focus.
    QLineEdit box("Kv. Älgen");
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &box);
    box.setSelection(4, 5);
    const auto edit = [this](int text) { entry(text).trigger(); };
    edit(47);  // cut
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Älgen");
    EXPECT_EQ(box.text(), "Kv. ");
    edit(49);  // paste
    edit(49);
    EXPECT_EQ(box.text(), "Kv. ÄlgenÄlgen");
    box.setSelection(0, 4);
    edit(48);  // copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Kv. ");
    edit(46);  // delete
    EXPECT_EQ(box.text(), "ÄlgenÄlgen");
    box.setReadOnly(true);
    box.selectAll();
    edit(47);
    EXPECT_EQ(box.text(), "ÄlgenÄlgen") << "a read-only box is only copied";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ÄlgenÄlgen");

    // Cut takes the selected part of a label out and Paste puts the clipboard's text in its place; a list has
    // no text to act on, and says so.
    QLabel label("Kv. Älgen");
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setFocusPolicy(Qt::StrongFocus);
    label.show();
    QApplication::setActiveWindow(&label);
    label.setFocus();
    label.setSelection(0, 4);
    edit(47);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Kv. ");
    EXPECT_EQ(label.text(), "Älgen");
    QGuiApplication::clipboard()->setText("Hus ");
    label.setSelection(0, 1);
    edit(49);
    EXPECT_EQ(label.text(), "Hus lgen");

    // A picture takes the clipboard's image until it is drawn anew; a chart takes none.
    const Drawing blue = [](const Canvas& canvas) { canvas.box(canvas.area(), {.colour = Qt::blue}); };
    CanvasView picture(blue, {60, 40});
    picture.resize(60, 40);
    picture.show();
    QApplication::setActiveWindow(&picture);
    picture.setFocus();
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(red);
    edit(49);
    EXPECT_EQ(picture.grab().toImage().pixelColor(30, 20), QColor(Qt::red));
    QGuiApplication::clipboard()->clear();
    edit(48);
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(30, 20), QColor(Qt::red));
    picture.setDrawing(blue);
    EXPECT_EQ(picture.grab().toImage().pixelColor(30, 20), QColor(Qt::blue));
    ChartView chart({60, 40});
    chart.show();
    QApplication::setActiveWindow(&chart);
    chart.setFocus();
    const QImage unpasted = chart.grab().toImage();
    QGuiApplication::clipboard()->setImage(red);
    edit(49);
    EXPECT_EQ(chart.grab().toImage(), unpasted);

    QListWidget list;
    list.setWindowTitle("Listan");
    list.addItem("Kv. Älgen");
    list.show();
    QApplication::setActiveWindow(&list);
    list.setFocus();
    QString title;
    user.inDialog([&title](QDialog& box) { title = box.windowTitle(), box.accept(); });
    edit(48);
    EXPECT_EQ(user.messages.value(0), Strings(1189) + '\n' + Strings(31752));
    EXPECT_EQ(title, Strings(1190) + "Listan");
}

TEST_F(RunningProgram, TheAboutWindowStandsBesideTheMainWindowAndAKeyOnItClosesIt) {
    startWith("new1");
    const auto shown = [this] {
        return childrenOfKind<AboutDialog>(&program->window(), Qt::FindDirectChildrenOnly);
    };
    entry(122).trigger();
    entry(122).trigger();
    ASSERT_EQ(shown().size(), 1) << "one at a time";
    AboutDialog& about = *shown().front();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    for (const QCheckBox* box : about.findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&about, &key);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(RunningProgram, TheSecondStartFormHasItsOwnAboutWindow) {
    picks("new1");
    ASSERT_TRUE(program.emplace().start({}, secondStart));
    entry(122).trigger();
    const QList<AboutDialog*> shown =
        childrenOfKind<AboutDialog>(&program->window(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shownText(*shown.front(), "Label4"), "2017");
    EXPECT_EQ(shown.front()->findChildren<QCheckBox*>().size(), 2) << "the start choices as in the usual one";
}

TEST_F(RunningProgram, TheAboutWindowLinksTheHomePageByItsAddressInCapitals) {
    storeWebAddresses({{}, "https://qh5.example/start"});
    ProgramSettings settings;
    AboutDialog about(settings, nullptr);
    const auto& link = control<QLabel>(about, "Label2");
    EXPECT_EQ(link.text(),
              R"(<a href="https://qh5.example/start">qh5's hemsida HTTPS://QH5.EXAMPLE/START</a>)");
    EXPECT_EQ(about.findChildren<QPushButton*>().size(), 1) << "Avbryt alone";
    const InEnglish english;  // the window's words are its own in every language
    EXPECT_EQ(control<QLabel>(AboutDialog(settings, nullptr), "Label2").text(), link.text());
}

TEST_F(RunningProgram, TheAboutWindowsLinkPointerStaysUntilItsTimerRunsOutOrThePointerCrossesTheEmblem) {
    storeWebAddresses({{}, "https://qh5.example/start"});
    ProgramSettings settings;
    AboutDialog about(settings, nullptr, AboutWindow::Usual);
    auto* link = &control<QLabel>(about, "Label2");
    auto* Iconx = about.findChild<QTimer*>("Iconx");
    ASSERT_NE(Iconx, nullptr);
    EXPECT_EQ(Iconx->interval(), 5000);
    emit link->linkHovered("https://qh5.example/start");
    emit link->linkHovered({});  // the pointer leaves the link
    EXPECT_EQ(about.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Iconx->isActive());
    Iconx->start(1);  // its time runs out
    QElapsedTimer waited;
    waited.start();
    while (Iconx->isActive() && waited.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);
    emit link->linkHovered("https://qh5.example/start");
    auto* emblem = &control<QWidget>(about, "Image2");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(emblem, &enter);
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);
}

TEST(About, TheOldWindowNamesOnlyItsVersionAndItsNews) {
    ProgramSettings settings;
    AboutDialog old(settings, nullptr, AboutWindow::Old);
    EXPECT_EQ(shownText(old, "Label4"), "2006-B06m498");
    EXPECT_EQ(control<QPlainTextEdit>(old, "Ver99").toPlainText(), "Nyheter i version 99");
    EXPECT_TRUE(old.findChildren<QCheckBox*>().isEmpty());
}

TEST(About, ItsStartChoiceIsTickedWhileTheStartMenuAsksForAProject) {
    // "Välj projekt vid start": ticked, the start menu is shown (0); unticked, the start goes on without it.
    // The first of its two boxes, as the window shows it.
    const auto startChoice = [](AboutDialog& about) -> QCheckBox& {
        about.refresh();
        return *about.findChildren<QCheckBox*>().value(0);
    };
    for (const auto& [stored, ticked] : {std::pair{0, true}, {1, false}, {2, false}}) {
        ProgramSettings settings;
        settings.WorkingMode = stored;
        AboutDialog about(settings, nullptr);
        EXPECT_EQ(startChoice(about).isChecked(), ticked) << stored;
    }
    ProgramSettings settings;
    settings.WorkingMode = 2;
    AboutDialog about(settings, nullptr);
    startChoice(about).click();
    EXPECT_EQ(settings.WorkingMode, 0);
    startChoice(about).click();
    EXPECT_EQ(settings.WorkingMode, 1);
}

TEST_F(RunningProgram, AsksBeforeExitUntilTheUntitledProjectHasAName) {
    startWith("new1");
    setFloorArea(701);
    QStringList asked;
    const auto answer = [&](const QString& caption) {
        return [&asked, caption](QDialog& dialog) {
            const auto& box = dynamic_cast<const QMessageBox&>(dialog);
            asked << box.windowTitle() + " | " + box.text() + " | " + box.defaultButton()->text();
            click(dialog, caption);
        };
    };
    user.inDialog(answer("Ja")).inDialog([](QDialog& saveDialog) { saveDialog.reject(); });
    user.inDialog(answer("Avbryt"));
    EXPECT_FALSE(program->window().close());
    const QString exitQuestion =
        "- * QH5 * - | " + Strings(211) + "\n\n" + Strings(212) + "\n\n" + Strings(213) + " | Nej";
    EXPECT_EQ(asked, QStringList({exitQuestion, exitQuestion}));

    // Opening asks first, so that Cancel shows no file dialog.
    asked.clear();
    user.inDialog(answer("Avbryt"));
    EXPECT_FALSE(chooseAndOpenProject(nullptr, workspace()));
    EXPECT_EQ(asked, QStringList("- * QH5 * - | " + Strings(1742) + " | Nej"));

    const QString path = freshFolder() + "/Hus.qh5";
    user.inDialog(answer("Ja")).picksFile(path);
    EXPECT_TRUE(program->window().close());
    EXPECT_EQ(ReadProjectFile(path, workspace().libraries().EnergyCatalogue).building.Bv_Totalyta, 701);
}

// A project never saved has no file to write: Save asks for its name, as Save As does.
TEST_F(RunningProgram, SavingAProjectNeverSavedAsksForItsName) {
    startWith("new1");
    setFloorArea(701);
    const QString path = freshFolder() + "/Hus.qh5";
    user.picksFile(path);
    entry(36).trigger();
    EXPECT_EQ(ReadProjectFile(path, workspace().libraries().EnergyCatalogue).building.Bv_Totalyta, 701);
    EXPECT_EQ(workspace().projectPath(), path);
    EXPECT_FALSE(workspace().isChanged());
}

// The summary of the results is offered only over a calculated year: without one it would be all zeros.
TEST_F(RunningProgram, TheSummaryOfTheResultsWaitsForACalculatedYear) {
    startWith("new1");
    EXPECT_TRUE(entry(18033).isEnabled());
    user.acknowledges();
    setFloorArea(0);
    ASSERT_FALSE(workspace().run());
    EXPECT_FALSE(entry(18033).isEnabled());
}

// What shows or writes a run's results waits for a calculated year, as the summary does.
TEST_F(RunningProgram, WhatShowsTheResultsWaitsForACalculatedYear) {
    startWith("new1");
    // Energy distribution, yearly balance, solar gain, highest heating powers, duration of power, curves
    // and copying a diagram.
    const int showing[] = {3544, 18062, 1014, 18066, 18073, 42, 3543};
    for (const int number : showing) EXPECT_TRUE(entry(number).isEnabled()) << number;
    user.acknowledges();
    setFloorArea(0);
    ASSERT_FALSE(workspace().run());
    for (const int number : showing) EXPECT_FALSE(entry(number).isEnabled()) << number;
}

/// A menu opens whatever its entries offer: without a calculated year the heat balance and the indoor
/// temperature show their entries, each grey.
TEST_F(RunningProgram, AMenuWhoseEntriesAreAllGreyStillOpens) {
    startWith("new1");
    user.acknowledges();
    setFloorArea(0);
    ASSERT_FALSE(workspace().run());
    for (const int number : {18061, 18067}) {  // Heat balance, indoor temperature
        const QMenu* submenu = nullptr;
        for (QMenu* menu : program->window().menuBar()->findChildren<QMenu*>()) {
            emit menu->aboutToShow();
            if (menu->title() == Strings(number)) submenu = menu;
        }
        ASSERT_TRUE(submenu) << number;
        EXPECT_TRUE(submenu->menuAction()->isEnabled()) << number;
        for (const QAction* entry : submenu->actions())
            EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
    }
}

TEST_F(RunningProgram, OpeningAProjectThatIsNotThereIsToldByTheReadingAndKeepsTheOneOpen) {
    startWith("new1");
    const Project before = project();
    user.acknowledges();
    EXPECT_FALSE(openProject(&program->window(), workspace(), freshFolder() + "/Borta.qh5"));
    EXPECT_THAT(user.messages.last().toStdString(), testing::StartsWith("Hittar inte filen"));
    EXPECT_THAT(user.messages.last().toStdString(), testing::HasSubstr("Borta.qh5"));
    EXPECT_TRUE(project() == before);
}

TEST_F(RunningProgram, ExitAsksWhenTheSettingsCannotBeStored) {
    startWith("new1");
    const QString file = workspace().settings().folders.pathToWrite(FileKind::Ini);
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file + "/taken"));  // a folder where the settings file goes
    QStringList asked;
    const auto answer = [&](const QString& caption) {
        return [&asked, caption](QDialog& dialog) {
            asked << dynamic_cast<const QMessageBox&>(dialog).text();
            click(dialog, caption);
        };
    };
    user.acknowledges().inDialog(answer("Nej"));  // why the file cannot be written; exit all the same?
    EXPECT_FALSE(program->window().close());
    EXPECT_EQ(asked, QStringList(Strings(18014)));
    user.acknowledges().inDialog(answer("Ja"));
    EXPECT_TRUE(program->window().close());
    QDir(file).removeRecursively();
}

TEST_F(RunningProgram, TellsABuildingTooLightForTheClimateInABoxOfItsOwn) {
    startWith("new1");
    Project light = project();
    for (Wall& wall : light.building.walls.Bv_Wall) wall.heaviness = 5;
    light.building.Bv_Roof.heaviness = 5;
    user.inDialog([](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.windowTitle(), Strings(1340));  // Thermal mass of the building
        EXPECT_TRUE(box.text().startsWith(Strings(1337))) << box.text().toStdString();
        ASSERT_EQ(box.buttons().size(), 1);
        box.buttons().front()->click();
    });
    workspace().commit(light, "Building");
    ASSERT_TRUE(workspace().run());
    EXPECT_EQ(workspace().run()->warnings.size(), 1);
    EXPECT_EQ(shownText(program->window(), "notice"), "");  // told once, in the box
}

TEST_F(RunningProgram, ShowsNoResultsThatAreNotTheProjects) {
    startWith("new1");
    user.acknowledges();
    setFloorArea(0);
    EXPECT_FALSE(workspace().run());
    EXPECT_NE(shownText(program->window(), "notice"), "");
    entry(undo).trigger();
    ASSERT_TRUE(workspace().run());

    // The missing climate's search is skipped, and the files it was looked for by are told.
    const auto skip = [](QDialog& missing) { pressCancel(missing); };
    Project elsewhere = project();
    elsewhere.site.climate = {.Kl_SiteNr = 555};
    user.acknowledges();
    user.inDialog(skip);
    user.acknowledges();
    workspace().commit(elsewhere, "Site");
    EXPECT_TRUE(project().site.climate.isSveby());

    const QString folder = freshFolder();
    WriteProjectFile(elsewhere, folder + "/Hus.qh5");
    user.acknowledges();
    user.inDialog(skip);
    user.acknowledges();
    ASSERT_TRUE(workspace().open(folder + "/Hus.qh5"));
    EXPECT_FALSE(workspace().run());
    EXPECT_EQ(workspace().failure(), Strings(18005));  // The climate is missing

    QFile::copy(programFolder() + "/Climate/37416 Stockholm.clm", folder + "/555 Egen.clm");
    user.acknowledges();
    user.inDialog([&folder](QDialog& missing) {
        type(missing, "folder", folder);
        chooseRow(missing, "files", 0);
        pressOk(missing);
    });
    workspace().recalculate();
    EXPECT_TRUE(workspace().run());
}

// A new building from the menu is backed up under the words that name the activation, as an opened one is.
TEST_F(RunningProgram, ANewBuildingsBackupIsNamedAfterTheActivation) {
    startWith("new1");
    entry(5223).trigger();  // Dwelling
    EXPECT_THAT(listFiles(userFolder(), "*.qhb").join(' ').toStdString(),
                testing::HasSubstr("&AktivateProjGrunden 1.qhb"));
}

// A building without envelope that is opened is told so, and the results of the project open before it go.
TEST_F(RunningProgram, ABuildingRefusedOnOpeningShowsNoResultsOfTheProjectBefore) {
    startWith("new1");
    ASSERT_TRUE(workspace().run());
    Project bare = project();
    bare.building.Bv_Roof.area = 0;
    for (Wall& wall : bare.building.walls.Bv_Wall) wall.area = 0;
    const QString folder = freshFolder();
    WriteProjectFile(bare, folder + "/Tom.qh5");
    user.acknowledges();
    ASSERT_TRUE(workspace().open(folder + "/Tom.qh5"));
    EXPECT_FALSE(workspace().run());
    EXPECT_EQ(user.messages.last(), Strings(408) + "0m²\n" + Strings(409));
}

TEST_F(RunningProgram, ResetAsksFirst) {
    const QString settings = resolvePath(userFolder(), settingsFileName);
    QString asked;
    user.inDialog([&asked](QDialog& dialog) {
        const auto& box = dynamic_cast<const QMessageBox&>(dialog);
        asked = box.windowTitle() + " | " + box.text();
        click(dialog, "Nej");
    });
    picks("exit");
    EXPECT_FALSE(start("RESET"));
    EXPECT_TRUE(fileExists(settings));
    // In the system's language, Swedish or else English, since no language file is read yet.
    EXPECT_THAT(
        asked.toStdString(),
        testing::AnyOf("ERROR | Do you want to delete the settings for the program and set to default?",
                       "ERROR | Vill du ta bort inställningarna för programmet och sätta dom till "
                       "standard?"));

    // The start menu's Reset was chosen outright: it removes the settings with no question, and the program
    // ends. A question here would be a window that nobody expects.
    picks("reset");
    EXPECT_FALSE(start());
    EXPECT_FALSE(fileExists(settings));
}

// A new project read from the list of typical buildings takes the place of the open one as any new project
// does, so it asks first about the open project's changes.
TEST_F(RunningProgram, ANewProjectFromTheListAsksAboutTheChangesOfTheOpenOne) {
    startWith("new1");
    setFloorArea(701);
    const QString folder = folderPart(saveAs("Typ.qh5"));
    writeLines(folder + "/QH5start.ini", {"Kontor, Typ.qh5", "Villa, \"\"", "Skola, \"\""});
    workspace().settings().folders(FileKind::Language).Dir = folder;
    setFloorArea(650);  // not saved
    user.answers("Avbryt");
    EXPECT_FALSE(newProject(nullptr, workspace(), DefaultBuilding::Office));
    EXPECT_EQ(floorArea(), 650);
    EXPECT_EQ(user.messages.size(), 1);
    user.answers("Nej");
    EXPECT_TRUE(newProject(nullptr, workspace(), DefaultBuilding::Office));
    EXPECT_EQ(floorArea(), 701);
}

// A catalogue that cannot give the general building its standard heater ends the start where the default
// project is made, told as "Error " and the error, before any menu.
TEST_F(RunningProgram, ACatalogueWithoutItsStandardHeaterEndsTheStartWithTheError) {
    const QString catalogue = userFolder() + "/HeatPlants/Data [Svenska].QH5HPData";
    makeFolder(folderPart(catalogue));
    writeFile(catalogue, "inte en katalog\n");
    user.acknowledges().acknowledges();  // the catalogue cannot be read, and then the start's error
    EXPECT_FALSE(start());
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages[1], "Error " + Strings(11801).arg(PrimEnergyData().Heaters.StandardNr));
}

TEST_F(RunningProgram, AListMayNameTheTypicalBuildings) {
    startWith("new1");
    setFloorArea(701);
    const QString folder = folderPart(saveAs("Eget.qh5"));
    writeLines(folder + "/QH5start.ini", {"\"Kontor, stort\", Eget.qh5", "Villa", "Borta.qh5", "Skola,\"\""});
    workspace().settings().folders(FileKind::Language).Dir = folder;
    EXPECT_EQ(startTypes(workspace().settings().folders)(DefaultBuilding::Office).name, "Kontor, stort");

    newProject(nullptr, workspace(), DefaultBuilding::Office);
    EXPECT_EQ(floorArea(), 701);
    EXPECT_EQ(workspace().title(), "Nytt kontor");
    EXPECT_EQ(workspace().projectPath(), "");
    EXPECT_TRUE(workspace().isChanged()) << "it has not been saved as a project of its own";
    saveAs("Kontor.qh5");
    user.acknowledges();
    newProject(nullptr, workspace(), DefaultBuilding::Apartments);
    EXPECT_NE(floorArea(), 701);
    EXPECT_EQ(user.messages.value(0),
              "Filen " + folder + "/Borta.qh5 kan ej hittas! Som startvärden används inbyggd kontortyp.");
}

TEST(NumberFormat, ADecimalSignOtherThanCommaOrPointIsToldOf) {
    for (const QLocale& plain : {QLocale(QLocale::Swedish), QLocale(QLocale::English), QLocale::c()}) {
        RecordedMessages messages;
        EXPECT_TRUE(checkNumberFormat(plain, messages));
        EXPECT_EQ(messages.told + messages.asked, QStringList()) << plain.name().toStdString();
    }
    RecordedMessages messages;
    EXPECT_TRUE(checkNumberFormat(QLocale(QLocale::Arabic, QLocale::Egypt), messages));
    EXPECT_EQ(messages.told.size(), 1);
    EXPECT_EQ(messages.asked, QStringList());
}

TEST_F(RunningProgram, ANewProjectAfterAnotherIsTheOneOfStartUp) {
    for (const auto& [choice, building] : {std::pair{"new1", DefaultBuilding::Office},
                                           {"new2", DefaultBuilding::Apartments},
                                           {"new3", DefaultBuilding::School}}) {
        SCOPED_TRACE(choice);
        startWith(choice);
        const Project atStart = project();
        EXPECT_TRUE(atStart.control(DayType::Workday) == atStart.control(DayType::Weekend));
        EXPECT_FALSE(atStart.Pl_DayTypeSplit());

        Project other = atStart;
        other.site.climate = svebyIdentity(findSvebySite("Kiruna"));
        other.thermalBridges.addGroup(BridgeKind::Linear);
        other.thermalBridges.BridgesIncluded = false;
        other.buildingHorizon.Name = "Berg";
        other.buildingHorizon.EditData = true;
        other.groundConstructions.Base.GroundSlab.Area = 99;
        other.HVACDAY = true;
        other.control(DayType::Weekend).setPoints.Lv_MinTillatenTemp.fill(16);
        other.primaryEnergyFactors.UseStandard = false;
        other.passiveHouse.Passivhus.Verksamhetstid = 60;
        // The first heat unit's own economy and climate figures go with the project they were given in.
        PrimärEnergiUnits& unit = other.HeatingSystem.units.front();
        unit.CapitalCost = 250000;
        unit.LifeTime = 15;
        unit.FuelCO2 += 0.1f;
        workspace().commit(other, "Other");
        user.answers("Nej");  // Save the changes?
        newProject(nullptr, workspace(), building);
        EXPECT_TRUE(project() == atStart);
    }
}

// While a drawing is started, the new project is drawn at once from its own envelope, not from the one
// before. A drawing kept after the model was let go gives the new project none.
TEST_F(RunningProgram, ANewProjectAfterADrawnOneIsDrawnFromItsOwnEnvelope) {
    startWith("new1");
    const Project atStart = project();
    ASSERT_FALSE(ExData(atStart.graphicModel));
    for (const bool started : {true, false}) {
        Project drawn = atStart;
        drawn.building.Bv_Base.uValue *= 2;
        NewSet(drawn.graphicModel, drawn.building);
        drawn.BL_GraphmenuStarted = started;
        workspace().commit(drawn, "Drawn");
        user.answers("Nej");  // Save the changes?
        newProject(nullptr, workspace(), DefaultBuilding::Office);
        QH5ArchFile expected = atStart.graphicModel;
        if (started) {
            expected = {};
            NewSet(expected, atStart.building);
        }
        EXPECT_TRUE(project().graphicModel == expected) << started;
        EXPECT_FALSE(project().graphicModel == drawn.graphicModel) << started;
    }
}

TEST_F(RunningProgram, ABuiltInBuildingShowsNoCurvesOfAPreviousRun) {
    startWith("new1");
    DiagramSettings& diagrams = workspace().settings().diagrams;
    diagrams.Pl_BalMem = diagrams.Pl_RetMem = diagrams.Pl_OutMem = true;
    diagrams.Raster = false;
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_FALSE(diagrams.Pl_BalMem || diagrams.Pl_RetMem || diagrams.Pl_OutMem);
    EXPECT_FALSE(diagrams.Raster) << "the other diagram options are the user's";
}

TEST_F(RunningProgram, AClimateThatCannotBeLoadedLeavesTheFormerOne) {
    startWith("new1");
    const Project before = project();
    const auto climateNow = [&] {
        return std::pair{workspace().climate().Name, workspace().climate().Kl_ClassHoursHeavy};
    };
    const auto former = climateNow();
    const QString damaged = userFolder() + "/Climate/Sveby16/Kiruna.csv";
    makeFolder(folderPart(damaged));
    writeFile(damaged, readFile(shippedClimateFolder() + "/Sveby16/Kiruna.csv").left(90'000));
    const auto moveTo = [&](const ClimateIdentity& climate) {
        Project moved = project();
        moved.site.climate = climate;
        workspace().commit(moved, "Site");
        EXPECT_TRUE(project() == before);
        EXPECT_EQ(climateNow(), former);
        EXPECT_TRUE(workspace().run());
    };

    user.acknowledges();
    moveTo(svebyIdentity(findSvebySite("Kiruna")));
    QString described;
    user.inDialog([&described](QDialog& locator) {  // the missing-file window
        for (const QLabel* label : locator.findChildren<QLabel*>()) described += label->text();
        click(locator, "skip");
    });
    user.acknowledges();  // and then which files it was looked for by
    moveTo(svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015));
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Kiruna.csv"));
    EXPECT_THAT(described.toStdString(), testing::HasSubstr("Sveby15/Lund.csv"));
    EXPECT_EQ(user.messages[1],
              "Klimatfilen saknas: " +
                  QDir::toNativeSeparators(workspace().settings().folders.DirName(FileKind::Climate) +
                                           "/Sveby15/Lund*.csv"));
}

TEST_F(RunningProgram, AClimateThatCannotBeReadIsToldUnderItsOwnTitle) {
    startWith("new1");
    const QString damaged = userFolder() + "/Climate/Sveby16/Kiruna.csv";
    makeFolder(folderPart(damaged));
    writeFile(damaged, readFile(shippedClimateFolder() + "/Sveby16/Kiruna.csv").left(90'000));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    user.inDialog([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        box.accept();
    });
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(moved, "Site");
    EXPECT_EQ(title, "Klimatet kunde inte läsas");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_THAT(text.toStdString(), testing::StartsWith("Klimatfilen kunde inte läsas in.\n"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Kiruna.csv"));
}

TEST_F(RunningProgram, AProjectWithoutASiteIsToldSoInAPlainBox) {
    startWith("new1");
    QString title, text;
    qsizetype buttons = 0;
    user.inDialog([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        buttons = box.buttons().size();
        box.accept();
    });
    Project unset = project();
    unset.site.climate = ClimateIdentity{.Kl_SiteNr = -1};
    workspace().commit(unset, "Site");
    EXPECT_EQ(text, "Unset climatefile");
    EXPECT_NE(title, "Klimatet kunde inte läsas");
    EXPECT_EQ(buttons, 1) << "OK alone";
}

TEST_F(RunningProgram, AProjectOfTheSiteInUseIsOpenedWithTheClimateAsItIsLoaded) {
    startWith("new1");
    const QString copy = userFolder() + "/Climate/Sveby16/Kiruna.csv";
    makeFolder(folderPart(copy));
    ASSERT_TRUE(QFile::copy(shippedClimateFolder() + "/Sveby16/Kiruna.csv", copy));
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(moved, "Site");
    const auto climateNow = [&] {
        return std::pair{workspace().climate().Name, workspace().climate().Kl_ClassHoursHeavy};
    };
    const auto loaded = climateNow();
    const QString path = saveAs("Kiruna.qh5");
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QFile::copy(shippedClimateFolder() + "/Sveby16/Lund.csv", copy));  // changed on disk
    ASSERT_TRUE(openProject(&program->window(), workspace(), path));
    EXPECT_EQ(climateNow(), loaded);
    EXPECT_EQ(user.messages, QStringList());
}

// With the setting to be asked, a climate whose file gives no zone asks for it whenever it is loaded anew: a
// site chosen, a project of another site opened. The climate in use, read again, keeps the zones it was
// given.
TEST_F(RunningProgram, TheZonesAreAskedForEachClimateLoadedAnew) {
    startWith("new1");
    workspace().settings().GetBBRZone = true;
    const QString first = saveAs("A.qh5");
    const int site = project().site.climate.Kl_SiteNr;
    ASSERT_EQ(workspace().climate().Kl_BBRZone2008, 0) << "the shipped files give no zone";
    const auto answer = [](int zone) {
        return [zone](QDialog& question) {
            EXPECT_EQ(question.windowTitle(), "Välj tillhörande zon för BBR beräkning");
            control(question, "BBR2008_Option").findChildren<QRadioButton*>().at(zone - 1)->click();
            pressOk(question);
        };
    };
    user.inDialog(answer(2));
    Project moved = project();
    moved.site.climate = {.Kl_SiteNr = site == 37405 ? 37416 : 37405};
    workspace().commit(moved, "Site");
    EXPECT_EQ(workspace().climate().Kl_BBRZone2008, 2);
    workspace().recalculate();
    EXPECT_EQ(workspace().climate().Kl_BBRZone2008, 2) << "read again, not asked again";

    user.inDialog(answer(1));
    ASSERT_TRUE(workspace().open(first));
    EXPECT_EQ(workspace().climate().Kl_BBRZone2008, 1);
    ASSERT_TRUE(workspace().open(first)) << "the site in use asks nothing";
    EXPECT_EQ(workspace().climate().Kl_BBRZone2008, 1);
}

// A project opened with another site than the one in use loads its own climate, and keeps the solar load it
// was saved with: only a site chosen anew switches the sun on.
TEST_F(RunningProgram, AProjectOfAnotherSiteOpensWithTheSolarLoadItWasSavedWith) {
    startWith("new1");
    Project sunless = project();
    sunless.freeHeat.SOLBELASTNING = false;
    workspace().commit(sunless, "Sun");
    const QString path = saveAs("Sunless.qh5");
    const ClimateIdentity saved = project().site.climate;
    Project moved = project();
    moved.site.climate = {.Kl_SiteNr = saved.Kl_SiteNr == 37405 ? 37416 : 37405};
    workspace().commit(moved, "Site");
    ASSERT_TRUE(project().freeHeat.SOLBELASTNING) << "a site chosen anew has the sun on";

    ASSERT_TRUE(workspace().open(path));
    ASSERT_EQ(workspace().climate().identity, saved) << "its own climate loaded anew";
    EXPECT_FALSE(project().freeHeat.SOLBELASTNING);
}

/// A Sveby site's file is pointed out in the missing-file window, and the climate folder above it is kept.
TEST_F(RunningProgram, AMissingSvebySiteIsPointedOutInTheMissingFileWindow) {
    startWith("new1");
    const QString folder = freshFolder();
    makeFolder(folder + "/Sveby15");
    QFile::copy(shippedClimateFolder() + "/Sveby16/Lund.csv", folder + "/Sveby15/Lund.csv");
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015);
    user.inDialog([&folder](QDialog& missing) {
        type(missing, "folder", folder + "/Sveby15");
        pressOk(missing);
    });
    workspace().commit(moved, "Site");
    EXPECT_EQ(user.messages, QStringList());
    EXPECT_EQ(QDir(workspace().settings().folders.DirName(FileKind::Climate)), QDir(folder));
    EXPECT_THAT(workspace().climate().Name.toStdString(), testing::HasSubstr("Lund"));
}

/// An answer that leaves the folder as it was finds nothing new there: the search ends with the files it was
/// looked for by, and the window is not shown again.
TEST_F(RunningProgram, AMissingSvebySiteAnsweredWithTheSameFolderIsToldOnceAndNotSoughtAgain) {
    startWith("new1");
    const Project before = project();
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015);
    // The climate folder itself, which holds no folder of the 2015 test years
    const QString climateFolder = workspace().settings().folders.DirName(FileKind::Climate);
    int asked = 0;
    user.inDialog([&asked, &climateFolder](QDialog& missing) {
        ++asked;
        type(missing, "folder", climateFolder);
        pressOk(missing);
    });
    user.acknowledges();
    workspace().commit(moved, "Site");
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::StartsWith("Klimatfilen saknas: "));
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Lund"));
    EXPECT_TRUE(project() == before);
}

/// While a missing file is looked for, the main window waits: a command started there would run in the middle
/// of the search, and a second search over the first.
TEST_F(RunningProgram, TheMissingFileWindowHoldsTheMainWindowUntilItIsAnswered) {
    startWith("new1");
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015);
    workspace().settings().folders(FileKind::Climate).Dir = freshFolder();
    user.inDialog([](QDialog& missing) {
        EXPECT_TRUE(missing.isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), &missing);
        click(missing, "skip");
    });
    user.cancelsTheRest();
    workspace().commit(moved, "Site");
}

/// Beside an open project the locator offers nothing that ends the program at once, as the reset and the end
/// do: the project's unsaved changes would go with it. "Reset all" ends nothing and is offered as at the
/// start.
TEST_F(RunningProgram, TheMissingFileWindowBesideAProjectEndsNothingAndOffersResetAll) {
    startWith("new1");
    Project moved = project();
    moved.site.climate = svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015);
    workspace().settings().folders(FileKind::Climate).Dir = freshFolder();
    QStringList offered;
    user.inDialog([&offered](QDialog& missing) {
        for (const QPushButton* button : missing.findChildren<QPushButton*>())
            offered << button->objectName();
        click(missing, "skip");
    });
    user.cancelsTheRest();
    workspace().commit(moved, "Site");
    EXPECT_TRUE(offered.contains("Reset_All"));
    EXPECT_TRUE(offered.contains("skip"));
    EXPECT_FALSE(offered.contains("end_program"));
    EXPECT_FALSE(offered.contains("reset"));

    const MissingFileDialog atStart(nullptr, {freshFolder(), "Malmo.clm", "Klimat"}, WaysOut::AtStart);
    for (const char* name : {"reset", "Reset_All", "end_program", "skip"})
        EXPECT_TRUE(atStart.findChild<QPushButton*>(name)) << name;
}

TEST_F(RunningProgram, AMissingNumberedClimateIsLookedForByItsNumberAndItsFolderKept) {
    startWith("new1");
    const Project before = project();
    Project moved = project();
    moved.site.climate = {.Kl_SiteNr = 99999};
    QString described;
    user.acknowledges();
    user.inDialog([&described](QDialog& missing) {
        for (const QLabel* label : missing.findChildren<QLabel*>()) described += label->text();
        pressCancel(missing);  // skip the search
    });
    user.acknowledges();
    workspace().commit(moved, "Site");
    EXPECT_EQ(user.messages.value(0), "Kan inte hitta klimat med nr 99999");
    EXPECT_EQ(user.messages.value(1),
              "Klimatfilen saknas: " +
                  QDir::toNativeSeparators(workspace().settings().folders.DirName(FileKind::Climate) +
                                           "/99999*.CLM"));
    EXPECT_THAT(
        described.toStdString(),
        testing::HasSubstr("The climate file with idnr=99999 is missing. Find the file or use another "
                           "climatefile"));
    EXPECT_TRUE(project() == before);

    // The files of Stockholm under the number, in a folder of their own, which the user points out.
    const QString folder = freshFolder();
    for (const QString& name : listFiles(shippedClimateFolder(), "37416 Stockholm*"))
        QFile::copy(shippedClimateFolder() + '/' + name,
                    folder + '/' + QString(name).replace("37416", "99999"));
    user.acknowledges();
    user.inDialog([&folder](QDialog& missing) {
        type(missing, "folder", folder);
        chooseRow(missing, "files", 0);
        pressOk(missing);
    });
    workspace().commit(moved, "Site");
    EXPECT_EQ(project().site.climate.Kl_SiteNr, 99999);
    EXPECT_EQ(workspace().settings().folders(FileKind::Climate).Dir, folder);
}

TEST_F(RunningProgram, TheFolderTableNamesTheClimateFileInUse) {
    startWith("new1");
    Project moved = project();
    for (const ClimateIdentity& site :
         {ClimateIdentity{.Kl_SiteNr = 37416}, ClimateIdentity{.Kl_SiteNr = 2}}) {
        moved.site.climate = site;
        workspace().commit(moved, "Site");
        EXPECT_EQ(workspace().settings().folders(FileKind::Climate).FileName,
                  QFileInfo(workspace().climate().FilenameFull).fileName());
    }
    EXPECT_EQ(workspace().settings().folders(FileKind::Climate).FileName.toLower(), "goteborg.klm");
}

TEST_F(RunningProgram, OffersOnlyWhatItCanDoWithTheHumidityOfASite) {
    startWith("new1");
    Project moved = project();
    moved.site.climate = {.Kl_SiteNr = 2};  // Göteborg's older file, which has no statistics beside it
    workspace().commit(moved, "Site");
    // The line above an entry of the site's statistics.
    const auto lineAbove = [&](int text) {
        const auto* menu = qobject_cast<const QMenu*>(entry(text).associatedObjects().value(0));
        const QList<QAction*> entries = menu->actions();
        const QAction* line = entries.value(entries.indexOf(&entry(text)) - 1);
        return line->isSeparator() && line->isVisible();
    };
    ASSERT_FALSE(workspace().climate().Kl_HumFileRead);
    EXPECT_FALSE(entry(18052).isVisible());
    EXPECT_FALSE(entry(18049).isVisible());
    EXPECT_FALSE(lineAbove(18049)) << "the line above the humidity follows it";
    EXPECT_FALSE(lineAbove(18050));
    moved.site.climate = {.Kl_SiteNr = 37416};  // Stockholm, with humidity statistics
    workspace().commit(moved, "Site");
    ASSERT_TRUE(workspace().climate().Kl_HumFileRead);
    EXPECT_TRUE(entry(18052).isVisible());  // About humidity
    EXPECT_TRUE(entry(18049).isVisible());  // Humidity…, the study of a cooling coil
    EXPECT_TRUE(lineAbove(18049));
    EXPECT_TRUE(lineAbove(18050)) << "the line above the site's information stands with either statistics";
}

TEST_F(RunningProgram, TheMenusCarryTheirOwnKeysAndLinesOnly) {
    startWith("new1");
    // Open, save, save as, exit, the manual and the recalculation have no keys of their own.
    for (const int text : {32, 36, 37, 44, 123, 56}) EXPECT_TRUE(entry(text).shortcut().isEmpty()) << text;
    EXPECT_EQ(entry(38).shortcut(), QKeySequence(QKeySequence::Print));  // Print
    EXPECT_EQ(entry(38).text(), Strings(38));
    const auto line = [&](int text, int step) {
        const auto* menu = qobject_cast<const QMenu*>(entry(text).associatedObjects().value(0));
        const QList<QAction*> entries = menu->actions();
        const QAction* beside = entries.value(entries.indexOf(&entry(text)) + step);
        return beside && beside->isSeparator() && beside->isVisible();
    };
    // The building type stands between two lines of its own, all three with the full menus.
    EXPECT_FALSE(line(18054, -1) || line(18054, +1));
    EXPECT_FALSE(line(18043, -1)) << "the special characters have no line above them";
    entry(18085).trigger();  // Show all menus
    EXPECT_TRUE(line(18054, -1) && line(18054, +1));
    entry(18085).trigger();
    EXPECT_TRUE(line(5237, +1)) << "a line closes the building menu";
}

// Beside the facades and their parts, the building menu names the construction entries that have no command:
// they stand enabled, and choosing one changes nothing.
TEST_F(RunningProgram, TheBuildingMenuNamesTheConstructionEntriesWithoutACommand) {
    startWith("new1");
    const QAction& construction = entry(18190);
    EXPECT_EQ(construction.text(), "Konstruktion 2018");
    EXPECT_TRUE(construction.isVisible());
    EXPECT_TRUE(construction.isEnabled());
    const auto* parts = qobject_cast<const QMenu*>(entry(18056).associatedObjects().value(0));
    ASSERT_NE(parts, nullptr);
    QStringList captions;
    for (const QAction* part : parts->actions()) captions << part->text();
    EXPECT_EQ(captions,
              (QStringList{"Fasader", "Fasaddelar", "Väggelement", "Fönster för fasaddel", "Fönster"}));
    for (const int text : {18191, 18192, 18193}) EXPECT_TRUE(entry(text).isEnabled()) << text;
    const bool changedBefore = workspace().isChanged();
    entry(18190).trigger();
    for (const int text : {18191, 18192, 18193}) entry(text).trigger();
    EXPECT_EQ(workspace().isChanged(), changedBefore);
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

TEST_F(RunningProgram, ExitStoresEditedMaterialsOfAnUnchangedProject) {
    startWith("new1");
    workspace().libraries().MaterialListChanged = true;
    EXPECT_TRUE(program->window().close());
    EXPECT_EQ(listFiles(userFolder() + "/Material_Descript").size(), 1);
}

TEST_F(RunningProgram, ARecentFileIsNamedALoadedFileAmongTheBackups) {
    startWith("new1");
    const QString path = saveAs("Hus.qh5");
    ASSERT_EQ(workspace().settings().recent.files().value(0), path);
    control<QAction>(program->window(), "recent0").trigger();
    EXPECT_THAT(listFiles(userFolder(), "*.qhb").join(' ').toStdString(),
                testing::HasSubstr("&Hus&Load file.qhb"));
}

TEST_F(RunningProgram, TheTerminologyAndTheRegistrySettingsOpenBesideTheMainWindow) {
    startWith("new1");
    for (const int text : {18040, 18083}) {
        entry(text).trigger();
        QDialog* shown = nullptr;
        for (QDialog* window : program->window().findChildren<QDialog*>())
            if (window->isVisible() &&
                (dynamic_cast<TerminologyDialog*>(window) || dynamic_cast<RegistryCleanupDialog*>(window)))
                shown = window;
        ASSERT_TRUE(shown) << text;
        EXPECT_FALSE(shown->isModal()) << text;
        shown->close();
    }
}

TEST_F(RunningProgram, EveryStartBeginsAsANewOne) {
    RecordedMessages messages;
    std::optional<StartUp> before = Initialize({}, messages, {.SLANGUAGE = "Svenska"});
    before->settings.NewStart = false;
    SaveIniFile(before->settings);
    startWith("new1");
    EXPECT_TRUE(workspace().settings().NewStart);
}

TEST(MainMenu, ItsWordsAreSpeltRight) {
    const std::pair<int, const char*> spelt[] = {
        {5232, "Scenario mode"},
        {5234, "Skapa/Ändra klimat"},
        {5238, "Varaktighetskurvor"},
        {18051, "Det finns för denna ort detaljerad information om fördelningen över året"},
        {18092, "Not implemented yet"},
        {18043, "Specialtecken"},
        {18071, "Medelvärden"},
    };
    for (const auto& [number, words] : spelt) EXPECT_EQ(Strings(number), QString(words)) << number;
}

// Entries that carry no access keys: the building menu's heat production and the results' specific energy
// use, undo, the older climate files, the energy losses, the operating periods and the total analysis.
TEST(MainMenu, EntriesWithoutAccessKeysReadPlain) {
    const std::pair<int, const char*> plain[] = {
        {5237, "Värmeproduktion"},    {5244, "Specifik energianvändning"}, {18041, "Ångra"},
        {18047, "Äldre klimatfiler"}, {18057, "Energiförluster"},          {18059, "Månadsavgränsningar"},
        {20952, "Totalanalys"},
    };
    for (const auto& [number, words] : plain) EXPECT_EQ(Strings(number), QString(words)) << number;
}

// The settings menu's program options, its display submenu and the terminology carry no access keys, in any
// language.
TEST(MainMenu, TheSettingsEntriesReadPlainInEveryLanguage) {
    const struct {
        const char* language;
        std::array<const char*, 3> words;  // program, display, terminology
    } cases[] = {{"Svenska", {"Program", "Visa", "Benämningar"}},
                 {"English", {"Program", "View", "Terminology"}},
                 {"Eesti", {"Programm", "Näita", "Nimetused"}},
                 {"Deutsch", {"Programm", "Anzeigen", "Bezeichnungen"}}};
    for (const auto& [language, words] : cases) {
        const InLanguage in(language, ',');
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Strings(std::array{18036, 18037, 18040}[i]), QString(words[i])) << language;
    }
}

TEST(MainMenu, ALanguageFileWithoutItsTextsGivesThemTheirSwedishWords) {
    const QString folder = freshFolder();
    writeFile(folder + "/Halv.cod", "5223\tWohnung\r\n");
    SetLanguage("Halv", folder);
    fillMissingMenuTexts();
    EXPECT_EQ(Strings(5222), "Kontor");       // the office of the new projects
    EXPECT_EQ(Strings(5259), "Nytt kontor");  // the new typical office's name
    EXPECT_EQ(Strings(5223), "Wohnung") << "the file's own text stays";
    useSwedish();
}

TEST_F(RunningProgram, EveryStartWritesTheSettingsToTheRegistryUnlessTheyForbidIt) {
    for (const bool forbidden : {true, false}) {
        startWith("new1");
        workspace().settings().DontUseReg = forbidden;
        ASSERT_TRUE(workspace().storeSettings());
        RegWriteString("People_Dir", "nowhere");
        program.reset();
        startWith("new1");
        EXPECT_EQ(RegReadString("People_Dir") == "nowhere", forbidden);
        program.reset();
    }
}

TEST_F(RunningProgram, TheRegistryGetsTheFoldersOfTheStartBeforeTheClimateLibrariesAreLookedFor) {
    startWith("new1");
    const QString ashrae = workspace().settings().folders.DirName(FileKind::Ashrae);
    const QString empty = workspace().settings().folders(FileKind::Ashrae).Dir = freshFolder();
    workspace().settings().DontUseReg = false;
    ASSERT_TRUE(workspace().storeSettings());
    program.reset();
    bool asked = false;
    user.inDialog([&ashrae, &asked](QDialog& missing) {
        asked = true;
        type(missing, "folder", ashrae);
        pressOk(missing);
    });
    startWith("new1");
    EXPECT_EQ(QDir(workspace().settings().folders.DirName(FileKind::Ashrae)), QDir(ashrae));
    EXPECT_TRUE(asked);
    EXPECT_EQ(RegReadString("Ashrae_Dir"), empty)
        << "the folder found goes with the settings file at the end";
}

TEST_F(RunningProgram, TheSensitivityAndTheCalculationVariablesAreOfferedAndTheHiddenEntriesStayHidden) {
    startWith("new1");
    // Mean U-value, indoor temperature at a cooling power, presentation, window types, heat from persons,
    // internal heaviness, day course, hour frequency, project variables and debug flags: none is shown, with
    // the full menus neither.
    const int hidden[] = {5236, 61, 5240, 65, 66, 57, 58, 120, 24464, 121};
    // An entry is in view when it and every menu above it are shown.
    const std::function<bool(const QAction&)> inView = [&inView](const QAction& action) {
        if (!action.isVisible()) return false;
        for (QObject* holder : action.associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder)) return inView(*menu->menuAction());
        return true;
    };
    for (const bool all : {false, true}) {
        if (all) entry(18085).trigger();  // Show all menus
        program->window().refresh();
        EXPECT_TRUE(inView(entry(82))) << all;  // Calculation variables
        for (const int number : hidden) EXPECT_FALSE(inView(entry(number))) << number << " " << all;
    }
    entry(18085).trigger();
    auto& sensitivity = control<QAction>(program->window(), "sensitivity");
    EXPECT_TRUE(sensitivity.isVisible() && sensitivity.isEnabled());
    EXPECT_EQ(sensitivity.text(), "Känslighet (INTERN)");
    user.acknowledges();
    sensitivity.trigger();
    EXPECT_EQ(user.messages, QStringList{"Not implemented yet"});
}

TEST_F(RunningProgram, RemovingTheHorizonAsksFirstAndLeavesTheSimpleOne) {
    startWith("new1");
    EXPECT_FALSE(entry(7600).isVisible());
    Project edited = project();
    setSimpleHorizonAngle(edited.buildingHorizon, 20);
    edited.buildingHorizon.WorkingMode = HorizonMode::Detailed;
    workspace().commit(edited, "Horizon");
    ASSERT_TRUE(entry(7600).isVisible());
    const ShadingFactor entered = project().buildingHorizon;
    user.answers("Nej");
    entry(7600).trigger();
    EXPECT_EQ(project().buildingHorizon, entered);
    {
        const InEnglish english;
        user.answers("Yes");
        entry(7600).trigger();
    }
    EXPECT_EQ(user.messages.value(1),
              "De data som är inlagda i den avancerade horisonten kommer att försvinna. Vill du fortsätta?");
    EXPECT_FALSE(project().buildingHorizon.EditData);
    EXPECT_EQ(project().buildingHorizon.WorkingMode, HorizonMode::Simple);
    EXPECT_FALSE(entry(7600).isVisible()) << "offered only while there is a horizon to remove";
}

TEST(MissingFile, ProposesTheClosestName) {
    EXPECT_EQ(closestName({"Lund.clm", "Malmo.clm.clm", "Malmo.clm"}, "Malmo.clm"), "Malmo.clm");
    EXPECT_EQ(closestName({"Lund.clm", "MALMÖ.clm", "Malmy.clm"}, "Malmo.clm"), "MALMÖ.clm");
    EXPECT_EQ(closestName({}, "Malmo.clm"), "");
    EXPECT_EQ(nameScore("Malmo.clm", "Malmö.clm"), 5);  // they differ at the fifth letter
    EXPECT_EQ(nameScore("Malmo.clm", "Lund.clm"), 0);
    EXPECT_EQ(closestName({"Lund.clm", "Malmö.clm"}, "Malmo.clm"), "Malmö.clm");
    EXPECT_EQ(closestName({"Malmy.clm", "Malmö.clm"}, "Malmo.clm"), "Malmy.clm") << "the first of equals";
    // The sought name runs on in a's: a name that goes on with an "a" where it ends scores higher.
    EXPECT_EQ(nameScore("Lund.clm", "Lund.clma.clm"), 10);
    EXPECT_EQ(nameScore("Lund.clm", "Lund.clmb.clm"), 9);
    EXPECT_EQ(closestName({"Lund.clmb.clm", "Lund.clma.clm"}, "Lund.clm"), "Lund.clma.clm");
}

// The missing file's name stands in a label of its own beside "saknad fil för".
TEST(MissingFile, NamesTheFileBesideItsCaption) {
    MissingFileDialog dialog(nullptr, {freshFolder(), "Malmo.clm", "Klimat"}, WaysOut::WithProjectOpen);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains(LStrings(17)));
    EXPECT_EQ(shownText(dialog, "FileNameT"), "Malmo.clm");
}

// A folder sought that is not there gives way to the current folder, which is listed in its place.
TEST(MissingFile, ListsTheCurrentFolderWhereTheFolderSoughtIsNotThere) {
    const QString before = QDir::currentPath(), current = freshFolder();
    writeFile(current + "/Lund.clm", "x");
    ASSERT_TRUE(QDir::setCurrent(current));
    const QString listed = QDir::currentPath() + '/';
    MissingFileDialog dialog(nullptr, {freshFolder() + "/gone", "Malmo.clm", "Klimat"},
                             WaysOut::WithProjectOpen);
    QDir::setCurrent(before);
    EXPECT_EQ(shownText(dialog, "folder"), listed);
    EXPECT_EQ(dialog.draft().name, "Lund.clm");
}

/// The locator shows the flag of the language in use: Swedish, English and German have theirs, any other
/// language none.
TEST(MissingFile, ShowsTheFlagOfTheLanguageInUse) {
    const QString folder = freshFolder();
    for (const auto& [language, flag] : {std::pair{swedishLanguage, "Sweden"},
                                         {englishLanguage, "United Kingdom"},
                                         {germanLanguage, "Germany"},
                                         {estonianLanguage, ""}}) {
        const InLanguage in(language, ',');
        MissingFileDialog dialog(nullptr, {folder, "Malmo.clm", "Klimat"}, WaysOut::WithProjectOpen);
        const auto& shown = control<QWidget>(dialog, "flag");
        EXPECT_EQ(shown.isHidden(), QString(flag).isEmpty()) << language;
        if (!shown.isHidden()) {
            EXPECT_EQ(shown.accessibleName(), flag) << language;
        }
    }
}

/// The close box tries the file proposed where it was sought, with the default box as OK last left it, and
/// only the skip button goes on without one. A folder typed that does not exist gives way to the one listed,
/// and one that does is listed at once.
TEST_F(RunningProgram, TheLocatorProposesTheClosestFileAndTheCloseBoxTakesIt) {
    const QString folder = freshFolder(), other = freshFolder();
    for (const char* name : {"Lund.clm", "Malmö.clm"}) writeFile(folder + '/' + name, "x");
    writeFile(other + "/Malmo.clm", "x");
    const MissingFile missing{folder, "Malmo.clm", "Klimat"};
    ProgramSettings settings;

    const auto closes = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString()) << "no caption of its own";
        EXPECT_EQ(control<QPushButton>(dialog, "skip").text(), Strings(7557));
        dialog.close();
    };
    user.inDialog(closes);
    const auto closed = locateMissingFile(nullptr, missing, WaysOut::WithProjectOpen, settings);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->folder, folder);
    EXPECT_EQ(closed->name, "Malmö.clm");
    EXPECT_FALSE(closed->asDefault) << "no OK has ticked the box yet";
    user.inDialog([](QDialog& dialog) { pressOk(dialog); }).inDialog(closes);
    ASSERT_TRUE(locateMissingFile(nullptr, missing, WaysOut::WithProjectOpen, settings)->asDefault);
    EXPECT_TRUE(locateMissingFile(nullptr, missing, WaysOut::WithProjectOpen, settings)->asDefault);

    user.inDialog([](QDialog& dialog) { click(dialog, "skip"); });
    EXPECT_FALSE(locateMissingFile(nullptr, missing, WaysOut::WithProjectOpen, settings));

    user.inDialog([&](QDialog& dialog) {
        auto& box = control<QLineEdit>(dialog, "folder");
        type(dialog, "folder", folder + "/nowhere");
        // The last folder that the typing passed through is the one listed.
        EXPECT_EQ(QDir(box.text()).absolutePath(), QDir(folder).absolutePath());
        type(dialog, "folder", other);
        pressOk(dialog);
    });
    const auto chosen = locateMissingFile(nullptr, missing, WaysOut::WithProjectOpen, settings);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->folder, other);
    EXPECT_EQ(chosen->name, "Malmo.clm");
}

// A path to the file itself, typed into the folder box, answers with the folder it names.
TEST_F(RunningProgram, TheLocatorTakesTheFolderOfAWholePathTyped) {
    const QString folder = freshFolder(), other = freshFolder();
    writeFile(folder + "/Lund.clm", "x");
    writeFile(other + "/Malmo.clm", "x");
    ProgramSettings settings;
    user.inDialog([&](QDialog& dialog) {
        type(dialog, "folder", other + "/Malmo.clm");
        pressOk(dialog);
    });
    const auto chosen =
        locateMissingFile(nullptr, {folder, "Malmo.clm", "Klimat"}, WaysOut::WithProjectOpen, settings);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QDir(chosen->folder).absolutePath(), QDir(other).absolutePath());
    EXPECT_EQ(chosen->name, "Malmo.clm");
}

TEST_F(RunningProgram, TheLocatorAsksBeforeItRemovesAllInformation) {
    const QString settings = resolvePath(userFolder(), settingsFileName);
    ASSERT_TRUE(fileExists(settings));
    const auto locator = [] {
        auto dialog = std::make_unique<MissingFileDialog>(
            nullptr, MissingFile{shippedLanguageFolder(), "Svensk.cod", "Språk"}, WaysOut::AtStart);
        dialog->show();
        return dialog;
    };
    const auto reset = [&] {
        const auto dialog = locator();
        click(*dialog, "reset");
        return dialog->result();
    };
    QString asked;
    const auto declines = [&asked](const QString& no) {
        return [&asked, no](QDialog& dialog) {
            const auto& box = dynamic_cast<const QMessageBox&>(dialog);
            asked = box.windowTitle() + " | " + box.text() + " | " + box.defaultButton()->text();
            click(dialog, no);
        };
    };
    const QString question = "TA BORT! | Vill du ta bort all information om qh5 ? | ";
    user.inDialog(declines("Nej"));
    EXPECT_NE(reset(), MissingFileDialog::endProgram);
    EXPECT_EQ(asked, question + "Nej");
    EXPECT_TRUE(fileExists(settings));

    const auto older = [] { return QSettings(QSettings::UserScope, "Vallmark", "QH5_2012"); };
    const auto other = [] { return QSettings(QSettings::UserScope, "Vallmark", "Annat"); };
    older().setValue("FirstDate", "2012/01/01");
    other().setValue("FirstDate", "2012/01/01");
    user.answers("Ja");
    EXPECT_EQ(reset(), MissingFileDialog::endProgram);
    EXPECT_FALSE(fileExists(settings));
    EXPECT_TRUE(older().allKeys().isEmpty()) << "the earlier versions' settings go too";
    EXPECT_FALSE(other().allKeys().isEmpty()) << "but not those of the maker's other programs";

    // "Reset all" asks the same, takes only this program's settings and leaves the window open.
    writeFile(settings, "x");
    older().setValue("FirstDate", "2012/01/01");
    const auto all = locator();
    asked.clear();
    user.inDialog(declines("Nej"));
    click(*all, "Reset_All");
    EXPECT_EQ(asked, question + "Nej");
    EXPECT_TRUE(fileExists(settings)) << "No keeps everything";
    EXPECT_FALSE(older().allKeys().isEmpty());
    user.answers("Ja");
    click(*all, "Reset_All");
    EXPECT_TRUE(all->isVisible());
    EXPECT_FALSE(fileExists(settings));
    EXPECT_TRUE(older().allKeys().isEmpty());
    EXPECT_FALSE(other().allKeys().isEmpty()) << "the maker's other programs keep theirs";

    // Both speak as they were given in every language.
    const InEnglish english;
    const auto inEnglish = locator();
    EXPECT_EQ(shownText(*inEnglish, "reset"), "Reset");
    asked.clear();
    user.inDialog(declines("No"));
    click(*inEnglish, "Reset_All");
    EXPECT_EQ(asked, question + "No");
}

TEST_F(RunningProgram, SaysWhereTheManualBelongsWhenItCannotBeShown) {
    startWith("new1");
    ASSERT_FALSE(fileExists(resolvePath(programFolder(), "qh5_manual.PDF")));
    user.acknowledges();
    entry(123).trigger();
    EXPECT_EQ(user.messages, QStringList(Strings(239) + '\n' + Strings(240) + '\n' + Strings(241)));
}

TEST_F(RunningProgram, TheFiguresAtTheStartAreThoseOfTheFourthRun) {
    for (const QString choice : {"new1", "new2", "new3"}) {
        startWith(choice);
        const ::Run first = *workspace().run();
        for (int run = 2; run <= 4; ++run) workspace().recalculate();
        EXPECT_TRUE(workspace().run()->RunResult == first.RunResult) << choice.toStdString();
        EXPECT_TRUE(program->window().close());
    }
}

TEST_F(RunningProgram, AProjectOnTheCommandLineThatIsNotThereIsSpeltOut) {
    user.acknowledges();
    picks("new2");
    user.acknowledges();
    ASSERT_TRUE(start("\"ab\" "));
    EXPECT_EQ(user.messages,
              (QStringList{"Cant find the file\na(97)b(98)", "Filen som angavs vid start finns inte [ab]"}));
    EXPECT_EQ(project().Bv_Byggnad_Typ.kind, BuildingKind::Dwelling) << "the start menu is offered";
}

TEST_F(RunningProgram, TheSecondStartFormEndsOnAProjectThatCannotBeRead) {
    user.inDialog([](QDialog& menu) {
        EXPECT_EQ(menu.windowTitle(), "QH5 2017 Start");
        click(menu, "new1");
    });
    ASSERT_TRUE(program.emplace().start({}, secondStart));
    const QString path = saveAs("Skadad.qh5");
    writeFile(path, readFile(path).left(900));

    bool windowStood = false;
    user.acknowledges().inDialog([&](QDialog& box) {
        // The main window stands before the program ends.
        for (QWidget* window : QApplication::topLevelWidgets())
            windowStood = windowStood || (dynamic_cast<MainWindow*>(window) && window->isVisible());
        EXPECT_EQ(box.findChild<QLabel*>("qt_msgbox_label")->text(), "Kan inte ladda filen!");
        box.accept();
    });
    EXPECT_FALSE(program.emplace().start(path, secondStart));
    EXPECT_TRUE(windowStood);
}

TEST_F(RunningProgram, TheToolBarsPanelStandsWhereTheSettingsAskForAToolBar) {
    startWith("new1");
    MainWindow& window = program->window();
    QWidget& panel = control(window, "Panel3D1");
    EXPECT_TRUE(panel.isHidden());
    workspace().settings().toolbar = true;
    window.refresh();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(window.centralWidget()->layout()->indexOf(&panel), 0) << "at the top, above the notice";
}

namespace {

TEST_F(RunningProgram, TheTotalAnalysisIsAnEntryOfTheMenuBarBeforeHelp) {
    startWith("new1");
    QMenuBar& bar = *program->window().menuBar();
    QAction& analysis = entry(20952);
    EXPECT_EQ(analysis.parent(), &bar);
    EXPECT_EQ(analysis.menu(), nullptr);
    EXPECT_EQ(analysis.text(), "Totalanalys");
    const QList<QAction*> top = bar.actions();
    const qsizetype at = top.indexOf(&analysis);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, top.size());
    EXPECT_EQ(top[at + 1]->text(), "&Hjälp");
    for (const QAction* menu : top) {
        if (!menu->menu()) continue;
        for (const QAction* item : menu->menu()->actions())
            EXPECT_NE(plainText(item->text()), "Totalanalys…") << "one entry only";
    }
    QString opened;
    user.inDialog([&](QDialog& dialog) {
        opened = dialog.windowTitle();
        dialog.reject();
    });
    analysis.trigger();
    EXPECT_EQ(opened, "Totalanalys");
}

}  // namespace

TEST_F(RunningProgram, WindowsEditingTheProjectGoWithItWhenAnotherIsStarted) {
    startWith("new1");
    entry(18044).trigger();  // Notes
    editHeatPlant(&program->window(), workspace());
    const QList<NotesWindow*> open = childrenOfKind<NotesWindow>(&program->window());
    ASSERT_EQ(open.size(), 1);
    control<QPlainTextEdit>(*open[0], "TextBlock").setPlainText("Gäller det förra huset");
    const auto shownBeside = [&] {
        int shown = 0;
        for (const QWidget* window : program->window().findChildren<QWidget*>())
            shown += window->isWindow() && window->isVisible() && !qobject_cast<const QMenu*>(window);
        return shown;
    };
    EXPECT_EQ(shownBeside(), 2);
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_EQ(shownBeside(), 0) << "the notes and the heat plant editor close";
    EXPECT_EQ(project().notes.Ps_Notes, "") << "the new project's notes are its own";
}

TEST_F(RunningProgram, SolarCellsAreOfferedWhileTheHeatingSystemHasThemRunOrNot) {
    startWith("new1");
    program->window().refresh();
    EXPECT_FALSE(entry(2538).isEnabled()) << "the typical office has no solar cells";
    Project sunny = project();
    sunny.HeatingSystem.units.emplace_back().Heater_Nr = solarCellHeater;
    workspace().commit(sunny, "Solar cells");
    program->window().refresh();
    EXPECT_TRUE(entry(2538).isEnabled());
    QString title;
    QStringList captions;
    user.looksAt(title, captions);
    setFloorArea(0);
    ASSERT_EQ(workspace().run(), nullptr);
    program->window().refresh();
    EXPECT_TRUE(entry(2538).isEnabled()) << "offered by the heating system alone, with or without a run";
}

TEST(StartStatus, ItsLampIsLitGreenOnAWhiteFace) {
    const QImage face = startStatusFace().toImage();
    EXPECT_EQ(face.pixelColor(startLampCentre), QColor(0, 255, 0));
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(Qt::white));
}
