#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <tuple>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/supply/heat_pump_cop.h"
#include "line_recorder.h"
#include "plant.h"
#include "platform/files.h"
#include "printing/supply/heat_plant_charts.h"
#include "project/library/standard_units.h"
#include "project/supply/units/unit_files.h"
#include "results/run.h"
#include "results/unit_peak_powers.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/text_paper.h"
#include "support/gui/user.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/supply/editor/cycling_test_dialog.h"
#include "ui/supply/heat_plant/circuit_sheet_window.h"
#include "ui/supply/heat_plant/flow_curve_dialog.h"
#include "ui/supply/heat_plant/heat_plant_editor.h"
#include "ui/supply/heat_plant/heat_pump_dialog.h"
#include "ui/supply/heat_plant/part_dialogs.h"
#include "ui/supply/heat_plant/power_table_window.h"

namespace {

using enum HeatConsumer;

class HeatPlant : public testing::Test {
protected:
    /// A ground-source heat pump, district heating and an oil boiler, in the editor's detailed mode or not.
    void install(bool detailed, int count = 3) {
        installPlant(workspace, {groundPump, districtHeating, oilBoiler, electricBoiler, oilBoiler,
                                 districtHeating, oilBoiler});
        workspace.change([&](Project& p) {
            p.HeatingSystem.units.resize(std::size_t(count));
            p.HeatingSystem.Advanced = detailed ? 1 : 0;
        });
    }
    const Primärenergi& system() const { return workspace.project().HeatingSystem; }
    /// The cycling test of the heat pump of two units, shown, drawing the runs ticked.
    std::unique_ptr<HeatPumpTest> cyclingTest(std::array<bool, 6> draw) {
        install(true, 2);
        auto dialog = std::make_unique<HeatPumpTest>(system().units[0], nullptr, nullptr);
        dialog->show();
        dialog->test().Draw = draw;
        return dialog;
    }

    TestWorkspace workspace;
};

TEST_F(HeatPlant, TheTestRunGivesEachUnitTheEnergiesOfTheYearlyRun) {
    install(true, 2);
    const System editor(system(), workspace, nullptr);
    ASSERT_TRUE(editor.results());
    const SupplyResults& yearly = workspace.run()->supply;
    for (int unit = 1; unit <= 2; ++unit)
        for (DayPart part : dayPartsAndWhole)
            for (HeatConsumer consumer : heatConsumersAndAll)
                for (EnergyStep step : {EnergyStep::Produced, EnergyStep::Bought})
                    EXPECT_EQ(editor.cell(unit, part, consumer, step),
                              yearly.units[std::size_t(unit - 1)].Energy(part, consumer, step));
    EXPECT_GT(editor.cell(1, DayPart::WholeDay, All, EnergyStep::Produced), 1000);
    EXPECT_EQ(editor.cell(0, DayPart::WholeDay, All, EnergyStep::Bought),
              yearly.Combined.all(DayPart::WholeDay, All, EnergyStep::Bought));
}

// The test run tries the copy on the building for the editor's own tables: the project's latest run, which
// the results windows show, stays the run of the heating system that the project has.
TEST_F(HeatPlant, TheTestRunKeepsItsFiguresToItself) {
    install(true, 3);
    const ::Run* latest = workspace.run();
    ASSERT_TRUE(latest);
    const SupplyResults before = latest->supply;
    System editor(system(), workspace, nullptr);
    editor.SystemOption_Click(PlantLayout::OneSource);  // the copy keeps its heat pump alone, and is tried
    ASSERT_TRUE(editor.results());
    EXPECT_EQ(editor.results()->units.size(), 1u);
    EXPECT_EQ(workspace.run(), latest);
    EXPECT_EQ(workspace.run()->supply.units.size(), 3u);
    EXPECT_EQ(workspace.run()->supply.Combined.all(DayPart::WholeDay, All, EnergyStep::Bought),
              before.Combined.all(DayPart::WholeDay, All, EnergyStep::Bought));
    EXPECT_EQ(system().units.size(), 3u);
}

// The editor stands beside the other windows, one at a time; only its OK hands the copy to the project.
class HeatPlantEditor : public HeatPlant {
protected:
    System& open() {
        editHeatPlant(&main, workspace);
        QList<System*> shown = childrenOfKind<System>(&main, Qt::FindDirectChildrenOnly);
        shown.removeIf([](const System* editor) { return !editor->isVisible(); });  // one closed before
        EXPECT_EQ(shown.size(), 1u);
        return *shown.front();
    }
    QWidget main;
};

TEST_F(HeatPlantEditor, StandsBesideTheOthersOnceAndASimpleSystemKeepsAllItsUnitsThroughOk) {
    install(false);
    const Primärenergi before = system();
    System& editor = open();
    EXPECT_FALSE(editor.isModal());
    EXPECT_EQ(&open(), &editor);  // brought forward, not made again
    pressOk(editor);
    EXPECT_EQ(system(), before);
}

TEST_F(HeatPlantEditor, ChoosingOneSourceCutsTheCopyAndCancelLeavesTheProjectAlone) {
    install(true, 3);
    const Primärenergi before = system();
    System& first = open();
    click(first, "SystemOption0");
    EXPECT_EQ(first.accepted().UnitNr(), 1);
    pressCancel(first);
    EXPECT_EQ(system(), before);

    System& second = open();
    click(second, "SystemOption1");
    pressOk(second);
    ASSERT_EQ(system().UnitNr(), 2);
    EXPECT_EQ(system().units[1].Name, before.units[1].Name);
}

TEST_F(HeatPlantEditor, TheCountFollowsTheLayoutsAndTheTableOfAnyNumberShowsTheLastUnit) {
    install(true, 5);
    const Primärenergi before = system();
    System& editor = open();
    EXPECT_EQ(editor.draft().layout, PlantLayout::None);  // five units mark no option
    EXPECT_EQ(editor.draft().SelSys3, 5);
    EXPECT_EQ(shownText(editor, "SystemOption2"), "System med valfritt antal primära värmekällor");
    click(editor, "SystemOption1");
    click(editor, "SystemOption2");
    EXPECT_EQ(editor.accepted().UnitNr(), 2);
    type(editor, "UnitNr", "4");
    EXPECT_EQ(editor.draft().SelSys3, 4);
    click(editor, "SystemOption2");
    const Primärenergi four = editor.accepted();
    ASSERT_EQ(four.UnitNr(), 4);
    EXPECT_EQ(four.units[1].Name, before.units[1].Name);
    const PrimärEnergiUnits blank =
        standardHeatingSystem(workspace.libraries().EnergyCatalogue).units.front();
    EXPECT_EQ(four.units[2], blank);  // new units, not those released
    EXPECT_EQ(four.units[3], blank);
    EXPECT_GT(four.units[2].Efficiency, 0) << "a unit of no efficiency would buy endless fuel";
    for (const auto& [typed, count] : {std::pair{"0", 1}, {"", 1}, {"30", 25}}) {
        type(editor, "UnitNr", typed);
        EXPECT_EQ(editor.draft().unitCount, count) << typed;
    }
    // Leaving the detailed mode keeps the first unit only; Cancel leaves the project whole.
    click(editor, "Advanced");
    EXPECT_EQ(editor.accepted().UnitNr(), 1);
    pressCancel(editor);
    EXPECT_EQ(system(), before);
}

TEST_F(HeatPlantEditor, AStoredUnitBringsBackTheLayoutOfTheCountAndCancelKeepsThePanelsOwnFields) {
    install(true, 5);
    System& editor = open();
    click(editor, "SystemOption2");
    ASSERT_EQ(editor.draft().layout, PlantLayout::AnyNumber);
    User user;
    user.inDialog([](QDialog& unit) {
        click(unit, "Chorcsim1");  // ventilation first, radiators second
        pressCancel(unit);
    });
    editor.OpenSystem(1);
    EXPECT_EQ(editor.draft().unitFields.priorities.at(1), Ventilation);
    EXPECT_EQ(editor.draft().layout, PlantLayout::AnyNumber);  // nothing stored, nothing run

    user.inDialog([](QDialog& unit) {
        type(unit, "OptionText1", "Panna");
        pressOk(unit);
    });
    editor.OpenSystem(1);
    EXPECT_EQ(editor.accepted().units[0].Name, "Panna");
    EXPECT_EQ(editor.draft().layout, PlantLayout::None);  // five units: no table until an option is chosen

    type(editor, "UnitNr", "2");
    user.inDialog([](QDialog& unit) { pressOk(unit); });
    editor.OpenSystem(2);
    EXPECT_EQ(editor.draft().layout, PlantLayout::TwoSources);
}

TEST_F(HeatPlantEditor, TheLibraryListsTheUnitFilesThatItsFolderHeldWhenTheEditorOpened) {
    install(false, 1);
    const QString folder = workspace.settings().folders.DirName(FileKind::HeatPlant);
    QDir().mkpath(folder);
    const qsizetype before = libraryNames(folder).size();
    System& editor = open();
    writeFile(folder + "/added.qh5heatp", "QH5 HEATPLANT FILE\r\nName Pump 1\r\nId 3\r\n");
    int rows = 0;
    User user;
    user.inDialog([&rows](QDialog& library) {
        rows = control<QTreeWidget>(library, "BaseEnergyProd").topLevelItemCount();
        EXPECT_TRUE(control<QTreeWidget>(library, "BaseEnergyProd").isHeaderHidden());  // the names alone
        pressCancel(library);
    });
    click(editor, "Change");
    EXPECT_EQ(rows, before);  // the file came after the opening
}

TEST_F(HeatPlant, OneKindOfPrimaryEnergyCountsEveryUnitsFuelInTheFirstUnitsUnit) {
    install(true, 2);
    workspace.change([](Project& p) {
        p.HeatingSystem.units[0].sort = "m³";
        p.HeatingSystem.units[1].sort = "kg";
    });
    System editor(system(), workspace, nullptr);
    editor.show();
    EXPECT_TRUE(captionsIn(editor).contains("kg"));
    click(editor, "SamePrimEnergi");
    EXPECT_FALSE(captionsIn(editor).contains("kg"));
    EXPECT_TRUE(captionsIn(editor).contains("m³"));

    // The heating system keeps the tick for the next opening.
    System again(editor.accepted(), workspace, nullptr);
    again.show();
    EXPECT_FALSE(captionsIn(again).contains("kg"));
}

// The total under the tables of several sources adds the fuels of every unit: it is shown only where they are
// of one kind, so that m³ and kg are never added under one unit.
TEST_F(HeatPlant, TheTotalOfSeveralSourcesStandsOnlyWithOneKindOfFuel) {
    install(true, 3);
    workspace.change([](Project& p) {
        p.HeatingSystem.units[0].sort = "m³";
        p.HeatingSystem.units[1].sort = "kg";
        p.HeatingSystem.units[2].sort = "kg";
        p.HeatingSystem.SamePrimEnergi = false;
    });
    System editor(system(), workspace, nullptr);
    editor.show();
    ASSERT_TRUE(control(editor, "SelSys3").isVisible()) << "the table of any number of sources";
    EXPECT_FALSE(control(editor, "total3").isVisible());
    click(editor, "SamePrimEnergi");
    EXPECT_TRUE(control(editor, "total3").isVisible());
}

TEST_F(HeatPlantEditor, NewFromTheLibraryOpensTheUnitDetailedAndOnlyItsOkMakesItSo) {
    install(false, 1);
    System& editor = open();
    ASSERT_EQ(system().units[0].retained.Advance, 0);
    User user;
    for (const bool ok : {false, true}) {
        user.inDialog([](QDialog& library) {
                chooseRow(library, "BaseEnergyProd", 0);  // "Nytt"
                pressOk(library);
            })
            .inDialog([ok](QDialog& unit) {
                EXPECT_TRUE(static_cast<PlantUnitDialog&>(unit).draft().advanced);
                ok ? void(pressOk(unit)) : pressCancel(unit);
            });
        click(editor, "Change");
        EXPECT_EQ(editor.accepted().units[0].retained.Advance, ok ? 1 : 0) << ok;
    }
}

TEST_F(HeatPlant, TheSheetShowsTheCircuitLastOpenedAboveAndIsOneWindowThatOutlivesTheEditor) {
    install(true, 1);
    workspace.change([](Project& p) {
        p.HeatingSystem.circuits.FrVentCurv.design = {-20, 45, 35};
        p.HeatingSystem.circuits.FrWaterFram = 55;
    });
    QWidget main;
    const auto sheets = [&main] { return childrenOfKind<Systemprint>(&main, Qt::FindDirectChildrenOnly); };
    auto editor = std::make_unique<System>(system(), workspace, &main);
    editor->show();
    click(*editor, "PrintBuild");
    ASSERT_EQ(sheets().size(), 1);
    const QPointer<Systemprint> sheet = sheets().front();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isModal());
    EXPECT_TRUE(sheet->isWindow());
    EXPECT_EQ(sheet->sheet().upper, system().circuits.FrRadCurv);  // nothing opened yet: the radiators
    EXPECT_EQ(sheet->sheet().FrVentCurv.design, (CircuitPoint{-20, 45, 35}));
    EXPECT_EQ(sheet->sheet().FrWaterFram, 55);

