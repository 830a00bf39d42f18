/*
 * Drives the results window, its dialogs, charts, exports and prints through widgets found by
 * object name, and compares what they show with the run and with the project's stored runs. The
 * Results fixture gives each test its own workspace and a shown window on it. A test writes
 * settings or changes the project, lets filed() or refresh() carry the change on, and reads tables
 * and bars back as text or chart data. The fixture's reading helpers refresh the window
 * themselves, while a widget read directly shows the state of the last refresh. Plain tests beside
 * the fixture take single pieces alone, such as the bar's swatch and tip, the supply power
 * diagram, the copy panel, a failed run and the printed chart sheet.
 */
#include "ui/results/window/results_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <ranges>

#include "core/number_format.h"
#include "engine/calculate.h"
#include "exchange/figure_exports.h"
#include "filing_workspace.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "printing/results/result_sheets.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project_start.h"
#include "results/figures/figure_rows.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "results/figures/supply_figures.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/scoped_language.h"
#include "support/gui/desktop.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "ui/kit/children_of_kind.h"
#include "ui/results/window/bar_view.h"
#include "ui/results/window/copy_panel.h"
#include "ui/results/window/duration_panel.h"
#include "ui/results/window/figures_panel.h"
#include "ui/results/window/result_options_dialog.h"
#include "ui/results/window/supply_power_diagram.h"
#include "ui/rules/rule_panel.h"

namespace {

using enum StoredQuantity;
using testing::HasSubstr;

/// Chooses a stored run in the list beside the figures, as a click on its name does.
void chooseRun(QWidget& window, int slot) {
    auto& runs = control<QListWidget>(window, "SERIE");
    // The ASSERT macros return from this helper only, not from the test that called it. After a
    // failure here the test goes on with whatever row was current before, so the first message is
    // the one to read.
    ASSERT_TRUE(runs.isVisible() && runs.isEnabled()) << "the list is not offered";
    // Slots count from 1 and list rows from 0. With three runs, slot 3 gives row 2, which is below
    // the count of 3; slot 4 gives 3 and is refused, because setCurrentRow with a row outside the
    // list would choose nothing.
    ASSERT_LT(slot - 1, runs.count());
    runs.setCurrentRow(slot - 1);
}

// The members at the end are built in the order they are declared: the workspace, then the
// reference to its settings, then the window, whose initializer already calls filed(workspace).
// Moving the window above the workspace would hand it an object that is not yet constructed.
// GoogleTest builds a new fixture object for each test, so settings that one test writes here do
// not reach the next.
class Results : public testing::Test {
protected:
    // The window is shown before each test body because isVisible() is true for a child only when
    // all its ancestors are shown too. The size is fixed so that the tests on geometry start from
    // the same layout.
    void SetUp() override {
        window.resize(1300, 700);
        window.show();
    }

    /// A cell of a table: the one in the last row with this label.
    QString cell(const QString& label, int column, const QString& table = "figures") {
        // Refreshed here, so a test may write a setting and read the cell in the next statement.
        // Any item pointer kept from before this call may be stale afterwards.
        window.refresh();
        const auto& grid = control<QTableWidget>(window, table);
        // Searched from the bottom because a label can occur in several blocks. In the supply
        // table "Baslast" then means its row in the last block, that of the costs, which the tests
        // on the bill rely on.
        for (int row = grid.rowCount() - 1; row >= 0; --row)
            if (grid.item(row, 0)->text() == label) return grid.item(row, column)->text();
        // A text rather than a failure, so that a test can also compare with it to prove that a
        // row is absent, as is done for sums over fuels of different sorts.
        return "no such row";
    }
    /// The whole day's figure of a row, found under the heading of its group: totals share their label.
    QString total(StoredQuantity quantity) {
        const FigureRow& wanted = figureRow(quantity);
        // Called before the grid is read, so the figure belongs to the present settings even when
        // the test has just changed the unit or the costs.
        window.refresh();
        const auto& grid = control<QTableWidget>(window, "figures");
        // Becomes true at the heading of the wanted group and false again at the next heading. A
        // row with the right label counts only in between, so "Totalt" under heating is never
        // taken for "Totalt" under electricity.
        bool inGroup = false;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString label = grid.item(row, 0)->text();
            // A heading is told from a figure row by its first cell spanning more than one column.
            // Its text is the group's caption alone or the caption followed by " [" and more.
            // Asking for the bracket, and not just for a common beginning, keeps out another group
            // whose caption merely starts with the same words. In a figure row, column 3 holds the
            // whole day, after day and night in columns 1 and 2.
            if (grid.columnSpan(row, 0) > 1)  // a heading
                inGroup =
                    label == captionOf(wanted.group) || label.startsWith(captionOf(wanted.group) + " [");
            else if (inGroup && label == wanted.label())
                return grid.item(row, 3)->text();
        }
        return "no such row";
    }
    /// The first label in the table that begins so.
    QString labelStarting(const QString& start) {
        window.refresh();
        const auto& grid = control<QTableWidget>(window, "figures");
        // From the top, unlike cell(): the first match is wanted here, so that a label standing
        // earlier with the same beginning would be noticed.
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.item(row, 0)->text().startsWith(start)) return grid.item(row, 0)->text();
        return "no such row";
    }

    /// A new run with the first extra electricity user at this power, kW, filed as the shell files it.
    void recalculate(float kilowatts) {
        // The list must already have an entry at index 0, since indexing adds none. The tests that
        // call this run withThreeRuns first. Each call should give another power than the last
        // one, so that the new run differs from the runs already stored.
        workspace.change([&](Project& project) { project.Bv_ExtraEl[0].Effekt = kilowatts; });
        // Filing comes after the change and before the refresh: it is the step that may put the
        // new run into a bar or leave the question of the bar standing, and the refresh then shows
        // the outcome.
        filed(workspace);
        window.refresh();
    }

    /// Opens the result options beside the results, as the user does, and lets `use` work in them.
    void withOptions(const std::function<void(QDialog&)>& use) {
        // A closed dialog that waits for its deferred deletion is still a child of the window.
        // Without this step a second call in one test would find two dialogs and the count of 1
        // below would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last one, closed
        // The options are not modal, so this call returns with the dialog open and the code below
        // can work in it directly, without preparing steps beforehand as for a modal dialog.
        window.editOptions();
        const QList<OptionRes*> open = childrenOfKind<OptionRes>(&window);
        ASSERT_EQ(open.size(), 1);
        EXPECT_FALSE(open[0]->isModal());
        use(*open[0]);
    }

    // Refreshes and then returns the live view, so a chart read through it is up to date at the
    // call. The cast is to a reference: if the name belonged to a widget of another kind it would
    // throw std::bad_cast and fail the test at once. The supply view has its own chart,
    // "supplyChart".
    BarView& bars(const QString& name = "ChartEP") {
        window.refresh();
        return dynamic_cast<BarView&>(control(window, name));
    }
    // Gives a copy of the values, so a list taken before a change can be compared with one taken
    // after. Index 0 is the first bar, so the second run is found at [1]. An unknown name gives an
    // empty list, on which [1] would be out of range; value(0) gives 0 instead.
    QList<double> series(const QString& name) {
        for (const BarSeries& found : bars().chart().bars)
            if (found.name == name) return found.values;
        return {};
    }
    // A reference into the live project. A test that wants to compare before and after must copy
    // it first, as with "const StoredRuns before = stored()"; two references would show the same
    // object twice and always be equal.
    const StoredRuns& stored() { return workspace.project().storedRuns; }

    TestWorkspace workspace;
    // Refers to the workspace's own settings: writing here is what the window reads at its next
    // refresh, with no dialog in between.
    ProgramSettings& settings = workspace.settings();
    // filed() runs inside the initializer, so the window is built on a workspace whose first run
    // has already been through the filing.
    ResultsWindow window{filed(workspace)};
};

TEST_F(Results, TheStartIsCoveredWithItsRunsAsABarUntilTheRefreshAfterThem) {
    workspace.clearRunCount();
    workspace.countRun();
    // A second window is built after the count has been set to one run, because the cover and its
    // bar belong to a window's start and the fixture's own window was made earlier.
    ResultsWindow starting(workspace);
    starting.resize(800, 600);
    starting.show();
    const auto& cover = control<QWidget>(starting, "HIDECALC");
    EXPECT_TRUE(cover.isVisible());
    EXPECT_EQ(cover.geometry(), starting.rect()) << "over the whole window";
    EXPECT_EQ(control<QWidget>(starting, "CAVW").geometry(), QRect(32, 24, 233, 33));
    const auto& bar = control<QWidget>(starting, "CAVWP");
    // One run of two fills half of the frame: 233 / 2 is 116 in whole pixels. At 15 twips to a
    // pixel the four twips are less than one pixel, which is why two runs give the frame's full
    // 233.
    EXPECT_EQ(bar.width(), 116) << "half the frame less four twips after one run";
    workspace.countRun();
    starting.refresh();
    EXPECT_EQ(bar.width(), 233) << "the whole frame less four twips after two";
    EXPECT_TRUE(cover.isVisible()) << "until the refresh after the runs";

    QElapsedTimer waited;
    waited.start();
    // The event loop is turned by hand in slices of at most 20 ms, as the cover is taken away by
    // an event that cannot arrive while the test blocks. The limit of five seconds ends the loop
    // if the cover stays, and the check after it then reports the failure.
    while (cover.isVisible() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(cover.isVisible());
    // The clock was started after the window was shown and refreshed, so the delay may have begun
    // a little before it. The 100 ms allow for that difference.
    EXPECT_GE(waited.elapsed(), ResultsWindow::refreshDelay - 100);
    EXPECT_EQ(workspace.runCount(), 0);
    // One more run is counted to see that a refresh clears the count again and does not bring the
    // cover back: it belongs to the start alone.
    workspace.countRun();
    starting.refresh();
    EXPECT_FALSE(cover.isVisible()) << "later runs leave it hidden";
    EXPECT_EQ(workspace.runCount(), 0);
}

TEST_F(Results, TheClimateStandsUnderTheFiguresWhileTheyAreShown) {
    const auto& line = control<QLabel>(window, "SiteShowLabel");
    const auto& figures = control<QWidget>(window, "figures");
    for (const ResultView view : {ResultView::EnergyBars, ResultView::Duration, ResultView::Supply}) {
        window.showView(view);
        // Lets pending layout and show events take effect before visibility and positions are
        // read.
        QApplication::processEvents();
        EXPECT_TRUE(line.isVisible());
        EXPECT_EQ(line.text(), "Klimatfil\n" + workspace.climate().Name);
    }
    window.showView(ResultView::EnergyBars);
    QApplication::processEvents();
    // Both points are mapped to the window because x() and y() count from each widget's own
    // parent, and the line and the table need not share one. The table's lower edge is its point
    // at y = height().
    EXPECT_GT(line.mapTo(&window, QPoint()).y(), figures.mapTo(&window, QPoint(0, figures.height())).y());
    EXPECT_EQ(line.mapTo(&window, QPoint()).x(), figures.mapTo(&window, QPoint()).x());
    // This only writes the setting; the line disappears at the refresh that follows.
    setFiguresShown(settings.results, false);
    window.refresh();
    EXPECT_FALSE(line.isVisible()) << "no figures, no line";
}

TEST_F(Results, AWindowTooShortForTheFiguresScrollsThemWithWhatStandsUnderThem) {
    // 400 pixels are too few for all the rows, which the visible scroll bar below confirms. With
    // the fixture's height the test could pass without any scrolling.
    window.resize(1300, 400);
    window.showView(ResultView::EnergyBars);
    QApplication::processEvents();
    auto& scroll = control<QScrollArea>(window, "VScroll");
    const auto& figures = control<QTableWidget>(window, "figures");
    EXPECT_FALSE(figures.verticalScrollBar()->isVisible()) << "no bar of the table's own";
    // The table keeps the height of all its rows and leaves scrolling to the area around it. If it
    // shrank and scrolled by itself, the climate line under it would stay in place while the rows
    // moved.
    EXPECT_EQ(figures.height(), figures.sizeHint().height()) << "every row";
    ASSERT_TRUE(scroll.verticalScrollBar()->isVisible());
    const auto& line = control<QWidget>(window, "SiteShowLabel");
    // Taken before the bar is moved. After scrolling by 100, both the table and the line must
    // stand exactly 100 higher, which shows that they scroll as one.
    const int lineTop = line.mapTo(&window, QPoint()).y(), tableTop = figures.mapTo(&window, QPoint()).y();
    scroll.verticalScrollBar()->setValue(100);
    EXPECT_EQ(line.mapTo(&window, QPoint()).y(), lineTop - 100);
    EXPECT_EQ(figures.mapTo(&window, QPoint()).y(), tableTop - 100);
    window.resize(1300, 1500);
    QApplication::processEvents();
    EXPECT_FALSE(scroll.verticalScrollBar()->isVisible()) << "where they fit";
}

TEST_F(Results, TheRulePanelComesUpTwoSecondsAfterTheWindow) {
    const RulePanel* rules = nullptr;
    // The panel is found by its type among the window's frames, and the first match is kept.
    for (const QFrame* frame : window.findChildren<QFrame*>())
        if (!rules) rules = dynamic_cast<const RulePanel*>(frame);
    ASSERT_TRUE(rules);
    EXPECT_TRUE(rules->isHidden());
    QElapsedTimer waited;
    waited.start();
    // Waits with a limit of four seconds, so a panel that never comes ends in a failed check and
    // not in a test that hangs.
    while (rules->isHidden() && waited.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(rules->isHidden());
    // The fixture showed the window before this clock started, so part of the delay may already
    // have gone by. Up to 500 ms are allowed for that.
    EXPECT_GE(waited.elapsed(), ResultsWindow::rulesDelay - 500);
    // It stands in the figures' column, under the figures, at their left edge.
    const QWidget& figures = control(window, "figures");
    EXPECT_TRUE(rules->parentWidget()->isAncestorOf(&figures));
    EXPECT_GE(rules->mapTo(&window, QPoint()).y(), figures.mapTo(&window, QPoint(0, figures.height())).y());
    EXPECT_EQ(rules->x(), 0);
}

TEST_F(Results, FigureBarTextAndWorkbookAgreeInEveryUnit) {
    // A negative count means significant digits. Six of them round a figure by at most 5 parts in
    // a million, well within the tolerance of 1 in 10 000 used below; with few decimals the small
    // units would round to 0.
    settings.results.ResDecimals = -6;
    const double area = workspace.project().building.Bv_Totalyta;
    // The run holds figures per m² in the base unit, Wh or W. The factors without the area keep
    // them per m², those with it give the whole building. For 100 000 Wh/m² on 200 m², factor 5 is
    // 200 / 1000 = 0.2 and gives 20 000 kWh. The places in these arrays must follow the order of
    // EnergyUnit and PowerUnit, since the loop casts its index to them.
    const std::array energyFactors{1.0, 1e-3, 1e-6, 1e-9, area, area / 1e3, area / 1e6, area / 1e9};
    const std::array powerFactors{1.0, 1e-3, area, area / 1e3, area / 1e6, area / 1e9};

    // One loop over both kinds: 0 to 7 are the eight energy units, 8 to 13 the six power units,
    // which are cast after taking off 8. So 13 becomes power unit 5 and uses the last power
    // factor.
    for (int unit = 0; unit < 14; ++unit) {
        const bool energy = unit < 8;
        if (energy)
            settings.bars.StaplesPropESort = static_cast<EnergyUnit>(unit);
        else
            settings.bars.StaplesPropPSort = static_cast<PowerUnit>(unit - 8);
        window.showView(energy ? ResultView::EnergyBars : ResultView::PowerBars);
        const Sheet sheet = figuresSheet(workspace.project(), {}, settings);

        // Each quantity is paired with the string number of its bar series, since the table is
        // searched by quantity and the chart by name.
        for (auto [quantity, bar] : {std::pair{TotalHeat, 7016}, {LightPart, 879}, {FanPart, 1476}}) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << ", bar " << bar);
            const FysikalClass& term = workspace.run()->RunResult[figureRow(quantity).term];
            // The energy is asked for when the first argument is false and the power when it is
            // true, always for the whole day. The result is still per m² in the base unit until
            // the factor is applied.
            const double expected = term.SelectType(!energy, DayPart::WholeDay) *
                                    (energy ? energyFactors[unit] : powerFactors[unit - 8]);
            const auto near = testing::DoubleNear(expected, expected * 1e-4);
            // The tolerance is a share of the expected value, so at 0 it would be 0 as well and
            // the comparisons would say nothing about the unit. A positive figure is therefore
            // required.
            EXPECT_GT(expected, 0);
            EXPECT_THAT(numberIn(total(quantity)), near);
            EXPECT_THAT(series(Strings(bar)).value(0), near);
            // In the workbook the powers start at row 4 and the energies at row 23, each quantity
            // standing as many rows further down as its number in the enumeration. Quantity 3 is
            // thus found in row 7 and in row 26. Column 4 is the whole day.
            EXPECT_THAT(
                std::get<double>(sheet.cells.at({(energy ? 23 : 4) + static_cast<int>(quantity), 4}).value),
                near);
            if (energy) continue;
            // The tab before the figure makes the match begin at a whole field: without it "3,5"
            // would also be found at the end of "13,5". The unit must be the next field.
            const QString line =
                '\t' + total(quantity) + '\t' + PowerUnitText(settings.bars.StaplesPropPSort);
            EXPECT_THAT(OUT_Text(*workspace.run(), workspace.project(), {}, {}, settings).toStdString(),
                        HasSubstr(line.toStdString()));
        }
    }
}

