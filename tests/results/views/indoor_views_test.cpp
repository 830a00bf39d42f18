#include <gmock/gmock.h>

#include "project/project.h"
#include "results/climate_control_state.h"
#include "results/indoor_temperature_exceedance.h"
#include "results/run.h"

namespace {

/// Five classes from 0 to 2 °C with 730 day hours and 1022 night hours each, whose rooms are at 20 to 24 °C
/// by day and a kelvin less by night on working days, and `weekendRise` warmer at weekends.
::Run fiveClasses(bool split, float weekendRise = 2) {
    ::Run run;
    run.inputs = std::make_shared<Project>();
    run.Pl_DayTypeSplit = split;
    run.dayTypeTables.resize(2);
    ClassStatistics& s = run.statistics;
    for (DayPart part : dayParts) {
        s.Kl_LowClass(part) = s.Kl_LightLowClass(part) = 0;
        s.Kl_HighClass(part) = s.Kl_LightHighClass(part) = 4;
        s.Kv_PartHours(part) = part == DayPart::Day ? 3650 : 5110;
        for (int c = 0; c <= 4; ++c) {
            s.Kv_ClassHours(part, c) = part == DayPart::Day ? 730 : 1022;
            const float room = 20 + c - (part == DayPart::Night ? 1 : 0);
            run.dayTypeTables[0].system.Lv_SortedIndoorTemp(part, c) = room;
            run.dayTypeTables[1].system.Lv_SortedIndoorTemp(part, c) = room + weekendRise;
        }
    }
    return run;
}

}  // namespace

TEST(IndoorExceedance, CountsTheHoursAtOrAboveEachLevel) {
    const ExceedanceLevels levels{40, 23, 22.25F, 21.75F, 20};
    const ExceedanceGrid grid = exceedanceGrid(fiveClasses(false), DayType::Workday, ValueType::IndoorTemp,
                                               FixMode::Temperature, levels);
    // 22.25 and 21.75 °C are both compared as class 44, 22 °C.
    const float day[]{0, 1460, 2190, 2190, 3650};
    const float night[]{0, 1022, 1022 * 2, 1022 * 2, 1022 * 4};  // at night the rooms are 19..23 °C
    for (int j = 0; j < exceedanceLevels; ++j) {
        EXPECT_FLOAT_EQ(grid.result[j](DayPart::Day), day[j]) << j;
        EXPECT_FLOAT_EQ(grid.result[j](DayPart::Night), night[j]) << j;
    }
    EXPECT_FALSE(grid.workdays);
    EXPECT_FLOAT_EQ(grid.maximum(DayPart::Day), 24);
    EXPECT_FLOAT_EQ(grid.minimum(DayPart::Night), 19);
}

TEST(IndoorExceedance, WithoutTheSplitAWeekendTableLeftOverCountsForNothing) {
    // A weekend far warmer than the working day, as a run before the split was switched off left it.
    const ExceedanceGrid grid =
        exceedanceGrid(fiveClasses(false, 10), DayType::Workday, ValueType::IndoorTemp, FixMode::Temperature,
                       {40, 30, 25, 22, 20});
    EXPECT_FLOAT_EQ(grid.result[2](DayPart::Day), 0);
    EXPECT_FLOAT_EQ(grid.result[4](DayPart::Day), 3650);
    EXPECT_FLOAT_EQ(grid.result[4](DayPart::Night), 1022 * 4);
}

