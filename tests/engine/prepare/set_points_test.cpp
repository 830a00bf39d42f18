#include <gtest/gtest.h>

#include "engine/prepare/set_points.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum DayPart;
using enum DayType;

/// Working days and weekends heated to 21 °C by day and 15 °C at night, after a year in which the working
/// day's nights balanced at 3 °C and the weekend's, without loads, at 10 °C.
struct SetBack {
    Project project;
    ::Run run;

    explicit SetBack(StorageClass storage) {
        project.HVACDAY = true;
        run.Pl_DayTypeSplit = true;
        run.dayTypeTables.resize(2);
        run.statistics.Kl_LowClass(WholeDay) = 0;
        run.statistics.Kl_HighClass(WholeDay) = 20;
        run.statistics.Kl_StorageClass = storage;
        for (DayType dayType : dayTypes) {
            project.control(dayType).setPoints.Lv_MinTillatenTemp = {21, 15};
            run.day(dayType).setPoints = SetClassSetPoints(project.control(dayType).setPoints);
        }
        run.day(Workday).system.Lv_BalansTemp = ClassTable::filledWith(3);
        run.day(Weekend).system.Lv_BalansTemp = ClassTable::filledWith(10);
        run.day(Weekend).system.Lv_ClassIndoorTemp = ClassTable::filledWith(19);
    }

    float night(DayType dayType, int c) const {
        return run.day(dayType).setPoints.Lv_InDoorTemp_Min(Night, c);
    }
};

TEST(SetPoints, TheNightSetBackOfEveryDayTypeReachesAsFarAsTheNightsOfTheDayTypeInForceAllow) {
    SetBack heavy(StorageClass::Heavy);
    AdjustClassSetPoints(heavy.project, heavy.run, Workday);
    for (DayType dayType : dayTypes) {
        SCOPED_TRACE(static_cast<int>(dayType));
        EXPECT_FLOAT_EQ(heavy.night(dayType, 4), 15);   // 2 °C: the night is colder than its balance
        EXPECT_FLOAT_EQ(heavy.night(dayType, 10), 17);  // 5 °C: 2 K above the working day's balance
        EXPECT_FLOAT_EQ(heavy.night(dayType, 20), 21);  // 10 °C: no higher than by day
        EXPECT_FLOAT_EQ(heavy.run.day(dayType).setPoints.Lv_InDoorTemp_Min(Day, 10), 21);
    }
    // Judged by the weekend's own nights, the set-back reaches less far.
    AdjustClassSetPoints(heavy.project, heavy.run, Weekend);
    EXPECT_FLOAT_EQ(heavy.night(Weekend, 10), 17);
    EXPECT_FLOAT_EQ(heavy.night(Weekend, 22), 15);  // 11 °C lies beyond the site's warmest class

    // A light building cannot hold a set-back of more than 4 K.
    SetBack light(StorageClass::Light);
    AdjustClassSetPoints(light.project, light.run, Workday);
    EXPECT_FLOAT_EQ(light.night(Weekend, 4), 17);
    EXPECT_FLOAT_EQ(light.night(Weekend, 10), 17);
}

TEST(SetPoints, HeatRecoveryIsReckonedWithEachDayTypesOwnRoomTemperatures) {
    SetBack setBack(StorageClass::Heavy);
    AdjustClassSetPoints(setBack.project, setBack.run, Workday);
    EXPECT_FLOAT_EQ(setBack.run.day(Workday).setPoints.Lv_ClassRefIndoorTemp(Night, 10), 20);
    EXPECT_FLOAT_EQ(setBack.run.day(Weekend).setPoints.Lv_ClassRefIndoorTemp(Night, 10), 19);
    EXPECT_TRUE(setBack.run.day(Weekend).setPoints.Pl_RefTempFromRun);
}

}  // namespace
