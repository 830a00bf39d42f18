#pragma once

// The basement's temperature and the floor heating's medium, class by class, as the ground dialog shows them.
// The year's calculation does not use these: it sees the ground constructions only through their sum.

#include <QString>
#include <optional>

#include "project/envelope/ground/ground_constructions.h"

/// What the temperatures of one period leave, class by class. The design floor temperature may rise as the
/// classes are walked, when it follows the medium.
struct BasementClassValues {
    PerClass<float> indoortemp;            ///< the basement's temperature, °C
    PerClass<float> MediaTemp;             ///< the floor heating's medium, °C
    PerClass<float> HeatingPower;          ///< the floor heating's power, W
    PerClass<float> basementHeatingPower;  ///< the basement's heating power, W
    float FloorTemp_High = 0;              ///< the design floor temperature as the walk left it, °C
};

/// The largest and smallest value over a range of classes.
struct ClassExtremes {
    float max = -1e25F;
    float min = 1e25F;
    void take(float value) {
        if (value > max) max = value;
        if (value < min) min = value;
    }
    float span() const { return max - min; }
};

/// The conductances of the basement that carry heat, W/K.
struct BasementConductances {
    float slabArea = 0;   ///< m²
    float floorHeat = 0;  ///< from the floor heating up into the rooms
    float sum = 0;        ///< out of the basement: air, walls, the building's zone and the ground
};

BasementConductances basementConductances(const BaseOfBuilding_Class& base, DayType day, DayPart part);

/// The basement's temperature in class `c`, °C. With floor heating the medium of the class is worked out on
/// the way; the floor heating's power and the basement's are not modelled and stay 0.
float TempOfBasement(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                     BasementClassValues& values);
float TempOfBasement_FloorHeat(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                               BasementClassValues& values);
/// Without floor heating nothing is modelled: 0.
float TempOfBasement_NoFloorHeat(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                                 BasementClassValues& values);
/// Only limits the medium to the floor temperatures of the period, when there is a basement; gives 0.
float TempOfBasementa(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                      BasementClassValues& values);
/// The slab's cooling is not modelled: 0.
float CoolingEffectByGroundSlab(DayType day, DayPart part, int c, float indoorTemp);

/// What the steady indoor temperature of a class weighs together.
struct IndoorTempInputs {
    float flow = 0;          ///< supply air, l/s·m²
    float supplyTemp = 0;    ///< °C
    float outdoorTemp = 0;   ///< °C
    float leakage = 0;       ///< conductance of the uncontrolled air, W/K
    float floorArea = 0;     ///< Bv_Totalyta, m²
    float uaToOutdoors = 0;  ///< roof, facades and windows with the base, W/K
    float uaToAdjacent = 0;  ///< towards the controlled adjacent area, W/K
    float adjacentTemp = 0;  ///< °C
    float classLoad = 0;     ///< internal gains, W/m²
};

/// The steady mean of the temperatures around the rooms in class `c`, weighed by their conductances, °C;
/// nothing when no conductance couples the rooms to anything.
std::optional<float> DD_IndoorTemp(int c, const IndoorTempInputs& inputs);

/// The floor-heating diagram's walk over the classes `low` to `high`: each class's basement temperature,
/// with the extremes of the three curves. With `followMedium` the design floor temperature starts at 0 and
/// rises to the highest medium met.
struct FloorHeatWalk {
    BasementClassValues values;
    ClassExtremes basement, medium, power;
};
FloorHeatWalk walkFloorHeat(BaseOfBuilding_Class base, DayType day, DayPart part, int low, int high);

/// A power in W for the diagram's captions: whole watts above 100, then k and M.
QString FKM_Format(double value);

/// The basement's lowest allowed temperature over the classes, °C: flat beyond the two outdoor temperatures.
void SetTempCurve(const Basement_Value_Class& entry, PerClass<float>& SetTemp, float& SetTemp_Max,
                  float& SetTemp_Min);
