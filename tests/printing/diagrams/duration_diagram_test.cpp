#include "printing/diagrams/duration_diagram.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "engine/calculate.h"
#include "printing/diagrams/air_diagrams.h"
#include "printing/diagrams/building_diagrams.h"
#include "printing/diagrams/diagram_colours.h"
#include "printing/diagrams/diagram_content.h"
#include "printing/diagrams/diagram_scales.h"
#include "printing/diagrams/draw_panel.h"
#include "printing/diagrams/natural_draught_diagram.h"
#include "printing/diagrams/supply_power_chart.h"
#include "support/buildings/buildings.h"
#include "support/gui/test_workspace.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

struct Diagrams : testing::Test {
    ::Run runOf(const Project& project) const { return calculate(project, workspace.climate()); }

    static QList<DrawnDiagram> drawn(const ::Run& run, const DiagramRequest& request,
                                     const DiagramSettings& settings = {}) {
        QList<DrawnDiagram> diagrams;
        renderImage(
            [&](const Canvas& canvas) { diagrams = drawDurationDiagram(canvas, run, request, settings); },
            {900, 500}, 1);
        return diagrams;
    }

    TestWorkspace workspace;
};

// The power axis reaches a quarter of its top below 0, so that a need of cooling shows on it.
TEST(DiagramScales, ThePowerAxisHoldsAQuarterBelowZero) {
    const AxisScale power = powerAxis(40);
    EXPECT_DOUBLE_EQ(power.min, -10);
    EXPECT_DOUBLE_EQ(power.max, 40);
    EXPECT_DOUBLE_EQ(power.step(), 10);
    EXPECT_DOUBLE_EQ(power.step() / power.subdivisions, 2);
}

TEST(DiagramScales, FollowTheLargestValue) {
    for (const auto& [largest, top] :
         {std::pair{350.0, 400}, {400, 1000}, {0.5, 1}, {15000, 20000}, {-3, 1}, {41, 60}})
        EXPECT_EQ(automaticPowerTop(largest), top) << largest;
    // The power axis is labelled at every quarter of its top, with a grid line at every twentieth.
    const AxisScale power = quartersUpTo(100);
    EXPECT_EQ(power.label(1), "25");
    EXPECT_DOUBLE_EQ(power.step() / power.subdivisions, 5);
    // The flow axis has 2, 5 or 10 steps, and labels with two decimals up to 9, one up to 99.
    for (const auto& [largest, top, step, label] : {std::tuple{0.0, 1.0, 0.1, "1.00"},
                                                    {0.8, 1, 0.1, "1.00"},
                                                    {1.5, 2, 1, "2.00"},
                                                    {3, 5, 1, "5.00"},
                                                    {7, 10, 1, "10.0"},
                                                    {12, 20, 10, "20.0"},
                                                    {150, 200, 100, "200"}}) {
        const AxisScale scale = flowScale(largest);
        EXPECT_DOUBLE_EQ(scale.max, top) << largest;
        EXPECT_DOUBLE_EQ(scale.step(), step) << largest;
        EXPECT_EQ(scale.label(scale.divisions), QString(label).replace('.', decimalSign())) << largest;
    }
    EXPECT_EQ(flowScale(12).label(0), QString("0.0").replace('.', decimalSign()));
    EXPECT_THAT(ticksWithin(1825, 3650, 4), ElementsAre(2000, 2500, 3000, 3500));
    // An hour axis is labelled at every thousand hours: the warmer half of the 3650 day hours at 2000 and
    // 3000, the 5110 night hours from 0 to 5000. It has a mark at every hundred hours between, a longer one
    // at every five hundred; an axis without a thousand is labelled as any other.
    EXPECT_THAT(hourTicks(1825, 3650, 4), ElementsAre(2000, 3000));
    EXPECT_THAT(hourTicks(0, 5110, 11), ElementsAre(0, 1000, 2000, 3000, 4000, 5000));
    EXPECT_EQ(hourTicks(150, 900, 4), ticksWithin(150, 900, 4));
    const QList<QPointF> marks = hourMarks(1825, 3650);
    ASSERT_EQ(marks.size(), 16);
    EXPECT_EQ(marks.first(), QPointF(1900, 3));
    EXPECT_EQ(marks[5], QPointF(2500, 6));
    EXPECT_EQ(marks.last(), QPointF(3600, 3));
    // Temperature axes keep their range and widen by whole steps to hold what lies outside it.
    for (const auto& [low, high, least, most, step, min, max] :
         {std::tuple{-12.0, 24.0, -30, 30, 10, -30, 30},
          {-34.5, 33, -30, 30, 10, -40, 40},
          {19, 26, 10, 45, 5, 10, 45},
          {8, 46, 10, 45, 5, 5, 50},
          {21, 24, 20, 30, 5, 20, 30}}) {
        const AxisScale scale = fixedTemperatureScale(low, high, least, most, step, 1);
        EXPECT_DOUBLE_EQ(scale.min, min) << low;
        EXPECT_DOUBLE_EQ(scale.max, max) << high;
        EXPECT_DOUBLE_EQ(scale.step(), step) << low;
    }
}

// Each diagram's grid is dotted at its own steps; the percentages are marked every 5 % (every 1 % from a
// later start) and labelled every 20 % between the ends, the indoor temperatures' warmer half every 10 %.
TEST(DiagramScales, GridsAndPercentMarksStandAtTheirSteps) {
    const AxisScale indoor = fixedTemperatureScale(19, 26, 10, 45, 5, 5);
    const QList<double> indoorGrid = gridLines({.step = 1, .from = 12, .to = 44}, indoor);
    ASSERT_EQ(indoorGrid.size(), 33);
    EXPECT_EQ(indoorGrid.first(), 12);
    EXPECT_EQ(indoorGrid.last(), 44);
    const QList<double> outdoor =
        gridLines({.step = 2, .to = 30}, fixedTemperatureScale(0, 20, -30, 45, 5, 1));
    EXPECT_EQ(outdoor.size(), 31);
    EXPECT_EQ(outdoor.first(), -30);
    EXPECT_EQ(outdoor.last(), 30);
    const QList<double> power = gridLines({}, powerAxis(40));
    ASSERT_EQ(power.size(), 26);
    EXPECT_EQ(power[1], -8);
    EXPECT_EQ(power.last(), 40);

    for (PercentMarks marks : {PercentMarks::Indoor, PercentMarks::Temperatures, PercentMarks::Others})
        EXPECT_THAT(percentTicks(0, marks), ElementsAre(20, 40, 60, 80));
    EXPECT_THAT(percentTicks(30, PercentMarks::Others), ElementsAre(40, 60, 80));
    EXPECT_THAT(percentTicks(50, PercentMarks::Indoor), ElementsAre(50, 60, 70, 80, 90, 100));

    const QList<QPointF> others = percentMarks(0, PercentMarks::Others);
    ASSERT_EQ(others.size(), 19);
    EXPECT_EQ(others[0], QPointF(5, 3));
    EXPECT_EQ(others[1], QPointF(10, 4));
    EXPECT_EQ(others[3], QPointF(20, 6));
    EXPECT_EQ(others.last(), QPointF(95, 3));
    const QList<QPointF> later = percentMarks(30, PercentMarks::Others);
    ASSERT_EQ(later.size(), 69);
    EXPECT_EQ(later.first(), QPointF(31, 3));
    EXPECT_EQ(later.last(), QPointF(99, 3));
    EXPECT_EQ(percentMarks(0, PercentMarks::Temperatures)[3], QPointF(20, 4));
    EXPECT_EQ(percentMarks(0, PercentMarks::Indoor)[3], QPointF(20, 3));
    EXPECT_EQ(percentMarks(50, PercentMarks::Indoor).size(), 51);
}

TEST(ClimateControlDiagram, CutsTheDesignFlowDownToFiveDecimalsBelowPointTwoAndToTwoAbove) {
    for (const auto& [flow, text] : {std::pair{0.12345f, "0.12345"},
                                     {0.123456f, "0.12345"},
                                     {0.13f, "0.13"},
                                     {0.356f, "0.35"},
                                     {0.35f, "0.35"},
                                     {0.5f, "0.5"},
                                     {2.0f, "2"}})
        EXPECT_EQ(designFlowText(flow), QString(text).replace('.', decimalSign())) << flow;
}

