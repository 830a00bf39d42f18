#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/balance/combined_heat.h"
#include "engine/balance/energy_distribution.h"
#include "engine/calculate.h"
#include "engine/supply/solar_cells.h"
#include "engine/ventilation/design_flow.h"
#include "project/hvac/climate_control_draft.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "results/energy_balance.h"
#include "results/run.h"
#include "results/solar_cells.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;
using enum Term;

/// Heat that 1 l/s·m² carries, W/m²K.
constexpr float air = 1.2156f;

/// The plain box, which loses 1 W/m²K, with 1 l/s·m² of air at 18 °C and a heat recovery of 50 %. Its fans
/// draw nothing, and the year has one outdoor temperature.
class VentilatedBox : public testing::Test {
protected:
    VentilatedBox() {
        control.Bv_Systemval = SystemType::ConstantAirVolume;
        control.setPoints = {{20, 20}, {24, 24}, {24, 24}};
        control.flows.Bl_UserFlowSel = DesignFlowChoice::Max;
        control.flows.Bv_SupplyAirFlow_Max = 1;
        control.supplyAir.Bv_SupplyAirTemp_low = 18;
        control.recovery.Bv_Verkningsgrad = 50;
        control.fans.Bv_Fantal = 0;
        control.cooling.Bl_AC = true;
    }

    void runAt(float outdoor) {
        c = static_cast<int>(2 * outdoor);
        run = calculate(box, climateAt({outdoor}));
    }
    /// A light box, which moves 28 % of the day's load to the night, with 0.5 l/s·m² of hygiene air and 40
    /// W/m² of machines by day only, at 8 °C.
    void runLightBoxAt8(SystemType type) {
        control.Bv_Systemval = type;
        control.flows.Bv_HygienFlow = {0.5f, 0.5f};
        box.building.Lv_MaxStoreEffekt = 100'000;
        for (Wall& wall : box.building.walls.Bv_Wall) wall.heaviness = 0.05f;
        box.building.Bv_Roof.heaviness = 0.05f;
        setLoad(box, LoadKind::Machines, 40, 0);
        runAt(8);
    }
    /// A term's mean power over the year, W/m².
    float power(Term term) const { return run.RunResult[term].Ene(WholeDay) / 8760; }
    const DayTypeTables& tables() const { return run.day(DayType::Workday); }
    float flow(DayPart part = Day) const { return tables().system.Lv_ClassAirFlow(part, c); }
    float roomTemp() const { return tables().system.Lv_ClassIndoorTemp(Day, c); }

    Project box = plainBox();
    ClimateControl& control = box.control(DayType::Workday);
    HeatRecoverySettings& recovery = control.recovery;
    ::Run run;
    int c = 0;
};

#define EXPECT_POWER(actual, expected) EXPECT_NEAR(actual, expected, 0.02)

}  // namespace

TEST_F(VentilatedBox, ExchangerBatteryAndRadiatorsShareTheHeatOfTheAir) {
    runAt(-10);
    EXPECT_POWER(power(HeatHX), air * 15);
    EXPECT_POWER(power(HeatBatt), air * 13);
    EXPECT_POWER(power(SecHeat), air * 2);
    EXPECT_POWER(power(BuildingHeat), 30);
    EXPECT_NEAR(run.closingCorrection, 0, 100);
    EXPECT_POWER(tables().MonthResults(1)[HeatBatt].Eff(Day), air * 13);
    for (Term term : {HeatBatt, HeatHX, SecHeat})  // one temperature, so each month's peak is its mean
        EXPECT_POWER(run.MonthResults(7)[term].MaxEff(Night), power(term)) << static_cast<int>(term);
    EXPECT_POWER(tables().balance.Lv_ClassVentNeed(Night, c), air * 13 / 10);

    const std::vector<float> losses = energyDistributionOfClass(run, DayType::Workday, c);
    ASSERT_EQ(losses.size(), 48u);
    EXPECT_POWER(losses[0] / 3650, 0.15 * 30);  // the south wall by day
    EXPECT_POWER(losses[43] / 5110, air * 15);  // ventilation at night
    EXPECT_EQ(losses[47], 5110);
    // The drain losses of each day part are that part's own.
    run.hotWater.Lv_HotWaterPower(Day, c) = 2;
    run.hotWater.Lv_HotWaterPower(Night, c) = 1;
    run.hotWater.Lv_HotWaterPower(DayPart::WholeDay, c) = 1.5;
    const std::vector<float> drain = energyDistributionOfClass(run, DayType::Workday, c);
    EXPECT_POWER(drain[44], 2 * 3650);
    EXPECT_POWER(drain[45], 1 * 5110);
}

// At -50 °C the coldest class has no three classes below it to take the rooms' trend from.
TEST_F(VentilatedBox, TheColdestClassOfAllIsCalculatedLikeAnyOther) {
    runAt(-50);
    // Half of the 70 K from the exchanger, the battery to 18 °C, the radiators the last 2 K and the walls.
    for (const auto& [term, expected] :
         {std::pair{HeatHX, air * 35}, {HeatBatt, air * 33}, {SecHeat, air * 2}, {BuildingHeat, 70.f}})
        EXPECT_POWER(power(term), expected) << static_cast<int>(term);
}

TEST_F(VentilatedBox, TheExchangerIsThrottledUnlessItMustRunAtFull) {
    recovery.Bv_Verkningsgrad = 90;
    runAt(10);
    EXPECT_POWER(power(HeatHX), air * 8);
    EXPECT_POWER(tables().system.Lv_HXEffective(Day, c), 0.8);
    EXPECT_EQ(power(HeatBatt), 0);

    recovery.Bv_VerkningsgradFull = true;
    runAt(10);
    EXPECT_POWER(power(HeatHX), air * 9);
}

TEST_F(VentilatedBox, ColdExhaustAirLowersTheEfficiency) {
    const auto efficiency = [&] {
        runAt(-10);
        return tables().intake.Bl_ClassVerkningsgrad(c);
    };
    recovery.Bv_Verkningsgrad = 80;
    recovery.Bv_VerkningsgradVariUse.advanced = recovery.Bv_VerkningsgradLimit = true;
    recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp = 0;
    EXPECT_EQ(efficiency(), 65);  // by way of 76, 72 and 68; 20 - 0.65 · 30 is above 0 °C
    recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp = 18;
    EXPECT_EQ(efficiency(), 6);
    recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp = 25;
    EXPECT_EQ(efficiency(), 0);

    // Motors in the heated space make the balance go through the classes twice; the reduction is made once.
    recovery.Bv_VerkningsgradLimit = false;
    recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust = true;
    recovery.Bv_VerkningsgradVariabel = {.reduceBelowExhaustTemp = 5, .reduction = 20};
    control.fans.Bv_Details.supplyFan = {.motorEfficiency = 80, .motorPlace = MotorPlace::HeatedSpace};
    EXPECT_EQ(efficiency(), 64);
}

TEST_F(VentilatedBox, DuctLossesCostHeat) {
    recovery.Bv_VerkningsgradVariabel.ductTransmission = true;
    recovery.Bv_VerkningsgradVariabel.ductUA.fill(10);
    recovery.Bv_VerkningsgradVariUse.duct(DuctLoss::SupplyToOutdoor) = true;
    runAt(-10);
    EXPECT_POWER(power(HeatBatt), air * 13 + 0.1 * 28);

    recovery.Bv_VerkningsgradVariUse.duct(DuctLoss::ExhaustToOutdoor) = true;
    runAt(-10);
    EXPECT_POWER(power(HeatHX), air * 15 - 0.5 * 0.1 * 30);
}

