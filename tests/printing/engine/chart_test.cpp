#include <cmath>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/envelope/leakage_chart.h"
#include "project/envelope/building.h"

#include "support/gui/gallery.h"
#include "ui/kit/canvas_view.h"

namespace {

Chart twoRuns() {
    return {.title = "Köpt energi",
            .y = {"Energi [kWh/m²,år]"},
            .categories = {"Före åtgärd", "Nya fönster och solceller"},
            .bars = {{"Belysning", {20, 20}, {QColor(190, 230, 190), Hatch::Rising}},
                     {"Solceller", {0, -15}, {colours::sun, Hatch::Dots}},
                     {"Fläktar", {10, 12}, {QColor(190, 230, 190), Hatch::Grid}},
                     {"Värme", {83, 61}, {colours::heat}, 1}}};
}

Chart curves() {
    return {
        .x = {"Utetemperatur [°C]"},
        .y = {"Effekt [W/m²]"},
        .secondY = {"Luftflöde [l/s·m²]"},
        .lines = {{"Värme", {{-20, 40}, {0, 18}, {15, 0}}, {colours::heat, 2}, false, QColor(250, 215, 210)},
                  {"Flöde", {{-20, 0.5}, {10, 0.5}, {25, 2.2}}, {colours::cooling, 2}, true, {}, {}, true}}};
}

Chart pie() { return {.slices = {{"Väggar", 3, colours::series(0)}, {"Fönster", 5, colours::series(1)}}}; }

void drawAllKinds(const Canvas& canvas) {
    const Canvas thirds = canvas.scaled({0, 5, 0, 1});
    drawChart(thirds.part({0, 0, 2, 1}), twoRuns());
    drawChart(thirds.part({2, 0, 2, 1}), curves()).dot({0, 18}, 5, {}, {});
    drawChart(thirds.part({4, 0, 1, 1}), pie());
}

}  // namespace

GALLERY_WINDOW(Charts, new CanvasView(drawAllKinds, {980, 320}))

TEST(AxisScale, AutomaticValuesAreRoundAndEncloseTheData) {
    EXPECT_EQ(automaticScale(0, 83), (AxisScale{0, 100, 5}));
    EXPECT_EQ(automaticScale(-15, 32), (AxisScale{-20, 40, 6}));
    EXPECT_EQ(automaticScale(0, 0.4F).divisions, 4);
    EXPECT_EQ(automaticScale(0, 0).max, 1);
    EXPECT_EQ(automaticScale(-0.3, 0.3).label(3), "0,0");
    EXPECT_EQ((AxisScale{0, 1, 4}).label(1), "0,25");
}

TEST(Chart, NegativeValuesStackApartAndAClickFindsItsBar) {
    EXPECT_EQ(valueScale(twoRuns()), (AxisScale{-20, 100, 6}));
    ChartView view;
    view.setChart(twoRuns());
    view.resize(600, 400);
    for (const auto& [point, series] :
         {std::pair{QPointF(0.8, 25), 2}, {{0.8, -5}, 1}, {{1.2, 25}, 3}, {{1.2, 70}, -1}}) {
        const auto bar = view.barAt(view.plot().toPixels(point));
        EXPECT_EQ(bar ? bar->series : -1, series);
    }
}

TEST(Chart, ALineRunsThroughItsOwnValues) {
    QPointF expected;
    const Chart chart{.lines = {{.points = {{0, 0}, {10, 30}}, .stroke = {Qt::red, 3}}}};
    const QImage image = renderImage(
        [&](const Canvas& canvas) { expected = drawChart(canvas, chart).mapping().toPixels(QPointF(9, 27)); },
        {400, 300}, 1);
    EXPECT_LT(image.pixelColor(expected.toPoint()).green(), 60) << "not red";
}

