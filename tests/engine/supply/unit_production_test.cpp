#include "engine/supply/carnot_model.h"
#include "engine/supply/heat_pump_cop.h"
#include "engine/supply/solar_yield.h"
#include "supply_fixture.h"

namespace {

using enum HeatConsumer;
using enum DayPart;
using Priorities = Array<StoredFlag, PriorityLevels, HeatConsumers>;

class Boiler : public SupplyTest {};
class Collector : public SupplyTest {};

class HeatPump : public SupplyTest {
protected:
    /// COP 4 for radiators, 3 for ventilation and 2 for hot water, whatever the weather. No tank.
    PrimärEnergiUnits pump(float compressor) const {
        PrimärEnergiUnits result = limited(groundPump, compressor);
        HeatPumpData& data = result.heatPump;
        data.COPBrineLowHeatCircLow = data.COPBrineHighHeatCircLow = 4;
        data.COPBrineLowHeatCircHigh = data.COPBrineHighHeatCircHigh = 2;
        data.SysTempHeatCircLow = data.SysTempHeatCircHigh = {35, 45, 55};
        result.DayAcc = {};
        return result;
    }

    /// A pump rated at 3 kW of heat for each kW of compressor power, with brine at 1.5 °C and radiators at 40
    /// °C in the mild class.
    PrimärEnergiUnits ratedPump() const {
        PrimärEnergiUnits unit = limited(groundPump, 20);
        unit.LimitedPowerType = PowerRating::HeatAtCop;
        unit.LimitedPowerTypeData = 3;
        unit.Connect = WorkMode::RadiatorsWithVentilation;
        unit.DayAcc = {};
        HeatPumpData& data = unit.heatPump;
        data.BrineLow = -5, data.BrineHigh = 10, data.HeatCircLow = 35, data.HeatCircHigh = 55;
        data.COPBrineLowHeatCircLow = 3.9f, data.COPBrineLowHeatCircHigh = 2.5f;
        data.COPBrineHighHeatCircLow = 5.7f, data.COPBrineHighHeatCircHigh = 3.6f;
        data.OutdoorTempLow = -20, data.OutdoorTempHigh = 20;
        data.SysTempBrineLow = -3, data.SysTempBrineHigh = 6;
        data.SysTempHeatCircLow = {55, 55, 55};
        data.SysTempHeatCircHigh = {25, 25, 55};
        data.BrineLowLimit = -10, data.BrineHighLimit = 20, data.HeatCircLowLimit = 20,
        data.HeatCircHighLimit = 65;
        return unit;
    }
};

struct Sharing {
    const char* what;
    WorkMode mode;
    Priorities priorities;
    float limit;
    ConsumerPowers produced;
};

}  // namespace

TEST_F(Boiler, LimitHoldsForEachDayPart) {
    PrimärEnergiUnits boiler = limited(districtHeating, 10);
    EXPECT_EQ(CalcForTemp(boiler, site, cold, allDay(8, 0, 0)).left, ConsumerPowers{});
    EXPECT_THAT(listOf(CalcForTemp(boiler, site, cold, {10, 6, 4, 4, 2, 2}).produced),
                powersNear({5, 3, 2, 4, 2, 2}));
    // The limit is in force at a flag of 1 only: a file that holds another number for it leaves the boiler
    // free to cover the whole need.
    boiler.Limited.setStored(2);
    EXPECT_THAT(listOf(CalcForTemp(boiler, site, cold, {10, 6, 4, 4, 2, 2}).produced),
                powersNear({10, 6, 4, 4, 2, 2}));
}