// A file can hold any number for the exchanger's switches. Each is on at exactly 1 and off at -1 or 2, but
// the advanced settings', which is on for any number above 0. Efficiencies as above: the watched exhaust
// temperature of 0 °C takes 80 % to 65 %, the lowering by 20 % below 5 °C to 64 %; with the box's 50 % the
// supply duct's 10 W/K to the outdoor air costs 0.1 · 28 W/m² more of the battery.
TEST_F(VentilatedBox, TheExchangersSwitchesAreOnAtOneOnly) {
    const HeatRecoverySettings plain = recovery;
    HeatRecoverySwitches& use = recovery.Bv_VerkningsgradVariUse;
    HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    const auto watched = [&] {
        recovery.Bv_Verkningsgrad = 80;
        use.advanced = recovery.Bv_VerkningsgradLimit = true;
        values.lowestExhaustTemp = 0;
    };
    const auto lowered = [&] {
        recovery.Bv_Verkningsgrad = 80;
        use.advanced = use.reducedAtLowExhaust = true;
        values.reduceBelowExhaustTemp = 5;
        values.reduction = 20;
    };
    const auto ducts = [&] {
        values.ductTransmission = use.duct(DuctLoss::SupplyToOutdoor) = true;
        values.ductUA.fill(10);
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        RealNumberSwitch* switched;  ///< null for the advanced settings' own
        float stored;
        int efficiency;
        float battery;  ///< W/m²
    };
    const float plainBattery = air * 13, ductBattery = air * 13 + 0.1f * 28;
    const Case cases[] = {
        {"watched at 1", watched, &recovery.Bv_VerkningsgradLimit, 1, 65, NAN},
        {"watched at 2", watched, &recovery.Bv_VerkningsgradLimit, 2, 80, NAN},
        {"watched at -1", watched, &recovery.Bv_VerkningsgradLimit, -1, 80, NAN},
        {"lowered at 1", lowered, &use.reducedAtLowExhaust, 1, 64, NAN},
        {"lowered at -1", lowered, &use.reducedAtLowExhaust, -1, 80, NAN},
        {"lowered at 2", lowered, &use.reducedAtLowExhaust, 2, 80, NAN},
        {"advanced at 2", watched, nullptr, 2, 65, NAN},
        {"advanced at 0.5", watched, nullptr, 0.5f, 65, NAN},
        {"advanced at -1", watched, nullptr, -1, 80, NAN},
        {"ducts at 1", ducts, &values.ductTransmission, 1, 50, ductBattery},
        {"ducts at 2", ducts, &values.ductTransmission, 2, 50, plainBattery},
        {"ducts at -1", ducts, &values.ductTransmission, -1, 50, plainBattery},
        {"supply duct at -1", ducts, &use.duct(DuctLoss::SupplyToOutdoor), -1, 50, plainBattery},
        {"supply duct at 2", ducts, &use.duct(DuctLoss::SupplyToOutdoor), 2, 50, plainBattery},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        recovery = plain;
        each.setUp();
        if (each.switched)
            each.switched->setStored(each.stored);
        else
            use.advanced.setStored(each.stored);
        runAt(-10);
        EXPECT_EQ(tables().intake.Bl_ClassVerkningsgrad(c), each.efficiency);
        if (!std::isnan(each.battery)) {
            EXPECT_POWER(power(HeatBatt), each.battery);
        }
    }
}

TEST_F(VentilatedBox, AtItsDesignFlowTheFansWorkWarmsTheAirAsTheLossWindowSays) {
    // 90 % motors and fans: 81 % of an SFP of 2.5 is work on the air, 0.81 × 2.5 / 1.2156 = 1.666 K, whatever
    // the flow.
    control.fans.Bv_Fantal = 2.5;
    control.fans.Bv_Details = Bv_DetailsDefault(SystemType::ConstantAirVolume);
    runAt(-10);
    ASSERT_FLOAT_EQ(flow(), 1);
    EXPECT_NEAR(tables().balance.Lv_ClassAirTemps(Day, c).Lv_FanHeatRise, 1.666, 0.001);
}

TEST_F(VentilatedBox, TheSupplyAirsHeatIsReckonedFromItsTemperatureBeforeTreatment) {
    // A motor in the heated space has the day type calculated twice; the second time measures from the
    // intake air of the first, -10 °C, up to the temperature at which the air enters.
    control.fans.Bv_Fantal = 1;
    control.fans.Bv_Details.supplyFan = {.motorEfficiency = 80, .motorPlace = MotorPlace::HeatedSpace};
    runAt(-10);
    const BalanceTables& balance = tables().balance;
    const float fanRise = balance.Lv_ClassAirTemps(Day, c).Lv_FanHeatRise;
    EXPECT_GT(fanRise, 0);
    EXPECT_POWER(balance.Lv_MotorHeatToRoom(Day, c), 0.2 * fanRise / 2);
    for (DayPart part : dayParts) {
        const float inlet = tables().system.InAirTemp_Room(part, c);
        EXPECT_POWER(balance.Lv_SupplyHeatPower(part, c), air * (inlet + 10));
        EXPECT_NEAR(balance.Lv_SupplyHeatPower(part, yearEntry), air * (inlet + 10) * hoursPerYear(part), 5);
        EXPECT_EQ(balance.Lv_SupplyCoolPower(part, yearEntry), 0);
    }
}

TEST_F(VentilatedBox, WithoutHeatingAfterTheRecoveryTheRadiatorsTakeOver) {
    recovery.Bv_VerkningsgradVariUse.noHeatAfter = true;
    control.flows.Bv_HygienFlow = {1, 1};
    for (SystemType type : {SystemType::VariableAirVolume, SystemType::ConstantAirVolume}) {
        control.Bv_Systemval = type;
        runAt(-10);
        EXPECT_EQ(power(HeatBatt), 0);
        EXPECT_POWER(power(HeatHX), air * 15);
        EXPECT_POWER(power(SecHeat), air * 15);
    }

    // The frost limit takes the efficiency by way of 48, 46, 44 and 42 to 40 %.
    recovery.Bv_VerkningsgradVariUse.advanced = recovery.Bv_VerkningsgradLimit = true;
    recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp = 7.9f;
    runAt(-10);
    EXPECT_POWER(power(HeatHX), air * 12);
    EXPECT_POWER(power(SecHeat), air * 18);
}

TEST_F(VentilatedBox, AThrottledExchangerGivesWhatTheFanBehindItDoesNot) {
    recovery.Bv_VerkningsgradVariUse.noHeatAfter = true;
    recovery.Bv_Verkningsgrad = 90;
    control.fans.Bv_Fantal = 1;
    control.fans.Bv_Details.supplyFan = {.motorEfficiency = 80, .fanEfficiency = 80};
    runAt(10);  // at full the exchanger would give 19 °C, where 18 °C is wanted
    const AirPath& path = tables().balance.Lv_ClassAirTemps(Day, c);
    const float behind = (1 - 0.64f) * path.Lv_FanHeatRise / 2;
    EXPECT_NEAR(path.Lv_HXHeat, 18 - 10 - behind, 0.001);
    EXPECT_NEAR(path.ReturnTemp_1 - path.ReturnTemp_2, path.InAirTemp_2 - path.InAirTemp_1, 0.001);
    EXPECT_POWER(power(HeatHX), air * (8 - behind));
}

TEST_F(VentilatedBox, AnExchangerAtFullRecoversItsShareWhenNoTemperatureIsRequired) {
    control.supplyAir.Bv_SupplyAirTemp_high = -999;
    recovery.Bv_VerkningsgradVariUse.noHeatAfter = recovery.Bv_VerkningsgradFull = true;
    runAt(19);
    EXPECT_POWER(power(HeatHX), air * 0.5 * (roomTemp() - 19));
}

