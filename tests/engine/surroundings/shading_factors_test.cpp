/*
 * Checks how much direct and diffuse sun reaches each facade past a horizon of obstacles, and the
 * solar angles beneath those sums. The shading cases build a horizon with one level wall through
 * behindWall(), which computes the factors at once, and compare them with shares found by hand.
 * The last case starts from such a horizon and checks when updateShadingFactors() leaves the table
 * alone.
 */
#include "engine/prepare/shading_factors.h"

#include <gtest/gtest.h>

#include "engine/prepare/solar_geometry.h"
#include "project/envelope/horizon/horizon.h"

using enum Direction;
using enum Radiation;
using enum YearPeriod;

namespace {

// Angles are in degrees from south, east negative, so -180 to 180 closes the whole circle. An
// opacity of 1 blocks the sun fully; 0.25 lets 0.75 through.
ShadingFactor behindWall(float from, float to, float top, float opacity = 1, float latitude = 57) {
    ShadingFactor horizon;
    horizon.reset();
    horizon.AddPart({0, {}, from, to, top, top, 0, 0, opacity, opacity, opacity, opacity});
    computeShadingFactors(horizon, latitude);
    return horizon;
}

}  // namespace

TEST(SolarGeometry, MidsummerAtFiftySevenNorth) {
    // 57° in radians with π as 3.14.
    const float latitude = 0.9943333f;
    const float declination = 0.4090582f;
    EXPECT_NEAR(Declination(172), declination, 1e-6);
    EXPECT_NEAR(Declination(81), -0.0013029, 1e-6);
    EXPECT_NEAR(SolarAltitude(12, 172, latitude), 0.9855211, 1e-6);
    EXPECT_NEAR(SolarRad(172, 1367, declination, latitude), 4.1485e7, 1e3);
    EXPECT_NEAR(Tata(declination, latitude, 0, 0, 1), Zenith(declination, latitude, 1), 1e-6);
    // A south slope tilted by the noon zenith angle faces the sun squarely.
    EXPECT_NEAR(CosTata(declination, latitude, latitude - declination, 0, 0), 1, 1e-6);
    EXPECT_NEAR(CosTata(0, latitude, 1.5708f, 1.5708f, 1.5708f), 1,
                1e-6);  // A west wall at the equinox's sunset.
}

TEST(ShadingFactors, AnEvenVeilLetsTheSameShareThroughEverywhere) {
    for (float latitude : {-35.0f, 0.0f, 23.45f, 57.0f, 80.0f}) {
        // Factors is a data member, so the loop keeps the returned temporary alive; an accessor
        // function returning a reference would not ensure that.
        for (float factor : behindWall(-180, 180, 0, 1, latitude).Factors) EXPECT_EQ(factor, 1);
        // The direct sun's sums are rounded to single precision hour by hour, some two thousand times a year,
        // so that the share of the whole and of the veiled sums is 0.75 to some millionths.
        for (float factor : behindWall(-180, 180, 90, 0.25f, latitude).Factors)
            EXPECT_NEAR(factor, 0.75, 1e-5);
    }
}

TEST(ShadingFactors, ALowHorizonTakesTheWinterSun) {
    const ShadingTable factors = behindWall(-180, 180, 15).Factors;
    EXPECT_EQ(factors(Direct, South, Winter), 0);
    EXPECT_EQ(factors(Direct, South, Summer), 1);
    // The six lowest of the 31 sky bands weigh 6.5 of 46.5.
    EXPECT_NEAR(factors(Diffuse, North, Winter), 0.8 * 40 / 46.5 + 0.2 * factors(Direct, North, Winter),
                1e-6);
    // The south facade keeps all its direct sun in summer, so the sum is 0.688 + 0.2 = 0.888.
    EXPECT_NEAR(factors(Diffuse, South, Summer), 0.8 * 40 / 46.5 + 0.2, 1e-6);
}

TEST(ShadingFactors, AnObstacleTowardsTheMorningSunShadesTheEastFacade) {
    // Only 10° strips beside due south and due north stay open to the east facade, 20° of its
    // 180°.
    const ShadingTable factors = behindWall(-170, -10, 90).Factors;
    EXPECT_EQ(factors(Direct, East, WholeYear), 0);
    EXPECT_LT(factors(Diffuse, East, WholeYear), 0.15);
    EXPECT_EQ(factors(Direct, West, WholeYear), 1);
    EXPECT_EQ(factors(Diffuse, West, WholeYear), 1);
}

TEST(ShadingFactors, AreComputedAgainOnlyWhenStaleAndNeverWhenTyped) {
    ShadingFactor horizon = behindWall(-180, 180, 15);
    float& factor = horizon.Factors(Direct, South, Winter);
    // Plants a value that survives only if the update does not recompute the table.
    const auto isKeptAt = [&](float latitude) {
        factor = 0.123f;
        updateShadingFactors(horizon, latitude);
        return factor == 0.123f;
    };
    EXPECT_TRUE(isKeptAt(57.0005f));
    EXPECT_FALSE(isKeptAt(60));
    // The table now holds for latitude 60, so only the added part can make it stale.
    horizon.AddPart({});
    EXPECT_FALSE(isKeptAt(60));
    horizon.Manual = true;
    horizon.Actual = false;
    EXPECT_TRUE(isKeptAt(65));
    EXPECT_TRUE(horizon.Actual);
}
