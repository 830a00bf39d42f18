/*
 * Checks how a building's heat losses are shown, row by row, on screen, in print, in copied text
 * and in an exported sheet, and supplies pictures and printouts of them for a gallery. The helpers
 * commit a building to a TestWorkspace, whose run() gives the result that windows, LossTables and
 * printing functions read. Window tests drive controls by object name and then compare the
 * window's table() and choice() with what is visible. Page tests either collect the printed text
 * or paint into an image and probe single pixels at positions given in centimetres. The building
 * has to be committed before a window is opened or a table is built from the run.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/texts.h"
#include "printing/pages/page.h"
#include "printing/results/energy_distribution_sheets.h"
#include "project/defaults/new_project.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/swatch.h"
#include "ui/results/distribution/energy_distribution_export.h"
#include "ui/results/distribution/energy_distribution_window.h"

namespace {

using namespace lossRow;

/// A building whose only windows face east.
void eastWindowsOnly(Project& project) {
    // Every facade is written, the other three with 0, so no window area from the default project
    // is left over.
    for (Facade facade : facades)
        project.building.windows.Bv_Window(facade).area = facade == Facade::East ? 60 : 0;
    // The areas above are given facade by facade, so the input mode is set to match them.
    project.building.windows.Bl_Window.area = FacadeInputMode::PerFacade;
}

// Builds a fresh project from the workspace's own energy catalogue and commits it. Later calls to
// workspace.run() are meant to see this building, so call this before anything that reads the
// result.
void useBuilding(TestWorkspace& workspace, DefaultBuilding building, bool lopsided = false) {
    Project project = NewProject(building, workspace.libraries().EnergyCatalogue);
    if (lopsided) eastWindowsOnly(project);
    workspace.commit(project, "building");
}

// Shows the window first and then clicks the named controls in the order given, so each tick goes
// through the same path as a user's. The window has no parent: the tests take ownership by
// wrapping the pointer in a unique_ptr, and a caller that drops it leaks the window.
EnergyDistributionWindow* opened(TestWorkspace& workspace, std::initializer_list<const char*> ticks) {
    auto* window = new EnergyDistributionWindow(workspace, nullptr);
    window->show();
    for (const char* name : ticks) click(*window, name);
    return window;
}

// Commits the building before the window is opened on the workspace. The detailed variant also
// ticks the day and night columns, so one picture covers both options; the plain one shows the
// window as it opens.
QWidget* distribution(TestWorkspace& workspace, DefaultBuilding building, bool detailed,
                      bool lopsided = false) {
    useBuilding(workspace, building, lopsided);
    if (detailed) return opened(workspace, {"Detail", "DayP"});
    return opened(workspace, {});
}

// Copy mode has to be started before its options are shown. The building is whatever the workspace
// holds, as nothing is committed here.
QWidget* inCopyMode(TestWorkspace& workspace) {
    EnergyDistributionWindow* window = opened(workspace, {"DayP"});
    window->startCopyMode();
    window->showCopyOptions();
    return window;
}

// Commits the building at once but prints later: the returned function carries its own copy of the
// result, so it does not look at the workspace again when it is called.
Printout sheet(TestWorkspace& workspace, DefaultBuilding building, bool detailed, bool lopsided = false) {
    useBuilding(workspace, building, lopsided);
    return [set = workspace.run()->RunResult, detailed](PrintJob& job) {
        printDistributionSheet(job, set, {.detailed = detailed, .dayAndNight = true});
    };
}

// Unlike sheet(), this commits no building and uses the workspace's current one. The finished
// table is captured by value, so it outlives this call.
Printout graph(TestWorkspace& workspace, bool detailed) {
    const LossTable table(workspace.run()->RunResult, {.detailed = detailed, .dayAndNight = true});
    return [table](PrintJob& job) { printDistributionGraph(job, table); };
}

/// The share of the row that loses most over the whole day, as a printout writes it.
QString largestShare(TestWorkspace& workspace, bool detailed, ShareStyle style = ShareStyle::Sheet) {
    // Day and night are switched on here as in sheet() and graph(), so the text is looked up in a
    // table made with the same choice as the printout it is searched for in.
    const LossTable table(workspace.run()->RunResult, {.detailed = detailed, .dayAndNight = true});
    // Starts at row 0 and moves on only for a strictly larger value, so the first of equal rows
    // wins: 30, 45, 45 gives row 1.
    int largest = 0;
    for (int row = 1; row < lossRowCount; ++row)
        if (table.barValue(row, DayPart::WholeDay) > table.barValue(largest, DayPart::WholeDay))
            largest = row;
    return table.text(largest, DayPart::WholeDay, style);
}

/// The lines of a printed text that hold `word`.
QStringList linesWith(const QString& text, const QString& word) {
    // Each line found is trimmed and its runs of spaces become one, so callers can test for
    // endings such as " 0" whatever the spacing of the columns. Lines keep their order in the
    // print, which callers use to tell groups apart.
    QStringList found;
    for (const QString& line : text.split('\n'))
        if (line.contains(word)) found << line.simplified();
    return found;
}

}  // namespace

// The name workspace in these entries comes from the macro, not from this file. Each entry is an
// expression that commits its building, where it needs a particular one, and then opens the
// window.
GALLERY_WINDOW(EnergyDistributionOffice, distribution(workspace, DefaultBuilding::Office, false))
GALLERY_WINDOW(EnergyDistributionOfficeDetailed, distribution(workspace, DefaultBuilding::Office, true))
GALLERY_WINDOW(EnergyDistributionApartments, distribution(workspace, DefaultBuilding::Apartments, false))
GALLERY_WINDOW(EnergyDistributionApartmentsDetailed,
               distribution(workspace, DefaultBuilding::Apartments, true))
GALLERY_WINDOW(EnergyDistributionSchool, distribution(workspace, DefaultBuilding::School, false))
GALLERY_WINDOW(EnergyDistributionSchoolDetailed, distribution(workspace, DefaultBuilding::School, true))
GALLERY_WINDOW(EnergyDistributionEastWindowsOnly,
               distribution(workspace, DefaultBuilding::Office, true, true))
GALLERY_WINDOW(EnergyDistributionInWhPerM2, opened(workspace, {"ABS_CH", "DayP"}))
GALLERY_WINDOW(EnergyDistributionCopyMode, inCopyMode(workspace))

GALLERY_PRINTOUT(EnergyDistributionSheetOffice,
                 (Strings(7355), Strings(7357), Strings(7359), largestShare(workspace, false)),
                 sheet(workspace, DefaultBuilding::Office, false))
GALLERY_PRINTOUT(EnergyDistributionSheetApartments,
                 (Strings(7355), Strings(7357), Strings(7359), largestShare(workspace, false)),
                 sheet(workspace, DefaultBuilding::Apartments, false))
GALLERY_PRINTOUT(EnergyDistributionSheetSchool,
                 (Strings(7355), Strings(7357), Strings(7359), largestShare(workspace, false)),
                 sheet(workspace, DefaultBuilding::School, false))
GALLERY_PRINTOUT(EnergyDistributionSheetEastWindowsOnly,
                 (Strings(7355), Strings(7357), Strings(7359), largestShare(workspace, false)),
                 sheet(workspace, DefaultBuilding::Office, false, true))
GALLERY_PRINTOUT(EnergyDistributionDetailedSheetOffice,
                 (Strings(7361), Strings(7357), Strings(7359), largestShare(workspace, true)),
                 sheet(workspace, DefaultBuilding::Office, true))
GALLERY_PRINTOUT(EnergyDistributionDetailedSheetApartments,
                 (Strings(7361), Strings(7357), Strings(7359), largestShare(workspace, true)),
                 sheet(workspace, DefaultBuilding::Apartments, true))
GALLERY_PRINTOUT(EnergyDistributionDetailedSheetSchool,
                 (Strings(7361), Strings(7357), Strings(7359), largestShare(workspace, true)),
                 sheet(workspace, DefaultBuilding::School, true))
GALLERY_PRINTOUT(EnergyDistributionDetailedSheetEastWindowsOnly,
                 (Strings(7361), Strings(7357), Strings(7359), largestShare(workspace, true)),
                 sheet(workspace, DefaultBuilding::Office, true, true))
GALLERY_PRINTOUT(EnergyDistributionGraph,
                 (Strings(7300), Strings(7303), Strings(7308),
                  largestShare(workspace, false, ShareStyle::Window)),
                 graph(workspace, false))
GALLERY_PRINTOUT(EnergyDistributionDetailedGraph,
                 (Strings(7300), Strings(7303), Strings(7308),
                  largestShare(workspace, true, ShareStyle::Window)),
                 graph(workspace, true))

TEST(EnergyDistributionWindow, OpensOnTheLossesOfTheHeatingInPercent) {
    // The window is opened without a single click, so what follows is its state before the user
    // has touched anything.
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    EXPECT_EQ(window->choice(), DistributionChoice{});
    // The list holds the ways of the heat. Entry 0 is both ways summed, as
    // BothWaysTogetherAreTheSumOfEachWay shows, so the window does not open on the first entry.
    EXPECT_EQ(control<QComboBox>(*window, "TypeD").count(), 3);
    EXPECT_EQ(control<QComboBox>(*window, "TypeD").currentIndex(), 1);
    // Day values stay hidden until DayP is ticked. Totvarde6 is the label that disappears once
    // ventilation is left out, so here it shows that ventilation counts from the start.
    EXPECT_FALSE(control<QLabel>(*window, "Dagvarde0").isVisible());
    EXPECT_TRUE(control<QLabel>(*window, "Totvarde6").isVisible());
    // The keys beside the rows show the bars' colours, but the floor's is brown where its bar is orange.
    EXPECT_EQ(control<Swatch>(*window, QString("Swatch%1").arg(Floor)).colour(), QColor(128, 64, 0));
    EXPECT_EQ(control<Swatch>(*window, QString("Swatch%1").arg(lossRow::Roof)).colour(), QColor(0, 255, 0));

    // Every piece of the whole day's bar, and the pie, add up to all of the loss. The pieces and the total
    // are kept in single precision, about seven digits, so the pieces meet the total to a few parts in ten
    // million.
    const LossTable& table = window->table();
    // barParts gives the pieces that the current choice draws, and rowOfPart with false maps each
    // to its row in the summary table. For a sum of 100, one part in ten million is 1e-5, hence
    // the tolerance below.
    double bar = 0;
    for (LossPart part : barParts(table.choice()))
        bar += table.barValue(rowOfPart(part, false), DayPart::WholeDay);
    EXPECT_NEAR(bar, 100, 1e-5);
    // The pie's four shares begin with transmission and ventilation and end with the drained
    // water. Their sum is held to 1e-9, far closer than the bar's, so rounding them to single
    // precision would fail here.
    const std::array<double, 4> pie = table.pie();
    EXPECT_NEAR(pie[0] + pie[1] + pie[2] + pie[3], 100, 1e-9);
    EXPECT_GT(pie[0], 0);

    // Both clicks change what the table holds, so the loop below asks the window for its table
    // again instead of using the reference taken above.
    click(*window, "DayP");
    click(*window, "Detail");
    // Goes through all rows, summary and detailed alike: a row with 12 by day and 8 by night must
    // have 20 for the whole day.
    for (int row = 0; row < lossRowCount; ++row)
        EXPECT_NEAR(
            window->table().barValue(row, DayPart::Day) + window->table().barValue(row, DayPart::Night),
            window->table().barValue(row, DayPart::WholeDay), 1e-5)
            << row;
}

TEST(EnergyDistributionWindow, ItsUnnumberedCaptionsReadTheSameInEveryLanguage) {
    TestWorkspace workspace;
    // English is chosen before the window is built, so a caption that followed the language would
    // differ from the Swedish words expected below.
    const InEnglish english;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // The texts are compared character by character; the double space in the caption of Command2
    // is part of what is expected.
    const std::pair<const char*, const char*> captions[]{
        {"ABS_CH", "Visa energier i Wh/m²"},      {"excel", "> excel (eng)"},
        {"Command2", "Beräkna  transmission"},    {"Vent", "Räkna med ventilation"},
        {"Check1", "Räkna med avloppsförluster"}, {"Ok", "Ok"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(control<QAbstractButton>(*window, name).text(), caption) << name;
    EXPECT_EQ(shownText(*window, "EnergySort0"), "* = Wh/m²,year");
    // The menus' own entries, and those that stand in their place while the chart is copied.
    QStringList entries;
    // Actions that merely open a submenu, and those without text such as separators, are left out,
    // so only entries the user can choose remain.
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->menu() && !action->text().isEmpty()) entries << action->text();
    for (const char* entry :
         {"print graph", "kopiera graf", "kopiera text", "Kopiera", "avbryt", "egenskaper"})
        EXPECT_TRUE(entries.contains(entry)) << entry << " in " << entries.join(", ").toStdString();
    // Edit holds Delete and Cut, without commands, above Copy.
    QStringList edit;
    // The menu is found by its title. If no menu had it the list would stay empty, and if two had
    // it their entries would run together; either way the comparison below fails.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == Strings(45))
            for (QAction* action : menu->actions()) edit << action->text();
    EXPECT_EQ(edit, (QStringList{Strings(46), Strings(47), Strings(48)}));
}

// File and Edit are never shown, before, in and after the copy mode; the copy's own three stand only in it.
TEST(EnergyDistributionWindow, ItsFileAndEditMenusStayOutOfSight) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // Reads the menu bar afresh at each call and returns the visible titles in their order on the
    // bar, so the same check serves before, during and after copy mode.
    const auto shown = [&window] {
        QStringList titles;
        for (QAction* top : window->findChild<QMenuBar*>()->actions())
            if (top->isVisible()) titles << top->text();
        return titles;
    };
    EXPECT_EQ(shown(), QStringList());
    window->startCopyMode();
    EXPECT_EQ(shown(), (QStringList{"Kopiera", "avbryt", "egenskaper"}));
    // Leaving the mode must take away its three entries without bringing File and Edit into sight,
    // so the bar is empty again.
    window->leaveCopyMode();
    EXPECT_EQ(shown(), QStringList());
}

TEST(EnergyDistributionWindow, TheEastWindowsShowOnTheEastRowOfScreenSheetAndText) {
    TestWorkspace workspace;
    // The building is committed before the window is opened, so that screen, clipboard and sheet
    // all describe the same result.
    useBuilding(workspace, DefaultBuilding::Office, true);
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {"Detail"}));
    const LossTable& table = window->table();
    EXPECT_GT(*table.value(WindowEast, DayPart::WholeDay), 1);
    // A row without a value would not equal 0, so this also demands that the other facades hold a
    // real zero and are not blank.
    for (int row : {WindowSouth, WindowWest, WindowNorth})
        EXPECT_EQ(table.value(row, DayPart::WholeDay), 0) << row;
    // This one text is the reference for both the label on the screen and the copied line, so a
    // difference in rounding between the two would show.
    const QString east = table.text(WindowEast, DayPart::WholeDay);
    EXPECT_EQ(shownText(*window, "Totvarde20"), east);
    EXPECT_EQ(shownText(*window, "Totvarde19"), "0");

    window->copyText();
    // The names of the facades recur in several groups. The first section() drops everything up to
    // the head of group 1 and the second cuts at the head of group 2, which leaves the windows'
    // lines alone.
    const QString windowsGroup =
        QApplication::clipboard()->text().section(groupHead(1), 1).section(groupHead(2), 0, 0);
    // The line breaks on both sides make this a match of one whole line: name, tab, share, tab,
    // unit. A longer name or an additional column would not pass.
    EXPECT_TRUE(windowsGroup.contains("\r\n" + lossRowName(WindowEast) + '\t' + east + "\t[%]\r\n"))
        << windowsGroup.toStdString();

    // On the sheet the windows are the second group of four facades.
    const QString printed = printedText(workspace, [&](PrintJob& job) {
        printDistributionSheet(job, workspace.run()->RunResult, {.detailed = true});
    });
    // The sheet may write a share differently from the window, so the expected text is asked for
    // again in the sheet's own style.
    const QString sheetShare = table.text(WindowEast, DayPart::WholeDay, ShareStyle::Sheet);
    const QStringList eastLines = linesWith(printed, lossRowName(WindowEast));
    // The size is asserted, not merely expected, because index 1 is read next and would be out of
    // range in a shorter list.
    ASSERT_EQ(eastLines.size(), 3) << printed.toStdString();
    EXPECT_TRUE(eastLines[1].contains(sheetShare)) << eastLines[1].toStdString();
    const QStringList westLines = linesWith(printed, lossRowName(WindowWest));
    ASSERT_EQ(westLines.size(), 3);
    // The space before the zero matters: a share of 10 also ends in 0, but not in " 0".
    EXPECT_TRUE(westLines[1].endsWith(" 0")) << westLines[1].toStdString();
}

TEST(EnergyDistributionWindow, ChartsMarkTheRowsOfTheirPieces) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // Collects the marked rows in rising order over the whole table, so a comparison with one row
    // also proves that no other row is marked.
    const auto marked = [&] {
        std::vector<int> rows;
        for (int row = 0; row < lossRowCount; ++row)
            if (window->isMarked(row)) rows.push_back(row);
        return rows;
    };
    // One piece can stand for several rows: the drain has a row in the summary and another in the
    // details, and both are marked. Each new mark replaces the one before it.
    window->markPart(LossPart::Drain);
    EXPECT_EQ(marked(), (std::vector<int>{Drain, DetailDrain}));
    window->markPart(LossPart::Walls);
    EXPECT_EQ(marked(), std::vector<int>{lossRow::Walls});
    window->markPie(lossRow::Leakage);
    EXPECT_EQ(marked(), std::vector<int>{lossRow::Leakage});
    // The slices follow each other clockwise from where the pie begins.
    const LossTable& table = window->table();
    // A share in percent becomes degrees by 3.6, as 100 % is 360°. With a start at 0 and
    // transmission at 50 %, ventilation begins at 180°, and one degree to either side tells the
    // slices apart.
    const double ventilationStarts = table.pieStart() + table.pie()[0] * 3.6;
    EXPECT_EQ(pieRowAt(table, ventilationStarts - 1), Transmission);
    EXPECT_EQ(pieRowAt(table, ventilationStarts + 1), Ventilation);
    // One degree before the start lies in the last slice. Adding a full turn keeps the angle from
    // going negative when the pie starts at 0: 0 - 1 + 360 = 359.
    EXPECT_EQ(pieRowAt(table, table.pieStart() - 1 + 360), Drain);
    window->markPart(std::nullopt);
    EXPECT_TRUE(marked().empty());
    click(*window, "Detail");
    // With the details shown, the doors' piece belongs to the row of their total.
    window->markPart(LossPart::Doors);
    EXPECT_EQ(marked(), std::vector<int>{DoorsTotal});

    // A press on the disc marks its slice's row; one in the pie's corner, beside the disc, changes nothing.
    auto& pie = control<ChartView>(*window, "Chart2");
    const QRectF room = pie.plot().area();
    // sendEvent delivers the press at once, so the marks can be read directly after the call,
    // without running the event loop.
    const auto press = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, pie.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          {});
        QApplication::sendEvent(&pie, &event);
    };
    // Clears the mark set before, so that what is marked next can only come from the press.
    window->markPart(std::nullopt);
    const QPointF corner = room.topLeft() + QPointF(2, 2);
    // The direction from the centre, in screen coordinates where y grows downwards. Taking
    // atan2(x, -y) gives 0° straight up and 90° to the right, which turns clockwise as the slices
    // do.
    const QPointF off = corner - room.center();
    const std::optional<int> cornerRow =
        pieRowAt(window->table(), std::atan2(off.x(), -off.y()) * 180 / M_PI);
    // Tries directions in steps of 5°. If a press in the corner were judged by its angle alone it
    // would mark the corner's slice, and that can only be noticed when another slice was marked
    // before.
    double degrees = 0;  // a direction whose slice is another than the corner's
    while (degrees < 360 && pieRowAt(window->table(), degrees) == cornerRow) degrees += 5;
    const std::optional<int> slice = pieRowAt(window->table(), degrees);
    // Stops the test when no second slice was found, as the presses below would then prove
    // nothing.
    ASSERT_TRUE(slice && slice != cornerRow);
    // A quarter of the shorter side is half the radius of the largest circle that fits the area,
    // so the press lands well inside the disc.
    const double reach = std::min(room.width(), room.height()) / 4;
    // The reverse of the angle taken above: 0° goes straight up from the centre and 90° goes to
    // the right by the full reach.
    press(room.center() + reach * QPointF(std::sin(degrees * M_PI / 180), -std::cos(degrees * M_PI / 180)));
    EXPECT_EQ(marked(), std::vector<int>{*slice});
    press(corner);
    EXPECT_EQ(marked(), std::vector<int>{*slice});
    // A press on the bars beside every bar selects no series either, and changes nothing.
    auto& bars = control<ChartView>(*window, "Chart");
    QMouseEvent beside(QEvent::MouseButtonPress, QPointF(1, 1), bars.mapToGlobal(QPointF(1, 1)),
                       Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&bars, &beside);
    EXPECT_EQ(marked(), std::vector<int>{*slice});
}

TEST(EnergyDistributionWindow, VentilationLeftOutCountsFromTheNextRedraw) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // Kept as a number, not as a reference, because the table changes during the test.
    const double walls = *window->table().value(lossRow::Walls, DayPart::WholeDay);
    window->startCopyMode();
    window->showCopyOptions();
    click(*window, "Vent");
    click(*window, "Command1");
    window->leaveCopyMode();
    EXPECT_TRUE(window->choice().ventilation);
    // The two choices part here: the window's follows what was last drawn, while the one for the
    // sheet already has the new setting.
    EXPECT_FALSE(window->sheetChoice().ventilation) << "the sheet takes the option as it stands";
    // Two clicks force redraws and end on the unit that was shown before, so the shares below can
    // be compared with the first one.
    click(*window, "ABS_CH");
    click(*window, "ABS_CH");
    EXPECT_FALSE(window->choice().ventilation);
    EXPECT_FALSE(control<QLabel>(*window, "Totvarde6").isVisible());
    // The same loss is now divided by a smaller total. With 30 for the walls and 20 for
    // ventilation out of 100, the share goes from 30 % to 30 / 80 = 37.5 %.
    EXPECT_GT(*window->table().value(lossRow::Walls, DayPart::WholeDay), walls);
    const std::array<double, 4> pie = window->table().pie();
    // Ventilation's share, pie[1], is left out of the sum: the other three have to fill the pie by
    // themselves.
    EXPECT_NEAR(pie[0] + pie[2] + pie[3], 100, 1e-9);
    // The bars hold no ventilation either, and reach 100 % of what counts.
    double bar = 0;
    for (LossPart part : barParts(window->table().choice()))
        bar += window->table().barValue(rowOfPart(part, false), DayPart::WholeDay);
    EXPECT_NEAR(bar, 100, 1e-5);
}

TEST(EnergyDistributionWindow, DrainedWaterLeftOutLeavesTheTotalsFromTheNextRedraw) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    const double walls = *window->table().value(lossRow::Walls, DayPart::WholeDay);
    // The option is changed while in copy mode, and the mode is left again before the choice is
    // read, so leaving must not by itself apply the change.
    window->startCopyMode();
    window->showCopyOptions();
    EXPECT_TRUE(control<QCheckBox>(*window, "Check1").isEnabled());
    click(*window, "Check1");
    click(*window, "Command1");
    window->leaveCopyMode();
    EXPECT_TRUE(window->choice().drain);
    // There and back again: the table is redrawn and the unit ends as it began, as in the
    // ventilation test.
    click(*window, "ABS_CH");
    click(*window, "ABS_CH");
    EXPECT_FALSE(window->choice().drain);
    // Without the drained water in the total, every other share grows, the walls' among them.
    EXPECT_GT(*window->table().value(lossRow::Walls, DayPart::WholeDay), walls);
    EXPECT_GT(*window->table().value(lossRow::Drain, DayPart::WholeDay), 0) << "the row stays";
    // The row keeps its value but the pie gives the drain no slice, so a value in the table does
    // not mean that it counts in the total.
    EXPECT_EQ(window->table().pie()[3], 0);
}

// The graph's page repeats the window's rows, the ventilation's whether it counts or not, and never the
// drain.
TEST(EnergyDistributionGraph, RepeatsTheWindowsRowsButTheDrain) {
    TestWorkspace workspace;
    for (bool detailed : {false, true}) {
        // Ventilation is left out on purpose, since that is the case in which its row might be
        // expected to vanish from the page.
        const LossTable table(workspace.run()->RunResult, {.ventilation = false, .detailed = detailed});
        // The row that stands for ventilation depends on the table, so it is looked up for each of
        // the two kinds.
        const int ventilation = rowOfPart(LossPart::Ventilation, detailed);
        const QString printed =
            printedText(workspace, [&](PrintJob& job) { printDistributionGraph(job, table); });
        const QStringList lines = linesWith(printed, lossRowName(ventilation));
        // Of the lines that name ventilation, exactly one may hold its share; a second would mean
        // that the row was printed twice.
        EXPECT_TRUE(lines.filter(table.text(ventilation, DayPart::WholeDay)).size() == 1)
            << detailed << ": " << lines.join(" | ").toStdString();
        EXPECT_FALSE(printed.contains("Avloppsförluster")) << detailed;
    }
}

TEST(EnergyDistributionExport, OneRowPerClassWithItsHours) {
    TestWorkspace workspace;
    const InEnglish english;
    // The leading :: is needed because a test's body is a member of a class derived from
    // testing::Test, which has a member function named Run that would hide the type.
    const ::Run& run = *workspace.run();
    // Cells are addressed as {row, column}, counted from 1. Reading one with the wrong type in
    // std::get throws, so each check also fixes whether the cell holds text or a number.
    const Sheet sheet = classLossSheet(run, "", 261228120000);
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 1}).value), Strings(2913) + Strings(2893));
    // The heads are the sheet's own words in every language, spelt as other programs that read them expect.
    EXPECT_EQ(std::get<QString>(sheet.cells.at({2, 14}).value), "Transmision East windows [Wh/m²]");
    EXPECT_EQ(std::get<QString>(sheet.cells.at({2, 46}).value), "Avloppsförluster [Wh/m²]");
    EXPECT_EQ(std::get<QString>(sheet.cells.at({3, 48}).value), "Dag");
    EXPECT_EQ(std::get<QString>(sheet.cells.at({3, 49}).value), "Natt");
    const ClassRange classes = run.statistics.classes();
    // The classes start on row 4, below the heads, one row each. With classes from -10 to 20 the
    // last row is 20 + 10 + 4 = 34.
    const int last = classes.high - classes.low + 4;
    // Classes are half units wide, so class 21 is written as 10.5; dividing by 2.0 keeps the half
    // that whole-number division would drop.
    EXPECT_EQ(std::get<double>(sheet.cells.at({last, 1}).value), classes.high / 2.0);
    // The day and night hours of all classes make the year's.
    double hours = 0;
    for (int row = 4; row <= last; ++row)
        hours += std::get<double>(sheet.cells.at({row, 48}).value) +
                 std::get<double>(sheet.cells.at({row, 49}).value);
    // A year has 365 * 24 = 8760 hours. The margin of one hour leaves room for rounding over the
    // many classes.
    EXPECT_NEAR(hours, 8760, 1);
    // The row after the last class must be empty, so no class is written beyond the range.
    EXPECT_FALSE(sheet.cells.contains({last + 1, 1}));
}

// Printing the graph page leaves the clipboard with what the user put there.
TEST(EnergyDistributionSheets, TheGraphPagePrintsItsChartWithoutTheClipboard) {
    TestWorkspace workspace;
    // The text is placed before printing, so that any use of the clipboard along the way would
    // replace it.
    QApplication::clipboard()->setText("the user's own copy");
    // Also makes sure that something was printed; otherwise an untouched clipboard would prove
    // nothing.
    EXPECT_FALSE(printedText(workspace, graph(workspace, true)).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's own copy");
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

TEST(EnergyDistributionWindow, CopyModeCopiesTheChartAndReturnsAtItsOwnSize) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // Lets pending layout and resize events run first, so that the size noted next is the one the
    // window settles at.
    QCoreApplication::processEvents();
    const QSize normal = window->size();
    window->startCopyMode();
    EXPECT_FALSE(control<QWidget>(*window, "Printme").isVisible());
    // Changed while in copy mode, so this size belongs to that mode and must come back the next
    // time it starts, not in the normal window.
    window->resize(900, 600);
    // Emptied so that the image read below can only be the one that copyGraph() puts there.
    QApplication::clipboard()->clear();
    // The menus carry the copy mode's commands; it shows no buttons.
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
    window->copyGraph();
    // The copy is twice the chart's size in each direction: a chart of 400 by 300 gives an image
    // of 800 by 600.
    EXPECT_EQ(QApplication::clipboard()->image().size(), control<QWidget>(*window, "Chart3").size() * 2);
    // Copying also ends the mode, without a call to leaveCopyMode(): the normal controls and the
    // normal size are back.
    EXPECT_TRUE(control<QWidget>(*window, "Printme").isVisible());
    EXPECT_EQ(window->size(), normal);
    window->startCopyMode();
    EXPECT_EQ(window->size(), QSize(900, 600));
    // The other way out, without copying, must bring the normal controls back as well.
    window->leaveCopyMode();
    EXPECT_TRUE(control<QWidget>(*window, "Printme").isVisible());
}

TEST(EnergyDistributionWindow, TheFirstCopyTakesTheSizeTheWindowOpenedAt) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    QCoreApplication::processEvents();
    // Taken before the window is widened, since the first copy has to return to this size and not
    // to the current one.
    const QSize opening = window->size();
    // Only the width changes, as the height is bound to the table.
    window->resize(opening + QSize(120, 0));
    QCoreApplication::processEvents();
    window->startCopyMode();
    EXPECT_EQ(window->size(), opening);
}

// The height follows the table while the user sets the width; a maximized window is left as the system makes
// it, and back to normal the height follows the table again.
TEST(EnergyDistributionWindow, OnlyANormalWindowTakesTheHeightOfItsTable) {
    TestWorkspace workspace;
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    QCoreApplication::processEvents();
    // The window's height equals its upper limit, which is how the height is kept from being
    // changed by the user.
    const int table = window->height();
    EXPECT_EQ(window->maximumHeight(), table);
    window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    // QWIDGETSIZE_MAX is Qt's value for no upper limit. Both limits have to be lifted, or the
    // maximized window could not fill the screen.
    EXPECT_EQ(window->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(window->minimumHeight(), 0);
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    // The limit returns to the same height as before, so the round trip through maximized leaves
    // nothing behind.
    EXPECT_EQ(window->maximumHeight(), table);
}

TEST(EnergyDistributionWindow, BothWaysTogetherAreTheSumOfEachWay) {
    TestWorkspace workspace;
    const ResultatClass& set = workspace.run()->RunResult;
    for (int row : {lossRow::Walls, WindowEast, Transmission, lossRow::Leakage, Ventilation, Drain}) {
        const double out = rowEnergy(set, HeatFlow::Out, row, DayPart::WholeDay);
        const double in = rowEnergy(set, HeatFlow::In, row, DayPart::WholeDay);
        const double both = rowEnergy(set, HeatFlow::Sum, row, DayPart::WholeDay);
        // The drained water is the exception: its sum is the way out alone, whatever the way in
        // holds. The tolerance is relative, a thousandth, so a sum of 2000 may be off by 2.
        EXPECT_NEAR(both, row == Drain ? out : out + in, 1e-3 * std::abs(both)) << row;
        EXPECT_GT(out, 0) << row;
    }
    const std::unique_ptr<EnergyDistributionWindow> window(opened(workspace, {}));
    // Chooses the first entry as a user would, which ties the list's order to the value stored in
    // the choice.
    choose(*window, "TypeD", 0);
    EXPECT_EQ(window->choice().TypeData, HeatFlow::Sum);
}

TEST(EnergyDistributionSheet, TheFirstSheetHasTheFloorBrownWhereTheWindowsSummaryHasItOrange) {
    TestWorkspace workspace;
    const LossTable table(workspace.run()->RunResult, {});
    // If no bar has the floor's name an invalid colour is returned, which equals neither of those
    // expected, so a missing floor fails too.
    const auto floorColour = [](const Chart& chart) {
        for (const BarSeries& series : chart.bars)
            if (series.name == lossRowName(Floor)) return series.fill.colour;
        return QColor();
    };
    EXPECT_EQ(floorColour(ställgraf(table)), QColor(255, 128, 0));
    // The second argument asks for the sheet's version of the chart; without it the same table
    // gives the window's.
    EXPECT_EQ(floorColour(ställgraf(table, true)), QColor(128, 64, 0));
}

// The first sheet's bars: the walls plain blue, the windows and doors in a grid, or in horizontal lines where
// the ventilation is left out, the leakage in black rising lines on light red.
TEST(EnergyDistributionSheet, TheFirstSheetsBarsHaveTheirOwnFills) {
    TestWorkspace workspace;
    for (bool ventilation : {true, false}) {
        const Chart chart =
            summarySheetBars(LossTable(workspace.run()->RunResult, {.ventilation = ventilation}));
        // Looks a bar up by its row's name. When it is missing, the failure is recorded with the
        // row's number and an empty fill returned, so the remaining checks still run.
        const auto fillOf = [&](int row) {
            for (const BarSeries& series : chart.bars)
                if (series.name == lossRowName(row)) return series.fill;
            ADD_FAILURE() << row;
            return Fill{};
        };
        // The whole fill is compared, so a hatch on the walls would fail even if the blue were
        // right.
        EXPECT_EQ(fillOf(lossRow::Walls), Fill{QColor(0, 0, 255)}) << ventilation;
        const Fill windows = fillOf(WindowsAndDoors);
        EXPECT_EQ(windows.colour, QColor(255, 255, 0));
        // Only the hatch depends on ventilation; the yellow beneath stays the same in both rounds.
        EXPECT_EQ(windows.hatch, ventilation ? Hatch::Grid : Hatch::Horizontal);
        const Fill leakage = fillOf(lossRow::Leakage);
        EXPECT_EQ(leakage.colour, QColor(255, 192, 192));
        EXPECT_EQ(leakage.hatch, Hatch::Rising);
        EXPECT_EQ(leakage.hatchColour, QColor(0, 0, 0));
    }
}

// The colour keys of the first sheet are 315 twips square at the table's left, the walls' from 960 twips into
// the body, the leakage's from 3100.
TEST(EnergyDistributionSheet, TheFirstSheetsKeysStandAtTheirPlaces) {
    TestWorkspace workspace;
    // The size is that of an A4 page, 210 by 297 mm, so a centimetre is 100 pixels.
    QImage image(2100, 2970, QImage::Format_RGB32);  // a tenth of a millimetre to the pixel
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own because it must be finished before the image's
        // pixels are read.
        QPainter painter(&image);
        // Maps the image to centimetres, 21 across and 29.7 down, so page positions below are
        // plain centimetres from the top left corner.
        const Canvas paper = Canvas(painter, image.rect()).scaled({0, 21, 0, 29.7});
        drawDistributionSheet(Page(paper, {1, 1, 19, 27.7}), workspace.run()->RunResult, {});
    }
    // Any colour but white counts as marked, so the check is about where the key stands and not
    // about its colour. For example, x = 1.6 cm reads pixel 160.
    const auto marked = [&](double x, double y) {
        return image.pixelColor(int(std::lround(x * 100)), int(std::lround(y * 100))) != QColor(Qt::white);
    };
    constexpr double twip = 1 / 567.0;
    // In centimetres the side is 315 / 567 = 0.556, and the keys start at 5 + 1.693 = 6.693 for
    // the walls and 5 + 5.467 = 10.467 for the leakage.
    const double left = 1.6, side = 315 * twip, walls = 5 + 960 * twip, leakage = 5 + 3100 * twip;
    // Probes stand 0.04 cm, four pixels, to either side of an edge, so a key that is shifted or
    // resized by more than that is caught.
    EXPECT_TRUE(marked(left + side - 0.04, walls + side - 0.04));
    EXPECT_FALSE(marked(left + side + 0.04, walls + side - 0.04));
    EXPECT_FALSE(marked(left + 0.2, walls - 0.04));
    EXPECT_TRUE(marked(left + side - 0.04, leakage + side - 0.04));
    EXPECT_FALSE(marked(left + 0.2, leakage - 0.04));
    EXPECT_FALSE(marked(left + 0.2, leakage + side + 0.04));
}

// The print selection prints the detailed sheet in the way of the heat that the detailed sheet was last
// printed with; the summary sheet's own way leaves it as it was.
TEST(EnergyDistributionSheet, KeepsTheWayOfTheHeatThatItWasLastPrintedWith) {
    TestWorkspace workspace;
    const ResultatClass set = workspace.run()->RunResult;
    // Printing is done for its effect on the remembered way of the heat; the text that comes back
    // is dropped.
    const auto print = [&](HeatFlow flow, bool detailed) {
        printedText(workspace, [&](PrintJob& job) {
            printDistributionSheet(job, set, {.TypeData = flow, .detailed = detailed});
        });
    };
    // Sets a known value first, because what is remembered lies outside the workspace and may come
    // from an earlier print. The next print uses another way, so a wrong change would be seen.
    print(HeatFlow::In, true);
    EXPECT_EQ(lastPrintedHeatFlow(), HeatFlow::In);
    print(HeatFlow::Sum, false);
    EXPECT_EQ(lastPrintedHeatFlow(), HeatFlow::In);
    print(HeatFlow::Sum, true);
    EXPECT_EQ(lastPrintedHeatFlow(), HeatFlow::Sum);
}

// On the graph's page the squares beside the rows carry their pieces' colours, and the separators of the
// detailed table are single lines across from the top of their place to its foot.
TEST(EnergyDistributionGraph, ItsSquaresTakeTheirRowsColoursAndItsSeparatorsAreLines) {
    TestWorkspace workspace;
    const ResultatClass set = workspace.run()->RunResult;
    for (bool detailed : {false, true}) {
        QImage image(2100, 2970, QImage::Format_RGB32);  // a tenth of a millimetre to the pixel
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            const Canvas paper = Canvas(painter, image.rect()).scaled({0, 21, 0, 29.7});
            drawDistributionGraph(Page(paper, {0, 0, 21, 29.7}), LossTable(set, {.detailed = detailed}));
        }
        const auto at = [&](double x, double y) {
            return image.pixelColor(int(std::lround(x * 100)), int(std::lround(y * 100)));
        };
        // Looks three pixels up and down in one column, as a thin line may fall between pixels or
        // be softened at its edges. A grey below 160 counts as dark.
        const auto darkAt = [&](double x, double y) {
            for (int dy = -3; dy <= 3; ++dy)
                if (qGray(image.pixel(int(std::lround(x * 100)), int(std::lround(y * 100)) + dy)) < 160)
                    return true;
            return false;
        };
        // The summary has no separators to look for, so its round ends after the square.
        if (!detailed) {
            EXPECT_EQ(at(2.25, 12.25), QColor(0, 255, 0)) << "the roof's square";
            continue;
        }
        // The separator above the total transmission: 20.0 to 20.125 cm, from 2 to 12 cm across.
        EXPECT_TRUE(darkAt(7, 20.0625));
        // The line falls 0.125 cm over 10 cm. At 3 cm across it is at 20.0125, some ten pixels
        // above this probe, and at 11 cm it is at 20.1125, as far below the next one. A filled bar
        // would darken both.
        EXPECT_FALSE(darkAt(3, 20.11)) << "no bar under the line";
        EXPECT_FALSE(darkAt(11, 20.01)) << "no bar under the line";
    }
}

// On the detailed sheet the underlines end at 5700 twips into its body with day and night and at 3840
// without, the grey separator bars are 5535 or 3675 twips wide, and the bars beside carry no axis title.
TEST(EnergyDistributionSheet, TheDetailedSheetsLinesAndBarsEndAtTheirLengths) {
    TestWorkspace workspace;
    const ResultatClass set = workspace.run()->RunResult;
    constexpr double twip = 1 / 567.0;
    for (bool dayAndNight : {false, true}) {
        // The same choice is used for the painted page and for the printed words below, so both
        // checks describe one sheet.
        const DistributionChoice choice{.detailed = true, .dayAndNight = dayAndNight};
        QImage image(2100, 2970, QImage::Format_RGB32);  // a tenth of a millimetre to the pixel
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            const Canvas paper = Canvas(painter, image.rect()).scaled({0, 21, 0, 29.7});
            drawDistributionSheet(Page(paper, {1, 1, 19, 27.7}), set, choice);
        }
        // Searches four pixels up and down, but only in the column asked for, so the height may
        // vary a little while the end of a line is still met sharply.
        const auto darkAt = [&](double x, double y) {
            for (int dy = -4; dy <= 4; ++dy)
                if (qGray(image.pixel(int(std::lround(x * 100)), int(std::lround(y * 100)) + dy)) < 160)
                    return true;
            return false;
        };
        // The underline above the walls' total; the bar above the total transmission
        const double lineEnd = 1.6 + (dayAndNight ? 5700 : 3840) * twip, lineY = 5 + 1560 * twip;
        // With day and night the underline ends at 1.6 + 10.053 = 11.653 cm and the bar at 1.6 +
        // 9.868 = 11.468; without them at 8.372 and 8.187. The added 38 twips put the probe inside
        // the bar instead of on its upper edge.
        const double barEnd = 1.6 + (60 + (dayAndNight ? 5535 : 3675)) * twip, barY = 5 + (6960 + 38) * twip;
        EXPECT_TRUE(darkAt(lineEnd - 0.04, lineY)) << dayAndNight;
        EXPECT_FALSE(darkAt(lineEnd + 0.04, lineY)) << dayAndNight;
        EXPECT_TRUE(darkAt(barEnd - 0.04, barY)) << dayAndNight;
        EXPECT_FALSE(darkAt(barEnd + 0.04, barY)) << dayAndNight;

        // The sheet is printed a second time, now to get its words with their positions, which the
        // image cannot give.
        const QList<PrintedWord> words =
            printedWords(workspace, [&](PrintJob& job) { printDistributionSheet(job, set, choice); });
        // The table has percent signs of its own, so only those to the right of 1.6 + 10.159 =
        // 11.759 cm count; that is past the longest underline.
        for (const PrintedWord& word : words)
            EXPECT_FALSE(word.text == "%" && word.left > 1.6 + 5760 * twip)
                << "an axis title beside the bars";
    }
}