TEST_F(Results, BarsCountExtraElectricityOnceAndCoolingWhereItIsBought) {
    withThreeRuns(workspace);
    // The extra user draws 2 kW for 3 000 hours, so 6 000 kWh, divided by the floor area. Index 1
    // is the second run.
    EXPECT_NEAR(series(Strings(7279))[1], 2 * 3000 / workspace.project().building.Bv_Totalyta, 1e-3);
    // The second run buys no cooling and has electricity for cooling instead, while the third buys
    // its cooling and has no such electricity. Together the checks show that cooling is charted in
    // just one of the two series for each of these runs.
    EXPECT_EQ(series(Strings(7018))[1], 0);
    EXPECT_EQ(series(Strings(7019))[2], 0);
    const auto& terms = stored().slot(2).StoredDataMem;
    // The electricity of the machines for air and for water is added up because the chart has one
    // series for both. The store holds Wh/m², hence the division by 1000 below.
    const float chillers =
        terms(CoolMachEl).Ene(DayPart::WholeDay) + terms(CoolMachWaterEl).Ene(DayPart::WholeDay);
    EXPECT_NEAR(series(Strings(7019))[1], chillers / 1000, 1e-3);
    EXPECT_GT(series(Strings(7018))[2], 0);

    // With the split switched off all electricity stands in one series. The second run must then
    // exceed the first by the extra user's 6 000 kWh over the area, once; if the use were also
    // counted as equipment the difference would be 12 000.
    settings.bars.StaplesPropShowInternalElec = false;
    const QList<double> electricity = series(Strings(7017));
    EXPECT_NEAR(electricity[1] - electricity[0], 2 * 3000 / workspace.project().building.Bv_Totalyta, 1e-3);
}

TEST_F(Results, BarSeriesKeepTheirOrderAndNames) {
    withThreeRuns(workspace);
    // Reads the chart through bars(), which refreshes, so the same lambda gives the new series
    // after the setting is changed below.
    const auto names = [this] {
        QStringList found;
        for (const BarSeries& series : bars().chart().bars) found << series.name;
        return found;
    };
    // Electricity for cooling, fans, lighting, equipment, extra users; heat; cooling
    EXPECT_EQ(names(), QStringList({Strings(7019), Strings(1476), Strings(879), Strings(7274), Strings(7279),
                                    Strings(7016), Strings(7018)}));
    settings.bars.StaplesPropShowInternalElec = false;
    EXPECT_EQ(names(),
              QStringList({Strings(7017), Strings(7016), Strings(7018)}));  // Electricity, heat, cooling
    // The run axis has no title of its own; the supply view's names the heat sources.
    EXPECT_TRUE(bars().chart().x.title.isEmpty());
    EXPECT_FALSE(bars().chart().y.title.isEmpty());
    window.showView(ResultView::Supply);
    EXPECT_EQ(bars("supplyChart").chart().x.title, "Värmekälla");
}

TEST_F(Results, CostsStandUnderACostHeadingOnly) {
    const double heat = workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay) / 1000;
    // Taken before any costs are set. The exported text must be the same afterwards, which shows
    // that it keeps to physical units even while table and chart give money.
    const QString plainText = OUT_Text(*workspace.run(), workspace.project(), {}, {}, settings);
    // Members that are not named here get their default values, so costs from before this line do
    // not linger.
    settings.costs = {.UseEnergyCost = true, .UsePowerCost = true, .EnergyCostHeat = 2, .PowerCostHeat = 7};
    // The heat is in kWh/m² and the price is per kWh, so the cost of the building is heat * 2 *
    // area: 100 kWh/m² on 200 m² come to 40 000.
    const double cost = heat * 2 * workspace.project().building.Bv_Totalyta;
    EXPECT_NEAR(numberIn(total(TotalHeat)), cost, 1);
    EXPECT_NEAR(series(Strings(7016))[0], cost, 1);
    EXPECT_EQ(OUT_Text(*workspace.run(), workspace.project(), {}, {}, settings), plainText);

    // Only the table goes back to energy. The bars keep the cost, as the two are governed by
    // separate settings.
    settings.costs.UseEnergyCostTable = false;
    EXPECT_NEAR(numberIn(total(TotalHeat)), heat, 0.5);
    EXPECT_NEAR(series(Strings(7016))[0], cost, 1);
    // A bar's pop-up tells a cost in the chart's currency, not in the energy unit of the table beside it.
    settings.costs.EnergyCostSort = "kr";
    settings.results.Pl_ChartHelpBox = true;
    BarView& view = bars();
    QApplication::processEvents();
    // The last piece belongs to the last series of the last bar. The point taken is halfway across
    // it and at half of its upper value, given in chart values and then turned into pixels by the
    // plot. The events processed just before let the plot take its final size, as the pixels
    // depend on it.
    const BarPiece piece = barPieces(view.chart()).last();
    const QPointF middle = view.plot().toPixels(QPointF((piece.left + piece.right) / 2, piece.to / 2));
    EXPECT_THAT(view.tipAt(middle).toStdString(), testing::EndsWith(" kr"));
}

TEST_F(Results, NetNeedsStandUnderTheirOwnLabelsAndBoughtPowerIsPerArea) {
    settings.results.ShowBuildingNetNeed = true;
    settings.results.ResDecimals = 2;
    window.refresh();
    const auto& run = *workspace.run();
    EXPECT_NEAR(numberIn(cell("Värmebehov", 3)),
                run.RunResult[Term::BuildingHeat].Ene(DayPart::WholeDay) / 1000, 0.5);
    // The net needs are whole numbers where the other figures have their two decimals.
    EXPECT_FALSE(cell("Värmebehov", 3).contains(decimalSign()));
    EXPECT_TRUE(total(TotalHeat).contains(decimalSign()));
    EXPECT_EQ(labelStarting("Primär"), "Primärenergi värme");
    // In the workbook the net needs follow their headings, cooling first, without labels.
    const Sheet sheet = figuresSheet(workspace.project(), {}, settings);
    // Rows 41 and 42 are the two net needs of one block, 46 and 47 those of the other. Their first
    // column must be absent from the cell map altogether, not just hold an empty text.
    for (int row : {41, 42, 46, 47}) EXPECT_FALSE(sheet.cells.contains({row, 1})) << row;
    EXPECT_NEAR(std::get<double>(sheet.cells.at({47, 4}).value),
                run.RunResult[Term::BuildingHeat].Ene(DayPart::WholeDay) / 1000, 0.01);
    // From here on the figures are powers in kW of the whole building, so the highest power of the
    // supply can be compared with the table as it stands.
    settings.bars.StaplesPropPSort = PowerUnit::kW;
    window.showView(ResultView::PowerBars);
    EXPECT_EQ(labelStarting("Primär"), "Primärenergi värme");
    // The water circuit takes what the air leaves of the building's need.
    EXPECT_GE(numberIn(cell("Kylbehov", 3)), numberIn(total(CoolMachWater)));
    // The highest power counted over all consumers together is used. The consumers need not peak
    // at the same time, so a sum of their single peaks could be larger than this.
    EXPECT_NEAR(numberIn(total(PrimEnergy_Total)),
                run.supply.MaxPower_Tot(DayPart::WholeDay, HeatConsumer::All), 0.5);
}

TEST_F(Results, TheNetNeedsAreEnergiesBesideTheDurationsWhateverTheFigures) {
    settings.results.ShowBuildingNetNeed = true;
    settings.results.ResDecimals = 2;
    const FysikalClass& need = workspace.run()->RunResult[Term::BuildingHeat];
    const double energy = need.Ene(DayPart::WholeDay) / 1000;
    const double power = need.MaxEff(DayPart::WholeDay);
    // Each value is compared with a tolerance of 0.5 below. If energy and power lay within 1 of
    // each other, a table showing the wrong kind could still pass, so a clear gap is required
    // first.
    ASSERT_GT(std::abs(energy - power), 2) << "the two kinds must read apart";
    window.showView(ResultView::Duration);
    // The other figures are switched to powers while the diagrams are shown. The net needs must
    // not follow, which is checked first; the heading checked next proves that the switch did
    // reach the rest of the table.
    setFigureKind(settings.results, FigureKind::Power);
    window.refresh();
    EXPECT_NEAR(numberIn(cell("Värmebehov", 3)), energy, 0.5);
    EXPECT_TRUE(
        control<QTableWidget>(window, "figures").horizontalHeaderItem(0)->text().startsWith(Strings(2875)))
        << "the other figures are powers";  // Peak power
    // Beside the power bars the same row does hold the power, so its kind follows the view and not
    // the setting made above.
    window.showView(ResultView::PowerBars);
    EXPECT_NEAR(numberIn(cell("Värmebehov", 3)), power, 0.5);
}

TEST_F(Results, EachGroupOfFiguresHasItsFrameColourAndItsRowsTheirGround) {
    window.refresh();
    const auto& grid = control<QTableWidget>(window, "figures");
    // Finds a row by its label from the top. This suits headings and parts; the totals share their
    // label and are looked up by groupOfTotal's method below, through the heading.
    const auto groundOf = [&](const QString& label) {
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.item(row, 0)->text() == label) return grid.item(row, 0)->background().color().name();
        return QString("no such row");
    };
    // The total is the first bold row after the group's heading. The heading is compared by its
    // beginning only, as a unit in brackets may follow the caption.
    const auto groundOfTotal = [&](FigureGroup group) {
        bool inGroup = false;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString label = grid.item(row, 0)->text();
            if (grid.columnSpan(row, 0) > 1)
                inGroup = label.startsWith(captionOf(group));
            else if (inGroup && grid.item(row, 0)->font().bold())
                return grid.item(row, 0)->background().color().name();
        }
        return QString("no such row");
    };
    // Headings in the colours of the frames, parts and totals in their groups' lighter grounds.
    EXPECT_EQ(groundOf(captionOf(FigureGroup::Heating)), "#ffb0b0");
    EXPECT_EQ(groundOf(captionOf(FigureGroup::Electricity)), "#80ff80");
    EXPECT_EQ(groundOf("Primärenergi värme"), "#80ffff");
    EXPECT_EQ(groundOf(figureRow(StoredQuantity::HeatRad).label()), "#ffc0c0");
    EXPECT_EQ(groundOf(figureRow(StoredQuantity::FanPart).label()), "#b0ffb0");
    EXPECT_EQ(groundOf(figureRow(StoredQuantity::CoolBatt).label()), "#c0c0ff");
    EXPECT_EQ(groundOf(figureRow(StoredQuantity::SolarPart).label()), "#ffff80");
    EXPECT_EQ(groundOfTotal(FigureGroup::Heating), "#ffe0e0");
    EXPECT_EQ(groundOfTotal(FigureGroup::Electricity), "#e0ffe0");
    EXPECT_EQ(groundOfTotal(FigureGroup::BoughtHeat), "#e0ffff");
}

TEST_F(Results, ALockedHeatingPowerShowsItsPadlockOverEnergiesAndPowersAlike) {
    window.refresh();
    // isVisibleTo asks whether the widget would be seen if the window were, so the answer depends
    // on the padlock's own state and its parents up to the window, not on the window being on the
    // screen.
    EXPECT_FALSE(control(window, "Lockp").isVisibleTo(&window));
    workspace.change([](Project& project) { project.EffDim.Fixed = true; });
    // Both views are tried since the locked power is a property of the project, not of the kind of
    // figures shown. The remark must stay hidden in both.
    for (ResultView view : {ResultView::EnergyBars, ResultView::PowerBars}) {
        window.showView(view);
        window.refresh();
        EXPECT_TRUE(control(window, "Lockp").isVisibleTo(&window)) << static_cast<int>(view);
        EXPECT_FALSE(control(window, "remark").isVisibleTo(&window));
    }
}

TEST_F(Results, ARowsHelpShowsInAPanelAtTheWindowsBottomThatItsCancelOrAClickPutsAway) {
    settings.results.ShowBuildingNetNeed = true;
    window.refresh();
    // Sends the table's own click signal for each row with this label, in the last column, so a
    // label given here should be unique in the table. The panel is looked up afterwards and is
    // null if no help has been shown yet.
    const auto help = [&](const QString& label) {
        auto& rows = control<QTableWidget>(window, "figures");
        for (int row = 0; row < rows.rowCount(); ++row)
            if (rows.item(row, 0)->text() == label) emit rows.cellClicked(row, rows.columnCount() - 1);
        return window.findChild<QFrame*>("HelpMenu");
    };
    QFrame* panel = help(figureRow(StoredQuantity::HotWater).label());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(shownText(window, "HelpText0"), Strings(2912)) << "the hot water's text alone";
    EXPECT_EQ(shownText(window, "HelpText1"), Strings(7046));
    // The panel leaves half its own height free beneath it. With a panel of 100 in a window of
    // 700, its top is at 700 - 150 = 550 and its bottom at 650.
    EXPECT_EQ(panel->geometry().top(), window.height() - panel->height() * 3 / 2);
    click(*panel, "HelpCancel");
    EXPECT_FALSE(panel->isVisible());

    // The pointer got from the first call is used on: putting the help away hides the panel and
    // later help appears in the same one.
    help(figureRow(StoredQuantity::PrimEnergy_Radiator).label());
    EXPECT_EQ(shownText(window, "HelpText0"), Strings(302));  // There is no help text for this.
    mouse(*panel, QEvent::MouseButtonPress, QPointF(2, 2));
    EXPECT_FALSE(panel->isVisible());

    // The net needs' help shows where the last row's help stood.
    const QPoint where = panel->pos();
    // The window is made 60 higher so that a newly placed panel would land somewhere else. The net
    // needs' help must still stand at the old place, and the next ordinary row's help must move,
    // which proves that the two are placed differently.
    window.resize(window.width(), window.height() + 60);
    help(figureRow(StoredQuantity::BuildingHeat).label());
    EXPECT_EQ(panel->pos(), where);
    EXPECT_EQ(shownText(window, "HelpText0"), Strings(2906) + '\n' + Strings(3230));
    help(figureRow(StoredQuantity::HotWater).label());
    EXPECT_NE(panel->pos(), where);
}