// A heater whose type cannot warm hot water leaves it to the next unit, with power to spare or not: 10 kW by
// priority cover the radiators' 6 and the ventilation's 4 in full, where hot water taking its 6 of 16 would
// leave them 3.75 and 2.5.
TEST_F(Boiler, ServesOnlyTheConsumersThatItsTypeCanServe) {
    using enum WorkMode;
    for (const Sharing& test : std::vector<Sharing>{
             {"with power to spare", AllTogether, {0, 0, 1}, 99, allDay(6, 4, 0)},
             {"by priority", AllTogether, {1, 1, 1}, 10, allDay(6, 4, 0)},
         }) {
        PrimärEnergiUnits boiler = limited(districtHeating, test.limit);
        boiler.DoWater = false;
        boiler.Connect = test.mode;
        boiler.Prior = test.priorities;
        const auto result = CalcForTemp(boiler, site, cold, allDay(6, 4, 6));
        EXPECT_THAT(listOf(result.produced), powersNear(test.produced)) << test.what;
        EXPECT_THAT(listOf(result.left), powersNear(allDay(0, 0, 6))) << test.what;
    }
}

TEST_F(Boiler, SharesByWorkModeWithPowerToSpareAndByPriorityWithout) {
    using enum WorkMode;
    for (const Sharing& test : std::vector<Sharing>{
             {"off", Off, {1, 1, 1}, 99, {}},
             {"radiators alone", Separately, {1, 0, 0}, 99, allDay(6, 0, 0)},
             {"ventilation follows", RadiatorsWithVentilation, {1, 0, 0}, 99, allDay(6, 4, 0)},
             {"all follow", AllTogether, {0, 0, 0, 0, 0, 1}, 99, allDay(6, 4, 6)},
             {"first level takes all", Separately, {1, 0, 1, 0, 1, 0}, 10, allDay(5, 0, 5)},
             {"second level gets the rest", Separately, {1, 0, 1, 0, 1, 0}, 13, allDay(6, 1, 6)},
             {"no first level", Separately, {0, 0, 0, 1, 1, 1}, 10, {}},
             {"serves nothing, with power to spare", AllTogether, {}, 99, {}},
         }) {
        PrimärEnergiUnits boiler = limited(districtHeating, test.limit);
        boiler.Connect = test.mode;
        boiler.Prior = test.priorities;
        const auto result = CalcForTemp(boiler, site, cold, allDay(6, 4, 6));
        EXPECT_THAT(listOf(result.produced), powersNear(test.produced)) << test.what;
        // What it does not produce is left for the next unit.
        ConsumerPowers accounted = result.produced;
        std::transform(accounted.begin(), accounted.end(), result.left.begin(), accounted.begin(),
                       std::plus{});
        EXPECT_THAT(listOf(accounted), powersNear(allDay(6, 4, 6))) << test.what;
    }
}

TEST_F(HeatPump, LeavesConsumersThatItCannotServe) {
    for (float radiators : {0.0f, 1.0f}) {
        const ConsumerPowers need{radiators, 2, 5, radiators, 2, 1};
        EXPECT_EQ(CalcForTemp(unit(airToAirPump), site, mild, need).left, (ConsumerPowers{0, 2, 5, 0, 2, 1}));
    }
}

TEST_F(HeatPump, SharesItsCompressorByWorkModeAndPriority) {
    using enum WorkMode;
    // At their own COPs the needs 8, 12 and 6 take 2, 4 and 3 kW; ventilation on the radiator circuit
    // takes 3.
    for (const Sharing& test : std::vector<Sharing>{
             {"off", Off, {1, 1, 1}, 99, {}},
             {"two circuits alike", RadiatorsWithVentilation, {1, 1, 1}, 4, allDay(4, 6, 3)},
             {"water first", RadiatorsWithVentilation, {0, 0, 1, 1, 0, 0}, 4, allDay(1.6f, 2.4f, 6)},
             {"water first, by levels",
              RadiatorsWithVentilation,
              {0, 0, 1, 1, 1, 0},
              4,
              allDay(1.6f, 2.4f, 6)},
             {"heating first", RadiatorsWithVentilation, {1, 1, 0, 0, 0, 1}, 6, allDay(8, 12, 2)},
             {"by heat need", RadiatorsWithVentilation, {1, 1, 1, 1, 0, 0}, 2.6f, allDay(3.2f, 4.8f, 1.2f)},
             {"separately alike", Separately, {1, 1, 1}, 4.5f, allDay(4, 6, 3)},
             {"the same with a further level", Separately, {1, 1, 1, 1, 0, 0}, 4.5f, allDay(4, 6, 3)},
             {"one after the other", Separately, {0, 1, 0, 0, 0, 1, 1, 0, 0}, 5, allDay(0, 12, 2)},
             {"at the worst COP", AllTogether, {1, 1, 1}, 6.5f, allDay(4, 6, 3)},
         }) {
        PrimärEnergiUnits unit = pump(test.limit);
        unit.Connect = test.mode;
        unit.Prior = test.priorities;
        const UnitClassResult result = CalcForTemp(unit, site, cold, allDay(8, 12, 6));
        EXPECT_THAT(listOf(result.produced), powersNear(test.produced)) << test.what;
        EXPECT_NEAR(sumOf(result.bought, Day), test.mode == Off ? 0 : test.limit, 1e-4) << test.what;
    }
}

