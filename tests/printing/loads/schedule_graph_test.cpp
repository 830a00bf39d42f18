#include "printing/loads/schedule_graph.h"

#include <gmock/gmock.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "printing/canvas/canvas.h"
#include "project/hvac/schedule_editing.h"

namespace {

QStringList textsOf(float day, float night) {
    Shema schedule = dayAndNightLevels(day, night);
    schedule.MaxEVärdeAuto = true;
    QStringList texts;
    for (const auto& [level, text] : levelTicks(schedule)) texts << text;
    return texts;
}

}  // namespace

// An automatic axis ends at 1, 2 or 5 times a power of ten above the highest level. One that ends at 1 has a
// tick at every tenth, at 2 at every quarter, both labelled; at 5 every tenth, and every second labelled. A
// level shows as a whole number where it is one, else with two decimals.
TEST(ScheduleGraph, TheLevelAxisIsTickedByItsLeadingDigit) {
    const struct {
        float day, night;
        QStringList texts;
    } cases[] = {
        {1, 2, {"0", "0,50", "1", "1,50", "2"}},
        {4, 1, {"0", "", "1", "", "2", "", "3", "", "4", "", "5"}},
        {0.8F, 0.5F, {"0", "0,10", "0,20", "0,30", "0,40", "0,50", "0,60", "0,70", "0,80", "0,90", "1"}},
        {0.15F, 0, {"0", "0,05", "0,10", "0,15", "0,20"}},
    };
    for (const auto& [day, night, texts] : cases)
        EXPECT_EQ(textsOf(day, night), texts) << day << " " << night;

    Shema unrounded = dayAndNightLevels(4, 1);
    EXPECT_TRUE(levelTicks(unrounded).isEmpty()) << "a new schedule's axis has no ticks";
}

// The night bands are grey and the day lighter, with the axes black along the edges, the steps green under a
// black outline, and the grid divides an axis that ends at 1 or 5 in tenths, at 2 in eighths, and one that
// was never rounded not at all.
TEST(ScheduleGraph, BandsStepsAndGridHaveTheirColours) {
    // The darkest of the pixels at and beside the level, as a thin line may be shared by two rows.
    const auto pixelOf = [](const Shema& schedule, double minutes, double level) {
        const QImage image =
            renderImage([&](const Canvas& canvas) { DrawShema(canvas, schedule); }, {1440, 1000}, 1);
        const int row = static_cast<int>(std::lround(1000 * (1 - level / schedule.MaxEVärde)));
        QColor darkest = Qt::white;
        for (int y = row - 1; y <= row + 1; ++y)
            if (image.pixelColor(static_cast<int>(minutes), y).lightness() < darkest.lightness())
                darkest = image.pixelColor(static_cast<int>(minutes), y);
        return darkest;
    };
    Shema schedule = dayAndNightLevels(4, 1);
    schedule.MaxEVärde = 10;
    EXPECT_EQ(pixelOf(schedule, 100, 5.5), QColor(192, 192, 192));
    EXPECT_EQ(pixelOf(schedule, 700, 5.5), QColor(224, 224, 224));
    EXPECT_EQ(pixelOf(schedule, 700, 2), QColor(0, 255, 0));
    EXPECT_EQ(pixelOf(schedule, 700, 6), QColor(224, 224, 224)) << "no grid on an axis never rounded";
    EXPECT_LT(pixelOf(schedule, 0, 5.5).lightness(), 100) << "the level axis stands over the night band";
    for (const auto& [digit, gridded, plain] :
         {std::tuple{1.0f, 6.0, 6.25}, {2.0f, 6.25, 6.0}, {5.0f, 6.0, 6.25}}) {
        schedule.ScaleVärde = digit;
        EXPECT_LT(pixelOf(schedule, 700, gridded).lightness(), 200) << digit;  // grey (128) over the band
        EXPECT_EQ(pixelOf(schedule, 700, plain), QColor(224, 224, 224)) << digit;
    }
    // A fan schedule draws on the same axis and grid.
    schedule.Vag = true;
    schedule.ScaleVärde = 1;
    EXPECT_EQ(pixelOf(schedule, 700, 2), QColor(0, 255, 0)) << "the level 4 reaches past 2 on a top of 10";
    EXPECT_LT(pixelOf(schedule, 700, 6).lightness(), 200) << "the grid";

    // All levels 0 on an automatic axis rounded before: the grid lies on the time axis, the bands stay bare.
    Shema empty = dayAndNightLevels(0, 0);
    empty.MaxEVärdeAuto = true;
    empty.ScaleVärde = 5;
    const QImage image =
        renderImage([&](const Canvas& canvas) { DrawShema(canvas, empty); }, {1440, 1000}, 1);
    for (int row = 20; row < 980; ++row) EXPECT_EQ(image.pixelColor(700, row), QColor(224, 224, 224)) << row;
}

