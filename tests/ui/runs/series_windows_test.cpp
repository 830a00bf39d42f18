#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QAbstractSeries>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QThread>
#include <atomic>
#include <csignal>
#include <optional>

#include "core/number_input.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "exchange/variant_workbook.h"
#include "exchange/workbook.h"
#include "exchange/workbook_editor.h"
#include "exchange/workbook_reader.h"
#include "exchange/zip_package.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "project/project.h"
#include "project/supply/units/supply_unit.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/desktop.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "support/sheets/package_parts.h"
#include "ui/runs/auto_calc_window.h"
#include "ui/runs/earlier_runs_windows.h"
#include "ui/runs/multi_runs_window.h"
#include "ui/runs/parameter_study_windows.h"
#include "ui/runs/scenario_window.h"
#include "ui/runs/study_chart.h"

namespace {

EarlierRunServices earlierRunsIn(const QString& folder) {
    return {.backupFolder = folder,
            .restore = [](const QString&) {},
            .chooseAndOpen = [](const ReadOptions&) {},
            .open = [](const QString&, const ReadOptions&) {},
            .projectFolder = folder};
}

QString backupsFolder() {
    const QString folder = freshFolder();
    for (const char* name : {"QH5_20190212-083005&Skola&Ventilation.qhb", "QH5_20191202-170000&Kontor.qhb",
                             "QH5_20261228-235959_Kontor_Fönster.qhb"})
        writeFile(folder + "/" + name, "x");
    return folder;
}

/// Lets the events run until `done`, at most a minute.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

}  // namespace

/// The figures along the axes of a study of U from 0 to 2,5 whose results run from `first` to `last`.
QStringList axisFiguresOfStudy(double first = 0.5, double last = 1.5) {
    StudyChart chart;
    chart.resize(600, 400);
    chart.QWidget::show();
    chart.show("U", {"0", "2,5"}, {"A"}, {{first}, {last}}, "kWh");
    QCoreApplication::processEvents();
    QStringList figures;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) figures << text->toPlainText();
    return figures;
}

TEST(StudyChart, TheAxesWriteTheirFiguresWithTheUsersDecimalSign) {
    useSwedish();
    const QStringList comma = axisFiguresOfStudy();
    EXPECT_TRUE(comma.contains("0,5")) << comma.join(" ").toStdString();  // along the results
    EXPECT_TRUE(comma.contains("2,5")) << comma.join(" ").toStdString();  // along U
    EXPECT_FALSE(comma.contains("0.5")) << comma.join(" ").toStdString();
    InEnglish english;
    EXPECT_TRUE(axisFiguresOfStudy().contains("0.5"));
    // A building's yearly kilowatt-hours are written out, not as powers of ten.
    const QString large = axisFiguresOfStudy(20'000, 220'000).join(" ");
    EXPECT_TRUE(large.contains("200000")) << large.toStdString();
    EXPECT_FALSE(large.contains("e+")) << large.toStdString();
}

TEST(BuildingStudy, AnInsulationSweepRunsEveryStepAndLeavesTheProjectAsItWas) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    BuildingStudyWindow window(workspace);
    window.setQuantity(StudyQuantity::UValue);
    window.setRange("0,5", "1,5", "0,5");
    // "Stopp" stands ready between sweeps, and a press then does not stop the next one.
    QPushButton* stop = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == Strings(32631)) stop = button;
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->isEnabled());
    stop->click();
    window.draw();
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    EXPECT_TRUE(stop->isEnabled());
    ASSERT_EQ(window.table().size(), 3u);
    for (const auto& row : window.table()) ASSERT_TRUE(row[0].has_value());
    // More UA, more heat in the supply air and the radiators.
    EXPECT_LT(*window.table()[0][1], *window.table()[2][1]);
    EXPECT_EQ(workspace.project(), before);
    // The legend names the terms as the result set does, in every language.
    QStringList legend;
    for (QAbstractSeries* series : window.findChild<QChartView*>()->chart()->series())
        legend << series->name();
    EXPECT_EQ(legend, QStringList({"HeatBatt", "HeatRad", "CoolTotal", "CoolBatt", "ElTotal"}));
}

// The note on solar collectors shows from the opening, in Swedish whatever the language, and only a strip of
// it lies in the window: its left side at 12360 of 13200 parts of the width.
TEST(SupplyStudy, ShowsOnlyAStripOfTheNoteOnSolarCollectors) {
    const InEnglish english;
    TestWorkspace workspace;
    SupplyStudyWindow window(workspace);
    window.resize(1320, 833);
    window.show();
    const auto* note = window.findChild<QWidget*>("NoDo");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->x(), 1236);
    EXPECT_GT(note->geometry().right(), window.width());
    for (const QLabel* words : note->findChildren<QLabel*>())  // none stands cut off in the strip
        EXPECT_GE(words->mapTo(&window, QPoint(0, 0)).x(), window.width()) << words->text().toStdString();
    EXPECT_EQ(note->findChild<QLabel*>("Label2")->text(), "Detta görs i meny INDATA och VÄRMEGENERERING");
    EXPECT_EQ(note->findChild<QLabel*>("Label1")->text(), "Det finns ingen solfångare inlagd i systemet");
}