    // Ends typed into a panel that is cancelled stay out of the sheet: it shows the curve as confirmed.
    User user;
    user.inDialog([](QDialog& curve) {
        type(curve, "coldOut", "-30");
        type(curve, "warmFram", "25");
        pressCancel(curve);
    });
    click(*editor, "Framledninsopt1");
    click(*editor, "PrintBuild");
    ASSERT_EQ(sheets().size(), 1);  // the same sheet, filled anew
    EXPECT_EQ(sheets().front(), sheet.data());
    EXPECT_EQ(sheet->sheet().upper.design, (CircuitPoint{-20, 45, 35}));
    EXPECT_EQ(sheet->sheet().upper.warmEnd, system().circuits.FrVentCurv.warmEnd);
    EXPECT_EQ(sheet->sheet().upperHeading, 29870);
    editor.reset();
    ASSERT_TRUE(sheet) << "the sheet stays when the editor closes";
    EXPECT_TRUE(sheet->isVisible());
}

// The sheet prints each panel's own curve: the two ends and each break point the curve has, headed "Brytpunkt
// 1", "Brytpunkt 2", …, every temperature in "[°C]". The figures are those of the curves given, row by row.
TEST(HeatPlantSheet, PrintsEachCurvesOwnRowsWithTheBreakPointsNumbered) {
    CircuitSheet sheet{.upperHeading = 29869};  // the radiator circuit
    sheet.upper.design = {-20, 55, 45};
    sheet.upper.breakPoints = {{-10, 50, 40}, {0, 45, 36}, {10, 35, 30}};
    sheet.upper.warmEnd = {18, 25, 22};
    sheet.FrVentCurv.design = {-25, 35, 30};
    sheet.FrVentCurv.warmEnd = {15, 21, 19};
    TextPaper paper;
    {
        QPainter painter(&paper);
        drawCircuitSheet(Canvas(painter, QRect(0, 0, 600, 400)), sheet);
    }
    // The texts on the line of the n-th head of that name, from left to right, the head first.
    const auto row = [&paper](const QString& head, int nth = 0) {
        QList<int> heads;
        for (int i = 0; i < paper.texts.size(); ++i)
            if (paper.texts[i] == head) heads << i;
        if (nth >= heads.size()) return QStringList();
        const QPointF at = paper.places[heads[nth]];
        std::vector<std::pair<double, QString>> line;
        for (int i = 0; i < paper.texts.size(); ++i)
            if (std::abs(paper.places[i].y() - at.y()) < 0.5 && paper.places[i].x() >= at.x())
                line.emplace_back(paper.places[i].x(), paper.texts[i]);
        std::ranges::sort(line, {}, &std::pair<double, QString>::first);
        QStringList texts;
        for (std::size_t i = 0; i < std::min<std::size_t>(line.size(), 7); ++i) texts << line[i].second;
        return texts;
    };
    const auto values = [](const QString& head, const QString& out, const QString& flow,
                           const QString& back) {
        return QStringList{head, out, "[°C]", flow, "[°C]", back, "[°C]"};
    };
    struct Case {
        QString head;
        int nth;
        QStringList expected;
    } cases[] = {
        {"Min utetemp [°C]", 0, values("Min utetemp [°C]", "-20", "55", "45")},
        {"Brytpunkt 1", 0, values("Brytpunkt 1", "-10", "50", "40")},
        {"Brytpunkt 2", 0, values("Brytpunkt 2", "0", "45", "36")},
        {"Brytpunkt 3", 0, values("Brytpunkt 3", "10", "35", "30")},
        {"Max utetemp [°C]", 0, values("Max utetemp [°C]", "18", "25", "22")},
        // The ventilation circuit below, without break points.
        {"Min utetemp [°C]", 1, values("Min utetemp [°C]", "-25", "35", "30")},
        {"Max utetemp [°C]", 1, values("Max utetemp [°C]", "15", "21", "19")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row(c.head, c.nth), c.expected)
            << c.head.toStdString() << ' ' << c.nth << ": " << paper.texts.join('|').toStdString();
    EXPECT_EQ(paper.texts.count("Brytpunkt 1"), 1) << "the lower panel has no break point";
    EXPECT_FALSE(paper.texts.contains("Brytpunkt 4"));
}

// Each panel's three boxes are ticked as its curve has them: every tick is drawn as two strokes 1.5 wide.
TEST(HeatPlantSheet, TicksEachPanelsBoxesAsItsCurveHasThem) {
    const auto curve = [](bool returns, bool lowConstant, bool highConstant) {
        FlowCurve drawn;
        drawn.ReturShow = returns;
        drawn.LowConst = lowConstant;
        drawn.HighConst = highConstant;
        return drawn;
    };
    struct Case {
        FlowCurve upper, lower;
        int ticks;
    } cases[] = {
        {curve(false, false, false), curve(false, false, false), 0},
        {curve(true, true, false), curve(false, false, true), 3},
        {curve(true, true, true), curve(true, true, true), 6},
    };
    for (const Case& c : cases) {
        const CircuitSheet sheet{.upper = c.upper, .upperHeading = 29869, .FrVentCurv = c.lower};
        // At the sheet's own size, so that the strokes are drawn unscaled.
        LineRecorder paper;
        {
            QPainter painter(&paper);
            drawCircuitSheet(Canvas(painter, QRectF(QPointF(), circuitSheetSize / 15)), sheet);
        }
        EXPECT_EQ(std::ranges::count(paper.lines, 1.5, &LineRecorder::Line::width), 2 * c.ticks) << c.ticks;
    }
}

// Each panel's chart is drawn from its own curve: every break point adds a red stroke to the flow line, in
// either panel, and the return line is drawn in blue only where the curve shows it.
TEST(HeatPlantSheet, DrawsEachPanelsChartFromItsCurve) {
    const auto strokes = [](const CircuitSheet& sheet, QColor colour) {
        LineRecorder paper;
        {
            QPainter painter(&paper);
            drawCircuitSheet(Canvas(painter, QRectF(QPointF(), circuitSheetSize / 15)), sheet);
        }
        return std::ranges::count_if(paper.lines, [&](const LineRecorder::Line& line) {
            return line.colour == colour && line.width == 2;
        });
    };
    const CircuitSheet plain{.upperHeading = 29869};
    CircuitSheet broken = plain;
    broken.upper.breakPoints = {{-10, 60, 50}, {0, 50, 42}, {10, 35, 30}};
    broken.FrVentCurv.breakPoints = {{0, 30, 25}};
    EXPECT_EQ(strokes(broken, Qt::red) - strokes(plain, Qt::red), 4);
    EXPECT_EQ(strokes(broken, Qt::blue), strokes(plain, Qt::blue)) << "no curve shows its return";
    // With the upper curve's return shown, its three break points add three blue strokes; the lower shows
    // none.
    CircuitSheet plainReturns = plain, brokenReturns = broken;
    plainReturns.upper.ReturShow = brokenReturns.upper.ReturShow = true;
    EXPECT_EQ(strokes(brokenReturns, Qt::blue) - strokes(plainReturns, Qt::blue), 3);
}

/// The panel's break points outlive the count: those cut off, and those typed beyond a circuit's own count,
/// come back at a later opening that raises it, whichever circuit it is for. Only OK changes a curve.
TEST_F(HeatPlant, BreakPointsBeyondTheCountComeBackAtTheNextOpening) {
    install(true, 1);
    System editor(system(), workspace, nullptr);
    editor.show();
    User user;
    user.inDialog([](QDialog& curve) {
            type(curve, "FramLedningsBryt", "2");
            control<QScrollBar>(curve, "VScroll2").setValue(2);
            type(curve, "breakOut", "7");
            type(curve, "breakFram", "33");
            type(curve, "FramLedningsBryt", "1");
            pressOk(curve);
        })
        .inDialog([](QDialog& curve) {
            EXPECT_EQ(shownText(curve, "FramLedningsBryt"), "0");
            type(curve, "FramLedningsBryt", "2");
            control<QScrollBar>(curve, "VScroll2").setValue(2);
            EXPECT_EQ(shownText(curve, "breakOut"), "7");
            EXPECT_EQ(shownText(curve, "breakFram"), "33");
            pressCancel(curve);
        });
    click(editor, "Framledninsopt0");
    EXPECT_EQ(editor.draft().system.circuits.FrRadCurv.breakPoints.size(), 1);
    click(editor, "Framledninsopt1");  // the ventilation curve, with no break points of its own
    EXPECT_TRUE(editor.draft().system.circuits.FrVentCurv.breakPoints.empty());
}

TEST_F(HeatPlant, DayAndNightShowTheBoughtRowsOfASolarUnitWhoseTotalStandsOutOrStaysHidden) {
    install(true, 2);
    workspace.change([](Project& p) { p.HeatingSystem.units[1].curves.PowerType = 4; });
    System editor(system(), workspace, nullptr);
    editor.show();
    // The two-source table: unit 1 in its first block, the solar unit 2 in its second. Rows are named by
    // step (2 produced, 3 bought) and day part (1 day, 2 night, 0 whole day); each block has its own.
    const auto rows = [&](const QString& name) {
        QList<QWidget*> found;
        for (QWidget* cell : editor.findChildren<QWidget*>(QRegularExpression("^" + name + "[0-3]$")))
            if (cell->isVisibleTo(&editor) && cell->parentWidget()->isVisibleTo(&editor)) found << cell;
        return found.size() / 4;  // four values to a row
    };
    EXPECT_EQ(rows("cell3_1"), 0);
    EXPECT_EQ(rows("cell3_0"), 1);  // unit 1's bought total; the solar unit's is hidden
    click(editor, "DayAndNight");
    EXPECT_EQ(rows("cell3_1"), 2);  // the solar unit's day row shows too
    EXPECT_EQ(rows("cell3_2"), 2);
    EXPECT_EQ(rows("cell3_0"), 1);

    // The bought total is in larger type, its total bold; the one-source table makes all four values bold.
    const auto value = [&](const QString& name) -> QWidget& {
        for (QWidget* cell : editor.findChildren<QWidget*>(name))
            if (cell->isVisibleTo(&editor) && cell->parentWidget()->isVisibleTo(&editor)) return *cell;
        throw std::runtime_error("not shown: " + name.toStdString());
    };
    EXPECT_EQ(value("cell3_03").font().pointSizeF(), 12);
    EXPECT_TRUE(value("cell3_03").font().bold());
    EXPECT_FALSE(value("cell3_00").font().bold());
    click(editor, "SystemOption0");
    EXPECT_TRUE(value("cell3_00").font().bold());
    EXPECT_FALSE(value("cell2_00").font().bold());
}

TEST_F(HeatPlant, TheTablesKeepTheirOwnCaptionsInAnyLanguage) {
    install(true, 2);
    const InEnglish english;
    System editor(system(), workspace, nullptr);
    editor.show();
    QStringList shown;
    for (const QLabel* label : editor.findChildren<QLabel*>())
        if (label->isVisibleTo(&editor)) shown << label->text();
    for (const QAbstractButton* button : editor.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&editor)) shown << button->text();
    for (const char* caption :
         {"Producerad energi totalt", "Konsumerat bränsle för system 1", "Konsumerat bränsle för system 2",
          "System 2", "Radiatorer", "Varmvatten", "Totalt", "Uppdatera",
          "Visa energi uppdelat på dag och natt", "Advanced", "Ok", "Cancel"})
        EXPECT_TRUE(shown.contains(caption)) << caption;
    EXPECT_EQ(editor.windowTitle(), "systems");
}

