#include "ui/reports/word_drawing.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QImage>

#include "core/number_input.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "platform/paths.h"
#include "printing/chart_files/chart_definition.h"
#include "printing/chart_files/file_reader.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/gui/test_workspace.h"
#include "ui/reports/report_pictures.h"

using namespace Qt::StringLiterals;

namespace {

struct Picture {
    QImage image{400, 400, QImage::Format_ARGB32};
    QPainter painter{&image};
    WordDrawing drawing{painter, {0, 0, 1000, 1000}, false};
};

}  // namespace

TEST(ReportDrawing, MapsDataToThePictureAndRefusesEmptyRanges) {
    Picture p;
    EXPECT_EQ(p.drawing.Scalw(-10, 110, -10, 110), 1);
    EXPECT_EQ(p.drawing.mapped(-10, -10), QPointF(0, 1000));
    // The scale and the points are kept in single precision: 1000 / 120 is 8.33333302 there, and 120 times
    // that is 999.99996, kept as 999.99994.
    EXPECT_EQ(p.drawing.mapped(110, 110).x(), 999.99993896484375);
    EXPECT_NEAR(p.drawing.mapped(110, 110).y(), 0, 1e-4);
    // Equal x limits leave the earlier horizontal scale; equal y limits give a vertical scale of 0.
    EXPECT_EQ(p.drawing.Scalw(5, 5, 0, 100), 0);
    EXPECT_NEAR(p.drawing.mapped(110, 100).x(), (110 - 5) * 1000 / 120.0, 1e-4);  // XMin moved all the same
    EXPECT_EQ(p.drawing.Scalw(0, 100, 50, 50), 1);
    EXPECT_EQ(p.drawing.mapped(0, 75).y(), 1000);

    EXPECT_EQ(p.drawing.MLinw({0, 1}, {0, 1}, 1), 0);
    EXPECT_EQ(p.drawing.MLinw({0, 1}, {0, 1}, 2), 0);  // curves are drawn into documents only
    EXPECT_EQ(p.drawing.DescrStaple(0, 0, 1, 0, 1, u"x"_s), 0);
    EXPECT_EQ(p.drawing.DescrStaple(11, 0, 1, 0, 1, u"x"_s), 0);
    EXPECT_EQ(p.drawing.DrawStaple(0, 1, 0, {}), 0);
    EXPECT_EQ(p.drawing.DrawStaple(0, 1, 0, {25.0, std::nullopt, 75.0}), 1);
}

TEST(ReportDrawing, ScalesTheBarChartByItsBarsAndLegend) {
    Picture p;
    const std::vector<std::vector<QString>> texts(3, std::vector<QString>(4));
    const std::vector<std::vector<int>> colours(3, std::vector<int>(4, 255));
    const std::vector<std::vector<double>> values(3, std::vector<double>(4, 10));
    double width = 0;
    EXPECT_EQ(p.drawing.Staple_1(true, 100, width, 3, 2, texts, colours, values), 1);
    EXPECT_EQ(width, 100);
    // With a legend the range runs from -10 to 440, so 0 lies 10/450 of the way across.
    EXPECT_NEAR(p.drawing.mapped(0, 0).x(), 1000 * 10 / 450.0, 1e-4);
    p.drawing.Staple_1(false, 100, width, 3, 2, texts, colours, values);
    EXPECT_NEAR(p.drawing.mapped(0, 0).x(), 1000 * 20 / 350.0, 1e-4);
    EXPECT_EQ(p.drawing.LabelFontSize, 6);  // raised to the smallest that labels take
    // Tables too small for a fourth bar end the chart with 0.
    EXPECT_EQ(p.drawing.Staple_1(true, 100, width, 4, 2, texts, colours, values), 0);
}

