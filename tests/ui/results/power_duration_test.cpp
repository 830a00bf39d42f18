#include <gmock/gmock.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "exchange/power_duration_sheet.h"
#include "printing/results/power_duration_graph.h"
#include "project/project.h"
#include "results/power_duration.h"
#include "results/run.h"
#include "results/term.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/results/design_power/power_duration_window.h"

namespace {

DurationStep step(int c, float hours, float total) {
    return {.c = c, .hours = hours, .power = {total, 0, 0}, .total = total};
}

DurationCurve curveOf(std::vector<DurationStep> steps) {
    DurationCurve curve{.steps = std::move(steps)};
    for (const DurationStep& s : curve.steps)
        if (s.hours > 0) curve.maxPower = std::max(curve.maxPower, s.total);
    return curve;
}

/// The smallest rectangle within `window` that holds every dark pixel of the image.
QRect darkWithin(const QImage& image, const QRect& window) {
    QRect bounds;
    for (int y = std::max(0, window.top()); y <= std::min(image.height() - 1, window.bottom()); ++y)
        for (int x = std::max(0, window.left()); x <= std::min(image.width() - 1, window.right()); ++x)
            if (qGray(image.pixel(x, y)) < 100) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// The chart of `curve` on 720 × 480 pixels, and where its plot stands on them.
std::pair<QImage, Mapping> chartOf(const DurationCurve& curve, const PowerDurationSettings& settings) {
    const DurationAxes axes = durationAxesOf(curve, settings);
    Mapping plot;
    QImage image = renderImage(
        [&](const Canvas& canvas) {
            plot = drawPowerDuration(canvas, curve, axes, settings, durationCaptionsOf(settings));
        },
        {720, 480}, 1);
    return {image, plot};
}

/// The first component's yellow.
bool yellow(const QColor& pixel) { return pixel.blue() < 100 && pixel.red() > 200; }

}  // namespace

TEST(PowerDuration, TheAxisTextsStandWhereTheyBeginInsideThePlot) {
    const DurationCurve year = curveOf({step(-40, 760, 35.2F), step(0, 8000, 10)});
    const PowerDurationSettings settings;  // largest to the left: 10 000 h and 50 W/m²
    const DurationAxes axes = durationAxesOf(year, settings);
    const float T = axes.time, V = axes.power;
    const auto [image, plot] = chartOf(year, settings);
    const auto at = [&](double t, double v) { return plot.toPixels(QPointF(t, v)).toPoint(); };
    // "Time [hour]" from (0.95 T, 0.06 V), on its white ground above the time axis.
    const QRect time = darkWithin(image, QRect(at(0.9 * T, 0.09 * V), at(1.1 * T, 0.015 * V)));
    ASSERT_FALSE(time.isEmpty());
    EXPECT_NEAR(time.left(), at(0.95 * T, 0).x(), 3);
    EXPECT_NEAR(time.top(), at(0, 0.06 * V).y(), 4);
    EXPECT_LT(time.bottom(), at(0, 0).y()) << "clear of the axis";
    // Nothing under the middle of the time axis, between the hour labels, where it used to stand.
    EXPECT_TRUE(darkWithin(image, QRect(at(0.45 * T, 0), at(0.55 * T, 0)).adjusted(0, 8, 0, 30)).isEmpty());
    // "Power [W/m²]" from (0.04 T, 1.06 V), above the plot.
    const QRect power = darkWithin(image, QRect(at(0.01 * T, 1.1 * V), at(0.5 * T, 1.01 * V)));
    ASSERT_FALSE(power.isEmpty());
    EXPECT_NEAR(power.left(), at(0.04 * T, 0).x(), 3);
    EXPECT_NEAR(power.top(), at(0, 1.06 * V).y(), 4);
}

// On a time axis fixed at 5000 h, a step that runs from 1000 h to 9000 h is drawn up to the axis's end at its
// own 10 W/m²: at 3000 h the bands stand up to 10 W/m², not to the 30 W/m² of the first 1000 hours.
TEST(PowerDuration, AStepThatRunsPastAFixedTimeAxisIsDrawnToItsEnd) {
    const DurationCurve year = curveOf({step(-40, 1000, 30), step(0, 8000, 10)});
    PowerDurationSettings settings;
    settings.type_of_power = DurationPowerKind::HeatingSpecified;
    settings.show_largest_to_left = false;
    settings.fix_timescale = true;
    settings.Timescale = 5000;
    const auto [image, plot] = chartOf(year, settings);
    const auto banded = [&](double hours, double power) {
        return yellow(image.pixelColor(plot.toPixels(QPointF(hours, power)).toPoint()));
    };
    EXPECT_TRUE(banded(3000, 5));
    EXPECT_FALSE(banded(3000, 20));
    EXPECT_TRUE(banded(500, 20));
}

// "Max power" is written over the curve at (0.5 T, 0.5 V) with no ground of its own: the bands show between
// its letters.
TEST(PowerDuration, TheLargestPowerIsWrittenOverTheBands) {
    const DurationCurve year = curveOf({step(-40, 8760, 40)});
    PowerDurationSettings settings;
    settings.type_of_power = DurationPowerKind::HeatingSpecified;
    settings.show_largest_to_left = false;  // 8760 h and 50 W/m²: the band reaches 40 W/m² all along
    const DurationAxes axes = durationAxesOf(year, settings);
    const auto [image, plot] = chartOf(year, settings);
    const QPoint at = plot.toPixels(QPointF(0.5 * axes.time, 0.5 * axes.power)).toPoint();
    const QRect letters = darkWithin(image, QRect(at, QSize(200, 20)));
    ASSERT_FALSE(letters.isEmpty()) << "the text is there";
    int banded = 0;
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        for (int x = letters.left(); x <= letters.right(); ++x)
            banded += yellow(image.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(banded, letters.width() * letters.height() / 4);
}

TEST(PowerDuration, AxesByHand) {
    const DurationCurve year = curveOf({step(-40, 760, 35.2F), step(0, 8000, 10)});
    PowerDurationSettings settings;
    struct Case {
        bool largestToLeft, fixTime, fixPower;
        DurationAxes expected;
    };
    for (const auto& [left, fixTime, fixPower, expected] : std::initializer_list<Case>{
             {true, false, false, {10'000, 2000, 1000, 50, 10, 5}},
             {false, false, false, {8760, 1000, 500, 50, 10, 5}},
             {true, true, true, {4000, 2000, 400, 40, 20, 4}},
         }) {
        settings.show_largest_to_left = left;
        settings.fix_timescale = fixTime;
        settings.Timescale = 4000;
        settings.fix_valuescale = fixPower;
        settings.Valuescale = 40;
        const DurationAxes axes = durationAxesOf(year, settings);
        EXPECT_FLOAT_EQ(axes.time, expected.time);
        EXPECT_FLOAT_EQ(axes.timeStep, expected.timeStep);
        EXPECT_FLOAT_EQ(axes.timeGrid, expected.timeGrid);
        EXPECT_FLOAT_EQ(axes.power, expected.power);
        EXPECT_FLOAT_EQ(axes.powerStep, expected.powerStep);
        EXPECT_FLOAT_EQ(axes.powerGrid, expected.powerGrid);
    }
    // A fixed length of 0 would draw nothing: the automatic one stands.
    settings.Valuescale = 0;
    EXPECT_FLOAT_EQ(durationAxesOf(year, settings).power, 50);
}

TEST(PowerDuration, TableFallsByPowerAndLeavesOutStepsWithoutHours) {
    // Equal totals: the colder class first; a step without hours in the period takes no row.
    const DurationCurve curve =
        curveOf({step(-31, 0, 40), step(4, 100, 12), step(-10, 50, 20), step(-12, 30, 20)});
    const std::vector<DurationRow> rows = durationTable(curve);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].step.c, -12);
    EXPECT_EQ(rows[1].step.c, -10);
    EXPECT_FLOAT_EQ(rows[2].cumulatedHours, 180);
    EXPECT_FLOAT_EQ(curve.maxPower, 20) << "a step without hours does not count";

    const Sheet sheet = powerDurationSheet(curve, {.kind = "Heating"});
    const auto number = [&](int row, int column) {
        return std::get<double>(sheet.cells.at({row, column}).value);
    };
    EXPECT_DOUBLE_EQ(number(7, 1), number(7, 2)) << "the first row's hours are its own";
    EXPECT_DOUBLE_EQ(number(9, 1), 180);
    EXPECT_DOUBLE_EQ(number(7, 7), -6);
    EXPECT_FALSE(sheet.cells.contains({10, 1}));
}

// Each class of each day part is a step: the curve's area is the year's heat, and its top the peak that the
// results window shows, for every default building.
TEST(PowerDuration, AreaIsTheYearsHeatAndTopThePeak) {
    for (DefaultBuilding building : Range<DefaultBuilding::Office, DefaultBuilding::School>{}) {
        TestWorkspace workspace(building);
        const ::Run& run = *workspace.run();
        const float area = workspace.project().building.Bv_Totalyta;
        const DurationCurve curve = durationCurveOf(run, area, {});
        const ResultatClass& year = run.RunResult;
        const double heat =
            year[Term::HeatRad].Ene(DayPart::WholeDay) + year[Term::HeatBatt].Ene(DayPart::WholeDay);
        EXPECT_NEAR(curve.energy(), heat, 1e-3 * heat) << static_cast<int>(building);
        float peak = 0;
        for (DayPart part : dayParts)
            peak = std::max(peak, year[Term::HeatRad].Eff(part) + year[Term::HeatBatt].Eff(part));
        EXPECT_NEAR(curve.maxPower, peak, 1e-3 * peak) << static_cast<int>(building);
        // In kW the same curve, scaled by the area.
        EXPECT_NEAR(durationCurveOf(run, area, {.kW = true}).maxPower, peak * area / 1000,
                    1e-3 * peak * area / 1000);
    }
}

// With a weekend of its own each day type counts for its share of the hours.
TEST(PowerDuration, WeekendsCountForTheirShare) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HVACDAY = true; });
    const ::Run& run = *workspace.run();
    ASSERT_TRUE(run.Pl_DayTypeSplit);
    const float area = workspace.project().building.Bv_Totalyta;
    const ResultatClass& year = run.RunResult;
    const double heat =
        year[Term::HeatRad].Ene(DayPart::WholeDay) + year[Term::HeatBatt].Ene(DayPart::WholeDay);
    EXPECT_NEAR(durationCurveOf(run, area, {}).energy(), heat, 1e-3 * heat);
    // Working days alone: their powers over all the hours.
    const DurationCurve workdays = durationCurveOf(run, area, {.weekPart = DurationWeekPart::Workdays});
    EXPECT_NEAR(workdays.totalHours(), durationCurveOf(run, area, {}).totalHours(), 1);
}