TEST_F(HeatPlant, APartSavedAndLoadedAgainGivesTheSameBytesAndGoesInAtItsPlace) {
    install(true, 3);
    const QString first = freshFolder() + "/pump.qhp", second = freshFolder() + "/again.qhp";
    saveUnitFile(first, UnitFile::Part, system().units[0]);
    LoadHeatSystemParForm dialog(system(), workspace, nullptr);
    dialog.readPart(first);
    ASSERT_TRUE(dialog.draft().part);
    saveUnitFile(second, UnitFile::Part, *dialog.draft().part);
    EXPECT_EQ(readFile(second), readFile(first));

    QWidget main;
    addHeatingSystemPart(&main, workspace);
    ASSERT_EQ(childrenOfKind<LoadHeatSystemParForm>(&main).size(), 1);
    LoadHeatSystemParForm& adding = *childrenOfKind<LoadHeatSystemParForm>(&main).front();
    EXPECT_FALSE(adding.isModal());
    adding.readPart(first);
    for (int i = 0; i < 4; ++i) click(adding, "Upp");  // the fourth changes nothing
    const int type = static_cast<int>(system().units[0].TypeNr);
    EXPECT_EQ(adding.listed().first(), QString("pump.qhp (%1)").arg(type));
    EXPECT_EQ(adding.listed()[1], Strings(29480).arg(1).arg(system().units[0].Name));  // still unit 1
    const QStringList before = workspace.actions;
    pressOk(adding);
    ASSERT_EQ(system().UnitNr(), 4);
    EXPECT_EQ(system().units[0].Heater_Nr, groundPump);
    EXPECT_EQ(system().units[1].Heater_Nr, groundPump);
    EXPECT_EQ(workspace.actions.size(), before.size() + 1);  // marked changed and calculated
    ASSERT_TRUE(workspace.run());
    EXPECT_EQ(workspace.run()->supply.units.size(), 4u);
}

TEST_F(HeatPlant, ADamagedPartIsRefusedAndChangesNothing) {
    install(true, 3);
    const QString whole = freshFolder() + "/whole.qhp", damaged = freshFolder() + "/damaged.qhp";
    saveUnitFile(whole, UnitFile::Part, system().units[1]);
    writeFile(damaged, readFile(whole).left(40));
    LoadHeatSystemParForm dialog(system(), workspace, nullptr);
    User user;
    user.acknowledges();
    dialog.readPart(damaged);
    EXPECT_EQ(user.messages, QStringList{Strings(29493)});  // Failed to load the heating system
    EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "a plain box with its OK button";
    EXPECT_FALSE(dialog.draft().part);
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(dialog.draft().system, system());
}