TEST_F(VentilatedBox, ALimitedHeatingBatteryGivesColderAirAndACoolerRoom) {
    setLoad(box, LoadKind::Machines, 42, 42);
    control.powerLimits.inUse = control.powerLimits.Bv_PowerLimitOn(Coil::Heating) = true;
    control.powerLimits.Bv_PowerLimitValue(Coil::Heating) = 0.9f;  // kW, or 9 W/m²
    runAt(-10);
    // The battery is sized against the extract air at the lowest allowed 20 °C, however warm the machines
    // keep the rooms.
    EXPECT_GT(roomTemp(), 21);
    EXPECT_NEAR(roomTemp(), (42 - 10 + air * (20 - 10) / 2 + 9) / (1 + air), 0.02);
}

TEST_F(VentilatedBox, FansThatRunOnlyAtNightDrawPowerThen) {
    control.fans.Bv_Fantal = 2;
    box.schedules.Tilldela_PShema({.dayType = DayType::Workday}, {.Mat = {{0, fanFullSpeed},
                                                                          {8 * 60, fanHygieneFlow},
                                                                          {18 * 60, fanFullSpeed},
                                                                          {minutesPerDay, fanFullSpeed}}});
    runAt(0);
    EXPECT_POWER(power(FanPart), 2 * 14 / 24.0);
}

TEST_F(VentilatedBox, TheCoolingBatteryTakesTheMoistureTooAndIsPaidByItsKind) {
    recovery.Bv_CoolRegen = false;
    runAt(28);
    EXPECT_POWER(power(CoolBatt), air * 13);
    EXPECT_POWER(power(CoolMachEl), air * 13 / 2.5);
    EXPECT_NEAR(roomTemp(), (28 + air * 18) / (1 + air), 0.01);

    control.cooling.Bv_CoolFactor = 1;
    recovery.Bv_CoolRegen = true;
    runAt(28);
    EXPECT_POWER(power(CoolMachDi), air * (13 - 0.5 * (28 - roomTemp())));
    EXPECT_EQ(power(CoolMachEl), 0);
}

// Recovered cooling is counted as the machine power that it saves, over the cooling factor as it stands; only
// a factor of nearly 0 is taken as the least, 0.01.
TEST_F(VentilatedBox, RecoveredCoolingCountsOverTheCoolingFactorAsItStands) {
    recovery.Bv_CoolRegen = true;
    runAt(28);
    const float recovered = power(CoolHX) * 2.5f;
    ASSERT_GT(recovered, 1);
    for (auto [factor, divisor] : {std::pair{0.005f, 0.005f}, {0.0005f, 0.01f}, {0.f, 0.01f}}) {
        control.cooling.Bv_CoolFactor = factor;
        runAt(28);
        EXPECT_NEAR(power(CoolHX), recovered / divisor, recovered / divisor * 1e-3) << factor;
        EXPECT_EQ(power(CoolMachEl), 0) << factor;  // no machine
    }
}

TEST_F(VentilatedBox, UncooledAirAsksTheHeatSupplyForNothing) {
    control.supplyAir.Bv_SupplyAirTemp_high = -999;
    run = calculate(box, climateAt({0, 25}));
    EXPECT_POWER(tables().balance.Lv_ClassVentNeed(Day, 0), air * 8 / 10);
    EXPECT_EQ(tables().balance.Lv_ClassVentNeed(Day, 50), 0);
    EXPECT_EQ(power(CoolBatt), 0);
}

TEST_F(VentilatedBox, CoolingRecoveryCoolsAirThatNoBatteryDoes) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.supplyAir.Bv_SupplyAirTemp_high = -999;
    recovery.Bv_CoolRegen = true;
    runAt(30);
    EXPECT_NEAR(roomTemp(), 24, 0.01);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 27, 0.01);
    // The exhaust air leaves with the 3 K that it took up.
    EXPECT_NEAR(tables().balance.Lv_ClassAirTemps(Day, c).ReturnTemp_3, 27, 0.01);

    // An efficiency that follows the outdoor air, none at 15 °C and up to 50 % at 30 °C: the class of 30 °C
    // recovers by its own, whatever the exchanger does at half its temperature.
    recovery.Bv_VerkningsgradVariUse.variesWithOutdoor = true;
    recovery.Bv_VerkningsgradVariabel = {.outdoorTemp1 = 15, .outdoorTemp2 = 30, .efficiency2 = 50};
    runAt(30);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 27, 0.01);
}

TEST_F(VentilatedBox, ACoolingRecoveryIsThrottledToTheAirThatTheRoomsWant) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.supplyAir.Bv_SupplyAirTemp_high = -999;
    control.supplyAir.Bv_SupplyAirTemp_low = 30.1f;
    recovery.Bv_CoolRegen = true;
    control.fans.Bv_Fantal = 1;
    control.fans.Bv_Details.supplyFan = {.motorEfficiency = 80, .fanEfficiency = 80};
    runAt(30);  // at 50 % the exchanger would cool the 30 °C air by 3 K, below what the fan behind it leaves
    const AirPath& path = tables().balance.Lv_ClassAirTemps(Day, c);
    const float behind = (1 - 0.64f) * path.Lv_FanHeatRise / 2;
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 30.1, 0.001);
    EXPECT_NEAR(path.InAirTemp_3, 30.1 - behind, 0.001);
    EXPECT_NEAR(path.ReturnTemp_3 - path.ReturnTemp_1, 30 - (30.1 - behind), 0.001);

    recovery.Bv_VerkningsgradFull = true;
    runAt(30);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 27 + behind, 0.001);
}

TEST_F(VentilatedBox, TheBuildingMayNeedHeatWhileItsSupplyAirIsCooled) {
    runAt(19);
    for (DayPart part : dayParts) {
        EXPECT_GT(tables().balance.Lv_ClassCoolTable(part, c).battery, 0);
        EXPECT_POWER(tables().balance.Lv_ClassPowerRecord(part, c).building, 1);
    }
}

TEST_F(VentilatedBox, EachExtraLossCountsOnce) {
    box.extraLosses.Bl_LossActive = true;
    const auto loss = [&](LossTarget target) -> ExtraLoss& {
        return box.extraLosses.Lv_EnergyLoss(DayType::Workday, Day, target);
    };
    loss(LossTarget::Radiators).relative = 10;
    loss(LossTarget::Ventilation) = {.absolute = 8.76f, .relative = 20};  // 1 W/m²
    loss(LossTarget::Cooling) = {.absolute = 17.52f, .relative = 30};
    runAt(-10);
    EXPECT_POWER(power(HeatRad), (30 + (air * 2 + 1) * 1.2) * 1.1);

    recovery.Bv_CoolRegen = false;
    runAt(28);
    EXPECT_POWER(power(HeatRad), 1.2);
    EXPECT_POWER(power(CoolMachEl), (air * 13 + 2) * 1.3 / 2.5);

    // By degree-hours all of it falls in the half of the year that is above the cooling set-point.
    box.extraLosses.Bl_LossDistrub = true;
    run = calculate(box, climateAt({-10, 28}));
    EXPECT_EQ(tables().balance.Lv_ClassCoolTable(Day, -20).battery, 0);
    EXPECT_POWER(power(CoolBatt), (air * 13 / 2 + 2) * 1.3);
}

TEST_F(VentilatedBox, VariableVolumeMovesTheAirThatHoldsTheSetPoint) {
    control.Bv_Systemval = SystemType::VariableAirVolume;
    control.flows.Bl_UserFlowSel = DesignFlowChoice::Computed;
    control.flows.Bv_HygienFlow = {0.3f, 0.3f};
    setLoad(box, LoadKind::Machines, 20, 20);
    const ClimateClass climate = climateAt({-10, 14, 24});
    run = calculate(box, climate);

    const float design = 20 / (air * 6);
    EXPECT_NEAR(run.inputs->control(DayType::Workday).flows.Bv_SupplyAirFlow_Dim, design, 0.001);
    EXPECT_NEAR(designAirFlow(box, climate, run, DayType::Workday), design, 0.001);
    EXPECT_NEAR(CalcFlowForMaxTemp(box, climate, run, DayType::Workday, 26), 18 / (air * 8), 0.001);
    // The full flow that QH5 chooses holds the warmest day at 24 °C with the supply air given, whatever the
    // supply temperature the project has. In the coldest class (-10 °C) the walls lose more than the machines
    // give, and there it would be nothing.
    EXPECT_NEAR(automaticFullFlow(box, climate, run, DayType::Workday, 16), 20 / (air * 8), 0.001);
    EXPECT_NEAR(automaticFullFlow(box, climate, run, DayType::Workday, 18), design, 0.001);
    c = 28;
    EXPECT_NEAR(flow(), 10 / (air * 6), 0.01);
    EXPECT_NEAR(roomTemp(), 24, 0.01);
    c = -20;
    EXPECT_NEAR(flow(), 0.3, 0.001);
}

