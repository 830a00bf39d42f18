#include <gtest/gtest.h>

#include <cmath>

#include "engine/totals/means.h"
#include "engine/ventilation/humidity_study.h"
#include "engine/ventilation/return_air_mixing.h"
#include "engine/ventilation/unbalanced_flow.h"
#include "results/run.h"

TEST(UnbalancedFlow, TheLargerFlowGetsLessThanTheRating) {
    // Rated 80 %: N = 4, and at a flow ratio of 2 the efficiency is (1 - e^4) / (1 - 2 e^4).
    const double byHand = 100 * (1 - std::exp(4.0)) / (1 - 2 * std::exp(4.0));
    EXPECT_NEAR(byHand, 49.5, 0.05);
    EXPECT_NEAR(largerFlowEfficiency(5, 10, 80), byHand, 1e-3);
    EXPECT_NEAR(unbalancedFlowEfficiency(10, 5, 80), byHand, 1e-3);
    EXPECT_NEAR(unbalancedFlowEfficiency(5, 10, 80), byHand, 1e-3);
    // Rated 37.4 %: N = 0.374 / 0.626, and the larger of two flows of 10 and 5 gets 31.0 %.
    const double units = 0.374 / 0.626;
    const double lowRating = 100 * (1 - std::exp(units)) / (1 - 2 * std::exp(units));
    EXPECT_NEAR(lowRating, 31.0, 0.05);
    EXPECT_NEAR(unbalancedFlowEfficiency(10, 5, 37.4F), lowRating, 1e-3);
    EXPECT_NEAR(largerFlowEfficiency(5, 10, 37.4F), lowRating, 1e-3);

    EXPECT_FLOAT_EQ(unbalancedFlowEfficiency(5, 5, 80), 80);
    EXPECT_FLOAT_EQ(largerFlowEfficiency(5, 5.00005F, 80), 80);
    EXPECT_FLOAT_EQ(largerFlowEfficiency(10, 5, 80), 80);  // the larger flow given as the smaller
    EXPECT_EQ(largerFlowEfficiency(1, 100, 80), 0);
    EXPECT_EQ(unbalancedFlowEfficiency(5, 0, 80), 0);
    // Near a perfect exchanger the exponential overflows; the larger flow then takes what the smaller gives.
    EXPECT_NEAR(largerFlowEfficiency(1, 7, 99.95F), 100.0 / 7, 1e-3);
    EXPECT_NEAR(unbalancedFlowEfficiency(7, 1, 99.95F), 100.0 / 7, 1e-3);
    EXPECT_NEAR(unbalancedFlowEfficiency(10, 5, 99), 50, 1e-3);
    EXPECT_NEAR(largerFlowEfficiency(5, 10, 99), 50, 1e-3);
}

TEST(ReturnAir, WithoutExchangersTheSupplyIsMixedAir) {
    ReturnAirUnit unit;  // exhaust 2 at 23 °C, return 1, outdoor 2 at 0 °C, supply 2
    // (1 × 23 + 2 × 0) / 3 = 7.67 °C, a third of the way from outdoors to the rooms
    EXPECT_FLOAT_EQ(CalcEff(unit), 33.3F);
    EXPECT_NEAR(unit.SupTemp, 7.667, 0.001);

    unit = {};
    unit.ReFlow = 3;  // more than is exhausted: cut to the exhaust flow, which then all returns
    unit.SupFlow = 1.5F;
    EXPECT_EQ(CalcEff(unit), 100);
    EXPECT_EQ(unit.ReFlow, 2);
    EXPECT_FLOAT_EQ(unit.ExtFlowLeft, 0.00001F);

    unit = {};
    unit.InletTemp = unit.ExtTemp = 20;
    EXPECT_EQ(CalcEff(unit), 0);
}

