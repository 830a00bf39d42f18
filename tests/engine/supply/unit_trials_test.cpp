#include "engine/supply/unit_trials.h"

#include "engine/supply/heat_pump_cycling.h"
#include "engine/supply/heat_pump_readout.h"
#include "platform/error.h"
#include "results/run.h"
#include "supply_fixture.h"

namespace {

using enum HeatConsumer;

class UnitTrials : public SupplyTest {
protected:
    /// Working days need 12 kW for radiators at -10 °C, and 1 kW for hot water always. Weekends need nothing.
    std::unique_ptr<::Run> week() const {
        auto run = std::make_unique<::Run>();
        run->statistics = statistics;
        run->statistics.Kl_LowClass(DayPart::WholeDay) = cold;
        run->statistics.Kl_HighClass(DayPart::WholeDay) = warm;
        run->statistics.Kl_LightLowClass(DayPart::WholeDay) = cold;
        run->statistics.Kl_LightHighClass(DayPart::WholeDay) = warm;
        run->Pl_DayTypeSplit = true;
        run->dayTypeShare = {0.75f, 0.25f};
        run->dayTypeTables.resize(2);
        BalanceTables& tables = run->day(DayType::Workday).balance;
        tables.Lv_ClassHotWaterNeed = ClassTable::filledWith(1);
        for (DayPart part : dayParts) tables.Lv_ClassRadNeed(part, cold) = 12;
        return run;
    }

    /// 20 m² that take up half the sun and lose 1 W/m²K below their medium's 15 °C.
    PrimärEnergiUnits lossyCollector() const {
        PrimärEnergiUnits result = unit(solarCollectorHeater);
        result.solar = {.SolarArea = 20,
                        .SolarInClin = 0,
                        .SolarEfficiencyDirect = 0.5f,
                        .SolarEfficiencyDiffuse = 0.5f,
                        .SolarMediaTemp = 15,
                        .SolarUValue = 1};
        return result;
    }

