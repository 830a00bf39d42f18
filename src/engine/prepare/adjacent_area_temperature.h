#pragma once

#include <functional>
#include <vector>

#include "project/envelope/ground/adjacent_area.h"
#include "results/class_table.h"

struct ClassStatistics;

/// What the adjacent area's heat balance needs of a run, for one day type.
struct AdjacentSurroundings {
    const ClassStatistics& classes;
    const ClassTable& returnTemp;  ///< the building's return-air temperature, °C
    float groundTemp;              ///< temperature below the building's base, °C
    std::function<float(Direction, Radiation, float outdoorTemp)> SolarAtTemp;  ///< W/m²
};

/// The adjacent area in one class and day part.
struct AdjacentState {
    float temperature = 0;      ///< °C
    float Heat = 0;             ///< power that holds it at its lowest accepted temperature, W
    float Cool = 0;             ///< power that holds it at its highest, W
    AdjacentOperation working;  ///< the set-points as the season's blend gives them in the class
};

/// The set-points of class `FTindex` blended between the seasons by the part of the year below it: for
/// `DagIndex` 1 the day's, 2 the night's, 0 both (the day's first); any other gives none.
std::vector<AdjacentOperation> CalcEff(const ExternalBuildingPart& area, const ClassStatistics& classes,
                                       int FTindex, int DagIndex);

/// The steady heat balance of the area beside a building at `buildingTemp` °C, in class `c`.
AdjacentState GetATemp(const ExternalBuildingPart& area, const AdjacentSurroundings& surroundings,
                       float buildingTemp, DayPart part, int c);

/// The area's temperature in the class nearest to `outdoorTemp`, °C.
float MaxCalcTemp(const ExternalBuildingPart& area, const AdjacentSurroundings& surroundings, DayPart part,
                  float buildingTemp, float outdoorTemp);

/// `y1` at or below `a`, `y2` at or above `b`, straight between. Offered beside the balance; it uses neither.
float Mf_Interpol(float x, float a, float b, float y1, float y2);

/// The glass's shading at outdoor temperature `t` °C: the winter factor below -10 °C, the summer factor above
/// 20 °C, straight between. Offered beside the balance, which blends the shading by the part of the year.
float ShadeOf(float ShadeWarm, float ShadeCold, float t);
