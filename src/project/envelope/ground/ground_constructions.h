#pragma once

#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;

/// One surface of the basement.
struct Area_Class {
    float Area = 0;  ///< m²
    float Uval = 0;  ///< W/m²K
    float UA = 0;    ///< W/K, as of the last SetValue

    void SetValue(float area, float uValue) { *this = {area, uValue, area * uValue}; }
    bool operator==(const Area_Class&) const = default;
};

/// The slab under the heated zone.
struct GroundSlab_Class {
    float AirInfluence = 0;  ///< share of its loss that goes to outdoor air, 0..1
    float Area = 0;          ///< m²
    float Uval = 0;          ///< of slab and ground together, W/m²K
    float UA = 0;            ///< W/K
    float GroundTemp = 0;    ///< temperature under the slab, °C
    bool operator==(const GroundSlab_Class&) const = default;
};

/// Settings that may differ between working days and weekends, and between day and night.
template <class Entry>
struct TimeEntries {
    StoredFlag Different_Day = false;          ///< day and night have entries of their own
    StoredFlag Different_Week = false;         ///< working days and weekends have entries of their own
    Array<Entry, DayTypes, DayParts> entries;  ///< reach them through Value

    /// The entry that serves a day type and day part.
    const Entry& Value(DayType day, DayPart part) const { return entries(serving(day), serving(part)); }
    Entry& Value(DayType day, DayPart part) { return entries(serving(day), serving(part)); }

    /// Fills every place with the entry that serves it, so that a later split starts from equal values.
    void spreadSharedEntries() {
        for (DayType day : dayTypes)
            for (DayPart part : dayParts) entries(day, part) = Value(day, part);
    }

    bool operator==(const TimeEntries&) const = default;

private:
    DayType serving(DayType day) const { return Different_Week ? day : DayType::Workday; }
    DayPart serving(DayPart part) const { return Different_Day ? part : DayPart::Day; }
};

/// How a basement that is a zone of its own is run.
struct Basement_Value_Class {
    float BasementTemp_High = 16;  ///< set temperature in warm weather, °C
    float BasementTemp_Low = 16;   ///< set temperature in cold weather, °C
    float OutDoorTemp_High = 17;   ///< outdoor temperature from which the first holds, °C
    float OutDoorTemp_Low = -17;   ///< outdoor temperature below which the second holds, °C
    float FromZone_Flow = 0;       ///< exhaust air from the building, l/s per m² of basement slab
    float FromOutAir_Flow = 0;     ///< outdoor air and leakage, l/s per m²
    float HeatFree = 0;            ///< constant free heat, W/m²
    float HeatEl = 0;              ///< constant electric heat, W/m²

    /// Set temperature in outdoor-temperature class `c`, °C.
    float SetTemp(int c) const;
    float SetTemp_Max() const { return std::max(BasementTemp_High, BasementTemp_Low); }
    float SetTemp_Min() const { return std::min(BasementTemp_High, BasementTemp_Low); }

    bool operator==(const Basement_Value_Class&) const = default;
};

/// The basement. Mind the two walls: their stored names say the opposite of what they hold.
struct Basement_Class : TimeEntries<Basement_Value_Class> {
    StoredFlag Enabled = false;  ///< the building has a basement
    Area_Class Outdoor;          ///< walls BELOW ground
    Area_Class Ground;           ///< walls ABOVE ground
    Area_Class BuildingZon;      ///< partition towards the building's zone
    Area_Class GroundSlab;       ///< the basement's own floor slab
    /// Not 0: the temperatures use this slab; 0: the base's. Kept as stored.
    std::int16_t GroundSlabAuto = 1;
    StoredFlag DifferentZoneEnabled = false;  ///< the basement is a zone of its own
    bool operator==(const Basement_Class&) const = default;
};

/// How floor heating is run.
struct Floorheat_Value_Class {
    float FloorTemp_High = 32;          ///< design floor temperature, °C
    float FloorTemp_Low = 22;           ///< lowest floor temperature, °C
    float OutDoorTemp_High = 17;        ///< outdoor temperature from which the first holds, °C
    float OutDoorTemp_Low = -20;        ///< outdoor temperature below which the second holds, °C
    StoredFlag CoolingEnabled = false;  ///< the floor can cool too
    bool FloorTemp_HighAuto = false;    ///< the design temperature follows the computed media temperature

    /// Temperature of the heating medium in outdoor-temperature class `c`, °C.
    float MediaTemp(int c) const;
    float MediaTemp_Max() const { return std::max(FloorTemp_High, FloorTemp_Low); }
    float MediaTemp_Min() const { return std::min(FloorTemp_High, FloorTemp_Low); }

    bool operator==(const Floorheat_Value_Class&) const = default;
};

/// Floor heating in the slab.
struct FloorheatClass : TimeEntries<Floorheat_Value_Class> {
    /// 1: the slab has floor heating; any other value: it has none. Kept as stored.
    std::int16_t Enabled = 0;
    float UpperUVAL = 1;          ///< between the floor surface and the heating layer, W/m²K
    float LowerUVAL = 0.05f;      ///< between the heating layer and what lies below, W/m²K
    float PartOfHeating = 1;      ///< the floor heating's share of the heating, 0..1
    float PartOfGround = 1;       ///< share of the slab that is heated, 0..1
    StoredFlag AutoTemp = false;  ///< the temperatures are computed as needed
    bool operator==(const FloorheatClass&) const = default;
};

/// All that lies below the heated zone.
struct BaseOfBuilding_Class {
    Basement_Class Basement;
    FloorheatClass FloorHeat;
    GroundSlab_Class GroundSlab;
    bool operator==(const BaseOfBuilding_Class&) const = default;
};

/// A wall or roof record of the block. No input or calculation uses these, so they are carried as stored.
struct XX_WallPart_Class {
    Array<float, Range<1, 33>> values;
    Array<std::int16_t, Range<1, 9>> flags;
    bool operator==(const XX_WallPart_Class&) const = default;
};

/// The ground constructions as the user described them. The year's calculation sees only their sum.
struct BuildingSheild_Class {
    BaseOfBuilding_Class Base;
    Array<XX_WallPart_Class, Range<1, 4>> Wall;
    std::int16_t NrOfWall = 4;  ///< wall parts in use and stored; the rest stay fresh records
    XX_WallPart_Class ROOF;
    bool operator==(const BuildingSheild_Class&) const = default;
};

/// Gives every period of the basement and the floor heating the entry that serves it now, as a copy of the
/// constructions does: a split made later starts from the values in use, not from older ones.
void shareServingEntries(BuildingSheild_Class& constructions);

void write(BinaryWriter& file, const BuildingSheild_Class& constructions);
void read(BinaryReader& file, BuildingSheild_Class& constructions);