TEST_F(Results, TheHeatSupplyViewShowsTheNetNeedsWhenAskedFor) {
    window.showView(ResultView::Supply);
    window.refresh();
    // Only the setting decides whether this table is shown; the supply view alone does not bring
    // it up. It is a table of its own, so cell() is given its name below.
    EXPECT_FALSE(control(window, "BuildingNetNeed").isVisibleTo(&window));
    settings.results.ShowBuildingNetNeed = true;
    window.refresh();
    EXPECT_TRUE(control(window, "BuildingNetNeed").isVisibleTo(&window));
    EXPECT_GT(numberIn(cell(figureRow(StoredQuantity::BuildingHeat).label(), 3, "BuildingNetNeed")), 0);
}

TEST_F(Results, StoredRunsSurviveTheFileAndWhatItLacksIsBlank) {
    withThreeRuns(workspace);
    // Copied before the project is saved and opened again, since the lists must outlive the stored
    // runs they were read from.
    const QList<double> heat = series(Strings(7016)), chillers = series(Strings(7019));
    workspace.saveAndOpen();
    // The run filed next goes into the first bar. The second and third therefore stay as the file
    // gave them, and they are the ones examined below.
    settings.bars.StaplesPropAutoStoreInCol = 1;  // As another project may have left it.
    filed(workspace);
    EXPECT_EQ(series(Strings(7016)), heat);
    EXPECT_EQ(series(Strings(7019)), chillers);

    chooseRun(window, 2);
    EXPECT_NEAR(numberIn(total(TotalHeat)), heat[1], 0.5);
    // A run read back from a file has its whole-day figure but no day part, so column 1 is blank
    // and not 0. The extra electricity is missing in the same way, and the workbook has no cell at
    // all for it.
    EXPECT_EQ(cell(figureRow(TotalHeat).label(), 1), "");
    EXPECT_EQ(total(ExtraEl), "");
    EXPECT_FALSE(figuresSheet(workspace.project(), {}, settings).cells.contains({23, 8}));
    chooseRun(window, 3);
    EXPECT_NE(total(ExtraEl), "");
}

TEST_F(Results, AStoredRunKeepsItsOwnArea) {
    // kWh are for the whole building, so the area enters the figure. In kWh/m² a wrongly used area
    // would not show.
    settings.bars.StaplesPropESort = EnergyUnit::kWh;
    withThreeRuns(workspace);
    const double before = series(Strings(7016))[0];
    // Doubling the area would double the bar if the stored run were scaled by the project's
    // present area. The equal value shows that the run is scaled by the area it was stored with.
    workspace.change([](Project& project) { project.building.Bv_Totalyta *= 2; });
    EXPECT_EQ(series(Strings(7016))[0], before);
}

// A list of bars made shorter takes the chosen bar to its last one: the table shows that bar's figures, not
// the former bar's under the new run, and nothing is told.
TEST_F(Results, ABarChosenBeyondAShorterListIsItsLastOne) {
    withThreeRuns(workspace);
    settings.bars.StaplesPropAutoStore = false;
    // Gathers the text of all cells row by row, so two states of the table can be compared at
    // once. Cells without an item are skipped.
    const auto figures = [&] {
        window.refresh();
        const auto& grid = control<QTableWidget>(window, "figures");
        QStringList shown;
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                if (const QTableWidgetItem* item = grid.item(row, column)) shown << item->text();
        return shown;
    };
    window.refresh();
    // The list waits while the question of the latest run's bar stands.
    click(window, "StapleName1");
    chooseRun(window, 2);
    const QStringList second = figures();
    chooseRun(window, 3);
    // If the second and third runs had equal figures, the comparison after shortening the list
    // would pass whichever bar was shown.
    ASSERT_NE(figures(), second) << "the two bars must differ";
    // Stands ready before the list is shortened, so that a message shown during the change would
    // be recorded; the list must be empty at the end.
    User user;
    // Three bars become two while the third is chosen. The choice falls back to the second, whose
    // figures were kept above for comparison.
    workspace.change([](Project& project) { project.storedRuns.StaplesPropNrOfCol = 2; });
    EXPECT_EQ(figures(), second);
    EXPECT_EQ(user.messages, QStringList{});
}

TEST_F(Results, WithoutAutomaticStoringTheUserChoosesTheBar) {
    withThreeRuns(workspace);
    settings.bars.StaplesPropAutoStore = false;
    // A copy, since stored() refers to the live project. Right after the calculation nothing may
    // have been stored: the run waits for the user's choice of bar.
    const StoredRuns before = stored();
    recalculate(4);
    EXPECT_EQ(stored(), before);
    // The buttons and the list of runs name each run by its own name.
    EXPECT_EQ(control<QAbstractButton>(window, "StapleName2").text(), "Simulering 2");
    EXPECT_EQ(control<QListWidget>(window, "SERIE").item(1)->text(), "Simulering 2");
    // Choosing the button answers the question: the run goes into slot 2 and the row of buttons
    // disappears.
    click(window, "StapleName2");
    EXPECT_EQ(stored().slot(2).StoredDataMem, snapshotOf(*workspace.run()).StoredDataMem);
    EXPECT_FALSE(control(window, "witchsaple").isVisible());

    // Away from the bars the run goes where the last one went, but not in another project.
    window.showView(ResultView::Supply);
    // No question can be shown here, as the buttons belong to the bars. The run therefore goes
    // into slot 2 again, the bar chosen last.
    recalculate(5);
    EXPECT_EQ(stored().slot(2).StoredDataMem, snapshotOf(*workspace.run()).StoredDataMem);
    // A replaced project makes the window forget the bar chosen last, so the next run asks again.
    // Slot 1 must still be as it was at the start, which shows that the run was not put into the
    // first bar as a way out.
    window.projectReplaced();
    recalculate(6);
    EXPECT_TRUE(control(window, "witchsaple").isVisible());
    EXPECT_EQ(stored().slot(1), before.slot(1));
    // A run without a name has a button without a caption, in its place among the others.
    workspace.change([](Project& project) { project.storedRuns.slot(3).name.clear(); });
    window.refresh();
    EXPECT_EQ(control<QAbstractButton>(window, "StapleName3").text(), "");
}

// The help of a row stays in the window when it is put away, beside where the names open: a right click on
// the runs opens the names all the same.
TEST_F(Results, TheRunsAreRenamedAfterARowsHelpWasShown) {
    auto& rows = control<QTableWidget>(window, "figures");
    // The help is opened first, as it leaves its hidden panel behind in the window. The runs are
    // added only afterwards, so the names open with that panel already there.
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.item(row, 0)->text() == figureRow(StoredQuantity::HotWater).label())
            emit rows.cellClicked(row, rows.columnCount() - 1);
    ASSERT_TRUE(window.findChild<QFrame*>("HelpMenu"));
    withThreeRuns(workspace);
    window.refresh();
    click(window, "HelpCancel");
    emit control<QListWidget>(window, "SERIE").customContextMenuRequested({2, 2});
    auto* names = window.findChild<QWidget*>("EditNameBase");
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->isVisible());
}

TEST_F(Results, TheBarNamesAreTypedOneAtATimeIntoTheEntryChosen) {
    withThreeRuns(workspace);
    window.refresh();
    chooseRun(window, 2);
    // A right click on the list opens the names over the window, below its views.
    const auto rename = [&](const std::function<void(QWidget&)>& step) {
        // A real context menu event is sent to the list's viewport, so the way from the right
        // click to the list's signal is tested too, not just the handler at its end.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(control<QListWidget>(window, "SERIE").viewport(), &rightClick);
        auto* panel = window.findChild<QWidget*>("EditNameBase");
        ASSERT_TRUE(panel && panel->isVisible());
        EXPECT_EQ(panel->parentWidget(), &window);
        EXPECT_EQ(panel->width(), window.width());
        EXPECT_GT(panel->y(), 0);
        step(*panel);
        // The panel deletes itself later, not at once. Pending deletions are carried out here,
        // since the search below would otherwise still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window.findChild<QWidget*>("EditNameBase")) << "Ok and Cancel put the names away";
    };
    rename([](QWidget& panel) {
        auto& list = control<QListWidget>(panel, "EditName_List");
        EXPECT_EQ(list.count(), 3);
        EXPECT_EQ(list.currentRow(), 1) << "the run chosen beside the figures";
        EXPECT_EQ(shownText(panel, "EditName_Desc"), "Ändra namn på stapel nr 2");
        EXPECT_EQ(shownText(panel, "EditName_Text"), "Simulering 2");
        // The caption and the box stand above the list.
        EXPECT_LT(control(panel, "EditName_Desc").y(), control(panel, "EditName_Text").y());
        EXPECT_LT(control(panel, "EditName_Text").y(), list.y());
        // Moving to another entry must change the caption and the target of the typing. The name
        // typed next goes into row 2 only, and row 1 keeps its own.
        list.setCurrentRow(2);
        EXPECT_EQ(shownText(panel, "EditName_Desc"), "Ändra namn på stapel nr 3");
        // The typed name shows in the panel's list at once. The project's store is checked after
        // Ok, outside the step.
        type(panel, "EditName_Text", "Tak");
        EXPECT_EQ(list.item(2)->text(), "Tak");
        EXPECT_EQ(list.item(1)->text(), "Simulering 2");
        click(panel, "EditName_Ok");
    });
    EXPECT_EQ(stored().slot(3).name, "Tak");
    EXPECT_EQ(stored().slot(2).name, "Simulering 2");
    // The second opening edits a name and cancels. The stored name must be unchanged, so what is
    // typed lives in the panel until Ok.
    rename([](QWidget& panel) {
        type(panel, "EditName_Text", "Vägg");
        click(panel, "EditName_Cancel");
    });
    EXPECT_EQ(stored().slot(2).name, "Simulering 2") << "Cancel keeps every name";
}

// The hover box's swatch: the bar's ground with its hatching a paler shade of it, or black on other grounds.
TEST(BarSwatch, HatchesInAPalerShadeOfItsGround) {
    const std::tuple<QColor, Hatch, QColor> cases[]{
        {{255, 128, 128}, Hatch::Crossed, {255, 144, 144}},   // heat
        {{128, 255, 128}, Hatch::Vertical, {160, 255, 160}},  // electricity
        {{128, 128, 255}, Hatch::Grid, {144, 144, 255}},      // cooling
        {Qt::white, Hatch::Falling, Qt::black},               // in black and white
    };
    for (const auto& [ground, hatch, lines] : cases) {
        // Red is handed over as the bar's line colour because none of the cases uses it as ground
        // or hatching. If it turned up in the swatch, the hatching would have been drawn with the
        // wrong colour.
        const QImage swatch = barSwatch({ground, hatch, Qt::red});
        // The distinct pixel values of the whole swatch. They are compared exactly, so both the
        // ground and the hatching must occur as pure colours and not just as blends of the two.
        QSet<QRgb> colours;
        for (int y = 0; y < swatch.height(); ++y)
            for (int x = 0; x < swatch.width(); ++x) colours << swatch.pixel(x, y);
        EXPECT_TRUE(colours.contains(ground.rgb())) << ground.name().toStdString();
        EXPECT_TRUE(colours.contains(lines.rgb())) << ground.name().toStdString();
        EXPECT_FALSE(colours.contains(QColor(Qt::red).rgb())) << "the bar's own line colour is not used";
    }
}

TEST_F(Results, ABarTellsItsValueAndCanBeCopiedToAnother) {
    withThreeRuns(workspace);
    // The last piece is that of the last series in the last bar, cooling in the third run. The tip
    // must therefore start with "Kyla".
    const BarPiece piece = barPieces(bars().chart()).last();
    QApplication::processEvents();
    const QPointF middle = bars().plot().toPixels(QPointF((piece.left + piece.right) / 2, piece.to / 2));
    EXPECT_THAT(bars().tipAt(middle).toStdString(), testing::StartsWith("Kyla\n"))
        << "the series, not the run";

    // Releasing the button on a bar opens a box with the runs to copy it to. The bar's own run is
    // offered greyed, as it would be copied onto itself.
    mouse(bars(), QEvent::MouseButtonRelease, middle);
    auto* box = window.findChild<QFrame*>("Flyttaruta");
    ASSERT_TRUE(box);
    QStringList buttons;
    for (const QPushButton* button : box->findChildren<QPushButton*>())
        buttons << button->text() + (button->isEnabled() ? "" : " (grey)");
    EXPECT_EQ(buttons, QStringList({"Simulering 1", "Simulering 2", "Simulering 3 (grey)"}))
        << "the runs alone, with no title above them";
    // The buttons count from 0 and the slots from 1, so "Flytta0" copies into slot 1. The figures
    // are copied but the name of the target stays its own.
    click(*box, "Flytta0");
    EXPECT_EQ(stored().slot(1).StoredData, stored().slot(3).StoredData);
    EXPECT_EQ(stored().slot(1).name, "Simulering 1");
    // The box is deleted later by an event; it has to be carried out before the search can show
    // that the box is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.findChild<QFrame*>("Flyttaruta")) << "a move puts the box away";
}

// The box tells a bar's figure as single precision holds it, not with the digits that widening it adds.
TEST(BarTip, TellsTheFigureAsSinglePrecisionHoldsIt) {
    BarView view;
    view.setFixedSize(600, 500);
    Chart chart;
    chart.categories = {"1"};
    // A float carries about seven significant digits. Rounded to seven, 23.359998 is 23.36, while
    // the widened double would show further digits that were never part of the figure.
    chart.bars = {{.name = "Belysning", .values = {double(23.359998F)}}};  // 23.36 as a run can leave it
    // The function that would write figures at the bars returns empty texts, as only the tip is of
    // interest here. The unit given is the one that must end the tip.
    view.showBars(
        chart, [](double) { return QString(); }, "kWh/m²,år", true);
    view.show();
    QApplication::processEvents();
    const BarPiece piece = barPieces(view.chart()).first();
    const QPointF middle = view.plot().toPixels(QPointF((piece.left + piece.right) / 2, piece.to / 2));
    EXPECT_EQ(view.tipAt(middle), "Belysning\n" + numberText(23.36) + " kWh/m²,år");
}

