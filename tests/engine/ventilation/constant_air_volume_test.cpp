#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "engine/ventilation/day_cycle.h"
#include "platform/error.h"

namespace {

using namespace cav;
using enum DayPart;

/// An office of 1000 m² with a time constant of some ten hours at its design flow of 1 l/s m².
Model office() {
    Model m;
    RunValues& r = m.run;
    r.Bv_SupplyAirFlow_Dim = 1;
    r.Bv_MinFlow = {50, 0.7f};
    r.Bv_NightFan = 1;
    r.Bv_HygienFlow = {0.35f, 0.35f};
    r.Bv_Totalyta = 1000;
    r.Bv_VOLYM = 2700;
    r.Bv_Leaking = 0.1f;
    r.Bv_UAEnvelope = 500;
    r.Bv_UAGround = 100;
    r.Bv_TotalWallArea = 800;
    r.Lv_MaxStoreEffekt = 1.44e6f;
    r.Lv_BörTemp = 24;
    for (int c = -100; c <= 100; ++c) {
        for (DayPart p : {WholeDay, Day, Night}) r.Kv_ClassTemp(p, c) = c / 2.0f;
        for (DayPart p : dayParts) {
            r.Lv_GroundSideTemp(p, c) = 10;
            r.Lv_ClassGains(p, c) = p == Day ? 20 : 5;
            r.InAirTemp_Room(p, c) = 18;
            r.BalanceTemp(p, c) = 20;
            m.b.InairTemp(p, c) = std::max(16.f, c / 2.0f);
            m.b.LoadCurv(1, p, c) = p == Day ? 20 : 5;
        }
    }
    Building& b = m.b;
    b.TotalArea = 1000;
    b.SumUvalueSheild = 500;
    b.SumUvalueGround = 100;
    b.GroundTemp = 10;
    b.MaxStoreHeat = 1.44e6f;
    b.SelectedSystem = 1;
    b.AirLeakageConst_Fix = 0.1f;
    b.AirVolume = 2700;
    b.LimitTemp_Set = {24, 24};
    b.LimitTemp_Min = {20, 18};
    b.FullFlow = {1, 1};
    b.MinFlow = {0.35f, 0.35f};
    AirLeakage_CalcAll(b);
    return m;
}

TEST(CavBuilding, LeakageFollowsTheAirChangeAndTheTemperatureDifference) {
    Building b;
    b.AirLeakageConst_Fix = 0.5f;
    b.AirLeakageConst_Variab = 10;
    b.AirVolume = 1000;
    // 0.5 1/h × (1 + 10 % × √16) × 1000 m³ / 3600 × 1215.6 = 236.37 W/K.
    EXPECT_NEAR(AirLeakage_Calc(b, Day, 0, 16), 236.37f, 0.01);
    EXPECT_NEAR(AirLeakage_Calc(b, Night, 8, 20, -12),
                0.5 * (1 + 0.1 * std::sqrt(32.0)) * 1000 / 3600 * 1215.6, 0.01);
    b.AirLeakageConst_Variab = 0;
    EXPECT_FLOAT_EQ(AirLeakage_Calc(b, Day, -40, 30), AirLeakage_Calc(b, Day, 40, 0));

    b.AirLeakage(Day, 300) = 7;
    AirLeakage_CalcAll(b);
    for (int c = -100; c <= 100; ++c) ASSERT_EQ(b.AirLeakage(Night, c), b.AirLeakage(Day, c));
    AirLeakage_Clear(b);
    EXPECT_EQ(b.AirLeakage(Day, 100), 0);
    EXPECT_EQ(b.AirLeakage(Day, 300), 7);
    EXPECT_ANY_THROW(b.LimitTemp_Set(static_cast<DayPart>(3)));
    EXPECT_ANY_THROW(b.InairTemp(WholeDay, 0));
}

TEST(CavForcedNightCooling, StartTemperatureFallsWhereTheStartConditionHolds) {
    Model m = office();
    ForcedNightCool& fnc = m.b.FNC;
    fnc = {.Enabled = 1,
           .IndoorTempStartSet = 1,
           .OutdoorTempLimitMin = 5,
           .OutdoorTempLimitMax = 20,
           .Starttemp = 30};
    for (int c = -100; c <= 100; ++c) m.run.BalanceTemp(Day, c) = 8;
    EXPECT_TRUE(Active(m, 12));
    EXPECT_TRUE(Active(m, 10));
    EXPECT_EQ(fnc.Starttemp, 10);
    EXPECT_TRUE(Active(m, 14));
    EXPECT_EQ(fnc.Starttemp, 10);
    // The outdoor limits are strict, and nothing happens while it is switched off.
    EXPECT_FALSE(Active(m, 5));
    EXPECT_FALSE(Active(m, 20));
    fnc.Enabled = 0;
    EXPECT_FALSE(Active(m, 9));
    EXPECT_EQ(fnc.Starttemp, 10);

    fnc.Enabled = 1;
    for (int c = -100; c <= 100; ++c) m.b.IndoorTempAverage(Day, c) = m.b.IndoorTempAverage(Night, c) = 24;
    fnc.IndoorTempStartSet = 4;  // at or above the set temperature: 24
    EXPECT_TRUE(Active(m, 9));
    EXPECT_EQ(fnc.Starttemp, 9);
    m.b.LimitTemp_Min(Day) = 24;
    fnc.IndoorTempStartSet = 3;  // above the lowest temperature: not at it
    EXPECT_FALSE(Active(m, 8));
    for (std::int16_t code : {0, 6}) {
        fnc.IndoorTempStartSet = code;
        EXPECT_TRUE(Active(m, 7));
        EXPECT_EQ(fnc.Starttemp, 9);
    }
    fnc.IndoorTempStartSet = 4;
    EXPECT_TRUE(PreActive(m, 6));
    EXPECT_EQ(fnc.Starttemp, 6);
}

// At the lowest class there is no class below: it answers for itself, where reading class −101 would fail the
// year at −50 °C. A fresh building has forced night cooling off, never missing.
TEST(CavForcedNightCooling, TheLowestClassAnswersForTheClassBelowIt) {
    Model m = office();
    EXPECT_EQ(m.b.FNC.Enabled, 0);
    EXPECT_FALSE(Active(m, 12));
    m.b.FNC = {.Enabled = 1,
               .IndoorTempStartSet = 1,
               .OutdoorTempLimitMin = -60,
               .OutdoorTempLimitMax = 20,
               .Starttemp = 30};
    m.run.BalanceTemp(Day, -100) = -55;
    m.run.BalanceTemp(Day, -99) = -45;
    bool active = false;
    EXPECT_NO_THROW(active = Active(m, -50));
    EXPECT_TRUE(active) << "-50 °C lies above the lowest class's own balance temperature";
    EXPECT_EQ(m.b.FNC.Starttemp, -50);
    m.run.BalanceTemp(Day, -100) = -45;
    EXPECT_FALSE(Active(m, -50));
}

TEST(CavFlows, LowFlowUnderTheBreakPointHygieneFlowWithoutNightFans) {
    struct Case {
        const char* what;
        DayPart part;
        float outdoor;
        std::int16_t sort, nightOnly, nightFan, forced;
        std::optional<float> flow;
    };
    const Case cases[] = {
        {"day below the break point, per cent", Day, 5, 0, 0, 1, 0, 0.5f},
        {"day below the break point, absolute", Day, 5, 1, 0, 1, 0, 0.7f},
        {"day below the break point, no low flow", Day, 5, 2, 0, 1, 0, std::nullopt},
        {"day at the break point", Day, 10, 0, 0, 1, 0, 1.f},
        {"day with the low flow only at night", Day, 5, 0, 1, 1, 0, 1.f},
        {"night with the low flow all night", Night, 25, 1, 1, 1, 0, 0.7f},
        {"night without fans", Night, 5, 0, 0, 0, 0, 0.35f},
        {"night without fans, forced cooling", Night, 5, 0, 0, 0, 1, 1.f},
    };
    for (const Case& k : cases) {
        Model m = office();
        m.run.Bl_TwoFlow = 1;
        m.run.Bv_DFlowBreak = 10;
        m.run.Bv_FlowSort = k.sort;
        m.run.Bv_NightOnlyLowFlow = k.nightOnly;
        m.run.Bv_NightFan = k.nightFan;
        m.b.FNC = {.Enabled = k.forced, .OutdoorTempLimitMin = -50, .OutdoorTempLimitMax = 50};
        EXPECT_EQ(GetCavFlow(m, k.part, k.outdoor, false), k.flow) << k.what;
    }
    Model m = office();
    m.run.Bv_FanScheduleFactor = {0.5f, 0.25f};
    EXPECT_EQ(GetMAXFlow(m, Day, 0, true), 0.5f);
    EXPECT_EQ(GetCavFlow(m, WholeDay, 0, true), std::nullopt);
    // Forced night cooling that may go down to the hygiene flow makes that the reduced flow.
    m.run.Bv_NightFan = 0;
    m.b.FNC = {.Enabled = 1, .OutdoorTempLimitMin = -50, .OutdoorTempLimitMax = 50};
    EXPECT_EQ(GetMinFlow(m, Day, 0), 0.35f);
    m.run.Bv_ForcedNightCool_Lowtempaction = 1;
    EXPECT_EQ(GetMinFlow(m, Day, 0), 1.f);
    // 10.25 °C is class 20 (20.5 to the even 20), 10.75 °C class 22.
    m.run.Bl_TwoFlow = 1;
    m.run.Bv_DFlowBreak = 10.5f;
    m.run.Kv_ClassTemp(Day, 20) = 10;
    m.run.Kv_ClassTemp(Day, 22) = 11;
    EXPECT_EQ(GetCavFlow(m, Day, 10.25f, false), 0.5f);
    EXPECT_EQ(GetCavFlow(m, Day, 10.75f, false), 1.f);
}

TEST(CavFlows, BalanceTemperaturesAndTheFlowThatHoldsOne) {
    Model m;
    m.run.Bv_Totalyta = 100;
    EXPECT_EQ(GetTempWithThisFlow(m.b, Day, 0, 0, 18), 0);
    EXPECT_EQ(DD_IndoorTemp(m, Day, 10, 0, 18, 5), 1);
    m.run.Bv_UAEnvelope = 300;
    EXPECT_FLOAT_EQ(DD_IndoorTemp(m, Day, 10, 0, 18, -20), 5);  // the class's temperature, not the argument
    m.run.Bv_UAEnvelope = 0;
    EXPECT_FLOAT_EQ(DD_IndoorTemp(m, Day, 10, 2, 18, -20), 18);

    // Balance by hand: 1 l/s m² × 1000 m² = 1215.6 W/K at 18 °C, 600 W/K towards 0 °C and 10 °C, 20 kW.
    Model o = office();
    const double leak = 0.1 * 2700 / 3600 * 1215.6;
    const double expected = (18 * 1215.6 + 10 * 100 + 20'000) / (1215.6 + leak + 600);
    EXPECT_NEAR(GetTempWithThisFlow(o.b, Day, 0, 1, 18), expected, 1e-3);

    // The flow that holds 22 °C brings that temperature back.
    const float flow = GetFlowOfTemp(o, Day, 0, 22, 18, 0);
    EXPECT_NEAR(DD_IndoorTemp(o, Day, 0, flow, 18, 0), 22, 1e-3);
    // Supply air at the room temperature: a fixed 1000 W/K; supply air at the passive temperature: no flow.
    EXPECT_NEAR(GetFlowOfTemp(o, Day, 0, 18, 18, 0), 1000 * 1000 / 1215.6 / 1000, 1e-4);
    const float passive = DD_IndoorTemp(o, Day, 0, 0, 18, 0);
    EXPECT_EQ(GetFlowOfTemp(o, Day, 0, 22, passive, 0), 0);
}

// Windows aired at 1 air change by day at no temperature difference and 3 at 20 K, 0.5 and 1.5 at night: 10 K
// gives halfway, 2 and 1 air changes of the office's 2700 m³, 1823.4 and 911.7 W/K, where its leakage of 0.1
// air changes gives 91.17 W/K.
TEST(CavFlows, WindowAiringTakesTheLeakagesPlace) {
    Model o = office();
    EXPECT_NEAR(LeakageLossFactor(o.run, Day, 20, 10), 91.17f, 0.01);
    o.run.airing = NaturalAiring{
        .inUse = true, .difference1 = 0, .difference2 = 20, .airChange1 = {1, 0.5f}, .airChange2 = {3, 1.5f}};
    EXPECT_NEAR(LeakageLossFactor(o.run, Day, 20, 10), 1823.4f, 0.01);
    EXPECT_NEAR(LeakageLossFactor(o.run, Night, 20, 10), 911.7f, 0.01);
}

TEST(CavFlows, DailyFlowShareStaysBetweenNoneAndAll) {
    Model m = office();
    m.run.Bv_FanScheduleFactor = {0.8f, 0.8f};
    m.run.Lv_ClassIndoorTemp(Day, 40) = 24;
    m.tables.Lv_LimitReachTime(Day, 40) = 10;
    m.b.IndoorTempMax(40) = 26;
    m.b.IndoorTempMin(40) = 22;
    // At the set temperature all day without control: the scheduled full flow, its share of the design flow.
    EXPECT_FLOAT_EQ(CalcAirFlowDiffDuringDay(m, Day, 40, 24, false, 20), 0.8f);
    EXPECT_FLOAT_EQ(m.tables.Lv_ClassAirFlow(Day, 40), 0.8f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> temp(10, 35);
    for (int i = 0; i < 200; ++i) {
        m.run.Lv_ClassIndoorTemp(Day, 40) = temp(random);
        m.b.IndoorTempMax(40) = temp(random);
        m.b.IndoorTempMin(40) = temp(random);
        const float share = CalcAirFlowDiffDuringDay(m, Day, 40, temp(random), i % 2 == 0, temp(random));
        ASSERT_GE(share, 0);
        ASSERT_LE(share, 1);
    }
    m.run.Bv_SupplyAirFlow_Dim = 0;
    EXPECT_THROW(CalcAirFlowDiffDuringDay(m, Day, 40, 24, false, 20), Error);
}

// The day calculation reads the working values straight from the record.
Model prepared(float storage) {
    Model m = office();
    Building& b = m.b;
    b.MaxStoreHeat = storage;
    b.LowestTempDay = 20;
    b.LowestTempNight = 18;
    b.FlowCorrectionDay = b.FlowCorrectionNight = 1;
    return m;
}

TEST(CavDayTemperature, HeavyAndLightBuildings) {
    Model heavy = prepared(20'000'002);
    heavy.b.StaticTempDay = 30;
    heavy.b.StaticTempNight = 18;
    GetIndoorTempWarnDay(heavy, 0);
    EXPECT_FLOAT_EQ(heavy.b.AverageTempDay, 23);
    EXPECT_FLOAT_EQ(heavy.b.AverageTempNight, 23);
    EXPECT_FLOAT_EQ(heavy.b.IndoorTempMax(0), 23);
    EXPECT_FLOAT_EQ(heavy.b.IndoorTempMin(0), 23);

    Model light = prepared(9'999);
    light.b.StaticTempDay = 17;
    light.b.StaticTempNight = 21;
    GetIndoorTempWarnDay(light, 0);
    EXPECT_FLOAT_EQ(light.b.AverageTempDay, 20);
    EXPECT_FLOAT_EQ(light.b.AverageTempNight, 21);
    EXPECT_FLOAT_EQ(light.b.IndoorTempMax(0), 21);
    EXPECT_FLOAT_EQ(light.b.IndoorTempMin(0), 20);
    EXPECT_EQ(light.tables.Dv_ClassVars(0, 7), 0);

    // Night-led: 20 °C by day and 26 °C by night at the minimum flow weigh up to 23.5 °C.
    for (const auto& [setPoint, expected] : {std::pair{24.f, 23.5f}, {23.f, 23.f}}) {
        Model m = office();
        m.run.Lv_MaxStoreEffekt = 20'000'002;
        m.b.IndoorTempWithMinCoolDay = 20;
        m.b.IndoorTempWithMinCoolNight = 26;
        m.b.IndoorTempWithMaxCoolDay = 22;
        m.b.LimitTemp_Set(Day) = setPoint;
        GetIndoorTempWarmNight(m, 0);
        EXPECT_FLOAT_EQ(m.b.AverageTempDay, expected);
        EXPECT_FLOAT_EQ(m.b.AverageTempNight, expected);
    }
}

TEST(CavDayTemperature, PeriodicMorningOfADayThatRepeatsItself) {
    // Day decay 0.6 and night decay 0.4 between 26 and 18 °C: (26·0.6·0.6 + 18·0.4) / 0.76 = 21.789 °C.
    for (const float storage : {10'000.f, 20'000'000.f}) {
        Model m = prepared(storage);
        Building& b = m.b;
        b.CurvFactorForMinFlowDay = static_cast<float>(-std::log(0.4) / 10);
        b.CurvFactorForMinFlowNight = static_cast<float>(-std::log(0.6) / 14);
        b.StaticTempDay = 26;
        b.StaticTempNight = 18;
        b.IndoorTempWithMaxCoolDay = b.IndoorTempWithMaxCoolNight = 19;
        b.LimitTemp_Set(Day) = b.LimitTemp_Min(Day) = 20;  // the chain ends at once, at 20 °C
        m.tables.caseCode(0) = 77;
        GetIndoorTempWarnDay(m, 0);
        EXPECT_NEAR(m.tables.Dv_ClassVars(0, 7), 16.56 / 0.76, 1e-4);
        EXPECT_NEAR(m.tables.Dv_ClassVars(0, 8), 16.56 / 0.76 + (26 - 16.56 / 0.76) * 0.6, 1e-4);
        EXPECT_EQ(b.AverageTempDay, 20);
        EXPECT_EQ(b.AverageTempNight, 20);
        EXPECT_EQ(b.IndoorTempMax(0), 20);
        EXPECT_EQ(m.tables.caseCode(0), 77);
    }
}

TEST(CavDayTemperature, TheDayLedChainLeavesTheMarksOfTheNightLedOne) {
    // Rows 181 (which chain), 192 (the site's highest class) and 193 (the morning at its floor) belong to the
    // night-led calculation; the day-led one reaches the same tests and marks none of them.
    const auto chain = [](bool nightLed) {
        Model m = prepared(1e6);
        Building& b = m.b;
        m.run.Kl_HighClass = 0;
        b.CurvFactorForMinFlowDay = b.CurvFactorForMinFlowNight = 0.1f;
        b.StaticTempDay = 26;
        b.StaticTempNight = 18;
        b.IndoorTempWithMaxCoolDay = b.IndoorTempWithMaxCoolNight = 19;
        b.LimitTemp_Set(Day) = b.LimitTemp_Min(Day) = 20;
        b.LimitTemp_Min(Night) = 24;  // above the periodic morning, so that the floor holds it
        if (nightLed)
            GetIndoorTempWarmNight(m, 0);
        else
            GetIndoorTempWarnDay(m, 0);
        return m.tables;
    };
    const auto day = chain(false);
    for (const int row : {181, 192, 193}) EXPECT_EQ(day.Dl_ClassTrace(0, row), 0) << row;
    EXPECT_EQ(day.Dl_ClassTrace(0, 194), 1) << "the full flow holds the set-point";
    const auto night = chain(true);
    EXPECT_EQ(night.Dl_ClassTrace(0, 181), 3);
    EXPECT_EQ(night.Dl_ClassTrace(0, 192), 1);
}

TEST(CavDayTemperature, NightFallsFromTheSetPointAndHoldsAtItsLimit) {
    Model m = prepared(1e6);
    Building& b = m.b;
    // From 24 °C towards 14 °C, the limit 18 °C is reached after 6 h: e^(-6k) = 0.4.
    const double rate = -std::log(0.4) / 6;
    b.CurvFactorForMinFlowNight = static_cast<float>(rate);
    b.CurvFactorForMinFlowDay = 0.1f;
    b.StaticTempDay = 30;
    b.StaticTempNight = 22;
    b.IndoorTempWithMinCoolDay = 28;
    b.IndoorTempWithMinCoolNight = 14;
    b.IndoorTempWithMaxCoolDay = 22;
    b.IndoorTempWithMaxCoolNight = 20;
    GetIndoorTempWarnDay(m, 0);
    EXPECT_EQ(m.tables.caseCode(0), 2);
    const PhaseRecord& night = m.tables.phases(3, 0);
    EXPECT_EQ(night.mode, 5);
    EXPECT_EQ(night.start, 10);
    EXPECT_EQ(night.duration, 14);
    const PhaseRecord& held = m.tables.phases(4, 0);
    EXPECT_EQ(held.mode, 51);
    EXPECT_NEAR(held.start, 16, 1e-4);
    EXPECT_NEAR(held.duration, 8, 1e-4);
    EXPECT_NEAR(m.tables.Lv_LimitReachTime(Night, 0), 6, 1e-4);
    // 6 h of the fall (24·6 − (6 − 0.6/k)·10 °C·h) and 8 h at 18 °C.
    const double fall = 24 * 6 + (0.6 / rate - 6) * 10;
    EXPECT_NEAR(b.AverageTempNight, (fall + 18 * 8) / 14, 1e-3);
}

TEST(CavDayTemperature, MeansThatAlmostAgreeAreMadeEqualAndWindowsAirTheDay) {
    for (const auto& [night, equal] : {std::pair{22.004f, true}, {22.006f, false}}) {
        Model m = prepared(9'999);
        m.b.StaticTempDay = 22;
        m.b.StaticTempNight = night;
        GetIndoorTempWarnDay(m, 0);
        EXPECT_EQ(m.b.AverageTempNight == m.b.AverageTempDay, equal) << night;
    }
    // Daily mean outdoor temperatures of 10, 10.5, 20 and 20.5 °C: no band, the first, the middle, the last.
    for (const auto& [outdoor, share] : {std::pair{10.f, 0.f}, {10.5f, 0.1f}, {20.f, 0.2f}, {20.5f, 0.3f}}) {
        Model m = prepared(9'999);
        m.run.Lv_AiringShare = {10, 20, 30};
        m.run.Kv_ClassTemp(Day, 0) = m.run.Kv_ClassTemp(Night, 0) = outdoor;
        m.b.StaticTempDay = m.b.StaticTempNight = 25;
        GetIndoorTempWarnDay(m, 0);
        EXPECT_NEAR(m.b.AverageTempDay, (1 - share) * 25 + share * outdoor, 1e-4) << outdoor;
    }
}

TEST(CavWarmNight, WarmNightDecisionAndTheBoundsOfTheLowering) {
    struct Case {
        float maxDay, maxNight, staticDay, staticNight;
        bool warmNight;
    };
    const Case cases[] = {
        {23, 23, 22, 22, true},        // both held and neither static part lower: the night counts as warm
        {23, 23, 22, 21, false},       // both held, the night lower
        {23, 26, 22, 21, true},        // only the day held
        {26, 23, 22, 21, false},       // only the night held
        {25.995f, 26, 22, 21, false},  // neither held: the day within 0.01 K counts as warmer
        {25, 26, 22, 21, true},
    };
    for (const Case& k : cases) {
        Model m = office();
        m.run.Lv_MaxStoreEffekt = 20'000'002;
        m.b.IndoorTempWithMaxCoolDay = k.maxDay;
        m.b.IndoorTempWithMaxCoolNight = k.maxNight;
        m.b.StaticTempDay = k.staticDay;
        m.b.StaticTempNight = k.staticNight;
        GetIndoorTempWarmNight(m, 0);
        EXPECT_EQ(m.tables.Dl_ClassTrace(0, 178), k.warmNight ? 2 : 1) << k.maxDay << " " << k.maxNight;
    }
    Model m = office();
    m.run.Lv_MaxStoreEffekt = 9'000;
    m.b.MaxLoweringTempDay = 0.099f;
    GetIndoorTempWarmNight(m, 0);
    EXPECT_EQ(m.b.MaxLoweringTempDay, 0);
    m.b.MaxLoweringTempDay = 0.1f;
    GetIndoorTempWarmNight(m, 0);
    EXPECT_EQ(m.b.MaxLoweringTempDay, 0.1f);
    m.run.Bv_TotalWallArea = 0;
    EXPECT_THROW(GetIndoorTempWarmNight(m, 0), Error);
}

TEST(CavModel, OfficeClassesStayWithinTheirLimits) {
    Model m = office();
    for (int c = -40; c <= 60; ++c) {
        computeClass(m, c);
        const Building& b = m.b;
        ASSERT_GE(b.AverageTempDay, 20) << c;
        ASSERT_GE(b.AverageTempNight, 18) << c;
        ASSERT_LE(b.AverageTempDay, std::max(24.f, b.IndoorTempWithMaxCoolDay) + 1e-3f) << c;
        ASSERT_LE(b.IndoorTempMin(c), b.IndoorTempMax(c) + 1e-3f) << c;
    }
    // A cold class never needs cooling; a warm one sits at the set-point or above it.
    computeClass(m, -20);
    EXPECT_NEAR(m.b.AverageTempDay, 20, 0.5);
    computeClass(m, 50);
    EXPECT_GE(m.b.AverageTempDay, 24 - 1e-3);
}

TEST(CavModel, RandomInputsGiveFiniteTemperaturesOrANamedError) {
    std::mt19937 random(44);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto sometimesZero = [&](float low, float high) {
        return uniform(0, 1) < 0.1f ? 0.f : uniform(low, high);
    };
    int errors = 0;
    for (int i = 0; i < 3000; ++i) {
        Model m = office();
        RunValues& r = m.run;
        Building& b = m.b;
        r.Bv_SupplyAirFlow_Dim = sometimesZero(0, 10);
        r.Bv_Totalyta = sometimesZero(1, 1e5f);
        r.Bv_TotalWallArea = sometimesZero(1, 1e5f);
        r.Lv_MaxStoreEffekt = std::pow(10.f, uniform(2, 8));
        b.MaxStoreHeat = std::pow(10.f, uniform(2, 8));
        r.Bv_NightFan = static_cast<std::int16_t>(uniform(0, 2));
        r.Bl_TwoFlow = static_cast<std::int16_t>(uniform(0, 2));
        r.Bv_FlowSort = static_cast<std::int16_t>(uniform(0, 3));
        r.Bv_DFlowBreak = uniform(-20, 20);
        r.Bv_ForcedNightCool_Lowtempaction = static_cast<std::int16_t>(uniform(0, 2));
        b.TotalArea = r.Bv_Totalyta;
        b.SumUvalueSheild = sometimesZero(0, 1e4f);
        b.SumUvalueGround = sometimesZero(0, 1e3f);
        b.FullFlow = {sometimesZero(0, 10), sometimesZero(0, 10)};
        b.MinFlow = {sometimesZero(0, 3), sometimesZero(0, 3)};
        b.LimitTemp_Set = {uniform(15, 30), uniform(15, 30)};
        b.LimitTemp_Min = {uniform(10, 25), uniform(10, 25)};
        b.FNC = {.Enabled = static_cast<std::int16_t>(uniform(0, 2)),
                 .IndoorTempStartSet = static_cast<std::int16_t>(uniform(0, 6)),
                 .IndoorTempMin = uniform(10, 25),
                 .OutdoorTempLimitMin = uniform(-10, 10),
                 .OutdoorTempLimitMax = uniform(10, 30),
                 .Lowtempaction = static_cast<std::int16_t>(uniform(0, 2))};
        b.SelectedSystem = static_cast<std::int16_t>(uniform(0, 3));
        const int c = static_cast<int>(uniform(-100, 100.99f));
        for (DayPart p : dayParts) b.LoadCurv(2, p, c) = sometimesZero(-10, 80);
        try {
            computeClass(m, c);
            const float share = CalcAirFlowDiffDuringDay(m, Day, c, uniform(15, 30), i % 2 == 0, c / 2.0f);
            ASSERT_TRUE(std::isfinite(share)) << i;
        } catch (const Error&) {
            ++errors;
            continue;
        }
        ASSERT_TRUE(std::isfinite(b.AverageTempDay)) << i;
        ASSERT_TRUE(std::isfinite(b.AverageTempNight)) << i;
        ASSERT_TRUE(std::isfinite(b.IndoorTempMax(c))) << i;
        ASSERT_TRUE(std::isfinite(b.IndoorTempMin(c))) << i;
        for (int row = 1; row <= 8; ++row)
            for (float value : m.tables.phases(row, c).values) ASSERT_TRUE(std::isfinite(value)) << i;
    }
    EXPECT_LT(errors, 3000);
}

}  // namespace

namespace {

// A unit with one flow, by day the warmer part: the model's day-led calculation and the program's own day
// cycle describe the same building. They agree where both floors are one temperature; the model lifts the
// morning to the day's lowest temperature, the program to the night's, so with a lower night floor the
// model's day is the warmer one.
TEST(CavModel, OneFlowUnitAgreesWithTheProgramsDayCycle) {
    int compared = 0;
    for (const float nightFloor : {20.f, 16.f}) {
        for (const float day : {15.f, 19.f, 21.f, 23.f, 24.f, 25.f, 28.f, 32.f}) {
            for (const float night : {10.f, 14.f, 17.f, 19.f, 22.f, 26.f}) {
                if (night > day) continue;
                for (const auto& [dayRate, nightRate] :
                     {std::pair{0.1f, 0.08f}, {0.3f, 0.2f}, {0.02f, 0.03f}}) {
                    Model m = prepared(1e6);
                    Building& b = m.b;
                    b.LimitTemp_Min = {20, nightFloor};
                    b.LowestTempNight = nightFloor;
                    b.IndoorTempWithMaxCoolDay = b.IndoorTempWithMinCoolDay = day;
                    b.IndoorTempWithMaxCoolNight = b.IndoorTempWithMinCoolNight = night;
                    b.StaticTempDay = std::max(day, 20.f);
                    b.StaticTempNight = std::max(night, nightFloor);
                    b.CurvFactorForMinFlowDay = b.CurvFactorForMaxFlowDay = dayRate;
                    b.CurvFactorForMinFlowNight = b.CurvFactorForMaxFlowNight = nightRate;
                    b.MaxLoweringTempNight = 0;
                    GetIndoorTempWarnDay(m, 0);

                    DayCycle cycle{.setPoint = 24, .heatingSetPoint = {20, nightFloor}};
                    cycle.systemTemp = {b.StaticTempDay, b.StaticTempNight};
                    cycle.first = Phase{Day, day, day, 20, dayRate, dayRate, false};
                    cycle.second = Phase{Night, night, night, nightFloor, nightRate, nightRate, false};
                    settleDayCycle(cycle);
                    ++compared;
                    const std::string at = std::to_string(day) + " " + std::to_string(night) + " " +
                                           std::to_string(dayRate) + " " + std::to_string(nightFloor);
                    if (nightFloor == 20) {
                        EXPECT_NEAR(b.AverageTempDay, cycle.first.mean, 0.1) << at;
                        EXPECT_NEAR(b.AverageTempNight, cycle.second.mean, 0.1) << at;
                    } else {
                        EXPECT_GE(b.AverageTempDay, cycle.first.mean - 0.1) << at;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 2 * 3 * 37);  // 37 pairs with the day at least as warm
}

}  // namespace

namespace {

// With the night the warmer part and neither part held at the set-point by the full flow, the two models part
// ways by design. The program puts the warmer part first and follows the room up through the night and down
// through the day. The model's day-led calculation keeps the day first: its day course rises towards a full-
// flow temperature that lies below the morning, its night course falls towards one that lies above the
// evening, and a course whose start lies beyond its target ends at once on the target's side, with no time
// passing. So the model's night sits at its full-flow balance temperature and its day at the morning
// temperature of its periodic start.
TEST(CavModel, AWarmerNightThanTheFullFlowCanHoldSitsAtItsBalanceTemperature) {
    const float day = 25, night = 27, rate = 0.232f;  // set-point 24 °C
    Model m = prepared(1e6);
    Building& b = m.b;
    b.IndoorTempWithMaxCoolDay = b.IndoorTempWithMinCoolDay = b.StaticTempDay = day;
    b.IndoorTempWithMaxCoolNight = b.IndoorTempWithMinCoolNight = b.StaticTempNight = night;
    b.CurvFactorForMinFlowDay = b.CurvFactorForMaxFlowDay = rate;
    b.CurvFactorForMinFlowNight = b.CurvFactorForMaxFlowNight = rate;
    b.MaxLoweringTempNight = 0;
    GetIndoorTempWarnDay(m, 0);

    const double dayLeft = std::exp(-10.0 * rate), nightLeft = std::exp(-14.0 * rate);
    const double periodicMorning =
        (nightLeft * (1 - dayLeft) * day + (1 - nightLeft) * night) / (1 - dayLeft * nightLeft);
    EXPECT_EQ(m.tables.caseCode(0), 8);
    EXPECT_EQ(m.tables.phases(1, 0).mode, 16);
    EXPECT_EQ(m.tables.phases(1, 0).values[6], -1);  // no time passed in the day course
    EXPECT_NEAR(b.AverageTempDay, periodicMorning, 1e-4);
    EXPECT_FLOAT_EQ(b.AverageTempNight, night);

    // The room itself: x at the start of the night, the night nears 27 °C for 14 h, the day 25 °C for 10 h,
    // and the day ends where the night began.
    const double x =
        (day + (night - day) * dayLeft - night * dayLeft * nightLeft) / (1 - dayLeft * nightLeft);
    const double morning = night - (night - x) * nightLeft;
    const double nightMean = night - (night - x) * (1 - nightLeft) / (14.0 * rate);
    const double dayMean = day + (morning - day) * (1 - dayLeft) / (10.0 * rate);
    DayCycle cycle{.setPoint = 24, .heatingSetPoint = {20, 18}};
    cycle.systemTemp = {day, night};
    cycle.first = Phase{Night, night, night, 18, rate, rate, false};
    cycle.second = Phase{Day, day, day, 20, rate, rate, false};
    settleDayCycle(cycle);
    EXPECT_NEAR(cycle.first.mean, nightMean, 0.01);
    EXPECT_NEAR(cycle.second.mean, dayMean, 0.01);
    EXPECT_GT(b.AverageTempDay - cycle.second.mean, 1);  // 26.93 against 25.75 °C
}

}  // namespace
