#include "engine/supply/solar_cells_sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "climate/hourly_year.h"
#include "support/climates/climates.h"

namespace {

constexpr double pi = 3.1416;
double rad(double degrees) { return degrees * pi / 180; }
double deg(double radians) { return radians * 180 / pi; }

TEST(SolarCellSun, CoverTransmissionFollowsItsPolynomial) {
    struct Case {
        float angle, expected, tolerance;
    };
    // 1 - 8 z^5.9 - 0.25 z² + 7.25 z^5.99 with z = angle / 90
    for (const Case& c :
         {Case{0, 1, 1e-6f}, Case{90, 0, 1e-6f}, Case{-18, 1, 1e-6f}, Case{30, 0.970f, 0.002f},
          Case{60, 0.797f, 0.002f}, Case{84, 0.253f, 0.003f}, Case{85, 0.215f, 0.003f}})
        EXPECT_NEAR(PaneAngleTransmission(c.angle / 90, 0, 1), c.expected, c.tolerance) << c.angle;
}

TEST(SolarCellSun, DeclinationAndNoonHeight) {
    SolarPosition sun(57.7f);
    struct Case {
        int day;
        float declination;
    };
    for (const Case& c : {Case{172, 23.45f}, Case{1, -23.01f}, Case{81, 0}}) {
        sun.SetDeclination(c.day);
        EXPECT_NEAR(sun.Declination(), c.declination, 0.02) << c.day;
        EXPECT_NEAR(sun.SolarAltitude(12), 90 - std::abs(57.7f - sun.Declination()), 0.01) << c.day;
        EXPECT_FLOAT_EQ(sun.HourAngle(), 0);
    }
    sun.SetDeclination(1);
    EXPECT_EQ(sun.SolarAltitude(0), 0);  // midnight in winter
    EXPECT_FLOAT_EQ(sun.HourAngle(), -180);
    // Every day of March uses the declination of its first day, day 61 of a leap year.
    sun.SetJulianDay(2016, 3, 1);
    const float first = sun.Declination();
    sun.SetDeclination(61);
    EXPECT_FLOAT_EQ(sun.Declination(), first);
}

/// The difference of two angles folded into 0..180°, and 0 where they meet or lie half a turn apart.
TEST(SolarCellSun, AngleSumFoldsTheDifference) {
    struct Case {
        float first, second, expected;
    };
    for (const Case& c :
         {Case{10, 40, 30}, Case{30, 30, 0}, Case{0, 180, 0}, Case{20, 90, 70}, Case{10, 300, 70}})
        EXPECT_NEAR(AngleSum_Deg(c.first, c.second), c.expected, 0.01) << c.first << " " << c.second;
}

/// Fields seen at three hours, worked out by hand: the declination of the month's first day, the sun's height
/// from the hour angle, the angle folded from the height's distance to the tilt and the hour angle's to the
/// field's direction, the cover's transmission at that angle on the direct and the diffuse light as the file
/// holds them, and 0.79 of what the efficiencies take up. At nine in the morning the field facing west stands
/// some 130° from the sun and makes nothing, not even of the diffuse light.
TEST(SolarCellSun, FieldsAtThreeHoursAreTheFormulaWorkedByHand) {
    const ClimateClass& climate = shippedClimate("Göteborg");
    ASSERT_TRUE(climate.SVEBYFIL);
    const SVEBY16_ClimateClass& hours = *climate.SVEBYFIL;
    struct Field {
        int tilt, direction, sunnyHours;
    };
    for (const Field field : {Field{45, 0, 3}, Field{30, 90, 2}}) {
        SolarPanelData panel;
        panel.SolarArea = 60;
        panel.SolarInClin = static_cast<std::int16_t>(field.tilt);
        panel.SolarDirection = static_cast<std::int16_t>(field.direction);
        panel.SolarEfficiencyDirect = 0.18f;
        panel.SolarEfficiencyDiffuse = 0.15f;
        const PerHourOfYear<float> made = GetEnergy(panel, climate.Latitude, hours, 2016);

        struct Hour {
            int month, day, hour, dayOfYear;  // the day of the year of the month's first day, 2016
        };
        int checked = 0;
        for (const Hour& at : {Hour{6, 15, 12, 153}, Hour{4, 10, 9, 92}, Hour{9, 20, 15, 245}}) {
            const double declination = 23.45 * std::sin((at.dayOfYear + 284) * 2.0 / 365 * pi);
            const double omega = (at.hour - 12) * 15.0;
            const double phi = climate.Latitude;
            const double height = std::max(
                0.0, deg(std::asin(std::sin(rad(phi)) * std::sin(rad(declination)) +
                                   std::cos(rad(phi)) * std::cos(rad(omega)) * std::cos(rad(declination)))));
            const double difference = std::abs(height - field.tilt) - std::abs(omega - field.direction);
            const double theta = deg(std::acos(std::cos(rad(difference))));
            const double z = theta / 90;
            const double t =
                theta >= 85 ? 0 : 1 - 8 * std::pow(z, 5.9) - 0.25 * z * z + 7.25 * std::pow(z, 5.99);
            const DirectAndDiffuse sun = hours.radiation.Radiation_Clean(at.month, at.day, at.hour);
            const double expected = (sun.diffuse * 0.15 + sun.direct * 0.18) * t * 60 * 0.79;
            EXPECT_NEAR(made(at.month, at.day, at.hour), expected > 1 ? expected : 0, 1e-3 * expected + 1e-3)
                << field.direction << ": " << at.month << "-" << at.day << " " << at.hour;
            if (made(at.month, at.day, at.hour) > 100) ++checked;
        }
        EXPECT_EQ(checked, field.sunnyHours) << field.direction;
        // Nothing by night, and nothing on the 29th of February.
        EXPECT_EQ(made(6, 15, 0), 0);
        EXPECT_EQ(made(2, 29, 12), 0);
    }
}

TEST(SolarCellSun, DirectionsBeyondHalfATurnCountFromTheMorningSide) {
    SolarPanelData panel;
    for (auto [stored, angle] : {std::pair{270, -90}, {90, 90}, {-90, -90}, {180, 180}, {0, 0}}) {
        panel.SolarDirection = static_cast<std::int16_t>(stored);
        EXPECT_EQ(panelHourAngle(panel), angle) << stored;
    }
}

}  // namespace
