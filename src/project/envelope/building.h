#pragma once

// The building as a whole and the numeric description of its envelope. A new value is the general building.
// "Stored n" gives a member's place in the table that files and report variables address by index.

#include <cstdint>

#include "climate/solar_curve.h"
#include "core/indices.h"
#include "core/stored_flag.h"

/// How a value was entered for the four facades.
enum class FacadeInputMode : std::int16_t { SameForAll = 1, SameOpposite = 2, PerFacade = 4 };

struct Wall {
    float area = 0;           ///< stored 0: gross area, windows and doors included, m²
    float heaviness = 0.02F;  ///< stored 1: smoothing per hour; 0.05 light, 0.02 medium, 0.0075 heavy
    float uValue = 0.2F;      ///< stored 2: W/m²K
    float spare = 0.04F;      ///< stored 3: only carried
    bool operator==(const Wall&) const = default;
};

struct WallInputModes {
    FacadeInputMode area = FacadeInputMode::SameOpposite;     ///< stored 0
    FacadeInputMode heaviness = FacadeInputMode::SameForAll;  ///< stored 1
    FacadeInputMode uValue = FacadeInputMode::SameForAll;     ///< stored 2
    bool operator==(const WallInputModes&) const = default;
};

/// The solar heating of the outer layer of a wall or roof is `…sunheat`; depth and alfa are only shown.
struct Walls {
    PerFacade<Wall> Bv_Wall{{.area = 195}, {.area = 108}, {.area = 108}, {.area = 195}};
    WallInputModes Bl_Wall;
    StoredFlag Pl_NoSimp = false;  ///< the heaviness is typed, not chosen as a class
    std::int16_t Pv_SimpVal = 1;   ///< the class: 0 light, 1 medium, 2 heavy
    float Bv_Wallalfa = 6.2F;      ///< surface coefficient, W/m²K
    float Bv_Walldeep = 0.2F;      ///< depth of the layer that takes up sun, m
    float Bv_Wallsunheat = 0;      ///< solar heating factor
    bool operator==(const Walls&) const = default;
};

/// The windows of one facade, or those of the roof.
struct Window {
    float area = 0;             ///< stored 0: frames included, m²
    float solarFactor = 0.67F;  ///< stored 1
    float uValue = 2;           ///< stored 2: W/m²K
    float glassShare = 100;     ///< stored 3: % of the area
    bool operator==(const Window&) const = default;
};

struct WindowInputModes {
    FacadeInputMode area = FacadeInputMode::SameOpposite;       ///< stored 0; the glass share too
    FacadeInputMode solarFactor = FacadeInputMode::SameForAll;  ///< stored 1
    FacadeInputMode uValue = FacadeInputMode::SameForAll;       ///< stored 2
    bool operator==(const WindowInputModes&) const = default;
};

struct Windows {
    PerFacade<Window> Bv_Window{{.area = 40.3F}, {.area = 5.04F}, {.area = 5.04F}, {.area = 40.3F}};
    WindowInputModes Bl_Window;
    PerFacade<StoredFlag> Bl_Avskuggning;  ///< the facade's windows have movable solar protection
    GlassReflection Kl_ReflectionKind = GlassReflection::OrdinaryGlass;
    float Lv_InternalShade = 0;  ///< share of the radiation that curtains catch, 0..1
    bool operator==(const Windows&) const = default;
};

/// A value at the two outdoor temperatures between which movable protection is drawn.
struct ShadePoints {
    float winter = 0;  ///< stored 0: at and below the lower temperature
    float summer = 0;  ///< stored 1: at and above the upper one
    bool operator==(const ShadePoints&) const = default;
};

/// The movable solar protection of one surface.
struct MovableShade {
    ShadePoints Bv_ShadeOnTemp{10, 15};    ///< the two outdoor temperatures, °C
    ShadePoints Bv_ShadeFaktorDir{1, 0};   ///< share of the direct radiation let through
    ShadePoints Bv_ShadeFaktorDiff{1, 1};  ///< share of the diffuse radiation let through
    int Bv_ShadeStandard = 0;              ///< the standard solution chosen, 0..5
    bool operator==(const MovableShade&) const = default;
};

struct SolarProtection {
    MovableShade roof;               ///< stored 0
    PerFacade<MovableShade> facade;  ///< stored 1..4
    StoredFlag Bv_ShadeSame = true;  ///< the same parameters on every surface
    /// The surface that the solar-protection dialog showed last, numbered as stored (0 the roof, 1..4 the
    /// facades). Only the session keeps it, and it is no change to the building.
    int Bv_ShadeFacade = 0;

    /// The surface stored as `surface`, 0..4; the roof for any other number.
    const MovableShade& surface(int surface) const {
        return surface >= 1 && surface <= 4 ? facade(static_cast<Facade>(surface - 1)) : roof;
    }
    bool operator==(const SolarProtection& other) const {
        return roof == other.roof && facade == other.facade && Bv_ShadeSame == other.Bv_ShadeSame;
    }
};

/// Doors and gates. They sit in the walls, so their area comes off the wall's.
struct Doors {
    struct InputModes {
        StoredFlag sameArea = false;   ///< stored 0
        StoredFlag sameUValue = true;  ///< stored 1
        bool operator==(const InputModes&) const = default;
    };

    PerFacade<float> Bv_PortArea;              ///< area, m²
    PerFacade<float> Bv_PortUVal{1, 1, 1, 1};  ///< U-value, W/m²K
    InputModes Bv_PortFlag;
    bool operator==(const Doors&) const = default;
};