TEST(PowerDuration, PrintedTableGoesOnPastTheFirstPage) {
    TestWorkspace workspace;
    const ::Run& run = *workspace.run();
    const float area = workspace.project().building.Bv_Totalyta;
    const std::vector<DurationRow> rows = durationTable(durationCurveOf(run, area, {}));
    ASSERT_GT(rows.size(), 59U);
    const QString text =
        printedText(workspace, [&](PrintJob& job) { printPowerDurationTable(job, run, area, {}); });
    const auto hoursText = [](const DurationRow& row) {
        return formatNumber(row.cumulatedHours, u"0.0") + " (" + formatNumber(row.step.hours, u"0.0") + ")";
    };
    EXPECT_TRUE(text.contains(hoursText(rows[58])));
    EXPECT_TRUE(text.contains(hoursText(rows.back()))) << "the rows after the 59th";
    EXPECT_FALSE(text.contains("[W/m²]") || text.contains("[°C]")) << "the heads are the bare names";
}

TEST(PowerDuration, OkKeepsTheChoicesAndCancelDoesNot) {
    TestWorkspace workspace;
    {
        PowerDurationWindow window(workspace, nullptr);
        window.show();
        EXPECT_FALSE(control<QWidget>(window, "WeekPeriod").isEnabled()) << "no weekend of its own";
        choose(window, "YearPeriod", 2);
        choose(window, "SortToShow", 1);
        pressCancel(window);
    }
    EXPECT_EQ(workspace.windowChoices().powerDuration, PowerDurationSettings{});
    showPowerDuration(nullptr, workspace);
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!window)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "DurationOfPower" && top->isVisible())
                window = qobject_cast<QDialog*>(top);
    ASSERT_TRUE(window);
    EXPECT_EQ(static_cast<Dialog*>(window)->buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
    choose(*window, "YearPeriod", 2);
    choose(*window, "SortToShow", 1);
    ASSERT_TRUE(pressOk(*window));
    EXPECT_EQ(workspace.windowChoices().powerDuration.part_of_year, 2);
    EXPECT_TRUE(workspace.windowChoices().powerDuration.sort);
}

