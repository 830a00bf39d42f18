#include "printing/envelope/horizon_diagram.h"

#include <functional>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "project/envelope/horizon/horizon.h"

namespace {

/// How many pixels of the drawn diagram have exactly the colour.
int pixelsOf(const ShadingFactor& horizon, bool coarse, QColor colour) {
    QImage image(900, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawHorizonDiagram(Canvas(painter, image.rect()), horizon, 58, coarse);
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

/// A picture of `size` on white, drawn by `draw`.
QImage drawing(QSize size, const std::function<void(const Canvas&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(Canvas(painter, image.rect()));
    return image;
}

}  // namespace

TEST(HorizonDiagram, SkyColoursAreWhiteBlackGreyAndYellowOrRedOutside) {
    const struct {
        float open;
        QColor colour;
    } cases[] = {{1, {255, 255, 255}},  {1.0001F, {255, 255, 0}}, {0, {0, 0, 0}},
                 {-0.01F, {255, 0, 0}}, {0.5F, {128, 128, 128}},  {0.999F, {255, 255, 255}},
                 {0.25F, {64, 64, 64}}};
    for (const auto& [open, colour] : cases) EXPECT_EQ(GColor(open), colour) << open;
}

TEST(HorizonDiagram, OnlyTheCoarseSkyShowsValuesOutsideTheirRange) {
    const QColor yellow(255, 255, 0);
    const QColor red(255, 0, 0);
    ShadingFactor horizon;
    horizon.reset();
    horizon.SkyView.edit()(180, 40) = 1.5F;  // from south to 10° west, 40° to 50° up
    horizon.SkyView.edit()(0, 0) = -0.5F;
    EXPECT_GT(pixelsOf(horizon, true, yellow), 100);
    EXPECT_GT(pixelsOf(horizon, true, red), 100);
    EXPECT_EQ(pixelsOf(horizon, false, yellow), 0);
    EXPECT_EQ(pixelsOf(horizon, false, red), 0);
}

// Factors typed by hand are drawn as they stand, as calculated ones are: the small diagrams of a horizon that
// lets the north's direct sun through all year differ from those of one that lets none of it through.
TEST(HorizonDiagram, TheSmallDiagramsShowFactorsTypedByHand) {
    const auto drawn = [](const ShadingFactor& horizon) {
        return drawing({500, 200}, [&](const Canvas& canvas) { drawShadingFactors(canvas, horizon); });
    };
    ShadingFactor open;
    open.reset();
    open.Manual = true;
    ShadingFactor shut = open;
    for (YearPeriod period : yearPeriods) shut.Factors(Radiation::Direct, Direction::North, period) = 0;
    EXPECT_NE(drawn(open), drawn(shut));
}

TEST(HorizonDiagram, SunPathsRunFromOneOClockToAboutElevenAtNightAndStayAtTheHorizonBelowIt) {
    const QList<LineSeries> paths = sunPaths(58);
    ASSERT_EQ(paths.size(), 9);
    for (const LineSeries& path : paths) {
        ASSERT_EQ(path.points.size(), 231);  // the start at midnight and 230 steps
        EXPECT_DOUBLE_EQ(path.points.front().x(), -166.5);
        EXPECT_NEAR(path.points.back().x(), 178.5, 1e-6);
        for (const QPointF& point : path.points) EXPECT_GE(point.y(), 0);
        EXPECT_EQ(path.points.front().y(), 0);  // at 58° north the sun is below the horizon at midnight
    }
    const struct {
        int path;
        double width;
        QColor colour;
        Qt::PenStyle style;
    } strokes[] = {{0, 4, {0, 0, 0}, Qt::DashLine},    {2, 2, {32, 32, 32}, Qt::DashLine},
                   {4, 4, {32, 32, 32}, Qt::DashLine}, {5, 1, {0, 0, 0}, Qt::DotLine},
                   {6, 2, {32, 32, 32}, Qt::DotLine},  {8, 4, {0, 0, 0}, Qt::DotLine}};
    for (const auto& [path, width, colour, style] : strokes) {
        SCOPED_TRACE(path);
        EXPECT_EQ(paths[path].stroke.width, width);
        EXPECT_EQ(paths[path].stroke.colour, colour);
        EXPECT_EQ(paths[path].stroke.style, style);
    }
}

TEST(HorizonDiagram, APartIsDrawnAsTheCalculationTakesItHoweverFarOutItWasTyped) {
    const auto drawn = [](const ShadingFactorData& part) {
        return drawing({600, 210}, [&](const Canvas& canvas) { drawHorizonPart(canvas, part); });
    };
    ShadingFactorData typed;
    typed.AngleLow = -1e9F, typed.AngleHigh = 1e9F;
    typed.BottomAngleLow = -1e9F, typed.TopAngleLow = 1e9F;
    typed.BottomAngleHigh = 10, typed.TopAngleHigh = 1e9F;
    typed.OpacTopAngleLow = 5;
    ShadingFactorData inRange = typed;
    inRange.AngleLow = -180, inRange.AngleHigh = 180;
    inRange.BottomAngleLow = 0, inRange.TopAngleLow = 90, inRange.TopAngleHigh = 90;
    inRange.OpacTopAngleLow = 1;
    QElapsedTimer clock;
    clock.start();
    const QImage extreme = drawn(typed);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(extreme, drawn(inRange));
}