// A chart's own text size reaches its value labels and the category axis' title: the plot gives way to them.
TEST(Chart, ItsTextSizeGivesTheLabelsAndTheCategoryTitleTheirRoom) {
    Chart chart = twoRuns();
    chart.x.title = "Åtgärd";
    const auto cornerAt = [&](double size) {
        chart.textSize = size;
        QPointF corner;
        renderImage(
            [&](const Canvas& canvas) {
                corner = drawChart(canvas, chart).mapping().toPixels({0, -20});
            },
            {600, 400}, 1);
        return corner;
    };
    const QPointF usual = cornerAt(0), large = cornerAt(16);
    EXPECT_GT(large.x(), usual.x() + 5) << "wider value labels";
    EXPECT_LT(large.y(), usual.y() - 5) << "taller category names and title";
}

TEST(LeakageChart, ItsScaleEnclosesTheCurveInRoundValues) {
    struct Case {
        Leakage leakage;
        double min, max;
    };
    for (const auto& [leakage, min, max] : {
             Case{{0.5F, 1.0F}, 0.5, 2},     // from 0.5 at +20 °C to 1.25 at -25 °C
             Case{{0.5F, 0.5F}, 0.4, 0.6},   // flat: widened to 0.45 .. 0.55 first
             Case{{0.5F, 0.55F}, 0.4, 0.7},  // 0.5 .. 0.575, closer than a tenth: widened to 0.45 .. 0.63
             Case{{0.1F, 0.1F}, 0.09, 0.2},  // flat: 0.09 .. 0.11, the bottom kept
             Case{{0.05F, 0.08F}, 0, 0.1},   // 0.05 .. 0.095, below a tenth
             Case{{0, 0}, 0, 0.1},           // no leakage at all
         }) {
        SCOPED_TRACE(testing::Message() << leakage.Bv_Leaking << " " << leakage.Bv_Leaking2);
        const std::optional<AxisScale> scale = leakageChart(leakage).y.scale;
        ASSERT_TRUE(scale);
        EXPECT_NEAR(scale->min, min, 1e-6);
        EXPECT_NEAR(scale->max, max, 1e-6);
        EXPECT_EQ(scale->divisions, 2);
    }
    // Grey lines at the ends and the middle of the scale under the black curve: 0.5, 1.25 and 2 for the
    // first.
    const Chart chart = leakageChart({0.5F, 1.0F});
    QList<double> levels;
    for (const LineSeries& line : chart.lines)
        if (line.stroke.colour == QColor(192, 192, 192) && line.points.size() == 2 &&
            line.points[0].y() == line.points[1].y() && line.points[0].x() == -25 && line.points[1].x() == 25)
            levels << line.points[0].y();
    EXPECT_EQ(levels, (QList<double>{2, 1.25, 0.5}));
    EXPECT_EQ(chart.lines.last().stroke.colour, colours::text);
}

// The picture is bare: its ends marked "-25°C" and "+25°C" with nothing between, and each level written with
// about four digits by its own size, then its unit a blank apart, so that "1/h" is not read as more figures.
TEST(LeakageChart, ItsEndsAndLevelsAreLabelledAsAPrintedTableWritesThemWithTheirUnitApart) {
    const auto labels = [](const std::optional<AxisScale>& scale) {
        QStringList texts;
        for (int division = 0; scale && division <= scale->divisions; ++division)
            texts << scale->label(division);
        return texts;
    };
    const Chart chart = leakageChart({0.5F, 1.0F});
    EXPECT_TRUE(chart.x.title.isEmpty() && chart.y.title.isEmpty());
    EXPECT_EQ(labels(chart.x.scale), (QStringList{"-25°C", "+25°C"}));
    const QString unit = ' ' + Strings(7541);
    EXPECT_EQ(labels(chart.y.scale), (QStringList{"0,5000" + unit, "1,250" + unit, "2" + unit}));  // 0.5 .. 2
    // 0.30001 .. 0.75 on 0.3 .. 0.8
    EXPECT_EQ(labels(leakageChart({0.3F, 0.6F}).y.scale),
              (QStringList{"0,3000" + unit, "0,5500" + unit, "0,8000" + unit}));
}

