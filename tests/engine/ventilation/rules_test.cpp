#include <gtest/gtest.h>

#include <map>

#include "engine/calculate.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/fan_power.h"
#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/indoor_frequency.h"
#include "engine/ventilation/leakage.h"
#include "engine/ventilation/supply_air_rules.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

using enum DayPart;

TEST(Leakage, GrowsWithTheStackEffectOrFollowsTheAiringLine) {
    Project box = plainBox({.airChanges = 0.5f});
    const auto airChanges = [&](double difference) {
        return LeakageLossFactor(box, DayType::Workday, Day, difference, 0) / (250 * 1215.6 / 3600);
    };
    box.building.leakage.Bv_Leakfakt = 10;
    ClimateControl& control = box.control(DayType::Workday);
    NaturalAiring& airing = control.fans.Bv_Details.naturalAiring = {true, 2, 10, {0.5f, 0}, {2, 0}};
    EXPECT_NEAR(airChanges(-16), 0.7, 1e-5);

    control.Bv_Systemval = SystemType::NaturalDraught;
    EXPECT_NEAR(airChanges(6), 1.25, 1e-5);
    EXPECT_NEAR(airChanges(20), 3.875, 1e-5);
    EXPECT_NEAR(airChanges(0), 2, 1e-5);
    std::swap(airing.airChange1, airing.airChange2);
    EXPECT_EQ(airChanges(20), 0);
}

TEST(DesignLosses, LeakAtTheHighestAllowedTemperatureOrAtTheLowestWithoutOne) {
    Project box = plainBox({.airChanges = 0.5f});
    box.building.leakage.Bv_Leakfakt = 10;
    const int c = 40;  // 20 °C outdoors
    const EnvelopeUA ua{.wallsAndRoof = 100};
    struct Case {
        PerDayPart<float> highest, lowest;
        PerDayPart<double> airChanges;  ///< 0.5 · (1 + 10 % of the root of the difference to 20 °C), 1/h
    };
    for (const Case& k : {Case{{26, 30}, {20, 16}, {0.622474, 0.658114}},  // at 26 and 30 °C
                          {{60, 60}, {20, 16}, {0.773861, 0.773861}},      // cut to 50 °C
                          {{100, 24}, {21, 17}, {0.55, 0.586603}},         // no upper limit by day
                          {{18, 18}, {20, 19}, {0.5, 0.55}}}) {            // held at the lowest
        DayTypeTables tables;
        for (DayPart part : dayParts) {
            tables.setPoints.Lv_InDoorTemp_Max(part, c) = k.highest(part);
            tables.setPoints.Lv_InDoorTemp_Min(part, c) = k.lowest(part);
        }
        setDesignLossCoeffs(box, DayType::Workday, ua, tables, c);
        for (DayPart part : dayParts) {
            const double expected =
                (100 + k.airChanges(part) * 250 * 1215.6 / 3600) / box.building.Bv_Totalyta;
            EXPECT_NEAR(tables.system.Lv_LossCoeff(part, c), expected, 1e-5) << k.highest(Day);
            EXPECT_NEAR(tables.system.Lv_InvLossCoeff(part, c), 1 / expected, 1e-4);
        }
    }
}

TEST(FlowRules, ConstantVolumeHasStepsAControlLineAndNightOperation) {
    ClimateControl control;
    AirFlowSettings& flows = control.flows;
    flows = {.Bv_SupplyAirFlow_Dim = 3,
             .Bv_MinFlow = 1,
             .Bv_HygienFlow = {0.5f, 0.2f},
             .Bl_TwoFlow = true,
             .Bv_DFlowBreak = 5};
    EXPECT_EQ(SupplyFlowAtTemp(control, {Day, 4.9f}), 1);
    EXPECT_EQ(SupplyFlowAtTemp(control, {Night, 5, 0.5f}), 1.5f);

    flows.Bv_NightOnlyLowFlow = true;
    EXPECT_EQ(SupplyFlowAtTemp(control, {Day, 0}), 3);
    EXPECT_EQ(SupplyFlowAtTemp(control, {Night, 20}), 1);

    flows.byOutdoorTemp = {.inUse = true, .tempAtMinFlow = 20, .tempAtFullFlow = 0};
    for (const auto& [outdoor, flow] : {std::pair{-5.f, 3.f}, {10, 2}, {25, 1}})
        EXPECT_EQ(SupplyFlowAtTemp(control, {Day, outdoor}), flow);

    control.fans.Bv_NightFan = false;
    control.fans.Bl_CavChoice = true;
    EXPECT_EQ(SupplyFlowAtTemp(control, {Day, 10}), 0);
    EXPECT_EQ(SupplyFlowAtTemp(control, {Night, 10, 0.5f}), 0.2f);
    EXPECT_EQ(SupplyFlowAtTemp(control, {Night, 10, 0.5f, true}), 3);
}

