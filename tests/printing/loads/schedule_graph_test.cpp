#include "printing/loads/schedule_graph.h"

#include <gmock/gmock.h>

#include <QImage>
#include <cmath>
#include <tuple>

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

// The night bands are grey and the day lighter, the steps green under a black outline, and the grid divides
// an axis that ends at 1 or 5 in tenths, at 2 in eighths, and one that was never rounded not at all.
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
    for (const auto& [digit, gridded, plain] :
         {std::tuple{1.0f, 6.0, 6.25}, {2.0f, 6.25, 6.0}, {5.0f, 6.0, 6.25}}) {
        schedule.ScaleVärde = digit;
        EXPECT_LT(pixelOf(schedule, 700, gridded).lightness(), 200) << digit;  // grey (128) over the band
        EXPECT_EQ(pixelOf(schedule, 700, plain), QColor(224, 224, 224)) << digit;
    }
}
