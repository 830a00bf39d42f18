#pragma once

// The design heating power of the building, worked out from the tables of a run: the transmission and leakage
// at a design outdoor temperature, the gains that may be counted against them, and the heating battery of the
// ventilation at a design temperature of its own.

#include <optional>

#include "core/indices.h"
#include "project/hvac/design_power.h"

struct Run;

/// What the design power is worked out for.
struct DesignPowerChoices {
    float IndoorTemp = 20;  ///< °C
    float UA = 0;           ///< transmission loss factor of the building, kW/K
    /// Where the building's design outdoor temperature comes from; none chosen leaves it at 0.
    std::optional<BuildingDesignTemp> DesignTempMode = BuildingDesignTemp::Calculated;
    PerDayPart<float> OwnDesignTemp;  ///< own design or lowest one-hour outdoor temperature, °C
    std::int16_t GainSwitches = 0;    ///< DesignGainBits
    PerDayPart<float> OwnGain;        ///< in the unit of the figures
    bool BatteryTempFromClimate =
        true;  ///< the ventilation's design temperature is the climate's lowest hour
    /// The battery is brought in line with the run's own peak when the figures come close to it; the window
    /// does this, the printed sheet does not.
    bool AlignWithRun = false;
    PerDayPart<float> OwnBatteryTemp;  ///< own design outdoor temperature of the ventilation, °C
    bool DiffDayParts = false;         ///< day and night have their own design temperatures
    bool WholeBuilding = false;        ///< kW and l/s for the building, else W/m² and l/s·m²
};

/// Marks a battery power that could not be worked out: the ventilation's own design temperature lies outside
/// the classes.
inline constexpr float designPowerOutOfRange = -999;

/// The figures of one day part. Powers in kW or W/m², flows in l/s or l/s·m², as the choices say.
struct DimensioningPart {
    float BuildingTemp = 0;  ///< the damped outdoor temperature that transmission and leakage meet, °C
    float DesignTemp = 0;    ///< the design outdoor temperature, to one decimal, °C
    float GroundGain = 0;    ///< through the ground slab
    float VentGain = 0;      ///< with the supply air
    float SolarGain = 0;
    float InternalGain = 0;
    float CountedGains = 0;      ///< of those four, the ones chosen
    float GrossPower = 0;        ///< transmission and leakage
    float BuildingPower = 0;     ///< after the counted gains and the own gain
    float TotalPower = 0;        ///< battery and building
    float AutoBatteryTemp = 0;   ///< the climate's lowest one-hour temperature, °C
    float BatteryPower = 0;      ///< or designPowerOutOfRange
    float RecoveryRise = 0;      ///< of the supply air in the heat exchanger, K
    float FanHeatRise = 0;       ///< fan heat that reaches the supply air after the exchanger, K
    float BatteryInletTemp = 0;  ///< supply air before the heating battery, °C
    float AirFlow = 0;           ///< supply air at the ventilation's design temperature
};

struct DimensioningFigures {
    PerDayPart<DimensioningPart> part;
    /// The ventilation's own design temperature lay outside the classes; the parts from the first one that
    /// met it on are not worked out.
    bool outOfRange = false;
};

/// The class of an outdoor temperature, halves to even, within -100..100.
int TempToClass(float temp);
/// The class of the damped statistics that stands for a one-hour outdoor temperature in a day part.
int HourTempToBuildingClass(const Run& run, float temp, DayPart part);

/// The design power for the run's day type `dayType`, by day and by night.
DimensioningFigures CalcDesignPower(const Run& run, DayType dayType, const DesignPowerChoices& choices);