// A solar collector's parameters are named in its own terms: area, capital cost, life, efficiency and tilt.
TEST(SupplyStudy, NamesASolarCollectorsParametersInItsOwnTerms) {
    TestWorkspace workspace;
    Project solar = workspace.project();
    solar.HeatingSystem.units[0].Heater_TypeNr = UnitKind::Solar;
    workspace.amend(solar);
    SupplyStudyWindow window(workspace);
    QStringList parameters;
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        if (list->count() == 6)
            for (int i = 0; i < list->count(); ++i) parameters << list->itemText(i);
    ASSERT_EQ(parameters.size(), 6);
    EXPECT_EQ(parameters[0], Strings(2085));  // collector area
    EXPECT_EQ(parameters[4], Strings(7505));  // tilt
    EXPECT_EQ(parameters[5], Strings(7502));  // the energy price keeps its name
    EXPECT_EQ(window.diagrams().size(), 3);
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("m2")) << labels.join("|").toStdString();  // the area's unit
}

TEST(SupplyStudy, EachStepProducesWhatTheUnitSetByHandProducesAndTheUnitKeepsItsValue) {
    TestWorkspace workspace;
    Project limited = workspace.project();
    ASSERT_EQ(limited.HeatingSystem.units.size(), 1u);
    limited.HeatingSystem.units[0].Limited = true;
    limited.HeatingSystem.units[0].TypeNr = ProductionType::LimitedPower;
    workspace.amend(limited);
    const Project before = workspace.project();
    SupplyStudyWindow window(workspace);
    EXPECT_TRUE(window.diagrams().isEmpty());  // not a solar collector
    // No output is ticked at opening; the highest power reads in kW.
    QList<QCheckBox*> outputs = window.findChildren<QCheckBox*>();
    ASSERT_EQ(outputs.size(), 4);
    for (const QCheckBox* output : outputs) EXPECT_FALSE(output->isChecked()) << output->text().toStdString();
    outputs[0]->setChecked(true);  // "Totalt"
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("kW")) << labels.join("|").toStdString();
    EXPECT_TRUE(labels.contains("Analysen behöver 11st simuleringar")) << labels.join("|").toStdString();
    window.setRange("5", "15", "5");  // the first parameter: the highest power, kW
    window.draw();
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    ASSERT_EQ(window.table().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        Project byHand = before;
        byHand.HeatingSystem.units[0].LimitedPower = 5.0F * static_cast<float>(k + 1);
        const ::Run run = calculate(byHand, workspace.climate());
        const auto& row = window.table()[static_cast<std::size_t>(k)];
        ASSERT_EQ(row.size(), 1u);  // "Totalt" alone is ticked
        ASSERT_TRUE(row[0].has_value()) << k;
        EXPECT_EQ(*row[0],
                  run.supply.units[0].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Produced))
            << k;
    }
    // A unit held to a lower power produces less.
    EXPECT_LT(*window.table()[0][0], *window.table()[2][0]);
    EXPECT_EQ(workspace.project(), before);
    // The export heads the ticked output and writes its result beside each value of the range.
    {
        const QString path = freshFolder() + "/studie.xlsx";
        User user;
        user.picksFile(path);
        window.exportTable();
        const ReadWorkbook exported = readWorkbook(path);
        ASSERT_EQ(exported.sheets.size(), 1);
        const ReadSheet& sheet = exported.sheets[0];
        EXPECT_EQ(sheet.text(1, 2), Strings(32625));  // Produced energy
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(sheet.number(4 + k, 2)) << k;
            EXPECT_NEAR(*sheet.number(4 + k, 2), *window.table()[static_cast<std::size_t>(k)][0], 0.5) << k;
        }
    }
    // Editing the range counts anew and keeps the study for its export.
    window.setRange("0", "10", "1");
    ASSERT_EQ(window.table().size(), 3u);
    EXPECT_TRUE(window.table()[2][0].has_value());

    // A heat pump is not studied: "Ingen Studie", and the latest study stays.
    Project pump = before;
    pump.HeatingSystem.units[0].Heater_TypeNr = UnitKind::HeatPump;
    workspace.amend(pump);
    SupplyStudyWindow pumpWindow(workspace);
    pumpWindow.findChildren<QCheckBox*>()[0]->setChecked(true);
    pumpWindow.draw();
    EXPECT_FALSE(pumpWindow.busy());
    EXPECT_TRUE(pumpWindow.table().empty());
    bool told = false;
    for (const QLabel* label : pumpWindow.findChildren<QLabel*>())
        told = told || (label->text() == Strings(32704) && !label->isHidden());
    EXPECT_TRUE(told);

    Project solar = before;
    solar.HeatingSystem.units[0].Heater_TypeNr = UnitKind::Solar;
    workspace.amend(solar);
    EXPECT_EQ(SupplyStudyWindow(workspace).diagrams(),
              QStringList({Strings(32706), Strings(32707), Strings(32708)}));
}

TEST(AutoCalc, TenDroppedFilesOneOfThemDamagedGiveNineResultsAndOneFailureBesideTheOpenProject) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    const QString in = freshFolder();
    const QString out = freshFolder();
    AutoCalcWindow window(workspace);
    window.setFolders(in, out);
    window.go();
    Project other = before;
    other.building.Bv_Totalyta *= 2;
    for (int i = 1; i <= 10; ++i)
        if (i == 3)
            writeFile(in + QString("/fil %1.qh5").arg(i), "skadad");
        else
            WriteProjectFile(other, in + QString("/fil %1.qh5").arg(i));
    ASSERT_TRUE(waitFor([&] { return window.log()->count() >= 10 && !window.busy(); }));
    QStringList lines;
    for (int i = 0; i < window.log()->count(); ++i) lines << window.log()->item(i)->text();
    EXPECT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.filter("Result:Passed").size(), 9);
    EXPECT_EQ(lines.filter("File:fil 3.qh5 Result:Failed: ").size(), 1);
    EXPECT_EQ(workspace.project(), before);
    // The out-files list shows the dated folder that the files went to, and says so.
    auto* outFiles = window.findChild<QListWidget*>("OutFiles");
    ASSERT_TRUE(outFiles);
    EXPECT_EQ(outFiles->count(), 9);
    EXPECT_TRUE(outFiles->toolTip().startsWith(QDir::toNativeSeparators(out + "/OUTQH5_")))
        << outFiles->toolTip().toStdString();
    window.halt();
}

