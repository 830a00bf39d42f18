/*
 * Checks the heat balance of a space between a building and the outdoors, with figures small
 * enough to work out by hand. The tests alter the fixture's area, classes or sun and then call
 * beside(), which solves the balance for class 0 by day. Further cases take the blends by
 * themselves: straight interpolation, shading by temperature, and set points between winter and
 * summer.
 */
#include "engine/prepare/adjacent_area_temperature.h"

#include <gtest/gtest.h>

#include "project/envelope/ground/adjacent_area.h"
#include "results/class_statistics.h"

namespace {

/// A yard at 0 °C outdoors, with 100 W/K to the outdoors and as much to the building, and nothing else.
class AdjacentAreaTemperature : public testing::Test {
protected:
    AdjacentAreaTemperature() {
        area.Area(AdjacentSide::East) = 100;
        area.Area(AdjacentSide::Partition) = 500;
        area.operation.fill({.Internalload = 0, .InternalloadE = 0});
    }

    AdjacentState beside(float buildingTemp) {
        return GetATemp(area, surroundings, buildingTemp, DayPart::Day, 0);
    }
    AdjacentOperation& winter() { return area.operation(Season::Winter, DayPart::Day); }

    ExternalBuildingPart area;
    ClassStatistics classes;
    ClassTable returnTemp = ClassTable::filledWith(25);
    PerDirection<float> sun;
    // Needs classes and returnTemp built first, so they stand above it. Tests change classes and
    // sun afterwards and expect the next beside() to follow; the lambda reads sun at each call.
    AdjacentSurroundings surroundings{
        classes, returnTemp, 8, [this](Direction direction, Radiation, float) { return sun(direction); }};
};

}  // namespace

TEST_F(AdjacentAreaTemperature, FloatsOrIsHeatedAiredAndCooled) {
    EXPECT_FLOAT_EQ(beside(20).temperature, 10);
    // Midway between 0 and 4 °C is 2 °C, so the space is heated to 5 °C: 200 W/K × 3 K = 600 W.
    EXPECT_FLOAT_EQ(beside(4).temperature, 5);
    EXPECT_FLOAT_EQ(beside(4).Heat, 200 * 3);
    EXPECT_FLOAT_EQ(beside(58).temperature, 20);  // Airing stops at its start temperature.
    winter().AirCooling = 0.1f;
    EXPECT_FLOAT_EQ(beside(50).temperature, 25 * 0.95f);
    EXPECT_FLOAT_EQ(beside(80).temperature, 30);
    // The load counts from the floating 40 °C, not from an aired temperature.
    EXPECT_FLOAT_EQ(beside(80).Cool, 200 * 10);
}

TEST_F(AdjacentAreaTemperature, EastGlassTakesTheEastSunThroughTheSeasonsShading) {
    sun(Direction::West) = 1000;
    sun(Direction::East) = 50;
    // 0.3 × 50 × 0.7 × 100 = 1050 W over 200 W/K adds 5.25 K; the strong west sun must not show.
    EXPECT_FLOAT_EQ(beside(20).temperature, 10 + 0.3f * 50 * 0.7f * 100 / 200);
    classes.Kv_FikPartOfYear(DayPart::Day, 0) = 45;
    EXPECT_FLOAT_EQ(beside(20).temperature, 10 + 0.25f * 50 * 0.7f * 100 / 200);
}

TEST_F(AdjacentAreaTemperature, AirAndBuildingTemperaturesComeFromWhereTheUserChose) {
    winter().Flow = 100;
    area.FlowTempLogic = 1;
    area.BuildingTempLogic = 0;
    // The -50 °C passed in drops out. The outdoors at 0 °C adds its 100 W/K to the divisor only:
    // 5039 / 321.56 = 15.67 °C.
    EXPECT_FLOAT_EQ(beside(-50).temperature, (100 * 20 + 121.56f * 25) / 321.56f);
}

TEST_F(AdjacentAreaTemperature, ASpaceWithoutSurfacesIsCooledByItsLoads) {
    // This also discards the zero loads set by the constructor.
    area = {};
    EXPECT_FLOAT_EQ(beside(20).Cool, 20);
    EXPECT_FLOAT_EQ(MaxCalcTemp(area, surroundings, DayPart::Night, 20, 75), 40);
}

TEST(AdjacentAreaBlends, InterpolationAndShadingRunStraightBetweenTheirEnds) {
    const struct {
        float x, expected;
    } interpolated[] = {{-1, 2}, {0, 2}, {2.5F, 2.5F}, {5, 3}, {10, 4}, {11, 4}};
    for (auto [x, expected] : interpolated) EXPECT_FLOAT_EQ(Mf_Interpol(x, 0, 10, 2, 4), expected) << x;
    const struct {
        float t, expected;
    } shaded[] = {{-11, 0.6F}, {-10, 0.6F}, {-4, 0.52F}, {5, 0.4F}, {20, 0.2F}, {21, 0.2F}};
    for (auto [t, expected] : shaded) EXPECT_FLOAT_EQ(ShadeOf(0.2F, 0.6F, t), expected) << t;
}

// At the 45 % point of the hours a class is half winter, half summer; below 20 % all winter.
TEST_F(AdjacentAreaTemperature, SetPointsBlendBetweenTheSeasonsForEitherDayPartOrBoth) {
    area.operation(Season::Winter, DayPart::Day).MaxTemp = 20;
    area.operation(Season::Summer, DayPart::Day).MaxTemp = 30;
    area.operation(Season::Winter, DayPart::Night).MaxTemp = 10;
    area.operation(Season::Summer, DayPart::Night).MaxTemp = 40;
    classes.Kv_FikPartOfYear(DayPart::Day, 3) = 45;
    classes.Kv_FikPartOfYear(DayPart::Night, 3) = 10;
    // The last argument picks the day parts: 0 gives day then night, 1 day, 2 night, and 3 an
    // empty list.
    const std::vector<AdjacentOperation> both = CalcEff(area, classes, 3, 0);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_FLOAT_EQ(both[0].MaxTemp, 25);
    EXPECT_FLOAT_EQ(both[1].MaxTemp, 10);
    EXPECT_FLOAT_EQ(CalcEff(area, classes, 3, 1).at(0).MaxTemp, 25);
    EXPECT_FLOAT_EQ(CalcEff(area, classes, 3, 2).at(0).MaxTemp, 10);
    EXPECT_TRUE(CalcEff(area, classes, 3, 3).empty());
}
