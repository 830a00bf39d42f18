/*
 * Checks the yearly transmission estimate against sums worked by hand. The two tests of sums share
 * one small set of temperature classes, from which each expected loss follows as hours times
 * coefficient times temperature difference. One types the coefficients and temperatures in, the
 * other takes them from a project and its run; the last test checks how a project's areas and
 * U-values become such a coefficient.
 */
#include <gmock/gmock.h>

#include "engine/totals/transmission_estimate.h"
#include "project/project.h"
#include "results/run.h"

namespace {

/// A year of two classes: 1000 day hours and 2000 night hours at 0 °C damped (mean outdoor +1 and -1 °C),
/// and 100 day hours at 30 °C.
Run twoClasses() {
    Run run;
    run.statistics.Kv_ClassHours(DayPart::Day, 0) = 1000;
    run.statistics.Kv_ClassTemp(DayPart::Day, 0) = 1;
    run.statistics.Kv_ClassHours(DayPart::Night, 0) = 2000;
    run.statistics.Kv_ClassTemp(DayPart::Night, 0) = -1;
    // Index 60 stands for 30 °C, so the classes lie half a degree apart.
    run.statistics.Kv_ClassHours(DayPart::Day, 60) = 100;
    run.statistics.Kv_ClassTemp(DayPart::Day, 60) = 31;
    return run;
}

}  // namespace

TEST(TransmissionEstimate, SumsHoursTimesUaTimesThePositiveDifferences) {
    const TransmissionInputs typed{
        .indoor = 20, .opaque = 0.5, .openings = 1, .base = 0.2, .baseTemp = 8, .leakage = 0.3};
    const TransmissionTable table = typedTransmission(twoClasses(), typed);
    struct Expected {
        EstimatedLoss part;
        float day, night;  // Wh/m²
    };
    // Opaque parts lose against the damped 0 °C, a difference of 20; openings and leakage use the
    // mean outdoor temperature, 20 - 1 = 19 by day and 20 + 1 = 21 by night. The base keeps 20 - 8
    // = 12 in both classes, hence 1000 + 100 day hours.
    for (const auto& [part, day, night] : std::initializer_list<Expected>{
             // The warm class is above the indoor temperature and adds nothing, but for the base.
             {EstimatedLoss::Opaque, 1000 * 20 * 0.5F, 2000 * 20 * 0.5F},
             {EstimatedLoss::Openings, 1000 * 19 * 1.0F, 2000 * 21 * 1.0F},
             {EstimatedLoss::Base, 1100 * 12 * 0.2F, 2000 * 12 * 0.2F},
             {EstimatedLoss::Leakage, 1000 * 19 * 0.3F, 2000 * 21 * 0.3F},
         }) {
        EXPECT_FLOAT_EQ(table(part, DayPart::Day), day) << static_cast<int>(part);
        EXPECT_FLOAT_EQ(table(part, DayPart::Night), night) << static_cast<int>(part);
        EXPECT_FLOAT_EQ(table(part, DayPart::WholeDay), day + night) << static_cast<int>(part);
    }
}

TEST(TransmissionEstimate, RunWeighsTheWeekendOnlyWhenItWasCalculatedApart) {
    Project project;
    project.building.Bv_Totalyta = 100;
    ::Run run = twoClasses();
    run.dayTypeTables.resize(2);
    for (DayPart part : dayParts) {
        run.day(DayType::Workday).system.Lv_ClassIndoorTemp(part, 0) = 21;
        run.dayTypeTables[1].system.Lv_ClassIndoorTemp(part, 0) = 14;
    }
    const float opaque = transmissionInputsOf(project, run).opaque;
    // With a zero coefficient both comparisons below would pass as 0 = 0.
    ASSERT_GT(opaque, 0);
    // Without the split the weekend's 14 °C has no weight.
    EXPECT_FLOAT_EQ(runTransmission(project, run)(EstimatedLoss::Opaque, DayPart::Day), 1000 * 21 * opaque);
    // The weighted indoor temperature becomes (5 * 21 + 2 * 14) / 7 = 19 °C.
    run.Pl_DayTypeSplit = true;
    EXPECT_FLOAT_EQ(runTransmission(project, run)(EstimatedLoss::Opaque, DayPart::Day),
                    1000 * (5 * 21 + 2 * 14) / 7.0F * opaque);
}

TEST(TransmissionEstimate, ProjectCoefficientsArePerSquareMetreOfHeatedArea) {
    Project project;
    Building& building = project.building;
    building.Bv_Totalyta = 500;
    for (Facade facade : facades) building.windows.Bv_Window(facade) = {.area = 10, .uValue = 1.5F};
    building.Bv_Roof.windows = {.area = 4, .uValue = 2};
    building.doors.Bv_PortArea(Facade::North) = 5;
    building.doors.Bv_PortUVal(Facade::North) = 2;
    const TransmissionInputs own = transmissionInputsOf(project, twoClasses());
    // Facade windows give 60, roof windows 8 and the door 10: 78 / 500 = 0.156.
    EXPECT_FLOAT_EQ(own.openings, (4 * 10 * 1.5F + 4 * 2 + 5 * 2) / 500);
}