/// Ventilation first and radiators at the third level: the empty second level is passed over, so the 2 kW
/// that the ventilation's 4 kW leave of 6 give the radiators their 8 kW at a COP of 4.
TEST_F(HeatPump, ALevelLeftEmptyIsPassedOver) {
    PrimärEnergiUnits unit = pump(6);
    unit.Connect = WorkMode::Separately;
    unit.Prior = Priorities{0, 1, 0, 0, 0, 0, 1, 0, 0};
    const UnitClassResult result = CalcForTemp(unit, site, cold, allDay(8, 12, 6));
    EXPECT_THAT(listOf(result.produced), powersNear(allDay(8, 12, 0)));
    EXPECT_NEAR(sumOf(result.bought, Day), 6, 1e-4);
}

/// A level serves a consumer where the unit holds 1 for it there: ventilation first takes 4 kW of 5, the hot
/// water's 2 at the second level serves nothing, and the radiators at the third get the 1 kW left, 4 kW of
/// heat at a COP of 4.
TEST_F(HeatPump, ALevelServesAConsumerWhereItsNumberIsOne) {
    PrimärEnergiUnits unit = pump(5);
    unit.Connect = WorkMode::Separately;
    unit.Prior = Priorities{0, 1, 0, 0, 0, 0, 1, 0, 0};
    unit.Prior(2, HeatConsumer::HotWater).setStored(2);
    const UnitClassResult result = CalcForTemp(unit, site, cold, allDay(8, 12, 6));
    EXPECT_THAT(listOf(result.produced), powersNear(allDay(4, 12, 0)));
    EXPECT_NEAR(sumOf(result.bought, Day), 5, 1e-4);
}

TEST_F(HeatPump, DeliversNothingOutsideItsRange) {
    for (WorkMode mode : {WorkMode::Separately, WorkMode::RadiatorsWithVentilation, WorkMode::AllTogether}) {
        PrimärEnergiUnits unit = pump(99);
        unit.Connect = mode;
        unit.OutdoorTempMin = -10;
        EXPECT_EQ(CalcForTemp(unit, site, cold, allDay(8, 12, 6)).left, ConsumerPowers{});
        const UnitClassResult colder = CalcForTemp(unit, site, cold - 1, allDay(8, 12, 6));
        EXPECT_EQ(colder.left, allDay(8, 12, 6));
        EXPECT_EQ(colder.bought, ConsumerPowers{});
    }
    PrimärEnergiUnits unit = pump(99);
    unit.heatPump.HeatCircHighLimit = 50;
    EXPECT_EQ(CalcForTemp(unit, site, cold, allDay(8, 12, 6)).left, allDay(0, 0, 6))
        << "the water is too hot for it";
}

TEST_F(HeatPump, TankEvensOutTheDay) {
    PrimärEnergiUnits unit = pump(2);
    unit.DayAcc(HotWater) = true;
    const UnitClassResult result = CalcForTemp(unit, site, cold, {0, 0, 12, 0, 0, 0});
    EXPECT_THAT(listOf(result.produced), powersNear(allDay(0, 0, 4)));
    EXPECT_THAT(listOf(result.left), powersNear(allDay(0, 0, 1)));
}