// Every bar stacks its first two levels, whatever number of levels the chart is given; a third is not drawn.
TEST(ReportDrawing, TheBarChartStacksTheFirstTwoLevels) {
    for (const int levels : {1, 2, 3}) {
        SCOPED_TRACE(levels);
        QImage image(1000, 1000, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        WordDrawing drawing(painter, {0, 0, 1000, 1000}, false);
        const std::vector<std::vector<QString>> texts(4, std::vector<QString>(2));
        std::vector<std::vector<int>> colours(4, std::vector<int>(2));
        std::vector<std::vector<double>> values(4, std::vector<double>(2));
        colours[1][1] = 255;       // red, 0 to 30
        colours[2][1] = 65280;     // green, from 30 to 60
        colours[3][1] = 16711680;  // blue, from 60 to 90
        values[1][1] = values[2][1] = values[3][1] = 30;
        double width = 100;
        ASSERT_EQ(drawing.Staple_1(false, 100, width, 1, levels, texts, colours, values), 1);
        painter.end();
        const auto colourAt = [&](double y) { return image.pixelColor(drawing.mapped(50, y).toPoint()); };
        EXPECT_EQ(colourAt(15), QColor(255, 0, 0));
        EXPECT_EQ(colourAt(45), QColor(0, 255, 0));
        EXPECT_EQ(colourAt(75), QColor(Qt::white));
    }
}

TEST(ReportDrawing, PutsTheResultsChartInThePictureReport) {
    TestWorkspace workspace;
    const QString path = freshFolder() + u"/word_xxx.docx"_s;
    makePictureReport(workspace.project(), workspace.settings(),
                      resolvePath(programFolder(), u"Reports/Rapport.docx"_s), path);
    EXPECT_EQ(ReportDocument(path).placeholders().size(), 1U);
}

TEST(ReportDrawing, DrawsTheBuiltInComparisonIntoItsPlaceholders) {
    RecordedMessages messages;
    const QString path = freshFolder() + u"/checked.docx"_s;
    checkDiagrams(QStringLiteral(REPORT_TEMPLATE), path, {u"Energy"_s}, {u"ComparEkonomi_2"_s}, &messages);
    EXPECT_EQ(ReportDocument(path).placeholders().size(), 3U);
    EXPECT_THAT(messages.told, testing::ElementsAre(Strings(31809).arg(u"electricity"_s)));
}

TEST(ReportDrawing, DrawsTheComparisonWithItsAxisAndLegend) {
    const QImage picture =
        QImage::fromData(builtInDiagramPng(u"ComparEkonomi_2"_s, {425, 255}, 9, u"Arial"_s));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(850, 510));
    // Beside the gallery's pictures, to be looked at.
    picture.save(QCoreApplication::applicationDirPath() + u"/../gallery/ReportComparison.png"_s);
    // "test av test" hangs from the foot of the value axis (62 points across: 30 + 10 of the 120 units over
    // 385 points; 216 points down: 235 less 10 of the 120 units over 225 points), centred between there and
    // the picture's right edge, so that it is wholly right of the axis. The label 0 left of the axis reaches
    // down into the same rows, so only what lies right of the axis line counts.
    int left = picture.width(), right = -1;
    for (int y = 2 * 221; y < 2 * 228; ++y)
        for (int x = 2 * 62 + 2; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "the text is drawn";
    EXPECT_GT(left, 2 * 62 + 40) << "not over the axis";
    EXPECT_NEAR((left + right) / 2.0, 2 * (62 + 425) / 2.0, 2 * 4.0) << "centred in its box";
}

TEST(ReportDrawing, SetsATextInABoxFromItsPlaceToSixHundredPoints) {
    QImage image(800, 500, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QRectF page(0, 0, 800, 500);
    WordDrawing wide(painter, page.adjusted(30, 10, -10, -20), page);
    EXPECT_EQ(wide.textBox(100, 50, 1), QRectF(100, 50, 500, 10));
    EXPECT_EQ(wide.textBox(100, 50, 0), QRectF(100, 0, 500, 10)) << "at the top of the page";
    EXPECT_EQ(wide.textBox(100, 50, 3), QRectF(100, 245, 500, 10)) << "centred on the page";
    EXPECT_EQ(wide.textBox(100, 50, 4), QRectF(100, 50, 500, 10));
    const QRectF narrow(0, 0, 425, 255);
    EXPECT_EQ(WordDrawing(painter, narrow, narrow).textBox(372, 20, 1).right(), 425)
        << "no further than the picture";
}

TEST(ReportDrawing, KeepsTheLinePenUntilAnotherIsGiven) {
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    WordDrawing drawing(painter, {0, 0, 100, 100}, QRectF(0, 0, 100, 100));
    drawing.Scalw(0, 100, 0, 100);
    drawing.LineMeta(0, 100, 90, 90, 255, 3);  // red, 3 points: y 90 up lies at row 10
    drawing.LineMeta(0, 100, 50, 50);          // the same pen
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 52), QColor(Qt::white)) << "3 points wide, not more";
}