// Once the folder has been watched, the main window's menus stay hidden until the program ends.
TEST(AutoCalc, TheMainWindowsMenusStayHiddenAfterTheWatchedFolderCloses) {
    TestWorkspace workspace;
    QMainWindow withMenus;
    withMenus.menuBar()->addMenu("Arkiv");
    withMenus.show();
    auto* watching = new AutoCalcWindow(workspace, &withMenus);
    watching->show();
    watching->close();
    EXPECT_FALSE(withMenus.menuBar()->isVisible());
}

TEST(AutoCalc, TheMainWindowAndItsMenusWaitWhileTheFolderIsWatched) {
    TestWorkspace workspace;
    QWidget mainWindow;
    mainWindow.show();
    auto* window = new AutoCalcWindow(workspace, &mainWindow);
    window->show();
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    window->close();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Over the program's main window its top-level menus are hidden while it is shown.
    QMainWindow withMenus;
    withMenus.menuBar()->addMenu("Arkiv");
    withMenus.show();
    auto* watching = new AutoCalcWindow(workspace, &withMenus);
    watching->show();
    EXPECT_FALSE(withMenus.menuBar()->isVisible());
    watching->close();

    // Its Exit ends the program by the main window's own close, which asks about unsaved changes: declined,
    // both windows stay and the folder is still watched; accepted, both close.
    struct Owner : QWidget {
        bool accepts = false;
        int asked = 0;
        void closeEvent(QCloseEvent* event) override {
            ++asked;
            event->setAccepted(accepts);
        }
    } program;
    program.show();
    auto* again = new AutoCalcWindow(workspace, &program);
    again->setAttribute(Qt::WA_DeleteOnClose, false);
    again->show();
    click(*again, Strings(30306));  // Exit
    EXPECT_EQ(program.asked, 1);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(program.isVisible());
    program.accepts = true;
    click(*again, Strings(30306));
    EXPECT_EQ(program.asked, 2);
    EXPECT_FALSE(program.isVisible());
    EXPECT_FALSE(again->isVisible());
}

TEST(MultiRuns, TheLogTellsOfTheLatestWorkbookAlone) {
    TestWorkspace workspace;
    MultiRunsWindow window(workspace);
    QStringList paths;
    for (const char* name : {"/Första.xlsx", "/Andra.xlsx"}) {
        paths << freshFolder() + name;
        writeWorkbook(paths.last(), {Sheet{.name = "Blad1"}});
        window.findChildren<QLineEdit*>().first()->setText(paths.last());  // the workbook's name
        click(window, Strings(30625));                                     // Create
    }
    const auto& log = *window.findChild<QListWidget*>();
    ASSERT_EQ(log.count(), 1);
    EXPECT_TRUE(log.item(0)->text().startsWith(QDir::toNativeSeparators(paths.last())));
}

namespace {

/// A variant workbook made from the open project, whose columns `columns` each copy column B with the east
/// wall's U-value (row 9) of 0.7.
QString variantWorkbook(MultiRunsWindow& window, const QStringList& columns) {
    const QString path = freshFolder() + "/Varianter.xlsx";
    writeWorkbook(path, {Sheet{.name = "Blad1"}});
    window.path()->setText(path);
    window.create();
    WorkbookEditor editor(path);
    const ReadSheet input = *readWorkbook(path).sheet("Input data");
    for (const QString& letters : columns) {
        const int column = columnNumber(letters);
        for (const auto& [place, value] : input.cells)
            if (place.second == 2) {
                if (const double* number = std::get_if<double>(&value))
                    editor.setNumber("Input data", place.first, column, *number);
                if (const QString* text = std::get_if<QString>(&value))
                    editor.setText("Input data", place.first, column, *text);
                if (const bool* truth = std::get_if<bool>(&value))
                    editor.setTruth("Input data", place.first, column, *truth);
            }
        editor.setNumber("Input data", 9, column, 0.7);
    }
    editor.save(path);
    return path;
}

void runColumns(MultiRunsWindow& window, const QString& first, const QString& last) {
    const auto boxes = window.findChildren<QLineEdit*>();
    boxes[1]->setText(first);
    boxes[2]->setText(last);
    window.run();
}

QStringList logOf(const MultiRunsWindow& window) {
    QStringList lines;
    const auto& log = *window.findChild<QListWidget*>();
    for (int i = 0; i < log.count(); ++i) lines << log.item(i)->text();
    return lines;
}

/// The energy of the whole heating (row 26) in a column of "Output Total", or nothing.
std::optional<double> totalHeatIn(const QString& path, int column) {
    const ReadWorkbook read = readWorkbook(path, {"Output Total"});
    const ReadSheet* sheet = read.sheet("Output Total");
    if (!sheet) return std::nullopt;
    const CellValue value = sheet->at(26, column);
    if (const double* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

/// Has `user` read a warning into `warning`, do `first`, and press the default button.
User& readsTheWarning(User& user, QString& warning, const std::function<void()>& first = {}) {
    return user.inDialog([&warning, first](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box) << dialog.metaObject()->className();
        warning = box->text();
        if (first) first();
        box->defaultButton()->click();
    });
}

}  // namespace

TEST(MultiRuns, TheOpenProjectEndsWithTheLastVariantAndTheFilledWorkbookIsShown) {
    TestWorkspace workspace;
    MultiRunsWindow window(workspace);
    const QString path = variantWorkbook(window, {"C"});
    Desktop::instance().opened.clear();
    runColumns(window, "C", "C");
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    EXPECT_EQ(workspace.project().building.walls.Bv_Wall(Facade::East).uValue, 0.7F);
    EXPECT_EQ(workspace.actions.last(), "Multiruns");
    EXPECT_TRUE(totalHeatIn(path, 3).has_value());
    EXPECT_EQ(Desktop::instance().opened, QStringList{path});
}

// The project the run began from, told apart by its opening and its edits and not by its contents, takes
// the last variant; any other keeps its own values, and the log says so.
TEST(MultiRuns, OnlyTheProjectTheRunBeganFromTakesTheLastVariant) {
    const struct {
        const char* meanwhile;
        std::function<void(TestWorkspace&)> act;
    } cases[]{
        {"an edit",
         [](TestWorkspace& w) {
             w.change([](Project& p) { p.building.walls.Bv_Wall(Facade::East).uValue = 0.2F; });
         }},
        {"a new project equal to the first", [](TestWorkspace& w) { w.openAnew(w.project()); }},
    };
    for (const auto& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.meanwhile);
        TestWorkspace workspace;
        MultiRunsWindow window(workspace);
        variantWorkbook(window, {"C"});
        const QStringList actions = workspace.actions;
        runColumns(window, "C", "C");
        meanwhile.act(workspace);
        const float kept = workspace.project().building.walls.Bv_Wall(Facade::East).uValue;
        ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
        EXPECT_EQ(workspace.project().building.walls.Bv_Wall(Facade::East).uValue, kept);
        EXPECT_NE(kept, 0.7F);
        EXPECT_EQ(workspace.actions, actions);
        EXPECT_EQ(logOf(window).last(), Strings(21300));
    }
}

