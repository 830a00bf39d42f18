// GCC takes the facade flags of a test made on the stack for unset when it inlines their list.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gmock/gmock.h>

#include <cmath>

#include "project/envelope/leakage/leakage_fit.h"
#include "project/envelope/leakage/pressure_test_leakage.h"
#include "project/envelope/leakage/wind_pressure.h"

namespace {

/// 500 m² of envelope, 400 m² of floor, 1000 m³, 6 m high, 20 K, 0.6 l/s·m² at 50 Pa, a normal location.
PressureTest plainTest() {
    PressureTest test;
    test.envelopeArea = 500;
    test.floorArea = 400;
    test.volume = 1000;
    test.height = 6;
    test.temperatureDifference = 20;
    test.flow = 0.6F;
    test.testPressure = 50;
    test.exposure = WindExposure::Normal;
    return test;
}

// Rounds as the user sees it, so the expectations can be two-decimal numbers: 32.317 becomes
// 32.32.
double shown(double value) { return shownLeakageValue(value); }

}  // namespace

// The pressure grows as C · Q^1.5, so a flow at another pressure is Qt · (p / 50)^(2/3): at 5 Pa
// 300.005 · 0.2154 = 64.63 l/s, of which half counts. Qt is 300.005 and not 300 because 0.00001 is
// added to the flow per m² before it is multiplied by 500.
TEST(PressureTestLeakage, NormalLocationWorkedByHand) {
    // Qt = 300.005 l/s, C = 50 / Qt^1.5 = 0.009622; pth = 0.0435 · 6 · 20 / 2 = 2.61 Pa;
    // Qw = (5 / C)^(2/3) / 2 = 32.317 l/s, Qwt = (7.61 / C)^(2/3) / 2 = 42.760 l/s.
    const auto result = pressureTestLeakage(plainTest());
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->wind.total, 32.317, 0.001);
    EXPECT_NEAR(result->windAndStack.total, 42.760, 0.001);
    // Air changes per hour are l/s · 3.6 / volume: 32.317 · 3.6 / 1000 = 0.116 and 42.760 · 3.6 /
    // 1000 = 0.154. The area figures divide the same totals by 500 and 400 m².
    EXPECT_EQ(shown(result->wind.airChanges), 0.12);
    EXPECT_EQ(shown(result->windAndStack.airChanges), 0.15);
    EXPECT_EQ(shown(result->wind.perEnvelopeArea), 0.06);
    EXPECT_EQ(shown(result->windAndStack.perEnvelopeArea), 0.09);
    EXPECT_EQ(shown(result->wind.perFloorArea), 0.08);
    EXPECT_EQ(shown(result->windAndStack.perFloorArea), 0.11);
    EXPECT_EQ(shown(result->wind.total), 32.32);
    EXPECT_EQ(shown(result->windAndStack.total), 42.76);
}

TEST(PressureTestLeakage, ExposuresAndUnits) {
    PressureTest windy = plainTest();
    windy.exposure = WindExposure::Windy;
    const auto atTen = pressureTestLeakage(windy);
    // A windy location counts as 10 Pa: 300.005 · (10 / 50)^(2/3) / 2 = 51.3 l/s, or 0.18 air
    // changes.
    EXPECT_EQ(shown(atTen->wind.airChanges), 0.18);
    EXPECT_EQ(shown(atTen->windAndStack.airChanges), 0.22);

    PressureTest asTest = plainTest();
    asTest.exposure = WindExposure::AsAtTest;  // the whole envelope at 50 Pa gives back the test flow
    const auto atTest = pressureTestLeakage(asTest);
    // Nothing is halved here: 300.005 · 3.6 / 1000 = 1.08.
    EXPECT_EQ(shown(atTest->wind.airChanges), 1.08);
    EXPECT_NEAR(atTest->wind.total, 300.005, 1e-6);  // the test flow itself

    PressureTest hourly = plainTest();  // 0.6 l/s is 2.16 m³/h
    hourly.flow = 2.16F;
    hourly.flowUnit = PressureTestFlowUnit::CubicMetresPerHourAndEnvelopeArea;
    const auto inCubicMetres = pressureTestLeakage(hourly);
    EXPECT_EQ(shown(inCubicMetres->wind.airChanges), 0.12);
    EXPECT_EQ(shown(inCubicMetres->windAndStack.airChanges), 0.15);
    // The flow per area comes back in the unit of the input, 32.317 · 3.6 / 500 = 0.23 m³/h, while
    // the air changes stay the same as for the test in l/s.
    EXPECT_EQ(shown(inCubicMetres->wind.perEnvelopeArea), 0.23);
    EXPECT_EQ(shown(inCubicMetres->windAndStack.perEnvelopeArea), 0.31);

    PressureTest whole = plainTest();  // 300 l/s for the whole building is the same test
    whole.flow = 300;
    whole.flowUnit = PressureTestFlowUnit::LitresPerSecond;
    EXPECT_NEAR(pressureTestLeakage(whole)->wind.total, 32.317, 0.001);

    PressureTest still = plainTest();  // no stack without height
    still.height = 0;
    const auto level = pressureTestLeakage(still);
    EXPECT_DOUBLE_EQ(level->wind.total, level->windAndStack.total);
}

