/*
 * Checks that one analysis of a default office reads the same in the result window, the workbook,
 * the printed page and the export preview. The analysis runs on first use, and the tests then
 * share its package, state and building as constants; code that needs other data alters a copy.
 * The window tests build their own window over a fresh workspace, find its controls by object name
 * and compare cells as text. Charts reach the result window as a function, which lets a test count
 * the drawings or pass none. The gallery entries at the end take their figures from the same
 * office.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <chrono>
#include <functional>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/measures/analysis_tables.h"
#include "printing/measures/charts/measure_charts.h"
#include "printing/measures/measure_description_printout.h"
#include "project/library/energy_catalogue_file.h"
#include "support/climates/climates.h"
#include "support/gui/gallery.h"
#include "support/gui/text_paper.h"
#include "support/gui/user.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/results/default_office_analysis.h"

namespace {

/// The default office's standard measures, analysed once for all the tests.
const AnalysedPackage& office() {
    // The lambda runs once, when the first test asks for the office, so the cost and the timing
    // line fall on whichever test comes first. The reference stays valid for the rest of the
    // program.
    static const AnalysedPackage analysed = [] {
        const auto start = std::chrono::steady_clock::now();
        AnalysedPackage result = analyseDefaultOffice(shippedEnergyCatalogue(), shippedClimate("Göteborg"));
        std::cout << "analysis of the default office: "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                  << " s\n";
        return result;
    }();
    return analysed;
}

// Rows and columns count from 0. The item is dereferenced unchecked, so the cell must exist and
// hold an item.
QString cellOf(QWidget& window, const QString& table, int row, int column) {
    return control<QTableWidget>(window, table).item(row, column)->text();
}

TEST(AnalysisResults, TheWorkbookHoldsTheFiguresOfTheWindow) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    // Without a step the loop below would compare nothing and the test would still pass.
    ASSERT_GT(analysed.state.AntalImplementeringar, 0);
    AnalysisResultWindow window(workspace, analysed.package, analysed.state, analysed.building, {}, nullptr);
    const AnalysisExport rows = analysisExport(analysed.package, analysed.state);
    const QList<Sheet> sheets = analysisWorkbook(rows);
    const int steps = window.tables().simulationPoints;
    // The loop reads both sides up to this count, so a difference must stop the test before a
    // missing row is read.
    ASSERT_EQ(rows.LastStep, steps);
    for (int s = 1; s <= steps; ++s) {
        const SlotResults& slot = analysed.state.slot(s);
        const auto number = [&](int column) {
            // Step 1 stands in sheet row 5, step 2 in row 6. A missing cell or one that holds no
            // number throws here and fails the test instead of comparing as zero.
            return static_cast<float>(std::get<double>(sheets[0].cells.at({s + 4, column}).value));
        };
        // The same measure, investment, bought cooling and rate, as the window rounds them.
        EXPECT_EQ(cellOf(window, "Steps", s, 0).section(' ', 2, 2), QString::number(number(1)));
        // The sheet holds the investment in kronor and the window in thousands: 150000 in the
        // sheet is compared as 150.
        EXPECT_EQ(cellOf(window, "Steps", s, 1), GetRough(number(4) / 1000));
        EXPECT_EQ(cellOf(window, "Steps", s, 6), GetRough(number(16)));
        EXPECT_EQ(cellOf(window, "Steps", s, 12), formatNumber(number(17), u"0.00"));
        // Compared with the state itself, without rounding, so the sheet must carry the full
        // figure and not the one shown in the window.
        EXPECT_EQ(number(4), slot.kostnad);
    }
}

TEST(AnalysisResults, TheRateColumnsAreHeadedAsOnPaper) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    AnalysisResultWindow window(workspace, analysed.package, analysed.state, analysed.building, {}, nullptr);
    const QTableWidget& steps = control<QTableWidget>(window, "Steps");
    // The step's own rate and the package's up to it, not a use and a saving.
    EXPECT_EQ(steps.horizontalHeaderItem(12)->text(), Strings(720) + "\n" + Strings(32115));  // Single
    EXPECT_EQ(steps.horizontalHeaderItem(13)->text(), Strings(720) + "\n" + Strings(479));    // Total
    // Print is its one button; the close box closes it.
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    // Stops the test on a wrong count, since taking the front of an empty list is undefined.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->objectName(), "Print");
}

// The electricity heading stands one blank in; the running costs, shown in thousands, are headed kkr, and
// all energy saved by a measure left out, the sum of the kWh beside it, is headed kWh.
TEST(AnalysisResults, TheColumnsAreHeadedInTheUnitsOfTheirFigures) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    AnalysisResultWindow window(workspace, analysed.package, analysed.state, analysed.building, {}, nullptr);
    const QTableWidget& steps = control<QTableWidget>(window, "Steps");
    const QTableWidget& leftOut = control<QTableWidget>(window, "LeftOut");
    // Headings may run over several lines; only the part before the first line break is compared,
    // and a heading without one comes back whole.
    const auto head = [](const QTableWidget& table, int column) {
        return table.horizontalHeaderItem(column)->text().section('\n', 0, 0);
    };
    EXPECT_EQ(head(steps, 1), "Åtgärdskostnad [kkr]");
    EXPECT_EQ(head(leftOut, 1), "Åtgärdskostnad [kkr]");
    EXPECT_EQ(head(steps, 2), " El [kWh]");
    EXPECT_EQ(head(steps, 10), "Total kostnad [kkr]");
    EXPECT_EQ(head(leftOut, 2), " El [kWh]");
    EXPECT_EQ(head(leftOut, 5), "Total energi [kWh]");
    EXPECT_EQ(head(leftOut, 6), "Total kostnad [kkr]");
}

TEST(AnalysisResults, TheWindowHasAFixedSize) {
    TestWorkspace workspace;
    AnalysisResultWindow window(workspace, office().package, office().state, office().building, {}, nullptr);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

// Tables that cannot be filled are told of and show no rows, and the charts beside them stay blank.
TEST(AnalysisResults, TablesThatCannotBeFilledLeaveTheChartsBlank) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    int drawn = 0;
    const AnalysisCharts charts = [&](AnalysisChart, int) {
        ++drawn;
        return Drawing();
    };
    {
        // The sound state comes first: its three drawings, made without the window being shown,
        // prove that the counter works, so that the zero further down means something.
        AnalysisResultWindow shown(workspace, analysed.package, analysed.state, analysed.building, charts,
                                   nullptr);
    }
    EXPECT_EQ(drawn, 3);
    // A copy, because the analysed office is shared with the other tests.
    AnalysisState broken = analysed.state;
    broken.slot(1).ValdÅtgärd = 400;  // beyond the tables
    drawn = 0;
    // The user must stand ready before the window is built, as the message comes from within its
    // constructor.
    User user;
    user.acknowledges();
    AnalysisResultWindow window(workspace, analysed.package, broken, analysed.building, charts, nullptr);
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(control<QTableWidget>(window, "Steps").rowCount(), 0);
    EXPECT_EQ(control<QTableWidget>(window, "LeftOut").rowCount(), 0);
}

// The printed page is the results as laid out for paper, with no page head or foot of its own.
TEST(AnalysisResults, ThePrintedPageHoldsTheResultsAlone) {
    TextPaper paper;
    QPainter painter(&paper);
    const Letterhead letterhead;
    // The job gets the same 600 by 400 canvas whichever orientation it asks for.
    PrintJob job(letterhead, [&](PageOrientation) { return Canvas(painter, QRect(0, 0, 600, 400)); });
    analysisResultPrintout(office().package, office().state, office().building, AnalysisChart::Total,
                           {})(job);
    // This counts whole texts equal to the title, while the filter below finds the letters
    // anywhere within a text.
    EXPECT_EQ(paper.texts.count(Strings(31620)), 1);  // its title, at the top left
    EXPECT_TRUE(paper.texts.filter("QH5").isEmpty()) << paper.texts.join('|').toStdString();
}

TEST(AnalysisResults, PreviewShowsBothOrders) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    AnalysisExportPreview preview(workspace, analysed.package, analysed.state, nullptr);
    const int rows = control<QTableWidget>(preview, "AnalysisOrder").rowCount();
    // Row 0 is the building before the measures, so five steps make six rows.
    EXPECT_EQ(rows, preview.rows().LastStep + 1);
    EXPECT_EQ(cellOf(preview, "AnalysisOrder", 0, 1), "ORGINAL");
    // Its cells by row 1..10 and column 1..21, as the sheet's positions count them.
    ASSERT_NE(preview.analysisOrderCell(1, 2), nullptr);
    EXPECT_EQ(preview.analysisOrderCell(1, 2)->text(), "ORGINAL");
    ASSERT_NE(preview.measureOrderCell(2, 21), nullptr);
    // Positions count from 1 and table cells from 0: position (2, 21) is the table's row 1, column
    // 20.
    EXPECT_EQ(preview.measureOrderCell(2, 1)->text(), cellOf(preview, "MeasureOrder", 1, 0));
    EXPECT_EQ(preview.measureOrderCell(2, 21)->text(), cellOf(preview, "MeasureOrder", 1, 20));
    // One position just outside each edge: row 0, row 11, column 0 and column 22.
    for (const auto& [row, column] : {std::pair{0, 1}, {11, 1}, {1, 0}, {1, 22}}) {
        EXPECT_EQ(preview.analysisOrderCell(row, column), nullptr) << row << ", " << column;
        EXPECT_EQ(preview.measureOrderCell(row, column), nullptr) << row << ", " << column;
    }
    QStringList byAnalysis, byNumber;
    // Starts at 1 to leave out the original building, which is no measure.
    for (int r = 1; r < rows; ++r) {
        byAnalysis << cellOf(preview, "AnalysisOrder", r, 0);
        byNumber << cellOf(preview, "MeasureOrder", r, 0);
    }
    QStringList sorted = byAnalysis;
    // Compared as numbers, since as text "10" would come before "9". Equal lists also show that
    // both tables hold the same measures.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(byNumber, sorted);
}

// Cancel, the preview's ground, the lower table's headings, the upper table's seventh row and the lower
// table's first and third rows close the preview; the other rows do not.
TEST(AnalysisResults, ThePreviewClosesByAClickOnItsGroundAndOnSomeOfItsRows) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = office();
    // Each click gets a new preview, as an earlier one may have closed it. It must be shown first:
    // a window never shown is not visible either, and every click would seem to close it.
    const auto clicked = [&](const std::function<void(AnalysisExportPreview&)>& click) {
        AnalysisExportPreview preview(workspace, analysed.package, analysed.state, nullptr);
        preview.show();
        click(preview);
        return !preview.isVisible();
    };
    const auto onCell = [](const char* table, int row) {
        // Captures by value, because the table name and row are gone from the outer call by the
        // time the click is made.
        return [=](AnalysisExportPreview& preview) {
            // Emits the table's signal directly, with no mouse event. Rows count from 0, so the
            // seventh row is 6.
            emit control<QTableWidget>(preview, table).cellClicked(row, 1);
        };
    };
    EXPECT_TRUE(clicked(onCell("MeasureOrder", 0)));
    EXPECT_FALSE(clicked(onCell("MeasureOrder", 1)));
    EXPECT_TRUE(clicked(onCell("MeasureOrder", 2)));
    EXPECT_FALSE(clicked(onCell("AnalysisOrder", 0)));
    EXPECT_TRUE(clicked(onCell("AnalysisOrder", 6)));
    EXPECT_TRUE(clicked([](AnalysisExportPreview& preview) {
        emit control<QTableWidget>(preview, "MeasureOrder").horizontalHeader()->sectionClicked(3);
    }));
    EXPECT_TRUE(clicked([](AnalysisExportPreview& preview) {
        // The point lies close to the top left corner, on the preview itself and not on a table.
        // The event is handled before sendEvent returns, so it may live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), preview.mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&preview, &press);
    }));
    // Here click is the support function that presses a named button, not the parameter of the
    // same name in the lambda above.
    EXPECT_TRUE(clicked([](AnalysisExportPreview& preview) { click(preview, "hideprewie"); }));
}

// Unlike the tests, which pass an empty or a counting function, this entry passes the charts of
// the analysis.
GALLERY_WINDOW(AnalysisResultWindow,
               new AnalysisResultWindow(workspace, office().package, office().state, office().building,
                                        analysisChartsOf(office().package, office().state), nullptr))
GALLERY_WINDOW(AnalysisExportPreview,
               new AnalysisExportPreview(workspace, office().package, office().state, nullptr))
GALLERY_PRINTOUT(AnalysisResultPageOfOffice,
                 (Strings(31620), office().package.Åtgärd(5).Namn, office().package.Åtgärd(3).Namn,
                  "Total kostnad [kkr]"),
                 analysisResultPrintout(office().package, office().state, office().building,
                                        AnalysisChart::BoughtEnergy,
                                        analysisChartsOf(office().package, office().state)))
GALLERY_PRINTOUT(MeasureDescriptionsOfOffice, ("Vizarudoruda", office().package.Åtgärd(1).Namn), [] {
    // The printout takes a project alone, so the analysed package is put into a copy of the
    // office's project first.
    Project described = office().building;
    described.measurePackage = office().package;
    return measurePackagePrintout(described);
}())

}  // namespace