TEST_F(HeatPlant, AFullSystemTakesNoFurtherPart) {
    install(true, 1);
    workspace.change([](Project& p) { p.HeatingSystem.units.resize(25, p.HeatingSystem.units[0]); });
    const QString path = freshFolder() + "/part.qhp";
    saveUnitFile(path, UnitFile::Part, system().units[0]);
    QWidget main;
    addHeatingSystemPart(&main, workspace);
    LoadHeatSystemParForm& adding = *childrenOfKind<LoadHeatSystemParForm>(&main).front();
    User user;
    user.acknowledges();
    adding.readPart(path);
    EXPECT_FALSE(pressOk(adding));
    EXPECT_EQ(user.messages.size(), 1);
    pressCancel(adding);
    EXPECT_EQ(system().UnitNr(), 25);
}

TEST_F(HeatPlant, ThePowerTableHasARowForEveryUnitOfALargeSystem) {
    install(true, 7);
    PowerTableWindow window(system(), workspace.run()->supply, false, nullptr);
    EXPECT_EQ(window.windowTitle(), "Effekter i värmare");
    for (int unit = 1; unit <= 7; ++unit)
        EXPECT_TRUE(window.findChild<QWidget*>(QString("unit%1_0").arg(unit))) << unit;
    // "kW" after every row, and once more as the head of that column.
    EXPECT_EQ(captionsIn(window).count("kW"), 7 * 4 + 1 + 1);
}

TEST_F(HeatPlant, ThePowerTableStandsBesideTheOthersOnceAndReadsZeroBeforeAnyRun) {
    install(true, 2);
    QWidget main;
    showPowerTable(&main, workspace);
    showPowerTable(&main, workspace);
    const QList<PowerTableWindow*> open = childrenOfKind<PowerTableWindow>(&main);
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open.front()->isModal());
    EXPECT_TRUE(open.front()->isVisible());
    delete open.front();

    PowerTableWindow unrun(system(), SupplyResults{}, false, nullptr);
    for (int unit = 1; unit <= 2; ++unit)
        EXPECT_EQ(shownText(unrun, QString("unit%1_02").arg(unit)), "0,0") << unit;
}

TEST_F(HeatPlant, ThePowerTableKeepsItsRowWordsInEveryLanguageAndHeadsEachBlock) {
    install(true, 1);
    const InEnglish english;
    PowerTableWindow wide(system(), workspace.run()->supply, true, nullptr);
    const QStringList captions = captionsIn(wide);
    const QString name = system().units[0].Name;
    for (const QString& row : {name + " Radiatorer", name + " Ventilation", name + " Varmvatten",
                               name + " Totalt", QString("Summa effekter")})
        EXPECT_TRUE(captions.contains(row)) << row.toStdString();
    // The three blocks of the wide table: both day types, weekdays, weekends.
    for (const char* head : {"Total\nDay", "Weekdays\nDay", "Weekends\nDay"})
        EXPECT_TRUE(captions.contains(head)) << head;
    PowerTableWindow narrow(system(), workspace.run()->supply, false, nullptr);
    EXPECT_FALSE(captionsIn(narrow).contains("Total\nDay"));
}

TEST_F(HeatPlant, ThePowerTableIsWideEnoughForItsLongestHeads) {
    // The Estonian heads of weekdays and weekends are wider than the figures below them.
    install(true, 7);
    const InLanguage estonian(estonianLanguage, ',');
    PowerTableWindow window(system(), workspace.run()->supply, true, nullptr);
    window.show();
    const auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // All of it can be seen: at once, or by scrolling sideways where it is wider than the smallest screen.
    EXPECT_GE(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
              scroll->widget()->sizeHint().width());
    EXPECT_LE(window.width(), 1366);
}

TEST_F(HeatPlant, TheCyclingTestWorksOnItsOwnCopyWithTheCopModelOfTheRun) {
    install(true, 2);
    const Project before = workspace.project();
    HeatPumpTest dialog(system().units[0], workspace.run(), nullptr);
    CyclingTest& test = dialog.test();
    test.Temp = -5;
    test.Autos = true;
    test.Draw = {true, false, true, false, false, false};
    dialog.recalculate();
    EXPECT_EQ(test.tempClass(), -10);
    EXPECT_FLOAT_EQ(test.outdoor(DayPart::Day), workspace.run()->statistics.Kv_ClassTemp(DayPart::Day, -10));
    EXPECT_FLOAT_EQ(test.need(DayPart::Night, HotWater),
                    workspace.run()->day(DayType::Workday).balance.Lv_ClassHotWaterNeed(DayPart::Night, -10));
    for (DayPart part : dayParts) {
        const HeatPumpPoint model = CalcHeatPumpCOPone(system().units[0].heatPump, test.outdoor(part));
        for (HeatConsumer consumer : heatConsumers) {
            EXPECT_FLOAT_EQ(test.points(part).COPres(consumer), model.COPres(consumer));
            EXPECT_FLOAT_EQ(test.maxPower(part, consumer), model.COPres(consumer) * test.Kompressoreffekt);
        }
    }
    EXPECT_TRUE(test.cycles[0]);
    EXPECT_FALSE(test.cycles[1]);
    EXPECT_EQ(workspace.project(), before);
}

// With "Auto" the needs come from the run, and a need typed over one is calculated with as typed.
TEST_F(HeatPlant, TheCyclingTestCalculatesWithANeedTypedOverTheRunsOwn) {
    install(true, 2);
    HeatPumpTest dialog(system().units[0], workspace.run(), nullptr);
    CyclingTest& test = dialog.test();
    test.Temp = -5;
    test.Autos = true;
    dialog.recalculate();
    dialog.show();
    type(dialog, "needDay0", "7");
    EXPECT_FLOAT_EQ(test.need(DayPart::Day, Radiators), 7);
    EXPECT_FLOAT_EQ(test.utilisation(DayPart::Day, Radiators),
                    7 / (test.maxPower(DayPart::Day, Radiators) + 1e-8f));
    click(dialog, "Calc");
    EXPECT_FLOAT_EQ(test.need(DayPart::Day, Radiators), 7);

    // Before the needs have come from a run, a typed need waits for "Calc".
    HeatPumpTest typed(system().units[0], nullptr, nullptr);
    typed.test().Draw[0] = true;
    click(typed, "Calc");
    ASSERT_TRUE(typed.test().cycles[0]);
    const float cop = typed.test().cycles[0]->cop;
    typed.show();
    type(typed, "needDay0", "2");
    EXPECT_EQ(typed.test().cycles[0]->cop, cop);
    click(typed, "Calc");
    EXPECT_NE(typed.test().cycles[0]->cop, cop);
}

TEST_F(HeatPlant, TheCyclingTestShowsAUtilisationAbove1InWhiteOnRed) {
    install(true, 2);
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    CyclingTest& test = dialog.test();
    dialog.recalculate();
    // Night: each consumer needs exactly what the pump can give, 1 each, 3 in sum; by day the hot water
    // needs twice that, the others nothing.
    for (HeatConsumer consumer : heatConsumers) {
        test.need(DayPart::Night, consumer) = test.maxPower(DayPart::Night, consumer);
        test.need(DayPart::Day, consumer) =
            consumer == HotWater ? 2 * test.maxPower(DayPart::Day, consumer) : 0;
    }
    dialog.recalculate();
    const auto red = [&](const QString& cell) {
        const QPalette palette = control<QLabel>(dialog, cell).palette();
        return palette.color(QPalette::Window) == QColor(255, 0, 0) &&
               palette.color(QPalette::WindowText) == QColor(Qt::white);
    };
    const auto white = [&](const QString& cell) {
        const QPalette palette = control<QLabel>(dialog, cell).palette();
        return palette.color(QPalette::Window) == QColor(Qt::white) &&
               palette.color(QPalette::WindowText) == QColor(Qt::black);
    };
    EXPECT_TRUE(white("useDay0"));
    EXPECT_TRUE(red("useDay2"));
    EXPECT_TRUE(red("useDay3")) << "the sum, 2";
    for (int cell = 0; cell < 3; ++cell) EXPECT_TRUE(white(QString("useNight%1").arg(cell))) << cell;
    EXPECT_TRUE(red("useNight3")) << "the sum, 3";
}

