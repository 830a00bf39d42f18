#pragma once

// The tables that are prepared from the inputs before the climate-control model and the heat balance run.
// Powers and energies are per m² of the building's floor area.

#include "results/class_table.h"

/// The indoor temperatures asked for in each class of one day type, °C.
struct ClassSetPoints {
    ClassTable Lv_InDoorTemp_Min;      ///< heating set-point, with as much night set-back as can be reached
    ClassTable Lv_InDoorTemp_Max;      ///< highest allowed; 900 or more means no limit
    ClassTable Lv_InDoorTemp_Set;      ///< cooling set-point
    ClassTable Lv_ClassRefIndoorTemp;  ///< the room temperature that heat recovery is reckoned with
    /// The extract air before heat recovery as the set-points fix it, whatever the rooms reach: the lowest
    /// allowed temperature, or the cooling set-point where the class is warm and a highest one holds.
    ClassTable Lv_ExhaustTemp;
    bool Pl_RefTempFromRun = false;  ///< that temperature is a result of the last pass, not a set-point

    /// Neither a cooling set-point nor a highest allowed temperature holds the rooms down (both 900 °C or
    /// more), so whatever heat they gain warms them and nothing needs to cool them.
    bool warmsFreely(DayPart part, int c) const {
        constexpr float noLimit = 900;
        return Lv_InDoorTemp_Set(part, c) >= noLimit && Lv_InDoorTemp_Max(part, c) >= noLimit;
    }
};

/// The outdoor air as the air-handling unit of one day type meets it.
struct ClassIntake {
    ClassTable Kv_IntakeTemp;             ///< temperature at the air intake, °C
    PerClass<int> Bl_ClassVerkningsgrad;  ///< heat-recovery efficiency, %
};

/// A gain summed over the year.
struct GainSum {
    PerDayPart<float> energy;  ///< Wh/m²
    PerDayPart<float> peak;    ///< W/m²
};

/// The heat gains of one day type, W/m², after the building's mass has moved heat between day and night.
struct ClassGains {
    ClassTable total;  ///< the three loads, the sun, and the hot-water heat that stays indoors
    Array<ClassTable, LoadKinds> load;  ///< lighting, persons, machines: `load(kind)(part, c)`
    ClassTable solar;                   ///< at the class's own temperature; see ClassTableInterpol

    /// The internal load that air flows are sized for; the whole day holds the larger of day and night.
    Array<float, DayPartsAndWhole, Seasons> Lv_DesignIntLoad;
    /// With monthly operating times only: each load's energy before its own monthly share, Wh/m².
    Array<float, DayParts, LoadKinds, Months> Lv_MonthLoadEnergy;
    GainSum personSum;
    GainSum solarSum;
};

/// The sun on one surface in one class and day part.
struct SurfaceSun {
    float gain = 0;     ///< heat let in by the surface's windows, W
    float direct = 0;   ///< direct radiation after shading, W/m²
    float diffuse = 0;  ///< diffuse and ground-reflected radiation after shading, W/m²
};

/// The sun on the building; the same for both day types.
struct SolarTables {
    /// Share (0 to 1) of a facade's windows that counts as facing a direction, given the building's angle.
    Array<float, Directions, Facades> Bv_FacadeDirShare;
    Array<SurfaceSun, Directions, DayParts, TempClasses> Lv_ClassSolar;
};

/// Hot water over the classes; the same for both day types and for all months.
struct HotWaterTables {
    WholeDayClassTable Lv_HotWaterPower;    ///< heat demand, W/m²
    WholeDayClassTable Lv_HotWaterToHouse;  ///< the part of it that warms the building, W/m²
    PerMonth<float> Kv_MonthMeanTemp;       ///< mean outdoor temperature, °C

    /// The cold water's temperature as a straight line over the outdoor temperature.
    struct ColdWaterLine {
        float intercept = 0;    ///< °C
        float slope = 0;        ///< K per K
        float lowOutdoor = 0;   ///< the line is level below the coldest monthly mean, °C
        float highOutdoor = 0;  ///< and above the warmest
    } Kv_ColdWaterFit;
};

struct BaseTemperatures {
    /// On the far side of the base and the basement walls: a mix of the ground and the outdoor air, °C.
    ClassTable Lv_BaseTemp;
};

/// What the monthly operating times leave of the year.
struct OperatingTimes {
    PerClass<float> OpClassShare;  ///< share (0 to 1) of the class's hours in which the building operates
    WholeDayClassTable Kv_ClassRunHours;  ///< the hours that the run counts
};
