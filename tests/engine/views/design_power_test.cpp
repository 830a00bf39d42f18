#include <gmock/gmock.h>

#include <cmath>

#include "engine/calculate.h"
#include "engine/totals/design_power.h"
#include "engine/views/design_power_figures.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

constexpr float airHeat = 1215.6F;

DesignPowerChoices ownTemperature(float outdoor, bool wholeBuilding) {
    return {.IndoorTemp = 20,
            .UA = 0.1F,  // the box's 100 W/K
            .DesignTempMode = BuildingDesignTemp::OwnStatic,
            .OwnDesignTemp = {outdoor, outdoor},
            .WholeBuilding = wholeBuilding};
}

}  // namespace

TEST(DesignPower, ClassOfATemperatureRoundsHalvesToEven) {
    for (auto [temp, expected] :
         {std::pair{-4.25F, -8}, {24.75F, 50}, {24.25F, 48}, {49.6F, 100}, {-60.0F, -100}})
        EXPECT_EQ(TempToClass(temp), expected) << temp;
}

TEST(DesignPower, BoxLosesUaAndLeakageTimesTheDifference) {
    const ::Run run =
        calculate(plainBox({.ua = 100, .airChanges = 0.5F, .equipment = 3}), climateAt({-10, 10}));
    // 0.5 air changes of 250 m³ carry 0.5 · 250 / 3600 · 1215.6 W/K.
    const float leakage = 0.5F * 250 / 3600 * airHeat;
    const float gross = 30 * (100 + leakage);  // W, from 20 °C to -10 °C

    DesignPowerChoices kilowatts = ownTemperature(-10, true);
    kilowatts.GainSwitches = InternalGainBit | OwnGainBit;
    kilowatts.OwnGain = {0.2F, 0.2F};
    const DimensioningFigures total = CalcDesignPower(run, DayType::Workday, kilowatts);
    for (DayPart part : dayParts) {
        const DimensioningPart& figures = total.part(part);
        EXPECT_FLOAT_EQ(figures.BuildingTemp, -10);
        EXPECT_NEAR(figures.GrossPower, gross / 1000, 1e-4);
        // The equipment's 3 W/m² of 100 m², and the own gain
        EXPECT_NEAR(figures.InternalGain, 0.3, 1e-5);
        EXPECT_NEAR(figures.BuildingPower, gross / 1000 - 0.3 - 0.2, 1e-4);
        EXPECT_FLOAT_EQ(figures.BatteryPower, 0);  // no ventilation
    }
    const DimensioningFigures perArea = CalcDesignPower(run, DayType::Workday, ownTemperature(-10, false));
    EXPECT_NEAR(perArea.part(DayPart::Day).GrossPower, gross / 100, 1e-3);
    EXPECT_FLOAT_EQ(perArea.part(DayPart::Day).BuildingTemp, -10);
}

TEST(DesignPower, OfficeNeedsUaAndLeakageAtItsDesignTemperature) {
    const Project office = ventilatedOffice();
    const ::Run run = calculate(office, shippedClimate("Göteborg"));
    DesignPowerChoices choices{
        .IndoorTemp = 21, .UA = 0.25F, .GainSwitches = ExchangerRiseBit | FanRiseBit, .WholeBuilding = true};
    const DimensioningFigures figures = CalcDesignPower(run, DayType::Workday, choices);
    const DimensioningPart& night = figures.part(DayPart::Night);
    // The climate's coldest hour stands for the design temperature, and the damped one for the building.
    EXPECT_FLOAT_EQ(night.DesignTemp, classTemperature(run.statistics.Kl_LightLowClass(DayPart::Night)));
    const float difference = 21 - night.BuildingTemp;
    const Leakage& leaks = office.building.leakage;
    const float leakage = (leaks.Bv_Leakfakt * std::sqrt(difference) / 100 + 1) * leaks.Bv_Leaking *
                          office.building.Bv_VOLYM / 3600 * airHeat;
    EXPECT_NEAR(night.GrossPower, difference * 0.25F + difference * leakage / 1000, 1e-3);
    EXPECT_NEAR(night.TotalPower, night.BatteryPower + night.BuildingPower, 1e-4);
    EXPECT_GT(night.AirFlow, 0);
    EXPECT_FALSE(figures.outOfRange);
}

TEST(DesignPower, OwnVentilationTemperatureBeyondTheClassesIsMarked) {
    const ::Run run = calculate(ventilatedOffice(), climateAt({-10, 10}));
    DesignPowerChoices choices = ownTemperature(-10, false);
    choices.BatteryTempFromClimate = false;
    choices.OwnBatteryTemp = {60, -10};
    const DimensioningFigures figures = CalcDesignPower(run, DayType::Workday, choices);
    EXPECT_TRUE(figures.outOfRange);
    EXPECT_FLOAT_EQ(figures.part(DayPart::Day).BatteryPower, designPowerOutOfRange);
    // The night is not reached.
    EXPECT_FLOAT_EQ(figures.part(DayPart::Night).GrossPower, 0);
}