TEST_F(VentilatedBox, UncooledSupplyAirIsWarmedUntilTheRoomIsAtItsSetPoint) {
    control.supplyAir = {.Bv_SupplyAirTemp_low = 14,
                         .Bv_SupplyAirTemp_high = 20,
                         .Bv_DiffrentInAirTemp = {.NoSupplyCooling = true}};
    setLoad(box, LoadKind::Machines, 20, 20);
    runAt(14);  // the air takes away the 10 W/m² that the walls do not
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 24 - 10 / air, 0.02);

    control.supplyAir.Bv_DiffrentInAirTempValue = 0.5f;
    runAt(14);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 24 - 10 / air + 0.5, 0.02);
}

TEST_F(VentilatedBox, DemandControlBlowsOutdoorAirWhereTheBuildingNeedsNoHeat) {
    control.supplyAir = {.Bv_SupplyAirTemp_low = 14,
                         .Bv_SupplyAirTemp_high = 20,
                         .Bv_DiffrentInAirTemp = {.DemandTemp = true}};
    setLoad(box, LoadKind::Machines, 20, 20);
    runAt(14);  // far above the balance temperature: outdoor air and the fan's degree
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 15, 0.001);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Night, c), 15, 0.001);
    control.supplyAir.Bv_SupplyAirTemp_low = 17;
    runAt(14);
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 17, 0.001);
    runAt(-10);  // below it the control law holds
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, c), 20, 0.001);
}

TEST_F(VentilatedBox, UncooledAirOfWaterBorneCoolingSpansTheSitesOutdoorTemperatures) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.supplyAir = {.Bv_SupplyAirTemp_low = 14,
                         .Bv_SupplyAirTemp_high = 20,
                         .Bv_UteTempMax_inblås = 10,
                         .Bv_UteTempMin_inblås = -30,
                         .Bv_DiffrentInAirTemp = {.NoSupplyCooling = true}};
    run = calculate(box, climateAt({-10, 0, 10}));
    // From 20 °C at -10 outdoors to 14 °C at +10, whatever the outdoor temperatures that were set.
    EXPECT_NEAR(tables().system.uncappedSupplyTemp(Day, 0), 17, 0.01);
    control.supplyAir.Bv_DiffrentInAirTemp = {.DemandTemp = true};
    run = calculate(box, climateAt({-10, 0, 10}));
    EXPECT_NEAR(tables().system.uncappedSupplyTemp(Day, 0), 20 - 6 * 30 / 40.0, 0.01);
}

TEST_F(VentilatedBox, AFanHeatPassStartsTheColdestClassWithTheWarmestUncooledAir) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.fans.Bv_Details.exhaustFan = {.motorEfficiency = 80, .motorPlace = MotorPlace::HeatedSpace};
    control.supplyAir = {.Bv_SupplyAirTemp_low = 14,
                         .Bv_SupplyAirTemp_high = 20,
                         .Bv_DiffrentInAirTemp = {.NoSupplyCooling = true}};
    setLoad(box, LoadKind::Machines, 30, 30);
    run = calculate(box, climateAt({-10, 0, 10, 20, 28}));
    // At -10 °C the walls gain nothing by conduction, whatever the warmest class of the pass before gained,
    // so the air comes at its warmest and nothing in the room has to make up for it.
    EXPECT_NEAR(tables().system.InAirTemp_Room(Day, -20), 20, 0.01);
    EXPECT_EQ(power(SecHeat), 0);
}

// The calculation starts the night fans' full flow of water-borne cooling at 51 °C outdoors, above every
// class. A start value of 10 °C in the file, with its stop value of 17 °C, thus leaves the nights as the new
// project's 100 °C does: the reheating of the nights from 10 °C up is found for the cooling flow, where the
// whole design flow would have it warmer and the radiators give more.
TEST_F(VentilatedBox, NoStartValueInTheFileRunsTheNightsWaterBorneCoolingAtFullFlow) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 0.3f};
    control.fans.Bv_NightFan = true;
    setLoad(box, LoadKind::Machines, 10, 5);
    const ClimateClass climate = shippedClimate("Stockholm");
    const auto nights = [&](float start) {
        control.cooling.Bv_ForcedNightCool_ON = start;
        control.cooling.Bv_ForcedNightCool_OFF = 17;
        run = calculate(box, climate);
        std::vector<float> reheated{power(SecHeat)};
        for (int k : run.statistics.classes())
            reheated.push_back(tables().system.Lv_ClassSupplyTemp(Night, k));
        return reheated;
    };
    const std::vector<float> unreached = nights(100);
    EXPECT_EQ(nights(10), unreached);
}

TEST_F(VentilatedBox, WaterCoolsWhatTheHygieneAirDoesNot) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    setLoad(box, LoadKind::Machines, 40, 40);
    const ClimateClass climate = climateAt({10, 20});
    run = calculate(box, climate);
    EXPECT_POWER(power(CoolMachWater), 40 - 9 - air * 6);

    control.cooling.Bl_FreeCool = true;
    run = calculate(box, climate);
    EXPECT_POWER(power(CoolMachWater), (40 - 4 - air * 6) / 2);
    EXPECT_POWER(power(CoolMachWaterFree), (40 - 14 - air * 6) / 2 / 2.5);
}

TEST_F(VentilatedBox, WaterCoolsForTheWholeDayAfterACoolMorning) {
    // A light box warmed by 40 W/m² by day starts the day at its lower limit of 20 °C and warms to its
    // set-point of 24 °C in the morning. The water takes what the building's need of cooling, (outdoor −
    // balance temperature) × loss coefficient, leaves beyond the hygiene air, for the whole day.
    runLightBoxAt8(SystemType::WaterBorneCooling);
    const SystemTables& system = tables().system;
    const float need = (8 - system.Lv_BalansTemp(Day, c)) * system.Lv_LossCoeff(Day, c) -
                       air * flow() * (roomTemp() - system.InAirTemp_Room(Day, c));
    EXPECT_GT(need, 1);
    EXPECT_POWER(run.RunResult[CoolMachWater].Ene(Day) / hoursPerYear(Day), need);
}

// A cooling factor within 0.001 of 1 buys delivered cooling for the water as for the supply air, so one typed
// factor never buys the two circuits' cooling in two ways.
TEST_F(VentilatedBox, AFactorOfNearlyOneBuysTheWatersCoolingDelivered) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.cooling.Bv_CoolFactor = 1.0005f;
    setLoad(box, LoadKind::Machines, 40, 40);
    run = calculate(box, climateAt({10, 20}));
    const auto booked = [&](Term term) { return tables().RunResult[term].Ene(WholeDay) / 8760; };
    EXPECT_POWER(booked(CoolMachWaterDi), 40 - 9 - air * 6);
    EXPECT_EQ(booked(CoolMachWaterEl), 0);
}

