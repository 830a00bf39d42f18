#include "printing/envelope/horizon_diagram.h"

#include <functional>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "project/envelope/horizon/horizon.h"

namespace {

/// How many pixels of the drawn diagram have exactly the colour.
int pixelsOf(ShadingFactor horizon, bool coarse, QColor colour) {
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

// The fine picture keeps the sky it drew: a cell at −0.005 is stored as 0, one at 1.5 as 1, and the coarse
// picture changes none.
TEST(HorizonDiagram, TheFinePictureTakesTheSkyIntoItsRangeInTheHorizon) {
    ShadingFactor horizon;
    horizon.reset();
    horizon.SkyView.edit()(10, 5) = -0.005F;
    horizon.SkyView.edit()(20, 6) = 1.5F;
    horizon.SkyView.edit()(30, 7) = 0.25F;
    ShadingFactor coarse = horizon;
    const auto draw = [](ShadingFactor& drawn, bool inCoarseCells) {
        drawing({900, 400},
                [&](const Canvas& canvas) { drawHorizonDiagram(canvas, drawn, 58, inCoarseCells); });
    };
    draw(coarse, true);
    EXPECT_EQ(coarse.SkyView, horizon.SkyView);
    draw(horizon, false);
    const SkyViewMap& sky = horizon.SkyView;
    EXPECT_EQ(sky(10, 5), 0);
    EXPECT_EQ(sky(20, 6), 1);
    EXPECT_EQ(sky(30, 7), 0.25F);
}

// Factors typed by hand leave the sky undrawn, in either picture: none of the grey of a half-open sky; the
// axes and the sun paths are drawn all the same.
TEST(HorizonDiagram, FactorsTypedByHandLeaveTheSkyUndrawn) {
    const QColor grey(128, 128, 128), black(0, 0, 0);
    ShadingFactor horizon;
    horizon.reset();
    for (int column = 0; column <= 360; ++column)
        for (int row = 0; row <= 90; ++row) horizon.SkyView.edit()(column, row) = 0.5F;  // all grey
    EXPECT_GT(pixelsOf(horizon, false, grey), 10000);
    horizon.Manual = true;
    for (const bool coarse : {false, true}) {
        EXPECT_LT(pixelsOf(horizon, coarse, grey), 100) << coarse;  // a few at the edges of the lines
        EXPECT_GT(pixelsOf(horizon, coarse, black), 500) << coarse;
    }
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

// The sun paths, some of them in the grey 32, are drawn for a horizon worked out by the outside method, as a
// new one is, and left out for one that is not.
TEST(HorizonDiagram, SunPathsComeWithTheOutsideMethod) {
    ShadingFactor horizon;
    horizon.reset();
    ASSERT_TRUE(horizon.DLL);
    EXPECT_GT(pixelsOf(horizon, false, QColor(32, 32, 32)), 300);
    horizon.DLL = false;
    EXPECT_EQ(pixelsOf(horizon, false, QColor(32, 32, 32)), 0);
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

// Each small diagram's winter value begins at 315 and its summer value at 1275 of the diagram's 1935 twips,
// on an axis from -10 to 110: at 9.5 and at 69.1.
TEST(HorizonDiagram, TheSmallDiagramsValuesBeginAFifthAndTwoThirdsAcross) {
    ShadingFactor horizon;
    horizon.reset();
    horizon.Manual = true;
    for (YearPeriod period : yearPeriods)
        horizon.Factors(Radiation::Direct, Direction::Horizontal, period) = 0.25F;
    const QImage image =
        drawing({1000, 400}, [&](const Canvas& canvas) { drawShadingFactors(canvas, horizon); });
    // The first diagram: its plot lies 4 pixels in from the sides, under a title 16 pixels high.
    const double width = 200 - 8, height = 200 - 18;
    const auto across = [&](int x) { return -10 + 120 * (x - 4) / width; };
    const auto up = [&](int y) { return 110 - 120 * (y - 16) / height; };
    double winter = 999, summer = 999;
    for (int y = 16; y < 198; ++y)
        for (int x = 4; x < 196; ++x)
            if (up(y) > 60 && up(y) <= 82 && qGray(image.pixel(x, y)) < 60) {
                double& leftmost = across(x) < 50 ? winter : summer;
                leftmost = std::min(leftmost, across(x));
            }
    EXPECT_NEAR(winter, 9.5, 2);
    EXPECT_NEAR(summer, 69.1, 2);
}