struct Roof {
    float area = 237;                     ///< stored 0: roof windows included, m²
    float heaviness = 0.02F;              ///< stored 1: as for a wall
    float uValue = 0.15F;                 ///< stored 2: W/m²K
    Window windows;                       ///< stored 3 area, 4 glass share, 5 solar factor, 6 U-value
    RealNumberFlag windowsShaded = true;  ///< stored 7: the roof windows have movable solar protection
    float windowCurtains = 0;             ///< stored 8: curtain factor of the roof windows
    float Bv_Roofalfa = 6.5F;             ///< surface coefficient, W/m²K
    float Bv_Roofdeep = 0.2F;             ///< depth of the layer that takes up sun, m
    float Bv_Roofsunheat = 0;             ///< solar heating factor
    bool operator==(const Roof&) const = default;
};

/// The ground slab or basement floor.
struct BaseSlab {
    float area = 237;           ///< stored 0: m²
    float activeDepth = 0.05F;  ///< stored 1: m; only carried
    float uValue = 0.05F;       ///< stored 2: W/m²K
    float groundTemp = 8;       ///< stored 3: temperature below it, °C
    float spare = 0;            ///< stored 4: only carried
    bool operator==(const BaseSlab&) const = default;
};

struct BasementWall {
    float areaAboveGround = 0;    ///< element 0: m²
    float areaBelowGround = 0;    ///< element 1: m²
    float uValueAboveGround = 0;  ///< element 2: W/m²K
    float uValueBelowGround = 0;  ///< element 3: W/m²K
    bool operator==(const BasementWall&) const = default;
};

struct Storeys {
    float areaPerStorey = 200;  ///< stored 0: m²
    float activeDepth = 0.05F;  ///< stored 1: only carried
    float belowGround = 0;      ///< stored 2: number of storeys
    float aboveGround = 3;      ///< stored 3: number of storeys
    float spare = 0;            ///< stored 4: only carried
    bool operator==(const Storeys&) const = default;
};

/// Uncontrolled air change through the envelope.
struct Leakage {
    float Bv_Leaking = 0.2F;   ///< at equal temperatures inside and out, 1/h
    float Bv_Leaking2 = 0.2F;  ///< at 20 K colder outdoors, 1/h
    float Bv_Leakfakt = 0;     ///< growth with the root of the temperature difference, % per √K
    bool operator==(const Leakage&) const = default;
};

enum class IndoorHeaviness : std::int16_t { Heavy = 0, Medium = 1, Light = 2, OwnValue = 3 };

/// The parts that can be marked as being of standard construction.
enum class StandardPart { Facades, Windows, FloorStructure, Roof, Base };
using StandardParts = Range<StandardPart::Facades, StandardPart::Base>;

struct Surroundings {
    float ByggnadsVinkel = 0;  ///< how far the south facade is turned from south, degrees
    bool operator==(const Surroundings&) const = default;
};

struct Building {
    float Bv_Totalyta = 600;             ///< heated floor area, the base of every value per m², m²
    float Bv_VOLYM = 1620;               ///< heated air volume, m³
    StoredFlag Bl_VolChange = false;     ///< the volume is typed, not computed
    float Bv_TotalOmgivningsyta = 2000;  ///< roof and facade area, m²; a run derives it
    Storeys Bv_Floor;
    bool Bv_NrFloor = true;      ///< the floor area is entered as storeys × area per storey
    StoredFlag Bl_Vind = false;  ///< there is an attic
    Surroundings Omgivning;
    float Kv_MarkReflektion = 0;  ///< ground reflectance, 0..1

    Walls walls;
    Windows windows;
    SolarProtection shading;
    Doors doors;
    Roof Bv_Roof;
    BaseSlab Bv_Base;
    BasementWall Bv_BasementWall;          ///< not in the file
    std::int16_t Bl_BaseArea = 0;          ///< kind of base
    float Bv_BaseFloor_AirInfluence = 0;   ///< the outdoor air's part in the temperature below the base, 0..1
    StoredFlag Bl_FloorInEnvelope = true;  ///< the base counts as enclosing area (filed as Bl_KonWindChoice)
    float Bv_Flooralfa = 7.1F;             ///< surface coefficient of the floors, W/m²K; only shown
    float Bv_Basealfa = 6.4F;              ///< the same of the base
    Array<StoredTruth, StandardParts> Pl_stdkomp{true, true, true, true, true};
    Leakage leakage;

    IndoorHeaviness Bv_HeavySelect = IndoorHeaviness::Medium;
    std::int16_t Bv_HeavySelectValue = 0;  ///< own time constant, h
    float Lv_MaxStoreEffekt = 500000;      ///< heat storage figure: light below 300000, heavy above 1250000
    float Lv_FlyttTemp = 17;               ///< °C; only carried
    bool operator==(const Building&) const = default;
};

enum class BuildingKind : std::int16_t {
    Unspecified,
    Office,
    Dwelling,
    School,
    Hospital,
    NursingHome,
    DayNursery,
    DetachedHouse,
    Warehouse,
    Factory,
    SportsHall,
    SwimmingHall,
};

struct BuildingUse {
    BuildingKind kind = BuildingKind::Unspecified;  ///< stored 0
    std::int16_t apartments = 0;                    ///< stored 1: their number
    bool operator==(const BuildingUse&) const = default;
};