TEST_F(HeatPump, WeakSourceHoldsItBack) {
    PrimärEnergiUnits unit = pump(99);
    unit.DayAcc(Radiators) = true;
    unit.heatPump.LimetedSourcePower = true;
    unit.heatPump.LimetedSourcePowerValue_s = 12;
    // At 0 °C the source gives 6 kW, which is three quarters of the heat.
    EXPECT_NEAR(CalcForTemp(unit, site, mild, allDay(30, 0, 0)).produced(Day, Radiators), 8, 0.08);
    EXPECT_EQ(CalcForTemp(unit, site, cold, allDay(30, 0, 0)).produced, ConsumerPowers{});

    unit.DoWater = false;
    unit.DayAcc(HotWater) = true;
    EXPECT_NEAR(CalcForTemp(unit, site, mild, allDay(30, 0, 100)).produced(Day, Radiators), 8, 0.08)
        << "hot water that it leaves to others takes nothing from its source";
}

TEST_F(HeatPump, CopCanFollowThePower) {
    PrimärEnergiUnits unit = pump(99);
    unit.heatPump.EfficencyMode = CopMode::Power;  // COP 4 up to 35 kW and 2 from 55 kW; runs from 15 kW
    for (auto [need, cop] : {std::pair{14.0f, 0.0f}, {20, 4}, {45, 3}, {70, 2}})
        EXPECT_FLOAT_EQ(CalcForTemp(unit, site, cold, allDay(need, 0, 0)).producedPerBought(Day, All), cop)
            << need;
    unit.DoVent = false;
    EXPECT_FLOAT_EQ(CalcForTemp(unit, site, cold, allDay(20, 30, 0)).producedPerBought(Day, All), 4)
        << "the COP is read at the 20 kW that the pump gives, not at the 50 kW with what it leaves to others";
    unit.DoVent = true;

    unit.LimitedPower = 5;
    EXPECT_FLOAT_EQ(CalcForTemp(unit, site, cold, allDay(45, 0, 0)).bought(Night, Radiators), 5);
    const HeatPumpPoint weak = CalcHeatPumpCOPAll(unit, 0, {45, 0, 0}, 15.0f);
    EXPECT_FLOAT_EQ(weak.compressorLimit.value(), 5) << "15 kW from the source make 20 kW at a COP of 4";

    // At 45 °C the COP is (6 + 4) / 2 at low power and (4 + 2) / 2 at high power.
    unit.heatPump.EfficencyMode = CopMode::TemperatureAndPower;
    unit.heatPump.AdvancedCOP = {4, 0, 4, 6, 0, 6};
    EXPECT_FLOAT_EQ(CalcHeatPumpCOPAll(unit, 0, {0, 40, 0}, {}).COPres(Ventilation), 4.5f);
}

TEST_F(HeatPump, PowerDependentCopHoldsTheCompressorToTheNeed) {
    PrimärEnergiUnits unit = pump(99);
    unit.heatPump.EfficencyMode = CopMode::Power;
    EXPECT_FLOAT_EQ(CalcHeatPumpCOPAll(unit, 0, {45, 0, 0}, {}).compressorLimit.value(), 15)
        << "45 kW at a COP of 3";
    EXPECT_FLOAT_EQ(CalcHeatPumpCOPAll(unit, 0, {45, 0, 0}, 99.0f).compressorLimit.value(), 15)
        << "a source that is strong enough changes nothing";
    EXPECT_FALSE(CalcHeatPumpCOPAll(unit, 0, {70, 0, 0}, {}).compressorLimit) << "above its band";
    PrimärEnergiUnits forHeating = unit;
    forHeating.DoWater = false;
    const HeatPumpPoint heating = CalcHeatPumpCOPAll(forHeating, 0, {40, 0, 15}, {});
    EXPECT_FLOAT_EQ(heating.COPres(Radiators), 3.5f) << "at 40 kW, since the hot water is not its to give";
    EXPECT_FLOAT_EQ(heating.compressorLimit.value(), 40 / 3.5f);

    // At 40 kW the radiators' COP is 5.5 and the ventilation's 4.5, and hot water's 3.5.
    unit.heatPump.EfficencyMode = CopMode::TemperatureAndPower;
    unit.heatPump.AdvancedCOP = {4, 0, 4, 6, 0, 6};
    const HeatPumpPoint both = CalcHeatPumpCOPAll(unit, 0, {20, 20, 0}, {});
    EXPECT_FLOAT_EQ(both.COPres(Radiators), 5.5f);
    EXPECT_FLOAT_EQ(both.compressorLimit.value(), 8) << "40 kW at the mean COP of 5";
    unit.DoWater = false;
    const HeatPumpPoint served = CalcHeatPumpCOPAll(unit, 0, {20, 20, 30}, {});
    EXPECT_FLOAT_EQ(served.COPres(HotWater), 3.5f) << "the hot water that it leaves does not load it";
    EXPECT_FLOAT_EQ(served.compressorLimit.value(), 8) << "nor does it weigh in its mean COP";
}