TEST(DiagramMarks, NameTheTemperatureToATenthWithNoTrailingZero) {
    for (const auto& [value, text] :
         {std::pair{24.06, "24.1"}, {24.04, "24"}, {23.95, "24"}, {21.25, "21.3"}, {-0.04, "0"}})
        EXPECT_EQ(edgeMarkText(value), QString(text).replace('.', decimalSign())) << value;
}

TEST(DiagramBands, TheRoomsSpanIsCutIntoKelvinsWithGapsOfAFifth) {
    using Slices = QList<std::pair<double, double>>;
    const auto near = [](const Slices& slices, const Slices& expected) {
        ASSERT_EQ(slices.size(), expected.size());
        for (qsizetype i = 0; i < slices.size(); ++i) {
            EXPECT_NEAR(slices[i].first, expected[i].first, 1e-9) << i;
            EXPECT_NEAR(slices[i].second, expected[i].second, 1e-9) << i;
        }
    };
    near(kelvinSlices(18.3, 20.6), {{18.3, 18.9}, {19.1, 19.9}, {20.1, 20.6}});
    near(kelvinSlices(21.05, 21.5), {{21.1, 21.5}});   // within one kelvin: from its tenth
    near(kelvinSlices(20, 20.0005), {{20, 20.0005}});  // one flat box
}

TEST(DiagramReadOut, OfTwoCurvesAsNearThePointerTheLowerNumberIsNamed) {
    DrawnDiagram diagram{.area = {0, 0, 100, 100}};
    for (const char* name : {"first", "second"})
        diagram.points << CurveReading{.name = name, .position = {60, 50}, .from = 40};
    diagram.points << CurveReading{.name = "nearer", .position = {60, 52}, .from = 40};
    EXPECT_EQ(diagram.readingAt({50, 49})->name, "first");
    EXPECT_EQ(diagram.readingAt({50, 53})->name, "nearer");
    EXPECT_FALSE(diagram.readingAt({70, 50})) << "no curve has a point in that class";
    EXPECT_FALSE(diagram.readingAt({30, 50})) << "left of the coldest class";
}

TEST_F(Diagrams, APlainBoxNeedsItsLossCoefficientTimesTheTemperatureDifference) {
    const ::Run run = runOf(plainBox({.ua = 100}));  // 1 W/m²K
    const DrawnDiagram night = drawn(run, {.kind = DiagramKind::Power}).last();
    const int c = -4;
    const double share = (run.statistics.Kv_FikPartOfYear(DayPart::Night, c - 1) +
                          run.statistics.Kv_FikPartOfYear(DayPart::Night, c)) /
                         200;
    const QPointF pointer = night.plot.toPixels(QPointF(share, 20));

    const std::optional<CurveReading> power = night.readingAt(pointer);
    ASSERT_TRUE(power);
    EXPECT_NEAR(power->value, 20 - classTemperature(c), 0.05);
    EXPECT_EQ(power->unit, "W/m²");
    const std::optional<CurveReading> room = night.readingAt({pointer.x(), night.area.bottom() - 2});
    ASSERT_TRUE(room);
    EXPECT_NEAR(room->value, 20, 0.01);
    EXPECT_EQ(room->unit, "°C");
    EXPECT_FALSE(night.readingAt(night.area.topLeft() - QPointF(5, 0)));
}

TEST_F(Diagrams, TheAutomaticPowerTopFollowsTheNetNeedAlone) {
    // A plain box of 100 m² without gains needs UA/100 × (20 − T) W/m². With a net need of at most 300 W/m²
    // and the previous run's curve at 450 W/m², the top is 400 for both day parts, not the 1000 that the
    // previous curve would ask for; the user's own top stands as it is.
    const ::Run probe = runOf(plainBox());
    const double coldest =
        std::min(probe.statistics.Kv_LowTemp(DayPart::Day), probe.statistics.Kv_LowTemp(DayPart::Night));
    const auto boxNeeding = [&](double need) {
        return runOf(plainBox({.ua = float(100 * need / (20 - coldest))}));
    };
    const ::Run before = boxNeeding(450), now = boxNeeding(300);
    const auto tops = [&](const DiagramSettings& settings) {
        QList<double> tops;
        for (const DrawnDiagram& diagram :
             drawn(now, {.kind = DiagramKind::Power, .previous = &before}, settings))
            tops << diagram.plot.toUser(diagram.area.topLeft()).y();
        return tops;
    };
    EXPECT_THAT(tops({.Pl_BalMem = true}), ElementsAre(DoubleNear(400, 0.01), DoubleNear(400, 0.01)));
    EXPECT_THAT(tops({.ManuelScale = true, .SKALA = 1000, .Pl_BalMem = true}),
                ElementsAre(DoubleNear(1000, 0.01), DoubleNear(1000, 0.01)));
    EXPECT_THAT(tops({.ManuelScale = true, .SKALA = 0}),
                ElementsAre(DoubleNear(40, 0.01), DoubleNear(40, 0.01)))
        << "a manual top of none";
}

TEST_F(Diagrams, TheAutomaticPowerTopHoldsAHeatSurplusLargerThanAnyNeed) {
    // The box of 100 m² loses 1 W/m² per kelvin below 20 °C and gains 300 W/m² from machines around the
    // clock, so it has a surplus of 300 − (20 − T) W/m² at every outdoor temperature T of the year, some 260
    // to 310: the balance curve, drawn by its size, needs the top of 400.
    const ::Run run = runOf(plainBox({.ua = 100, .equipment = 300}));
    QList<double> tops;
    for (const DrawnDiagram& diagram : drawn(run, {.kind = DiagramKind::Power}))
        tops << diagram.plot.toUser(diagram.area.topLeft()).y();
    EXPECT_THAT(tops, ElementsAre(DoubleNear(400, 0.01), DoubleNear(400, 0.01)));
}

TEST_F(Diagrams, DayAndNightShareTheRoomAsTheRequestSays) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    // One above the other: the night's frame begins where the day's share of the room ends, so its offset
    // at a share of 10/24 is 10/12 of the offset at a half.
    const auto offset = [&](DiagramLayout layout, double share) {
        const QList<DrawnDiagram> both =
            drawn(run, {.kind = DiagramKind::Power, .layout = layout, .dayShare = share});
        return both.last().area.topLeft() - both.first().area.topLeft();
    };
    const QPointF half = offset(DiagramLayout::Stacked, 0.5),
                  tenHours = offset(DiagramLayout::Stacked, 10.0 / 24);
    EXPECT_DOUBLE_EQ(half.x(), 0);
    EXPECT_NEAR(tenHours.y() / half.y(), 10.0 / 12, 1e-9);
    // Side by side the same along the width, which the head does not take: 10/24 of the 900 pixels.
    EXPECT_NEAR(offset(DiagramLayout::SideBySide, 10.0 / 24).x(), 900 * 10.0 / 24, 1e-9);
}

TEST_F(Diagrams, ThePreviousRunKeepsItsOwnCurveAtEveryRedraw) {
    const ::Run before = runOf(plainBox({.ua = 200})), now = runOf(plainBox({.ua = 100}));
    for (int redraw = 0; redraw < 2; ++redraw) {
        const QList<Curve> curves =
            contentOf(now, DayPart::Day, {.previous = &before}, {.Pl_BalMem = true}).main.curves;
        ASSERT_EQ(curves.size(), 2);
        const auto lossCoefficient = [](const Curve& curve, const ::Run& run) {
            return curve.trace.first().value / (20 - run.statistics.Kv_LowTemp(DayPart::Day));
        };
        EXPECT_NEAR(lossCoefficient(curves[0], before), 2, 0.01);
        EXPECT_NEAR(lossCoefficient(curves[1], now), 1, 0.01);
    }
    // The previous room temperature under the power diagram is drawn for comparison, not read out; in the
    // temperature diagram it is read out.
    const auto previousRoom = [&](DiagramKind kind) {
        const DiagramContent content =
            contentOf(now, DayPart::Day, {.kind = kind, .previous = &before}, {.Pl_RetMem = true});
        const Panel& panel = content.strip ? *content.strip : content.main;
        const auto found = std::ranges::find(panel.curves, Strings(1267), &Curve::name);
        return found == panel.curves.end() ? std::optional<bool>() : found->readOut;
    };
    EXPECT_EQ(previousRoom(DiagramKind::Power), false);
    EXPECT_EQ(previousRoom(DiagramKind::Temperatures), true);
}