TEST(ReportDrawing, DrawsADiagramFromItsChartDefinition) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    Graph graph;
    graph.SerieCount = 1;
    graph.SerieRefText(1) = u"[h]"_s;
    graph.SerieInfoIndex(1) = 2;
    graph.SerieInfoText(1) = u"Heat"_s;
    graph.FileCount = 1;
    graph.FileRefIndex(1) = 1;
    saveChartDefinition(folder + u"/heat.QH5ReportDiagram"_s, graph, Legends(), FileReader());

    ReportDefinition definition;
    definition.variables = {{u"[h]"_s, 1004, u"Total Heat"_s, u"301120"_s, {}}};
    ReportDiagram diagram = newDiagram();
    diagram.NameGraph = u"heat.QH5ReportDiagram"_s;
    DataContainer catalogue({.project = &workspace.project(), .run = workspace.run()});
    ReportValues values(definition, catalogue);
    values.SetDataMemory(0);
    RecordedMessages messages;
    const Chart chart = reportDiagramChart(definition, diagram, values, folder, messages);
    EXPECT_TRUE(messages.told.isEmpty());
    ASSERT_FALSE(chart.bars.isEmpty());
    ASSERT_FALSE(chart.bars[0].values.isEmpty());
    EXPECT_DOUBLE_EQ(chart.bars[0].values[0], TextToValue(values.ValueText(1, 0)));
    EXPECT_EQ(chart.bars[0].name, u"Heat"_s);

    // A chart outside the report's folder is not read, whatever the definition names.
    makeFolder(folder + u"/rapport"_s);
    for (const QString& outside : {u"../heat.QH5ReportDiagram"_s, folder + u"/heat.QH5ReportDiagram"_s}) {
        diagram.NameGraph = outside;
        const Chart other = reportDiagramChart(definition, diagram, values, folder + u"/rapport"_s, messages);
        EXPECT_TRUE(other.bars.isEmpty() || other.bars[0].name != u"Heat"_s) << outside.toStdString();
    }

    // A chart definition that has gone is told of, and the diagram's own bars do not stand in for it.
    messages.told.clear();
    diagram.NameGraph = u"gone.QH5ReportDiagram"_s;
    const Chart gone = reportDiagramChart(definition, diagram, values, folder, messages);
    ASSERT_EQ(messages.told.size(), 1);
    EXPECT_THAT(messages.told[0].toStdString(), testing::HasSubstr("gone.QH5ReportDiagram"));
    EXPECT_TRUE(gone.bars.isEmpty());
}

// In a picture a label prints from the left edge of its box (here cut to the picture's edge); in a document
// the box is right-aligned against the ticks.
TEST(ReportDrawing, PrintsTheAxisLabelsOfAPictureFromTheLeftOfTheirBox) {
    QImage image(1000, 1000, QImage::Format_ARGB32);
    QPainter painter(&image);
    WordDrawing drawing(painter, {0, 0, 1000, 1000}, false);
    drawing.Scalw(-10, 110, -10, 110);
    drawing.LabelFontSize = 20;
    drawing.YAxw(0, 0, 100, 0, 100, 0, 50, 0, 5, 2);
    painter.end();
    // The label 50 stands at 500 down; the axis at 83 across and its tick from 67.
    int left = image.width();
    for (int y = 485; y < 515; ++y)
        for (int x = 0; x < 60; ++x)
            if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x);
    EXPECT_LT(left, 10);
}

// A step of nothing, or one that goes down, draws no labels or ticks of that kind and the axis is done; an
// axis over no range is not drawn. Stepped on by 0 or less, the labels would never reach the top.
TEST(ReportDrawing, AnAxisWhoseStepsGoNowhereEnds) {
    const struct {
        double min, max, labelStep, smallStep;
        int drawn;
    } cases[]{
        {0, 100, 0, 5, 1}, {0, 100, -10, 5, 1}, {0, 100, 50, 0, 1}, {0, 100, 50, -5, 1}, {40, 40, 10, 5, 0}};
    for (const bool document : {false, true})
        for (const auto& axis : cases) {
            SCOPED_TRACE(testing::Message() << document << ' ' << axis.labelStep << ' ' << axis.smallStep);
            QImage image(200, 200, QImage::Format_ARGB32);
            QPainter painter(&image);
            WordDrawing drawing(painter, {0, 0, 200, 200}, document);
            drawing.Scalw(-10, 110, -10, 110);
            EXPECT_EQ(drawing.YAxw(0, 0, 100, axis.min, axis.max, 0, axis.labelStep, 0, axis.smallStep, 2),
                      axis.drawn);
        }
}

// The axis carries no title: nothing is drawn above its top label. Each label's box has no margins and begins
// half a font size above its tick, so the text stands at the box's top and its middle a little below the
// tick.
TEST(ReportDrawing, DrawsNoTitleAndSetsEachLabelAtTheTopOfItsBox) {
    for (const bool document : {false, true}) {
        SCOPED_TRACE(document);
        QImage image(1000, 1000, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        WordDrawing drawing(painter, {0, 0, 1000, 1000}, document);
        drawing.Scalw(-10, 110, -10, 110);
        drawing.LabelFontSize = 40;
        drawing.YAxw(0, 0, 100, 0, 100, 0, 50, 0, 5, 2);
        painter.end();
        // The axis runs from 917 down to 83 across 83; the label 100 stands at 83, 50 at 500.
        int inkedAboveTop = 0, first = image.height(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 60; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (y < 83 - 20) ++inkedAboveTop;
                    if (y > 400 && y < 600) first = std::min(first, y), last = std::max(last, y);
                }
        EXPECT_EQ(inkedAboveTop, 0);
        EXPECT_GE(first, 500 - 20);            // never above the box's top
        EXPECT_GT((first + last) / 2.0, 500);  // its middle below the tick
    }
}