// The run offers no stop; a window closed during its run stops it, and the project, the workbook and the
// project's file stay as they were.
TEST(MultiRuns, ARunHasNoStopAndAWindowClosedDuringItChangesNothing) {
    TestWorkspace workspace;
    workspace.saveAndOpen();
    const QByteArray file = readFile(workspace.path);
    auto window = std::make_unique<MultiRunsWindow>(workspace);
    const QString path = variantWorkbook(
        *window, {"C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R"});
    const QByteArray workbook = readFile(path);
    const Project before = workspace.project();
    const QStringList actions = workspace.actions;
    runColumns(*window, "C", "R");
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_NE(button->text(), Strings(32631));  // Stop
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.project(), before);
    EXPECT_EQ(workspace.actions, actions);
    EXPECT_EQ(readFile(path), workbook);
    EXPECT_EQ(readFile(workspace.path), file);
}

// A window that goes during its run, with some of its variants calculated, stops the run and waits for it:
// nothing is written after it, neither into the workbook nor into the project.
TEST(MultiRuns, AWindowClosedDuringItsRunLeavesTheWorkbookAlone) {
    TestWorkspace workspace;
    auto window = std::make_unique<MultiRunsWindow>(workspace);
    QStringList columns;
    for (int column = columnNumber("C"); column <= columnNumber("BZ"); ++column)
        columns << columnLetters(column);
    const QString path = variantWorkbook(*window, columns);
    runColumns(*window, columns.first(), columns.last());
    const auto& progress = *window->findChild<QProgressBar*>();
    ASSERT_TRUE(waitFor([&] { return progress.value() >= 1 || !window->busy(); }));
    window.reset();
    const QByteArray closed = readFile(path);
    QThread::msleep(2000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(readFile(path) == closed);
    EXPECT_EQ(workspace.project().building.walls.Bv_Wall(Facade::East).uValue,
              TestWorkspace().project().building.walls.Bv_Wall(Facade::East).uValue);
}

// A series of runs leaves the project's file on disk as it was, byte for byte, though the project in
// memory takes the last variant.
TEST(MultiRuns, TheProjectsFileStaysAsItWas) {
    TestWorkspace workspace;
    workspace.saveAndOpen();
    const QByteArray file = readFile(workspace.path);
    MultiRunsWindow window(workspace);
    variantWorkbook(window, {"C", "D"});
    runColumns(window, "C", "D");
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    EXPECT_EQ(workspace.project().building.walls.Bv_Wall(Facade::East).uValue, 0.7F);
    EXPECT_EQ(readFile(workspace.path), file);
}

// A second run on the workbook, finished while the first was calculating, keeps its columns: the first
// merges its own into what the file holds when it writes, so that the file ends as one run of both would
// leave it, byte for byte.
TEST(MultiRuns, TwoRunsOnOneWorkbookKeepEachOthersColumns) {
    TestWorkspace workspace;
    MultiRunsWindow window(workspace);
    const QString path = variantWorkbook(window, {"C", "D"});
    const QString together = freshFolder() + "/Tillsammans.xlsx";
    ASSERT_TRUE(QFile::copy(path, together));
    VariantWorkbookRun second{.path = path, .firstColumn = "D", .lastColumn = "D"};
    VariantWorkbookRun first{.path = path, .firstColumn = "C", .lastColumn = "C"};
    bool secondRan = false;
    first.progress = [&](int, int) {
        if (!std::exchange(secondRan, true)) {
            EXPECT_EQ(runVariantWorkbook(second, workspace.project(), workspace.climate()).variants, 1);
        }
    };
    EXPECT_EQ(runVariantWorkbook(first, workspace.project(), workspace.climate()).variants, 1);
    ASSERT_TRUE(secondRan);
    EXPECT_TRUE(totalHeatIn(path, 3).has_value());
    EXPECT_TRUE(totalHeatIn(path, 4).has_value());
    const VariantWorkbookRun both{.path = together, .firstColumn = "C", .lastColumn = "D"};
    EXPECT_EQ(runVariantWorkbook(both, workspace.project(), workspace.climate()).variants, 2);
    // Every cell holds what one run of both writes, and each run's figures are shown alike.
    const ReadWorkbook merged = readWorkbook(path), alone = readWorkbook(together);
    ASSERT_EQ(merged.sheets.size(), alone.sheets.size());
    for (qsizetype i = 0; i < merged.sheets.size(); ++i) {
        EXPECT_EQ(merged.sheets[i].name, alone.sheets[i].name);
        EXPECT_TRUE(merged.sheets[i].cells == alone.sheets[i].cells) << merged.sheets[i].name.toStdString();
    }
    const ZipPackage package = readZipPackage(path);
    const QByteArray* total = package.find("xl/worksheets/sheet2.xml");
    ASSERT_TRUE(total);
    const auto styleOf = [&](const QString& cell) {
        const QRegularExpression style("<c r=\"" + cell + "\"( s=\"\\d+\")?");
        return style.match(QString::fromUtf8(*total)).captured(1);
    };
    for (const int row : {4, 7, 26}) {
        EXPECT_FALSE(styleOf(QString("C%1").arg(row)).isEmpty()) << row;
        EXPECT_EQ(styleOf(QString("D%1").arg(row)), styleOf(QString("C%1").arg(row))) << row;
    }
    // A save adds no styles that the file holds already, so the parts of the two files are the same bytes.
    expectSameParts(path, together);
}

// Columns run one after the other leave the workbook as one run of them all does, in either order, and a
// column run again leaves it as it was. Each save stamps the file's container with its time, so the parts
// inside are compared.
TEST(MultiRuns, ColumnsWrittenInEitherOrderOrTwiceLeaveTheSameWorkbook) {
    TestWorkspace workspace;
    MultiRunsWindow window(workspace);
    const QString path = variantWorkbook(window, {"C", "D"});
    const auto copied = [&] {
        const QString copy = freshFolder() + "/Varianter.xlsx";
        EXPECT_TRUE(QFile::copy(path, copy));
        return copy;
    };
    const auto run = [&](const QString& workbook, const char* first, const char* last) {
        const VariantWorkbookRun request{.path = workbook, .firstColumn = first, .lastColumn = last};
        EXPECT_GT(runVariantWorkbook(request, workspace.project(), workspace.climate()).variants, 0);
    };
    const QString together = copied(), forwards = copied(), backwards = copied();
    run(together, "C", "D");
    run(forwards, "C", "C");
    run(forwards, "D", "D");
    run(backwards, "D", "D");
    run(backwards, "C", "C");
    expectSameParts(together, forwards);
    expectSameParts(together, backwards);
    const QString again = copied();
    QFile::remove(again);
    ASSERT_TRUE(QFile::copy(forwards, again));
    run(again, "D", "D");
    expectSameParts(forwards, again);
}

// Results that the workbook cannot take are offered another name before they are dropped.
TEST(MultiRuns, ResultsTheWorkbookCannotTakeGoUnderAnotherName) {
    TestWorkspace workspace;
    MultiRunsWindow window(workspace);
    const QString path = variantWorkbook(window, {"C"});
    const QByteArray workbook = readFile(path);
    const QString other = freshFolder() + "/Andra.xlsx";
    // No file may grow beyond a few bytes, as on a full disk, until the warning has been read.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    limit.rlim_cur = 512;
    QString warning;
    User user;
    readsTheWarning(user, warning, [&] { setrlimit(RLIMIT_FSIZE, &kept); }).picksFile(other);
    setrlimit(RLIMIT_FSIZE, &limit);
    runColumns(window, "C", "C");
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    setrlimit(RLIMIT_FSIZE, &kept);
    EXPECT_TRUE(warning.contains(QFileInfo(path).fileName())) << warning.toStdString();
    EXPECT_EQ(readFile(path), workbook);
    EXPECT_TRUE(totalHeatIn(other, 3).has_value());
    EXPECT_TRUE(logOf(window).contains(QDir::toNativeSeparators(other)));
}

// Results that the workbook could not take as the window went, with New or Open, are offered another name
// over the main window, and not dropped without a word.
TEST(MultiRuns, ResultsUnsavedAsTheWindowWentGoUnderAnotherName) {
    TestWorkspace workspace;
    QWidget main;
    main.show();
    auto window = std::make_unique<MultiRunsWindow>(workspace, &main);
    const QString path = variantWorkbook(*window, {"C"});
    const QByteArray workbook = readFile(path);
    const QString other = freshFolder() + "/Andra.xlsx";
    // No file may grow beyond a few bytes, as on a full disk; the signal tells that the workbook's write was
    // refused, after the calculation.
    static std::atomic<bool> refused;
    refused = false;
    std::signal(SIGXFSZ, [](int) { refused = true; });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    limit.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &limit);
    runColumns(*window, "C", "C");
    QElapsedTimer clock;
    clock.start();
    while (!refused && clock.elapsed() < 60'000) QThread::msleep(5);
    window.reset();  // as New or Open closes it, before its run's end has reached it
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_TRUE(refused);
    QString warning;
    User user;
    readsTheWarning(user, warning).picksFile(other);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(other); }));
    EXPECT_TRUE(warning.contains(QFileInfo(path).fileName())) << warning.toStdString();
    EXPECT_EQ(readFile(path), workbook);
    EXPECT_TRUE(totalHeatIn(other, 3).has_value());
}

