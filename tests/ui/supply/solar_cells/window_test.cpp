/*
 * Checks the solar cell windows, their diagrams, the printed sheet and the text summary against
 * the calculated year of one office with cells. The tests set up the project through
 * officeWithCells and take sums from the workspace's run, while the detail window supplies the
 * hours. From these solarPeriods makes the bars that drawSolarDetail paints, and solarCellChart
 * and solarCellSheet start from the run. A change to the project has to come before the run that
 * is to show it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <QDir>
#include <QFile>

#include "climate/climate_folders.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/supply/solar_cell_summary.h"
#include "office_with_cells.h"
#include "printing/canvas/canvas.h"
#include "printing/supply/solar_cells_chart.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/user.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/swatch.h"
#include "ui/supply/solar_cells/solar_cell_detail_window.h"
#include "ui/supply/solar_cells/solar_cells_window.h"

namespace {

using namespace SolarConsumer;

TEST(SolarCellDetail, APriorityIsTheProjectsAtOnce) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    // Taken before the window opens, because the change of priority below replaces the run's
    // results.
    const double exportBefore = workspace.run()->solarCells->yearly(Export);
    // Without fans served from the start, the zeros expected below would prove nothing.
    ASSERT_GT(workspace.run()->solarCells->yearly(Fans), 0);
    SolarCellDetailWindow window(workspace, nullptr);
    EXPECT_FALSE(window.isModal());
    type(window, "prioritet8", "0");  // fans are no longer served
    EXPECT_EQ(window.year().yearly(Fans), 0);
    // What the fans no longer take has to go somewhere, and more of it is now exported.
    EXPECT_GT(window.year().yearly(Export), exportBefore);
    EXPECT_EQ(workspace.project().HeatingSystem.units[2].solarCellUse.Solceller_UseForFan, 0);
    // The run is asked for again instead of being kept from above, so this sees the results after
    // the change.
    EXPECT_EQ(workspace.run()->solarCells->yearly(Fans), 0);
    pressCancel(window);  // closing keeps it
    EXPECT_EQ(workspace.project().HeatingSystem.units[2].solarCellUse.Solceller_UseForFan, 0);
}

/// Each consumer row's key has its channel's fill; the rows whose bars have darker stripes show them too.
TEST(SolarCellDetail, EachRowsKeyHasItsBarsFillAndStripes) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    SolarCellDetailWindow window(workspace, nullptr);
    // The keys are found by object name, CP followed by the row's number. A missing one gives a
    // null pointer here and not a failed expectation, so the names must be kept.
    const auto fill = [&](int row) { return window.findChild<Swatch*>(QString("CP%1").arg(row))->fill(); };
    // Each case holds the row, its fill and the colour of its stripes, with nullopt for a row that
    // is plain.
    const std::tuple<int, QColor, std::optional<QColor>> cases[]{
        {0, {255, 224, 192}, QColor(255, 183, 123)}, {1, {255, 224, 192}, std::nullopt},
        {2, {191, 205, 219}, QColor(122, 146, 173)}, {6, {128, 255, 255}, QColor(44, 255, 255)},
        {8, {128, 255, 128}, std::nullopt},          {9, {255, 176, 176}, QColor(255, 94, 94)},
        {10, {255, 94, 94}, std::nullopt},           {12, {255, 255, 128}, std::nullopt}};
    for (const auto& [row, colour, stripe] : cases) {
        EXPECT_EQ(fill(row).colour, colour) << row;
        EXPECT_EQ(fill(row).hatch != Hatch::None, stripe.has_value()) << row;
        // A plain row's hatch colour is not compared, as it is never seen.
        if (stripe) {
            EXPECT_EQ(fill(row).hatchColour, *stripe) << row;
        }
    }
}

TEST(SolarCellDetail, TheWindowKeepsItsChoicesForItsNextOpening) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    {
        // The window is gone at the end of this block, so the values checked after it can come
        // from nowhere but the workspace.
        SolarCellDetailWindow window(workspace, nullptr);
        window.view().CurveType = 3;
        window.view().Month = 1;
    }
    EXPECT_EQ(workspace.windowChoices().solarCellView.CurveType, 3);
    EXPECT_EQ(workspace.windowChoices().solarCellView.Month, 1);
}

/// Outside 2016 a chosen month tells the year once for each of its days, the stored one as the window opens
/// too; a month or year diagram tells it once more as it is drawn.
TEST(SolarCellDetail, AMonthChosenOutside2016TellsTheYearForEachOfItsDays) {
    // Each case holds the generation, the diagram, the index of the month chosen, counted from 0,
    // and the number of messages that the choice brings.
    const std::tuple<SvebyGeneration, int, int, int> cases[]{
        {SvebyGeneration::TestYear2015, 0, 1, 28},      // February 2015 beside the day diagram
        {SvebyGeneration::TestYear2015, 1, 3, 30 + 1},  // April, then the month diagram of it
        {SvebyGeneration::NormalYear, 1, 1, 0}};
    for (const auto& [generation, diagram, month, told] : cases) {
        TestWorkspace workspace;
        officeWithCells(workspace);
        // A test year's hours come from the user's own files: Lund's normal year serves as one here.
        const QString own = climateFolders(workspace.settings().folders).first() + "/Sveby15";
        // The file is in place before the project turns to Lund's test year, whose hours are read
        // from it. QFile::copy does not overwrite, so a file already there stays as it is.
        QDir().mkpath(own);
        QFile::copy(shippedClimateFolder() + "/Sveby16/Lund.csv", own + "/Lund.csv");
        workspace.change([&](Project& project) {
            project.site.climate = svebyIdentity(findSvebySite("Lund"), generation);
            SetSiteRuleData(project);
        });
        workspace.windowChoices().solarCellView.CurveType = static_cast<std::int16_t>(diagram);
        workspace.windowChoices().solarCellView.Month = 2;  // March
        // The stored month is March, with 31 days, so a test year gives 31 messages on opening
        // whichever of the two diagrams is stored. The normal year gives none.
        const int opening = generation == SvebyGeneration::NormalYear ? 0 : 31;
        User user;
        // Every message needs its acknowledgement queued beforehand: 31 + 28 = 59 in the first
        // case, 31 + 31 = 62 in the second and none in the third.
        for (int box = 0; box < opening + told; ++box) user.acknowledges();
        SolarCellDetailWindow window(workspace, nullptr);
        EXPECT_EQ(user.messages.size(), opening) << "as it opens";
        choose(window, "month", month);
        EXPECT_EQ(user.messages, QStringList(opening + told, "ÅR 2015")) << month;
    }
}

TEST(SolarCellDetail, PeriodsAreMeansOfTheirHours) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    const SolarCellDetailWindow window(workspace, nullptr);  // the run keeps only the sums of the hours
    const SolarCellYear& year = window.year();
    const int units = workspace.project().HeatingSystem.UnitNr();
    // The view counts months from 0, so 6 is July, while the hourly tables take 7 for the same
    // month. Day 0 asks for the mean day, and 4 is the fourth.
    SolarCellView view{.CurveType = 0, .Month = 6, .Day = 0};  // the mean day of July
    const QList<SolarPeriod> mean = solarPeriods(year, units, view);
    ASSERT_EQ(mean.size(), 24);
    double sum = 0;
    // The same hour is added up over the month's 31 days, to be compared with the period at index
    // 12 of the mean day.
    for (int day = 1; day <= 31; ++day) sum += year.demand.hours(7, day, 12, Fans);
    EXPECT_NEAR(mean[12].demand[8], sum / 31, 1e-5);  // channel 8 is the fans

    view.CurveType = 1;  // the days of July
    const QList<SolarPeriod> days = solarPeriods(year, units, view);
    ASSERT_EQ(days.size(), 31);
    view = {.CurveType = 0, .Month = 6, .Day = 4};
    const QList<SolarPeriod> fourth = solarPeriods(year, units, view);
    double production = 0;
    for (const SolarPeriod& hour : fourth) production += hour.production();
    // A day's period is a mean and the 24 hourly values are added up, hence the division. The
    // fourth day stands at index 3 of the list.
    EXPECT_NEAR(days[3].production(), production / 24, 1e-4);
    // The cells stand third in the heating system's list, and still their coverage and surplus are read.
    EXPECT_GT(production, 0);
    // Hourly periods last one hour each, so their sum is also the day's energy, as the yearly
    // tables have it.
    EXPECT_NEAR(production, year.units[0].delivered.DaySum(7, 4, AllCollected), 1e-3);
    // A consumer that is not shown asks nothing, but what it was given still counts in the production.
    view.Show(8) = false;
    const QList<SolarPeriod> hidden = solarPeriods(year, units, view);
    EXPECT_EQ(hidden[12].demand[8], 0);
    EXPECT_EQ(hidden[12].covered[8], fourth[12].covered[8]);

    view.CurveType = 4;  // the days of the leap year
    EXPECT_EQ(solarPeriods(year, units, view).size(), 366);
}

TEST(SolarCellDetail, TheProductionStandsInTheMiddleOfEachHoursBarAndEachShareInItsConsumersBar) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    const SolarCellDetailWindow window(workspace, nullptr);
    const int units = workspace.project().HeatingSystem.UnitNr();
    SolarCellView view{.CurveType = 0, .Month = 6, .Day = 4, .MaxScale = 8};  // 4 July, 200 W/m²
    const SolarPeriod noon = solarPeriods(window.year(), units, view)[12];
    // The pictures are sampled at heights that must lie inside the fields: 1 W needs a production
    // above that, and a share of 0.4 W is just two pixels high, so its middle can still be hit.
    ASSERT_GT(noon.production(), 2);
    ASSERT_GT(noon.covered[8], 0.4);  // the fans take their share
    // 100 pixels an hour from x = -1, and five a watt, from 220 W/m² down.
    const QSize size(2600, 1200);
    // The foot of the bars is at y = 1100. Hour 12.5 at 1 W is thus read at x = 13.5 * 100 = 1350
    // and y = 1100 - 5 = 1095.
    const auto colourAt = [&](const QImage& image, double x, double w) {
        return image.pixelColor(static_cast<int>((x + 1) * 100), static_cast<int>(1100 - 5 * w));
    };
    const QColor yellow(255, 255, 128);
    const QImage whole = renderImage(
        [&](const Canvas& c) { drawSolarDetail(c, window.year(), window.draft(), view, nullptr); }, size, 1);
    // A column half an hour wide in the middle of the hour reaches from 12.25 to 12.75, so 12.1
    // and 12.9 lie on either side of it.
    EXPECT_EQ(colourAt(whole, 12.5, 1), yellow);
    EXPECT_NE(colourAt(whole, 12.1, 1), yellow) << "the column is half an hour wide";
    EXPECT_NE(colourAt(whole, 12.9, 1), yellow);

    view.distributed = true;
    const QImage shared = renderImage(
        [&](const Canvas& c) { drawSolarDetail(c, window.year(), window.draft(), view, nullptr); }, size, 1);
    // The consumers' bars are stacked, so the fans' bar begins at the sum of the demands of
    // channels 0 to 7. If those ask 10 W and the fans are given 2 W, the picture is read at 11 W,
    // which is y = 1045.
    double fansBottom = 0;
    for (int c = 0; c < 8; ++c) fansBottom += noon.demand[c];
    EXPECT_EQ(colourAt(shared, 12.5, fansBottom + noon.covered[8] / 2), yellow) << "inside the fans' own bar";
}

TEST(SolarCellDetail, TheAutomaticAxisIsTheFirstThatHoldsThePeak) {
    const SolarCellView automatic;
    struct Case {
        double peak, top;
    };
    // A peak equal to a step keeps that step, and one just above it takes the next, as 1000.1
    // gives 2000. There is no step beyond 2000, so a peak of 2500 gets 2000 as well.
    for (const Case& c :
         {Case{0, 1}, Case{1, 1}, Case{1.5, 2}, Case{1000, 1000}, Case{1000.1, 2000}, Case{2500, 2000}})
        EXPECT_EQ(solarAxisTop(automatic, c.peak), c.top) << c.peak;
    // A scale that has been chosen holds whatever the peak: 3 gives 5 even for 4000.
    EXPECT_EQ(solarAxisTop({.MaxScale = 3}, 4000), 5);
}

TEST(SolarCellProduction, BothDiagramsHaveNoLegendABlackGridAndYellowFields) {
    TestWorkspace workspace;
    // The global Run has to be qualified, because inside a test the name finds the member function
    // Run of testing::Test.
    const ::Run& run = *officeWithCells(workspace).run();
    for (auto diagram : {SolarCellChoices::Diagram::Months, SolarCellChoices::Diagram::OutdoorTemperature}) {
        SolarCellChoices choices;
        choices.diagram = diagram;
        const Chart chart = solarCellChart(run, choices);
        EXPECT_FALSE(chart.legend);
        EXPECT_EQ(chart.gridColour, QColor(Qt::black));
        EXPECT_EQ(chart.gridWidth, 2);
        EXPECT_EQ(chart.minorGridColour, QColor(192, 192, 192));
        ASSERT_FALSE(chart.bars.isEmpty());
        EXPECT_EQ(chart.bars[0].fill.colour, QColor(255, 255, 0));
    }
    // The outdoor temperature is labelled every 20 classes, 10 °C, from the lowest.
    SolarCellChoices byTemperature;
    byTemperature.diagram = SolarCellChoices::Diagram::OutdoorTemperature;
    const Chart chart = solarCellChart(run, byTemperature);
    const ClassRange classes = run.statistics.classes();
    // The categories are numbered from the lowest class. With a lowest class of -40, the class -20
    // has index 20 and a label, while -19 has index 21 and an empty text.
    for (int c = classes.low; c <= classes.high; ++c)
        EXPECT_EQ(chart.categories[c - classes.low].isEmpty(), (c - classes.low) % 20 != 0) << c;
}

TEST(SolarCellProduction, TheUsesAreThoseOfTheFirstFieldOfCellsWhereverItStands) {
    // The office's cells stand third in its list, after a heat pump and a boiler that serve no use.
    TestWorkspace workspace;
    const ::Run& run = *officeWithCells(workspace).run();
    // The test says something only while another unit stands before the cells.
    ASSERT_FALSE(run.inputs->HeatingSystem.units[0].isSolarCells());
    const Chart chart = solarCellChart(run, {});
    ASSERT_GT(chart.bars.size(), 1) << "the cells' production and the uses they serve";
    // The first bar is the production, so the uses begin at 1.
    for (int use = 1; use < chart.bars.size(); ++use) EXPECT_FALSE(chart.bars[use].name.isEmpty()) << use;
}

// The temperature diagram has its value axis at 0 °C, a short tick down at every second class and a black
// base line after each field.
TEST(SolarCellProduction, TheTemperatureDiagramHasItsAxisAtNoughtTicksAndABaseLine) {
    TestWorkspace workspace;
    const ::Run& run = *officeWithCells(workspace).run();
    SolarCellChoices choices;
    choices.diagram = SolarCellChoices::Diagram::OutdoorTemperature;
    const Chart chart = solarCellChart(run, choices);
    const ClassRange classes = run.statistics.classes();
    ASSERT_LE(classes.low, 0);
    ASSERT_GE(classes.high, 0);
    // The chart's x counts classes from the lowest, not degrees. With classes from -40 to 60,
    // nought stands at 40 and the last class at 100.
    const double nought = -classes.low, last = classes.high - classes.low;
    // There is one base line for each field, in the order of the fields, and the value axis comes
    // last.
    ASSERT_EQ(chart.lines.size(), chart.bars.size() + 1);
    for (int field = 0; field < chart.bars.size(); ++field) {
        EXPECT_EQ(chart.lines[field].points, (QList<QPointF>{{0, 0}, {last, 0}}));
        EXPECT_EQ(chart.lines[field].stroke.colour, QColor(Qt::black));
    }
    const LineSeries& axis = chart.lines.back();
    EXPECT_EQ(axis.points, (QList<QPointF>{{nought, 0}, {nought, chart.y.scale->max}}));
    EXPECT_EQ(axis.stroke.colour, QColor(Qt::black));
    EXPECT_EQ(axis.stroke.width, 2);
    EXPECT_EQ(chart.xMarkColour, QColor(Qt::black));
    // Ticks stand at 0, 2, 4 and so on. A last class at 100 gives 51 of them, and one at 101 gives
    // 51 too, since the division rounds down.
    ASSERT_EQ(chart.xMarks.size(), (classes.high - classes.low) / 2 + 1);
    for (int k = 0; k < chart.xMarks.size(); ++k) {
        EXPECT_EQ(chart.xMarks[k].x(), 2 * k);
        EXPECT_LT(chart.xMarks[k].y(), 0) << "down from the foot of the plot";
    }
}

TEST(SolarCellProduction, TheScaleStepsByOneTwoThreeFourFiveAndTen) {
    struct Case {
        double largest, top;
        int divisions;
    };
    // A largest value that is itself a step keeps it, as 10 does, while 10.5 goes on to 20. After
    // 50 the next step is 100, so 55 gets 100 with ten divisions. The divisions follow the leading
    // figure: 3500 gives 4000 with 4. Nothing at all still gets an axis up to 1.
    for (const Case& c : {Case{0, 1, 10}, Case{1, 1, 10}, Case{1.5, 2, 2}, Case{10, 10, 10},
                          Case{10.5, 20, 2}, Case{55, 100, 10}, Case{3500, 4000, 4}}) {
        const AxisScale scale = productionScale(c.largest);
        EXPECT_EQ(scale.max, c.top) << c.largest;
        EXPECT_EQ(scale.divisions, c.divisions) << c.largest;
        EXPECT_EQ(scale.subdivisions, 10) << "a thin line every tenth of a thick one";
    }
}

TEST(SolarCellProduction, TheWindowStandsBesideTheOthersOnceWithItsOwnCaptionsInAnyLanguage) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    const InLanguage english(englishLanguage, '.');
    QWidget main;
    showSolarCells(&main, workspace);
    // The second call must find the window already open and not make another.
    showSolarCells(&main, workspace);
    const QList<SolarCellWindow*> open = childrenOfKind<SolarCellWindow>(&main);
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open.front()->isModal());
    EXPECT_TRUE(open.front()->isVisible());
    EXPECT_EQ(open.front()->windowTitle(), "SOLCELLER");
    EXPECT_EQ(solarUseCaption(12), "Värme varmvatten");
    // The export is offered, and the print button, the only way to the printout, is in view.
    EXPECT_TRUE(captionsIn(*open.front()).contains("Exportera till ms excel"));
    EXPECT_TRUE(captionsIn(*open.front()).contains("Skriv ut"));
    delete open.front();
}

TEST(SolarCellProduction, TheSheetHasABlockInKwhAndOnePerSquareMetre) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    workspace.change([&](Project& project) {  // district heating alone beside the cells
        // This removes the heat pump and the boiler, which leaves the cells first; the district
        // heating is then put in front of them.
        project.HeatingSystem.units.erase(project.HeatingSystem.units.begin(),
                                          project.HeatingSystem.units.begin() + 2);
        project.HeatingSystem.units.insert(project.HeatingSystem.units.begin(), standardUnit(catalogue, 3));
    });
    // The run is taken after the change, so that it belongs to the project with two units.
    const ::Run& run = *workspace.run();
    const InEnglish english;  // the sheet's own words stay Swedish
    const Sheet sheet = solarCellSheet(run, {});
    // A cell that is missing, or that holds the other kind of value, throws here and so fails the
    // test.
    const auto text = [&](int row, int column) {
        return std::get<QString>(sheet.cells.at({row, column}).value);
    };
    const auto number = [&](int row, int column) {
        return std::get<double>(sheet.cells.at({row, column}).value);
    };
    EXPECT_EQ(text(2, 2), "kWh");
    EXPECT_EQ(text(3, 2), "Solceller");
    // The production stands in row 3 and the uses in rows 4 to 12, so the ninth use is the last.
    // Row 13 is then empty, and the second block begins at row 15.
    EXPECT_EQ(text(12, 2), solarUseCaption(9));  // one production row and nine uses
    EXPECT_EQ(sheet.cells.count({13, 2}), 0u);
    EXPECT_EQ(text(15, 2), "kWh/m2");
    EXPECT_EQ(text(16, 2), "Solceller");
    const float area = run.inputs->building.Bv_Totalyta;
    // A month stands in the column of its number plus 3, so April is in column 7. The run's figure
    // is per square metre; multiplying by the floor area and dividing by 1000 gives the sheet's
    // kWh.
    EXPECT_NEAR(number(3, 7), solarCellProduction(run, 1, 4) * area / 1000, 1e-3);  // April
    EXPECT_NEAR(number(16, 7), number(3, 7) / area, 1e-6);
    double year = 0;
    for (int month : months) year += number(3, month + 3);
    // The months' kWh shared over the floor area must give back the run's yearly production, which
    // is per square metre.
    EXPECT_NEAR(year / area, run.solarCells->produced(), 1e-3);
}

TEST(SolarCellSummary, TheTextHasTheLayoutOfTheSums) {
    TestWorkspace workspace;
    officeWithCells(workspace);
    const SolarCellYear& year = *workspace.run()->solarCells;
    const QStringList lines = solarCellSummary(year, year.units.at(0), workspace.project());
    ASSERT_GT(lines.size(), 40);
    EXPECT_TRUE(lines[0].startsWith("Förbrukare\tÅr\t"));
    // Thirteen tabs part fourteen fields: the name, the year and twelve more.
    EXPECT_EQ(lines[0].count('\t'), 13);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith(Strings(31379) + "\t"));
    EXPECT_TRUE(lines[2].endsWith("\t-1"));
    EXPECT_TRUE(lines[3].startsWith(Strings(31378) + "\t"));
    EXPECT_TRUE(lines[4].startsWith(Strings(31380) + "\t"));
    EXPECT_TRUE(lines[5].startsWith(Strings(31381) + "\t"));  // the export has no demand line
    // The line that ends in -1 has that as an extra field, hence one tab more than the line after
    // it.
    EXPECT_EQ(lines[2].count('\t'), 14);
    EXPECT_EQ(lines[3].count('\t'), 13);
    {
        // The summary is made again from the same year, so nothing but the language differs. Equal
        // numbers of tabs show that the columns stay the same.
        const InEnglish english;  // the names are Swedish in every language
        const QStringList inEnglish = solarCellSummary(year, year.units.at(0), workspace.project());
        EXPECT_TRUE(inEnglish[0].startsWith("Förbrukare\tÅr\t"));
        EXPECT_TRUE(inEnglish[5].startsWith("Total insamling till byggnad\t"));
        EXPECT_TRUE(inEnglish[9].startsWith("belysning,maskiner,fläktar och extrael fastighet\t"));
        EXPECT_EQ(inEnglish[5].count('\t'), lines[5].count('\t'));
    }
}

}  // namespace
