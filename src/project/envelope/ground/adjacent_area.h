#pragma once

#include <cstdint>

#include "core/indices.h"

class BinaryReader;
class BinaryWriter;

/// A side of the adjacent area, in the order of the project file.
enum class AdjacentSide : std::int16_t { Roof, South, East, West, North, Ground, Partition };
using AdjacentSides = Range<AdjacentSide::Roof, AdjacentSide::Partition>;
inline constexpr AdjacentSides adjacentSides;
inline constexpr Range<AdjacentSide::Roof, AdjacentSide::North> adjacentOutdoorSides;
template <class T>
using PerAdjacentSide = Array<T, AdjacentSides>;

/// How the adjacent area is run in one season and day part.
struct AdjacentOperation {
    float Flow = 0;                   ///< air flow from the building, l/s
    float FlowTemp = 0;               ///< temperature of that air, °C
    float LowTemp = 5;                ///< lowest accepted temperature, °C
    float StartAirtempcooltemp = 20;  ///< temperature at which cooling with outdoor air starts, °C
    float StopAirtempcooltemp = 30;   ///< temperature at which it has its full effect, °C
    float MaxTemp = 30;               ///< highest accepted temperature, °C
    float AirCooling = 0.5f;          ///< full effect: the weight of the outdoor temperature, 0..1
    float Internalload = 10;          ///< heat from people, W
    float InternalloadE = 10;         ///< heat from lighting and equipment, W
    bool operator==(const AdjacentOperation&) const = default;
};

/// The controlled adjacent area: a space beside the building, such as a glazed yard, with an envelope of its
/// own, that heating and cooling hold within a band of temperatures.
struct ExternalBuildingPart {
    ExternalBuildingPart();

    PerAdjacentSide<float> Area;                                        ///< m²
    PerAdjacentSide<float> Uval = {1, 1, 1, 1, 1, 0.05f, 0.2f};         ///< W/m²K
    PerAdjacentSide<float> GlasPart = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};   ///< glazed share, 0..1
    PerAdjacentSide<float> ShadeWarm = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f};  ///< solar transmission in summer
    PerAdjacentSide<float> ShadeCold = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f};  ///< solar transmission in winter
    PerAdjacentSide<float> Temp = {0, 0, 0, 0, 0, 8, 20};   ///< °C behind the ground and the partition
    Array<AdjacentOperation, Seasons, DayParts> operation;  ///< set-points, air and loads

    float BuildingTemp = 20;  ///< only stored, °C
    /// 1: building and ground have the project's temperatures; any other value: those of Temp. Kept as
    /// stored.
    std::int16_t BuildingTempLogic = 1;
    /// 1: the air comes at the building's return temperature; any other value: at FlowTemp. Kept as stored.
    std::int16_t FlowTempLogic = 0;
    Array<float, Range<-2, 3>> SpareTable;  ///< only stored, one value per operating column

    /// Conductance through one side, W/K. That of the partition couples the area to the building.
    float UA(AdjacentSide side) const { return Uval(side) * Area(side); }

    /// The area's temperature as the building's room balance takes it, °C: the first two places of Temp.
    float storedTemperature(DayPart part) const {
        return Temp(part == DayPart::Night ? AdjacentSide::South : AdjacentSide::Roof);
    }

    bool operator==(const ExternalBuildingPart&) const = default;
};

void write(BinaryWriter& file, const ExternalBuildingPart& area);
void read(BinaryReader& file, ExternalBuildingPart& area);
