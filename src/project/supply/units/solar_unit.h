#pragma once

#include <cstdint>

#include "core/stored_flag.h"
#include "project/supply/units/heat_consumer.h"

/// The horizon that shades a solar unit.
enum class HorizonChoice : std::int16_t { None = 0, Building = 1, Collectors = 2 };

/// The part of a supply unit that describes solar collectors or solar cells.
struct SolarPanelData {
    float SolarArea = 1;                              ///< m²
    std::int16_t SolarDirection = 15;                 ///< degrees: 0 south, 90 west, 180 north, 270 east
    std::int16_t SolarInClin = 45;                    ///< tilt, degrees: 0 horizontal, 90 vertical
    HorizonChoice UseHorisont = HorizonChoice::None;  ///< what shades it
    float SolarEfficiencyDirect = 0.8f;               ///< share of the direct radiation that is taken up
    float SolarEfficiencyDiffuse = 0.8f;              ///< share of the diffuse radiation that is taken up
    float SolarMediaTemp = 0;                         ///< working temperature, °C
    float SolarUValue = 0;                            ///< heat loss, W/m²K
    float SolarMediaMass = 0;                         ///< heat capacity to warm up each day, Wh/K
    float SolarOptimation = 0;                        ///< 1: the yield is stored, and used for hot water only
    float SolarCirkPumpCap = 0;                       ///< circulation pump, kW; not stored
    float SolarCirkPumpEff = 1;  ///< share of the pump's power that ends up as useful heat; not stored

    bool storesItsYield() const { return SolarOptimation == 1; }
    bool operator==(const SolarPanelData&) const = default;
};

/// Where the electricity of solar cells goes. The numbers are priorities: 1 is served first, 0 not at all.
/// Each is reached by its name; nothing asks for them by a running number.
/// "_B" is the building's (property) electricity and "_U" the users'.
struct SolarCellUse {
    /// By the position of a heater in the heating system, counted from 1.
    using PerPosition = Array<std::int16_t, Range<0, 25>>;

    StoredFlag Solceller_Export = true;          ///< a surplus is sold, not lost
    StoredFlag Solceller_YearAcumulate = false;  ///< a surplus is set off over the year
    bool NoLimitSolarCell = false;               ///< not held to the building's own use; not stored
    std::int16_t Solceller_UseForLight_U = 3;    ///< lighting
    std::int16_t Solceller_UseForLight_B = 1;    ///< lighting
    std::int16_t Solceller_UseForAux_U = 3;      ///< equipment
    std::int16_t Solceller_UseForAux_B = 1;      ///< equipment
    std::int16_t Solceller_UseForExtra_U = 3;    ///< extra users
    std::int16_t Solceller_UseForExtra_B = 1;    ///< extra users
    std::int16_t Solceller_UseForCool_A = 1;     ///< cooling of air
    std::int16_t Solceller_UseForCool_W = 1;     ///< water-borne cooling
    std::int16_t Solceller_UseForFan = 1;        ///< fans
    std::int16_t Solceller_UseAllHeater = 1;     ///< every electric heater
    PerPosition Solceller_UseForRad = PerPosition::filledWith(2);       ///< a heater's radiator heat
    PerPosition Solceller_UseForVent = PerPosition::filledWith(2);      ///< a heater's ventilation heat
    PerPosition Solceller_UseForHotWater = PerPosition::filledWith(2);  ///< a heater's hot water

    bool operator==(const SolarCellUse&) const = default;
};