TEST_F(Results, TheBarsBoxNeedsRoomAndEveryButtonButTheLeftAsksForTheOptions) {
    withThreeRuns(workspace);
    BarView& view = bars();
    QApplication::processEvents();
    const BarPiece piece = barPieces(view.chart()).last();
    // Worked out anew at each call, because the same point of the chart lies at other pixels after
    // the view has been resized.
    const auto middle = [&] {
        return view.plot().toPixels(QPointF((piece.left + piece.right) / 2, piece.to / 2));
    };
    // 5000 twips are 333 pixels: the box wants more each way.
    for (const auto& [size, shown] :
         {std::pair{QSize(333, 500), false}, {QSize(500, 333), false}, {QSize(334, 334), true}}) {
        view.setFixedSize(size);
        EXPECT_EQ(!view.tipAt(middle()).isEmpty(), shown) << size.width() << "x" << size.height();
    }

    // Presses a button on the bar and tells whether the options opened. Any dialog found visible
    // is closed again, so the next press starts from none; a dialog closed earlier may still be a
    // child, which is why visibility is asked for and not mere presence.
    const auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, middle(), view.mapToGlobal(middle()), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
        bool opened = false;
        for (OptionRes* options : childrenOfKind<OptionRes>(&window))
            if (options->isVisible()) opened = options->close();
        return opened;
    };
    EXPECT_FALSE(press(Qt::LeftButton));
    EXPECT_TRUE(press(Qt::MiddleButton));
    EXPECT_TRUE(press(Qt::RightButton));
}

TEST_F(Results, ADurationDiagramNamesItsCurvesAndOpensThePanelWhenAskedTo) {
    // From the menu only the kind is given, so the window asks for the choice. chooseDuration then
    // names both the kind and the day type and goes straight to the diagram.
    window.showDiagram(DiagramKind::Power);
    QApplication::processEvents();
    EXPECT_TRUE(control(window, "TypeOfDuration").isVisible())
        << "a kind from the menu opens the choice of kinds";
    window.chooseDuration(DiagramKind::Power, DayType::Workday);
    QApplication::processEvents();
    auto& view = dynamic_cast<DurationView&>(control(window, "Varak"));
    // Beside the figures, the day's diagram stands above the night's.
    const QPointF inDayDiagram(view.width() * 0.5, view.height() * 0.2);
    // Painted into an image to read single pixels: the outermost column is the black frame and the
    // fourth already the white ground.
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, view.height() / 2), QColor(Qt::black)) << "white within a black frame";
    EXPECT_EQ(drawn.pixelColor(3, view.height() / 2), QColor(Qt::white));
    const auto box = [&] { return view.findChild<QFrame*>("DescriptionBox"); };
    // The box's lines are labels numbered from 0. The checks that follow read them by number, so
    // their order is part of what is tested.
    const auto line = [&](int number) {
        return shownText(view, QString("DescriptionBox_text%1").arg(number));
    };
    mouse(view, QEvent::MouseMove, inDayDiagram);
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(line(0), "Närmaste kurva");
    EXPECT_THAT(line(2).toStdString(), testing::MatchesRegex("Vid [0-9]+ timmar"));
    EXPECT_THAT(line(3).toStdString(), HasSubstr("W/m²"));
    EXPECT_THAT(line(4).toStdString(), testing::MatchesRegex("X=[0-9]+,[0-9]{2} - Y=.*"));
    // The last line stands on the curve's colour, in white: the power's own curves are read out so.
    const QPalette last = view.findChild<QLabel*>("DescriptionBox_text4")->palette();
    EXPECT_EQ(last.color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_NE(last.color(QPalette::Window), QColor(Qt::white));
    // At the day diagram's bottom, against the view's right edge.
    EXPECT_EQ(box()->geometry().right(), view.rect().right());
    // The box must end above the middle of the view, so that it stays within the day's diagram and
    // leaves the night's free.
    EXPECT_LT(box()->geometry().bottom(), view.height() / 2);
    window.chooseDuration(DiagramKind::AirFlows, DayType::Workday);
    QApplication::processEvents();
    // grab() makes the view paint itself in the new kind before it is asked for the curve at a
    // point.
    view.grab();
    EXPECT_FALSE(view.descriptionAt(inDayDiagram)) << "the air flows are read from their axes";
    window.chooseDuration(DiagramKind::Power, DayType::Workday);
    QApplication::processEvents();
    view.grab();
    // Releasing the button opens no window until the setting below is switched on.
    mouse(view, QEvent::MouseButtonRelease, inDayDiagram);
    EXPECT_FALSE(view.findChild<QDialog*>());

    settings.results.Pl_ShowInfoMenu = true;
    mouse(view, QEvent::MouseButtonRelease, inDayDiagram);
    EXPECT_NEAR(numberIn(shownText(view, "hours1")) / numberIn(shownText(view, "hours0")), 1.4, 0.02);
    // With the box switched off it must still be filled while the pointer moves, so its lines can
    // be read though it is hidden.
    settings.results.Pl_ChartHelpBox = false;
    mouse(view, QEvent::MouseMove, inDayDiagram);
    EXPECT_FALSE(box()->isVisible()) << "filled, but hidden";
    EXPECT_EQ(line(0), "Närmaste kurva");
}

// A click in the day's temperature diagram names, in the window it opens, the temperature at the pointer, the
// one that the box beside the curves reads there.
TEST_F(Results, AClickInTheTemperatureDiagramNamesThePointersTemperature) {
    settings.results.Pl_ShowInfoMenu = true;
    window.chooseDuration(DiagramKind::Temperatures, DayType::Workday);
    QApplication::processEvents();
    auto& view = dynamic_cast<DurationView&>(control(window, "Varak"));
    // The view is painted once before the pointer moves, so that the curves of the temperature
    // diagram are the ones read.
    view.grab();
    const QPointF inDayDiagram(view.width() * 0.5, view.height() * 0.2);
    mouse(view, QEvent::MouseMove, inDayDiagram);
    const QString read = shownText(view, "DescriptionBox_text4");  // X=<hours> - Y=<temperature>
    // Without the mark the section taken below would be empty, and the title would be compared
    // with the caption alone.
    ASSERT_TRUE(read.contains(" - Y=")) << read.toStdString();
    mouse(view, QEvent::MouseButtonRelease, inDayDiagram);
    const auto* information = view.findChild<QDialog*>();
    ASSERT_TRUE(information);
    // The part after " - Y=" is the temperature as the box writes it: from "X=12,00 - Y=21" comes
    // "21". The title must hold that very text, so the two readings cannot differ even in
    // rounding.
    EXPECT_EQ(information->windowTitle(), Strings(3234) + read.section(" - Y=", 1));  // Temperature by day
}

TEST_F(Results, BesideTheEnergySupplyNoRunGoesIntoTheBars) {
    setView(settings.results, ResultView::Supply);
    const StoredRuns before = workspace.project().storedRuns;
    // The extra user makes the new run differ from the stored ones. Otherwise a run that was
    // stored by mistake might leave the store looking the same.
    workspace.change([](Project& project) { project.Bv_ExtraEl.push_back({.Drifttid = 3000, .Effekt = 2}); });
    filed(workspace);
    EXPECT_EQ(workspace.project().storedRuns, before);
    // The same run is filed again with the bars in view. Now the store must change, which shows
    // that it was the view that held the run back.
    setView(settings.results, ResultView::EnergyBars);
    filed(workspace);
    EXPECT_NE(workspace.project().storedRuns, before);
}

TEST_F(Results, TheTariffOfTheChosenSourceIsEditedBesideTheResults) {
    withTwoSources(workspace);
    window.showView(ResultView::Supply);
    // The pointer on a unit's cost pops up its tariff's bill; the unit without a tariff shows nothing.
    window.refresh();
    auto& grid = control<QTableWidget>(window, "supply");
    // The units are listed in several blocks. Searching from the bottom finds the last "Baslast",
    // in the block of costs. The loop stops at row 0 if there is none, and cells without an item
    // are passed over.
    int baseCost = grid.rowCount() - 1;
    while (baseCost > 0 && !(grid.item(baseCost, 0) && grid.item(baseCost, 0)->text() == "Baslast"))
        --baseCost;
    // Sends the pointer to the middle of a cell. The event goes to the viewport, since that is the
    // widget that receives a table's mouse moves.
    const auto pointAt = [&](int row, int column) {
        mouse(*grid.viewport(), QEvent::MouseMove,
              grid.visualRect(grid.model()->index(row, column)).center());
    };
    QWidget& popUp = control(window, "DescribeTaxa");
    // The first position is the cost of the next unit, which has no tariff; the second is the
    // right row in another column. Neither may open the bill.
    pointAt(baseCost + 1, 4);
    pointAt(baseCost, 3);
    EXPECT_FALSE(popUp.isVisible());
    pointAt(baseCost, 4);
    ASSERT_TRUE(popUp.isVisible());
    // Refers into the present run. It is used before the tariff is edited, since the edit leads to
    // a new calculation.
    const TariffCost& bill = *workspace.run()->supply.units[0].tariff;
    EXPECT_EQ(shownText(window, "DescribeTaxa_Label"),
              "Installerad effekt = " + formatFixed(bill.MaxEffekt_Resultat, 1) +
                  " kW\n Fast avgift = " + formatFixed(bill.FastAvgift_Resultat, 0) +
                  " kr \n Effektavgift = " + formatFixed(bill.Effektavgift_Resultat, 0) +
                  " kr \n Energiavgift = " + formatFixed(bill.Energiavgift_Resultat, 0) + " kr ");
    auto* hide = popUp.findChild<QTimer*>("TimerhideTaxa");
    ASSERT_TRUE(hide && hide->isActive());
    EXPECT_EQ(hide->interval(), 5000);
    User user;
    // The steps are prepared before the click. The tariff's dialog is not modal, so the click
    // returns with it open and handleShownBeside() then carries the steps out.
    user.inDialog([&](QDialog& tariff) {
        EXPECT_FALSE(tariff.isModal());
        EXPECT_TRUE(window.isEnabled()) << "the results stay in use";
        type(tariff, "Namn", "Stadsnät");
        EXPECT_TRUE(pressOk(tariff));
    });
    {
        // English holds only inside this block. The action recorded during it must still be the
        // Swedish "Taxeändring", so the name of the action is not translated.
        const InEnglish english;
        click(window, "Taxeegenskaper");
        user.handleShownBeside();
    }
    EXPECT_EQ(workspace.project().HeatingSystem.units.front().Price.Taxa.Namn, "Stadsnät");
    EXPECT_EQ(workspace.actions.value(workspace.actions.size() - 1), "Taxeändring") << "in every language";

    // Out of use, the unit has no bill of this run to show.
    workspace.change([](Project& project) { project.HeatingSystem.units.front().Use = false; });
    window.refresh();
    // Hidden by hand, as the timer of five seconds may not have run out yet and the pop-up from
    // before would still be visible. Only then does the next check tell something about the new
    // pointer move.
    popUp.hide();
    ASSERT_EQ(grid.item(baseCost, 0)->text(), "Baslast");
    pointAt(baseCost, 4);
    EXPECT_FALSE(popUp.isVisible());
}

TEST_F(Results, TheTariffsOkBesideTheResultsMarksAChangeAndCalculatesAlsoWithNothingEdited) {
    withTwoSources(workspace);
    window.showView(ResultView::Supply);
    window.refresh();
    // A copy of the whole project. The tariff must be the same afterwards, so the recorded action
    // comes from the OK itself and not from an edit.
    const Project before = workspace.project();
    // Counted here because withTwoSources may already have recorded actions of its own. Exactly
    // one more is expected.
    const qsizetype commits = workspace.actions.size();
    User user;
    user.inDialog([](QDialog& tariff) { EXPECT_TRUE(pressOk(tariff)); });
    auto& grid = control<QTableWidget>(window, "supply");
    int baseCost = grid.rowCount() - 1;
    while (baseCost > 0 && !(grid.item(baseCost, 0) && grid.item(baseCost, 0)->text() == "Baslast"))
        --baseCost;
    mouse(*grid.viewport(), QEvent::MouseMove, grid.visualRect(grid.model()->index(baseCost, 4)).center());
    ASSERT_TRUE(control(window, "DescribeTaxa").isVisible());
    click(window, "Taxeegenskaper");
    user.handleShownBeside();
    EXPECT_EQ(workspace.project().HeatingSystem, before.HeatingSystem);
    ASSERT_EQ(workspace.actions.size(), commits + 1) << "the year is calculated";
    EXPECT_EQ(workspace.actions.last(), "Taxeändring");
    EXPECT_EQ(workspace.markedChanged.value(workspace.markedChanged.size() - 1), "Taxeändring");
}

TEST_F(Results, SupplyTableAndChartShowTheTariffsBillAndAShortfall) {
    withTwoSources(workspace);
    settings.bars.StaplesPropCool = false;
    window.showView(ResultView::Supply);
    click(window, "Graf3");
    const SupplyResults& supply = workspace.run()->supply;
    const double bill = supply.units[0].tariff->Totalkostnad_Resultat;
    // Reads an amount from the last column: the spaces and the "kr" are taken out first, so "12
    // 345 kr" becomes 12345 and is read as one number.
    const auto money = [&](const QString& label) {
        return numberIn(cell(label, 4, "supply").remove(' ').remove("kr"));
    };
    EXPECT_NEAR(money("Baslast"), bill, 1);
    // The sum adds the tariff's bill for the first unit to the ordinary yearly cost of the second,
    // which has no tariff.
    EXPECT_NEAR(money("Summa kostnad"), bill + supply.units[1].yearly(EnergyStep::Cost), 1);
    // The chart splits the cost of a source among its consumers, one series each. Their first
    // values added up must give back the whole bill.
    double charted = 0;
    for (const BarSeries& consumer : bars("supplyChart").chart().bars) charted += consumer.values[0];
    EXPECT_NEAR(charted, bill, 1);
    // Counts the warning rows after a refresh. The table has three blocks, so the result goes from
    // 0 to 3 when the heat falls short.
    const auto shortfallRows = [&] {
        window.refresh();
        const auto& grid = control<QTableWidget>(window, "supply");
        int rows = 0;
        for (int row = 0; row < grid.rowCount(); ++row)
            rows += grid.item(row, 0)->text() == "OBS Underskott i värmeproduktion!";
        return rows;
    };
    EXPECT_EQ(shownText(window, "PrimEnergyMessage"), "Värmeproduktion");
    EXPECT_EQ(shortfallRows(), 0);
    // Each block has the heads of its columns under its heading.
    const auto& grid = control<QTableWidget>(window, "supply");
    for (const QString& heading : {Strings(4330), Strings(4341), Strings(4342)}) {
        int row = 0;
        while (row < grid.rowCount() && grid.item(row, 0)->text() != heading) ++row;
        ASSERT_LT(row + 1, grid.rowCount()) << heading.toStdString();
        EXPECT_EQ(grid.item(row + 1, 1)->text(), "Radiatorer");
        EXPECT_EQ(grid.item(row + 1, 4)->text(), "Totalt");
    }

    // With the second source gone and the first limited to a power of 5, the need can no longer be
    // met. This is what brings up the warnings checked below.
    workspace.change([](Project& project) {
        project.HeatingSystem.units.pop_back();
        project.HeatingSystem.units.front().LimitedPower = 5;
    });
    EXPECT_EQ(control<QAbstractButton>(window, "Graf4").text(), "CO2 [kg]");
    click(window, "per kvadratmeter");
    // The choices of quantity name their units per m² as the figures are.
    EXPECT_EQ(control<QAbstractButton>(window, "Graf2").text(), "Köpt bränsle för värmeproduktion [kWh/m²]");
    EXPECT_EQ(control<QAbstractButton>(window, "Graf3").text(), "Bränslekostnad för värmeproduktion [kr/m²]");
    EXPECT_EQ(control<QAbstractButton>(window, "Graf4").text(), "CO2 [kg/m²]");
    EXPECT_EQ(shownText(window, "PrimEnergyMessage"), "Värmeproduktion ej tillräcklig!");
    EXPECT_EQ(shortfallRows(), 3) << "one in each block";
    // The notice is dark red on white.
    const QImage notice = control(window, "PrimEnergyMessage").grab().toImage();
    EXPECT_EQ(notice.pixelColor(1, 1), QColor(Qt::white));
    bool darkRed = false;
    for (int y = 0; y < notice.height() && !darkRed; ++y)
        for (int x = 0; x < notice.width() && !darkRed; ++x)
            darkRed = notice.pixelColor(x, y) == QColor(192, 0, 0);
    EXPECT_TRUE(darkRed);
    EXPECT_THAT(cell("Summa prod. värme", 4, "supply").toStdString(),
                testing::MatchesRegex(".* \\(-.*\\) kWh/m²"));
    // The chart's figures per m² are cut to seven decimals.
    click(window, "Graf1");
    // A value cut to seven decimals is a whole number when multiplied by 10 million: 0.1234567
    // gives 1234567. The small tolerance is for the inexact product in binary.
    for (const BarSeries& consumer : bars("supplyChart").chart().bars)
        for (double value : consumer.values)
            EXPECT_NEAR(value * 1e7, std::floor(value * 1e7 + 0.5), 1e-3) << value;
}