// At the least cooling factor there is no machine, and free cooling files no machine power: dividing it by
// 0.01 would show a hundred times the cooling.
TEST_F(VentilatedBox, FreeCoolingWithoutAMachineFilesNoMachinePower) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.cooling.Bl_FreeCool = true;
    control.cooling.Bv_CoolFactor = 0.01f;
    setLoad(box, LoadKind::Machines, 40, 40);
    run = calculate(box, climateAt({10, 20}));
    EXPECT_EQ(power(CoolMachWaterFree), 0);
    EXPECT_EQ(power(CoolMachWaterEl), 0);
}

// The hygiene air that follows the outdoor temperature reads the class's temperature, not the mean of the
// hours that fell to it: full flow at 0 °C, none at 20 °C, and half of it in the class of 10 °C.
TEST_F(VentilatedBox, WaterBorneCoolingControlsItsHygieneAirByTheClassTemperature) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.flows.Bv_MinFlow = 0;
    control.flows.byOutdoorTemp = {.inUse = true, .tempAtMinFlow = 20, .tempAtFullFlow = 0};
    run = calculate(box, shippedClimate("Stockholm"));
    int apart = 0;
    for (int c : run.statistics.classes()) {
        if (run.statistics.Kv_ClassHours(Day, c) <= 0) continue;
        const float classTemp = c / 2.f;
        apart += std::abs(run.statistics.Kv_ClassTemp(Day, c) - classTemp) > 0.05f;
        EXPECT_NEAR(tables().system.Lv_ClassAirFlow(Day, c), std::clamp(1 - classTemp / 20, 0.f, 1.f), 1e-4)
            << c;
    }
    EXPECT_GT(apart, 0);  // the box's classes are not all at their own temperature
}

// Air drawn in at 10 °C, say through the ground, whatever the weather: where the unit takes its intake air as
// the reference, a flow that is full at 0 °C and 0.2 l/s·m² at 20 °C runs halfway down, 1 - 0.8 / 2 = 0.6
// l/s·m², on a day at -10 °C that would otherwise run it full.
TEST_F(VentilatedBox, AFlowThatFollowsTheOutdoorTemperatureFollowsTheIntakeAirWhereThatIsTheReference) {
    control.flows.Bv_HygienFlow = {1, 1};
    control.flows.Bv_MinFlow = 0.2f;
    control.flows.byOutdoorTemp = {.inUse = true, .tempAtMinFlow = 20, .tempAtFullFlow = 0};
    control.fans.Bv_NightFan = true;
    control.supplyAir.intake = {.inUse = true, .intakeAtLow = 10, .intakeAtHigh = 10};
    for (SystemType type : {SystemType::ConstantAirVolume, SystemType::ExhaustAir})
        for (bool reference : {false, true}) {
            control.Bv_Systemval = type;
            control.supplyAir.intake.Bl_InAirTempRef = reference;
            runAt(-10);
            for (DayPart part : dayParts)
                EXPECT_NEAR(flow(part), reference ? 0.6f : 1, 1e-5) << static_cast<int>(type) << reference;
        }
}

// A limit on the cooling power tells the design cooling flow and the flow that the limit allows, whether it
// binds or not: 1296, the flow, " newflow=" and the allowed flow. Where it binds, the flow told is the one
// before the limit lowered it.
TEST_F(VentilatedBox, ACoolingLimitTellsTheDesignCoolingFlowAndTheFlowItAllows) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.cooling.Bv_MaximeraCoolingPower = true;
    setLoad(box, LoadKind::Machines, 40, 40);
    const ClimateClass climate = climateAt({10, 20});
    // The two flows that the warning tells, l/s·m².
    const auto told = [&](float limitKw) {
        control.cooling.Bv_MaxCoolingPower = limitKw;
        run = calculate(box, climate);
        for (const QString& warning : run.warnings)
            if (warning.startsWith(Strings(1296))) {
                const QStringList flows =
                    warning.mid(Strings(1296).size()).replace(',', '.').split(" newflow=");
                if (flows.size() == 2) return std::pair{flows[0].toDouble(), flows[1].toDouble()};
            }
        ADD_FAILURE() << run.warnings.join('|').toStdString();
        return std::pair{0.0, 0.0};
    };
    // By hand, 1000 kW: the hygiene air's 1 l/s·m² cooled by 2.6 K takes 1 · 100 · 1.2156 · 2.6 / 2.5 = 126 W
    // of machine power; the rest, 2.5 · 1000 · (1e6 - 126) / 100 / (24 - 18) / 1215.6 = 3 428 l/s·m².
    const auto [wanted, allowed] = told(1000);
    EXPECT_NEAR(allowed, 3428, 5);
    const float unlowered = tables().system.design.Bv_DesignCoolFlow;
    EXPECT_NEAR(wanted, unlowered, 0.05) << "the limit does not bind";
    EXPECT_EQ(told(0.5f).first, wanted) << "the flow before the limit lowers it";
    EXPECT_LT(tables().system.design.Bv_DesignCoolFlow, unlowered);

    // Supply air at -5 °C takes 1 · 100 · 1.2156 · 5 / 2.5 = 243 W of machine power to bring to the room;
    // a limit of 10 W below that is not applied: 1295 followed by the 243 W.
    control.supplyAir.Bv_SupplyAirTemp_low = -5;
    control.cooling.Bv_MaxCoolingPower = 0.01f;
    run = calculate(box, climate);
    EXPECT_TRUE(run.warnings.contains(Strings(1295) + "243")) << run.warnings.join('|').toStdString();
}

// 2 l/s·m² warmed from 10 to 20 °C carry 2 · 1.2156 · 10 = 24.3 W/m², 1.3 times that when raised; each
// unknown is solved back from the others, and a relation with nothing to solve gives 0 or the high
// temperature.
TEST(AirHeat, EachUnknownIsSolvedFromTheOthers) {
    AirHeat air{.Tlo = 10, .Thi = 20, .flow = 2};
    EXPECT_FLOAT_EQ(AirHeatFlowSolve(AirHeatUnknown::Power, false, air), 24.312f);
    EXPECT_FLOAT_EQ(air.power, 24.312f);
    EXPECT_FLOAT_EQ(AirHeatFlowSolve(AirHeatUnknown::Power, true, air), 1.3f * 24.312f);
    air.flow = 0;
    EXPECT_NEAR(AirHeatFlowSolve(AirHeatUnknown::Flow, true, air), 2, 1e-5);
    air.Tlo = 0;
    EXPECT_NEAR(AirHeatFlowSolve(AirHeatUnknown::LowTemp, true, air), 10, 1e-4);
    EXPECT_NEAR(AirHeatFlowSolve(AirHeatUnknown::Difference, true, air), 10, 1e-4);
    EXPECT_NEAR(air.Tlo, 10, 1e-4) << "the difference is only given";

    AirHeat none{.Tlo = 20, .Thi = 20, .flow = 2, .power = 5};
    EXPECT_EQ(AirHeatFlowSolve(AirHeatUnknown::Flow, false, none), 0) << "no rise";
    none.flow = 0;
    EXPECT_EQ(AirHeatFlowSolve(AirHeatUnknown::LowTemp, false, none), 20) << "no flow";
    EXPECT_EQ(AirHeatFlowSolve(AirHeatUnknown::Difference, false, none), 0);
    EXPECT_EQ(AirHeatFlowSolve(AirHeatUnknown::Power, false, none), 0);
}

TEST_F(VentilatedBox, ExhaustAirIsHeatedByTheRadiatorsAndTakesTheFansWorkOut) {
    control.Bv_Systemval = SystemType::ExhaustAir;
    control.flows.Bv_HygienFlow = {0.4f, 0.4f};
    control.fans.Bv_Fantal = 1;
    runAt(-10);
    EXPECT_POWER(power(HeatRad), 30 + 0.4 * air * 30);
    EXPECT_POWER(power(FanPart), 0.4);
    EXPECT_EQ(power(HeatHX), 0);
    EXPECT_NEAR(run.closingCorrection, 0, 100);
}

