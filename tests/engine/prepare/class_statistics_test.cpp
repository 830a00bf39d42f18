#include <gtest/gtest.h>

#include <QRegularExpression>
#include <tuple>

#include "engine/prepare/class_hours.h"
#include "engine/prepare/hot_water.h"
#include "engine/prepare/operating_times.h"
#include "engine/prepare/surroundings.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;

::Run statisticsRun(const Project& project, const ClimateClass& climate) {
    ::Run run;
    ClimateClassStatistics(project, climate, run);
    return run;
}

Project boxWithMass(float factor) {
    Project project = plainBox();
    for (Wall& wall : project.building.walls.Bv_Wall) wall.heaviness = factor;
    project.building.Bv_Roof.heaviness = factor;
    return project;
}

TEST(ClassStatistics, EveryMassGetsItsSeriesAndAFullYear) {
    const struct {
        float mass;
        int fineSeries;
        bool warns;
    } cases[] = {{0.5f, 0, true}, {0.2f, 0, true}, {0.1f, 7, true}, {0.05f, 14, false}, {0.001f, 40, false}};
    for (const auto& [mass, fineSeries, warns] : cases) {
        SCOPED_TRACE(mass);
        const auto run = statisticsRun(boxWithMass(mass), climateAt({-10, 10}));
        EXPECT_EQ(run.statistics.Kl_HeavinessSeries, fineSeries);
        EXPECT_EQ(run.warnings.size(), warns);
        EXPECT_FLOAT_EQ(run.statistics.Kv_PartHours(Night), 5110);
        EXPECT_FLOAT_EQ(run.statistics.Kv_FikPartOfYear(Day, 0), 50);
    }
    // The factor is told without a leading zero, and 0.2 likewise.
    const auto light = statisticsRun(boxWithMass(0.5f), climateAt({-10, 10})).warnings.value(0);
    EXPECT_TRUE(QRegularExpression(R"([^0-9][.,]5\) \n(.|\n)*[^0-9][.,]2$)").match(light).hasMatch())
        << light.toStdString();
}

TEST(ClassStatistics, ALightBuildingIsToldInABoxWithItsIconAndTitle) {
    using enum BoxedWarning::Icon;
    for (const auto& [mass, icon] : {std::pair{0.5f, Question}, {0.1f, Information}}) {
        const auto run = statisticsRun(boxWithMass(mass), climateAt({-10, 10}));
        ASSERT_EQ(run.boxed.size(), 1) << mass;
        EXPECT_EQ(run.boxed[0].text, run.warnings.value(0));
        EXPECT_EQ(run.boxed[0].icon, icon);
        EXPECT_EQ(run.boxed[0].title, Strings(1340));  // Thermal mass of the building
    }
    ClimateClass climate = climateAt({-10, 10});
    for (DayPart part : dayParts) climate.Kv_HeavyTempLimits(part, 10).highest = 0;
    const auto withoutHighest = statisticsRun(boxWithMass(0.05f), climate);
    ASSERT_FALSE(withoutHighest.boxed.empty());
    EXPECT_EQ(withoutHighest.boxed[0].icon, Warning);
    EXPECT_EQ(withoutHighest.boxed[0].title, Strings(1349));  // Climate data
}

TEST(ClassStatistics, AHeavierBuildingsClassesKeepTheirRealTemperatures) {
    ClimateClass climate = climateAt({-20, -10, 0, 10, 20});
    for (DayPart part : dayParts) climate.Kv_HeavyTempLimits(part, 14) = {.highest = 15, .lowest = -15};
    const auto s = statisticsRun(boxWithMass(0.05f), climate).statistics;

    EXPECT_EQ(s.classes().low, -30);
    EXPECT_EQ(s.classes().high, 30);
    EXPECT_EQ(s.wideClasses().low, -40);
    EXPECT_NEAR(s.Kv_ClassTemp(Day, -30), -20, 1e-3);
    EXPECT_NEAR(s.Kv_ClassTemp(Day, -15), -10, 1e-3);
    EXPECT_NEAR(s.Kv_ClassTemp(Day, -9), -10, 1e-3);  // no hours: as the class below
    EXPECT_NEAR(s.Kv_ClassTemp(Night, 15), 10, 1e-3);
}

TEST(ClassStatistics, ClassesBeyondTheSitesHoursAreColderOrWarmerThanAllOfThem) {
    // Whether the site lies below or above 10 °C: the share of the hours at or below a class beyond them is
    // 0 or 100 %, and its temperature the site's coldest or warmest.
    const struct {
        std::vector<float> temperatures;
        int below, above;
    } sites[] = {{{-20, 5}, -60, 15}, {{12, 25}, 21, 60}};
    for (const auto& [temperatures, below, above] : sites) {
        SCOPED_TRACE(temperatures.front());
        const auto s = statisticsRun(boxWithMass(0.05f), climateAt(temperatures)).statistics;
        for (DayPart part : dayParts) {
            EXPECT_EQ(s.Kv_FikPartOfYear(part, below), 0);
            EXPECT_EQ(s.Kv_FikPartOfYear(part, above), 100);
            EXPECT_EQ(s.Kv_ClassTemp(part, below), temperatures.front());
            EXPECT_EQ(s.Kv_ClassTemp(part, above), temperatures.back());
        }
    }
}