TEST_F(Results, TheCostSumHoldsTheBillOfATariffUnitThatBoughtNothing) {
    withTwoSources(workspace);
    workspace.change([](Project& project) {
        std::vector<PrimärEnergiUnits>& units = project.HeatingSystem.units;
        // Turns the order {tariff, other} into {other, tariff}. The other unit now meets the need
        // first and the tariff's unit is left with nothing to deliver, though its bill remains.
        std::rotate(units.begin(), units.begin() + 1,
                    units.end());  // the tariff's unit last, with no need left
    });
    window.showView(ResultView::Supply);
    const SupplyResults& supply = workspace.run()->supply;
    ASSERT_EQ(supply.units[1].yearly(EnergyStep::Bought), 0);
    const double bill = supply.units[1].tariff->Totalkostnad_Resultat;
    // A bill above 0 is needed for the test to mean anything: only then can a sum that leaves it
    // out be told from one that holds it.
    ASSERT_GT(bill, 0);
    const auto money = [&](const QString& label, int column) {
        return numberIn(cell(label, column, "supply").remove(' ').remove("kr"));
    };
    EXPECT_EQ(cell("Baslast", 1, "supply"), "- - -");
    EXPECT_NEAR(money("Baslast", 4), bill, 1);
    // The sum is that of the rows above it: the bill's fixed charges are paid whatever was bought.
    EXPECT_NEAR(money("Summa kostnad", 4), bill + supply.units[0].yearly(EnergyStep::Cost), 1);
    // Asked again after the table has been filled, as the same value was 0 before it. The table
    // works from the run and must not change it.
    EXPECT_EQ(supply.units[1].yearly(EnergyStep::Bought), 0) << "the table writes nothing into the run";
}