// A battery only heats: air that reaches it warmer than the rooms are supplied asks no power of it, and takes
// none off the building's.
TEST(DesignPower, AirWarmerThanTheSupplyAsksNoPowerOfTheBattery) {
    const ::Run run = calculate(ventilatedOffice(), climateAt({-10, 10}));
    DesignPowerChoices choices = ownTemperature(-10, false);
    choices.BatteryTempFromClimate = false;
    choices.OwnBatteryTemp = {45, 45};  // warmer than any supply air
    const DimensioningFigures figures = CalcDesignPower(run, DayType::Workday, choices);
    ASSERT_FALSE(figures.outOfRange);
    for (DayPart part : {DayPart::Day, DayPart::Night}) {
        const DimensioningPart& figure = figures.part(part);
        ASSERT_GT(figure.AirFlow, 0) << static_cast<int>(part);
        EXPECT_FLOAT_EQ(figure.BatteryPower, 0) << static_cast<int>(part);
        EXPECT_FLOAT_EQ(figure.TotalPower, figure.BuildingPower) << static_cast<int>(part);
    }
}

// Below the climate's coldest hour the coldest class's flow stands in; without day parts of their own, the
// night meets the day's stand-in on the same class, and takes the larger of the two.
TEST(DesignPower, BelowTheColdestHourTheNightMeetsTheDaysStandIn) {
    const ::Run run = calculate(ventilatedOffice(), climateAt({-10, 10}));
    const ClassStatistics& s = run.statistics;
    ASSERT_EQ(s.Kl_LowClass(DayPart::Day), s.Kl_LowClass(DayPart::Night)) << "one class for both passes";
    DesignPowerChoices choices = ownTemperature(-10, false);
    choices.BatteryTempFromClimate = false;
    choices.OwnBatteryTemp = {-30, -30};  // colder than any hour of the climate
    const DimensioningFigures figures = CalcDesignPower(run, DayType::Workday, choices);
    const ClassTable& flows = run.day(DayType::Workday).system.Lv_ClassAirFlow;
    const float day = flows(DayPart::Day, s.Kl_LowClass(DayPart::Day));
    const float night = flows(DayPart::Night, s.Kl_LowClass(DayPart::Night));
    EXPECT_NE(day, night) << "the two stand-ins should differ";
    EXPECT_FLOAT_EQ(figures.part(DayPart::Day).AirFlow, day);
    EXPECT_FLOAT_EQ(figures.part(DayPart::Night).AirFlow, std::max(day, night));
}

// Brought in line with the run's own battery peak, the battery and the air before it move together: the
// inlet temperature rises by the power's change over the flow's heat capacity, once.
TEST(DesignPower, MetWithTheRunsPeakTheInletMovesWithTheBatteryOnce) {
    const Project office = ventilatedOffice();
    const ::Run run = calculate(office, shippedClimate("Göteborg"));
    // At 20.5 °C indoors the window's battery by day comes within a tenth of a kelvin of the run's.
    DesignPowerChoices choices{
        .IndoorTemp = 20.5F, .UA = projectDesignUA(run), .GainSwitches = ExchangerRiseBit | FanRiseBit};
    const DimensioningFigures own = CalcDesignPower(run, DayType::Workday, choices);
    choices.AlignWithRun = true;
    const DimensioningFigures met = CalcDesignPower(run, DayType::Workday, choices);
    int moved = 0;
    for (DayPart part : dayParts) {
        const DimensioningPart& before = own.part(part);
        const DimensioningPart& after = met.part(part);
        const float runPeak = run.day(DayType::Workday).RunResult[Term::HeatBatt].Eff(part);
        const float perKelvin = before.AirFlow * airHeat / 1000;  // W/m² for each kelvin of the air
        ASSERT_GT(perKelvin, 0);
        if (std::abs(before.BatteryPower - runPeak) >= 0.1F * perKelvin) continue;  // too far to meet
        ++moved;
        EXPECT_NEAR(after.BatteryPower, runPeak, 1e-3) << static_cast<int>(part);
        EXPECT_NEAR(after.BatteryInletTemp - before.BatteryInletTemp,
                    (before.BatteryPower - after.BatteryPower) / perKelvin, 1e-4)
            << static_cast<int>(part);
    }
    EXPECT_GT(moved, 0) << "the office's figures should come close to the run's own peak";
}

// The own battery temperature is scaled by the coldest hour and the coldest damped class: -40 °C with an hour
// of 0.5 °C (class 1) and a damped class 4 falls at -160 °C, class -320, beyond the tables' -100..100. The
// coldest class of the tables serves, with the damped class's flow standing in.
TEST(DesignPower, ABatteryTemperatureScaledBeyondTheClassesTakesTheColdestClass) {
    ::Run run = calculate(ventilatedOffice(), climateAt({0.5F, 2, 20}));
    ClassStatistics& s = run.statistics;
    ASSERT_EQ(s.Kl_LightLowClass(DayPart::WholeDay), 1);
    for (DayPart part : {DayPart::WholeDay, DayPart::Day, DayPart::Night}) s.Kl_LowClass(part) = 4;
    DesignPowerChoices choices = ownTemperature(-10, false);
    choices.BatteryTempFromClimate = false;
    choices.OwnBatteryTemp = {-40, -40};
    DimensioningFigures figures;
    ASSERT_NO_THROW(figures = CalcDesignPower(run, DayType::Workday, choices));
    ASSERT_FALSE(figures.outOfRange);
    const ClassTable& flows = run.day(DayType::Workday).system.Lv_ClassAirFlow;
    EXPECT_FLOAT_EQ(figures.part(DayPart::Day).AirFlow, flows(DayPart::Day, 4));
    for (DayPart part : {DayPart::Day, DayPart::Night})
        EXPECT_TRUE(std::isfinite(figures.part(part).BatteryPower)) << static_cast<int>(part);
}