// Each comparison curve is drawn from the run it keeps: here the balance from one run, the room temperature
// and the free heat from another, which has machines and is kept at 18 °C.
TEST_F(Diagrams, EachComparisonCurveIsDrawnFromItsOwnRun) {
    Project cooler = plainBox({.ua = 300, .equipment = 5});
    for (DayType dayType : dayTypes) cooler.control(dayType).setPoints.Lv_MinTillatenTemp = {18, 18};
    const ::Run first = runOf(plainBox({.ua = 200})), second = runOf(cooler),
                now = runOf(plainBox({.ua = 100}));
    const DiagramSettings all{.Pl_BalMem = true, .Pl_RetMem = true, .Pl_OutMem = true};
    const auto curve = [&](const DiagramRequest& request, int name) {
        const DiagramContent content = contentOf(now, DayPart::Day, request, all);
        std::vector<double> values;
        for (const Panel* panel : {&content.main, content.strip ? &*content.strip : &content.main})
            if (const auto found = std::ranges::find(panel->curves, Strings(name), &Curve::name);
                found != panel->curves.end() && values.empty())
                for (const TracePoint& point : found->trace) values.push_back(point.value);
        return values;
    };
    const DiagramRequest apart{.previous = &first, .previousRoom = &second, .previousFreeHeat = &second};
    const DiagramRequest fromFirst{.previous = &first}, fromSecond{.previous = &second};
    for (const int name : {1266, 1267, 17803}) {  // balance, room, free heat
        ASSERT_FALSE(curve(fromFirst, name).empty()) << name;
        ASSERT_NE(curve(fromFirst, name), curve(fromSecond, name)) << name;
    }
    EXPECT_EQ(curve(apart, 1266), curve(fromFirst, 1266));
    EXPECT_EQ(curve(apart, 1267), curve(fromSecond, 1267));
    EXPECT_EQ(curve(apart, 17803), curve(fromSecond, 17803));
}

// The building's balance and room temperature are black, its need ruled in red and its surplus in blue, the
// room's edge mark silver.
TEST_F(Diagrams, ThePowerDiagramDrawsTheBuildingInBlackAndItsNeedAndSurplusInRedAndBlue) {
    const DiagramContent content =
        contentOf(runOf(plainBox({.ua = 100})), DayPart::Day, {}, {.Raster = true});
    const QColor black(0, 0, 0), red(255, 0, 0), blue(0, 0, 255), silver(192, 192, 192);
    ASSERT_EQ(content.main.bands.size(), 2);
    EXPECT_EQ(content.main.bands[0].colour, red);
    EXPECT_EQ(content.main.bands[1].colour, blue);
    EXPECT_EQ(content.main.curves.last().stroke.colour, black);
    for (const EdgeMark& mark : content.main.marks) EXPECT_EQ(mark.colour, black);
    ASSERT_TRUE(content.strip);
    EXPECT_EQ(content.strip->curves.last().stroke.colour, black);
    ASSERT_EQ(content.strip->marks.size(), 1);
    EXPECT_EQ(content.strip->marks[0].colour, silver);
}

// The ruling of the power diagram has no line in its legend. Its arrowheads spread a two-hundredth of the
// power's top to either side, the room's as much on the room's scale, where a tenth of that top is 7.5 K.
TEST_F(Diagrams, ThePowerDiagramsRulingIsNotInTheLegendAndItsMarksSpreadWithTheTop) {
    for (const std::int16_t top : {std::int16_t{40}, std::int16_t{400}}) {
        const DiagramContent content = contentOf(runOf(plainBox({.ua = 100})), DayPart::Day, {},
                                                 {.Raster = true, .ManuelScale = true, .SKALA = top});
        for (const Band& ruling : content.main.bands) EXPECT_TRUE(ruling.name.isEmpty());
        ASSERT_EQ(content.main.marks.size(), 2);
        for (const EdgeMark& mark : content.main.marks) EXPECT_DOUBLE_EQ(mark.spread, top / 200.0);
        ASSERT_TRUE(content.strip);
        EXPECT_DOUBLE_EQ(content.strip->marks[0].spread, 0.375);
    }
}

// Each curve of the indoor temperatures ends in a short tick beyond the warm edge, a twentieth of the plot
// wide: the highest a tenth below its end, the outdoor air at the warmest class also where it has no point.
TEST_F(Diagrams, TheIndoorTemperaturesTickTheEndOfEachCurveBeyondTheWarmEdge) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    for (const bool warmerHalf : {false, true}) {
        DiagramSettings settings;
        for (int option : {1, 3, 5, 7, 9}) settings.DiagOption_m2(option) = true;
        settings.DiagOption_m2(0) = warmerHalf;
        const DiagramContent content =
            contentOf(run, DayPart::Night, {.kind = DiagramKind::IndoorTemperatures}, settings);
        const double from = warmerHalf ? 1.025 : 1.05;
        std::map<QString, double> ends;
        for (const Curve& curve : content.main.curves)
            if (!curve.trace.isEmpty()) ends[curve.name] = curve.drawn().last().value;
        ends[Strings(2713)] -= 0.1;
        const int warmest = run.statistics.Kl_HighClass(DayPart::Night);
        ends[Strings(2714)] = run.statistics.Kv_ClassTemp(DayPart::Night, warmest);
        QList<double> ticks;
        for (const Segment& tick : content.main.lines) {
            EXPECT_DOUBLE_EQ(tick.from.x(), from);
            EXPECT_DOUBLE_EQ(tick.to.x(), 1);
            EXPECT_EQ(tick.from.y(), tick.to.y());
            ticks << tick.from.y();
        }
        QList<double> expected;
        for (const auto& [name, end] : ends) expected << end;
        std::ranges::sort(ticks);
        std::ranges::sort(expected);
        EXPECT_EQ(ticks, expected);
        EXPECT_EQ(content.main.marks.size(), 2) << "the warmest outdoor class and the mean room alone";
    }
}

// The indoor temperatures name their curves in the plot, centred, each in its colour: the first with its top
// at 43 °C, the next under it, also in a picture so low that a degree is less than a line.
TEST_F(Diagrams, TheIndoorTemperaturesNameTheirCurvesInThePlotOneUnderTheOther) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    DiagramSettings settings{.HourScale = false};
    std::ranges::fill(settings.DiagOption_m2, false);
    settings.DiagOption_m2(3) = settings.DiagOption_m2(5) = true;  // the lowest in blue, the highest in red
    for (const QSize size : {QSize(900, 500), QSize(450, 240)}) {
        SCOPED_TRACE(size.height());
        QList<DrawnDiagram> diagrams;
        const QImage image = renderImage(
            [&](const Canvas& canvas) {
                diagrams =
                    drawDurationDiagram(canvas, run, {.kind = DiagramKind::IndoorTemperatures}, settings);
            },
            size, 1);
        ASSERT_FALSE(diagrams.isEmpty());
        const Mapping& plot = diagrams.first().plot;
        const QPointF top = plot.toPixels(QPointF(0.5, 43));
        QList<int> blue, red;
        for (int y = static_cast<int>(plot.toPixels(QPointF(0, 45)).y());
             y < static_cast<int>(plot.toPixels(QPointF(0, 32)).y()); ++y)
            for (int x = static_cast<int>(top.x()) - 60; x < static_cast<int>(top.x()) + 60; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.blue() > 150 && pixel.red() < 110 && pixel.green() < 110) blue << y;
                if (pixel.red() > 150 && pixel.blue() < 110 && pixel.green() < 110) red << y;
            }
        ASSERT_FALSE(blue.isEmpty() || red.isEmpty());
        EXPECT_GE(std::ranges::min(blue), top.y() - 1);
        EXPECT_LE(std::ranges::min(blue), top.y() + 5);
        EXPECT_LT(std::ranges::max(blue), std::ranges::min(red)) << "the names stand one under the other";
    }
}