TEST_F(Results, TheSupplyViewsChoicesReadTheSameInEveryLanguage) {
    const InEnglish english;
    // Built while English is in force, unlike the fixture's window. The captions looked for are
    // the Swedish ones all the same.
    ResultsWindow inEnglish(workspace);
    inEnglish.showView(ResultView::Supply);
    QStringList captions;
    // Only buttons that would be seen are collected, so a caption on a button hidden in this view
    // does not count as offered.
    for (const QAbstractButton* choice : inEnglish.findChildren<QAbstractButton*>())
        if (choice->isVisibleTo(&inEnglish)) captions << choice->text();
    for (const char* caption : {"Hela byggnaden", "per kvadratmeter", "Visa CO2 data"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST_F(Results, SupplyChartWaitsForAQuantityToBeChosen) {
    window.showView(ResultView::Supply);
    const QList<BarSeries> before = bars("supplyChart").chart().bars;
    // 0 means that no quantity is chosen. The doubled area in the next step changes the figures,
    // so a chart that was drawn again would show other values.
    settings.results.Precentation_Mode_PE = 0;
    workspace.change([](Project& project) { project.building.Bv_Totalyta *= 2; });
    window.refresh();
    for (int option = 1; option <= 4; ++option)
        EXPECT_FALSE(control<QRadioButton>(window, QString("Graf%1").arg(option)).isChecked()) << option;
    const QList<BarSeries> after = bars("supplyChart").chart().bars;
    ASSERT_EQ(after.size(), before.size()) << "with no quantity chosen the chart stays as it was";
    for (qsizetype i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].values, before[i].values) << i;
    click(window, "Graf4");
    EXPECT_EQ(settings.results.Precentation_Mode_PE, 4);
    EXPECT_FALSE(bars("supplyChart").chart().bars.isEmpty());
    EXPECT_EQ(shownText(window, "Graf4"), "CO2 [kg]");
}

TEST_F(Results, SupplyChartShowsBoughtFuelInKWhWhateverTheFuels) {
    withTwoSources(workspace);
    workspace.change([](Project& project) {
        // The first unit's fuel is bought by the ton, each holding 4 800 kWh. The chart must give
        // kWh: 2 tons bought stand as 9 600.
        PrimärEnergiUnits& pellets = project.HeatingSystem.units.front();
        pellets.sort = "ton";
        pellets.Energy = 4800;
    });
    window.showView(ResultView::Supply);
    click(window, "Graf2");
    const UnitResults& pellets = workspace.run()->supply.units[0];
    double charted = 0;
    for (const BarSeries& consumer : bars("supplyChart").chart().bars) charted += consumer.values[0];
    EXPECT_GT(charted, 0);
    EXPECT_NEAR(charted, pellets.yearly(EnergyStep::Bought) * 4800, 1);

    // Amounts of fuels of different sorts, and their CO2 too, are not summed in the table.
    EXPECT_EQ(cell("Summa köpt värme", 4, "supply"), "no such row");
    click(window, "Visa CO2 data");
    EXPECT_EQ(cell("Summa prod co2", 4, "supply"), "no such row");
    workspace.change([](Project& project) {
        project.HeatingSystem.units.front().sort = project.HeatingSystem.units.back().sort;
    });
    click(window, "per kvadratmeter");
    // The sums have the decimals of the whole building in both views.
    EXPECT_THAT(cell("Summa prod co2", 4, "supply").toStdString(),
                testing::MatchesRegex("[0-9]+(,[0-9])? kg co²/m²"));
    EXPECT_THAT(cell("Summa prod. värme", 4, "supply").toStdString(), testing::MatchesRegex("[0-9]+ kWh/m²"));
}

TEST_F(Results, OptionsChangeNothingButThePrecisionUntilOk) {
    withThreeRuns(workspace);
    // One set of edits used twice, first with Cancel and then with OK. It touches a unit, the
    // precision, an axis, a name and the number of bars, so each kind of setting is tried both
    // ways.
    const auto edit = [](QDialog& dialog) {
        choose(dialog, "energyUnit0", static_cast<int>(EnergyUnit::MWh));
        click(dialog, "Fast antal siffror");
        type(dialog, "NrOfDigit", "3");
        click(dialog, "auto0");
        type(dialog, "max0", "500");
        type(dialog, "Nameto0", "Före");
        choose(dialog, "count0", 2);
    };
    // Copies of the settings and of the project, as both live objects can be changed by the
    // dialog.
    const ProgramSettings settingsBefore = settings;
    const Project projectBefore = workspace.project();
    withOptions([&](QDialog& dialog) { edit(dialog), pressCancel(dialog); });
    // The precision's mode is the figures' at once and stays, with the count of digits shown when it was
    // chosen; the count typed after it waits for OK.
    ProgramSettings cancelled = settingsBefore;
    // Choosing the mode for digits sets -1 when decimals were in force and leaves a count of
    // digits as it is: 2 becomes -1, while -4 stays -4. The 3 typed afterwards is lost with the
    // Cancel.
    cancelled.results.ResDecimals =
        settingsBefore.results.ResDecimals < 0 ? settingsBefore.results.ResDecimals : -1;
    EXPECT_TRUE(settings == cancelled && workspace.project() == projectBefore);

    withOptions([&](QDialog& dialog) { edit(dialog), pressOk(dialog); });
    EXPECT_EQ(settings.results.ResDecimals, -3);
    // The number of bars was cut to two, so the bar that takes the next run can no longer be the
    // third and becomes the second.
    EXPECT_EQ(settings.bars.StaplesPropAutoStoreInCol, 2);
    EXPECT_EQ(valueScale(bars().chart()).max, 500);
    // The first bar has the name typed in the options, and the second, which takes the latest run
    // by itself, has the automatic name.
    EXPECT_EQ(bars().chart().categories, QStringList({"Före", automaticRunName(settings.bars)}));

    // An OK with nothing edited must leave both objects equal to these copies. This catches a
    // dialog that rounds or fills in a value merely by showing it.
    const ProgramSettings settingsAfter = settings;
    const Project projectAfter = workspace.project();
    withOptions([](QDialog& dialog) {
        const QStringList captions = captionsIn(dialog);
        EXPECT_TRUE(captions.contains("Ok") && captions.contains("Avbryt"))
            << captions.join(", ").toStdString();
        pressOk(dialog);
    });
    EXPECT_TRUE(settings == settingsAfter && workspace.project() == projectAfter);
    // None of the openings has committed an action to the project.
    EXPECT_EQ(workspace.actions, QStringList());
}

// An axis whose highest value is not above its lowest is refused; an OK files no run into the bars.
TEST_F(Results, OptionsRefuseAnAxisThatDoesNotRiseAndFileNoRun) {
    withThreeRuns(workspace);  // the latest in the third bar
    const StoredRun second = stored().slot(2);
    withOptions([&](QDialog& dialog) {
        click(dialog, "auto0");
        // Lowest and highest are both 10. The scale must rise, so equal values are refused just as
        // falling ones would be, and the dialog stays open with the message.
        type(dialog, "min0", "10");
        type(dialog, "max0", "10");
        User user;
        // Prepared before the OK, since the message appears while pressOk is still running.
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_EQ(user.messages, QStringList{Strings(17310)});
        type(dialog, "max0", "500");
        // No labelled step is no scale at all.
        type(dialog, "labels0", "0");
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_EQ(user.messages.size(), 2);
        type(dialog, "labels0", "5");
        // Now the axis is valid and the number of bars falls from three to two. The bar for the
        // latest run moves from the third to the second, but no run is moved along with it.
        choose(dialog, "count0", 2);
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(settings.bars.StaplesPropAutoStoreInCol, 2);
    EXPECT_TRUE(stored().slot(2).StoredData == second.StoredData)
        << "the second bar keeps its run until the next";
}

// A precision mode, and a count of decimals as it is typed, are the figures' at once, which are drawn again,
// and stay when the options are cancelled; a count of digits waits for OK.
TEST_F(Results, ThePrecisionTakesEffectAtOnceAndStaysWhenTheOptionsAreCancelled) {
    settings.results.ResDecimals = 0;
    // Counts the calls of the callback. The choice of decimals and the 2 typed make two; the
    // choice of digits makes the third. The 4 typed for the digits and the Cancel add none.
    int redrawn = 0;
    // Opened directly and not through the window, so that the test can pass its own callback and
    // count the redrawing.
    QDialog& options = *showResultOptions(&window, workspace, [&] { ++redrawn; });
    click(options, Strings(7039));  // Fixed number of decimals
    EXPECT_EQ(settings.results.ResDecimals, 1);
    type(options, "NrOfDecimal", "2");
    EXPECT_EQ(settings.results.ResDecimals, 2);
    EXPECT_EQ(redrawn, 2);
    click(options, Strings(7040));  // Fixed number of digits
    EXPECT_EQ(settings.results.ResDecimals, -1);
    type(options, "NrOfDigit", "4");
    // Typing a count of digits changes nothing yet: the setting still has the -1 from choosing the
    // mode, in contrast to the decimals typed above.
    EXPECT_EQ(settings.results.ResDecimals, -1);
    pressCancel(options);
    EXPECT_EQ(settings.results.ResDecimals, -1);
    EXPECT_EQ(redrawn, 3);
}

// A count of decimals is stored at once as it is typed, a whole number with its sign: a negative one counts
// significant digits, and 20 or more show every figure as "?".
TEST_F(Results, ACountOfDecimalsIsStoredWithItsSign) {
    settings.results.ResDecimals = 0;
    QDialog& options = *showResultOptions(&window, workspace, [] {});
    click(options, Strings(7039));  // Fixed number of decimals
    struct Case {
        const char* typed;
        int stored;
        const char* shown;  // 12.345 as the figures then show it
    };
    // The same figure under four counts. 3 gives three decimals, 12.345. -3 and -2 keep three and
    // two significant digits, 12.3 and 12. 20 is beyond what is shown and gives "?".
    const Case cases[]{{"3", 3, "12.345"}, {"-3", -3, "12.3"}, {"-2", -2, "12"}, {"20", 20, "?"}};
    for (const auto& [typed, stored, shown] : cases) {
        type(options, "NrOfDecimal", typed);
        EXPECT_EQ(settings.results.ResDecimals, stored) << typed;
        // The cases are written with a point and compared after it has been replaced by the
        // decimal sign in use, so they hold under any locale.
        EXPECT_EQ(figureText(12.345f, settings), QString(shown).replace('.', decimalSign())) << typed;
    }
    pressCancel(options);
}

// Prices confirmed in their own dialog are stored at once and stay when the options are cancelled; what was
// changed in the options themselves goes with the Cancel.
TEST_F(Results, PricesConfirmedFromTheOptionsStayWhenTheOptionsAreCancelled) {
    settings.costs.UseEnergyCost = false;
    // One more than the present price, so that the stored price is sure to differ from the one
    // before.
    const float heat = settings.costs.EnergyCostHeat + 1;
    withOptions([&](QDialog& dialog) {
        click(dialog, "UseEnergyCost");
        User user;
        // Prepared before "ChangeCosts" is clicked, because the click opens the price dialog and
        // its steps have to be waiting by then.
        user.inDialog([&](QDialog& prices) {
            type(prices, "heatEnergy", numberText(heat));
            EXPECT_TRUE(pressOk(prices));
        });
        click(dialog, "ChangeCosts");
        EXPECT_EQ(settings.costs.EnergyCostHeat, heat) << "at once";
        EXPECT_EQ(shownText(dialog, "heatPrice0"), numberText(heat));
        pressCancel(dialog);
    });
    // The price was stored by its own dialog and stays. The box ticked in the options, checked
    // next, was only the options' own change and is undone.
    EXPECT_EQ(settings.costs.EnergyCostHeat, heat);
    EXPECT_FALSE(settings.costs.UseEnergyCost);
}

// Only the bars shown are named: a name typed for a bar that the count then leaves out is not stored.
TEST_F(Results, OptionsNameOnlyTheBarsThatTheyShow) {
    withThreeRuns(workspace);
    const QString third = stored().slot(3).name;
    withOptions([&](QDialog& dialog) {
        // A name is typed for the first and for the third bar. When the count is then cut to two,
        // the third is outside the list and keeps the name it had, while the first is renamed.
        choose(dialog, "Selectserie0", 1);
        type(dialog, "Nameto0", "Före");
        choose(dialog, "Selectserie0", 3);
        type(dialog, "Nameto0", "Efter");
        choose(dialog, "count0", 2);
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(stored().slot(1).name, "Före");
    EXPECT_EQ(stored().slot(3).name, third);
}

TEST_F(Results, OptionsShowThePricesOfWhatIsShownAsCost) {
    settings.costs.UseEnergyCost = settings.costs.UsePowerCost = false;
    settings.costs.EnergyCostSort = "kr";
    settings.costs.EnergyCostHeat = 1.5f;
    settings.costs.PowerCostElectr = 400;
    withOptions([](QDialog& dialog) {
        // The tabs and boxes of the dialog decide what is seen, so visibility is asked relative to
        // the dialog.
        const auto shown = [&](const char* name) { return control(dialog, name).isVisibleTo(&dialog); };
        EXPECT_FALSE(shown("priceUnit0") || shown("priceUnit1") || shown("heatPrice0"));
        // Ticking the box for the energy cost brings out the prices in the first column of names
        // only, those ending in 0. The ones ending in 1 belong to the power cost and wait for
        // their own box.
        click(dialog, "UseEnergyCost");
        EXPECT_TRUE(shown("priceUnit0") && shown("heatPrice0"));
        EXPECT_FALSE(shown("priceUnit1") || shown("electricityPrice1"));
        EXPECT_EQ(shownText(dialog, "priceUnit0"), "kr/kWh");
        EXPECT_EQ(shownText(dialog, "heatPrice0"), "1,5") << "a price as its plain number";
        click(dialog, "UsePowerCost");
        EXPECT_EQ(shownText(dialog, "electricityPrice1"), "400");
        EXPECT_TRUE(control(dialog, "UseEnergyCostTable").isEnabled()) << "the table boxes are never grey";
        pressCancel(dialog);
    });
}

TEST_F(Results, OptionsOpenOnTheStoredPrecisionAndNameOneBarAtATime) {
    settings.results.ResDecimals = -3;
    // The steps below follow one session: a name for bar 2, the count down to one, back up to two,
    // and the name looked up again. Their order matters, since each check depends on what the
    // former step left behind.
    withOptions([this](QDialog& dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, "Selectserie0").currentIndex(), -1) << "no bar chosen yet";
        EXPECT_EQ(shownText(dialog, "Nameto0"), stored().slot(1).name);
        QStringList checked;
        for (const QRadioButton* mode : dialog.findChildren<QRadioButton*>())
            if (mode->isChecked()) checked << mode->text();
        EXPECT_EQ(checked, QStringList("Fast antal siffror"));
        EXPECT_EQ(shownText(dialog, "NrOfDigit"), "3");
        choose(dialog, "count0", 2);
        choose(dialog, "Selectserie0", 2);
        type(dialog, "Nameto0", "Före");
        // With a single bar there is nothing to choose between: the run is always stored into it.
        // The box is therefore ticked and grey, and the number beside it stands at 1 and is grey
        // too.
        choose(dialog, "count0", 1);
        EXPECT_TRUE(control<QCheckBox>(dialog, "AutoSetData").isChecked()) << "one bar is always stored into";
        // The bar that takes the latest run is offered exactly while the run is stored by itself; with one
        // bar neither is a choice.
        EXPECT_TRUE(control(dialog, "autoSlot").isVisible());
        EXPECT_EQ(shownText(dialog, "autoSlot"), "1");
        EXPECT_FALSE(control(dialog, "AutoSetData").isEnabled());
        EXPECT_FALSE(control(dialog, "autoSlot").isEnabled());
        choose(dialog, "count0", 2);
        EXPECT_TRUE(control(dialog, "AutoSetData").isEnabled());
        EXPECT_TRUE(control(dialog, "autoSlot").isEnabled());
        // Unticked, the choice of bar disappears instead of turning grey; ticked again, it
        // returns.
        click(dialog, "AutoSetData");
        EXPECT_FALSE(control<QCheckBox>(dialog, "AutoSetData").isChecked());
        EXPECT_FALSE(control(dialog, "autoSlot").isVisible());
        click(dialog, "AutoSetData");
        EXPECT_TRUE(control(dialog, "autoSlot").isVisible());
        choose(dialog, "Selectserie0", 2);
        EXPECT_EQ(shownText(dialog, "Nameto0"), "Före") << "a name survives the bar's leaving the list";
        pressOk(dialog);
    });
    EXPECT_EQ(settings.results.ResDecimals, -3);
    // The digits are taken over from the stored -3 as a positive count.
    EXPECT_EQ(settings.bars.StaplesDigs, 3);
    EXPECT_EQ(stored().slot(2).name, "Före");
    EXPECT_EQ(settings.bars.StaplesPropAutoStoreInCol, 1) << "the bar that stores stays when bars are added";
}

// The list of bars offers as many as the settings allow; a project that holds more shows as many, and the
// runs beyond them stay filed.
TEST_F(Results, OptionsOfferNoMoreBarsThanTheSettingsAllow) {
    withThreeRuns(workspace);
    // The limit is below what the project holds. The list offers 1 and 2 and stands at 2, so an OK
    // without any edit brings the number of bars down from three.
    settings.bars.StaplesPropMaxCol = 2;
    const StoredRun third = stored().slot(3);
    withOptions([](QDialog& dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, "count0").count(), 2);
        EXPECT_EQ(shownText(dialog, "count0"), "2");
        pressOk(dialog);
    });
    EXPECT_EQ(stored().StaplesPropNrOfCol, 2);
    EXPECT_EQ(settings.bars.StaplesPropNrOfCol, 2);
    // The latest run went into the third bar, which is no longer shown. The last bar that is left
    // takes over.
    EXPECT_EQ(settings.bars.StaplesPropAutoStoreInCol, 2);
    EXPECT_EQ(stored().slot(3), third);
}

// The options' OK lays the results out anew and puts away a question of the bar that stood: the new run goes
// into no bar. Cancel leaves the question standing, and the next run asks again.
TEST_F(Results, TheOptionsOkPutsAwayTheQuestionOfTheBar) {
    withThreeRuns(workspace);
    settings.bars.StaplesPropAutoStore = false;
    const StoredRuns before = stored();
    recalculate(4);
    ASSERT_TRUE(control(window, "witchsaple").isVisible());
    // After a Cancel the buttons must still be there, which makes the next check on the OK
    // meaningful: the OK alone puts them away.
    withOptions([](QDialog& dialog) { pressCancel(dialog); });
    EXPECT_TRUE(control(window, "witchsaple").isVisible());
    withOptions([](QDialog& dialog) { pressOk(dialog); });
    EXPECT_FALSE(control(window, "witchsaple").isVisible());
    EXPECT_EQ(stored(), before);
    // The question was put away for that run only. With automatic storing still off, the next run
    // brings it back.
    recalculate(5);
    EXPECT_TRUE(control(window, "witchsaple").isVisible());
}

TEST(ResultOptions, PrecisionHelpWritesOutTheExamplesForTheCount) {
    // The examples differ by mode and count. With three digits 1.2143 shows as 1.21 and 124.33 as
    // 124; with five, 1.2143 and the whole 129.33. At fifteen digits there is no example and the
    // line is empty.
    const struct {
        Precision precision;
        int count;
        QString example;
    } cases[]{
        {Precision::NoDecimals, 2, " 1.214323123231331 => 1 , 124.33 =>124"},
        {Precision::Decimals, 0, "0-> 1.214323123231331 => 1 , 124.33 =>124"},
        {Precision::Decimals, 2, "2-> 1.214323123231331 => 1.21 och 129.33 =>129.33"},
        {Precision::Digits, 3, "3-> 1.214323123231331 => 1.21 ,  124.33 =>124"},
        {Precision::Digits, 5, "5-> 1.214323123231331 => 1.2143 och 129.33 =>129.33"},
        {Precision::Digits, 15, ""},
    };
    for (const auto& [precision, count, example] : cases) {
        // The help has four lines: the first is common to all modes, the third belongs to the
        // mode, with strings numbered on from 7295 in the order of the enumeration, and the fourth
        // is the example.
        const QStringList lines = precisionHelp(precision, count, count).split('\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], Strings(7287));
        EXPECT_EQ(lines[2], Strings(7295 + static_cast<int>(precision)));
        EXPECT_EQ(lines[3], example) << count;
    }
}

TEST_F(Results, OptionsNameTheAutomaticBarAndKeepTheUnitOfPrimaryEnergy) {
    const int kWhPerM2 = 3;
    withOptions([&](QDialog& dialog) {
        choose(dialog, "primaryEnergyUnit0", kWhPerM2);
        pressOk(dialog);
    });
    EXPECT_EQ(settings.results.PrimEnergySort, kWhPerM2);
    EXPECT_EQ(stored().slot(1).name, "Senaste simulering");
}

TEST_F(Results, TheDurationButtonOffersTheKindsByDayTypeAndAChoicePutsThemAway) {
    const auto pressDurationButton = [this] { control<QPushButton>(window, "ViewDurationSelect").click(); };
    // Gives the captions of one row of five buttons. A hidden button is told by the word "hidden"
    // and not left out, so the positions stay comparable.
    const auto captions = [this](const QString& row) {
        QStringList shown;
        for (int index = 0; index < 5; ++index) {
            const auto& button = control<QPushButton>(window, row + QString::number(index));
            shown << (button.isVisible() ? button.text() : "hidden");
        }
        return shown;
    };
    const auto& choices = control<QWidget>(window, "TypeOfDuration");
    // The setting holds the kind of figures together with the view they stand beside: 1 and 2 are
    // energy and power beside the bars, 3 and 4 the same beside the duration diagrams. The 2 must
    // therefore become 4 when the diagram is opened below.
    settings.results.Precentation_Mode_D = 2;  // power figures beside the bars
    window.showView(ResultView::PowerBars);
    EXPECT_FALSE(choices.isVisible()) << "until the view's button is pressed";

    pressDurationButton();
    ASSERT_TRUE(choices.isVisible());
    const auto& button = control<QPushButton>(window, "ViewDurationSelect");
    EXPECT_EQ(choices.mapTo(&window, QPoint()), button.mapTo(&window, QPoint())) << "over the button";
    EXPECT_GE(choices.width(), button.width());
    // 2700 twips at 15 to a pixel are 180 pixels, the least height of the choices.
    EXPECT_GE(choices.height(), 2700 / 15);
    EXPECT_EQ(viewOf(settings.results), ResultView::PowerBars) << "the button leaves the view as it is";
    EXPECT_EQ(captions("TypeOfDurSelV"),
              (QStringList{"Temperatur", "Effekt", "Klimathållningssystem", "Inomhustemperatur", "Flöde"}));
    EXPECT_EQ(captions("TypeOfDurSelH"), QStringList(5, "hidden")) << "no weekends of their own";
    click(window, "TypeOfDurSelV3");
    EXPECT_FALSE(choices.isVisible());
    EXPECT_EQ(viewOf(settings.results), ResultView::Duration);
    EXPECT_EQ(settings.duration.Pl_DiagramKind, DiagramKind::IndoorTemperatures);
    EXPECT_EQ(settings.results.Precentation_Mode_D, 4) << "power figures beside the duration diagrams";

    // This building has weekends of its own, so the second row of buttons appears and the captions
    // of both rows name the day type. The choices are opened again after the change to show them.
    workspace.commit(ventilatedOffice(SystemType::VariableAirVolume, true), "weekends");
    pressDurationButton();
    EXPECT_EQ(captions("TypeOfDurSelV"),
              (QStringList{"Temperatur Arbetsdag", "Effekt Arbetsdag", "Klimathållningssystem Arbetsdag",
                           "Inomhustemperatur Arbetsdag", "Flöde Arbetsdag"}));
    EXPECT_EQ(captions("TypeOfDurSelH"),
              (QStringList{"Temperatur Helg", "Effekt Helg", "Klimathållningssystem Helg",
                           "Inomhustemperatur Helg", "Flöde Helg"}));
    click(window, "TypeOfDurSelH4");
    EXPECT_EQ(settings.duration.Pl_DiagramKind, DiagramKind::AirFlows);
    EXPECT_EQ(settings.duration.Pl_DiagramDayType, DayType::Weekend);

    // The pointer on the button does what a press does; on the power bars' button, the figures or the bar
    // chart it puts the choices away.
    auto& duration = control<QPushButton>(window, "ViewDurationSelect");
    // Moving the pointer is enough to open and to close the choices. They are opened again before
    // each place that should close them, so no check rests on an earlier closing.
    mouse(duration, QEvent::MouseMove, QPointF(5, 5));
    EXPECT_TRUE(choices.isVisible());
    mouse(control(window, "ViewPowerStapleSelect"), QEvent::MouseMove, QPointF(5, 5));
    EXPECT_FALSE(choices.isVisible());
    mouse(duration, QEvent::MouseMove, QPointF(5, 5));
    auto& figures = control<QTableWidget>(window, "figures");
    mouse(*figures.viewport(), QEvent::MouseMove, QPointF(5, 5));
    EXPECT_FALSE(choices.isVisible());
    window.showView(ResultView::EnergyBars);
    mouse(duration, QEvent::MouseMove, QPointF(5, 5));
    ASSERT_TRUE(choices.isVisible());
    // The point lies at the far right end of the row of buttons, beyond the last of them. It is on
    // the row itself, which must not put the choices away.
    mouse(*duration.parentWidget(), QEvent::MouseMove, QPointF(duration.parentWidget()->width() - 1, 1));
    EXPECT_TRUE(choices.isVisible()) << "the row of buttons leaves them";
    mouse(control(window, "ChartEP"), QEvent::MouseMove, QPointF(50, 50));
    EXPECT_FALSE(choices.isVisible()) << "the bar chart puts them away";
}

TEST_F(Results, TheViewsAreFourButtonsAlikeWithTheCurrentOneInBold) {
    const std::pair<const char*, ResultView> buttons[]{{"ViewEnergyStapleSelect", ResultView::EnergyBars},
                                                       {"ViewPowerStapleSelect", ResultView::PowerBars},
                                                       {"ViewDurationSelect", ResultView::Duration},
                                                       {"ViewSystemSelect", ResultView::Supply}};
    // Each view is shown in turn and all four buttons are examined each time, so the former button
    // must also have lost its bold type.
    for (const auto& [name, view] : buttons) {
        window.showView(view);
        QApplication::processEvents();
        const auto& first = control<QPushButton>(window, buttons[0].first);
        for (int index = 0; const auto& [other, itsView] : buttons) {
            const auto& button = control<QPushButton>(window, other);
            EXPECT_EQ(button.font().bold(), itsView == view) << name << ' ' << other;
            EXPECT_NEAR(button.width(), first.width(), 1) << other;
            // 45 twips are 3 pixels, both before the first button and between them. With buttons
            // 100 wide they start at 3, 106, 209 and 312. The two pixels of tolerance take up the
            // rounding when the width is shared out.
            EXPECT_NEAR(button.x(), 3 + index++ * (first.width() + 3), 2) << "45 twips apart";
        }
    }
    EXPECT_TRUE(window.findChildren<QTabBar*>().isEmpty());
    EXPECT_EQ(
        control<QPushButton>(window, "ViewSystemSelect").parentWidget()->findChildren<QPushButton*>().size(),
        4)
        << "the row holds the views' buttons alone";
}

TEST_F(Results, EnergyAndPowerBesideTheDurationDiagramsChangeTheFiguresAlone) {
    settings.results.Precentation_Mode_D = 1;
    window.showView(ResultView::Duration);
    // Power comes first and energy second, so that each click has something to change. The view
    // must be the same after both.
    for (const auto& [button, kind] : {std::pair{"ViewPower", 4}, {"ViewEnergy", 3}}) {
        control<QPushButton>(window, button).click();
        EXPECT_EQ(settings.results.Precentation_Mode_D, kind) << button;
        EXPECT_EQ(viewOf(settings.results), ResultView::Duration) << button;
    }
}

TEST_F(Results, TheSupplyWithNoQuantityChartedGivesItsFiguresTheWidthOfTheChart) {
    withTwoSources(workspace);
    window.showView(ResultView::Supply);
    const auto& figures = control<QWidget>(window, "supply");
    const auto& chart = control<QWidget>(window, "supplyChart");
    QApplication::processEvents();
    // The width with the chart beside the figures, kept for both comparisons below: wider when no
    // quantity is chosen, and exactly this again when the chart has its place back.
    const int narrow = figures.width();
    EXPECT_TRUE(chart.isVisible());
    settings.results.Precentation_Mode_PE = 0;
    window.refresh();
    QApplication::processEvents();
    EXPECT_FALSE(chart.isVisible());
    EXPECT_GT(figures.width(), narrow + 250);
    EXPECT_TRUE(control<QWidget>(window, "Graf1").isVisible()) << "a quantity can be chosen again";
    // A stored quantity that none of the choices charts keeps the chart's place beside the figures.
    settings.results.Precentation_Mode_PE = 7;
    window.refresh();
    QApplication::processEvents();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(figures.width(), narrow);
}

TEST_F(Results, TheBarsTakeBackTheKindOfTheDurationFiguresAndTheSupplyLeavesIt) {
    // Energy beside the diagrams, 3, becomes energy beside the bars, 1, and power goes from 4 to
    // 2. The detour through the supply view must leave the number alone, as that view has no such
    // figures of its own.
    for (const auto& [kind, bars] : {std::pair{3, 1}, {4, 2}}) {
        settings.results.Precentation_Mode_D = kind;
        window.showView(ResultView::Supply);
        EXPECT_EQ(settings.results.Precentation_Mode_D, kind) << "the supply keeps the kind as it is";
        window.showView(ResultView::PowerBars);
        EXPECT_EQ(settings.results.Precentation_Mode_D, bars);
    }
}

TEST_F(Results, TextsForFileAndClipboardHaveTheirFixedLines) {
    withThreeRuns(workspace);
    const QString path = freshFolder() + "/effekt.txt";
    User user;
    user.picksFile(path);
    window.exportText();
    // The file is in the platform's code page and its lines are parted by a carriage return. The
    // line feed left after the last one is why the final element is "\n".
    const QStringList file = fromAnsi(readFile(path)).split('\r');
    ASSERT_EQ(file.size(), 3 + 12 + 2 + 2);
    EXPECT_EQ(file[2], "\tDag\tNatt\tDygn");
    EXPECT_EQ(file[5].section('\t', 0, 0), "Belysning");
    EXPECT_EQ(file.last(), "\n");

    // A file that is there already is replaced only if the user says so.
    writeFile(path, "kept");
    user.inDialog([&](QDialog& dialog) {
            // The path is set and the file dialog accepted as a user would. If the question about
            // replacing sends the dialog back, it is still visible and is given up, which ends the
            // export without a file.
            control<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
            if (dialog.isVisible()) dialog.reject();
        })
        .answers();
    window.exportText();
    EXPECT_EQ(readFile(path).toStdString(), "kept");

    // Both steps are prepared before the options are opened: first the copy panel, where the
    // figures are copied, then the note to be acknowledged.
    user.inDialog([](QDialog& dialog) { click(dialog, "Copy figures"), dialog.reject(); }).acknowledges();
    withOptions([](QDialog& options) {  // the copy panel comes from the result options
        click(options, "Kopiera");
        options.reject();
    });
    EXPECT_EQ(user.messages.value(user.messages.size() - 1),
              "Not correct !  ");  // its note comes first, every time
    const QStringList copied = QApplication::clipboard()->text().split('\r');
    // Two sections for the bars, each with two lines of heading and six rows, then six sections
    // with two lines of heading and eighteen rows, and the empty rest after the last line: 16 +
    // 120 + 1 = 137.
    EXPECT_EQ(copied.size(), 2 * (2 + 6) + 6 * (2 + 18) + 1);
    EXPECT_EQ(copied[1], "\tSimulering 1\tSimulering 2\tSimulering 3");
    // Field 0 is the label, so field 2 is the second run and matches index 1 of the chart's
    // series.
    EXPECT_NEAR(numberIn(copied[2].section('\t', 2, 2)), series(Strings(7016))[1], 1e-3);

    // A run read from a file holds its key figures only: what it lacks is left blank, not written as 0. An
    // empty run gives 0.
    Project project = workspace.project();
    // A copy of the project is altered, so the window and its store are not touched. Slot 2 is
    // marked as incomplete and slot 3 is emptied, and one row then shows the three cases side by
    // side.
    project.storedRuns.slot(2).complete = false;
    project.storedRuns.slot(3) = StoredRun{};
    const QStringList heatingCoil = SetToString(project, settings).split('\r')[2 * (2 + 6) + 2].split('\t');
    ASSERT_EQ(heatingCoil.size(), 5);
    EXPECT_EQ(heatingCoil[0], "Värmebatt");
    // Each section of stored runs names its quantities as the store does: every group's total "Totalt", and
    // the net needs by what they hold, cooling before heat.
    const QStringList copiedRuns = SetToString(project, settings).split('\r');
    for (const auto& [line, label] : {std::pair{2 * (2 + 6) + 2 + 1, "Tappvarmv."},
                                      {2 * (2 + 6) + 2 + 2, "Totalt"},
                                      {2 * (2 + 6) + 2 + 10, "Totalt"},
                                      {2 * (2 + 6) + 2 + 13, "Totalt"},
                                      {2 * (2 + 6) + 2 + 16, "Kylbehov"},
                                      {2 * (2 + 6) + 2 + 17, "Värmebehov"}})
        EXPECT_EQ(copiedRuns[line].section('\t', 0, 0), label) << line;
    EXPECT_NE(heatingCoil[1], "");
    EXPECT_EQ(heatingCoil[2], "");
    EXPECT_EQ(heatingCoil[3], "0");

    // Without the split of electricity the bars' rows read heat, cooling and electricity, then three empty
    // ones.
    settings.bars.StaplesPropShowInternalElec = false;
    // The text is made again, since the setting changes what the rows hold. Their number stays
    // six, so the lines after them keep their places.
    const QStringList unsplit = SetToString(project, settings).split('\r');
    QStringList labels;
    for (int row = 2; row < 2 + 6; ++row) labels << unsplit[row].section('\t', 0, 0);
    EXPECT_EQ(labels, QStringList({Strings(7016), Strings(7018), Strings(7017), "", "", ""}));
}

TEST_F(Results, TheChangeLineTellsHowTheProgramBeganUntilTheFirstChange) {
    using enum DefaultBuilding;
    const QString file = "C:\\Typ\\Bostad.qh5";
    for (const auto& [building, typeFile, expected] : {std::tuple{Office, QString(), QString("Nytt kontor")},
                                                       {Apartments, QString(), "Ny bostad"},
                                                       {School, QString(), "Ny skola"},
                                                       {Office, file, file},
                                                       {Apartments, file, "Typbyggnad 2 " + file},
                                                       {School, file, "Typbyggnad 3 " + file}}) {
        // The start's text is stored with the project's present change time. It is shown for as
        // long as the two times agree, so a project that has been changed since shows its own
        // stamp.
        workspace.started = {typicalStartText(building, typeFile), workspace.project().Pv_ChangeTime};
        window.refresh();
        EXPECT_EQ(shownText(window, "changed"), expected);
        EXPECT_EQ(OUT_Text(*workspace.run(), workspace.project(), {}, workspace.start(), settings)
                      .section('\r', 0, 0),
                  "Projektfil: (inte sparat)\tÄndrad: " + expected);
    }
    // The new stamp no longer agrees with the one of the start, so the typical building's text
    // gives way to it.
    workspace.change([](Project& project) { project.Pv_ChangeTime = 261228201759; });
    window.refresh();
    EXPECT_EQ(shownText(window, "changed"), "261228201759");
    const Sheet sheet = figuresSheet(workspace.project(), "C:\\Hus.qh5", settings);
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 1}).value), "Projektfil: C:\\Hus.qh5");
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 2}).value), "Ändrad: 261228201759");
    EXPECT_EQ(sheet.columnWidths.at(1), 15);
    // What is no time at all stays the number it is.
    workspace.change([](Project& project) { project.Pv_ChangeTime = 261328201759; });
    window.refresh();
    EXPECT_EQ(shownText(window, "changed"), numberText(261328201759.0));
    // A project that the program did not begin with is told by its stamp alone.
    workspace.started = {};
    workspace.change([](Project& project) { project.Pv_ChangeTime = neverChanged; });
    window.refresh();
    EXPECT_EQ(shownText(window, "changed"), "Nytt projekt");
}

