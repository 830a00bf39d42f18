/*
 * Checks how a horizon's obstructing parts are drawn into a map of sky cells, how the season
 * factors next to them are stored, spread and passed on, and how both are put into words. Parts
 * are added first and the map is drawn from them by a separate rebuild, so a change to the list
 * shows in the map only after that call. The helpers below follow this order, and most checks on
 * the map then count hidden cells or read single ones.
 */
#include "project/envelope/horizon/horizon.h"

#include <numeric>

#include "project/envelope/building.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/envelope/horizon/horizon_texts.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"

namespace {

// The top is level and all four corners share one opacity. The number is passed as 0 because
// adding the part gives it its place in the list.
ShadingFactorData wall(float from, float to, float top, float opacity = 1) {
    return {0, "Hus", from, to, top, top, 0, 0, opacity, opacity, opacity, opacity};
}

// The reset comes first because it restores the base part at index 0, so the parts given here
// start at index 1. It also leaves the factors by class at 0, which these horizons keep until they
// are spread.
ShadingFactor horizonOf(std::initializer_list<ShadingFactorData> parts) {
    ShadingFactor horizon;
    horizon.reset();
    for (const ShadingFactorData& part : parts) horizon.AddPart(part);
    horizon.rebuildSkyView();
    return horizon;
}

// A cell holds its open share, 1 for free sky and 0 for fully hidden, so the map's size less the
// sum is the hidden area in cells.
double hiddenCells(const ShadingFactor& horizon) {
    return SkyViewMap::size() - std::accumulate(horizon.SkyView.begin(), horizon.SkyView.end(), 0.0);
}

}  // namespace

TEST(Horizon, PartsHideTheirShareOfEachCell) {
    EXPECT_EQ(hiddenCells(horizonOf({})), 0);
    // A whole-degree upper limit takes in its entire cell: -10 to 10 is 21 columns and 0 to 20 is
    // 21 rows.
    EXPECT_EQ(hiddenCells(horizonOf({wall(-10, 10, 20)})), 21 * 21);
    // Broken limits count exactly: 10.5 + 10.25 = 20.75 columns by 20.5 rows, half hidden.
    EXPECT_EQ(hiddenCells(horizonOf({wall(-10.5f, 10.25f, 20.5f, 0.5f)})), 20.75 * 20.5 * 0.5);
    EXPECT_EQ(hiddenCells(horizonOf({wall(0.25f, 0.75f, 10.5f)})), 0.5 * 10.5);
    // A second identical part hides nothing more, as the cells are already at 0.
    EXPECT_EQ(hiddenCells(horizonOf({wall(-10, 10, 20), wall(-10, 10, 20)})), 21 * 21);
    // Limits outside the map are cut to it and an opacity above 1 counts as 1, so no cell goes
    // below 0.
    EXPECT_EQ(hiddenCells(horizonOf({wall(-200, 200, 95, 1.5f)})), SkyViewMap::size());
}

TEST(Horizon, LinesAndOpacityRunStraightBetweenTheCorners) {
    ShadingFactorData slope = wall(0, 40, 0);
    slope.TopAngleHigh = 40;
    slope.OpacTopAngleLow = slope.OpacTopAngleHigh = 0;
    const ShadingFactor horizon = horizonOf({slope});
    // Column 200 is bearing 20, as index 0 is -180. At the cell's middle, 20.5, the top has risen
    // to 20.5; opacity falls from 1 at the bottom to 0 there, so at height 10.5 the open share is
    // 10.5 / 20.5, about 0.51.
    EXPECT_FLOAT_EQ(horizon.SkyView(200, 10), 10.5f / 20.5f);
    EXPECT_EQ(horizon.SkyView(200, 21), 1);
}

