/*
 * Renders fan pictures off screen and checks the colours at chosen points of the diagram. A table
 * pairs each set of flows with marks given in diagram units; the picture is painted once per case
 * and all its marks are looked up in that one image. Painting and lookup share no constants, so
 * they agree only while both use the same scale and margins.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/hvac/ventilation/fan_picture.h"

namespace {

using enum SystemType;

const QColor grey(192, 192, 192), lightGrey(224, 224, 224), blue(0, 0, 255), red(255, 0, 0),
    lightGreen(192, 255, 192), black(0, 0, 0);

/// The picture drawn four pixels to a unit: x from -10 to 250, the level from -2 to 102.
QImage drawn(const FanPicture& picture) {
    // 260 units across and 104 up, at four pixels each, give 1040 × 416. hasColourAt repeats the
    // 4, the 10 and the 102, so a change here must be made there too.
    QImage image(1040, 416, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawFanPicture(Canvas(painter, QRectF(0.5, 0.5, 1040, 416)), picture);  // lines on whole pixels
    return image;
}

/// Whether a pixel next to the point (time in tenths of an hour, level in %) has the colour.
bool hasColourAt(const QImage& image, double time, double level, const QColor& colour) {
    // The cast truncates, so adding 0.5 rounds to the nearest pixel. Time 80 at level 75 lands on
    // x = 360, y = 108; y counts down from level 102.
    const int x = static_cast<int>((time + 10) * 4 + 0.5), y = static_cast<int>((102 - level) * 4 + 0.5);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor seen = image.pixelColor(x + dx, y + dy);
            // The three channel differences are summed, which lets a slightly blended pixel pass.
            // The limit of 30 still separates the closest pairs used here: grey and light green
            // differ by 63, light grey and light green by 95.
            if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                    std::abs(seen.blue() - colour.blue()) <
                30)
                return true;
        }
    return false;
}

struct Mark {
    double time, level;
    QColor colour;
};

}  // namespace

TEST(FanPicture, DrawsEachSystemsLevelsOverGreyNightsAndALightGreyDay) {
    const FanPicture cav{
        .fullFlow = 1, .lowFlow = 0.4F, .hygieneNight = 0.5F, .reference = 1, .type = ConstantAirVolume};
    // The pictures below are copies of copies, so a field changed in one carries over to those
    // made from it later: otherUnit still has the night operation and two speeds set on twoSpeeds.
    FanPicture nightCooled = cav;
    nightCooled.nightCooling = true;
    FanPicture twoSpeeds = cav;
    twoSpeeds.nightOperation = twoSpeeds.twoSpeeds = true;
    twoSpeeds.lowFlowUnit = 1;
    FanPicture lowAtNight = twoSpeeds;
    lowAtNight.onlyLowFlowAtNight = true;
    FanPicture otherUnit = lowAtNight;
    otherUnit.lowFlowUnit = 2;
    FanPicture aboveReference = cav;
    aboveReference.hygieneNight = 2;  // above R: the full flow is half the night's
    // Levels are percentages of the reference 2: full flow 100, day hygiene 50, night hygiene 25.
    // The mark at time 80, level 40 lies on the step between night and day.
    const FanPicture vav{
        .fullFlow = 2, .hygieneDay = 1, .hygieneNight = 0.5F, .reference = 2, .type = VariableAirVolume};
    const FanPicture water{
        .hygieneDay = 0.5F, .hygieneNight = 0.25F, .reference = 0.5F, .type = WaterBorneCooling};
    const FanPicture exhaust{.hygieneDay = 1, .hygieneNight = 0.5F, .reference = 1, .type = ExhaustAir};
    const struct {
        const char* what;
        FanPicture picture;
        std::vector<Mark> marks;
    } cases[] = {
        {"bands and axes only",
         exhaust,
         {{40, 50, grey},
          {130, 50, lightGrey},
          {210, 50, grey},
          {130, 100, lightGrey},
          {40, 50, grey},
          {120, -1, black},
          {-1, 50, black}}},
        {"one-speed CAV: night level 50, day 100",
         cav,
         {{40, 50, black}, {210, 50, black}, {130, 100, black}, {80, 75, black}, {40, 100, grey}}},
        {"active night cooling: red full flow by night, blue hygiene flow",
         nightCooled,
         {{40, 100, red}, {210, 100, red}, {40, 50, blue}, {180, 75, blue}, {130, 100, black}}},
        {"two speeds at night: the low speed in red, no day line",
         twoSpeeds,
         {{40, 40, red}, {130, 40, red}, {130, 100, red}}},
        {"only the low flow at night", lowAtNight, {{40, 40, black}, {130, 100, black}, {80, 70, black}}},
        {"only the low flow at night in another unit: nothing",
         otherUnit,
         {{40, 40, grey}, {130, 100, lightGrey}}},
        {"night hygiene flow above the reference", aboveReference, {{40, 100, black}, {130, 50, black}}},
        {"VAV within the full flow: a light-green day band down to the hygiene level",
         vav,
         {{130, 75, lightGreen}, {130, 50, blue}, {130, 100, black}, {40, 25, black}, {80, 40, black}}},
        {"water-borne cooling: night 50, day 100", water, {{40, 50, black}, {130, 100, black}}},
    };
    for (const auto& [what, picture, marks] : cases) {
        SCOPED_TRACE(what);
        const QImage image = drawn(picture);
        for (const Mark& mark : marks)
            EXPECT_TRUE(hasColourAt(image, mark.time, mark.level, mark.colour))
                << mark.time << ", " << mark.level << " is not " << mark.colour.name().toStdString();
    }
}