TEST(SupplyAirRules, FollowTheLawOnlyAsFarAsTheUnitCanCool) {
    struct Case {
        bool chiller, atNight, temperatureControl;
        float high;
        DayPart part;
        float outdoor, expected;
    };
    // The law runs from 18 °C at 16 °C outdoors to 16 °C at 20 °C.
    for (const Case& c : {Case{true, true, false, 18, Day, -5, 18},
                          {true, true, false, 18, Night, 18, 17},
                          {true, false, false, 18, Night, 25, 25},
                          {true, false, false, 18, Night, 5, 16},
                          {false, false, true, 18, Day, 17, 17.5f},
                          {false, false, true, 18, Day, 25, 25},
                          {false, true, false, 18, Day, 17, 18},
                          {true, true, false, -999, Day, 20, 21}}) {
        ClimateControl control;
        control.cooling = {.Bl_AC = c.chiller, .Bl_ACnight = c.atNight};
        control.supplyAir = {.Bv_SupplyAirTemp_high = c.high, .temperatureControl = c.temperatureControl};
        EXPECT_FLOAT_EQ(controlledSupplyTemp(control, {c.part, c.outdoor, c.outdoor}), c.expected)
            << c.outdoor;
    }
}

TEST(SupplyAirRules, NightCoolingTakesNoUpperLimitFromASystemThatHasNone) {
    const ActiveNightCooling withChiller{.UseCoolingset = true};
    EXPECT_EQ(limitedForNightCooling({}, withChiller, 10), 16);
    EXPECT_EQ(limitedForNightCooling({}, withChiller, 22), 18);
    EXPECT_EQ(limitedForNightCooling({}, {}, 22), 22);
    EXPECT_EQ(limitedForNightCooling({.Bv_SupplyAirTemp_high = -999}, withChiller, 22), 22);
}

TEST(IndoorFrequency, CountsEachHourOnceEvenIfTheMeanLiesOutsideTheSwing) {
    const auto run = std::make_unique<::Run>(calculate(plainBox(), climateAt({0})));
    DayTypeTables& tables = run->day(DayType::Workday);
    SystemTables& system = tables.system;
    system.lowestIndoorTemp(0) = 22;
    system.highestIndoorTemp(0) = 24;
    system.Lv_ClassIndoorTemp(Day, 0) = 21;
    system.Lv_ClassIndoorTemp(Night, 0) = 22.5f;  // half the night on its way, half at the lowest
    Dr_IndoorTempFreq(system, run->statistics, tables.setPoints, 20);
    EXPECT_NEAR(system.Lv_IndoorTempFreq(Day, 44), 3650, 0.1);
    EXPECT_NEAR(system.Lv_IndoorTempFreq(Night, 44), 5110 / 2, 0.1);

    system.highestIndoorTemp(0) = system.Lv_ClassIndoorTemp(Day, 0) = INFINITY;  // absurd inputs can do that
    Dr_IndoorTempFreq(system, run->statistics, tables.setPoints, 20);
    EXPECT_EQ(system.Lv_IndoorTempFreq(Day, TempClasses::last), 3650);
}