// Fixing a scale keeps the length last shown, which stays as the period changes.
TEST(PowerDuration, FixingAScaleKeepsTheLengthLastShown) {
    TestWorkspace workspace;
    PowerDurationWindow window(workspace, nullptr);
    window.show();
    const DurationAxes year = window.axes();
    ASSERT_GT(year.time, 744) << "the year's heating hours reach past a month's";
    click(window, "FixTimescale");
    click(window, "FixValuescale");
    EXPECT_FLOAT_EQ(window.draft().Timescale, year.time);
    EXPECT_FLOAT_EQ(window.draft().Valuescale, year.power);
    EXPECT_FLOAT_EQ(TextToValue(shownText(window, "Timescale")), year.time);
    choose(window, "YearPeriod", 1);  // January: at most 744 hours
    EXPECT_FLOAT_EQ(window.axes().time, year.time);
    EXPECT_FLOAT_EQ(window.axes().power, year.power);
    click(window, "FixTimescale");
    EXPECT_LE(window.axes().time, 1000) << "unfixed, the month's own axis";
}

TEST(PowerDuration, TheTwoColoursOfTheBandsStandWhateverTheKind) {
    TestWorkspace workspace;
    PowerDurationWindow window(workspace, nullptr);
    window.show();
    for (DurationPowerKind kind : {DurationPowerKind::HeatingTotal, DurationPowerKind::CoolingSpecified}) {
        choose(window, "TypeOfPower", static_cast<int>(kind));
        EXPECT_TRUE(control<QWidget>(window, "Color0").isVisible()) << static_cast<int>(kind);
        EXPECT_TRUE(control<QWidget>(window, "Color1").isVisible()) << static_cast<int>(kind);
    }
}

