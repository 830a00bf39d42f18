#include <gmock/gmock.h>

#include <cmath>

#include "engine/prepare/sun_angles.h"

TEST(SunAngles, WorkedExamplesAtSixtyNorth) {
    const float latitude = static_cast<float>(60 * 3.14 / 180);
    EXPECT_NEAR(SolarAltitude(12, 172, latitude), 0.9332, 1e-4);
    EXPECT_NEAR(Declination(1), -0.40162, 1e-5);
    EXPECT_EQ(ArcSin(1), 1.57F);
    EXPECT_EQ(ArcSin(-1), -1.57F);
    EXPECT_NEAR(ArcSin(0.5), 0.5236, 1e-4);
    EXPECT_FLOAT_EQ(ArcCos(0), 1.5707964F);
    EXPECT_FLOAT_EQ(ArcCos(0.5), 1.0471976F);
    EXPECT_DOUBLE_EQ(Radianer(180), 3.14);
    EXPECT_NEAR(ArcSinus(0.5), 30 * 3.1415926 / 3.14, 1e-3);  // degrees by the program's π
    EXPECT_FLOAT_EQ(Solar_Azimuth_Light(0, 0, 0, 0.3F, 7), 1);
    EXPECT_NEAR(SolarRad(172, 1367, static_cast<float>(Declination(172)), latitude) / 1e6, 41.37, 5e-3);
    EXPECT_NEAR(SolarRad(355, 1367, static_cast<float>(Declination(355)), latitude) / 1e6, 2.13, 5e-3);

    EXPECT_NEAR(TanAzimuth(0, 1, 0.5F), std::sin(0.5) / (std::sin(1.0) * std::cos(0.5)), 1e-6);
}

// The sun straight overhead or straight below gives a cosine of exactly 1 or -1, and single precision one a
// hair beyond: the arc functions give the angle at that end of their range, not a fault.
TEST(SunAngles, TheArcFunctionsAtAndJustBeyondTheEndsOfTheirRange) {
    const double quarterTurn = 90 * 3.1415926 / 3.14;  // degrees by the program's pi
    for (const double beyond : {0.0, 1e-7}) {
        EXPECT_NEAR(ArcSinus(1 + beyond), quarterTurn, 1e-3) << beyond;
        EXPECT_NEAR(ArcSinus(-1 - beyond), -quarterTurn, 1e-3) << beyond;
        EXPECT_FLOAT_EQ(ArcCos(1 + beyond), 0) << beyond;
        EXPECT_FLOAT_EQ(ArcCos(-1 - beyond), 3.1415927F) << beyond;
    }
}

TEST(SunAngles, DayTableFollowsItsWindow) {
    const DayTable midsummer = dayTable(172, 60, DayTable::Window::WholeDay, 0, false);
    EXPECT_NEAR(midsummer.radiation / 1e6, 41.37, 0.01);
    EXPECT_NEAR(midsummer.declination, 0.41, 0.005);
    EXPECT_NEAR(dayTable(355, 60, DayTable::Window::WholeDay, 0, false).radiation / 1e6, 2.13, 0.01);
    EXPECT_NEAR(midsummer.C(120), 1, 1e-6);  // noon: |cos of the surface angle|

    const DayTable daytime = dayTable(172, 60, DayTable::Window::Daytime, 0, false);
    EXPECT_EQ(daytime.A(50), 0.5F);  // outside 6:00 to 18:00
    EXPECT_EQ(daytime.D(50), 0);
    const DayTable winter = dayTable(355, 60, DayTable::Window::WholeDay, 0, false);
    EXPECT_EQ(winter.A(60), 0.1F);  // in the window, but the sun is down
    EXPECT_EQ(winter.D(60), 0);

    EXPECT_EQ(dayTable(172, 60, DayTable::Window::FirstSteps, 0, false).D(100), 0);
    const DayTable drawn = dayTable(172, 60, DayTable::Window::FirstSteps, DayTable::horizontal, true);
    EXPECT_NEAR(drawn.D(120), std::sin(drawn.alpha(120)), 1e-6);
    EXPECT_EQ(drawn.N(120), 1);  // the highest sun
    EXPECT_GT(drawn.FirstSunStep, 0);
}

TEST(SunAngles, FollowPiAsThreePointOneFour) {
    const float latitude = 0.9943333F;  // 57° at π = 3.14
    const float midsummer = static_cast<float>(Declination(172));
    const struct {
        const char* what;
        double value, expected, tolerance;
    } cases[] = {
        {"declination, day 355", Declination(355), -0.4090719, 1e-7},
        {"equation of time, day 1", EquationOfTime(1), -716267.07, 0.05},
        {"noon altitude at midsummer", Altitude(midsummer, latitude, 0), 0.9855211, 1e-7},
        {"the same from the solar time", SolarAltitude(12, 172, latitude), 0.9855211, 1e-7},
        {"sunset at the equator", SunsetAngle(midsummer, 0), 1.5707964, 1e-7},
        {"ArcSin(-0.5)", ArcSin(-0.5), -0.5235988, 1e-7},
        {"Grader(3.14)", Grader(3.14), 180, 1e-12},
        {"Cosinus(60)", Cosinus(60), 0.5004597, 1e-7},
        {"Sinus(30)", Sinus(30), 0.4997701, 1e-7},
        {"Tangus(45)", Tangus(45), 0.9992040, 1e-7},
        {"ArcSinus(0.5)", ArcSinus(0.5), 30.015217, 1e-5},
        {"extraterrestrial day at midsummer, MJ/m²", SolarRad(172, 1367, midsummer, latitude) / 1e6, 41.485,
         5e-3},
    };
    for (const auto& [what, value, expected, tolerance] : cases)
        EXPECT_NEAR(value, expected, tolerance) << what;
    // Beyond the polar circle the sun does not set at midsummer: half a turn, and none at midwinter.
    const float northOfTheCircle = static_cast<float>(Radianer(70));
    EXPECT_FLOAT_EQ(SunsetAngle(midsummer, northOfTheCircle), static_cast<float>(std::acos(-1.0)));
    EXPECT_EQ(SunsetAngle(static_cast<float>(Declination(355)), northOfTheCircle), 0);
}