TEST(BuildingLeakageChart, DrawsTheMagnitudeOnAScaleOfItsOwnAndNothingWithoutABaseLeakage) {
    struct Case {
        Leakage leakage;
        double min, max, atMinus25;
    };
    for (const auto& [leakage, min, max, atMinus25] : {
             Case{{0.5F, 1.0F}, 0.5, 2, 1.25},      // 0.5 at +20 °C, 1.25 at -25 °C
             Case{{0.5F, 0.55F}, 0.5, 0.6, 0.575},  // 0.5 .. 0.575: close ends are not widened
             Case{{0.1F, 0.1F}, 0, 0.2, 0.1},       // flat: 0.09 .. 0.11, a bottom under a tenth is 0
             Case{{0.05F, 0.05F}, 0, 0.06, 0.05},   // flat below a tenth: 0.045 .. 0.055 rounded
             Case{{1.0F, 0.5F}, 0.2, 1, 0.25},      // falls towards the cold: 1 − 0.5 × √(45/20)
             Case{{1.0F, -0.5F}, 0, 2, 1.25},       // through zero near 11 °C: its magnitude
         }) {
        SCOPED_TRACE(testing::Message() << leakage.Bv_Leaking << " " << leakage.Bv_Leaking2);
        const Chart chart = buildingLeakageChart(leakage);
        ASSERT_TRUE(chart.y.scale);
        EXPECT_NEAR(chart.y.scale->min, min, 1e-6);
        EXPECT_NEAR(chart.y.scale->max, max, 1e-6);
        const QList<QPointF> curve = chart.lines.last().points;
        ASSERT_EQ(curve.size(), 51);
        EXPECT_NEAR(curve.first().y(), atMinus25, 1e-5);
        EXPECT_NEAR(curve[45].y(), std::abs(leakage.Bv_Leaking), 1e-6);  // +20 °C
    }
    // The picture is bare: its ends marked "-25°C" and "+25°C" with nothing between, each leakage label
    // followed by its unit.
    const Chart bare = buildingLeakageChart({0.5F, 1.0F});
    EXPECT_TRUE(bare.x.title.isEmpty());
    EXPECT_TRUE(bare.y.title.isEmpty());
    ASSERT_TRUE(bare.x.scale && bare.y.scale);
    EXPECT_EQ(bare.x.scale->divisions, 1);
    EXPECT_EQ(bare.x.scale->label(0), "-25°C");
    EXPECT_EQ(bare.x.scale->label(1), "+25°C");
    for (int division = 0; division <= 2; ++division)
        EXPECT_TRUE(bare.y.scale->label(division).endsWith(' ' + Strings(7541))) << division;
    // No air change at equal temperatures leaves no curve, whatever the difference adds.
    for (const Leakage none : {Leakage{0, 0}, Leakage{0, 0.5F}}) {
        const Chart chart = buildingLeakageChart(none);
        EXPECT_FALSE(chart.y.scale);
        EXPECT_TRUE(chart.lines.last().points.isEmpty());
    }
}

TEST(LeakageChart, WithoutLeakageAtEqualTemperaturesAllOfItComesWithTheDifference) {
    // K = 0.5 × 225000, so 1e-5 × (1 + 1125 × √20) ≈ 0.050 at 0 °C and 1e-5 × (1 + 1125 × √45) ≈ 0.0755 at
    // -25 °C.
    const QList<QPointF> curve = leakageChart({0, 0.5F}).lines.last().points;
    ASSERT_EQ(curve.size(), 51);
    EXPECT_NEAR(curve[25].y(), 1e-5 * (1 + 1125 * std::sqrt(20.0)), 1e-6);
    EXPECT_NEAR(curve[0].y(), 0.0755, 1e-4);
    EXPECT_NEAR(curve[45].y(), 1e-5, 1e-9);  // +20 °C
    const QList<QPointF> none = leakageChart({0, 0}).lines.last().points;
    EXPECT_NEAR(none.value(10).y(), 1e-5, 1e-9) << "a flat curve on the bottom line";
}