// The window's own words stand in Swedish in every language, its rows carry no units of their own, and "Auto"
// can be ticked before any calculation: the needs then stay as typed.
TEST_F(HeatPlant, TheCyclingTestIsWordedInSwedishWithoutUnitsAndAutoAlwaysActs) {
    install(true, 2);
    const InEnglish english;
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_THAT(captions,
                testing::IsSupersetOf({"Fiktiv Utetemp för dygn", "Kompressoreffekt [kW]", "Dötid i VP [sek]",
                                       "Värmebärartemp Dag", "Köldbärartemp Natt", "Max uttagbar effekt Dag",
                                       "Utnyttjningsgrad Natt", "Radiator o Ventilation", "TappVarmvatten",
                                       "Summa", "Dag\nTappVarmvatten", "rita", "Starttemperatur",
                                       "Inmatad energi", "Uttagen energi", "Stäng fönster"}));
    EXPECT_EQ(dialog.windowTitle(), "Test av värmepumpsdrift");
    // The volumes, the energies and the inputs stand without units after them; the inputs' captions name
    // theirs.
    for (const char* unit : {"MJ", "l", "kW", "s", "K", "°C"}) EXPECT_FALSE(captions.contains(unit)) << unit;
    ASSERT_TRUE(control<QCheckBox>(dialog, "Autos").isEnabled());
    dialog.test().need(DayPart::Day, Radiators) = 4;
    click(dialog, "Autos");
    EXPECT_TRUE(dialog.test().Autos);
    EXPECT_FLOAT_EQ(dialog.test().need(DayPart::Day, Radiators), 4);
}

/// A run that is not drawn shows no figures; ticking its box only shows them; "Calc" calculates again.
TEST_F(HeatPlant, TheCyclingTestShowsTheFiguresOfTheDrawnRunsOnly) {
    install(true, 2);
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    dialog.show();
    dialog.test().Draw = {true, false, false, false, false, false};
    click(dialog, "Calc");
    int shown = 0;
    for (QLabel* cell : dialog.findChildren<QLabel*>())
        if (cell->objectName().startsWith("dynamic") && !cell->isHidden()) ++shown;
    EXPECT_EQ(shown, 9) << "the nine rows of the one run drawn";
    // The temperatures of the band and the mean are given to the thousandth.
    const HeatPumpCycle& cycle = dialog.test().cycles[0].value();
    for (const auto& [row, temp] :
         {std::pair{"dynamic299790", cycle.startTemp}, std::pair{"dynamic299800", cycle.meanTemp},
          std::pair{"dynamic299810", cycle.stopTemp}})
        EXPECT_EQ(shownText(dialog, row), formatFixed(temp, 3)) << row;
    // Ticking a run's box shows its cells as they stand: the run waits for the next calculation.
    control<QCheckBox>(dialog, "Draw2").click();
    ASSERT_TRUE(dialog.test().Draw[2]);
    EXPECT_FALSE(dialog.test().cycles[2]) << "nothing simulated at the tick";
    EXPECT_FALSE(control(dialog, "dynamic299792").isHidden());
    EXPECT_EQ(shownText(dialog, "dynamic299792"), "");
    // A click on the picture runs the ticked runs, the newly ticked one among them.
    mouse(control(dialog, "Graf"), QEvent::MouseButtonPress, {20, 20});
    EXPECT_TRUE(dialog.test().cycles[2]) << "simulated at the click";
    // The picture has no axis titles and the swatches no tips.
    EXPECT_TRUE(control<ChartView>(dialog, "Graf").chart().x.title.isEmpty());
    EXPECT_TRUE(control<ChartView>(dialog, "Graf").chart().y.title.isEmpty());
    EXPECT_TRUE(control(dialog, "Colorch0").toolTip().isEmpty());

    // Radiators and ventilation together: the ventilation's runs are neither drawn nor shown.
    dialog.test().Draw = {true, true, false, false, true, false};
    dialog.test().RadVent = false;
    dialog.recalculate();
    EXPECT_TRUE(captionsIn(dialog).contains("          Radiator")) << "ten blanks in, apart";
    click(dialog, "RadVent");
    EXPECT_TRUE(captionsIn(dialog).contains("Radiator o Ventilation"));
    ASSERT_TRUE(dialog.test().RadVent);
    EXPECT_FALSE(dialog.test().Draw[1] || dialog.test().Draw[4]);
    EXPECT_TRUE(control<QCheckBox>(dialog, "Draw1").isHidden());
    EXPECT_FALSE(control<QCheckBox>(dialog, "Draw0").isHidden());
}

// Without "Auto" an input calculates nothing: the cells wait for "Calc", and the outdoor temperature
// changes only the outdoor cells. With "Auto" each input calculates again.
TEST_F(HeatPlant, TheCyclingTestCalculatesOnAnInputOnlyWithAuto) {
    const auto shown = cyclingTest({true, false, false, false, false, false});
    HeatPumpTest& dialog = *shown;
    CyclingTest& test = dialog.test();
    ASSERT_FALSE(test.Autos);
    const auto typeEach = [&](bool calculates) {
        const std::pair<const char*, const char*> inputs[] = {
            {"Temp", "-5"}, {"Kompressoreffekt", "3"}, {"DeadTime", "120"}, {"DeTemp", "4"}};
        for (const auto& [box, typed] : inputs) {
            test.cycles = {};
            type(dialog, box, typed);
            EXPECT_EQ(test.cycles[0].has_value(), calculates) << box;
        }
    };
    typeEach(false);
    EXPECT_FLOAT_EQ(test.outdoor(DayPart::Night), -5);
    click(dialog, "Autos");
    EXPECT_FALSE(test.cycles[0]) << "nor does the tick";
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    typeEach(true);
}

// A need beyond the rated heat simulates nothing; its energies are those of the pump's pass before it: the
// radiators' by day, which run first.
TEST_F(HeatPlant, TheCyclingTestShowsTheEnergiesOfThePassBeforeARunBeyondTheRatedHeat) {
    install(true, 2);
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    dialog.show();
    CyclingTest& test = dialog.test();
    test.Draw = {true, false, true, false, false, false};
    test.need(DayPart::Day, HotWater) = 2 * test.unit.LimitedPowerTypeData * test.Kompressoreffekt + 1;
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    ASSERT_FALSE(test.cycles[2]);
    EXPECT_EQ(shownText(dialog, "dynamic299852"), formatFixed(test.cycles[0]->IntegradPower / 1000, 3));
    EXPECT_EQ(shownText(dialog, "dynamic299862"), formatFixed(test.cycles[0]->IntegradCool / 1000, 3));
    EXPECT_EQ(shownText(dialog, "dynamic299792"), "") << "no cycle of its own";
}

// A run without a cycle empties the cells of the cycle and keeps the cycle time and the energies it showed.
TEST_F(HeatPlant, TheCyclingTestKeepsTheCycleTimeAndEnergiesOfARunWithoutNeed) {
    const auto shown = cyclingTest({true, false, false, false, false, false});
    HeatPumpTest& dialog = *shown;
    CyclingTest& test = dialog.test();
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    const QStringList kept{shownText(dialog, "dynamic299830"), shownText(dialog, "dynamic299850"),
                           shownText(dialog, "dynamic299860")};
    test.need(DayPart::Day, Radiators) = 0;
    click(dialog, "Calc");
    ASSERT_FALSE(test.cycles[0]);
    EXPECT_EQ(QStringList({shownText(dialog, "dynamic299830"), shownText(dialog, "dynamic299850"),
                           shownText(dialog, "dynamic299860")}),
              kept);
    for (const char* emptied : {"dynamic299790", "dynamic299800", "dynamic299810", "dynamic299820",
                                "dynamic299840", "dynamic299680"})
        EXPECT_EQ(shownText(dialog, emptied), "") << emptied;
}

// "Stoppa beräkning" clicked while the passes go on makes each run's current pass its last.
TEST_F(HeatPlant, TheCyclingTestStopsItsPassesAtStoppaBerakning) {
    install(true, 2);
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    dialog.show();
    CyclingTest& test = dialog.test();
    test.Draw = {true, false, false, false, false, false};
    test.DeTemp = 12;  // a wide band, whose first mean lies far from the wanted one
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    ASSERT_GT(test.cycles[0]->passes, 1);
    EXPECT_EQ(shownText(dialog, "Stopp"), "Stoppa beräkning");
    QTimer::singleShot(0, &dialog, [&dialog] { click(dialog, "Stopp"); });
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    EXPECT_EQ(test.cycles[0]->passes, 1);
    click(dialog, "Calc");
    EXPECT_GT(test.cycles[0]->passes, 1) << "the next calculation may go on again";
}

// While the passes go on, each run's start-temperature cell shows the number of its pass.
TEST_F(HeatPlant, TheCyclingTestShowsThePassGoingOn) {
    const auto shown = cyclingTest({true, false, false, false, false, false});
    HeatPumpTest& dialog = *shown;
    CyclingTest& test = dialog.test();
    test.DeTemp = 12;  // a wide band, whose first mean lies far from the wanted one
    QString during;
    QTimer::singleShot(0, &dialog, [&] { during = shownText(dialog, "dynamic299790"); });
    click(dialog, "Calc");
    ASSERT_TRUE(test.cycles[0]);
    ASSERT_GT(test.cycles[0]->passes, 1);
    EXPECT_EQ(during, "1");
    EXPECT_EQ(shownText(dialog, "dynamic299790"), formatFixed(test.cycles[0]->startTemp, 3));
}