TEST(ReturnAir, ExchangersRaiseTheSupplyTemperature) {
    // Outdoor side only: supply 2 of which 1 returns; outdoor 1 and the leaving exhaust 1 are balanced, so
    // the outdoor air is warmed to 0.8 × 23 = 18.4 °C and mixed half and half with room air: 20.7 °C.
    ReturnAirUnit unit;
    unit.InletFlow = 1;
    unit.Efficency3 = 80;
    EXPECT_FLOAT_EQ(CalcEff(unit), 90);
    EXPECT_NEAR(unit.InletTemp3, 18.4, 1e-4);
    EXPECT_NEAR(unit.ExtTemp3, 4.6, 1e-4);
    EXPECT_TRUE(unit.outdoorSideWorks);

    // Without outdoor air the outdoor-side exchanger has nothing to warm.
    unit = {};
    unit.InletFlow = 0.005F;
    unit.Efficency3 = 80;
    CalcEff(unit);
    EXPECT_FALSE(unit.outdoorSideWorks);
    EXPECT_EQ(unit.SupTemp, 23);

    // Room side only, balanced 2 and 2 at 80 %, half of the exhaust back: the supply s at the mixing point
    // settles where s = (0 + x) / 2 and x = 23 - 0.8 (23 - s), so s = 4.6 / 1.2 = 3.83 and the rooms get
    // s + 0.8 (23 - s) = 19.17 °C, 83.3 %. The supply shown to one decimal moves the figure a little.
    unit = {};
    unit.InletFlow = 1;
    unit.Efficency2 = 80;
    EXPECT_NEAR(CalcEff(unit), 83.3, 0.25);
    EXPECT_NEAR(unit.SupTemp2, 19.17, 0.05);
}

TEST(ReturnAir, FiguresAreRoundedDown) {
    // 45.678 % of the way: outdoor 0, rooms 100, supply 45.678 with no flows of return air.
    ReturnAirUnit unit;
    unit.ExtTemp = 100;
    unit.ReFlow = 0.45678F;
    unit.InletFlow = 0.54322F;
    unit.SupFlow = 1;
    EXPECT_FLOAT_EQ(CalcEff(unit), 45.6F);

    // 0.457 of the way, from 0 °C outdoors to 1 °C in the rooms, is 45.7 %, not one step below it.
    unit = {};
    unit.ExtTemp = 1;
    unit.ReFlow = 0.457F;
    unit.InletFlow = 0.543F;
    unit.SupFlow = 1;
    EXPECT_FLOAT_EQ(CalcEff(unit), 45.7F);
}

TEST(AverageFlow, TheWeekWeighsWorkingDaysFiveAndWeekendsTwo) {
    ::Run run;
    run.Pl_DayTypeSplit = true;
    run.dayTypeTables.resize(2);
    run.dayTypeShare = {5.F / 7, 2.F / 7};
    // Flows of 1.0 on working days and 0.3 at weekends, over all their hours.
    for (const auto& [dayType, flow] : {std::pair(DayType::Workday, 1.F), std::pair(DayType::Weekend, 0.3F)})
        for (const DayPart part : {DayPart::Day, DayPart::Night}) {
            const float hours = part == DayPart::Day ? 3650 : 5110;
            run.day(dayType).balance.Lv_AverageFlow(FlowAverage::Year, part) = {flow * hours, hours};
        }
    formMeans(run);
    EXPECT_NEAR(run.day(DayType::Weekend).means.Lv_AverageFlow(FlowAverage::Year)(DayPart::WholeDay), 0.3,
                1e-6);
    // 5/7 × 1.0 + 2/7 × 0.3 = 0.80
    for (const DayPart part : dayPartsAndWhole)
        EXPECT_NEAR(run.means.Lv_AverageFlow(FlowAverage::Year)(part), 0.8, 1e-6);
    EXPECT_EQ(run.means.Lv_AverageFlow(FlowAverage::HeatingSeason)(DayPart::Day), 0);  // no hours counted
}

// With weekends of their own, each day type's whole day is its day and night means taken 10 h to 14 h,
// however its counted hours fall; the building rules' mean flows are the week of those.
TEST(AverageFlow, WithWeekendsApartTheWholeDayTakesTheDayTenHoursAndTheNightFourteen) {
    ::Run run;
    run.Pl_DayTypeSplit = true;
    run.dayTypeTables.resize(2);
    run.dayTypeShare = {5.F / 7, 2.F / 7};
    // 2 000 day hours at 1.0 l/s·m² and 3 400 night hours at 0.35 in the heating season, both day types
    // alike.
    for (const DayType dayType : {DayType::Workday, DayType::Weekend}) {
        run.day(dayType).balance.Lv_AverageFlow(FlowAverage::HeatingSeason, DayPart::Day) = {2000, 2000};
        run.day(dayType).balance.Lv_AverageFlow(FlowAverage::HeatingSeason, DayPart::Night) = {0.35F * 3400,
                                                                                               3400};
    }
    formMeans(run);
    // (10 × 1.0 + 14 × 0.35) / 24 = 0.621; over the counted hours it would be 3 190 / 5 400 = 0.591.
    EXPECT_NEAR(run.means.Lv_AverageFlow(FlowAverage::HeatingSeason)(DayPart::WholeDay), 0.62083, 1e-5);
    EXPECT_NEAR(run.Lv_BBRFlows(FlowAverage::HeatingSeason), 0.62083, 1e-5);
}

