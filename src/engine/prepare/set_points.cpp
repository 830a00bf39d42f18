/*
 * Gives each class its indoor set-points and corrects them by what a pass has found.
 * SetClassSetPoints spreads the entered values over the classes, AdjustClassSetPoints then changes
 * those tables in place using balance and room temperatures already calculated, and
 * ResetClassBalance takes a pass's starting temperatures from the tables as they then stand.
 */
#include "engine/prepare/set_points.h"

#include "engine/day_type_pass.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum DayPart;

void limitSetBack(ClassSetPoints& setPoints, const ClassStatistics& statistics, const ClassTable& balance,
                  int c, float enteredDayTemp) {
    float& day = setPoints.Lv_InDoorTemp_Min(Day, c);
    float& night = setPoints.Lv_InDoorTemp_Min(Night, c);
    // Where the night's gains exceed its losses, the room never gets down to the night set-point.
    const float surplus = classTemperature(c) - balance(Night, c);
    // With the class at 5 °C and a night balance of 2 °C the surplus is 3, so a night set-point of
    // 16 becomes 19; the entered day temperature is the ceiling.
    if (surplus > 0 && night < day) night = std::min(night + surplus, enteredDayTemp);

    constexpr Array<float, Range<StorageClass::Light, StorageClass::Heavy>> largestSetBack{4, 7, 12};
    // Measured from the warmer part, so a set-back by day is limited too. In a light building with
    // 20 by day and 10 by night, the night is raised to 16.
    const float lowest = std::max(day, night) - largestSetBack(statistics.Kl_StorageClass);
    day = std::max(day, lowest);
    night = std::max(night, lowest);
}

}  // namespace

ClassSetPoints SetClassSetPoints(const SetPoints& entered) {
    ClassSetPoints tables;
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            tables.Lv_InDoorTemp_Min(part, c) = entered.Lv_MinTillatenTemp(part);
            tables.Lv_InDoorTemp_Max(part, c) = entered.Lv_MaxTillatenTemp(part);
            tables.Lv_InDoorTemp_Set(part, c) = entered.Lv_BörTemp(part);
            // A highest allowed temperature of 900 or more counts as no cooling, and the reference
            // stays at the lowest allowed temperature in every class.
            const bool cooled = classTemperature(c) >= 5 && entered.Lv_MaxTillatenTemp(part) < 900;
            tables.Lv_ExhaustTemp(part, c) = tables.Lv_ClassRefIndoorTemp(part, c) =
                cooled ? entered.Lv_BörTemp(part) : entered.Lv_MinTillatenTemp(part);
        }
    return tables;
}

void AdjustClassSetPoints(const Project& project, Run& run, DayType inForce) {
    const ClassTable& balance = run.day(inForce).system.Lv_BalansTemp;
    for (DayType dayType : run.calculatedDayTypes()) {
        DayTypeTables& tables = run.day(dayType);
        const PerDayPart<float>& entered = project.control(dayType).setPoints.Lv_MinTillatenTemp;
        // Equal day and night temperatures leave no set-back to limit.
        if (entered(Day) != entered(Night))
            for (int c : run.statistics.classes())
                limitSetBack(tables.setPoints, run.statistics, balance, c, entered(Day));
        tables.setPoints.Lv_ClassRefIndoorTemp = tables.system.Lv_ClassIndoorTemp;
        tables.setPoints.Pl_RefTempFromRun = true;
    }
}

void ResetClassBalance(DayTypePass& pass) {
    SystemTables& system = pass.tables.system;
    const ClassSetPoints& setPoints = pass.tables.setPoints;
    system.Lv_BalansTemp = {};
    for (int c : tempClasses) {
        const ClassTable& start = c < 0 ? setPoints.Lv_InDoorTemp_Min : setPoints.Lv_InDoorTemp_Max;
        system.highestIndoorTemp(c) = system.Lv_ClassIndoorTemp(Day, c) = start(Day, c);
        system.lowestIndoorTemp(c) = system.Lv_ClassIndoorTemp(Night, c) = start(Night, c);
    }
}