    PrimärEnergiUnits pumpWithCop(float cop, float compressor) const {
        PrimärEnergiUnits result = limited(groundPump, compressor);
        HeatPumpData& pump = result.heatPump;
        pump.COPBrineLowHeatCircLow = pump.COPBrineLowHeatCircHigh = cop;
        pump.COPBrineHighHeatCircLow = pump.COPBrineHighHeatCircHigh = cop;
        return result;
    }
};

TEST_F(UnitTrials, AHeatPumpIsTriedOnTheWholeWeek) {
    const HeatPumpTrial trial = tryHeatPump(pumpWithCop(4, 2), *week());
    const double hours = 2920 * 0.75;
    EXPECT_FLOAT_EQ(trial.powers[1].heatPower(Radiators), 8);
    ASSERT_TRUE(trial.powers[1].need);
    EXPECT_FLOAT_EQ((*trial.powers[1].need)(Radiators), 12);
    EXPECT_FALSE(trial.powers[0].need) << "the site is never that cold";
    EXPECT_NEAR(trial.need(All), 15 * hours, 1);
    EXPECT_NEAR(trial.alone(Radiators), 8 * hours, 1);
    EXPECT_NEAR(trial.produced(All), (8 + 1 + 1) * hours, 1);
    EXPECT_NEAR(trial.meanHeatFactor(All), 4, 1e-3);
    EXPECT_NEAR(trial.meanHeatFactor(Radiators), 4, 1e-3);
}

// A pump set to unlimited may still hold the limit its power box last had: the year does not count it, and
// neither does the test.
TEST_F(UnitTrials, AnUnlimitedPumpIsTriedWithoutTheLimitItsPowerBoxLastHeld) {
    PrimärEnergiUnits pump = pumpWithCop(4, 2);
    pump.TypeNr = ProductionType::Unlimited;
    pump.Limited = false;
    const HeatPumpTrial trial = tryHeatPump(pump, *week());
    const double hours = 2920 * 0.75;
    EXPECT_GE(trial.powers[1].heatPower(Radiators), unlimitedPower) << "no highest power";
    EXPECT_NEAR(trial.alone(Radiators), 12 * hours, 1)
        << "all of the need, not the 8 kW of a 2 kW compressor";
}

// Electricity is counted in kWh, as the heat is, whatever amount of the fuel a kWh is: the mean heat factor
// is heat over electricity.
TEST_F(UnitTrials, TheElectricityIsTheCompressorsKwhWhateverTheFuelsEnergyContent) {
    PrimärEnergiUnits pump = pumpWithCop(4, 2);
    pump.Energy = 2;
    const HeatPumpTrial trial = tryHeatPump(pump, *week());
    const double hours = 2920 * 0.75;
    EXPECT_NEAR(trial.electricity(All), (8 + 1 + 1) * hours / 4, 1);
    EXPECT_NEAR(trial.meanHeatFactor(All), 4, 1e-3);
}

TEST_F(UnitTrials, ThePowersAreThoseOfThePumpForEachConsumerWhetherItServesItOrNot) {
    PrimärEnergiUnits pump = pumpWithCop(4, 2);
    pump.DoWater = 0;
    const HeatPumpTrial trial = tryHeatPump(pump);
    for (HeatConsumer consumer : heatConsumers) EXPECT_FLOAT_EQ(trial.powers[2].heatPower(consumer), 8);
}

TEST_F(UnitTrials, BeforeAnyCalculationThePumpStandsBesideANeedOfNothing) {
    const HeatPumpTrial trial = tryHeatPump(pumpWithCop(4, 2));
    for (const HeatPumpTrial::PowerRow& row : trial.powers) {
        EXPECT_FLOAT_EQ(row.heatPower(Radiators), 8) << row.outdoor;  // 2 kW of compressor at COP 4
        ASSERT_TRUE(row.need);
        EXPECT_EQ((*row.need)(Radiators), 0);
    }
    EXPECT_EQ(trial.powers[0].outdoor, -20);
    EXPECT_EQ(trial.powers[4].outdoor, 20);
    EXPECT_EQ(trial.need(All), 0);
    EXPECT_EQ(trial.produced(All), 0);
    EXPECT_EQ(trial.electricity(All), 0);
}

TEST_F(UnitTrials, ACollectorLosesStepByStep) {
    const PrimärEnergiUnits collector = lossyCollector();
    const auto run = week();
    const SolarUnitYield yield = trySolarUnit(collector, {run->statistics, sun}, *run);
    // 360 W/m² for 12 hours a day. The losses are 25 K for 8 hours, 15 K for 10 hours, and none.
    const double atCold = 1800 - 20 * 25 * 8 / 24.0, atMild = 1800 - 20 * 15 * 10 / 24.0;
    EXPECT_NEAR(yield.incident.peak, 3600, 0.1);
    EXPECT_NEAR(yield.collected.energy, 1800 * 8760, 100);
    EXPECT_NEAR(yield.afterLosses.energy, (atCold + atMild + 1800) * 2920, 100);
    EXPECT_NEAR(yield.netEnergy, (atCold / 1000 + 1 + 1) * 2920 * 0.75, 0.1);
}

TEST_F(UnitTrials, TheCollectorIsTriedOverTheOutdoorTemperaturesOwnRange) {
    const PrimärEnergiUnits collector = lossyCollector();
    auto run = week();
    // An outdoor range that stops short of the building's warmest class leaves that class out of the
    // collector's passes, and not out of the bare receiver's.
    run->statistics.Kl_LightHighClass(DayPart::WholeDay) = mild;
    const SolarUnitYield yield = trySolarUnit(collector, {run->statistics, sun}, *run);
    const double atCold = 1800 - 20 * 25 * 8 / 24.0, atMild = 1800 - 20 * 15 * 10 / 24.0;
    EXPECT_NEAR(yield.incident.energy, 3600 * 8760, 100);
    EXPECT_NEAR(yield.collected.energy, 1800 * 2920 * 2, 100);
    EXPECT_NEAR(yield.afterLosses.energy, (atCold + atMild) * 2920, 100);
}

TEST(HeatPumpReadouts, FollowTheCurvesAndTheTableOrSayWhereTheyStop) {
    PrimärEnergiUnits unit;
    unit.OutdoorTempMin = -20;
    unit.OutdoorTempMax = 20;
    HeatPumpData& pump = unit.heatPump;
    pump.OutdoorTempLow = -10;
    pump.OutdoorTempHigh = 10;
    pump.SysTempHeatCircLow(Radiators) = 50;
    pump.SysTempHeatCircHigh(Radiators) = 30;
    pump.SysTempBrineLow = -2;
    pump.SysTempBrineHigh = 6;
    pump.HeatCircLow = 30;
    pump.HeatCircHigh = 50;
    pump.HeatCircLowLimit = 25;
    pump.HeatCircHighLimit = 55;
    pump.BrineLow = 0;
    pump.BrineHigh = 8;
    pump.BrineLowLimit = -5;
    pump.BrineHighLimit = 10;
    pump.COPBrineLowHeatCircLow = 4;
    pump.COPBrineLowHeatCircHigh = 2.5f;
    pump.COPBrineHighHeatCircLow = 5;
    pump.COPBrineHighHeatCircHigh = 3;

    // At 0 °C: radiators at 40 °C give 3.25 at the low brine and 4 at the high; the brine of 2 °C is a
    // quarter of the way up.
    const HeatPumpReadout mild = readHeatPump(unit, 0);
    EXPECT_EQ(mild.carrier(Radiators), Reading(40.0f));
    EXPECT_EQ(mild.brine, Reading(2.0f));
    EXPECT_EQ(mild.copAtBrineLow(Radiators), Reading(3.25f));
    EXPECT_EQ(mild.copAtBrineHigh(Radiators), Reading(4.0f));
    EXPECT_NEAR(std::get<float>(mild.cop(Radiators)), 3.4375, 1e-5);

    // Between the lowest temperature of operation and the curve's cold end the curve's end holds, and its
    // brine of -2 °C lies within the limits but below the table.
    const HeatPumpReadout cold = readHeatPump(unit, -15);
    EXPECT_EQ(cold.carrier(Radiators), Reading(50.0f));
    EXPECT_EQ(cold.copAtBrineLow(Radiators), Reading(2.5f));
    EXPECT_EQ(cold.cop(Radiators), Reading(OutOfRange::OutsideRange));

    EXPECT_TRUE(std::holds_alternative<float>(readHeatPump(unit, -20).carrier(Radiators))) << "a limit is in";
    const HeatPumpReadout tooCold = readHeatPump(unit, -20.01f);
    EXPECT_EQ(tooCold.carrier(Radiators), Reading(OutOfRange::OutdoorTooCold));
    EXPECT_EQ(tooCold.brine, Reading(OutOfRange::OutdoorTooCold));
    EXPECT_EQ(tooCold.copAtBrineHigh(Radiators), Reading(OutOfRange::NoNumber));
    EXPECT_EQ(tooCold.cop(Radiators), Reading(OutOfRange::NoNumber));
    EXPECT_EQ(readHeatPump(unit, 20.01f).brine, Reading(OutOfRange::OutdoorTooWarm));

    pump.HeatCircHighLimit = 45;
    const HeatPumpReadout hot = readHeatPump(unit, -10);
    EXPECT_EQ(hot.copAtBrineLow(Radiators), Reading(OutOfRange::CarrierTooWarm));
    EXPECT_EQ(hot.cop(Radiators), Reading(OutOfRange::NoCop)) << "neither COP of the table is a figure";
    pump.HeatCircLowLimit = 45;
    EXPECT_EQ(readHeatPump(unit, 10).copAtBrineLow(Radiators), Reading(OutOfRange::OutsideRange));
    pump.BrineLowLimit = 3;
    EXPECT_EQ(readHeatPump(unit, -10).cop(Radiators), Reading(OutOfRange::BrineTooCold));
    pump.BrineHighLimit = 5;
    EXPECT_EQ(readHeatPump(unit, 10).cop(Radiators), Reading(OutOfRange::BrineTooWarm));
}

// A circuit wanted at or below what it warms, cold water or the room, is not cycled.
TEST_F(UnitTrials, ACircuitNoWarmerThanItsSourceHasNoCycle) {
    PrimärEnergiUnits pump = pumpWithCop(3, 2);
    pump.heatPump.StorageTankVolume(-3) = 100;
    for (const auto& [consumer, temp] : {std::pair{HotWater, 8.0f}, std::pair{HotWater, 5.0f},
                                         std::pair{Radiators, 20.0f}, std::pair{Radiators, 19.0f}}) {
        const CyclingConditions conditions{.consumer = consumer, .Temp = temp, .POwer = 2, .Powerneed = 1};
        EXPECT_FALSE(TempIncrease(pump, conditions)) << temp;
    }
}

TEST_F(UnitTrials, ACycleKeepsTheEnergyBalance) {
    PrimärEnergiUnits pump = pumpWithCop(3, 2);
    pump.heatPump.StorageTankVolume(-3) = 100;  // 600 l
    CyclingConditions conditions{.consumer = HotWater, .Temp = 50, .POwer = 2, .Powerneed = 3};

    // 6 kW in and 3 kW out: 5 K takes 4131 s each way, and the dead time counts twice.
    const HeatPumpCycle cycle = TempIncrease(pump, conditions).value();
    EXPECT_EQ(cycle.passes, 1);
    EXPECT_NEAR(cycle.meanTemp, 50, 0.1);
    EXPECT_NEAR(cycle.runningTime, 4131 + 2 * 59, 15);
    EXPECT_NEAR(cycle.cycleTime, 2 * 4131 + 2 * 59, 25);
    EXPECT_NEAR(cycle.IntegradPower, cycle.IntegradCool, 7);
    EXPECT_LT(cycle.curve[58], cycle.curve[57]);
    EXPECT_GT(cycle.curve[59], cycle.curve[58]);

    conditions.Temp = 64;
    EXPECT_EQ(TempIncrease(pump, conditions)->startTemp, 60) << "held below the highest temperature";

    // Near its limit the pump lingers at the top of the band, which therefore has to move down.
    conditions = {.consumer = Radiators, .Temp = 40, .DeTemp = 8, .POwer = 2, .Powerneed = 4.6f};
    const HeatPumpCycle shifted = TempIncrease(pump, conditions).value();
    EXPECT_LT(shifted.startTemp, 36);
    EXPECT_NEAR(shifted.meanTemp, 40, 0.3);

    // Asked after the first pass whether another may follow, a "no" makes it the last.
    ASSERT_GT(shifted.passes, 1);
    int asked = 0;
    const auto once = [&asked] { return ++asked < 1; };
    EXPECT_EQ(TempIncrease(pump, conditions, once)->passes, 1);
    EXPECT_EQ(asked, 1);

    conditions.Powerneed = 7;
    EXPECT_TRUE(beyondRatedHeat(pump, conditions));
    EXPECT_FALSE(TempIncrease(pump, conditions));
    conditions.Powerneed = 5;
    try {
        TempIncrease(pumpWithCop(1, 2), conditions);
        ADD_FAILURE() << "a pump that cannot warm the circuit";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "too small pump");
    }
}

}  // namespace