TEST(PressureTestLeakage, InvalidInputGivesNothing) {
    // Each change is made to a fresh plain test, so a refusal can only come from the one value
    // that was altered.
    const auto with = [](auto change) {
        PressureTest test = plainTest();
        change(test);
        return pressureTestLeakage(test).has_value();
    };
    EXPECT_FALSE(with([](PressureTest& t) { t.testPressure = 0; }));
    EXPECT_FALSE(with([](PressureTest& t) { t.flow = 0; }));
    EXPECT_TRUE(with([](PressureTest& t) { t.flow = 0.001F; }));  // 0.00101 > 0.001
    EXPECT_FALSE(with([](PressureTest& t) { t.envelopeArea = -10; }));
    EXPECT_FALSE(with([](PressureTest& t) {
        t.exposure = WindExposure::OwnValue;
        t.ownWindPressure = -10;
    }));
    EXPECT_TRUE(with([](PressureTest& t) { t.volume = t.floorArea = t.envelopeArea = 0; }));  // read as 1
    // Invalid input must also pass through the step that makes the stored leakage, as an empty
    // result and not as a leakage of zeros.
    EXPECT_FALSE(leakageFromPressureTest([] {
        PressureTest test = plainTest();
        test.flow = 0;
        return test;
    }()));
}

TEST(PressureTestLeakage, StoredLeakageHoldsAtTwentyKelvin) {
    const Leakage leakage = *leakageFromPressureTest(plainTest());
    EXPECT_FLOAT_EQ(leakage.Bv_Leaking, 0.12F);
    EXPECT_FLOAT_EQ(leakage.Bv_Leaking2, 0.15F);
    // The factor is worked out from the two rounded air changes. The unrounded ones, 0.1539 and
    // 0.1163, would give about 7.2 instead of 5.59, and the stored three values would no longer
    // agree with each other.
    EXPECT_NEAR(leakage.Bv_Leakfakt, (0.15 / 0.12 - 1) / std::sqrt(20.0) * 100, 0.001);  // 5.590

    PressureTest warmer = plainTest();  // a test looked at over 5 K still stores the leakage at 20 K
    warmer.temperatureDifference = 5;
    EXPECT_FLOAT_EQ(leakageFromPressureTest(warmer)->Bv_Leaking2, 0.15F);
    // At 5 K the stack adds only 0.0435 · 6 · 5 / 2 = 0.65 Pa, which shows as 0.13. So the stored
    // 0.15 above cannot have come from the test's own temperature difference.
    EXPECT_LT(shown(pressureTestLeakage(warmer)->windAndStack.airChanges), 0.15);
}