TEST(IndoorFrequency, SpreadsTheSwingInHourStepsAndRanksOutdoorOnIndoor) {
    EXPECT_EQ(IndoorTempToClass(49.7), 99);
    EXPECT_EQ(IndoorTempToClass(49.71), 100);
    EXPECT_EQ(IndoorTempToClass(-0.3), -1);

    // One class of 3650 day and 5110 night hours, the room between 20 and 24 °C.
    const auto run = std::make_unique<::Run>(calculate(plainBox(), climateAt({0})));
    DayTypeTables& tables = run->day(DayType::Workday);
    SystemTables& system = tables.system;
    system.lowestIndoorTemp(0) = 20;
    system.highestIndoorTemp(0) = 24;
    system.Lv_ClassIndoorTemp(Day, 0) = 23;    // three quarters: five steps of 365 h, five hours at 24 °C
    system.Lv_ClassIndoorTemp(Night, 0) = 21;  // a quarter: seven steps of 365 h, seven hours at 20 °C
    Dr_IndoorTempFreq(system, run->statistics, tables.setPoints, 20);
    // Day steps at 20.8, 21.6 … 24.0 °C; night steps at 20 + 4 i / 7 °C.
    const std::map<int, float> day{{40, 0},   {41, 0},   {42, 365}, {43, 365}, {44, 0},
                                   {45, 365}, {46, 365}, {47, 0},   {48, 2190}};
    const std::map<int, float> night{{40, 2555}, {41, 365}, {42, 365}, {43, 365}, {44, 0},
                                     {45, 365},  {46, 365}, {47, 365}, {48, 365}};
    for (const auto& [indoor, hours] : day) EXPECT_NEAR(system.Lv_IndoorTempFreq(Day, indoor), hours, 0.01);
    for (const auto& [indoor, hours] : night)
        EXPECT_NEAR(system.Lv_IndoorTempFreq(Night, indoor), hours, 0.01);

    // Below the site's class no outdoor share is reached, so the room is at its lower limit there; from it on
    // all outdoor hours are passed, and so are all indoor hours only at the warmest indoor class, 24 °C.
    for (DayPart part : dayParts) {
        EXPECT_EQ(system.Lv_SortedIndoorTemp(part, -1), tables.setPoints.Lv_InDoorTemp_Min(part, -1));
        EXPECT_EQ(system.Lv_SortedIndoorTemp(part, 0), 24);
        EXPECT_EQ(system.Lv_SortedIndoorTemp(part, TempClasses::last), 24);
    }
}

TEST(FanPower, FollowsItsCurveAndThePreviewShowsTheSame) {
    using enum FanCurveKind;
    struct Case {
        FanCurveKind curve;
        float flow, sfp;
    };
    for (const Case& c : {Case{Linear, 0.25f, 1},
                          {Linear, 1.25f, 1.5f},
                          {Linear, 3, 2},
                          {GuideVaneWithFloor, 1.25f, 1.5f},
                          {SpeedControlledWithFloor, 1.25f, 1.35355f},
                          {SpeedControlledTypical, 1, 0.35355f},
                          {GuideVaneTypical, 0.2f, 2 * (0.01f + 0.32f)},
                          {GuideVaneTypical, 0.02f, 3},
                          {Standard, 0.5f, 1},
                          {Constant, 0.5f, 2}}) {
        const FanLaw fans{c.curve, 2, 2, 0.5f, 1, 3, true, 1.5f};
        EXPECT_NEAR(CalcFanFlowEquivalent(fans, c.flow) * fans.designSfp, c.sfp * c.flow, 1e-4)
            << static_cast<int>(c.curve);
        EXPECT_NEAR(GetSFP_foraflow(fans, c.flow), c.sfp, 1e-4) << static_cast<int>(c.curve);
        EXPECT_EQ(GetSFP_foraflow(fans, 0), 2);
    }

    // A design flow below the break point leaves no way between them: above the break flow the fan runs at
    // its break SFP, where the share of the way, (3 − 2) / (1 − 2), is negative and has no power of 1.5.
    for (FanCurveKind curve : {SpeedControlledWithFloor, GuideVaneWithFloor}) {
        const FanLaw reversed{curve, 1, 2, 2, 1, 3, true, 1.5f};
        EXPECT_EQ(GetSFP_foraflow(reversed, 3), 1) << static_cast<int>(curve);
    }

    // The base flow belongs to the whole day's design flow; a scheduled day part may have less.
    FanLaw scheduled{
        .designFlow = 0.1f, .designSfp = 2, .variableFlow = true, .exponent = 1.5f, .baseFlow = 0.2f};
    for (float flow : {0.05f, 0.1f, 0.4f})
        EXPECT_FLOAT_EQ(CalcFanFlowEquivalent(scheduled, flow), 0.1f) << flow;
}