// On the drawn indoor temperatures the grid is dotted at every degree, the labelled ones too, and the
// percentages of their warmer half have a mark each on the foot of the plot.
TEST(DiagramScales, ValueMarksStandAtEveryStepWithTheLongestWhereStepsMeet) {
    const QList<QPointF> building =
        valueMarks(fixedTemperatureScale(-5, 20, -30, 30, 10, 5), {{1, 2}, {5, 3}, {10, 4}});
    ASSERT_EQ(building.size(), 61);
    EXPECT_EQ(building[0], QPointF(-30, 4));
    EXPECT_EQ(building[1], QPointF(-29, 2));
    EXPECT_EQ(building[5], QPointF(-25, 3));
    EXPECT_EQ(building.last(), QPointF(30, 4));
    EXPECT_THAT(valueMarks(powerAxis(40), {{10, 4}}),
                ElementsAre(QPointF(-10, 4), QPointF(0, 4), QPointF(10, 4), QPointF(20, 4), QPointF(30, 4),
                            QPointF(40, 4)));
}

// The building's temperatures are marked out from both axes at every degree.
TEST_F(Diagrams, TheTemperatureAxesAreMarkedAtEveryDegree) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    QList<DrawnDiagram> diagrams;
    const QImage image = renderImage(
        [&](const Canvas& canvas) {
            diagrams = drawDurationDiagram(canvas, run, {.kind = DiagramKind::Temperatures}, {});
        },
        {900, 500}, 1);
    ASSERT_FALSE(diagrams.isEmpty());
    const Mapping& plot = diagrams.first().plot;
    const QRectF area = plot.toPixels(QRectF(QPointF(0, -30), QPointF(1, 30))).normalized();
    const auto dark = [&](double x, double value) {
        const int row = static_cast<int>(std::round(plot.toPixels(QPointF(0, value)).y()));
        int darkest = 255;
        for (int near = row - 1; near <= row + 1; ++near)
            darkest = std::min(darkest, image.pixelColor(static_cast<int>(std::round(x)), near).lightness());
        return darkest < 220;
    };
    for (const double x : {area.left() - 2, area.right() + 2}) {
        EXPECT_TRUE(dark(x, -25)) << x;
        EXPECT_FALSE(dark(x, -25.5)) << x;
    }
}

TEST_F(Diagrams, TheIndoorTemperaturesGridIsDottedAndItsPercentagesMarked) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    const DiagramRequest request{.kind = DiagramKind::IndoorTemperatures};
    QList<DrawnDiagram> diagrams;
    const QImage image = renderImage(
        [&](const Canvas& canvas) {
            diagrams = drawDurationDiagram(canvas, run, request, {.HourScale = false});
        },
        {900, 500}, 1);
    ASSERT_FALSE(diagrams.isEmpty());
    const Mapping& plot = diagrams.first().plot;
    const QRectF area = plot.toPixels(QRectF(QPointF(0.5, 10), QPointF(1, 45)));
    // Along a quarter's line, away from the curves' ends, half the pixels or so are the grid's.
    const auto gridPixels = [&](double value) {
        const int row = static_cast<int>(std::round(plot.toPixels(QPointF(0, value)).y()));
        int count = 0, all = 0;
        for (int x = static_cast<int>(area.left() + 0.04 * area.width());
             x < static_cast<int>(area.left() + 0.36 * area.width()); ++x, ++all)
            if (image.pixelColor(x, row) != QColor(Qt::white)) ++count;
        return std::pair{count, all};
    };
    const auto [count, all] = gridPixels(40);
    EXPECT_GT(count, 0) << "a line at 40 °C";
    EXPECT_LT(count, all * 3 / 4) << "dotted, not solid";
    // A mark at 57 %, none half-way to 58 %, just above the plot's foot.
    const int foot = static_cast<int>(std::max(area.top(), area.bottom())) - 2;
    const auto dark = [&](double share) {
        const int x = static_cast<int>(std::round(plot.toPixels(QPointF(share, 0)).x()));
        int lightest = 255;
        for (int near = x - 1; near <= x + 1; ++near)
            lightest = std::min(lightest, image.pixelColor(near, foot).lightness());
        return lightest < 200;
    };
    EXPECT_TRUE(dark(0.57));
    EXPECT_FALSE(dark(0.575));
}

// The natural-draught diagram marks the highest outdoor temperature of the part of the day at its right edge,
// half its highest class, and the room's mean temperature there beside it.
TEST_F(Diagrams, TheNaturalDraughtDiagramMarksTheHighestOutdoorTemperature) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    const ComparedRuns runs{{run, DayType::Workday, DayPart::Day}};
    const QList<EdgeMark> marks = naturalDraughtDiagram(runs, 250, true, {}).main.marks;
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0].edge, Qt::RightEdge);
    EXPECT_DOUBLE_EQ(marks[0].value, runs.now.statistics.Kl_HighClass(DayPart::Day) / 2.0);
}

// The previous run's room temperature is drawn in a grey that shows on the white ground.
TEST_F(Diagrams, TheNaturalDraughtDiagramDrawsThePreviousRoomInAGreyThatShows) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    const ::Run before = runOf(plainBox({.ua = 200}));
    ComparedRuns compared{{run, DayType::Workday, DayPart::Day}};
    compared.previousRoom.emplace(before, DayType::Workday, DayPart::Day);
    const QList<Curve> curves =
        naturalDraughtDiagram(compared, 250, true, DiagramSettings{.Pl_RetMem = true}).main.curves;
    const auto previous = std::ranges::find(curves, Strings(1267), &Curve::name);
    ASSERT_NE(previous, curves.end());
    EXPECT_FALSE(previous->trace.isEmpty());
    EXPECT_LT(previous->stroke.colour.lightness(), 200);
}

// The room is black within its highest allowed temperature and red above it; without a limit it is black
// throughout. The outdoor air and the balances are drawn over it.
TEST_F(Diagrams, TheBuildingTemperatureDiagramDrawsTheRoomBlackWithinItsLimit) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    const ComparedRuns runs{{run, DayType::Workday, DayPart::Day}};
    const QColor black(0, 0, 0), red(255, 0, 0);
    for (const auto& [limit, warmClasses] : {std::pair{500.0f, false}, std::pair{-50.0f, true}}) {
        SCOPED_TRACE(limit);
        const QList<Curve> curves = temperatureDiagram(runs, limit, false, {}).main.curves;
        const auto named = [&](int text) { return std::ranges::find(curves, Strings(text), &Curve::name); };
        // Both parts of the room are read out as the room temperature.
        const auto room = [&](const QColor& colour) {
            return std::ranges::find_if(curves, [&](const Curve& curve) {
                return curve.name == Strings(1220) && curve.stroke.colour == colour;
            });
        };
        ASSERT_NE(room(black), curves.end());
        ASSERT_NE(room(red), curves.end());
        EXPECT_EQ(room(black)->trace.isEmpty(), warmClasses);
        EXPECT_EQ(room(red)->trace.isEmpty(), !warmClasses);
        EXPECT_LT(room(black) - curves.begin(), named(1269) - curves.begin()) << "the balance over the room";
    }
}