TEST_F(VentilatedBox, NightCoolingRunsTheStoppedFansWithinItsOutdoorLimits) {
    control.fans.Bv_NightFan = false;
    control.cooling.Bl_ForcedNightCool = true;
    setLoad(box, LoadKind::Machines, 20, 20);
    run = calculate(box, climateAt({5, 18}));
    EXPECT_EQ(tables().system.Lv_ClassAirFlow(Night, 10), 0);
    EXPECT_EQ(tables().system.Lv_ClassAirFlow(Night, 36), 1);
    EXPECT_TRUE(tables().system.Lv_ClassPattern(36).nightCooling);
}

TEST_F(VentilatedBox, NightCoolingMovesNoAirWhereTheFanScheduleStopsTheFansAtNight) {
    control.cooling.Bl_ForcedNightCool = true;
    box.AktivNattKyla.Lowtempaction = LowTempAction::HeatWithRadiators;
    setLoad(box, LoadKind::Machines, 20, 20);
    const ClimateClass climate = climateAt({18});
    run = calculate(box, climate);
    EXPECT_EQ(tables().system.Lv_ClassAirFlow(Night, 36), 1);

    // Full speed from 08 to 18, no flow otherwise.
    box.schedules.Tilldela_PShema(
        fanScheduleKey(DayType::Workday),
        {.Namn = "Dag", .Mat = {{0, -1}, {480, 1}, {1080, -1}, {1440, -1}}, .Vag = true});
    run = calculate(box, climate);
    EXPECT_TRUE(tables().system.Lv_ClassPattern(36).nightCooling);
    EXPECT_EQ(tables().system.Lv_ClassFlowRatio(Night, 36), 0);
    EXPECT_EQ(tables().system.Lv_ClassAirFlow(Night, 36), 0);
}

// The air-flow study scales the air that each class moves, whatever the system. Water-borne cooling moves its
// 0.5 l/s·m² of hygiene air, 0.75 at a factor of 1.5; night cooling that stops at the room's lower limit runs
// the whole design flow through a room that machines keep warm, 1.5 l/s·m² at that factor.
TEST_F(VentilatedBox, TheAirFlowStudyScalesTheFlowOfEverySystem) {
    setLoad(box, LoadKind::Machines, 20, 20);
    const ClimateClass climate = climateAt({18});
    for (const float factor : {1.f, 1.5f}) {
        const RunOptions study{.Lv_FlowFactor = factor};
        control.Bv_Systemval = SystemType::WaterBorneCooling;
        control.flows.Bv_HygienFlow = {0.5f, 0.5f};
        run = calculate(box, climate, study);
        for (DayPart part : dayParts)
            EXPECT_NEAR(tables().system.Lv_ClassAirFlow(part, 36), 0.5f * factor, 1e-5);

        control.Bv_Systemval = SystemType::ConstantAirVolume;
        control.flows.Bv_HygienFlow = {0, 0};
        control.cooling.Bl_ForcedNightCool = true;
        box.AktivNattKyla.Lowtempaction = LowTempAction::ReduceToHygieneFlow;
        run = calculate(box, climate, study);
        EXPECT_TRUE(tables().system.Lv_ClassPattern(36).nightCooling);
        EXPECT_NEAR(tables().system.Lv_ClassAirFlow(Night, 36), factor, 1e-5);
        control.cooling.Bl_ForcedNightCool = false;
    }
}

/// Outdoor air comes in through the vents as it is: the lowest temperature before a heat exchanger is a
/// setting of air-handling units, and a house without one has nothing to warm the night's air with.
TEST_F(VentilatedBox, NightCoolingThroughVentsTakesTheOutdoorAirAsItIs) {
    control.cooling.Bl_ForcedNightCool = true;
    control.flows.Bv_HygienFlow = {0.5f, 0.5f};
    recovery.Bv_InAirProtected = 25;
    setLoad(box, LoadKind::Machines, 20, 20);
    for (const SystemType type : {SystemType::ExhaustAir, SystemType::NaturalDraught}) {
        control.Bv_Systemval = type;
        runAt(18);
        ASSERT_TRUE(tables().system.Lv_ClassPattern(c).nightCooling);
        // 20 W/m² of machines against 1 W/m²K of envelope and 0.5 l/s·m² of air, both at 18 °C.
        EXPECT_NEAR(tables().system.Lv_ClassIndoorTemp(Night, c), 18 + 20 / (1 + 0.5 * air), 0.01)
            << static_cast<int>(type);
    }
}

/// A building without a system has no fans to cool with: forced night cooling switched on in its file does
/// not let its nights fall below their own heating set-point.
TEST_F(VentilatedBox, WithoutASystemTheNightIsHeatedToItsOwnLowerLimit) {
    control.Bv_Systemval = SystemType::None;
    control.cooling.Bl_ForcedNightCool = true;
    box.AktivNattKyla.IndoorTempStartSet = NightCoolingStart::OutdoorOnly;
    box.AktivNattKyla.IndoorTempMinSet = false;
    box.AktivNattKyla.IndoorTempMin = 15;
    runAt(12);
    EXPECT_FLOAT_EQ(tables().system.Lv_ClassIndoorTemp(Night, c), 20);
}

TEST_F(VentilatedBox, PeopleGiveOffLessHeatInAWarmRoom) {
    control.Bv_Systemval = SystemType::None;
    control.setPoints.Lv_BörTemp.fill(999);
    setLoad(box, LoadKind::Persons, 13, 13);
    runAt(19);  // T = 19 + 13 - (T - 20)
    EXPECT_NEAR(roomTemp(), 26, 0.02);
    EXPECT_POWER(power(PersonPart), 7);

    // The heat of a motor in the heated space comes on top, once. The box loses 1 W/m²K.
    control.Bv_Systemval = SystemType::ExhaustAir;
    control.flows.Bv_HygienFlow = {0.5f, 0.5f};
    control.fans.Bv_Fantal = 2;
    control.fans.Bv_Details.exhaustFan = {.motorEfficiency = 80, .motorPlace = MotorPlace::HeatedSpace};
    runAt(19);
    EXPECT_POWER(power(PersonPart), 13 - (roomTemp() - 20));
    EXPECT_POWER(tables().system.Lv_GainTempRise(Day, c), power(PersonPart) + 0.2);
}

TEST_F(VentilatedBox, PersonHeatIsSettledByDayAlthoughTheNightIsCool) {
    control.setPoints.Lv_MinTillatenTemp = {21.3f, 18};
    setLoad(box, LoadKind::Persons, 10, 10);
    runAt(-10);
    const ClassGains& gains = tables().Lv_ClassGains;
    EXPECT_POWER(gains.total(Day, c), 10 * (33 - roomTemp()) / 13);
    EXPECT_POWER(gains.load(LoadKind::Persons)(Day, c), gains.total(Day, c));
    EXPECT_POWER(gains.total(Night, c), 10);

    run = calculate(box, climateAt({-10}), {.quick = true});
    EXPECT_POWER(tables().Lv_ClassGains.total(Day, c), 10);
}

/// The day's warm room makes the class go round again; the night, held at 20 °C, keeps all its people's heat,
/// in the class first met and in the next.
TEST_F(VentilatedBox, PersonHeatOfANightAt20DegreesIsLeftWholeWhenTheDayIsSearched) {
    control.Bv_Systemval = SystemType::None;
    control.setPoints.Lv_BörTemp.fill(999);
    setLoad(box, LoadKind::Persons, 10, 10);
    setLoad(box, LoadKind::Machines, 20, 0);
    run = calculate(box, climateAt({0, 5}));
    const ClassGains& gains = tables().Lv_ClassGains;
    for (const int c : {0, 10}) {
        ASSERT_EQ(tables().system.Lv_ClassIndoorTemp(Night, c), 20) << c;
        ASSERT_GT(tables().system.Lv_ClassIndoorTemp(Day, c), 21) << c;
        EXPECT_POWER(gains.load(LoadKind::Persons)(Night, c), 10) << c;
    }
}