TEST(Horizon, ACopyDrawsItsOwnSkyAndLeavesTheOriginalsAlone) {
    const ShadingFactor original = horizonOf({wall(0, 40, 20)});  // from south to 40° west, up to 20°
    ShadingFactor copy = original;
    EXPECT_EQ(copy, original);
    // Writing goes through edit(), and the original must not see it.
    copy.SkyView.edit()(200, 10) = 0.25f;
    ShadingFactor rebuilt = original;
    rebuilt.Parts.resize(1);
    rebuilt.rebuildSkyView();
    EXPECT_EQ(original.SkyView(200, 10), 0);
    EXPECT_EQ(copy.SkyView(200, 10), 0.25f);
    EXPECT_EQ(rebuilt.SkyView(200, 10), 1);
    EXPECT_NE(copy, original);
}

TEST(Horizon, TheBasePartStaysAndTheListHasAnEnd) {
    ShadingFactor horizon = horizonOf({wall(0, 1, 5), wall(2, 3, 5)});
    EXPECT_FALSE(horizon.DelPart(0));
    EXPECT_FALSE(horizon.DelPart(3));
    EXPECT_TRUE(horizon.DelPart(1));
    // Deleting moves the later part down to index 1 but leaves its number at 2, so a number is no
    // index once a part has been removed.
    EXPECT_EQ(horizon.Parts.at(1).nr, 2);
    while (horizon.AddPart({})) {
    }
    // The base part is not in this count, which is 0 after a reset.
    EXPECT_EQ(horizon.NrOfPart(), 256);
}

TEST(Horizon, RecordHasItsLayoutWithEastBeforeWest) {
    ShadingFactor horizon;
    horizon.Factors(Radiation::Direct, Direction::East, YearPeriod::Winter) = 0.25f;
    horizon.SkyView.edit()(1, 0) = 0.5f;
    const QByteArray bytes = blockBytes(horizon);
    EXPECT_EQ(bytes.size(), 146522 + 44);
    constexpr int factors = 10 + 44 + 8;
    EXPECT_EQ(valueAt<float>(bytes, factors + ((6 + 2) * 204 + 2) * 4), 0.25f);
    // One step in bearing skips 91 floats, so the elevations 0 to 90 of a bearing lie together.
    EXPECT_EQ(valueAt<float>(bytes, factors + 14688 + 360 + 91 * 4), 0.5f);
    // The last part's number is stored as a float; below 0 or above 256 the record is refused, and
    // 1e30 must be caught too, though it fits no integer.
    for (float lastPart : {-1.0f, 257.0f, 1e30f})
        EXPECT_THROW(readBlock<ShadingFactor>(withValueAt(bytes, 6, lastPart)), FileError);

    const ShadingFactor entered = horizonOf({wall(-30, 10, 20, 0.5f)});
    EXPECT_TRUE(readBlock<ShadingFactor>(blockBytes(entered)) == entered);
}

TEST(Horizon, ClassFactorsGoFromOneSeasonToTheOther) {
    ShadingFactor horizon;
    horizon.Factors(Radiation::Direct, Direction::South, YearPeriod::Winter) = 0;
    // Spreading over empty percentages first must leave nothing behind that disturbs the real call
    // below.
    horizon.TempDistrube_SFT({});
    Array<float, DayParts, TempClasses> percentages;
    for (int c = 1; c <= 100; ++c) percentages(DayPart::Day, c) = percentages(DayPart::Night, c) = 100;
    horizon.TempDistrube_SFT(percentages);
    // Summer's 1 holds up to class 20 and winter's 0 is reached at 80; halfway, at 50, the two
    // weigh equally.
    for (const auto& [c, factor] : {std::pair{-50, 1.0}, {20, 1.0}, {50, 0.5}, {80, 0.0}})
        EXPECT_NEAR(horizon.ClassFactors(Radiation::Direct, Direction::South, c), factor, 1e-6);
}

// A row goes over to the windows' solar protection as its boxes show it, to four decimals, each season in its
// own stage.
TEST(Horizon, ARowGoesOverToTheProtectionAsItsBoxesShowIt) {
    ShadingFactor horizon;
    horizon.Factors(Radiation::Direct, Direction::North, YearPeriod::Summer) = 0.60331F;
    horizon.Factors(Radiation::Diffuse, Direction::North, YearPeriod::Winter) = 0.12345678F;
    SolarProtection protection;
    copyToSolarProtection(horizon, Direction::North, protection);
    const MovableShade& north = protection.facade(Facade::North);
    EXPECT_FLOAT_EQ(north.Bv_ShadeFaktorDir.summer, 0.6033F);
    EXPECT_FLOAT_EQ(north.Bv_ShadeFaktorDiff.winter, 0.1235F);
    EXPECT_EQ(north.Bv_ShadeOnTemp, (ShadePoints{0, 20}));
}

