#pragma once

// What the sides of the drawn bodies are made of.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/texts.h"

/// How much air a construction lets through.
struct LeakageData {
    std::int16_t MyNr = 0;          ///< its number in the model, from 1
    QString Name = Strings(11421);  ///< name; "Normal Swedish construction" at first
    float Data1 = 0.1f;             ///< air changes an hour at no temperature difference
    float Data2 = 0.2f;             ///< air changes an hour when it is 20 K colder outdoors

    bool operator==(const LeakageData&) const = default;
};

enum class ConstructionKind : std::int16_t {
    Roof = 0,
    Wall = 1,
    Base = 2,
    Window = 3,
    Door = 4,
    Advanced = 5
};

/// A type of roof, wall, slab, window or door.
struct ConstructData {
    std::int16_t MyNr = 0;                               ///< its number in the model, from 1
    QString Name = Strings(76);                          ///< name; "New construction" at first
    ConstructionKind MenuType = ConstructionKind::Roof;  ///< what it is
    float Uval = 1;                                      ///< U-value, W/m²K
    float Thickness = 0;                                 ///< thickness, m
    float Area = 0;                                      ///< area of one unit, m²
    std::int16_t heavyness = 1;                          ///< 0 light, 1 medium, 2 heavy
    std::int16_t LeakageRef = 0;  ///< its leakage description, counted from 0; -1 for none

    float GlasPart = 0;               ///< share of its area that is glass, 0..1
    float SolarFactor = 0.67f;        ///< solar factor of the glass, 0..1
    std::int16_t InternalShades = 0;  ///< 1: curtains are drawn
    std::int16_t Shades = 0;          ///< 1: it has outer solar protection
    float solarParDir1 = 1;           ///< the protection's factor for direct sun in cold weather
    float solarParDir2 = 0;           ///< the same in warm weather
    float solarParDiff1 = 1;          ///< its factor for diffuse sun in cold weather
    float solarParDiff2 = 1;          ///< the same in warm weather
    float solarParTemp1 = 10;         ///< the cold factors hold up to this outdoor temperature, °C
    float solarParTemp2 = 25;         ///< the warm factors from this one, °C

    bool operator==(const ConstructData&) const = default;
};

/// How a construction's part of a surface is given.
enum class SurfaceMeasure : std::int16_t { Rest = 0, Share = 1, Area = 2, Units = 3 };

struct SurfacePart {
    std::int16_t ConstructRef = 1;                                ///< number of the construction
    SurfaceMeasure ConstructMeasureType = SurfaceMeasure::Share;  ///< what `ConstructPart` is
    float ConstructPart = 1;                                      ///< share 0..1, m² or number of units

    bool operator==(const SurfacePart&) const = default;
};

enum class SurfaceKind : std::int16_t { Roof = 0, Wall = 1, Base = 2, Advanced = 3 };
enum class RoofForm : std::int16_t { Flat = 0, Pitched30 = 1, Pitched38 = 2, Pitched45 = 3 };

/// The temperature on the far side of a surface.
enum class FarSide : std::int16_t { OutdoorDamped = 0, Outdoor = 1, Fixed = 2, Zone = 3 };

/// A surface description: the constructions that make up a roof, facade or base.
struct FasadeData {
    static constexpr int maxParts = 255;

    std::int16_t MyNr = -99;                           ///< its number in the model, from 1
    QString Name = Strings(25001);                     ///< name; "Ny konstruktion" at first
    SurfaceKind MenuType = SurfaceKind::Roof;          ///< what it is
    std::vector<SurfacePart> parts = {SurfacePart{}};  ///< its constructions
    RoofForm FormType = RoofForm::Flat;                ///< the form chosen for a roof
    float FormFactor = 1;                              ///< real area over projected area
    FarSide TempType = FarSide::OutdoorDamped;         ///< what lies beyond it
    std::int16_t TempFromZone = 0;                     ///< the zone that does
    float Temp = 0;                                    ///< the fixed temperature, °C

    bool operator==(const FasadeData&) const = default;
};