TEST_F(Results, TheWorkbookIsWrittenAndOpenedOrGoesToTheClipboard) {
    withThreeRuns(workspace);
    const QString path = freshFolder() + "/resultat.xlsx";
    User user;
    user.picksFile(path);
    window.exportWorkbook();
    // A workbook of this kind is a ZIP archive, and those begin with the letters PK. This tells
    // that a real archive was written and not an empty file.
    EXPECT_TRUE(readFile(path).startsWith("PK"));
    EXPECT_EQ(Desktop::instance().opened.last(), path);

    settings.ExcelExportToClipboard = true;
    QColor ground;
    // The red ground lasts only while the export is running, so it cannot be seen before or after
    // the call. The clipboard's signal comes in the middle of it and is used to read the colour at
    // that moment.
    const QMetaObject::Connection watch =
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged,
                         [&] { ground = window.palette().color(QPalette::Window); });
    window.exportWorkbook();
    // The lambda refers to a local variable, so it must be disconnected before the test ends and
    // before the clipboard changes again.
    QObject::disconnect(watch);
    EXPECT_EQ(ground, QColor(255, 0, 0)) << "red while the figures go out";
    EXPECT_NE(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    const QStringList block = QApplication::clipboard()->text().split('\n');
    // 38 lines, each closed by a line feed, leave one empty piece at the end when the text is
    // split.
    ASSERT_EQ(block.size(), 38 + 1);
    EXPECT_NEAR(numberIn(block[25].section('\t', 3)), series(Strings(7016))[0], 0.005);
}

TEST_F(Results, PrintTablesPrintsTheFirstResultTableOfThePrintSelectionForTheRunChosenThere) {
    withThreeRuns(workspace);
    settings.results.Precentation_Mode_G = 1;  // the stored runs side by side
    // Prints with the given choice and returns the text of the document. A form feed ends each
    // page in that text, so counting them counts pages.
    const auto printed = [&](std::int16_t chosen) {
        settings.bars.StaplesprintX.at(0) = chosen;
        const QString pdf = freshFolder() + "/tables.pdf";
        User user;
        // printTables runs the file dialog before it returns, so the steps are prepared first.
        // This is also the only moment at which the notice of printing can be observed.
        user.inDialog([&](QDialog& file) {
            // The window says that printing is under way while the tables go out, and not after.
            const auto* busy = window.findChild<QLabel*>("vsk");
            ASSERT_TRUE(busy && busy->isVisibleTo(&window));
            EXPECT_EQ(busy->text(), "Utskrift pågår");
            control<QLineEdit>(file, "fileNameEdit").setText(pdf);
            file.accept();
        });
        window.printTables();
        EXPECT_EQ(window.findChild<QLabel*>("vsk"), nullptr);
        return textOfPdf(pdf);
    };
    const QString second = printed(2);
    // With no page counted, the comparisons with three times as many would be 0 = 0 and pass.
    ASSERT_GT(second.count('\f'), 0);
    EXPECT_TRUE(second.contains(Strings(2570))) << "the result table's peak power";
    // All pages in one document, as the print selection can keep them.
    workspace.windowChoices().Pl_Allsides = true;
    EXPECT_EQ(printed(0).count('\f'), 3 * second.count('\f')) << "all bars: a table for each stored run";
    // 7 is more than the three runs shown, so it is treated like 0, as all of them.
    EXPECT_EQ(printed(7).count('\f'), second.count('\f') * 3)
        << "a choice beyond the shown runs is all of them";

    // Otherwise each stored run's table is a document of its own.
    workspace.windowChoices().Pl_Allsides = false;
    settings.bars.StaplesprintX.at(0) = 0;
    QStringList documents;
    User user;
    // One step is prepared for each of the three documents. They are carried out during
    // printTables, after this loop has ended, so the number of the run must be captured by value;
    // a reference would outlive its variable.
    for (int run = 1; run <= 3; ++run)
        user.inDialog([&, run](QDialog& file) {
            documents << freshFolder() + QString("/table%1.pdf").arg(run);
            control<QLineEdit>(file, "fileNameEdit").setText(documents.last());
            file.accept();
        });
    window.printTables();
    ASSERT_EQ(documents.size(), 3);
    for (const QString& pdf : documents)
        EXPECT_EQ(textOfPdf(pdf).count('\f'), second.count('\f')) << pdf.toStdString();
}

TEST_F(Results, TheSupplyPowerDiagramIsShownOnlyWhileTheDeveloperSettingAsksForIt) {
    // The 0 comes last, after the diagram has been visible, so its disappearing is tested and not
    // only its absence at the start.
    for (const std::int16_t axis : {1, 2, 0}) {
        settings.ShowPrimHeatTemp = axis;
        window.refresh();
        EXPECT_EQ(control(window, "DrawHP").isVisible(), axis != 0) << axis;
    }
}