/// The search for the heat power that a weak source carries goes on while the COP is barely above 1.
TEST_F(HeatPump, AWeakSourceIsFollowedThroughACopNear1) {
    PrimärEnergiUnits unit = pump(99);
    HeatPumpData& data = unit.heatPump;
    data.EfficencyMode = CopMode::Power;  // COP 1.005 at 0 kW, 3 at 10 kW
    data.HeatCircLow = data.HeatCircLowLimit = 0, data.HeatCircHigh = data.HeatCircHighLimit = 10;
    data.COPBrineLowHeatCircLow = data.COPBrineHighHeatCircLow = 1.005f;
    data.COPBrineLowHeatCircHigh = data.COPBrineHighHeatCircHigh = 3;
    // 10 kW at COP 3 takes 6.67 kW from a source that gives 0.01 kW: 0.015 kW at COP 1.008, 1.261 kW at
    // 1.2566, then 0.04897 kW at COP 1.01477, bought with 0.04826 kW.
    const HeatPumpPoint weak = CalcHeatPumpCOPAll(unit, 0, {10, 0, 0}, 0.01f);
    EXPECT_NEAR(weak.COPres(Radiators), 1.01477f, 1e-4);
    EXPECT_NEAR(weak.compressorLimit.value(), 0.04826f, 1e-4);
}

TEST_F(HeatPump, CopTableIsReadAtTheSystemsTemperatures) {
    PrimärEnergiUnits unit = pump(1);
    HeatPumpData& data = unit.heatPump;
    data.BrineLow = 0, data.BrineHigh = 10, data.SysTempBrineLow = 0, data.SysTempBrineHigh = 5;
    data.COPBrineHighHeatCircLow = 6, data.COPBrineHighHeatCircHigh = 3;
    data.SysTempHeatCircLow(Radiators) = 55;
    // At 0 °C outdoors the radiators are at 45 °C and the brine at 2.5 °C; the overview takes the brine as 5
    // °C.
    EXPECT_FLOAT_EQ(CalcHeatPumpCOPAll(unit, 0, {}, {}).COPres(Radiators), (4.5f + 2.25f) / 2);
    EXPECT_FLOAT_EQ(CalcHeatPumpCOPone(data, 0).COPres(HotWater), 2.25f);
    EXPECT_FLOAT_EQ(CalcHeatPumpCOP(unit, 0).COPres(Radiators), (5 + 2.5f) / 2);
    data.BrineLowLimit = 6;
    EXPECT_EQ(CalcHeatPumpCOPAll(unit, 0, {}, {}).COPres, PerConsumer<float>{});
    EXPECT_EQ(CalcHeatPumpCOP(unit, 0).BrineTemp, 6);
    data.BrineHighLimit = 4;
    const HeatPumpPoint crossed = CalcHeatPumpCOP(unit, 0);
    EXPECT_EQ(std::tuple(crossed.BrineTemp, crossed.HeatCircTempMinCOPRes), std::tuple(4.0f, 6.0f))
        << "raised to the lower limit, then held to the upper one";
}