TEST(ClassStatistics, MarksLieInsideTheirClass) {
    const auto s = statisticsRun(plainBox(), climateAt({-10, 10})).statistics;
    EXPECT_FLOAT_EQ(s.Kv_Fik20Temp(Day), -10.3f);  // 30 of the class's 50 % lie above the mark
    EXPECT_FLOAT_EQ(s.Kv_Fik80Temp(Day), 9.8f);
}

TEST(ClassStatistics, ACorrectionMovesWholeClassesDownwardsRounded) {
    for (const auto& [kelvin, lowest] : {std::pair{1.3f, -18}, {-1.3f, -23}, {-45.f, -100}}) {
        Project project = plainBox();
        project.site.temperatureCorrection = kelvin;
        const auto s = statisticsRun(project, climateAt({-10, 10})).statistics;
        EXPECT_EQ(s.classes().low, lowest);
        EXPECT_FLOAT_EQ(s.Kv_PartHours(Day), 3650);
    }
}

TEST(ClassStatistics, AClimateWithoutHoursIsAnError) { EXPECT_THROW(statisticsRun(plainBox(), {}), Error); }

TEST(ClassStatistics, AClosedMonthLosesItsCalendarHours) {
    const auto s = statisticsRun(plainBox(), climateAt({-10, 10})).statistics;
    OperatingPeriods periods;
    SetDefaultOperatingPeriods(periods);  // full operation, as the window's reset gives
    periods.MonthDistrub_Control.inUse = true;
    periods.MonthDistrub_Factors(OperatingRow::Total, 2) = 0;
    const auto hours = operatedClassHours(periods, s).Kv_ClassRunHours;
    EXPECT_NEAR(hours(WholeDay, -20) + hours(WholeDay, 20), 8760 - 28 * 24, 0.1);
}

/// The months of the site's statistics need not be covered as the run's classes are: each month still holds
/// its calendar hours, 31 × 24 = 744 in January and July, of the 8760 that the run counts.
TEST(ClassStatistics, EachMonthHoldsItsCalendarHoursWhateverTheStatisticsCover) {
    ClimateClass climate = climateAt({-10, 10});
    // Class -10 °C has half its hours in January and half in July, class +10 °C all of them in July, so the
    // statistics' January holds 100 hours and their July 200.
    climate.Kl_MonthClassHours = {};
    for (const auto& [month, c, hours] :
         {std::tuple{0, -20, 200}, {1, -20, 100}, {7, -20, 100}, {0, 20, 100}, {7, 20, 100}})
        climate.Kl_MonthClassHours(month, c) = hours;
    const auto s = statisticsRun(plainBox(), climate).statistics;
    ASSERT_FLOAT_EQ(s.Kv_ClassHours(WholeDay, -20) + s.Kv_ClassHours(WholeDay, 20), 8760);
    for (const int month : {1, 7}) {
        double hours = 0;
        for (const int c : {-20, 20}) hours += s.Kv_ClassHours(WholeDay, c) * s.Kv_ClassMonthHours(month, c);
        EXPECT_NEAR(hours, 744, 0.1) << month;
    }
}

TEST(Surroundings, BaseIntakeAndRecoveryFollowTheOutdoorTemperature) {
    const auto s = statisticsRun(plainBox(), climateAt({-10, 7.5f, 20})).statistics;

    Building building;  // ground at 8 °C
    building.Bv_BaseFloor_AirInfluence = 0.25f;
    EXPECT_NEAR(SetBaseTemperatures(building, s).Lv_BaseTemp(Day, -20), 3.5, 1e-3);
    building.Bv_Base.area = 0;
    EXPECT_EQ(SetBaseTemperatures(building, s).Lv_BaseTemp(Day, -20), 8);
    // With basement walls: 10 of 24 W/°C lead to the outdoor air.
    building.Bv_Base = {.area = 100, .uValue = 0.2f};
    building.Bv_BaseFloor_AirInfluence = 0.3f;
    building.Bv_BasementWall = {
        .areaAboveGround = 20, .areaBelowGround = 30, .uValueAboveGround = 0.5f, .uValueBelowGround = 0.3f};
    EXPECT_NEAR(SetBaseTemperatures(building, s).Lv_BaseTemp(Day, -20), 0.5, 1e-3);

    const ClassTable intake = intakeTemperatures({true, 0, 15, 5, 15}, s);
    EXPECT_NEAR(intake(Day, -20), 5, 1e-3);
    EXPECT_NEAR(intake(Day, 15), 10, 1e-3);
    EXPECT_NEAR(intake(Night, 40), 15, 1e-3);
    const ClassTable level = intakeTemperatures({true, 10, 10, 8, 8.005f}, s);
    EXPECT_EQ(level(Day, -20), 8);
    EXPECT_EQ(level(Day, 40), 8.005f) << "above the curve, its upper temperature";
    EXPECT_EQ(intakeTemperatures({true, 10, 10, 5, 15}, s), s.Kv_ClassTemp) << "a step is no curve";

    HeatRecoverySettings recovery{.Bv_Verkningsgrad = 50};
    recovery.Bv_VerkningsgradVariUse.variesWithOutdoor = true;
    recovery.Bv_VerkningsgradVariabel = {0, 20, 60, 80};
    EXPECT_EQ(SetClassRecoveryEfficiency(recovery)(20), 70);  // class 20 is 10 °C
    EXPECT_EQ(recovery.Bv_Verkningsgrad, 80);

    // The advanced settings hold a constant efficiency as a flat curve. One that was never entered does not
    // wipe out the efficiency that was.
    HeatRecoverySettings advanced{.Bv_Verkningsgrad = 80};
    advanced.Bv_VerkningsgradVariUse.advanced = true;
    EXPECT_EQ(SetClassRecoveryEfficiency(advanced)(-40), 80);
    EXPECT_EQ(advanced.Bv_Verkningsgrad, 80);
    advanced.Bv_VerkningsgradVariabel = {-10, 10, 75, 75};
    EXPECT_EQ(SetClassRecoveryEfficiency(advanced)(-40), 75);
    EXPECT_EQ(advanced.Bv_Verkningsgrad, 75);
}