TEST(Horizon, IsDescribedInSwedishWordsWhateverTheLanguage) {
    const InEnglish english;
    const ShadingFactor horizon = horizonOf({wall(-30, 10, 20, 0.5f)});
    EXPECT_TRUE(PointDescription(horizon, 1).startsWith("Del 1: Från väderstrecksvinkel -30 skuggar delen"));
    EXPECT_EQ(partListText(horizon.Parts[1]), "Hus -30 grader till 10 grader ");
    EXPECT_EQ(BaseDescription(horizon), "Ingen generell skuggning för alla väderstreck.");
    // A number beyond the list gives a sentence, not a failure.
    EXPECT_EQ(PointDescription(horizon, 2), "Del 2 är ej definierad!");
    EXPECT_TRUE(
        PointDescription(horizon, 1).endsWith("höjdvinkel på 20 grader med en skuggningseffekt på 50%."));
}

TEST(Horizon, AResetOneIsOpenAllRoundAndNamedInSwedishWhateverTheLanguage) {
    const InEnglish english;
    ShadingFactor horizon = horizonOf({wall(-30, 10, 20)});
    horizon.Factors(Radiation::Direct, Direction::South, YearPeriod::Summer) = 0.4f;
    horizon.reset();
    EXPECT_EQ(horizon.Name, "Horisont");
    ASSERT_EQ(horizon.NrOfPart(), 0);
    EXPECT_EQ(horizon.Parts[0].AngleLow, -180);
    EXPECT_EQ(horizon.Parts[0].AngleHigh, 180);
    EXPECT_EQ(hiddenCells(horizon), 0);
    EXPECT_EQ(horizon.Factors(Radiation::Direct, Direction::South, YearPeriod::Summer), 1);
    // The factors by class wait to be spread again; a new horizon starts with them at 1.
    EXPECT_EQ(horizon.ClassFactors(Radiation::Direct, Direction::South, 20), 0);
    EXPECT_EQ(ShadingFactor{}.ClassFactors(Radiation::Direct, Direction::South, 20), 1);
    EXPECT_FALSE(horizon.EditData);
    EXPECT_TRUE(horizon.Actual);
}

// By hand: a rise of 3 m at 4 m is seen under arcsin(3 / 5) = 0.6435 rad, 36.870 degrees with pi taken as
// 3.1416; straight up is 89.9998 degrees for the same reason.
TEST(Horizon, AnElevationFollowsTheHeightDifferenceWhicheverSideTheDistanceIs) {
    struct Case {
        float difference, distance, angle;
        const char* caption;
    };
    const Case cases[] = {
        {3, 4, 36.8698F, "Höjd=3m Avstånd=4m Ger en höjdvinkel på 36,87 grader"},
        {-3, 4, -36.8698F, "Höjd=-3m Avstånd=4m Ger en höjdvinkel på -36,87 grader"},
        {3, -4, 36.8698F, "Höjd=3m Avstånd=-4m Ger en höjdvinkel på 36,87 grader"},
        {-3, -4, -36.8698F, "Höjd=-3m Avstånd=-4m Ger en höjdvinkel på -36,87 grader"},
        {2.5F, 0, 89.9998F, "Höjd=2,5m Avstånd=0m Ger en höjdvinkel på 90,00 grader"},
        {0, 0, 0, "Höjd=0m Avstånd=0m Ger en höjdvinkel på 0,00 grader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The tolerance is tight enough to tell 89.9998 from 90, which the caption's two decimals
        // cannot.
        EXPECT_NEAR(elevationFromDifference(c.difference, c.distance), c.angle, 1e-4);
        EXPECT_EQ(elevationCaption(c.difference, c.distance), QString::fromUtf8(c.caption));
    }
}