TEST_F(VentilatedBox, AnUnknownSystemTypeFailsTheRun) {
    control.Bv_Systemval = SystemType::Other;
    EXPECT_THROW(runAt(0), Error);
}

TEST(ExtraEnergyUse, AddsWhatWasEnteredHoweverItIsSpread) {
    const ClimateClass climate = climateAt({-10, 10});
    for (const bool byDegreeHours : {false, true})
        for (const bool weekendSplit : {false, true}) {
            Project box = plainBox();
            box.loads.USERDAY = weekendSplit;
            box.extraLosses = {.Bl_LossActive = true, .Bl_LossDistrub = byDegreeHours};
            box.extraLosses.Lv_EnergyLoss(DayType::Workday, Day, LossTarget::Radiators) = {.absolute = 10,
                                                                                           .relative = 5};
            EXPECT_NEAR(yearlyHeatKwh(calculate(box, climate)), (17'520 + 1000) * 1.05, 20);
        }
}

namespace {

/// Far more cells than the box has use for.
PrimärEnergiUnits& addSolarCells(Project& box) {
    PrimärEnergiUnits& panel = box.HeatingSystem.units.emplace_back();
    panel.Use = true;
    panel.Heater_Nr = solarCellHeater;
    panel.solar.SolarArea = 5000;
    panel.solarCellUse.Solceller_Export = false;
    return panel;
}

float solarKwh(const Project& box) {
    return yearlyKwh(calculate(box, shippedClimate("Göteborg")), SolCellPart);
}

}  // namespace

TEST(SolarCells, AreLimitedToTheBuildingsOwnUseUnlessTheyMayExport) {
    Project box = plainBox();
    PrimärEnergiUnits& panel = addSolarCells(box);
    EXPECT_EQ(solarKwh(box), 0);
    box.Bv_ExtraEl.push_back({.Effekt = 0.1f});
    const float ownUse = solarKwh(box);
    EXPECT_LE(ownUse, 876.5);
    EXPECT_GT(ownUse, 876 * 10 / 24.0);

    box.Bv_ExtraEl.clear();
    panel.solarCellUse.Solceller_Export = true;
    EXPECT_GT(solarKwh(box), 100 * ownUse);
    panel.Use = false;
    EXPECT_EQ(solarKwh(box), 0);
}

// Class by class, cells that may export book all that they make, also in a class where the building uses no
// electricity at all; cells that may not book what the building uses, there nothing.
TEST(SolarCells, ThatMayExportBookAllTheyMakeWhereTheBuildingUsesNothing) {
    ClimateClass classesOnly = shippedClimate("Göteborg");
    classesOnly.SVEBYFIL.reset();
    const auto booked = [&](const Project& box) {
        return yearlyKwh(calculate(box, classesOnly), SolCellPart);
    };
    Project empty = plainBox();
    PrimärEnergiUnits& panel = addSolarCells(empty);
    Project used = empty;
    used.Bv_ExtraEl.push_back({.Effekt = 0.1f});
    EXPECT_EQ(booked(empty), 0);
    panel.solarCellUse.Solceller_Export = true;
    used.HeatingSystem.units.back().solarCellUse.Solceller_Export = true;
    EXPECT_GT(booked(empty), 100 * 876);
    EXPECT_NEAR(booked(empty), booked(used), 1e-4 * booked(used));
}

TEST(SolarCells, CoverTheElectricityOfAHeatPump) {
    Project box = plainBox();
    box.HeatingSystem.units.push_back(standardUnit(shippedEnergyCatalogue(), 13));
    addSolarCells(box).solar.SolarArea = 1e6;
    // Over the classes, a day's sun covers all that the pump uses that day: its heat factor lies between 2
    // and 6.
    ClimateClass classesOnly = shippedClimate("Göteborg");
    classesOnly.SVEBYFIL.reset();
    const ::Run run = calculate(box, classesOnly);
    EXPECT_GT(yearlyKwh(run, SolCellPart), yearlyHeatKwh(run) / 6);
    EXPECT_LT(yearlyKwh(run, SolCellPart), yearlyHeatKwh(run) / 2);

    // Followed hour by hour, the field covers what the pump asks in each hour up to what it makes, and
    // nothing in the dark hours.
    const ::Run hourly = calculate(box, shippedClimate("Göteborg"));
    ASSERT_TRUE(hourly.solarCells);
    const auto hours =
        solarCellYear(*hourly.inputs, shippedClimate("Göteborg"), hourly);  // the run keeps sums
    const SolarCellYear& year = *hours;
    const float area = box.building.Bv_Totalyta;
    double covered = 0;
    double dark = 0;
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
            for (int h : hoursOfDay) {
                const double asked = year.demand.hours(month, day, h, SolarConsumer::Total);
                const double made = year.units.at(0).COLLECTED_Pos(month, day, h) / area;
                covered += std::min(asked, made);
                if (!(made > 0)) dark += asked;
            }
    EXPECT_GT(dark, 0);
    EXPECT_NEAR(yearlyKwh(hourly, SolCellPart), covered * area / 1000, 1e-3 * covered * area / 1000);
    EXPECT_LT(yearlyKwh(hourly, SolCellPart), yearlyKwh(run, SolCellPart));
}

/// Done again for a building of zones, each zone books the same electricity as the balance did, and all of
/// it where the cells need not be held to the building's own use.
TEST(SolarCells, BookTheirElectricityOnceForEachZoneOfACombinedBuilding) {
    Project box = plainBox();
    PrimärEnergiUnits& panel = addSolarCells(box);
    box.Bv_ExtraEl.push_back({.Effekt = 0.1f});
    ClimateClass classesOnly = shippedClimate("Göteborg");
    classesOnly.SVEBYFIL.reset();
    const ::Run run = calculate(box, classesOnly);
    const auto booked = [&](const ::Run& of) { return of.day(DayType::Workday).RunResult[SolCellPart].Ene; };
    const DayPartValues balanced = booked(run);
    ASSERT_GT(balanced(Day), 0);

    for (const float zones : {0.f, 1.f, 2.f}) {
        const CombinedHeatOfRun combined = SammanslagenVärmeberäkning(run, classesOnly, zones);
        EXPECT_EQ(combined.booked.SolarCellsPresent, zones >= 1);
        for (DayPart part : dayParts)
            EXPECT_NEAR(booked(*combined.run)(part), (1 + zones) * balanced(part), 1e-3 * balanced(part));
        double perClass = 0;
        for (int c : tempClasses) perClass += combined.booked.ClassSolarCellEnergy(c);
        EXPECT_NEAR(perClass, zones * (balanced(Day) + balanced(Night)), 1e-3 * balanced(Day));
    }

    panel.solarCellUse.NoLimitSolarCell = true;
    const ::Run unlimited = calculate(box, classesOnly);
    EXPECT_GT(booked(*SammanslagenVärmeberäkning(unlimited, classesOnly, 1).run)(Day), 10 * balanced(Day));
}

TEST_F(VentilatedBox, SolarCellsCoverTheElectricityThatTheChillerUses) {
    addSolarCells(box);
    control.supplyAir.temperatureControl = true;
    control.cooling.Bl_ACnight = false;
    run = calculate(box, shippedClimate("Göteborg"));
    EXPECT_GT(yearlyKwh(run, CoolMachEl), 10);
    EXPECT_NEAR(yearlyKwh(run, SolCellPart), yearlyKwh(run, CoolMachEl), 0.1);
}

TEST_F(VentilatedBox, AllTheFansPowerEndsUpAsHeatThatIsBooked) {
    // 5 W/m² of fans with the standard details, of which the air path follows less than half. What it does
    // not follow, the air carries out, so the balance closes as it does without fans.
    control.fans.Bv_Fantal = 5;
    control.flows.Bv_HygienFlow = {1, 1};
    struct Case {
        SystemType type;
        MotorPlace motors;
        float outdoor;
    };
    for (const Case one : {Case{SystemType::ConstantAirVolume, MotorPlace::InDuct, -10},
                           {SystemType::ConstantAirVolume, MotorPlace::InDuct, 10},
                           {SystemType::ConstantAirVolume, MotorPlace::HeatedSpace, -10},
                           {SystemType::ConstantAirVolume, MotorPlace::UnheatedSpace, -10},
                           {SystemType::VariableAirVolume, MotorPlace::InDuct, -10},
                           {SystemType::WaterBorneCooling, MotorPlace::InDuct, -10},
                           {SystemType::ExhaustAir, MotorPlace::InDuct, -10}}) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(one.type) << " motors "
                                        << static_cast<int>(one.motors) << " at " << one.outdoor);
        control.Bv_Systemval = one.type;
        SystemDetails& details = control.fans.Bv_Details = Bv_DetailsDefault(one.type);
        details.supplyFan.motorPlace = details.exhaustFan.motorPlace = one.motors;
        runAt(one.outdoor);
        EXPECT_POWER(power(FanPart), 5);
        const float losses = -YearBalanceLosses(run.RunResult, WholeDay);
        EXPECT_LT(std::abs(run.closingCorrection), 0.005 * losses);
    }
}