/// A ground-source pump rated at 20 kW of heat at a COP of 3, so at most 6.67 kW of compressor power, at 0 °C
/// outdoors, worked by hand. The brine is at 1.5 °C (-3 at -20 °C, 6 at +20 °C) and the radiators at 40 °C
/// (55 to 25 °C). The table gives 3.9 + 1.8 × 6.5/15 = 4.68 at 35 °C and 2.5 + 1.1 × 6.5/15 = 2.977 at 55 °C,
/// so 4.254 for the radiators and the ventilation on their circuit, and 2.977 for hot water. Radiators of 30
/// kW, ventilation of 4 kW and hot water of 1.5 kW would take 8.496 kW, so each gets 6.667 / 8.496 = 78.47 %
/// of its need, the pump gives 27.85 kW at a COP of 4.18, and 7.65 kW are left for the boiler behind it.
TEST_F(HeatPump, RatedHeatAtACopHoldsTheCompressorAndTheRestGoesBehind) {
    const UnitClassResult result = CalcForTemp(ratedPump(), site, mild, allDay(30, 4, 1.5f));
    EXPECT_NEAR(result.BrineTemp, 1.5f, 1e-4);
    EXPECT_NEAR(result.HeatCircTemp(Radiators), 40, 1e-4);
    const float share = (20.0f / 3) / (34 / 4.254167f + 1.5f / 2.976667f);
    EXPECT_THAT(listOf(result.produced), powersNear(allDay(30 * share, 4 * share, 1.5f * share), 2e-3f));
    EXPECT_NEAR(sumOf(result.bought, Day), 20.0f / 3, 1e-3);
    EXPECT_NEAR(sumOf(result.produced, Day) / sumOf(result.bought, Day), 4.178, 2e-3);
    EXPECT_NEAR(sumOf(result.left, Night), 35.5 - 27.854, 2e-3);
}

TEST(CarnotModel, ScalesTheRatedCop) {
    const CarnotModel model{.rating = {0, 47, 7}, .other = {-20, 57, -3}, .lowestLift = 20, .SEffi = 4};
    EXPECT_FLOAT_EQ(model.GetHeatPumpDft(), 0.5f);
    EXPECT_FLOAT_EQ(model.GetHeatPumpVF(-20), 0.5f * 330 / 60);
    EXPECT_FLOAT_EQ(model.GetHeatPumpVF(30), 0.5f * 305 / 20);
    // From the brine at 7 °C up to a room at 20 °C, the lowest lift of 5 K or of 20 K.
    EXPECT_FLOAT_EQ(model.GetHeatPumpYearFactor(1, -20, 20, 5), 4.0f * 13 / 293);
    EXPECT_FLOAT_EQ(model.GetHeatPumpYearFactor(1, 30, 20, 20), 4.0f * 20 / 293);
    EXPECT_EQ(model.GetHeatPumpYearFactor(0, 0, 20, 5), 0) << "without a heat-pump factor";
}

TEST_F(Collector, TakesDirectAndDiffuseSunByItsOrientation) {
    struct Case {
        int tilt, direction;
        float direct, diffuse;  // on the panel, W/m²
    };
    for (const Case& test : std::vector<Case>{{0, 77, 240, 120},
                                              {90, 0, 300, 60},
                                              {90, 90, 180, 60},
                                              {90, -90, 120, 60},
                                              {90, 45, 240, 60},
                                              {30, 0, 150 + 207.85f, 100},
                                              {-30, 180, 150 + 207.85f, 100},
                                              {150, 0, 150, 20}}) {
        SolarPanelData panel;
        panel.SolarInClin = test.tilt, panel.SolarDirection = test.direction;
        panel.SolarArea = 10, panel.SolarEfficiencyDirect = 0.8f, panel.SolarEfficiencyDiffuse = 0.5f;
        // The sun counts for 12 hours of 24.
        EXPECT_NEAR(SolarProdFast(panel, site, warm), (8 * test.direct + 5 * test.diffuse) / 2, 0.05)
            << test.tilt << ' ' << test.direction;
    }
}