TEST(Scenarios, AScenarioWithoutCalculationsListsEveryCombination) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    ScenarioWindow window(workspace);
    window.setQuality(0);  // the loops only, each line with the result of the project in memory
    window.calc();
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    ASSERT_EQ(window.results()->count(), 50);  // 5 climates, 2 building types, 5 scenario steps
    for (int i = 0; i < window.results()->count(); ++i)
        EXPECT_TRUE(window.results()->item(i)->text().contains("\tResultat =")) << i;
    EXPECT_EQ(workspace.project(), before);
}

// A count is taken as every box takes a number: a text that is no number turns the box red and leaves the
// count as it was, where reading its leading figure would make "4 st" four and "abc" none.
TEST(Scenarios, ACountIsTakenAsEveryBoxTakesANumber) {
    TestWorkspace workspace;
    ScenarioWindow window(workspace);
    struct Case {
        const char* typed;
        const char* count;
        std::int32_t perType;  // the typed count, to a whole one at its step (half to even), times 5
        bool refused;
    };
    for (const Case& c : {Case{"3", "3", 15, false},
                          {"4 st", "3", 15, true},
                          {"abc", "3", 15, true},
                          {"2,5", "2.5", 10, false},
                          {"", "0", 0, false}}) {
        window.setCount(2, c.typed);
        EXPECT_EQ(window.counts()[2], c.count) << c.typed;
        EXPECT_EQ(scenarioRunCounts(window.counts()).first, c.perType) << c.typed;
        QLineEdit* box = nullptr;
        for (QLineEdit* each : window.findChildren<QLineEdit*>())
            if (each->text() == c.typed) box = each;
        ASSERT_TRUE(box) << c.typed;
        EXPECT_EQ(box->toolTip().isEmpty(), !c.refused) << c.typed;
    }
}

