/*
 * Checks the calculation against physical expectations rather than stored figures. Each test
 * starts from a fresh office of one system type, changes one kind of input, calculates again and
 * compares yearly sums, so the direction of a change matters more than its size. Tests that
 * compare several runs of heat need fix the air flows first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/calculate.h"
#include "finite_run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;

/// An office of each system type, with and without weekends of their own.
class EverySystem : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    // Members are initialized in the order they are declared, so type must stay ahead of office,
    // which is built from it.
    const SystemType type = static_cast<SystemType>(std::get<0>(GetParam()));
    Project office = ventilatedOffice(type, std::get<1>(GetParam()));
    const ClimateClass& site = shippedClimate("Göteborg");

    // Sets the largest supply flow and Bv_HygienFlow to the same value, 1, leaving no span between
    // these two settings. Call it before the first calculation of a comparison.
    void fixAirFlows() {
        for (ClimateControl& control : office.control) {
            control.flows.Bv_SupplyAirFlow_Max = 1;
            control.flows.Bv_HygienFlow.fill(1);
        }
    }

    /// Applies each of the rising `steps` in turn, and gives the need of heat after each, kWh.
    std::vector<float> heatAfter(std::initializer_list<float> steps,
                                 const std::function<void(float)>& apply) {
        std::vector<float> heat;
        for (float step : steps) {
            // The change stays in office for the following steps, so `apply` must set a value
            // outright; scaling the old one would accumulate.
            apply(step);
            heat.push_back(yearlyHeatKwh(calculate(office, site)));
        }
        return heat;
    }
};

// Equal neighbours pass: {5, 5, 3} is accepted, {5, 3, 4} is not.
bool neverRises(const std::vector<float>& values) { return std::ranges::is_sorted(values, std::greater{}); }

}  // namespace

TEST_P(EverySystem, GivesFiniteFiguresWithinItsSetPoints) {
    // Inside a test body a bare Run would name a member of testing::Test, hence the leading
    // colons.
    const ::Run run = calculate(office, site);
    EXPECT_TRUE(allFinite(run));
    for (Term term : {Term::HeatRad, Term::HeatBatt, Term::HeatHX, Term::CoolTotal, Term::FanPart})
        EXPECT_GE(yearlyKwh(run, term), 0);

    const SystemTables& system = run.day(DayType::Workday).system;
    for (DayPart part : dayParts) {
        float hours = 0;
        for (int c : tempClasses) {
            // The margin of 0.01 absorbs rounding: 19.995 passes, 19.98 fails.
            EXPECT_GE(system.Lv_ClassIndoorTemp(part, c), 20 - 0.01f);
            hours += system.Lv_IndoorTempFreq(part, c);
        }
        // The classes share out the hours of the day part, so their frequencies must add up to it.
        EXPECT_NEAR(hours, run.statistics.Kv_PartHours(part), 0.1);
    }
}

TEST_P(EverySystem, NeedsLessHeatWithMoreInsulation) {
    fixAirFlows();
    const auto heat = heatAfter({1, 0.5f, 0.2f, 0.18f, 0.1f}, [&](float uValue) {
        for (Wall& wall : office.building.walls.Bv_Wall) wall.uValue = uValue;
    });
    EXPECT_TRUE(neverRises(heat)) << testing::PrintToString(heat);
    // A flat stretch between neighbouring steps is allowed, but the two ends must differ.
    EXPECT_LT(heat.back(), heat.front());
}

TEST_P(EverySystem, NeverNeedsMoreHeatWithMoreRecovery) {
    fixAirFlows();
    const auto heat = heatAfter({0, 40, 70, 72, 95}, [&](float efficiency) {
        for (ClimateControl& control : office.control) control.recovery.Bv_Verkningsgrad = efficiency;
    });
    EXPECT_TRUE(neverRises(heat)) << testing::PrintToString(heat);
    // Depends on the order of the enumerators in SystemType: a type inserted between these two
    // counts as recovering heat.
    const bool recovers = type >= SystemType::ConstantAirVolume && type <= SystemType::WaterBorneCooling;
    // For the other types this demands no change at all: a series that never rises and does not
    // end lower is constant.
    EXPECT_EQ(heat.back() < heat.front(), recovers);
}

TEST_P(EverySystem, NeedsLessHeatOnAMilderSite) {
    fixAirFlows();
    std::vector<float> heat;
    // Ordered from the coldest site to the mildest; another order would break the check below.
    for (const char* name : {"Kiruna", "Umeå", "Stockholm", "Malmö"})
        heat.push_back(yearlyHeatKwh(calculate(office, shippedClimate(name))));
    EXPECT_TRUE(neverRises(heat)) << testing::PrintToString(heat);
}

TEST_P(EverySystem, WithWindowsOnTheEastAloneAnswersToTheEastHorizon) {
    office.building.windows.Bv_Window.fill({});
    office.building.windows.Bv_Window(Facade::East).area = 60;
    // Shades a copy, so the open, east and west runs differ only in the obstacle. The spans mirror
    // each other: -150 to -30 is centred on -90, 30 to 150 on 90.
    const auto behindObstacle = [&](float from, float to) {
        Project shaded = office;
        shaded.buildingHorizon.EditData = true;
        shaded.buildingHorizon.AddPart({.AngleLow = from,
                                        .AngleHigh = to,
                                        .TopAngleLow = 60,
                                        .TopAngleHigh = 60,
                                        .OpacBottomAngleLow = 1,
                                        .OpacBottomAngleHigh = 1,
                                        .OpacTopAngleLow = 1,
                                        .OpacTopAngleHigh = 1});
        return calculate(shaded, site);
    };
    const ::Run open = calculate(office, site), east = behindObstacle(-150, -30),
                west = behindObstacle(30, 150);

    const float sun = yearlyKwh(open, Term::SolarPart);
    // With 1000 kWh of sun in the open, the eastern obstacle must leave less than 600, while the
    // western one may shift it by 20 at most.
    EXPECT_LT(yearlyKwh(east, Term::SolarPart), 0.6 * sun);
    EXPECT_NEAR(yearlyKwh(west, Term::SolarPart), sun, 0.02 * sun);
    EXPECT_GT(yearlyHeatKwh(east), yearlyHeatKwh(west));

    const auto loss = [&](Element element) {
        return open.RunResult.Transmission(HeatFlow::Out, element).Ene(WholeDay);
    };
    EXPECT_FLOAT_EQ(loss(Element::WindowEast), loss(Element::Windows));
    EXPECT_EQ(loss(Element::WindowWest), 0);
    EXPECT_LT(loss(Element::WallEast), loss(Element::WallWest));
}

// The losses are found apart from the need of heat, so their agreement checks both. Fans and moisture are
// left out: the air path accounts for only part of the fans' work, and condensed water is no loss of the
// building's.
TEST_P(EverySystem, NearlyBalancesBeforeItIsClosed) {
    for (ClimateControl& control : office.control) control.fans.Bv_Fantal = 0;
    // The site is a shared constant, so the moisture setting is changed in a copy.
    ClimateClass drySite = site;
    drySite.Fuktkompensering = 0;
    const ::Run run = calculate(office, drySite);
    const ResultatClass& year = run.RunResult;
    const float losses = year.Transmission(HeatFlow::Out, Element::Total).Ene(WholeDay) +
                         year.Vent(HeatFlow::Out).Ene(WholeDay) + year.OfriVent(HeatFlow::Out).Ene(WholeDay);
    // With losses of 20000 the correction must stay below 1000, whichever its sign.
    EXPECT_LT(std::abs(run.closingCorrection), 0.05 * losses);
}

// Range leaves out its end, so the types are 0 to 5; with both weekend choices each test runs 12
// times.
INSTANTIATE_TEST_SUITE_P(Physics, EverySystem, testing::Combine(testing::Range(0, 6), testing::Bool()));