// The span of the room is read out as the room, as is the room above its limit; the previous outdoor air is
// drawn as the diagram's other curves are, and the ruling, with no line in the legend, lies over the room
// and under the outdoor air. Under the power
// diagram the same option's previous curve is named as the free heat that it draws.
TEST_F(Diagrams, TheBuildingTemperatureDiagramReadsItsRoomAsTheRoomAndRulesOverIt) {
    const ::Run before = runOf(plainBox({.ua = 200})), now = runOf(plainBox({.ua = 100}));
    const DiagramSettings settings{
        .Raster = true, .Pl_OutMem = true, .Pl_CurvesAsBars = true, .Pl_ShowMaxMinIndoorTemp = true};
    const Panel panel =
        contentOf(now, DayPart::Day, {.kind = DiagramKind::Temperatures, .previous = &before}, settings).main;
    const auto named = [&](int text) { return std::ranges::find(panel.curves, Strings(text), &Curve::name); };
    ASSERT_NE(named(1268), panel.curves.end());
    EXPECT_EQ(named(1268)->steps, std::nullopt);
    // Read out in the table's colours: the outdoor air of either run in black, the room within its limit
    // blue.
    EXPECT_EQ(named(1268)->readOutColour, QColor(Qt::black));
    EXPECT_EQ(named(1270)->readOutColour, QColor(Qt::black));
    // Both runs had the same climate: the previous outdoor air reads out each class's temperature, as the
    // outdoor air of this run does, not the class's place along the hours.
    ASSERT_NE(named(1270), panel.curves.end());
    const auto values = [](const Curve& curve) {
        QList<double> read;
        for (const TracePoint& point : curve.trace) read << point.value;
        return read;
    };
    EXPECT_EQ(values(*named(1268)), values(*named(1270)));
    EXPECT_GT(values(*named(1268)).size(), 4);
    const auto within = std::ranges::find_if(panel.curves, [](const Curve& c) {
        return c.name == Strings(1220) && c.shown && c.stroke.colour == QColor(Qt::black);
    });
    ASSERT_NE(within, panel.curves.end());
    EXPECT_EQ(within->readOutColour, QColor(Qt::blue));
    const auto unnamed = std::ranges::find_if(panel.curves, [](const Curve& c) { return !c.shown; });
    ASSERT_NE(unnamed, panel.curves.end());
    EXPECT_EQ(unnamed->name, Strings(1220)) << "the tops of the span";
    EXPECT_EQ(std::ranges::count(panel.curves, Strings(1220), &Curve::name), 3);
    ASSERT_EQ(panel.bands.size(), 4);
    EXPECT_TRUE(panel.bands[3].name.isEmpty()) << "the span has no line in the legend";
    for (const Band& ruling : panel.bands.first(3)) {
        EXPECT_TRUE(ruling.name.isEmpty());
        ASSERT_GT(ruling.overCurves, 0);
        EXPECT_EQ(panel.curves[ruling.overCurves - 1].name, Strings(1220));
        EXPECT_EQ(panel.curves[ruling.overCurves].name, Strings(1270));
    }
    EXPECT_EQ(panel.bands[3].overCurves, 1) << "the span over the previous outdoor air";

    const QList<Curve> power =
        contentOf(now, DayPart::Day, {.previous = &before}, {.Pl_OutMem = true}).main.curves;
    EXPECT_EQ(std::ranges::count(power, Strings(17803), &Curve::name), 1);
}

// The indoor temperatures' legend names the sorted hours, the mean, the lowest, the highest and the outdoor
// air in that order, the outdoor air also where no class is warm enough to draw it.
TEST_F(Diagrams, TheIndoorTemperaturesLegendComesInItsOwnOrderAndNamesEveryCurveOnRequest) {
    DiagramSettings settings;
    for (int option : {1, 3, 5, 7, 9}) settings.DiagOption_m2(option) = true;
    const QList<Curve> curves = contentOf(runOf(plainBox({.ua = 100})), DayPart::Night,
                                          {.kind = DiagramKind::IndoorTemperatures}, settings)
                                    .main.curves;
    std::map<int, QString> byPlace;
    for (const Curve& curve : curves) byPlace[curve.legendPlace] = curve.name;
    EXPECT_THAT(byPlace, ElementsAre(std::pair{1, Strings(2710)}, std::pair{2, Strings(2711)},
                                     std::pair{3, Strings(2712)}, std::pair{4, Strings(2713)},
                                     std::pair{5, Strings(2714)}));
}

// With the axis starting at 50 % the classes of the colder half stand at its start, and a share of 75 %
// half-way along it.
TEST_F(Diagrams, TheClassesBelowTheAxissStartStandAtItsStart) {
    const ::Run run = runOf(plainBox({.ua = 100}));
    const DiagramContent content = contentOf(run, DayPart::Day, {}, {.Pv_Enlarge = 50});
    const Trace& balance = content.main.curves.last().trace;
    ASSERT_FALSE(balance.isEmpty());
    EXPECT_EQ(balance.first().from, 0.5);
    const ClassStatistics& classes = run.statistics;
    for (const TracePoint& point : balance) EXPECT_GE(point.from, 0.5);
    qsizetype below = 0;
    for (int c : ClassRange{classes.Kl_LowClass(DayPart::Day), classes.Kl_HighClass(DayPart::Day)})
        below += classes.Kv_FikPartOfYear(DayPart::Day, c) < 50;
    EXPECT_GT(below, 1);
    EXPECT_EQ(std::ranges::count(balance, 0.5, &TracePoint::to), below);
}

// Drawn straight, the natural-draught diagram's outdoor air begins at the second class: red after a class
// warmer than 10 °C, grey after the others. Its temperatures are labelled every 10 °C, from 15 to 40 °C.
TEST_F(Diagrams, TheNaturalDraughtsOutdoorAirBeginsAtTheSecondClass) {
    const ::Run run = runOf(ventilatedOffice(SystemType::NaturalDraught));
    const DiagramContent content = contentOf(run, DayPart::Day, {.kind = DiagramKind::NaturalDraught}, {});
    qsizetype points = 0;
    for (const Curve& curve : content.main.curves) {
        if (curve.name != Strings(2714) && !curve.name.isEmpty()) continue;
        for (const TracePoint& point : curve.trace) EXPECT_GT(point.from, 0);
        points += curve.trace.size();
    }
    const ClassStatistics& classes = run.statistics;
    const qsizetype classCount = classes.Kl_HighClass(DayPart::Day) - classes.Kl_LowClass(DayPart::Day) + 1;
    EXPECT_EQ(points, classCount - 1);
    EXPECT_EQ(content.main.scale(15, 40).labelledEvery, 10);
    // The temperatures keep their zone of 15 to 40 °C whatever the curves span: a cold outdoor air does not
    // push it down.
    const AxisScale temperatures = content.main.scale(-15, 45);
    EXPECT_EQ(temperatures.min, 15);
    EXPECT_EQ(temperatures.max, 40);
    // Dotted every degree from 15 to 40 °C, and as densely over the air changes, thirty to their zone.
    ASSERT_TRUE(content.main.grid && content.strip && content.strip->grid);
    const QList<double> grid = gridLines(*content.main.grid, content.main.scale(15, 40));
    ASSERT_EQ(grid.size(), 26);
    EXPECT_EQ(grid.first(), 15);
    EXPECT_EQ(grid.last(), 40);
    const AxisScale changes = content.strip->scale(0, 0);
    EXPECT_EQ(gridLines(*content.strip->grid, changes).size(), 31);
    // Its duration axis is marked as the indoor temperatures': every 5 %, or every 1 % over the warmer half.
    EXPECT_EQ(percentMarksOf(DiagramKind::NaturalDraught), PercentMarks::Indoor);
}

TEST_F(Diagrams, TheAxisCountsTheHoursOfItsDayTypeFromItsStart) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume, true));
    const QList<DrawnDiagram> weekend = drawn(run, {.dayType = DayType::Weekend}, {.Pv_Enlarge = 50});
    EXPECT_NEAR(weekend[0].hours, 1043, 0.5);
    EXPECT_NEAR(weekend[1].hours, 1460, 0.5);
    EXPECT_NEAR(weekend[0].shareAt(weekend[0].area.center()), 0.75, 1e-6);
    EXPECT_NEAR(drawn(run, {.layout = DiagramLayout::WholeDay}).first().hours, 8760 * 5 / 7.0, 0.5);
}

TEST_F(Diagrams, EveryCurveOfEverySystemCanBeSeenWithinItsPlot) {
    DiagramSettings settings;
    std::ranges::fill(settings.DiagOption_m2, true);
    settings.DiagOption_m2(0) = false;
    for (int system = 0; system <= static_cast<int>(SystemType::NaturalDraught); ++system) {
        const ::Run run = runOf(ventilatedOffice(static_cast<SystemType>(system)));
        for (int kind : {-2, -1, 0, 1, 4})
            for (DiagramLayout layout : {DiagramLayout::Together, DiagramLayout::WholeDay})
                for (const DrawnDiagram& diagram : drawn(
                         run, {.kind = DiagramKind(kind), .layout = layout, .guideLines = true}, settings)) {
                    SCOPED_TRACE(testing::Message() << "system " << system << ", kind " << kind);
                    EXPECT_FALSE(diagram.points.isEmpty());
                    for (const CurveReading& point : diagram.points) {
                        ASSERT_TRUE(diagram.area.adjusted(-1, -1, 1, 1).contains(point.position))
                            << qPrintable(point.name) << point.value;
                        ASSERT_LT(point.colour.lightness(), 200);
                    }
                }
    }
}

TEST_F(Diagrams, TheSupplyStackReachesTheDemand) {
    const ::Run& run = *workspace.run();
    const BalanceTables& need = run.day(DayType::Workday).balance;
    const int c = run.statistics.Kl_LowClass(DayPart::Day);
    const Chart chart = supplyPowerChart(run, DayType::Workday, SupplyPowerAxis::Duration);
    EXPECT_NEAR(chart.lines.last().points.first().y(),
                need.Lv_ClassRadNeed(DayPart::Day, c) + need.Lv_ClassVentNeed(DayPart::Day, c) +
                    need.Lv_ClassHotWaterNeed(DayPart::Day, c),
                0.01);
    EXPECT_NEAR(chart.lines.last().points.last().x(), 3650, 5);
}

}  // namespace