// A pump too small for its circuit is told at once, in a box for each run it fails.
TEST_F(HeatPlant, TheCyclingTestTellsATooSmallPumpAtEachRun) {
    const auto shown = cyclingTest({true, false, false, true, false, false});
    HeatPumpTest& dialog = *shown;
    CyclingTest& test = dialog.test();
    HeatPumpData& pump = test.unit.heatPump;
    pump.COPBrineLowHeatCircLow = pump.COPBrineLowHeatCircHigh = 0.01f;
    pump.COPBrineHighHeatCircLow = pump.COPBrineHighHeatCircHigh = 0.01f;
    QStringList told;
    User user;
    for (int box = 0; box < 2; ++box)
        user.inDialog([&](QDialog& shown) {
            told << captionsIn(shown).filter("too small pump");
            shown.accept();
        });
    click(dialog, "Calc");
    EXPECT_EQ(told, QStringList({"too small pump", "too small pump"}));
    EXPECT_EQ(user.icons, QList<QMessageBox::Icon>(2, QMessageBox::NoIcon)) << "OK boxes without a sign";
}

/// Every display but the last spans the day, the last its first hour; the first has only three hours'
/// grid lines. The curves repeat each cycle over the whole picture.
TEST_F(HeatPlant, TheCyclingPictureSpansTheDayOrItsFirstHour) {
    struct Case {
        int display;
        double left, right, plotRight;
        int gridHours;
    };
    for (const Case& c : {Case{0, -1, 25, 24, 3}, Case{1, -1, 25, 24, 24}, Case{3, -1, 25, 24, 24},
                          Case{4, -0.05, 1.05, 1, 1}}) {
        const CycleFrame frame = cycleFrame(c.display);
        EXPECT_EQ(std::tuple(frame.left, frame.right, frame.plotRight, frame.gridHours),
                  std::tuple(c.left, c.right, c.plotRight, c.gridHours))
            << c.display;
    }

    install(true, 2);
    HeatPumpTest dialog(system().units[0], nullptr, nullptr);
    dialog.test().Draw = {true, false, false, false, false, false};
    const auto reach = [&](int display) {
        dialog.test().Displaytype = display;
        dialog.recalculate();
        EXPECT_TRUE(dialog.test().cycles[0]) << display;
        const Chart& chart = control<ChartView>(dialog, "Graf").chart();
        double last = 0;
        for (const LineSeries& line : chart.lines)
            if (line.stroke.colour == dialog.test().colours[0])
                for (const QPointF& point : line.points) last = std::max(last, point.x());
        return last;
    };
    const double day = reach(0);
    EXPECT_GT(day, 24) << "three cycles' grid, but the day's curve";
    EXPECT_LE(day, 25);
    double peak = -100;
    for (const LineSeries& line : control<ChartView>(dialog, "Graf").chart().lines)
        if (line.stroke.colour == dialog.test().colours[0])
            for (const QPointF& point : line.points) peak = std::max(peak, point.y());
    const std::vector<float>& curve = dialog.test().cycles[0]->curve;
    EXPECT_FLOAT_EQ(peak, *std::max_element(curve.begin(), curve.end())) << "each cycle's stop is drawn";
    const double hour = reach(4);
    EXPECT_GT(hour, 1);
    EXPECT_LE(hour, 1.05);

    // A cycle of n seconds closes at its second n + 1 with its last temperature, where the next copy starts.
    const HeatPumpCycle& cycle = *dialog.test().cycles[0];
    const auto drawnAt = [&](int second, float temp) {
        for (const LineSeries& line : control<ChartView>(dialog, "Graf").chart().lines)
            if (line.stroke.colour == dialog.test().colours[0])
                for (const QPointF& point : line.points)
                    if (std::abs(point.x() - second / 3600.0) < 1e-9 && point.y() == temp) return true;
        return false;
    };
    ASSERT_LT(2 * cycle.cycleTime, 3600);
    EXPECT_TRUE(drawnAt(cycle.cycleTime + 1, cycle.curve.back()));
    EXPECT_TRUE(drawnAt(cycle.cycleTime + 1, cycle.curve.front())) << "the second copy's first second";
    EXPECT_TRUE(drawnAt(2 * cycle.cycleTime + 1, cycle.curve.front()));
}

}  // namespace