TEST(IndoorExceedance, SplitWeekSumsTheRoundedDayTypes) {
    ::Run run = fiveClasses(true);
    auto project = std::make_shared<Project>();
    project->loads.USERDAY = true;
    run.inputs = project;
    const ExceedanceGrid grid = exceedanceGrid(run, DayType::Workday, ValueType::IndoorTemp,
                                               FixMode::Temperature, {23, 40, 40, 40, 40});
    ASSERT_TRUE(grid.workdays && grid.weekends);
    // Working days: 1460 day hours of 3650 reach 23 °C, as 2607 of the year's day hours are theirs.
    EXPECT_FLOAT_EQ((*grid.workdays)[0](DayPart::Day), 1043);  // ⌊1042.8 + 0.4⌋
    EXPECT_FLOAT_EQ((*grid.weekends)[0](DayPart::Day), 834);   // ⌊2920 · 1043 / 3650 + 0.4⌋
    EXPECT_FLOAT_EQ(grid.result[0](DayPart::Day), 1877);
    EXPECT_FLOAT_EQ((*grid.workdays)[0](DayPart::Night), 730);
    EXPECT_FLOAT_EQ((*grid.weekends)[0](DayPart::Night), 876);
}

// A weekend of its own in the hot water alone leaves the rooms as on working days: the week counts as one.
TEST(IndoorExceedance, AWeekSplitInItsHotWaterAloneHasNoDayTypeColumns) {
    const ExceedanceGrid grid = exceedanceGrid(fiveClasses(true, 0), DayType::Workday, ValueType::IndoorTemp,
                                               FixMode::Temperature, {23, 40, 40, 40, 40});
    EXPECT_FALSE(grid.workdays || grid.weekends);
    EXPECT_FLOAT_EQ(grid.result[0](DayPart::Day), 1460);    // the classes at 23 and 24 °C
    EXPECT_FLOAT_EQ(grid.result[0](DayPart::Night), 1022);  // at night only 23 °C
}

TEST(IndoorExceedance, TimeFixedFindsTheValueReachedDuringTheHours) {
    // Damped outdoor temperature: the hours limited to 0..8760 h, counted from the warmest class.
    const ExceedanceGrid grid =
        exceedanceGrid(fiveClasses(false), DayType::Workday, ValueType::DampedOutdoorTemp, FixMode::Time,
                       {0, 8760, -5, 9999, 1460});
    const float day[]{2, 0, 2, 0, 1.5F};
    const float night[]{2, 0, 2, 0, 2};
    for (int j = 0; j < exceedanceLevels; ++j) {
        EXPECT_FLOAT_EQ(grid.result[j](DayPart::Day), day[j]) << j;
        EXPECT_FLOAT_EQ(grid.result[j](DayPart::Night), night[j]) << j;
    }
}

TEST(IndoorExceedance, HoursAboveATemperatureCountOnlyWarmerRooms) {
    // By day the rooms are at 20..24 °C: only 24 °C lies above 23.
    EXPECT_EQ(SetHr(fiveClasses(false), DayType::Workday, DayPart::Day, 23), 730);
    // The weekend's own rooms, 22..26 °C, and its two days of seven: 2190 · 2 / 7
    EXPECT_EQ(SetHr(fiveClasses(true), DayType::Weekend, DayPart::Day, 23), 626);
    EXPECT_EQ(SetHr(fiveClasses(true), DayType::Workday, DayPart::Day, 23), 521);
}

TEST(IndoorExceedance, HourAxisSteps) {
    struct Case {
        int largest, top, label, grid;
    };
    for (auto [largest, top, label, grid] : {Case{1, 100, 10, 1},
                                             {100, 100, 10, 1},
                                             {101, 200, 20, 10},
                                             {5000, 5000, 1000, 500},
                                             {5001, 10000, 1000, 500}}) {
        const HourAxis axis = hourAxisFor(largest);
        EXPECT_EQ(axis.top, top) << largest;
        EXPECT_EQ(axis.label, label) << largest;
        EXPECT_EQ(axis.grid, grid) << largest;
    }
    EXPECT_FLOAT_EQ(flooredToTenth(-3.21F), -3.3F);
}