TEST(Scenarios, EachScenarioStepLowersTheUaOfItsOwnCalculationOnly) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    WriteProjectFile(before, scenarioFile(ProgramTempFolder(), 1));
    QFile::remove(scenarioFile(ProgramTempFolder(), 2));  // missing: its lines say so
    ScenarioWindow window(workspace);
    window.setCount(0, "3");  // of the sites of scenario climates 1 to 3 only that of the third ships
    window.calc();
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    QStringList lines;
    for (int i = 0; i < window.results()->count(); ++i) lines << window.results()->item(i)->text();
    ASSERT_EQ(lines.size(), 12) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("37401\t"));
    const QStringList results = lines.filter("Resultat =");
    ASSERT_EQ(results.size(), 5);
    std::vector<double> heat;
    for (const QString& line : results) heat.push_back(TextToValue(line.section("Resultat =", 1)));
    for (std::size_t i = 1; i < heat.size(); ++i) EXPECT_LT(heat[i], heat[i - 1]) << i;
    EXPECT_EQ(lines.filter(Strings(32620).arg(QString())).size(), 5);  // No file: %1
    EXPECT_EQ(workspace.project(), before);
    EXPECT_EQ(calculate(workspace.project(), workspace.climate()).RunResult, workspace.run()->RunResult);
}

// The progress text is set as each building type starts, with the calculations done before it.
TEST(Scenarios, TheProgressTextFollowsEachBuildingType) {
    TestWorkspace workspace;
    for (int t : {1, 2}) WriteProjectFile(workspace.project(), scenarioFile(ProgramTempFolder(), t));
    ScenarioWindow window(workspace);
    window.setCount(0, "3");  // the first two sites do not ship: their 20 calculations are counted as done
    QSet<QString> seen;
    const auto progress = [&] {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->text().startsWith("När är det"))
                seen.insert(label->text().section(" beräkningar", 0, 0));
    };
    // The total bar moves with each calculation, not only when a building type is done.
    QList<int> totals;
    QObject::connect(window.findChild<QProgressBar*>("totalBar"), &QProgressBar::valueChanged,
                     [&](int value) { totals << value; });
    window.calc();
    ASSERT_TRUE(waitFor([&] {
        progress();
        return !window.busy();
    }));
    EXPECT_TRUE(seen.contains("När är det 20(30)")) << QStringList(seen.values()).join(", ").toStdString();
    EXPECT_TRUE(seen.contains("När är det 25(30)")) << QStringList(seen.values()).join(", ").toStdString();
    for (int done : {21, 22, 26, 30}) EXPECT_TRUE(totals.contains(done)) << done;
}

// A stop hides the run's view at once and says that it waits for the calculation under way; the notice goes
// when the run has ended.
TEST(Scenarios, AStopHidesTheRunAndWaitsForTheCalculationUnderWay) {
    TestWorkspace workspace;
    WriteProjectFile(workspace.project(), scenarioFile(ProgramTempFolder(), 1));
    ScenarioWindow window(workspace);
    window.show();
    window.setCount(0, "3");  // the first two sites do not ship: the third climate's calculation runs
    window.setCount(1, "1");
    window.calc();
    auto* view = window.findChild<QWidget*>("ResultView");
    auto* waiting = window.findChild<QWidget*>("besked");
    ASSERT_TRUE(view && waiting && window.busy());
    EXPECT_TRUE(view->isVisible());
    window.cancelCalc();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(waiting->isVisible());
    // Calculate waits for the stopped run to end: a second run would go on with the first one into its file.
    QPushButton* calculate = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == Strings(32602)) calculate = button;
    ASSERT_NE(calculate, nullptr);
    EXPECT_TRUE(calculate->isVisible());
    EXPECT_FALSE(calculate->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !window.busy(); }));
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_TRUE(calculate->isEnabled());
}