TEST_F(Collector, LosesHeatWhileItIsWarm) {
    SolarPanelData panel;
    panel.SolarInClin = 0, panel.SolarArea = 10, panel.SolarMediaTemp = 38, panel.SolarUValue = 3,
    panel.SolarMediaMass = 24;
    // It takes up 10 * 0.8 * 360 / 2 = 1440 W.
    EXPECT_NEAR(SolarProdFast(panel, site, cold), 1440 - 30 * 48 * 8 / 24 - 48, 0.05);
    EXPECT_NEAR(SolarProdFast(panel, site, mild), 1440 - 30 * 38 * 10 / 24 - 38, 0.05);
    panel.SolarUValue = 30;
    EXPECT_EQ(SolarProdFast(panel, site, mild), 0);

    PrimärEnergiUnits collector = unit(solarCollectorHeater);
    collector.OutdoorTempMin = 16;
    EXPECT_EQ(CalcForTemp(collector, site, warm, allDay(0, 0, 1)).produced, ConsumerPowers{});
}

/// A tank spreads hot water over the day: (14 h at night + 10 h by day) / 24 is its need. The pump's heat
/// goes with the share of the yield that is used, and what is not used is the surplus.
TEST_F(Collector, StoringOneHeatsHotWaterAloneAndKeepsItsSurplus) {
    PrimärEnergiUnits collector = unit(solarCollectorHeater);
    collector.OutdoorTempMin = -50;
    collector.solar = {};
    collector.solar.SolarOptimation = 1;
    collector.solar.SolarInClin = 0;  // 1 m² takes up (0.8 * 240 + 0.8 * 120) / 2 = 144 W
    collector.solar.SolarCirkPumpCap = 0.05f, collector.solar.SolarCirkPumpEff = 0.5f;
    struct Case {
        const char* what;
        float sunShare, hotWaterByDay, hotWaterAtNight;
        float produced, left, surplus;  // hot water, kW
    };
    const float faint = 0.144f * 5e-7f;  // a yield below 1e-7 kW
    for (const Case& test : std::vector<Case>{
             {"surplus", 1, 0.05f, 0.11f, 0.025f * 0.085f / 0.144f + 0.085f, 0, 0.144f - 0.085f},
             {"short", 1, 1, 1, 0.025f + 0.144f, 1 - 0.144f, 0},
             {"faint sun", 5e-7f, 1, 1, 0.025f + faint, 1 - faint, 0}}) {
        const SupplySite dim{statistics, [&](Direction direction, Radiation kind, float t, HorizonChoice h) {
                                 return test.sunShare * sun(direction, kind, t, h);
                             }};
        const ConsumerPowers need{2, 0, test.hotWaterByDay, 2, 0, test.hotWaterAtNight};
        const UnitClassResult result = CalcForTemp(collector, dim, mild, need);
        EXPECT_THAT(listOf(result.produced), powersNear({0, 0, test.produced, 0, 0, test.produced}, 1e-6f))
            << test.what;
        EXPECT_THAT(listOf(result.left), powersNear({2, 0, test.left, 2, 0, test.left}, 1e-6f)) << test.what;
        EXPECT_NEAR(result.ToMuch, test.surplus, 1e-6f) << test.what;
        EXPECT_EQ(result.bought, ConsumerPowers{}) << test.what;
    }
}

/// The class shows the pump's temperatures wherever the outdoor air is in its working range, also where the
/// brine is too cold for it to run; the heat carrier's only where the COP follows it.
TEST_F(HeatPump, ShowsItsTemperaturesWhereItStandsStill) {
    PrimärEnergiUnits unit = ratedPump();
    unit.heatPump.BrineLowLimit = 5;
    UnitClassResult result = CalcForTemp(unit, site, mild, allDay(30, 4, 1.5f));
    EXPECT_EQ(sumOf(result.produced, Day), 0);
    EXPECT_NEAR(result.BrineTemp, 1.5f, 1e-4);
    EXPECT_NEAR(result.HeatCircTemp(Radiators), 40, 1e-4);

    unit.heatPump.EfficencyMode = CopMode::Power;
    result = CalcForTemp(unit, site, mild, allDay(30, 4, 1.5f));
    EXPECT_NEAR(result.BrineTemp, 1.5f, 1e-4);
    EXPECT_EQ(result.HeatCircTemp(Radiators), 0);

    unit.OutdoorTempMax = mild - 1;
    EXPECT_EQ(CalcForTemp(unit, site, mild, allDay(30, 4, 1.5f)).BrineTemp, 0);
}