// The frame's ticks are black like its axes: a level tick between the axis and its label, and an hour tick
// under the time axis.
TEST(ScheduleGraph, TheFramesTicksAreBlack) {
    Shema schedule = dayAndNightLevels(4, 1);
    schedule.MaxEVärdeAuto = true;
    Mapping plot;
    const QImage image = renderImage(
        [&](const Canvas& canvas) { plot = drawScheduleGraph(canvas, schedule, "Effekt").mapping(); },
        {600, 300}, 1);
    const auto darkestInRow = [&](QPointF at) {
        QColor darkest = Qt::white;
        for (int x = static_cast<int>(at.x()) - 1; x <= static_cast<int>(at.x()) + 1; ++x)
            if (image.pixelColor(x, static_cast<int>(at.y())).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, static_cast<int>(at.y()));
        return darkest;
    };
    // A black line of a pixel or less is a dark grey of equal red, green and blue.
    const auto black = [](QColor colour) {
        return colour.red() == colour.green() && colour.green() == colour.blue() && colour.lightness() < 60;
    };
    const QColor levelTick = darkestInRow(plot.toPixels(QPointF(0, 3)) + QPointF(-3, 0));
    EXPECT_TRUE(black(levelTick)) << levelTick.name().toStdString();
    const QColor hourTick = darkestInRow(plot.toPixels(QPointF(180, 0)) + QPointF(0, 3));
    EXPECT_TRUE(black(hourTick)) << hourTick.name().toStdString();
}

// The means by day and by night hang from a fifth of the level scale, at 50 and 700 minutes; in the internal
// loads' picture of 176 × 64 pixels the two stand apart and inside it.
TEST(ScheduleGraph, TheMeansHangFromAFifthOfTheScaleAndStandApart) {
    Shema schedule = dayAndNightLevels(8.5F, 1.2F);
    schedule.MaxEVärde = 10;
    EXPECT_EQ(scheduleMeanTexts(schedule),
              (QList<ScheduleText>{{{50, 2}, "Medel dag: 8,50"}, {{700, 2}, "Medel natt: 1,20"}}));
    const QSize picture(176, 64);
    const QImage image =
        renderImage([&](const Canvas& canvas) { drawScheduleMeans(canvas, schedule); }, picture, 1);
    std::vector<bool> inked(static_cast<std::size_t>(picture.width()));
    int top = picture.height();
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                inked[static_cast<std::size_t>(x)] = true;
                top = std::min(top, y);
            }
    const int day = static_cast<int>(50.0 / 1440 * picture.width());
    const int night = static_cast<int>(700.0 / 1440 * picture.width());
    EXPECT_GE(top, static_cast<int>(0.8 * picture.height()) - 1) << "hanging from a fifth of the height";
    EXPECT_TRUE(inked[static_cast<std::size_t>(day + 2)]);
    EXPECT_TRUE(inked[static_cast<std::size_t>(night + 2)]);
    EXPECT_TRUE(std::find(inked.begin() + day + 10, inked.begin() + night, false) != inked.begin() + night)
        << "a gap between the two";
    EXPECT_FALSE(inked.back()) << "the night's text ends inside the picture";
}

namespace {

using Segment = PatternSketch::Segment;

Segment segment(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }

}  // namespace

// The pattern tool shows the sequences alone: from the middle of the two levels, up and down, and back to the
// middle at the end of the last; the level labels stand on the side of the day with more time free.
TEST(PatternSketch, TheSequencesRiseFromTheMiddleAndReturnToIt) {
    const SchedulePattern standard;  // four sequences from 08:00, 45 minutes at 1 and 15 at 0
    const std::optional<PatternSketch> sketch = patternSketch(standard);
    ASSERT_TRUE(sketch);
    EXPECT_FALSE(sketch->labelsOnTheLeft) << "480 minutes before the pattern, 720 after it";
    EXPECT_DOUBLE_EQ(sketch->top, 1.5);
    EXPECT_DOUBLE_EQ(sketch->bottom, -0.5);
    ASSERT_EQ(sketch->steps.size(), 4 * 5);
    EXPECT_EQ(sketch->steps.front(), segment(480, 0.5, 480, 1));
    EXPECT_EQ(sketch->steps[1], segment(480, 1, 525, 1));
    EXPECT_EQ(sketch->steps[4], segment(540, 0, 540, 1))
        << "between sequences from the low level to the high";
    EXPECT_EQ(sketch->steps.back(), segment(720, 0, 720, 0.5));

    SchedulePattern flat = standard;
    flat.levels = {2, 2};
    EXPECT_FALSE(patternSketch(flat)) << "equal levels make nothing to show";
}