// A window closed during its run takes the wait pointer with it, and its calculation ends with it.
TEST(Scenarios, AWindowClosedDuringItsRunLeavesNoWaitPointer) {
    TestWorkspace workspace;
    WriteProjectFile(workspace.project(), scenarioFile(ProgramTempFolder(), 1));
    auto* window = new ScenarioWindow(workspace);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->setCount(0, "3");
    window->setCount(1, "1");
    window->calc();
    ASSERT_TRUE(window->busy());
    ASSERT_TRUE(QApplication::overrideCursor());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QApplication::overrideCursor());
}

// The window stands on light grey; the building type's progress is orange, the whole run's grey.
TEST(Scenarios, TheWindowIsLightGreyAndItsTwoProgressBarsOrangeAndGrey) {
    TestWorkspace workspace;
    ScenarioWindow window(workspace);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_TRUE(window.autoFillBackground());
    for (const auto& [name, colour] :
         {std::pair{"typeBar", QColor(255, 128, 0)}, std::pair{"totalBar", QColor(224, 224, 224)}}) {
        const auto* bar = window.findChild<QProgressBar*>(name);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->palette().color(QPalette::Highlight), colour) << name;
    }
}

// The building types' Edit is offered and does nothing; the building-type list is empty.
TEST(Scenarios, TheControlsWithoutACommandAreOfferedAndChangeNothing) {
    TestWorkspace workspace;
    ScenarioWindow window(workspace);
    window.show();
    const ScenarioCounts before = window.counts();
    for (const char* name : {"EDITBulid", "Command1"}) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
        User user;  // a window that opened would fail the test
        button->click();
    }
    EXPECT_EQ(window.counts(), before);
    auto* types = window.findChild<QListWidget*>("Typbyggnader");
    ASSERT_TRUE(types);
    EXPECT_EQ(types->count(), 0);
}

// The stock's grid has the climates along the top and in each climate's column the products with the
// building types; the building types' grid has no headings; the heating-systems panel shows one column per
// system, none for none.
TEST(Scenarios, TheStockGridHasTheClimatesAlongTheTop) {
    ScenarioStockPanel stock(3, 2, true, nullptr);
    const auto* grid = stock.findChild<QTableWidget*>();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->columnCount(), 4);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 3)->text(), "Climate 3");
    EXPECT_EQ(grid->item(2, 3)->text(), "6");
    EXPECT_EQ(grid->item(1, 2)->text(), "2");
    EXPECT_EQ(grid->item(2, 0)->text(), "Buildingtype2");
    ScenarioStockPanel types(3, 2, false, nullptr);
    EXPECT_FALSE(types.findChild<QTableWidget*>()->item(0, 1));
    EXPECT_TRUE(ScenarioSupplyPanel(0, nullptr).findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(ScenarioSupplyPanel(3, nullptr).findChildren<QLineEdit*>().size(), 9);
}

// The quality option and the column of shares are spelt right in every language, and a variant's boxes
// have no number beside them.
TEST(Scenarios, TheQualityAndTheShareOfTheStockAreSpeltRight) {
    for (const bool english : {false, true}) {
        std::optional<InEnglish> language;
        if (english) language.emplace();
        TestWorkspace workspace;
        ScenarioWindow window(workspace);
        QStringList options;
        for (const QRadioButton* option : window.findChildren<QRadioButton*>()) options << option->text();
        EXPECT_TRUE(options.contains("Kvalitet 2 (fullständiga iterationer)"))
            << options.join("|").toStdString();
        ScenarioVariantPanel panel(5, 3, nullptr);
        QStringList labels;
        for (const QLabel* label : panel.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains("Del av byggnadsbestånd [0-1]")) << labels.join("|").toStdString();
        EXPECT_FALSE(labels.contains("1")) << labels.join("|").toStdString();
    }
}

TEST(Scenarios, DefaultsOfThreeVariantsAreStoredOnlyByOk) {
    ScenarioTable& table = scenarioTable();
    table(5, 2, 1) = 0;
    ScenarioVariantPanel panel(5, 3, nullptr);
    panel.standardValues();
    EXPECT_EQ(panel.findChildren<QLineEdit*>().first()->text(), "0,3");  // with the user's decimal comma
    EXPECT_EQ(table(5, 2, 1), 0);
    panel.store(table);
    EXPECT_EQ(table(5, 1, 0), 0.3F);
    EXPECT_EQ(table(5, 2, 1), 1.0F);
    EXPECT_EQ(table(5, 3, 1), 1.1F);
    // A text is taken as a number field takes it: one that is not a number, or too large for the table,
    // keeps Ok from closing the panel and stores nothing.
    const QList<QLineEdit*> boxes = panel.findChildren<QLineEdit*>();
    for (const char* typed : {"1e39", "1,234.5", "0,45 av stocken", "ingen"}) {
        boxes[0]->setText(typed);
        panel.accept();
        EXPECT_NE(panel.result(), QDialog::Accepted) << typed;
        EXPECT_FALSE(boxes[0]->toolTip().isEmpty()) << typed;
        panel.store(table);
        EXPECT_EQ(table(5, 1, 0), 0.3F) << typed;
    }
    boxes[0]->setText("0,45");
    boxes[1]->setText("");
    panel.accept();
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    panel.store(table);
    EXPECT_EQ(table(5, 1, 0), 0.45F);
    EXPECT_EQ(table(5, 1, 1), 0);
}

TEST(EarlierRuns, ListsTheBackupsNewestFirst) {
    EarlierRunsWindow window(earlierRunsIn(backupsFolder()));
    ASSERT_EQ(window.list()->count(), 3);
    EXPECT_EQ(window.list()->item(0)->text(), "28/12 2026 - 23:59:59 - Kontor_Fönster");
    EXPECT_EQ(window.list()->item(2)->text(), "12/2 2019 - 08:30:05 - Fil : Skola - Åtgärd : Ventilation");
}