TEST(DesignFlow, AFlowTooSmallToDivideByIsLiftedTo1e12) {
    Project office = ventilatedOffice(SystemType::ConstantAirVolume);
    AirFlowSettings& flows = office.control(DayType::Workday).flows;
    flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    flows.Bv_SupplyAirFlow_Max = flows.Bv_SupplyAirFlow_Dim = 1e-20f;
    flows.Bv_HygienFlow = {0, 0};
    const auto run = std::make_unique<::Run>(calculate(office, climateAt({-10, 10, 25})));
    EXPECT_FLOAT_EQ(run->inputs->control(DayType::Workday).flows.Bv_SupplyAirFlow_Dim, 1e-12f);
}

TEST(DesignFlow, FollowsTheFlowChoiceAndNeverFallsBelowTheHygieneFlows) {
    using enum SystemType;
    struct Case {
        SystemType type;
        DesignFlowChoice choice;
        float supplyHigh;  ///< −999 for a fixed supply temperature, °C
        PerDayPart<float> hygiene;
        float expected;  ///< l/s·m²
    };
    // The entered maximum flow is 4 l/s·m², the stored design flow 0.2; an exhaust-air system starts from
    // the larger of its hygiene flows.
    for (const Case& c : {Case{ConstantAirVolume, DesignFlowChoice::Max, 18, {4.5f, 3}, 4.5f},
                          {ConstantAirVolume, DesignFlowChoice::Max, 18, {1, 3}, 4},
                          {VariableAirVolume, DesignFlowChoice::Computed, -999, {0.3f, 0.3f}, 4},
                          {ExhaustAir, DesignFlowChoice::Max, 18, {0.5f, 0.8f}, 0.8f}}) {
        Project office = ventilatedOffice(c.type);
        AirFlowSettings& flows = office.control(DayType::Workday).flows;
        flows.Bl_UserFlowSel = c.choice;
        flows.Bv_SupplyAirFlow_Max = 4;
        flows.Bv_SupplyAirFlow_Dim = 0.2f;
        flows.Bv_HygienFlow = c.hygiene;
        office.control(DayType::Workday).supplyAir.Bv_SupplyAirTemp_high = c.supplyHigh;
        const auto run = std::make_unique<::Run>(calculate(office, climateAt({-10, 10, 25})));
        const AirFlowSettings& derived = run->inputs->control(DayType::Workday).flows;
        EXPECT_NEAR(derived.Bv_SupplyAirFlow_Dim, c.expected, 1e-6) << static_cast<int>(c.type);
        const float lowest = c.type == ConstantAirVolume   ? flows.Bv_MinFlow
                             : c.type == VariableAirVolume ? flows.olderMinFlow
                                                           : -1;
        if (lowest >= 0) {
            EXPECT_EQ(run->day(DayType::Workday).system.design.Bv_MinFlowRun, lowest);
        }
    }
}

// Water-borne cooling moves only its hygiene air. The fan schedule shapes that air at the hygiene levels, and
// a full level left in the schedule from another system does not come into it.
TEST(DesignFlow, WaterBorneCoolingTakesItsHygieneAirThroughTheFanSchedule) {
    Project office = ventilatedOffice(SystemType::WaterBorneCooling);
    office.control(DayType::Workday).flows.Bv_HygienFlow = {0.35f, 0.35f};
    Shema schedule{.Mat = {{0, fanHygieneFlow}, {420, fanFullSpeed}, {1080, fanHygieneFlow}, {1440, 0}}};
    schedule.VagHel = 3;
    schedule.Avg = {3, 3};
    office.schedules.Tilldela_PShema({.dayType = DayType::Workday, .kind = ScheduleKind::Fan}, schedule);
    const auto run = std::make_unique<::Run>(calculate(office, climateAt({-10, 10, 25})));
    const PerDayPart<float> copy = run->day(DayType::Workday).system.design.Lv_HygienFlowCopy;
    EXPECT_NEAR(copy(Day), 0.35, 1e-6);
    EXPECT_NEAR(copy(Night), 0.35, 1e-6);
}
