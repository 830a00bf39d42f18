/*
 * Feeds floorHeatCaptions a walk with hand-set extremes and compares the Swedish captions, first
 * for three varying curves, then for three flat ones.
 */
#include "printing/envelope/ground_diagrams.h"

#include <gtest/gtest.h>

namespace {

ClassExtremes between(float min, float max) {
    ClassExtremes extremes;
    extremes.take(min);
    extremes.take(max);
    return extremes;
}

}  // namespace

// Each caption with a curve ends in a blank after its last unit; a flat one names its constant value.
TEST(FloorHeatCaptions, GiveTheExtremesOfEachCurveOrItsConstant) {
    FloorHeatWalk walk;
    walk.basement = between(10, 14.2F);
    walk.medium = between(22, 35);
    walk.power = between(1500, 2500);
    FloorHeatCaptions captions = floorHeatCaptions(walk, true);
    EXPECT_EQ(captions.basement, QString("Temp i källare. Max=14,2°C Min=10,0°C "));
    EXPECT_EQ(captions.medium, QString("Mediatemperatur. Max=35,0°C Min=22,0°C "));
    EXPECT_EQ(captions.power, QString("Golvvärmeeffekt. Max=2,5kW Min=1,5kW "));

    // 12 and 12.04 differ but both print as 12,0, so the basement counts as constant. Of the flat
    // captions only the medium's lacks "(ingen graf)".
    walk.basement = between(12, 12.04F);
    walk.medium = between(30, 30);
    walk.power = between(0, 0);
    captions = floorHeatCaptions(walk, true);
    EXPECT_EQ(captions.basement, QString("Temp i källare. Konstant=12,0°C (ingen graf)"));
    EXPECT_EQ(captions.medium, QString("Mediatemperatur. Konstant=30,0°C"));
    EXPECT_EQ(captions.power, QString("Golvvärmeeffekt. Konstant=0,0W (ingen graf)"));
    // With false the basement caption is empty, although the walk still holds basement extremes.
    EXPECT_TRUE(floorHeatCaptions(walk, false).basement.isEmpty());
}
