/*
 * Checks how a chart description, a report's figures and a list of legend templates become a
 * drawable chart. A Graph gets its settings from reportChart and its figures from handIn,
 * DrawGraph fills a ChartControl from it, and the tests read the chart's parts or render it to an
 * image. Draws within a test share one RecordedMessages, so a count taken late covers the earlier
 * draws too. The last tests look at the value axis alone: its automatic range on different devices
 * and the text of its labels.
 */
#include <gmock/gmock.h>

#include <QPdfWriter>
#include <QTemporaryFile>

#include "core/number_format.h"
#include "printing/chart_files/chart_definition.h"
#include "printing/chart_files/file_reader.h"
#include "printing/charts/draw_chart.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"
#include "support/common/recorded_messages.h"

namespace {

/// A report of three variables in three files, the first two compared.
void handIn(Graph& graph, double scale = 1) {
    const QStringList variables{"Heat", "Cool", "Light"};
    for (int v = 1; v <= 3; ++v) {
        graph.SetVariablelistData(v, variables[v - 1]);
        graph.SetNameVariable(v, variables[v - 1] + " [kWh]");
        // Heat gets 10, 13 and 16, Cool 20, 23 and 26, Light 30, 33 and 36, so a number in an
        // expectation tells its variable and file. Variables count from 1 here and files from 0.
        for (int file = 0; file < 3; ++file) graph.SetVariableValue(v, file, scale * (10 * v + 3 * file));
    }
    graph.SetFilelistData(0, "Reference");
    graph.SetFilelistData(1, "Economy");
    graph.SetFilelistData(2, "After");
}

Graph reportChart(int type) {
    Graph graph;
    graph.GraphType = type;
    graph.SerieCount = 3;
    graph.FileCount = 2;
    for (int s = 1; s <= 3; ++s) {
        graph.SerieRefText(s) = QStringList{"Heat", "Cool", "Light"}[s - 1];
        graph.SerieInfoIndex(s) = 3;
    }
    // These references count from 1, unlike the files in handIn: 1 is file 0, Reference, and 3 is
    // file 2, After. Economy is left out, so its 13, 23 and 33 must not turn up in a chart.
    graph.FileRefIndex(1) = 1;
    graph.FileRefIndex(2) = 3;
    graph.FileInfoIndex(1) = graph.FileInfoIndex(2) = 2;
    graph.LegendName = "Standard";
    handIn(graph);
    return graph;
}

ChartControl drawn(Graph& graph, Legends& legends, RecordedMessages& messages) {
    ChartControl control;
    graph.DrawGraph(control, legends, messages);
    return control;
}

QImage imageOf(const ChartControl& control) {
    return renderImage([&](const Canvas& canvas) { drawChart(canvas, control.chart); },
                       control.place.size().toSize(), 1);
}

}  // namespace