TEST_F(Diagrams, CurvesThatWouldCoverAnotherAreDrawnATenthOfADegreeBesideTheirValues) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    DiagramSettings settings;
    settings.DiagOption_m2(7) = true;  // sorted hours
    settings.Pl_CurvesAsBars = true;   // which the natural-draught diagram needs to draw them
    const auto offsetOf = [&](DiagramKind kind, const QString& name) {
        const Panel panel = contentOf(run, DayPart::Day, {.kind = kind}, settings).main;
        const auto curve = std::ranges::find(panel.curves, name, &Curve::name);
        EXPECT_NE(curve, panel.curves.end()) << qPrintable(name);
        return curve->drawn().last().value - curve->trace.last().value;
    };
    EXPECT_NEAR(offsetOf(DiagramKind::IndoorTemperatures, Strings(2710)), -0.1, 1e-9);  // sorted hours
    EXPECT_NEAR(offsetOf(DiagramKind::NaturalDraught, Strings(2710)), -0.1, 1e-9);
    EXPECT_NEAR(offsetOf(DiagramKind::NaturalDraught, Strings(2711)), 0, 1e-9);     // the mean itself
    EXPECT_NEAR(offsetOf(DiagramKind::Temperatures, Strings(1270)), 0.1, 1e-9);     // outdoor air
    EXPECT_NEAR(offsetOf(DiagramKind::Temperatures, Strings(1269)), 0, 1e-9);       // balance
    EXPECT_NEAR(offsetOf(DiagramKind::ClimateControl, Strings(1225)), 0, 1e-9);     // after recovery, steps
    EXPECT_NEAR(offsetOf(DiagramKind::ClimateControl, Strings(1226)), -0.2, 1e-6);  // the same, below
    EXPECT_NEAR(offsetOf(DiagramKind::ClimateControl, Strings(1232)), 0.2, 1e-6);   // after reheating
    EXPECT_NEAR(offsetOf(DiagramKind::ClimateControl, Strings(1224)), 0, 1e-9);     // supply air
}

TEST_F(Diagrams, WithoutADesignFlowTheFlowLiesFlatJustAboveTheAxisOfTheClassFlows) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    ClimateControl control = run.inputs->control(DayType::Workday);
    const auto flowCurve = [&] {
        const DiagramContent content = airFlowDiagram(walk, control);
        return std::pair{content.main.scale(0, 0).max, content.main.curves.first().trace};
    };
    const auto [top, flows] = flowCurve();
    const double largest = std::ranges::max(flows, {}, &TracePoint::value).value;
    ASSERT_GT(largest, 0);
    EXPECT_GE(top, largest);
    EXPECT_LE(top, 10 * largest);

    control.flows.Bv_SupplyAirFlow_Dim = 0;
    const auto [sameTop, flat] = flowCurve();
    EXPECT_DOUBLE_EQ(sameTop, top) << "the axis still holds the class flows";
    for (const TracePoint& point : flat) EXPECT_DOUBLE_EQ(point.value, top / 1000);
}

TEST_F(Diagrams, TheSupplyFlowRunsStraightThroughEveryClassOfTheDayPart) {
    ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    ClassStatistics& statistics = run.statistics;
    const int low = statistics.Kl_LowClass(DayPart::Day), high = statistics.Kl_HighClass(DayPart::Day);
    ASSERT_GT(high - low, 2);
    // A class without hours inside the range, and a share past the whole that is taken as it is.
    const int empty = low + 1;
    statistics.Kv_ClassHours(DayPart::Day, empty) = 0;
    statistics.Kv_FikPartOfYear(DayPart::Day, empty) = statistics.Kv_FikPartOfYear(DayPart::Day, low);
    statistics.Kv_FikPartOfYear(DayPart::Day, high) = 100.5f;
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    const DiagramContent content = airFlowDiagram(walk, run.inputs->control(DayType::Workday));
    ASSERT_EQ(content.main.curves.size(), 2);
    for (const Curve& curve : content.main.curves) {
        EXPECT_TRUE(curve.readOut) << qPrintable(curve.name);
        ASSERT_EQ(curve.trace.size(), high - low + 1) << qPrintable(curve.name);
        const TracePoint& rise = curve.trace[empty - low];
        EXPECT_DOUBLE_EQ(rise.from, rise.to) << "the empty class rises where the class before it ends";
        EXPECT_DOUBLE_EQ(curve.trace.last().to, 1.005) << qPrintable(curve.name);
    }
    EXPECT_EQ(content.main.curves.last().stroke.colour, QColor(0, 0, 255));
    EXPECT_TRUE(content.main.curves.last().onSecondAxis);
}

TEST_F(Diagrams, AFrameAloneKeepsItsAxesAndDrawsNothingInThem) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const DiagramSettings settings;
    const DiagramContent whole = contentOf(run, DayPart::Day, {.kind = DiagramKind::AirFlows}, settings);
    const DiagramContent frame =
        contentOf(run, DayPart::Day, {.kind = DiagramKind::AirFlows, .frameAlone = true}, settings);
    ASSERT_FALSE(whole.main.curves.isEmpty());
    EXPECT_TRUE(frame.main.curves.isEmpty() && frame.main.bands.isEmpty() && frame.main.marks.isEmpty() &&
                frame.main.lines.isEmpty());
    EXPECT_EQ(frame.main.title, whole.main.title);
    EXPECT_EQ(frame.main.secondTitle, whole.main.secondTitle);
    EXPECT_EQ(frame.main.scale(0, 0).max, whole.main.scale(0, 0).max);
}

TEST_F(Diagrams, TheHeatingSetPointIsARedBarTenKelvinTallOnTheWarmEdge) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const float setPoint = run.inputs->control(DayType::Workday).setPoints.Lv_MinTillatenTemp(DayPart::Day);
    QList<DrawnDiagram> diagrams;
    const QImage image = renderImage(
        [&](const Canvas& canvas) {
            diagrams = drawDurationDiagram(
                canvas, run, {.kind = DiagramKind::ClimateControl, .layout = DiagramLayout::Day}, {});
        },
        {900, 500}, 1);
    const DrawnDiagram& day = diagrams.first();
    const int x = static_cast<int>(std::lround(day.plot.toPixels(QPointF(1, 0)).x())) - 1;  // within its 3 px
    const auto y = [&](double value) { return day.plot.toPixels(QPointF(0, value)).y(); };
    const auto red = [&](int row) { return image.pixelColor(x, row) == QColor(255, 0, 0); };
    // The red run through the set-point, outward from it in both directions.
    int top = static_cast<int>(y(setPoint)), bottom = top;
    ASSERT_TRUE(red(top));
    while (red(top - 1)) --top;
    while (red(bottom + 1)) ++bottom;
    EXPECT_NEAR(top, y(setPoint + 5), 2);  // the ends are smoothed
    EXPECT_NEAR(bottom, y(setPoint - 5), 2);
}