TEST(SupplyPowerDiagram, StacksTheDayPowerOfTheUnitsAlongTheClasses) {
    // The plain box loses 100 W/K: at -10 °C its radiators need 3 kW, at +10 °C 1 kW.
    Project box = plainBox();
    box.HeatingSystem.units = {standardUnit(shippedEnergyCatalogue(), 3)};  // district heating
    // Two climate classes only, -10 and 10 °C, so the curve has known ends. With 100 W/K, the 3 kW
    // at -10 °C and the 1 kW at +10 °C both correspond to 20 °C indoors: 30 and 10 degrees of
    // difference.
    const ::Run run = calculate(box, climateAt({-10, 10}));

    const SupplyPowerDiagram byTemperature = supplyPowerDiagram(run, false);
    EXPECT_NEAR(byTemperature.highest, 3, 1e-3);
    EXPECT_EQ(byTemperature.left, -10);
    EXPECT_EQ(byTemperature.right, 10);
    // Several segments can share a colour. Looking from the back finds the one drawn last, which
    // ends at the warmest class. A colour that does not occur gives an empty line at the origin.
    const auto lastOf = [](const SupplyPowerDiagram& diagram, QColor colour) {
        const auto found = std::ranges::find(diagram.curves | std::views::reverse, colour,
                                             &SupplyPowerDiagram::Line::colour);
        return found == (diagram.curves | std::views::reverse).end() ? QLineF() : found->line;
    };
    const QLineF radiators = lastOf(byTemperature, Qt::red);
    EXPECT_NEAR(radiators.x1(), 10, 1e-3);
    EXPECT_NEAR(radiators.y1(), 1, 1e-3);
    // Every fifth degree from -15 to 15 in light grey, every tenth from -20 to 20 in grey, and 0 °C in black.
    const auto verticalAt = [&](double x, QColor colour) {
        return std::ranges::any_of(byTemperature.grid, [&](const SupplyPowerDiagram::Line& line) {
            return line.line.x1() == x && line.line.x2() == x && line.colour == colour;
        });
    };
    EXPECT_TRUE(verticalAt(-15, QColor(0xE0, 0xE0, 0xE0)));
    EXPECT_TRUE(verticalAt(20, QColor(0xC0, 0xC0, 0xC0)));
    EXPECT_TRUE(verticalAt(0, Qt::black));

    // Below 0 °C the grid's steps are counted downwards: from -12 °C the fifth degrees start at -20, the
    // tenth at -30.
    const SupplyPowerDiagram colder = supplyPowerDiagram(calculate(box, climateAt({-12, 10})), false);
    ASSERT_EQ(colder.left, -12);
    // The first line of the colour in the order of the grid. The 0 returned when there is none
    // cannot be mistaken for one of the expected values.
    const auto firstVertical = [&](QColor colour) {
        const auto found = std::ranges::find(colder.grid, colour, &SupplyPowerDiagram::Line::colour);
        return found == colder.grid.end() ? 0.0 : found->line.x1();
    };
    EXPECT_EQ(firstVertical(QColor(0xE0, 0xE0, 0xE0)), -20);
    EXPECT_EQ(firstVertical(QColor(0xC0, 0xC0, 0xC0)), -30);

    // Along the hours the warm class ends where the day part's hours of the year end.
    const SupplyPowerDiagram byDuration = supplyPowerDiagram(run, true);
    // The x axis now counts hours and no longer degrees. The last red segment ends at 3650, and
    // the axis goes 110 hours further, to 3760.
    EXPECT_NEAR(lastOf(byDuration, Qt::red).x1(), 3650, 1);
    EXPECT_EQ(byDuration.right, 3760);
}

}  // namespace

// The panel opens with no chart chosen and its chart empty; the chart chosen is drawn, and is chosen again at
// the next opening over the same window.
TEST(CopyPanel, OpensWithNoChartChosenUntilOneIsAndItsShapesStandWithoutAHeading) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    // A plain widget takes the place of the results window. The choice is remembered for this
    // widget, so both panels of the test must be opened over the same one.
    QWidget results;
    // Collects the captions of the chosen options in the whole panel. Charts and shapes are
    // separate groups, so one of each can be chosen at the same time.
    const auto checked = [](const CopyPanel& panel) {
        QStringList texts;
        for (const auto* option : panel.findChildren<QRadioButton*>())
            if (option->isChecked()) texts << option->text();
        return texts;
    };
    {
        // The panel lives in a block of its own and is gone at its end. What the next panel finds
        // chosen must therefore have been kept outside it.
        CopyPanel panel(workspace, &results);
        panel.show();
        // A panel: no title, no frame of a window of its own.
        EXPECT_TRUE(panel.windowTitle().isEmpty());
        EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(checked(panel), QStringList({Strings(17322)}));  // Wide, and no chart
        for (const auto* label : panel.findChildren<QLabel*>())
            EXPECT_NE(label->text(), "Form") << "no heading over the shapes";
        for (auto* option : panel.findChildren<QRadioButton*>())
            if (option->text() == "Energi") option->click();
        EXPECT_EQ(checked(panel), QStringList({"Energi", Strings(17322)}));
    }
    CopyPanel again(workspace, &results);
    again.show();
    EXPECT_EQ(checked(again), QStringList({"Energi", Strings(17322)}));
}

TEST(CopyPanel, ButtonsReadAsDrawnAndCopyGraphLeavesThePictureAndCloses) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    CopyPanel panel(workspace, nullptr);
    panel.refresh();
    QStringList captions;
    for (const auto* button : panel.findChildren<QPushButton*>()) captions << button->text();
    for (const char* caption : {"Copy graph", "Print", "Copy figures", "CANCEL"})
        EXPECT_TRUE(captions.contains(caption)) << caption << " in " << captions.join(", ").toStdString();
    QStringList charts;
    for (const auto* option : panel.findChildren<QRadioButton*>()) charts << option->text();
    EXPECT_EQ(charts.mid(0, 2), QStringList({"Effekt", "Energi"})) << "power first, then energy";
    // Emptied first, so that the picture found afterwards is sure to come from this copy and not
    // from an earlier test.
    QApplication::clipboard()->clear();
    panel.show();
    for (auto* button : panel.findChildren<QPushButton*>())
        if (button->text() == "Copy graph") button->click();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    // With no chart chosen the copy is as empty as the panel's chart; chosen, the chart is in it.
    const auto blank = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0)) return false;
        return true;
    };
    EXPECT_TRUE(blank(QApplication::clipboard()->image()));
    // A new panel without a parent, as the first one has closed. Choosing "Effekt" before copying
    // must make the difference between a blank picture and a drawn one.
    CopyPanel power(workspace, nullptr);
    power.show();
    for (auto* option : power.findChildren<QRadioButton*>())
        if (option->text() == "Effekt") option->click();
    for (auto* button : power.findChildren<QPushButton*>())
        if (button->text() == "Copy graph") button->click();
    EXPECT_FALSE(blank(QApplication::clipboard()->image()));
}

TEST_F(Results, AFiguresValueBoxAddsThePerAreaFigureOnlyWhenStoredRunsAreCompared) {
    const auto& grid = control<QTableWidget>(window, "figures");
    // The box is a child of the table, not of its viewport or of the window, and it is this one
    // label that is moved from cell to cell.
    const auto& box = control<QLabel>(grid, "Full_text_box");
    // The pointer over the total heat's cell in a column: 1 day, 2 night, 3 the whole day.
    const auto pointAt = [&](int column) {
        // Refreshes, sends the pointer to the cell and returns the cell's rectangle, which the
        // checks on the box's place compare with. An empty rectangle means that the row was not
        // found.
        window.refresh();
        for (int row = grid.rowCount() - 1; row >= 0; --row)
            if (grid.item(row, 0)->text() == figureRow(TotalHeat).label()) {
                const QRect cell = grid.visualItemRect(grid.item(row, column));
                QMouseEvent move(QEvent::MouseMove, cell.center(),
                                 grid.viewport()->mapToGlobal(cell.center()), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(grid.viewport(), &move);
                return cell;
            }
        return QRect();
    };
    const auto tip = [&] {
        pointAt(3);
        return box.isVisible() ? box.text() : QString("no box");
    };
    settings.bars.StaplesPropESort = EnergyUnit::kWh;
    window.showView(ResultView::EnergyBars);
    EXPECT_THAT(tip().toStdString(), HasSubstr(" kWh/år"));
    EXPECT_FALSE(tip().contains("kWh/m²")) << "one run: the figure alone";
    // The box stands on the ground of its cell: the whole day's and the night's to the left of their cells
    // with their lines to the right, the day's to the right of its cell with its lines to the left.
    for (const int column : {1, 2, 3}) {
        // QRect's right() is its last pixel inside, so the neighbouring box starts at right() + 1,
        // or ends at left() - 1 on the other side. Only the day's column has its box to the right.
        const QRect cell = pointAt(column);
        EXPECT_EQ(box.y(), cell.top()) << column;
        if (column == 1) {
            EXPECT_EQ(box.x(), cell.right() + 1);
            EXPECT_TRUE(box.alignment() & Qt::AlignLeft);
        } else {
            EXPECT_EQ(box.geometry().right(), cell.left() - 1) << column;
            EXPECT_TRUE(box.alignment() & Qt::AlignRight) << column;
        }
    }
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.item(row, 0)->text() != figureRow(TotalHeat).label()) continue;
        const std::string ground = grid.item(row, 3)->background().color().name().toStdString();
        EXPECT_THAT(box.styleSheet().toStdString(), HasSubstr("background: " + ground));
    }
    // On a caption the box goes.
    QMouseEvent onCaption(QEvent::MouseMove, QPoint(5, 5), grid.viewport()->mapToGlobal(QPoint(5, 5)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &onCaption);
    EXPECT_FALSE(box.isVisible());
    // From here on there are three runs, and the same cell's box gains its second line, the figure
    // per m².
    withThreeRuns(workspace);
    EXPECT_THAT(tip().toStdString(), HasSubstr(" kWh/m²,år")) << "compared runs: also per m²";
    // A cost is per m² a cost too.
    settings.costs.UseEnergyCost = settings.costs.UseEnergyCostTable = true;
    settings.costs.EnergyCostSort = "kr";
    EXPECT_THAT(tip().toStdString(), HasSubstr(" kr/m²"));
    EXPECT_FALSE(tip().contains("kWh")) << tip().toStdString();
    settings.costs.UseEnergyCost = false;

    // A right click on the list of runs renames them.
    auto& runs = control<QListWidget>(window, "SERIE");
    emit runs.customContextMenuRequested({2, 2});
    auto& panel = control(window, "EditNameBase");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(shownText(panel, "EditName_Ok"), "Ok");
    EXPECT_EQ(shownText(panel, "EditName_Cancel"), "Cancel");
}

// Beside compared runs, a power's box gives the stored run's power in the table's unit, kW for the building,
// and under it the same per m² in W/m²: the run stores W/m², so 50 W/m² on 2 000 m² read 100 kW and 50 W/m².
TEST_F(Results, AValueBoxOfComparedRunsGivesThePowerInTheTablesUnitAndPerSquareMetre) {
    withThreeRuns(workspace);
    settings.bars.StaplesPropPSort = PowerUnit::kW;
    window.showView(ResultView::PowerBars);
    window.refresh();
    const auto& grid = control<QTableWidget>(window, "figures");
    const auto& box = control<QLabel>(grid, "Full_text_box");
    const int slot = control<QListWidget>(window, "SERIE").currentRow() + 1;
    // The run chosen in the list, not the latest calculation: the box must use this run's own
    // figure and its own floor area.
    const StoredRun& run = stored().slot(slot);
    const float perArea = run.StoredDataMem(StoredQuantity::TotalHeat).MaxEff(DayPart::WholeDay);  // W/m²
    ASSERT_GT(perArea, 1);
    // At 1 000 m² a power of 50 W/m² is also 50 kW, and mixed-up lines would go unnoticed. The
    // area must therefore lie clearly away from that.
    ASSERT_GT(std::abs(run.floorArea - 1000), 100) << "kW and W/m² must read apart";
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.item(row, 0)->text() != figureRow(TotalHeat).label()) continue;
        const QRect cell = grid.visualItemRect(grid.item(row, 3));
        mouse(*grid.viewport(), QEvent::MouseMove, cell.center());
    }
    ASSERT_TRUE(box.isVisible());
    // The first line is the table's unit, the second the figure per m². The building's power is
    // the stored W/m² times the run's own area, divided by 1000 to give kW.
    const QStringList lines = box.text().split('\n');
    ASSERT_EQ(lines.size(), 2) << box.text().toStdString();
    EXPECT_TRUE(lines[0].endsWith(" kW")) << lines[0].toStdString();
    EXPECT_NEAR(numberIn(lines[0]), perArea * run.floorArea / 1000, 0.002);
    EXPECT_TRUE(lines[1].endsWith(" W/m²")) << lines[1].toStdString();
    EXPECT_NEAR(numberIn(lines[1]), perArea, 0.002);
}

// Nothing beside the figures says that they are for the whole house while they are per m², as they are unless
// the user chooses otherwise.
TEST_F(Results, NothingSaysTheFiguresAreForTheWholeHouseWhileTheyArePerSquareMetre) {
    settings.bars.StaplesPropESort = EnergyUnit::kWh_m2;
    window.showView(ResultView::EnergyBars);
    window.refresh();
    // The table must be showing a figure at all, or the absence of the notice would prove nothing.
    ASSERT_FALSE(total(TotalHeat).isEmpty());
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&window) &&
                     label->text() == Strings(2884))  // given for the whole house
            << label->objectName().toStdString();
}

TEST(ResultsWithoutARun, TellThatTheCalculationFailed) {
    // Stands in for a workspace whose calculation gave no run. The flag starts as true, so the
    // window is already built without a run, and it can be turned off later to give the real one.
    struct FailingWorkspace : TestWorkspace {
        const ::Run* run() const override { return failed ? nullptr : TestWorkspace::run(); }
        bool failed = true;
    } workspace;
    ResultsWindow window(workspace);
    window.resize(1300, 700);
    window.show();
    window.refresh();
    EXPECT_TRUE(control(window, "failure").isVisible());
    EXPECT_TRUE(
        shownText(window, "failure").startsWith("Beräkningen misslyckades, så det finns inga resultat"));
    // Its figures as text are refused before any file is chosen.
    User user;
    // The only thing prepared is to acknowledge a message. No file is picked, so an export that
    // went on to ask for one would not find an answer.
    user.acknowledges();
    window.exportText();
    EXPECT_TRUE(user.messages.value(0).startsWith("Beräkningen misslyckades"))
        << user.messages.value(0).toStdString();
    // The same window gets a run after all. A refresh is enough to take the notice away; the
    // window need not be opened anew.
    workspace.failed = false;
    window.refresh();
    EXPECT_FALSE(control(window, "failure").isVisible());
}

// The bar chart of a sheet stands two centimetres below the usual header, and below a header that reaches
// further, never over it.
TEST(RunsChartSheet, StandsBelowAHeaderThatReachesFurther) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    // Prints the chart under a header that ends at the given height and returns the top of the
    // highest "Belysning". 0 keeps the usual header. The start value of 99 stays if the word is
    // not printed, and the upper limit of 8 below would then fail.
    const auto highestChartWord = [&](double headerBottom) {
        double highest = 99;
        for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
                 // A copy of the job's letterhead with only the header's lower edge replaced. The
                 // job is given a pointer to this local copy, so the chart must be printed before
                 // the callback returns, as it is.
                 Letterhead tall = job.letterhead();
                 if (headerBottom > 0)
                     tall.headerInPlace = [headerBottom](const Page&) { return headerBottom; };
                 job.setLetterhead(&tall);
                 printRunsChart(job, workspace.project(), FigureKind::Energy, workspace.settings(),
                                "Staplar");
             }))
            if (word.text == "Belysning") highest = std::min(highest, word.top);  // in the legend at the top
        return highest;
    };
    EXPECT_GT(highestChartWord(0), 6.5);
    EXPECT_LT(highestChartWord(0), 8);
    // With the header ending at 12 the first word stands below 12.3, so the chart has moved down
    // with it and does not keep the place it had under the usual header.
    EXPECT_GT(highestChartWord(12), 12.3);
}