namespace {

/// Classes 0..4 at 0.2, 0.6, 1.1, 1.4 and 2.1 °C, those outside at the nearest end, with an air flow of c
/// l/s·m² and a first supply unit that makes `heat` kW for the radiators and buys `bought` kW for it.
::Run stateRun(float heat, float bought) {
    ::Run run;
    run.inputs = std::make_shared<Project>();
    ClassStatistics& s = run.statistics;
    const float temps[]{0.2F, 0.6F, 1.1F, 1.4F, 2.1F};
    run.supply.units.resize(1);
    for (DayPart part : dayParts) {
        s.Kl_LowClass(part) = 0;
        s.Kl_HighClass(part) = 4;
        for (int c : tempClasses) {
            s.Kv_ClassTemp(part, c) = temps[std::clamp(c, 0, 4)];
            UnitClassResult& unit = run.supply.units[0].classes(DayType::Workday)(c);
            unit.produced(part, HeatConsumer::Radiators) = heat;
            unit.bought(part, HeatConsumer::Radiators) = bought;
        }
        for (int c = 0; c <= 4; ++c)
            run.dayTypeTables[0].system.Lv_ClassAirFlow(part, c) = static_cast<float>(c);
    }
    return run;
}

}  // namespace

TEST(ClimateControlState, ReadsBetweenTheClassesAroundTheTemperature) {
    const ::Run run = stateRun(6, 2);
    const HeatSupplyMaxima maxima = heatSupplyMaxima(run, DayType::Workday);
    struct Case {
        float typed, shown;
        int lower;
        float weight, flow;
    };
    for (auto [typed, shown, lower, weight, flow] : {
             Case{0.9F, 0.9F, 1, 0.4F, 1.6F},  // (1.1 − 0.9) / (1.1 − 0.6) of class 1
             {5, 2.1F, 4, 1, 4},               // clamped to the warmest class, whose neighbour is as warm
             {-3, 0.2F, 0, 1, 0},              // clamped to the coldest, which is read alone
             {1.1F, 1.1F, 2, 1, 2},            // a class's own temperature reads that class alone
         }) {
        const ClimateControlState state =
            climateControlState(run, DayType::Workday, DayPart::Day, typed, maxima);
        EXPECT_FLOAT_EQ(state.TempShown, shown) << typed;
        ASSERT_TRUE(state.bracket && state.air) << typed;
        EXPECT_EQ(state.bracket->lower, lower) << typed;
        EXPECT_NEAR(state.bracket->weight, weight, 1e-6) << typed;
        EXPECT_NEAR(state.air->flow, flow, 1e-5) << typed;
        EXPECT_NEAR(state.air->flowShare, flow / 4, 1e-5) << typed;
        EXPECT_FLOAT_EQ(state.air->coolingBatteryShare, 0) << typed;  // no cooling all year
    }
}

TEST(ClimateControlState, HeatFactorOfTheFirstUnit) {
    const ::Run run = stateRun(6, 2);
    const HeatSupplyMaxima maxima = heatSupplyMaxima(run, DayType::Workday);
    EXPECT_FLOAT_EQ(maxima.maximum(DayPart::Day, 0), 6);
    const ClimateControlState state = climateControlState(run, DayType::Workday, DayPart::Day, 1, maxima);
    ASSERT_TRUE(state.heatPump && state.heatPump->cop);
    EXPECT_FLOAT_EQ(*state.heatPump->cop, 3);
    EXPECT_FLOAT_EQ(state.heatPump->copBar, 0.6F);
    const HeatPumpCircuit& radiators = state.heatPump->circuits[0];
    EXPECT_FLOAT_EQ(radiators.free, 4);
    EXPECT_FLOAT_EQ(radiators.totalShare, 1);
}

TEST(ClimateControlState, HeatWithoutBoughtEnergyHasNoHeatFactorButTheRestIsShown) {
    const ::Run run = stateRun(6, 0);
    const ClimateControlState state =
        climateControlState(run, DayType::Workday, DayPart::Day, 1, heatSupplyMaxima(run, DayType::Workday));
    ASSERT_TRUE(state.heatPump);
    EXPECT_FALSE(state.heatPump->cop);
    EXPECT_FLOAT_EQ(state.heatPump->sum.free, 6);
}