// Which curves the climate-control diagram draws and which the read-out names, as steps and as slopes: the
// room's span is read out at its edges, which are not drawn; the intake is drawn for every system and never
// read out; the outdoor air is read out only where it is drawn straight.
TEST_F(Diagrams, TheClimateControlDiagramReadsOutItsCurvesByTheDrawing) {
    const auto curves = [&](SystemType system, bool steps) {
        return contentOf(runOf(ventilatedOffice(system)), DayPart::Day, {.kind = DiagramKind::ClimateControl},
                         {.Pl_CurvesAsBars = steps})
            .main.curves;
    };
    const auto find = [](const QList<Curve>& list, int text) {
        const auto found = std::ranges::find(list, Strings(text), &Curve::name);
        return found == list.end() ? nullptr : &*found;
    };
    const QList<Curve> stepped = curves(SystemType::VariableAirVolume, true);
    for (int edge : {1218, 1219}) {
        ASSERT_TRUE(find(stepped, edge)) << edge;
        EXPECT_FALSE(find(stepped, edge)->shown);
        EXPECT_TRUE(find(stepped, edge)->readOut);
    }
    ASSERT_TRUE(find(stepped, 1221) && find(stepped, 17807));
    EXPECT_FALSE(find(stepped, 1221)->readOut);
    EXPECT_FALSE(find(stepped, 17807)->readOut);
    ASSERT_TRUE(find(stepped, 1220) && find(stepped, 1220)->rise);
    EXPECT_EQ(find(stepped, 1220)->rise->colour.alpha(), 0) << "the room in levels alone";

    // The flow is read out as one curve, whichever control coloured its pieces in the strip.
    EXPECT_EQ(
        std::ranges::count_if(stepped, [](const Curve& c) { return c.name == Strings(1217) && c.readOut; }),
        1);
    for (int piece : {17820, 17821, 17822, 17823, 17824})
        if (const Curve* drawn = find(stepped, piece)) {
            EXPECT_FALSE(drawn->readOut) << piece;
        }

    const QList<Curve> straight = curves(SystemType::VariableAirVolume, false);
    EXPECT_FALSE(find(straight, 1218));
    EXPECT_TRUE(find(straight, 1221)->readOut);

    // The exhaust-air system reads out the lowest room temperature but draws no box below the mean.
    const DiagramContent exhaust =
        contentOf(runOf(ventilatedOffice(SystemType::ExhaustAir)), DayPart::Day,
                  {.kind = DiagramKind::ClimateControl}, {.Pl_CurvesAsBars = true});
    EXPECT_TRUE(find(exhaust.main.curves, 1218));
    EXPECT_EQ(std::ranges::count(exhaust.main.bands, true, &Band::sliced), 1);

    // Without a system the intake is drawn over every class and the flow alone is read out.
    const ::Run plain = runOf(ventilatedOffice(SystemType::None));
    const QList<Curve> none =
        contentOf(plain, DayPart::Day, {.kind = DiagramKind::ClimateControl}, {}).main.curves;
    ASSERT_TRUE(find(none, 17807) && find(none, 1217));
    EXPECT_FALSE(find(none, 1217)->shown);
    // The arrow at the cooling coil's inlet stands on the warm edge for every system.
    const DiagramContent noSystem = contentOf(plain, DayPart::Day, {.kind = DiagramKind::ClimateControl}, {});
    EXPECT_TRUE(std::ranges::any_of(noSystem.main.marks,
                                    [](const EdgeMark& mark) { return mark.colour == QColor(192, 64, 0); }));
    const ClassStatistics& classes = plain.statistics;
    const qsizetype classCount = classes.Kl_HighClass(DayPart::Day) - classes.Kl_LowClass(DayPart::Day) + 1;
    EXPECT_EQ(find(none, 17807)->trace.size(), classCount);
}

TEST_F(Diagrams, TheClimateControlDiagramIsExplainedInItsPlotAsFarAsTheSystemTreatsAir) {
    const auto texts = [&](SystemType system) {
        QList<std::pair<QString, double>> placed;
        for (const PlotText& text : contentOf(runOf(ventilatedOffice(system)), DayPart::Day,
                                              {.kind = DiagramKind::ClimateControl}, {})
                                        .texts)
            placed << std::pair{text.text.left(12), text.value};
        return placed;
    };
    const auto at = [](int text, double value) { return std::pair{Strings(text).left(12), value}; };
    const std::pair designFlow{Strings(2717).left(12), 38.0};  // under the strip
    EXPECT_EQ(texts(SystemType::VariableAirVolume), QList({designFlow, at(7567, -17.5), at(2719, -20),
                                                           at(2720, -22.5), at(2721, -25), at(2722, -27.5)}));
    EXPECT_EQ(texts(SystemType::ExhaustAir), QList({designFlow, at(2719, -20)}));
    EXPECT_EQ(texts(SystemType::None), QList({at(2719, -20)}));

    // On a page the lines stand in the cold half of the plot, under its middle; in a low diagram on the
    // screen they would run into each other there, and stand under the diagram.
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    for (const auto& [height, inside] : {std::pair{1300, true}, {420, false}}) {
        QList<DrawnDiagram> diagrams;
        const QImage image = renderImage(
            [&](const Canvas& canvas) {
                diagrams = drawDurationDiagram(
                    canvas, run, {.kind = DiagramKind::ClimateControl, .layout = DiagramLayout::Day}, {});
            },
            {900, height}, 1);
        const DrawnDiagram& day = diagrams.first();
        const auto darkIn = [&](QRectF place) {
            int dark = 0;
            place = place.normalized() & QRectF(image.rect());
            for (int y = int(place.top()); y < int(place.bottom()); ++y)
                for (int x = int(place.left()); x < int(place.right()); ++x)
                    dark += image.pixelColor(x, y).lightness() < 150;
            return dark;
        };
        const QPointF middle = day.plot.toPixels(QPointF(0.5, -17.5)),
                      foot = day.plot.toPixels(QPointF(0.6, -29.5));
        const QRectF coldHalf(QPointF(middle.x() - 60, middle.y()), QPointF(foot.x(), foot.y()));
        const QRectF underAll(0, day.area.bottom() + 40, 900, height);
        SCOPED_TRACE(height);
        EXPECT_EQ(darkIn(coldHalf) > 20, inside);
        EXPECT_EQ(darkIn(underAll) > 20, !inside);
    }
}

TEST_F(Diagrams, TheUnseenRiseOfTheFlowIsDrawnBlackOnPaper) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    DiagramContent content =
        climateControlDiagram(walk, run.inputs->control(DayType::Workday), std::nullopt, true);
    const auto rises = [&] {
        QList<QColor> colours;
        for (const Curve& curve : content.main.curves)
            if (curve.rise) colours << curve.rise->colour;
        return colours;
    };
    ASSERT_TRUE(rises().contains(QColor(Qt::white)));  // on the screen's white ground
    const QColor cooling = content.main.curves.value(1).stroke.colour;
    // Whatever else is white goes black with them: a mark on an edge and an axis's bar.
    content.main.marks << EdgeMark{Qt::RightEdge, 20, Qt::white};
    content.main.secondAxisBar = Qt::white;
    blackenWhite(content);
    EXPECT_FALSE(rises().contains(QColor(Qt::white)));
    EXPECT_TRUE(rises().contains(QColor(Qt::black)));
    EXPECT_EQ(content.main.curves.value(1).stroke.colour, cooling);  // other colours stay
    EXPECT_EQ(content.main.marks.last().colour, QColor(Qt::black));
    EXPECT_EQ(content.main.secondAxisBar, QColor(Qt::black));
}

// The climate-control diagram draws every line with one pen, the frame's, in its own colour; the air through
// the unit follows its way, each curve over the one before: supply, after recovery (in steps also at its
// value), exhaust (straight only), before the cooling coil, after the reheating. Where nothing asks for more
// air the strip lies in light grey and rises in white.
TEST_F(Diagrams, TheClimateControlDiagramDrawsWithOnePenAlongTheAirsWay) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    for (const bool steps : {true, false}) {
        SCOPED_TRACE(steps);
        const DiagramContent content =
            climateControlDiagram(walk, run.inputs->control(DayType::Workday), std::nullopt, steps);
        const double pen = content.main.lines.first().stroke.width;  // the strip's frame
        for (const Segment& line : content.main.lines) EXPECT_EQ(line.stroke.width, pen);
        QList<QString> names;
        for (const Curve& curve : content.main.curves) {
            if (curve.shown) {
                EXPECT_EQ(curve.stroke.width, pen) << qPrintable(curve.name);
            }
            if (curve.shown && curve.rise && curve.rise->colour.alpha() > 0) {
                EXPECT_EQ(curve.rise->width, pen) << qPrintable(curve.name);
            }
            names << curve.name;
        }
        QList<int> order;
        for (int text : steps ? QList{1224, 1225, 1226, 1231, 1232} : QList{1224, 1226, 1234, 1231, 1232}) {
            ASSERT_TRUE(names.contains(Strings(text))) << text;
            order << static_cast<int>(names.indexOf(Strings(text)));
        }
        EXPECT_TRUE(std::ranges::is_sorted(order));
        const auto unseen = std::ranges::find(content.main.curves, Strings(1217), &Curve::name);
        ASSERT_NE(unseen, content.main.curves.end());
        EXPECT_EQ(unseen->stroke.colour, QColor(0, 0, 0)) << "the flow is read out in black";
        const auto strip = std::ranges::find_if(content.main.curves, [](const Curve& curve) {
            return curve.shown && curve.unit == "l/s,m2" && curve.rise && curve.rise->colour == Qt::white;
        });
        ASSERT_NE(strip, content.main.curves.end());
        EXPECT_EQ(strip->stroke.colour, QColor(0xe0, 0xe0, 0xe0));
    }
}

