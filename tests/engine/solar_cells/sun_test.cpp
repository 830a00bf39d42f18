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

/// Fields seen at three hours, worked out by hand: the declination of the month's first day, the sun as a
/// vector from its hour angle, its incidence on the panel's normal, the cover's transmission on the direct
/// light projected onto the panel, the diffuse light of the sky that the panel sees, and 0.79 of what the
/// efficiencies take up. A field facing west gets the afternoon sun, not the morning's.
TEST(SolarCellSun, FieldsAtThreeHoursAreTheFormulaWorkedByHand) {
    const ClimateClass& climate = shippedClimate("Göteborg");
    ASSERT_TRUE(climate.SVEBYFIL);
    const SVEBY16_ClimateClass& hours = *climate.SVEBYFIL;
    struct Field {
        int tilt, direction;
    };
    for (const Field field : {Field{45, 0}, Field{30, 90}}) {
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
            const double delta = rad(23.45 * std::sin((at.dayOfYear + 284) * 2.0 / 365 * pi));
            const double omega = rad((at.hour - 12) * 15.0), phi = rad(climate.Latitude);
            // Towards the sun, in east, north and up.
            const double east = -std::cos(delta) * std::sin(omega);
            const double north =
                std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(omega);
            const double up =
                std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
            // The panel's normal, turned from the south towards the west by its direction.
            const double beta = rad(field.tilt), facing = rad(field.direction);
            const double cosTheta = up > 0
                                        ? -east * std::sin(beta) * std::sin(facing) -
                                              north * std::sin(beta) * std::cos(facing) + up * std::cos(beta)
                                        : 0;
            const double z = deg(std::acos(cosTheta)) / 90;
            const double t = cosTheta <= 0 || z >= 85.0 / 90
                                 ? 0
                                 : 1 - 8 * std::pow(z, 5.9) - 0.25 * z * z + 7.25 * std::pow(z, 5.99);
            const DirectAndDiffuse sun = hours.radiation.Radiation_Clean(at.month, at.day, at.hour);
            const double sky = (1 + std::cos(beta)) / 2;
            const double expected = (sun.diffuse * sky * 0.15 + sun.direct * cosTheta * t * 0.18) * 60 * 0.79;
            EXPECT_NEAR(made(at.month, at.day, at.hour), expected > 1 ? expected : 0, 2e-3 * expected + 1e-3)
                << field.direction << ": " << at.month << "-" << at.day << " " << at.hour;
            if (expected > 100) ++checked;
        }
        EXPECT_EQ(checked, 3) << "each hour should have sun";
        // Nothing by night, and nothing on the 29th of February.
        EXPECT_EQ(made(6, 15, 0), 0);
        EXPECT_EQ(made(2, 29, 12), 0);
    }
}

/// The sun at noon on midsummer in Luleå stands 47.9° high in the south: a roof of 30° facing south meets it
/// at 12.1°, one facing north at 72.1°, one facing west at the angle whose cosine is sin 47.9° cos 30°.
TEST(SolarCellSun, TheIncidenceIsTheAngleToThePanelsNormal) {
    SolarPosition sun(65.55f);
    sun.SetDeclination(172);
    const float height = sun.SolarAltitude(12);
    ASSERT_NEAR(height, 90 - 65.55f + 23.45f, 0.02);
    const auto angle = [&](float direction) {
        return deg(std::acos(sun.cosIncidence(height, 30, direction)));
    };
    EXPECT_NEAR(angle(0), 12.1, 0.05);
    EXPECT_NEAR(angle(180), 72.1, 0.05);
    EXPECT_NEAR(angle(90), deg(std::acos(std::sin(rad(47.9)) * std::cos(rad(30)))), 0.05);
    EXPECT_NEAR(angle(-90), angle(90), 0.01);
    // In the afternoon a field facing west is nearer the sun than one facing east.
    const float afternoon = sun.SolarAltitude(15);
    EXPECT_GT(sun.cosIncidence(afternoon, 30, 90), sun.cosIncidence(afternoon, 30, -90));
}

TEST(SolarCellSun, DirectionsBeyondHalfATurnCountFromTheMorningSide) {
    SolarPanelData panel;
    for (auto [stored, angle] : {std::pair{270, -90}, {90, 90}, {-90, -90}, {180, 180}, {0, 0}}) {
        panel.SolarDirection = static_cast<std::int16_t>(stored);
        EXPECT_EQ(panelHourAngle(panel), angle) << stored;
    }
}

}  // namespace