TEST(PowerDuration, PointerReadsPowerAndTime) {
    TestWorkspace workspace;
    PowerDurationWindow window(workspace, nullptr);
    window.show();
    auto& view = control<PowerDurationView>(window, "MyCurve");
    view.grab();
    const QPointF at = view.plot().toPixels(QPointF(1234, 12.5));
    EXPECT_EQ(view.readingAt(at), "Effekt = 12,50 [W/m²]\nTid = 1234,00 [Timme]");
    const InEnglish english;
    EXPECT_EQ(view.readingAt(at), "Power = 12.50 [W/m²]\nTime = 1234.00 [Hour]");

    // The read-out panel stands at its place over the curve, wherever the pointer is, for about a second.
    auto& panel = control<QWidget>(window, "ShowMouse");
    EXPECT_FALSE(panel.isVisible());
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(control<QLabel>(window, "XLabel").text(), "Power = 12.50 [W/m²]");
    EXPECT_EQ(control<QLabel>(window, "YLabel").text(), "Time = 1234.00 [Hour]");
    const QPoint place = panel.pos();
    const QPointF elsewhere = view.plot().toPixels(QPointF(4000, 5));
    QMouseEvent again(QEvent::MouseMove, elsewhere, view.mapToGlobal(elsewhere), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &again);
    EXPECT_EQ(panel.pos(), place);
    QElapsedTimer clock;
    clock.start();
    while (panel.isVisible() && clock.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_GE(clock.elapsed(), 900);
}

GALLERY_WINDOW(PowerDurationReadOut, [&] {
    auto* window = new PowerDurationWindow(workspace, nullptr);
    QTimer::singleShot(0, window, [window] {
        auto* view = window->findChild<PowerDurationView*>("MyCurve");
        view->grab();
        const QPointF at = view->plot().toPixels(QPointF(1234, 12.5));
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    });
    return window;
}())