// The red bar on the warm edge stands at the day's lowest allowed room temperature. A room without heating
// holds no such temperature (its set-point reads -100), and a bar there would stretch the axis down to it.
TEST_F(Diagrams, TheClimateControlDiagramMarksAHeatingSetPointOnlyWhereThereIsHeating) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    ClimateControl control = run.inputs->control(DayType::Workday);
    const auto bars = [&](float setPoint) {
        control.setPoints.Lv_MinTillatenTemp(DayPart::Day) = setPoint;
        QList<double> values;
        for (const EdgeMark& mark : climateControlDiagram(walk, control, std::nullopt, true).main.marks)
            if (mark.reach == 5) values << mark.value;
        return values;
    };
    EXPECT_EQ(bars(21), QList<double>{21});
    EXPECT_TRUE(bars(-100).isEmpty());
}

// The coldest and the warmest outdoor air and the air into the cooling coil are arrowheads on the edges,
// their strokes reaching 0.3 K to either side of the value.
TEST_F(Diagrams, TheClimateControlDiagramsArrowheadsReachThreeTenthsOfAKelvinToEitherSide) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    QList<double> spreads;
    for (const EdgeMark& mark :
         climateControlDiagram(walk, run.inputs->control(DayType::Workday), std::nullopt, true).main.marks)
        if (mark.reach == 0) spreads << mark.spread;
    EXPECT_EQ(spreads, (QList<double>{0.3, 0.3, 0.3}));
}

// The air before the exchanger and after the batteries is drawn where the ducts' transmission is set at 1,
// and not where a file holds another number for it.
TEST_F(Diagrams, TheClimateControlDiagramDrawsTheDuctsTemperaturesWhereTheirSwitchIsOne) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    ClimateControl control = run.inputs->control(DayType::Workday);
    const auto named = [&](float stored) {
        control.recovery.Bv_VerkningsgradVariabel.ductTransmission.setStored(stored);
        const QList<Curve> curves = climateControlDiagram(walk, control, std::nullopt, true).main.curves;
        return std::ranges::count_if(curves, [](const Curve& curve) {
            return curve.name == Strings(1222) || curve.name == Strings(1223);
        });
    };
    EXPECT_EQ(named(1), 2);
    EXPECT_EQ(named(2), 0);
    EXPECT_EQ(named(-1), 0);
    EXPECT_EQ(named(0), 0);
}

TEST_F(Diagrams, TheFlowRunsInARedFramedStripWhoseTopIsTheDesignFlow) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const ClassWalk walk(run, DayType::Workday, DayPart::Day);
    const int first = run.statistics.Kl_LowClass(DayPart::Day);
    const float flow = run.day(DayType::Workday).system.Lv_ClassAirFlow(DayPart::Day, first);
    const float efficiency = run.day(DayType::Workday).system.Lv_HXEffective(DayPart::Day, first);
    ASSERT_GT(flow, 0);
    ClimateControl control = run.inputs->control(DayType::Workday);
    const auto strip = [&](float designFlow) {
        control.flows.Bv_SupplyAirFlow_Dim = designFlow;
        return climateControlDiagram(walk, control, std::nullopt, true);
    };
    const auto firstHeight = [](const DiagramContent& content) {
        std::optional<double> height;
        for (const Curve& curve : content.main.curves)
            if (curve.unit == "l/s,m2" && !curve.trace.isEmpty() && curve.trace.first().from == 0)
                height = curve.drawn().first().value;
        return height.value_or(-1);
    };
    const DiagramContent twice = strip(2 * flow);
    EXPECT_FALSE(twice.strip) << "the strip lies in the temperatures' plot";
    EXPECT_NEAR(firstHeight(twice), 42.5, 1e-4);  // half the design flow: half way up
    EXPECT_NEAR(firstHeight(strip(flow)), 45, 1e-4);
    EXPECT_NEAR(firstHeight(strip(flow / 2)), 50, 1e-4) << "a larger flow rises above the strip";
    EXPECT_NEAR(firstHeight(strip(0)), 40, 1e-9) << "without a design flow it lies flat at its foot";

    // The frame in red at 40 and 45 °C across the plot, and a blue bar up to the flow at every class.
    const QList<Segment>& lines = twice.main.lines;
    for (double y : {40.0, 45.0})
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const Segment& line) {
            return line.from == QPointF(0, y) && line.to == QPointF(1, y) &&
                   line.stroke.colour == QColor(255, 0, 0);
        })) << y;
    const auto bars =
        std::ranges::count(lines, QColor(0, 0, 255), [](const Segment& line) { return line.stroke.colour; });
    EXPECT_EQ(bars, walk.trace(constant(0)).size());
    EXPECT_EQ(twice.main.scale(-20, 42.5), (AxisScale{-30, 45, 15, 1})) << "from -30 to the strip's top";

    // The heat recovery: 0 % at the foot, 100 % at the top, rising from the foot at the cold edge.
    const auto recovery = std::ranges::find(twice.main.curves, Strings(1236), &Curve::name);
    ASSERT_NE(recovery, twice.main.curves.end());
    EXPECT_NEAR(recovery->drawn().first().value, 40 + 5 * efficiency, 1e-4);
    EXPECT_NEAR(recovery->trace.first().value, 100 * efficiency, 1e-3) << "the read-out in per cent";
    EXPECT_EQ(recovery->drawn().first().before, 40);
}

TEST_F(Diagrams, TheSystemsModesAreALineOfColoursAboveTheBuildingsTemperaturesOnRequest) {
    const ::Run run = runOf(ventilatedOffice(SystemType::VariableAirVolume));
    const auto panel = [&](bool modes) {
        return contentOf(run, DayPart::Day, {.kind = DiagramKind::Temperatures, .operatingModes = modes}, {})
            .main;
    };
    EXPECT_TRUE(panel(false).lines.isEmpty());
    const Panel shown = panel(true);

    // The colour of each mode; the modes missing here have none and leave a gap.
    using enum OperatingMode;
    const std::map<OperatingMode, QColor> colourOf{{AtLowerLimit, QColor(0, 0, 0)},
                                                   {AtSetPoint, QColor(224, 224, 224)},
                                                   {SecondFallsToSetPoint, QColor(224, 224, 224)},
                                                   {ReachesSetPoint, QColor(0, 255, 255)},
                                                   {Heated, QColor(0, 0, 255)},
                                                   {SecondStaysAbove, QColor(0, 0, 255)},
                                                   {Floating, QColor(0, 255, 0)},
                                                   {FirstStaysBelow, QColor(255, 0, 0)},
                                                   {FirstWarmsToSetPoint, QColor(255, 0, 255)},
                                                   {FirstStartsAbove, QColor(255, 255, 0)}};
    const ClassStatistics& statistics = run.statistics;
    qsizetype expected = 0;
    for (int c : ClassRange{statistics.Kl_LowClass(DayPart::Day), statistics.Kl_HighClass(DayPart::Day)}) {
        if (statistics.Kv_ClassHours(DayPart::Day, c) <= 0) continue;
        const OperatingMode mode = run.day(DayType::Workday).system.operatingMode(c);
        const double end = std::min(statistics.Kv_FikPartOfYear(DayPart::Day, c) / 100.0, 1.0);
        const auto line = std::ranges::find(shown.lines, end, [](const Segment& s) { return s.to.x(); });
        SCOPED_TRACE(testing::Message() << "class " << c << ", mode " << static_cast<int>(mode));
        if (!colourOf.contains(mode)) {
            EXPECT_EQ(line, shown.lines.end());
            continue;
        }
        ++expected;
        ASSERT_NE(line, shown.lines.end());
        EXPECT_EQ(line->stroke.colour, colourOf.at(mode));
        EXPECT_EQ(line->from.y(), 46);
        EXPECT_EQ(line->to.y(), 46);
    }
    EXPECT_EQ(shown.lines.size(), expected);
    EXPECT_GT(expected, 0);
    EXPECT_GE(shown.scale(-20, 46).max, 46) << "the axis reaches the line";
}