namespace {

/// The curves' list names the one preset twice after the typed table, and either entry gives its curves.
TEST(HeatPumpCurves, EitherEntryOfThePresetGivesItsCurves) {
    HeatPump dialog(nullptr);
    dialog.show();
    ASSERT_EQ(control<QComboBox>(dialog, "SelectPump").count(), 3);
    for (int entry : {1, 2}) {
        HeatPump pump(nullptr);
        pump.choosePreset(entry);
        const CopFactorTable& table = pump.state().table;
        EXPECT_FLOAT_EQ(table.COP, 3) << entry;
        EXPECT_FLOAT_EQ(table.cop(0, 2), 9) << entry;  // 70 °C at 10 °C brine: 3 × 3
        EXPECT_EQ(table.Brine[0], -10) << entry;
    }
}

/// Each row of the curves' table carries its curve's colour; the table closes by its one "OK".
TEST(HeatPumpCurves, TheTableRowsCarryTheirCurvesColours) {
    CopFactorTable table;
    table.useRow(3, true);
    CopTableDialog dialog(table, nullptr);
    dialog.show();
    EXPECT_EQ(control<QLabel>(dialog, "Colo0").palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(control<QLabel>(dialog, "Colo3").palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(control<QLabel>(dialog, "Colo3").isVisible());
    EXPECT_FALSE(control<QLabel>(dialog, "Colo4").isVisible()) << "its row is not in use";
    EXPECT_EQ(dialog.buttonBox()->buttons().size(), 1);
}

/// The notes on the standards' ratings are Swedish in any language.
TEST(HeatPumpCurves, TheRatingNotesStaySwedish) {
    const InEnglish english;
    HeatPump dialog(nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("COP (B0/35) Enligt EN 255 inkl. cirkulationspumpar."));
}

// The editor's boxes and lists carry no captions of their own, nor does the curves' table.
TEST(HeatPumpCurves, TheEditorAddsNoCaptions) {
    HeatPump dialog(nullptr);
    CopTableDialog table({}, nullptr);
    RatingListDialog lists(nullptr);
    dialog.show(), table.show(), lists.show();
    const QStringList captions = captionsIn(dialog) + captionsIn(table);
    for (int text : {29583, 29587, 29595, 29597, 29573})
        EXPECT_FALSE(captions.contains(Strings(text))) << text;
    EXPECT_TRUE(control<QTreeWidget>(dialog, "IndataPoints_List").isHeaderHidden());
    EXPECT_TRUE(control<QTreeWidget>(lists, "SelectFromList_L").isHeaderHidden());
}

// The point's fields are never grey: they start with their own texts, a click on a point fills them, and
// after a list is loaded they keep what they showed until a point is clicked. With none chosen an edit
// reaches no point.
TEST(HeatPumpCurves, ThePointFieldsKeepTheirTextsUntilAPointIsClicked) {
    HeatPump dialog(nullptr);
    dialog.show();
    const auto shown = [&] {
        QStringList texts;
        for (const char* name : {"Control", "PowerIn", "COP", "PowerOut", "HC_TB", "B_TB"})
            texts << shownText(dialog, name);
        return texts;
    };
    EXPECT_EQ(shown(), QStringList({"50", "10", "3", "10", "-", "-"}));
    for (const char* name : {"Name_TB", "Control", "HC_TB", "B_TB"})
        EXPECT_TRUE(control<QWidget>(dialog, name).isEnabled()) << name;
    const std::vector<HEATPUMP_EN_Class> before = dialog.state().points.points;
    type(dialog, "PowerOut", "12");
    EXPECT_EQ(dialog.state().points.points, before) << "no point is chosen";

    chooseRow(dialog, "IndataPoints_List", 1);
    const HEATPUMP_EN_Class clicked = dialog.state().points.points[1];
    EXPECT_EQ(shownText(dialog, "HC_TB"), fieldText(clicked.HeatCarrierTemp));
    dialog.loadList(0);  // "IVT X15", whose points lie at 35 °C and more
    EXPECT_EQ(shownText(dialog, "HC_TB"), fieldText(clicked.HeatCarrierTemp));
    EXPECT_EQ(shownText(dialog, "Name_TB"), clicked.Name);
    chooseRow(dialog, "IndataPoints_List", 0);
    EXPECT_EQ(shownText(dialog, "HC_TB"), "35");
    EXPECT_EQ(shownText(dialog, "Name_TB"), "30Hz(B0/35)");
}

/// The point count stands in a box; a built-in list is loaded by its "ok" alone, not by opening its entry.
TEST(HeatPumpCurves, TheCountStandsInABoxAndOnlyOkLoadsAList) {
    HeatPump dialog(nullptr);
    RatingListDialog lists(nullptr);
    dialog.show(), lists.show();
    EXPECT_EQ(control<QLineEdit>(dialog, "IndataPoints_Nr_TB").text(),
              QString::number(dialog.state().points.PointsNr()));
    auto& entries = control<QTreeWidget>(lists, "SelectFromList_L");
    emit entries.itemActivated(entries.topLevelItem(0), 0);
    EXPECT_TRUE(lists.isVisible());
    EXPECT_NE(lists.result(), QDialog::Accepted);
}

/// The chart follows each change in the table of factors while the table is open, and keeps it however the
/// table is closed.
TEST(HeatPumpCurves, TheChartFollowsTheTableWhileItIsOpen) {
    HeatPump dialog(nullptr);
    dialog.show();
    float whileOpen = 0;
    User user;
    user.inDialog([&](QDialog& table) {
        type(table, "Data0", "2");
        whileOpen = dialog.state().table.Data[0];
        table.reject();
    });
    click(dialog, "ShowCurves");
    EXPECT_FLOAT_EQ(whileOpen, 2);
    EXPECT_FLOAT_EQ(dialog.state().table.Data[0], 2);
}

/// The eighth curve shows on the white chart, and brine temperatures typed falling leave the axis to scale
/// itself.
TEST(HeatPumpCurves, TheEighthCurveShowsAndAFlatBrineAxisScalesItself) {
    EXPECT_NE(copCurveColour(7), QColor(Qt::white));
    CopFactorTable table;
    EXPECT_TRUE(copCurveChart(table).x.scale) << "rising brine temperatures fix the axis";
    table.Brine[std::size_t(table.lastColumn())] = table.Brine[0] - 1;
    EXPECT_FALSE(copCurveChart(table).x.scale);
}

TEST(HeatPumpCurves, TheirWordsAreSpeltRight) {
    const std::pair<int, const char*> texts[]{
        {29586, "Driftpunkt"},
        {29593, "Data enligt standard"},
        {29550, "Brinetemp [C]"},
        {23012, "Total effekt är ca 15 kW"},
        {23013, "Nominell Avgiven värmeeffekt (B0/35) Enligt EN 14511."},
        {23014, "Avgiven värmeeffekt (B0/W35) Enligt EN 255 inkl. cirkulationspumpar."},
        {23015, "COP (B0/35) Enligt EN 14511."}};
    for (const auto& [number, text] : texts) EXPECT_EQ(Strings(number), text) << number;
}

/// The pump's own command row, and the built-in lists' "ok", shown once a list is chosen, beside "Avbryt".
TEST(HeatPumpCurves, TheirCommandRowsReadAsTheDialogNamesThem) {
    HeatPump dialog(nullptr);
    RatingListDialog lists(nullptr);
    dialog.show(), lists.show();
    const QStringList pump = captionsIn(dialog);
    EXPECT_TRUE(pump.contains("OK") && pump.contains("CANCEL")) << pump.join(", ").toStdString();
    QPushButton& ok = *lists.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(ok.text(), "ok");
    EXPECT_EQ(lists.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
    EXPECT_FALSE(ok.isVisible());
    chooseRow(lists, "SelectFromList_L", 0);
    EXPECT_TRUE(ok.isVisible());
}

TEST(HeatPlantLibrary, ListsTheNamedTextFilesOfItsFolderAfterNew) {
    const QString folder = freshFolder();
    writeFile(folder + "/pump.qh5heatp", "QH5 HEATPLANT FILE\r\nName Pump 1\r\nId 3\r\n");
    writeFile(folder + "/stored.qh5heatp", "no header\r\nName Other\r\n");
    writeFile(folder + "/nameless.qh5heatp", "QH5 HEATPLANT FILE\r\nId 4\r\n");
    writeFile(folder + "/empty.qh5heatp", "QH5 HEATPLANT FILE\r\nId 5\r\nName \r\n");
    // A file without a name line is listed as "0", as a missing key reads; one whose name is empty, or one
    // without the header, is not.
    EXPECT_EQ(libraryNames(folder), (QStringList{Strings(29991), "0", "Pump 1"}));
}

}  // namespace

namespace {

class HeatPlantPanels : public testing::Test {
protected:
    PlantUnitDraft boiler() {
        PlantUnitDraft draft;
        draft.unit = standardUnit(workspace.libraries().EnergyCatalogue, oilBoiler);
        draft.unit.curves.PowerType = 2;
        draft.unit.curves.NrOfSetPointP = 12;
        for (int i = 1; i <= 12; ++i) draft.unit.curves.POwer(i) = float(i);
        draft.advanced = true;
        return draft;
    }
    TestWorkspace workspace;
};

TEST_F(HeatPlantPanels, TheGridShowsTheLastThreePointsAndItsRowsFollowTheScrollBar) {
    PlantUnitDialog dialog(boiler(), workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("ok") && captionsIn(dialog).contains("Cancel"));
    EXPECT_EQ(shownText(dialog, "MValueP0"), "10");  // points 10, 11 and 12
    control<QScrollBar>(dialog, "ScrollP").setValue(10);
    EXPECT_EQ(shownText(dialog, "MValueP0"), "8");
    type(dialog, "MValueP0", "0,85");
    EXPECT_FLOAT_EQ(dialog.draft().unit.curves.POwer(8), 0.85f);
    // Fewer points keep the others for later.
    type(dialog, "NrOfPointP", "5");
    click(dialog, "IncPlusP");
    EXPECT_EQ(dialog.draft().unit.curves.NrOfSetPointP, 6);
    EXPECT_FLOAT_EQ(dialog.draft().unit.curves.POwer(6), 6);
    // Four points: the bar beside the rows runs from 3 to 4 and stands at 4, on points 2 to 4.
    type(dialog, "NrOfPointP", "4");
    const QScrollBar& bar = control<QScrollBar>(dialog, "ScrollP");
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.value()), std::tuple(3, 4, 4));
    EXPECT_EQ(shownText(dialog, "MValueP0"), "2");
}

// The efficiency is per the fuel's unit, "kW/" alone while none is given; the priority tab notes an energy
// to store that nothing reads.
TEST_F(HeatPlantPanels, TheEfficiencyIsPerTheFuelsUnitAndThePriorityTabNotesAnEnergyToStore) {
    for (const bool advanced : {false, true}) {
        PlantUnitDraft draft = boiler();
        draft.advanced = advanced;
        draft.unit.curves.EffiType = 0;
        PlantUnitDialog dialog(draft, workspace, nullptr);
        dialog.show();
        control<QTabWidget>(dialog, {}).setCurrentIndex(advanced ? 1 : 0);
        EXPECT_TRUE(captionsIn(dialog).contains("kW/")) << advanced;
        type(dialog, advanced ? "FuelSort" : "FuelSortsim", "m³");
        EXPECT_TRUE(captionsIn(dialog).contains("kW/m³")) << advanced;
    }
    PlantUnitDialog dialog(boiler(), workspace, nullptr);
    dialog.show();  // on its priority tab
    EXPECT_TRUE(captionsIn(dialog).contains("akumulerbar energimängd"));
    EXPECT_TRUE(captionsIn(dialog).contains("kWh"));
    type(dialog, "AckEnergi", "12");
    EXPECT_EQ(dialog.draft().AckEnergi, 12);
}

// In any language the heat pump is chosen by "välj värmepump", and the priority list names its consumers
// without numbering them.
TEST_F(HeatPlantPanels, ThePumpsButtonKeepsItsWordsAndThePrioritiesAreNotNumbered) {
    const InEnglish english;
    PlantUnitDialog dialog(boiler(), workspace, nullptr);
    dialog.show();  // on its priority tab
    const QStringList priorities = captionsIn(dialog);
    EXPECT_TRUE(priorities.contains("akumulerbar energimängd"));
    for (const char* number : {"1", "2", "3"}) EXPECT_FALSE(priorities.contains(number)) << number;
    control<QTabWidget>(dialog, {}).setCurrentIndex(0);
    EXPECT_EQ(control<QAbstractButton>(dialog, "selectheatpump").text(), "välj värmepump");
}

// "Lagra Enhet" stores the unit as the system holds it, not the edits that the panel's ok has not yet taken.
TEST_F(HeatPlantPanels, StoringTheUnitWritesItAsTheSystemHoldsIt) {
    const PlantUnitDraft draft = boiler();
    PlantUnitDialog dialog(draft, workspace, nullptr);
    dialog.show();
    control<QTabWidget>(dialog, {}).setCurrentIndex(0);
    type(dialog, "OptionText0", "Ny panna");
    // The unit is stored over a file that is there, without a question: the dialog takes no new name.
    const QString path = freshFolder() + "/unit.qh5heatp";
    writeFile(path, "an older unit");
    User user;
    user.inDialog([](QDialog& files) {
        EXPECT_EQ(static_cast<QFileDialog&>(files).fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(static_cast<QFileDialog&>(files).testOption(QFileDialog::DontConfirmOverwrite));
        files.reject();
    });
    user.answers({});  // No file was saved
    user.picksFile(path);
    click(dialog, "SavePrimSource");
    click(dialog, "SavePrimSource");
    const PrimärEnergiUnits stored =
        loadUnitFile(path, UnitFile::HeatPlant, workspace.libraries().EnergyCatalogue);
    EXPECT_EQ(stored.Name, draft.unit.Name);
    EXPECT_EQ(dialog.draft().unit.Name, "Ny panna");
}

TEST_F(HeatPlantPanels, TheSimpleFormKeepsNameFuelAndEfficiencyAndLeavesTheCurvesOut) {
    PlantUnitDraft draft = boiler();
    draft.advanced = false;
    PlantUnitDialog dialog(draft, workspace, nullptr);
    dialog.show();
    type(dialog, "OptionText1", "Panna");
    type(dialog, "SEffisim", "0,9");
    ASSERT_TRUE(pressOk(dialog));
    const PrimärEnergiUnits unit = dialog.accepted();
    EXPECT_EQ(unit.Name, "Panna");
    EXPECT_FLOAT_EQ(unit.curves.SEffi, 0.9f);
    EXPECT_EQ(unit.curves.PowerType, 0);
    EXPECT_EQ(unit.retained.Advance, 0);
    EXPECT_EQ(unit.curves.NrOfSetPointP, 12);  // the points stay as they were
}

TEST_F(HeatPlantPanels, TheAdvancedFormStartsUnlimitedAndConstantAndOffersAHeatPumpBesideIt) {
    PlantUnitDraft draft = boiler();
    draft.advanced = false;
    draft.unit.curves.EffiType = 2;
    PlantUnitDialog dialog(draft, workspace, nullptr);
    dialog.show();
    type(dialog, "OptionText1", "Panna");
    click(dialog, "Avancerat");
    EXPECT_EQ(dialog.draft().unit.curves.PowerType, 0);  // unlimited
    EXPECT_EQ(dialog.draft().unit.curves.EffiType, 0);   // constant
    EXPECT_EQ(shownText(dialog, "OptionText0"), "Panna");

    PlantUnitDialog curve(boiler(), workspace, nullptr);
    curve.show();
    control<QTabWidget>(curve, {}).setCurrentIndex(0);
    click(curve, "selectheatpump");
    click(curve, "selectheatpump");
    const QList<HeatPump*> pumps = childrenOfKind<HeatPump>(&curve, Qt::FindDirectChildrenOnly);
    ASSERT_EQ(pumps.size(), 1);
    EXPECT_FALSE(pumps.front()->isModal());
    EXPECT_TRUE(pumps.front()->isVisible());
}

TEST_F(HeatPlantPanels, UntickingTheFirstLevelLeavesEveryConsumerAndTheThirdBringsBackAll) {
    PlantUnitDraft draft = boiler();
    draft.advanced = false;
    PlantUnitDialog dialog(draft, workspace, nullptr);
    dialog.show();
    const auto ticks = [&dialog] {
        std::array<bool, 3> ticked{};
        for (int level = 1; level <= 3; ++level)
            ticked[std::size_t(level - 1)] =
                control<QCheckBox>(dialog, QString("PrioUsesim%1").arg(level)).isChecked();
        return ticked;
    };
    EXPECT_EQ(ticks(), (std::array{true, false, false}));  // the first level alone, to begin with
    click(dialog, "PrioUsesim1");
    EXPECT_EQ(ticks(), (std::array{false, false, false}));
    EXPECT_FALSE(control<QCheckBox>(dialog, "PrioUsesim2").isEnabled());
    click(dialog, "PrioUsesim1");
    click(dialog, "PrioUsesim2");
    click(dialog, "PrioUsesim3");
    EXPECT_EQ(ticks(), (std::array{true, true, true}));
    click(dialog, "PrioUsesim1");
    EXPECT_EQ(dialog.draft().priorities.served, 0);  // as shown
}

TEST_F(HeatPlantPanels, ALimitsFieldsStandUnderItsBoxWithTheirUnitsAlone) {
    PlantUnitDraft draft = boiler();
    draft.unit.curves.PowerType = 4;  // by the solar radiation
    draft.unit.curves.MinPowerCH = draft.unit.curves.MinPowerTempCH = 1;
    PlantUnitDialog dialog(draft, workspace, nullptr);
    dialog.show();
    control<QTabWidget>(dialog, {}).setCurrentIndex(0);
    const QStringList shown = captionsIn(dialog);
    EXPECT_TRUE(shown.contains("W/m2")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("effekt under denna Solinstrålning är"));
    for (int added : {29677, 29684, 29726, 29732}) EXPECT_FALSE(shown.contains(Strings(added))) << added;
    const InEnglish english;
    PlantUnitDialog again(draft, workspace, nullptr);
    again.show();
    EXPECT_EQ(again.buttonBox()->button(QDialogButtonBox::Ok)->text(), "ok");
}

TEST_F(HeatPlantPanels, TheHotWaterFlowReadsOkAndCancel) {
    HotWaterFlowDialog dialog(60, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

TEST_F(HeatPlantPanels, OneBreakPointStandsWithoutItsNumberAndTwoBringTheBarBesideIt) {
    FlowCurve curve;
    curve.breakPoints = {{-5, 55, 45}, {5, 40, 33}};
    FlowCurveDialog dialog("Radiatorer", curve, nullptr);
    dialog.show();
    const auto shown = [&dialog](const QString& name) { return control(dialog, name).isVisibleTo(&dialog); };
    const QScrollBar& bar = control<QScrollBar>(dialog, "VScroll2");
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_TRUE(shown("VScroll2"));
    EXPECT_TRUE(shown("Snnr"));
    EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.value()), std::tuple(1, 2, 1));
    control<QScrollBar>(dialog, "VScroll2").setValue(2);
    EXPECT_EQ(shownText(dialog, "Snnr"), "2");
    EXPECT_EQ(shownText(dialog, "breakFram"), "40");
    type(dialog, "FramLedningsBryt", "1");
    EXPECT_TRUE(shown("breakOut"));
    EXPECT_FALSE(shown("VScroll2"));
    EXPECT_FALSE(shown("Snnr"));
    EXPECT_EQ(shownText(dialog, "breakOut"), "-5");
    type(dialog, "FramLedningsBryt", "0");
    EXPECT_FALSE(shown("breakOut"));
}

// A red line runs down the flow column and a blue one down the return column, between the boxes; the blue one
// goes with the return column. Each begins above its column's head, 4140 twips from the panel's top where the
// cold end's boxes, 315 twips high, stand at 4560 and the heads at 4320: four thirds of a box's height above
// the cold end's box, and so through the head.
TEST_F(HeatPlantPanels, LinesRunDownTheFlowAndReturnColumnsFromAboveTheirHeads) {
    FlowCurve curve;
    curve.ReturShow = true;
    FlowCurveDialog dialog("Radiatorer", curve, nullptr);
    dialog.show();
    const auto colourBetweenTheEnds = [&dialog](const char* column) {
        const QWidget& cold = control(dialog, QString("cold") + column);
        const QWidget& warm = control(dialog, QString("warm") + column);
        const QPoint below = cold.mapTo(&dialog, QPoint(cold.width() / 2, cold.height() + 2));
        const QPoint above = warm.mapTo(&dialog, QPoint(warm.width() / 2, -2));
        const QImage picture = dialog.grab().toImage();
        return std::pair(picture.pixelColor(below), picture.pixelColor(above));
    };
    EXPECT_EQ(colourBetweenTheEnds("Fram"), std::pair(QColor(Qt::red), QColor(Qt::red)));
    EXPECT_EQ(colourBetweenTheEnds("Retur"), std::pair(QColor(Qt::blue), QColor(Qt::blue)));
    const QImage picture = dialog.grab().toImage();
    for (const auto& [column, head, colour] : {std::tuple{"Fram", "Framledningstemp", QColor(Qt::red)},
                                               std::tuple{"Retur", "Returtemp", QColor(Qt::blue)}}) {
        SCOPED_TRACE(head);
        const QWidget& cold = control(dialog, QString("cold") + column);
        const QPoint top = cold.mapTo(&dialog, QPoint(cold.width() / 2, -cold.height() * 4 / 3));
        EXPECT_EQ(picture.pixelColor(top + QPoint(0, 1)), colour);
        EXPECT_NE(picture.pixelColor(top - QPoint(0, 2)), colour);
        const QLabel* label = nullptr;
        for (const QLabel* candidate : dialog.findChildren<QLabel*>())
            if (candidate->text() == head && candidate->isVisibleTo(&dialog)) label = candidate;
        ASSERT_NE(label, nullptr);
        const QRect area(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        int struck = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) struck += picture.pixelColor(x, y) == colour;
        EXPECT_GT(struck, 0) << "the line runs through the head";
    }
    click(dialog, "ReturShow");
    EXPECT_NE(colourBetweenTheEnds("Retur").first, QColor(Qt::blue));
    EXPECT_EQ(colourBetweenTheEnds("Fram").first, QColor(Qt::red));
}

TEST_F(HeatPlantPanels, AFlowCurveOutOfOrderIsRefusedAndTheDialogStays) {
    FlowCurve curve;
    curve.breakPoints = {{-5, 55, 45}};
    User user;
    user.acknowledges();
    FlowCurveDialog dialog("Radiatorer", curve, nullptr);
    dialog.show();
    type(dialog, "breakOut", "-18,4");  // below the cold end's whole number, -18
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_EQ(user.messages.size(), 1);
    type(dialog, "breakOut", "-17,6");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_FLOAT_EQ(dialog.draft().breakPoints[0].outdoor, -17.6f);
}

}  // namespace