TEST(DrawGraph, ChartTypesAxesAndLegend) {
    Legends legends;
    RecordedMessages messages;
    Graph graph = reportChart(10);
    ChartControl control = drawn(graph, legends, messages);
    ASSERT_EQ(control.chart.pies.size(), 2);
    EXPECT_EQ(control.chart.pies[1].name, "After");
    EXPECT_EQ(control.chart.pies[1].slices[2].value, 36);
    EXPECT_EQ(control.chart.pies[1].slices[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(control.chart.pies[1].slices[0].edge, QColor(Qt::black));

    graph.GraphType = 11;
    control = drawn(graph, legends, messages);
    ASSERT_EQ(control.chart.lines.size(), 2);  // heat against cool, and light alone
    // Series pair up as x and y, with a point for each compared file: Heat 10 with Cool 20, then
    // 16 with 26. Light has no partner left and is set against 1 and 2.
    EXPECT_EQ(control.chart.lines[0].points, (QList<QPointF>{{10, 20}, {16, 26}}));
    EXPECT_EQ(control.chart.lines[1].points, (QList<QPointF>{{1, 30}, {2, 36}}));

    graph.GraphType = 1;
    graph.UsePrimAxis = 1;
    // The first two entries and the last two reach the scale checked below. The counts of steps
    // arrive as fractions and are rounded to whole ones, 5.5 to 6 and 2.5 to 2.
    graph.PrimAxisValue = {0, 100, 0, 5.5f, 2.5f};
    graph.CatAxLabOrient = 1;
    graph.Stacking = 1;
    control = drawn(graph, legends, messages);
    EXPECT_EQ(control.chart.categories, (QStringList{"Reference", "After"}));
    ASSERT_EQ(control.chart.bars.size(), 3);
    EXPECT_EQ(control.chart.bars[2].values, (QList<double>{30, 36}));
    EXPECT_EQ(control.chart.bars[2].stack, 0);
    // A new description's series are red, green and blue, each edged in black.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(control.chart.bars[s].fill.colour, (QList<QColor>{Qt::red, Qt::green, Qt::blue}[s])) << s;
        EXPECT_EQ(control.chart.bars[s].edge.colour, QColor(Qt::black)) << s;
    }
    EXPECT_EQ(control.chart.y.scale, (AxisScale{0, 100, 6, 2}));  // halves to even
    EXPECT_EQ(control.chart.categoryLabels, LabelOrientation::Horizontal);
    EXPECT_TRUE(control.chart.legend);
    EXPECT_EQ(control.chart.legendLayout->place, LegendPlace::Bottom);
    EXPECT_EQ(control.chart.legendLayout->font.family, "Arial");
    EXPECT_FALSE(control.chart.legendLayout->ground);

    graph.LegendName.clear();
    graph.GraphType = 12;
    // Type 12 is no known kind, so the draw tells one message and goes by the kind already in the
    // control. That is why this control is passed on directly: drawn() would start from a fresh
    // one.
    control.kind = GraphKind::Line2D;
    graph.DrawGraph(control, legends, messages);
    EXPECT_EQ(messages.told.size(), 1);
    EXPECT_EQ(control.kind, GraphKind::Line2D);  // kept from before
    EXPECT_EQ(control.chart.lines.size(), 3);
    EXPECT_FALSE(control.chart.legend);
    // Stacking is still 1 from the bars, so the third line stands on the other two: 78 for the
    // file After.
    EXPECT_EQ(control.chart.lines[2].points[1].y(), 16 + 26 + 36);  // stacked

    graph.GraphType = 4;  // areas, edged in black as bars are
    control = drawn(graph, legends, messages);
    ASSERT_FALSE(control.chart.lines.isEmpty());
    EXPECT_EQ(control.chart.lines[0].stroke.colour, QColor(Qt::black));
}

TEST(DrawGraph, CustomLegendAndPlotStandInTheChartsUnitsFromItsFoot) {
    Legends legends;
    legends.LocationType(1) = 3;
    // The legend's sides are counted in chart units from the left and the foot, on a chart of 9000
    // by 6000. The fourth number is where the top edge stands, not the legend's own height: 1500
    // gives 1 - 0.25 = 0.75 from above, and the foot at 200 gives about 0.967.
    legends.Scales(1, 1) = 100;
    legends.Scales(2, 1) = 200;
    legends.Scales(3, 1) = 3000;
    legends.Scales(4, 1) = 1500;
    legends.Background(1) = 1;
    legends.BackgroundColor(1) = 0x00FF00;
    // Red is the lowest byte of a stored colour: 16711680 is 0xFF0000, which is blue.
    legends.FontColor(1) = 16711680;
    RecordedMessages messages;
    Graph graph = reportChart(1);
    graph.ScaleAuto = 0;
    const ChartControl control = drawn(graph, legends, messages);
    const LegendLayout& legend = *control.chart.legendLayout;
    EXPECT_EQ(legend.place, LegendPlace::Custom);
    EXPECT_NEAR(legend.rect.left(), 100.0 / 9000, 1e-9);
    EXPECT_NEAR(legend.rect.top(), 1 - 1500.0 / 6000, 1e-9);
    EXPECT_NEAR(legend.rect.bottom(), 1 - 200.0 / 6000, 1e-9);
    EXPECT_EQ(legend.ground, QColor(0, 255, 0));
    EXPECT_EQ(legend.font.colour, QColor(0, 0, 255));
    ASSERT_TRUE(control.chart.plotRect);
    EXPECT_NEAR(control.chart.plotRect->right(), 8000.0 / 9000, 1e-9);
    EXPECT_NEAR(control.chart.plotRect->top(), 1 - 5000.0 / 6000, 1e-9);
    EXPECT_EQ(control.place, QRectF(0, 0, 600, 400));
}

TEST(DrawGraph, AChartKeptInAFileLooksTheSameOnAnotherRunsData) {
    Legends legends;
    legends.Additem();
    legends.LocationType(2) = 5;
    legends.FontStyle(2) = 1;
    RecordedMessages messages;
    for (int type = 0; type < graphKindCount; ++type) {
        Graph edited = reportChart(type);
        edited.LegendName = legends.Name(2);
        edited.UseSecAxis = 1;
        edited.SecAxisValue = {0, 200, 0, 4, 1};
        edited.StoreFont("Arial", 11, 0, 0, 3);
        edited.CatAxLabOrient = 2;
        FileReader reader;
        reader.setLines(chartDefinitionLines(edited, legends, FileReader()));
        Graph reloaded;
        Legends reloadedLegends;
        reloaded.load(chartSplitSign, reader);
        reloadedLegends.load(chartSplitSign, reader);
        reloaded.GraphType = type;  // the type is the report's, not the file's
        // Both get the same new figures after the reload, so the images can differ only by what
        // the file did not carry over.
        handIn(edited, 1.7);
        handIn(reloaded, 1.7);
        const QImage expected = imageOf(drawn(edited, legends, messages));
        const QImage got = imageOf(drawn(reloaded, reloadedLegends, messages));
        EXPECT_EQ(got, expected) << "type " << type;
    }
    EXPECT_TRUE(messages.told.isEmpty());
}

TEST(DrawGraph, AutomaticAxisValuesAreTheSameOnScreenOnPaperAndWithoutAnyDevice) {
    Legends legends;
    RecordedMessages messages;
    Graph graph = reportChart(9);
    graph.SetVariableValue(1, 2, 47.3);
    const Chart chart = drawn(graph, legends, messages).chart;
    const AxisScale scale = valueScale(chart);
    EXPECT_EQ(scale, (AxisScale{0, 50, 5, 1}));  // 0 to 47.3 in steps of 10
    const auto drawnScale = [&](QPaintDevice& device) {
        QPainter painter(&device);
        const Canvas plot = drawChart(Canvas(painter, QRectF(0, 0, 600, 400)), chart);
        const Mapping& mapping = plot.mapping();
        // The plot's corners are turned back into values: the bottom left must give the axis's
        // lowest value and the top left its highest.
        return std::pair(mapping.toUser(mapping.area().bottomLeft()).y(),
                         mapping.toUser(mapping.area().topLeft()).y());
    };
    QImage image(600, 400, QImage::Format_ARGB32);
    QTemporaryFile file;
    // A temporary file has no name until it is opened, and the PDF writer needs the name.
    ASSERT_TRUE(file.open());
    QPdfWriter pdf(file.fileName());
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&image, &pdf}) {
        const auto [low, high] = drawnScale(*device);
        EXPECT_NEAR(low, scale.min, 1e-6);
        EXPECT_NEAR(high, scale.max, 1e-6);
    }
}

TEST(AxisScale, LabelsFromTenThousandUpGoInGroupsOfThree) {
    const struct {
        // In order: lowest, highest, steps, subdivisions of a step, and decimals where given.
        // Division 1 of 0 to 200 000 in 2 steps is 100 000.
        AxisScale scale;
        int division;
        QString label;
    } cases[] = {
        {{0, 8760, 1, 1}, 1, "8760"},  // hours of the year stay as they are
        {{0, 200'000, 2, 1}, 1, "100 000"},
        {{-20'000, 0, 1, 1}, 0, "-20 000"},
        {{0, 25'000, 2, 1, 1}, 1, QString("12 500") + decimalSign() + "0"},  // decimals after the groups
    };
    for (const auto& [scale, division, label] : cases) EXPECT_EQ(scale.label(division), label);
}