TEST(LeakageFit, MeasurementPairs) {
    struct Case {
        LeakageMeasurement first, second;
        float base, factor, atTwenty;
        bool plausible;
    };
    // The fit is n = base · (1 + factor / 100 · √ΔT). In the first case ΔT is 12 and 32 K: the
    // slope is 0.04 / (5.657 - 3.464) = 0.01824, the base 0.34 - 3.464 · 0.01824 = 0.277 and the
    // factor 6.59. A leakage that falls with ΔT is still fitted but marked implausible. Two
    // measurements without any difference give their mean, 0.4, while two at the same non-zero
    // difference give zeros.
    const Case cases[] = {
        {{10, 22, 0.34}, {-10, 22, 0.38}, 0.277F, 6.590F, 0.358F, true},
        {{-10, 22, 0.38}, {10, 22, 0.34}, 0.277F, 6.590F, 0.358F, true},  // either order
        {{22, 22, 0.3}, {-10, 22, 0.4}, 0.3F, 5.893F, 0.379F, true},
        {{10, 22, 0.40}, {-10, 22, 0.38}, 0.432F, -2.113F, 0.391F, false},
        {{22, 22, 0.3}, {20, 20, 0.5}, 0.4F, 0, 0.4F, false},
        {{22, 22, 0}, {-10, 22, 0.4}, 0, 0, 0, false},   // no base to grow from
        {{10, 22, 0.3}, {34, 22, 0.4}, 0, 0, 0, false},  // the same difference twice
    };
    for (const Case& c : cases) {
        const LeakageFit fit = FitLeakageFactors(c.first, c.second);
        EXPECT_FLOAT_EQ(fit.baseAirChanges, c.base) << c.first.outdoorTemp << ' ' << c.first.airChanges;
        EXPECT_FLOAT_EQ(fit.factor, c.factor) << c.first.outdoorTemp << ' ' << c.first.airChanges;
        EXPECT_FLOAT_EQ(fit.airChangesAtTwenty, c.atTwenty) << c.first.outdoorTemp;
        EXPECT_EQ(fit.plausible, c.plausible) << c.first.outdoorTemp << ' ' << c.first.airChanges;
    }
    const LeakageFit warmer = FitLeakageFactors({30, 22, 0.34}, {-10, 22, 0.38});  // 8 K, as at 14 °C
    const LeakageFit colder = FitLeakageFactors({14, 22, 0.34}, {-10, 22, 0.38});
    // Only the size of the difference counts, so 8 K warmer outdoors and 8 K colder must give
    // exactly the same fit.
    EXPECT_EQ(warmer.baseAirChanges, colder.baseAirChanges);
    EXPECT_EQ(warmer.factor, colder.factor);

    const LeakageFit fit = FitLeakageFactors({10, 22, 0.34}, {-10, 22, 0.38});
    // The tolerance leaves room for the rounding of base and factor: 0.277 · (1 + 0.0659 · 3.464)
    // = 0.3402.
    EXPECT_NEAR(leakageOfFit(fit, 12), 0.34, 0.001);  // the curve passes through both measurements
    EXPECT_NEAR(leakageOfFit(fit, 32), 0.38, 0.001);
}

TEST(WindPressure, WallFormFactorByAngle) {
    const std::pair<float, float> cases[] = {
        {0, 0.4F},
        {45, 0.11F},
        {90, -0.3F},
        {135, -0.35F},
        {180, -0.36F},
        {-45, 0.12F},
        {-90, -0.34F},
        {-135, -0.35F},
        {-180, -0.2F},
        {540, -0.36F},
        {-540, -0.2F},
        {181, -0.35F + (-0.2F + 0.35F) * 44 / 45},  // reduced to −179°: the value jumps at ±180°
        {67.5F, 0.11F - 0.41F * std::pow(0.5F, 10.0F)}};
    for (auto [angle, expected] : cases) {
        // The function writes the reduced angle back into its argument; the copy keeps the case's
        // own angle for the failure message.
        float reduced = angle;
        EXPECT_NEAR(SetFormFactorWall(reduced), expected, 1e-5) << angle;
    }
    float angle = 181;
    SetFormFactorWall(angle);
    // Whole turns are taken off until the angle lies within ±180°: 181 - 360 = -179. Both ends of
    // that range are kept as they are, since 180° gives -0.36 and -180° gives -0.2.
    EXPECT_FLOAT_EQ(angle, -179);
    angle = 85.5F;
    // Between 45° and 90° the value follows a tenth power: (85.5 - 45) / 45 = 0.9, 0.9^10 = 0.349
    // and 0.11 - 0.41 · 0.349 = -0.033.
    EXPECT_NEAR(SetFormFactorWall(angle), -0.033, 0.001);
}

