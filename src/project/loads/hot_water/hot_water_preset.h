#pragma once

// What a run takes of the detailed hot-water model: its powers per temperature class and its year's figures.

#include <QString>

#include "core/indices.h"
#include "project/loads/hot_water/hot_water_model.h"

/// What the run takes of the detailed model, for one day type.
struct HotWaterPreset {
    /// W/m²: kind 0 the drawn water, 1 the loss to the heated zone, 2 to unheated surroundings, 3 their sum.
    Array<float, Range<0, 3>, DayPartsAndWhole, TempClasses> Lv_HotWaterClassPower;
    Array<float, Range<0, 1>, DayPartsAndWhole>
        Lv_HotWaterLossEnergy;       ///< to the heated zone, to outside; Wh/m²
    float Lv_HotWaterLossTotal = 0;  ///< Wh/m²
    bool complete = false;  ///< false when it stopped before the drawn water; q and Qm are then untouched
    QString problem;        ///< a consumption unit that it does not know
};

/// What the pre-set reads of the site and the run.
struct HotWaterRunTables {
    Array<float, DayPartsAndWhole, TempClasses>
        Kv_ClassRunHours;                              ///< hours that the run counts, per day part
    Array<float, DayParts, TempClasses> Kv_ClassTemp;  ///< °C
    Array<float, DayPartsAndWhole, TempClasses> Kv_FikPartOfYear;  ///< share at or below the class, %
    Array<float, Months, TempClasses> classMonthHours;       ///< hours of the class in the month, whole day
    Array<float, DayParts, TempClasses> Lv_ClassIndoorTemp;  ///< of the day type, °C
    PerMonth<float> Lv_MonthOperatingShare =
        PerMonth<float>::filledWith(1);  ///< operating share of the hot water
};

/// The detailed model's powers for a run, and its year's figures q and Qm. Nothing while Menu is 0.
HotWaterPreset PreSet(HotWater_Class& model, const HotWaterRunTables& tables, float floorArea);