// A sequence that would end at or after midnight is cut there and does not return to the middle. The marks of
// the two lengths stand beside the first sequence, away from the other level: 0.4 of the span for the ticks.
TEST(PatternSketch, MidnightCutsTheLastSequenceAndTheMarksStandOutside) {
    SchedulePattern late;
    late.Kl1 = 22 * 60;
    late.levels = {0, 1};
    const std::optional<PatternSketch> sketch = patternSketch(late);
    ASSERT_TRUE(sketch);
    EXPECT_TRUE(sketch->labelsOnTheLeft);
    ASSERT_EQ(sketch->steps.size(), 5 + 4);
    EXPECT_EQ(sketch->steps[4], segment(1380, 1, 1380, 0)) << "the first sequence ends at the second level";
    EXPECT_EQ(sketch->steps[5], segment(1380, 1, 1380, 0));
    EXPECT_EQ(sketch->steps.back(), segment(1425, 1, 1440, 1));

    const QList<Segment> marks{segment(1320, 0, 1320, -0.4),      segment(1365, 0, 1365, -0.4),
                               segment(1270, -0.35, 1465, -0.35), segment(1365, 1, 1365, 1.4),
                               segment(1380, 1, 1380, 1.4),       segment(1315, 1.35, 1480, 1.35)};
    ASSERT_EQ(sketch->marks.size(), marks.size());
    for (qsizetype at = 0; at < marks.size(); ++at) {
        EXPECT_NEAR(sketch->marks[at].first.x(), marks[at].first.x(), 1e-9) << at;
        EXPECT_NEAR(sketch->marks[at].first.y(), marks[at].first.y(), 1e-9) << at;
        EXPECT_NEAR(sketch->marks[at].second.x(), marks[at].second.x(), 1e-9) << at;
        EXPECT_NEAR(sketch->marks[at].second.y(), marks[at].second.y(), 1e-9) << at;
    }
}

// The axes, ticks and labels are all black. The level labels begin at the picture's left edge; the time axis
// stands a little below the plot, with its ticks out of it downwards.
TEST(ScheduleGraph, ItsAxesAndLabelsAreBlackWithTheLabelsAtTheEdgeAndTheTimeAxisBelowThePlot) {
    Shema schedule = dayAndNightLevels(4, 1);
    schedule.MaxEVärdeAuto = true;
    Mapping plot;
    const QImage image = renderImage(
        [&](const Canvas& canvas) { plot = drawScheduleGraph(canvas, schedule, {}, false).mapping(); },
        {560, 300}, 1);
    // A line of one pixel may fall half on each of two rows: black then reads at most 128, and
    // grey (96, 102, 110) at least 178.
    const auto darkest = [&](int x, int fromY, int toY) {
        int lightness = 255;
        for (int y = fromY; y <= toY; ++y)
            lightness = std::min(lightness, image.pixelColor(x, y).lightness());
        return lightness;
    };
    const QPointF origin = plot.toPixels({0, 0}), top = plot.toPixels({0, 5});
    const int bottom = static_cast<int>(std::lround(origin.y())), left = static_cast<int>(origin.x());
    const int topRow = static_cast<int>(std::lround(top.y()));
    EXPECT_LT(darkest(left - 5, topRow - 1, topRow + 1), 150) << "the long tick at 5 is black";
    EXPECT_LT(darkest(static_cast<int>(plot.toPixels({30, 0}).x()), bottom + 1, bottom + 3), 150)
        << "the time axis between two hour ticks, below the plot";
    EXPECT_GT(darkest(static_cast<int>(plot.toPixels({30, 0}).x()), bottom + 4, bottom + 6), 200)
        << "no tick between the hours";
    int firstInk = -1;
    for (int x = 0; x < left && firstInk < 0; ++x)
        if (darkest(x, topRow - 6, topRow + 6) < 128) firstInk = x;
    EXPECT_GE(firstInk, 7);
    EXPECT_LE(firstInk, 11) << "the label 5 begins at the edge, after the margin";
}