TEST(WindPressure, RoofFormFactorByPitchAndDirection) {
    EXPECT_NEAR(RoofFormFactor(1, 49.999F, 0), 0.2997, 0.0005);
    EXPECT_NEAR(RoofFormFactor(1, 49.999F, 45), -0.5, 0.0005);
    // A pitch of exactly 50° has a value of its own that fits neither side: 0.30 just below, -0.35
    // at 50° and 0.17 at 51°. A change of the comparison from < to <= would show here.
    EXPECT_NEAR(RoofFormFactor(1, 50, 0), -0.35, 1e-6);
    EXPECT_NEAR(RoofFormFactor(1, 50, 45), -0.45, 1e-6);
    EXPECT_NEAR(RoofFormFactor(1, 51, 0), 0.1686, 0.0005);
    EXPECT_NEAR(RoofFormFactor(1, 51, -45), -0.0005, 0.0005);
    EXPECT_NEAR(RoofFormFactor(1, 90, 0), 0.4, 1e-6);
    EXPECT_NEAR(RoofFormFactor(1, 90, 45), 0.2, 1e-6);
    EXPECT_NEAR(RoofFormFactor(2, 49.999F, 0), -0.45, 0.0005);
    EXPECT_NEAR(RoofFormFactor(2, 49.999F, 45), -0.483, 0.0005);
    EXPECT_NEAR(RoofFormFactor(2, 50, 0), -0.5, 1e-6);
    EXPECT_NEAR(RoofFormFactor(2, 90, 0), -0.2, 1e-6);
    EXPECT_NEAR(RoofFormFactor(2, 90, 45), -0.3, 1e-6);
    // With the wind along 90° or -90° the pitch no longer matters, and both values of the first
    // argument give -0.6.
    for (float pitch : {5.0F, 40.0F, 70.0F}) {
        EXPECT_NEAR(RoofFormFactor(1, pitch, 90), -0.6, 1e-6);
        EXPECT_NEAR(RoofFormFactor(2, pitch, -90), -0.6, 1e-6);
    }
}

TEST(WindPressure, EnvelopeWorkedExample) {
    const auto factors = automaticFormFactors(20, 45, 45, 20);
    EXPECT_THAT(factors, testing::ElementsAre(0.27, -0.27, -0.32, 0.12, -0.14, -0.45, 0.0));
    const std::array<double, envelopeParts> shares{100, 100, 100, 100, 50, 50, 0};

    // With the speed as given, every part sees 1.2 · 5² / 2 = 15 Pa times its form factor.
    const EnvelopePressures given = EnvelopePressure(5, 8, 100, Terrain::GivenSpeed, factors, shares);
    const double expected[] = {4.05, -4.05, -4.80, 1.80, -2.10, -6.75};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(*given.part[i], expected[i], 1e-5) << i;
    // The seventh part has no area and gets no pressure at all, rather than a pressure of 0.
    EXPECT_FALSE(given.part[6]);
    // The inside pressure is the mean of the outside pressures weighted by area: -0.6 Pa from the
    // four parts of 100 m² and -0.885 Pa from the two of 50 m².
    const double inside = 15 * (0.27 - 0.27 - 0.32 + 0.12) * 100 / 500 + 15 * (-0.14 - 0.45) * 50 / 500;
    EXPECT_NEAR(given.inside, inside, 1e-5);  // −1.485 Pa
    double difference = 0;
    for (int i = 0; i < 6; ++i) difference += shares[i] * std::abs(expected[i] - inside) / 500;
    EXPECT_NEAR(given.difference, difference, 1e-5);
    // The weighted mean of the distances to the inside pressure is 2.94 + 0.588 = 3.528 Pa.
    EXPECT_EQ(std::round(given.difference * 10) / 10, 3.5);

    // Open level terrain lowers the wind pressure for all parts alike, to about 0.70 of that at
    // the given speed: 4.05 becomes 2.84 and -6.75 becomes -4.74.
    const EnvelopePressures open = EnvelopePressure(5, 8, 100, Terrain::OpenLevel, factors, shares);
    const double openExpected[] = {2.84, -2.84, -3.37, 1.26, -1.47, -4.74};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(*open.part[i], openExpected[i], 0.005) << i;
    EXPECT_NEAR(open.difference, 2.5, 0.05);
    EXPECT_NEAR(std::abs(open.inside), 1.0, 0.05);
}