// Ok without a line tells so and leaves the window open; the window for a version date leaves it open until
// a file is read under the date chosen there.
TEST(EarlierRuns, GivesWayToTheDatedOpening) {
    const QString folder = backupsFolder();
    QString opened;
    EarlierRunServices services = earlierRunsIn(folder);
    services.open = [&](const QString& path, const ReadOptions&) { opened = path; };
    {
        InEnglish english;  // the window speaks Swedish in every language
        EarlierRunsWindow other(services);
        QStringList texts{other.windowTitle()};
        for (const QAbstractButton* button : other.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QLabel* label : other.findChildren<QLabel*>()) texts << label->text();
        for (const char* text : {"Återställning av tidigare körningar", "Spara", "Avbryt",
                                 "Läs in fil från version 2016-12-2", "Ändra filens version vid inläsning"})
            EXPECT_TRUE(texts.contains(QString(text))) << text;
    }
    User user;
    EarlierRunsWindow window(services);
    window.show();
    user.acknowledges();
    window.restoreSelected();
    EXPECT_EQ(user.messages.value(0), "No selection!");
    EXPECT_TRUE(window.isVisible());

    click(window, "Command3");
    VersionDateDialog* dated = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<VersionDateDialog*>(shown); found && found->isVisible()) dated = found;
    ASSERT_NE(dated, nullptr);
    EXPECT_FALSE(window.isVisible());  // closed as the dated opening shows
    type(*dated, "FileName", folder + "/p.qh5");
    dated->versions()->setCurrentRow(3);
    dated->loadFile();
    EXPECT_EQ(opened, folder + "/p.qh5");
}

TEST(VersionDate, FindsTheFilesOwnVersionOrSaysWhichItIs) {
    const QString folder = freshFolder();
    const auto fileOf = [&](float code) {
        const QString path = folder + QString("/v%1.qh5").arg(code);
        writeFile(path, QByteArray(reinterpret_cast<const char*>(&code), 4) + QByteArray(8, 0));
        return path;
    };
    QString remembered;
    EarlierRunServices services = earlierRunsIn(folder);
    services.rememberProjectFolder = [&](const QString& chosen) { remembered = chosen; };
    User user;
    {
        VersionDateDialog dialog(services);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "FileName"), "FileName") << "the box's text until a file is named";
        user.acknowledges();
        type(dialog, "FileName", fileOf(201102));
        emit control<QLineEdit>(dialog, "FileName").returnPressed();
        EXPECT_EQ(user.messages.value(0), "Version are 201102");
        EXPECT_FALSE(control<QPushButton>(dialog, "LoadFile").isVisible());

        user.picksFile(fileOf(200909));
        click(dialog, "SelectFile");
        EXPECT_EQ(control<QListWidget>(dialog, "VersionPoss").currentRow(),
                  17);  // the eighteenth of the table
        EXPECT_EQ(control<QListWidget>(dialog, "VersionPoss").currentItem()->text(), "Version 200909");
        EXPECT_TRUE(control<QPushButton>(dialog, "LoadFile").isVisible());
        EXPECT_EQ(remembered, folder);

        type(dialog, "FileName", fileOf(201102));
        emit control<QLineEdit>(dialog, "FileName").returnPressed();
        EXPECT_EQ(user.messages.size(), 1) << "an entry chosen before stays, without a word";
        type(dialog, "FileName", folder + "/borta.qh5");
        emit control<QLineEdit>(dialog, "FileName").returnPressed();
        EXPECT_EQ(user.messages.size(), 1);
    }
    const InEnglish english;  // the dialog's texts stand in Swedish in every language
    VersionDateDialog dialog(services);
    EXPECT_EQ(dialog.windowTitle(), "Ändra versionsdatum på fil");
    EXPECT_EQ(captionsIn(dialog),
              QStringList({"Fil", "...", "Läs in filen med denna versionsdatum", "Avbryt"}));
}

GALLERY_WINDOW(BuildingStudy, new BuildingStudyWindow(workspace))
GALLERY_WINDOW(SupplyStudy, new SupplyStudyWindow(workspace))
GALLERY_WINDOW(MultiRuns, new MultiRunsWindow(workspace))
GALLERY_WINDOW(AutoCalc, new AutoCalcWindow(workspace))
GALLERY_WINDOW(Scenario, new ScenarioWindow(workspace))
GALLERY_WINDOW(ScenarioRun, [&] {
    auto* window = new ScenarioWindow(workspace);
    window->setQuality(0);
    window->calc();
    waitFor([&] { return !window->busy(); });
    return window;
}())
GALLERY_WINDOW(ScenarioVariants, [&] {
    auto* panel = new ScenarioVariantPanel(5, 3, nullptr);
    panel->standardValues();
    return panel;
}())
GALLERY_WINDOW(ScenarioSupply, new ScenarioSupplyPanel(3, nullptr))
GALLERY_WINDOW(ScenarioStock, new ScenarioStockPanel(5, 2, true, nullptr))
GALLERY_WINDOW(ScenarioBuildingTypes, new ScenarioStockPanel(5, 2, false, nullptr))
GALLERY_WINDOW(AutoCalcFolders, [&] {
    auto* window = new AutoCalcWindow(workspace);
    window->showSettings(true);
    return window;
}())
GALLERY_WINDOW(EarlierRuns, new EarlierRunsWindow(earlierRunsIn(backupsFolder())))
GALLERY_WINDOW(VersionDate, new VersionDateDialog(earlierRunsIn(freshFolder())))