TEST_F(VentilatedBox, WaterBorneCoolingHoldsNothingWhereTheRoomsMayWarmFreely) {
    control.Bv_Systemval = SystemType::WaterBorneCooling;
    control.flows.Bv_HygienFlow = {1, 1};
    control.setPoints.Lv_BörTemp.fill(999);
    control.setPoints.Lv_MaxTillatenTemp.fill(999);
    setLoad(box, LoadKind::Machines, 20, 20);
    runAt(10);
    // 20 W/m² warm the room against the walls (1 W/m²K to 10 °C) and the hygiene air at 18 °C, which the
    // water cooling does not stand in for: that would leave a room without air, at 30 °C.
    for (DayPart part : dayParts)
        EXPECT_NEAR(tables().system.Lv_ClassIndoorTemp(part, c), (20 + 10 + air * 18) / (1 + air), 0.01);
    EXPECT_EQ(power(CoolMachWater), 0);
    EXPECT_NEAR(run.closingCorrection, 0, 100);
}

TEST_F(VentilatedBox, ARoomThatCoolsToItsLimitAtNightHasItsAirWarmedThere) {
    // A light box warmed by 40 W/m² by day cools to 20 °C at night, where the radiators hold it and warm the
    // outdoor air that comes in, although its lowest temperature may come out a rounding above the limit.
    runLightBoxAt8(SystemType::ExhaustAir);
    EXPECT_NEAR(tables().system.lowestIndoorTemp(c), 20, 0.001);
    EXPECT_EQ(tables().system.Lv_ClassSupplyTemp(Night, c), 20);

    // The radiators warm the night's air from 8 °C to 20 °C for the whole night, and cover the building's
    // losses down to its balance temperature for each whole day part, although the heat stored by day keeps
    // the room warm for the first hours of the night.
    EXPECT_POWER(power(SecHeat), air * 0.5 * (20 - 8) * hoursPerYear(Night) / 8760);
    double building = 0;
    for (DayPart part : dayParts)
        building += std::max(tables().system.Lv_BalansTemp(part, c) - 8, 0.f) *
                    tables().system.Lv_LossCoeff(part, c) * hoursPerYear(part) / 8760;
    EXPECT_GT(building, 0.1);
    EXPECT_POWER(power(BuildingHeat), building);
}

TEST_F(VentilatedBox, TheMoistureThatTheBatteryCondensesCameInWithTheAir) {
    // The battery cools the air from 28 °C to 18 °C and takes 0.3 of that again for the water that condenses.
    // The air brings that in, with what it is warmer than the room, and the walls bring the rest.
    recovery.Bv_CoolRegen = false;
    runAt(28);
    EXPECT_POWER(power(CoolBatt), air * 13);
    EXPECT_POWER(run.RunResult.Vent(HeatFlow::In).Ene(WholeDay) / 8760, air * (28 - roomTemp() + 0.3 * 10));
    EXPECT_NEAR(run.closingCorrection, 0, 100);
}

/// Without supply air there is nothing for an exchanger to warm, whatever efficiency the project holds, even
/// one set to run at full: the radiators make up for the walls' 30 W/m² and for 1 l/s·m² of air at -10 °C.
TEST_F(VentilatedBox, ASystemWithoutSupplyAirRecoversNoHeat) {
    recovery.Bv_VerkningsgradFull = true;
    for (SystemType type : {SystemType::ExhaustAir, SystemType::NaturalDraught}) {
        control.Bv_Systemval = type;
        control.flows.Bv_HygienFlow = {1, 1};
        runAt(-10);
        EXPECT_EQ(power(HeatHX), 0);
        EXPECT_POWER(power(HeatRad), 30 + air * 30);
        // The air leaves at the rooms' 20 °C and takes its heat with it.
        EXPECT_POWER(run.RunResult.Vent(HeatFlow::Out).Ene(WholeDay) / 8760, air * 30);
        EXPECT_EQ(tables().balance.Lv_ClassAirTemps(Day, c).InAirTemp_2, -10);
    }
}

/// A negative hygiene flow in a file moves no air, where it would carry heat in from the cold.
TEST_F(VentilatedBox, ANegativeHygieneFlowMovesNoAir) {
    for (SystemType type : {SystemType::ExhaustAir, SystemType::NaturalDraught}) {
        control.Bv_Systemval = type;
        control.flows.Bv_HygienFlow = {-0.5f, -0.5f};
        runAt(-10);
        for (DayPart part : dayParts) EXPECT_EQ(flow(part), 0);
        EXPECT_POWER(power(HeatRad), 30);
    }
}

/// An extra user's yearly electricity is spread once over the hours of the whole day, day and night together.
TEST_F(VentilatedBox, AnExtraUsersElectricityCountsOnceOverDayAndNight) {
    box.Bv_ExtraEl.push_back({.Drifttid = 8760, .Effekt = 1});
    runAt(5);
    const ClassTable& load = tables().balance.Lv_ClassElLoad;
    // 1 kW all year on 100 m²: 87.6 kWh/m², of which 10 of the 24 hours fall by day.
    EXPECT_NEAR(load(Day, c) + load(Night, c), 87'600, 1);
    EXPECT_NEAR(load(Day, c), 87'600 * 10 / 24.0, 1);
}

/// The whole day's hot-water rows of a class's balance are the hour-weighted mean of its day's and night's,
/// as its other rows are.
TEST_F(VentilatedBox, TheWholeDaysHotWaterRowsAreTheMeanOfTheDayParts) {
    box.hotWaterRecord.Ene = {30, 18, 12};  // kWh/m²: 4.93 W/m² by day, 2.35 W/m² at night
    box.hotWaterModel.HeatBalance = 20;
    runAt(-10);
    const ClassBalanceTable& rows = tables().balance.Lv_ClassBalanceTerms;
    for (BalanceRow row : {BalanceRow::DrainedWater, BalanceRow::TapWater, BalanceRow::DrainLosses}) {
        const float mean = (rows(Day, row, c) * 10 + rows(Night, row, c) * 14) / 24;
        EXPECT_NE(rows(Night, row, c), 0);
        EXPECT_FLOAT_EQ(rows(DayPart::WholeDay, row, c), mean);
    }
    EXPECT_NEAR(rows(DayPart::WholeDay, BalanceRow::TapWater, c),
                0.2 * (18'000 / 3.65 * 10 + 12'000 / 5.115 * 14) / 24 / 1000, 1e-4);
}
