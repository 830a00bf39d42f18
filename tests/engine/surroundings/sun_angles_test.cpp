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

    EXPECT_NEAR(TanAzimuth(0, 1, 0.5F), std::sin(0.5) / (std::sin(1.0) * std::cos(0.5)), 1e-6);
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