// A month that a class touches for a few thousandths of an hour still has the rooms' temperature as its mean,
// on working days and weekends apart as in one day type: the hours are not taken as one for being few.
TEST(MeanIndoorTemp, AMonthOfAFewThousandthsOfAnHourHasTheRoomsTemperature) {
    for (const bool split : {true, false}) {
        ::Run run;
        run.Pl_DayTypeSplit = split;
        run.dayTypeTables.resize(2);
        run.dayTypeShare = {5.F / 7, 2.F / 7};
        ClassStatistics& statistics = run.statistics;
        const int c = 10;
        for (const DayPart part : dayPartsAndWhole) {
            statistics.Kl_LowClass(part) = statistics.Kl_HighClass(part) = c;
            statistics.Kl_Class20(part) = c - 1;
            statistics.Kl_Class80(part) = c + 1;
        }
        for (const DayPart part : {DayPart::Day, DayPart::Night}) {
            statistics.Kv_ClassHours(part, c) = 1;
            for (DayTypeTables& dayType : run.dayTypeTables) dayType.system.Lv_ClassIndoorTemp(part, c) = 20;
        }
        statistics.Kv_ClassMonthHours(1, c) = 0.0005F;  // 0.0005 h of the day and of the night in January
        formMeans(run);
        // 20 °C × 0.0005 h / 0.0005 h; taken as 1 h, the mean would be 0.01 °C.
        for (const DayPart part : dayPartsAndWhole)
            EXPECT_NEAR(run.day(DayType::Workday).means.Lv_MeanIndoorTemp(1)(part), 20, 1e-3) << split;
    }
}

TEST(HumidityStudy, TheCoilDriesAndCoolsTheStatesOfTheYear) {
    MoistureHours none;
    HumidityStudy study = studyHumidity(none, {});
    // Coolant 5 and 7 °C: the coil at 6 °C, saturated at 5.79 g/kg; the supply air at 16 °C, 11.38 g/kg.
    EXPECT_FLOAT_EQ(study.coilTemp, 6);
    EXPECT_NEAR(study.coilContent, 5.79, 0.005);
    EXPECT_NEAR(study.supplyContent, 11.38, 0.01);
    // (1.86 × 30 + 2500) × 0.018 + 1.006 × 30 = 76.2 kJ/kg at 30 °C and 18 g/kg
    EXPECT_NEAR(study.lookEnthalpy, 76.18, 0.005);
    EXPECT_EQ(study.ratio, -9999);
    EXPECT_EQ(study.lookShare, 0);

    MoistureHours hours;
    hours(30, 18) = 10;  // the design state
    hours(20, 8) = 100;
    study = studyHumidity(hours, {});
    EXPECT_DOUBLE_EQ(study.lookShare, 1);
    EXPECT_FLOAT_EQ(study.leavingTemp, 6);  // the whole coil
    EXPECT_EQ(study.lookHours, 10);
    EXPECT_EQ(study.worseHours, 10);
    EXPECT_GT(study.ratio, 0);
    EXPECT_DOUBLE_EQ(studyHumidity(hours, {.returnAir = 100}).ratio, -1);
    EXPECT_DOUBLE_EQ(studyHumidity(hours, {.returnAir = 150}).ratio, -1);
    EXPECT_DOUBLE_EQ(studyHumidity(hours, {.returnAir = -10}).ratio, study.ratio);

    // At the supply temperature the coil does nothing for the state.
    study = studyHumidity(hours, {.lookTemp = 16, .lookContent = 14});
    EXPECT_EQ(study.lookShare, 0);
    EXPECT_FLOAT_EQ(study.leavingTemp, 16);
    EXPECT_NEAR(study.cooledContent, saturationContent(16), 1e-4);
}