TEST(ClimateControlState, ADayPartAtOneTemperatureShowsItsWarmEndAndAllItsFigures) {
    ::Run run = stateRun(6, 2);
    for (int c : tempClasses) run.statistics.Kv_ClassTemp(DayPart::Day, c) = 1;
    const ClimateControlState state =
        climateControlState(run, DayType::Workday, DayPart::Day, 1, heatSupplyMaxima(run, DayType::Workday));
    EXPECT_EQ(state.weather, 0);
    ASSERT_TRUE(state.bracket && state.air && state.heatPump);
    EXPECT_FLOAT_EQ(*state.heatPump->cop, 3);
}

// The bars' full scale is the maximum of the day type whose figures they show.
TEST(ClimateControlState, TheMaximaAreThoseOfTheDayTypeShown) {
    ::Run run = stateRun(6, 2);
    run.Pl_DayTypeSplit = true;
    run.dayTypeTables.resize(2);
    for (int c : tempClasses)
        run.supply.units[0].classes(DayType::Weekend)(c).produced(DayPart::Day, HeatConsumer::Radiators) = 9;
    EXPECT_FLOAT_EQ(heatSupplyMaxima(run, DayType::Workday).maximum(DayPart::Day, 0), 6);
    EXPECT_FLOAT_EQ(heatSupplyMaxima(run, DayType::Weekend).maximum(DayPart::Day, 0), 9);
}

// The heat recovery's efficiency, as every other figure of the state, is that of the day type shown, where
// the working days and the weekends recover heat at 60 % and 80 %.
TEST(ClimateControlState, TheEfficiencyIsThatOfTheDayTypeShown) {
    ::Run run = stateRun(6, 2);
    run.Pl_DayTypeSplit = true;
    run.dayTypeTables.resize(2);
    for (int c : tempClasses) {
        run.dayTypeTables[0].system.Lv_HXEffective(DayPart::Day, c) = 0.6F;
        run.dayTypeTables[1].system.Lv_HXEffective(DayPart::Day, c) = 0.8F;
    }
    for (const auto& [dayType, efficiency] : {std::pair(DayType::Workday, 0.6F), {DayType::Weekend, 0.8F}}) {
        const ClimateControlState state =
            climateControlState(run, dayType, DayPart::Day, 1, heatSupplyMaxima(run, dayType));
        ASSERT_TRUE(state.air);
        EXPECT_FLOAT_EQ(state.air->efficiency, efficiency) << static_cast<int>(dayType);
    }
}

// Without the chart's day-type mode each day type's rooms count all the hours of the year.
TEST(IndoorExceedance, HoursAboveOutsideTheDayTypeModeAreNotShared) {
    ::Run run = fiveClasses(true);
    EXPECT_EQ(SetHr(run, DayType::Workday, DayPart::Day, 23, false), 730);
    EXPECT_FALSE(hoursAboveByDayType(run));
    auto project = std::make_shared<Project>();
    project->HVACDAY = true;
    run.inputs = project;
    EXPECT_TRUE(hoursAboveByDayType(run));
}

TEST(ClimateControlState, ABracketAtTheEdgeOfTheTablesHasNoData) {
    ::Run run = stateRun(6, 2);
    run.statistics.Kl_HighClass(DayPart::Day) = 100;
    run.statistics.Kv_ClassTemp(DayPart::Day, 100) = 2.1F;
    const ClimateControlState state =
        climateControlState(run, DayType::Workday, DayPart::Day, 9, heatSupplyMaxima(run, DayType::Workday));
    EXPECT_FALSE(state.bracket);
    EXPECT_FALSE(state.air);
    EXPECT_FALSE(state.heatPump);
}