// The curve's two points are outdoor temperatures: 60 % at −20 °C, 80 % at +10 °C. Class c lies at c/2 °C, so
// class −10 (−5 °C) lies halfway and recovers 70 %.
TEST(Surroundings, TheRecoveryCurveIsReadAtTheClassesOutdoorTemperature) {
    HeatRecoverySettings recovery{.Bv_Verkningsgrad = 50};
    recovery.Bv_VerkningsgradVariUse.variesWithOutdoor = true;
    recovery.Bv_VerkningsgradVariabel = {-20, 10, 60, 80};
    const PerClass<int> efficiency = SetClassRecoveryEfficiency(recovery);
    const struct {
        int temperatureClass, percent;
    } cases[] = {{-60, 60}, {-40, 60}, {-30, 63}, {-10, 70}, {10, 77}, {20, 80}, {60, 80}};
    for (const auto& [c, percent] : cases) EXPECT_EQ(efficiency(c), percent) << "class " << c;
    EXPECT_EQ(recovery.Bv_Verkningsgrad, 80);
}

// Without the climate's months every month has the year's mean, and the line is level at the cold water's
// mean.
TEST(HotWaterPerClass, AClimateWithoutMonthsGivesALevelColdWaterLineOfItsOwn) {
    Project project = plainBox();
    project.hotWaterRecord.Profile_Temp = Calc_TempProfile(16, 4);
    ClimateClass climate = climateAt({-10, 10});
    climate.Kl_StaFileRead = false;
    climate.Kl_MonthClassHours = {};
    ::Run run = statisticsRun(project, climate);
    PrepareHotWaterPerClass(project, climate, run);
    EXPECT_EQ(run.hotWater.Kv_ColdWaterFit.slope, 0);
    for (int c : {-40, 0, 40}) EXPECT_NEAR(LinearOfClampedTemp(run.hotWater, c), 10, 1e-4);
}

}  // namespace

// The file's monthly table: each month's class shares summed over the classes, times the extra electricity's
// share of that month, in every row alike. Class −10 °C has half its hours in January and half in July,
// class +10 °C all of them in July; the extra electricity runs half of July: January 0.5 × 1, July 1.5 × 0.5.
TEST(ClassStatistics, TheFiledMonthTableTakesTheExtraElectricitysShare) {
    ClassStatistics s;
    s.Kv_ClassMonthHours(1, -20) = 0.5F;
    s.Kv_ClassMonthHours(7, -20) = 0.5F;
    s.Kv_ClassMonthHours(7, 20) = 1;
    OperatingPeriods periods;
    SetDefaultOperatingPeriods(periods);  // full operation, as the window's reset gives
    periods.MonthDistrub_Factors(OperatingRow::ExtraElectricity, 7) = 0.5F;
    periods.MonthDistrub_Factors(OperatingRow::Lighting, 1) = 0.2F;
    operatedClassHours(periods, s);
    for (const OperatingRow row :
         {OperatingRow::Total, OperatingRow::Lighting, OperatingRow::ExtraElectricity}) {
        EXPECT_FLOAT_EQ(periods.MonthPart_Factors(row, 1), 0.5F);
        EXPECT_FLOAT_EQ(periods.MonthPart_Factors(row, 7), 0.75F);
        EXPECT_FLOAT_EQ(periods.MonthPart_Factors(row, 2), 0);
        EXPECT_FLOAT_EQ(periods.MonthPart_Factors(row, 0), 1.25F);
    }
}
