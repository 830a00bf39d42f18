#pragma once

// The design heating power: the power that the radiators and the heating battery of the air-handling unit
// must be sized for at the design outdoor temperature, figured from the project and the classes of a run.

#include "core/indices.h"
#include "engine/views/design_power_figures.h"
#include "project/hvac/design_power.h"

struct Project;
struct Run;

/// What the design power is figured from. Powers are in the presentation unit: W/m², or kW for the whole
/// building when `Sort` is set.
struct DesignPowerInputs {
    float I_Temp = 20;  ///< design indoor temperature, °C
    float UA = 0;       ///< envelope towards the outdoor air, kW/K for the whole building
    BuildingDesignTemp DUT_Option = BuildingDesignTemp::Calculated;
    PerDayPart<float> DUT_Own;    ///< own design outdoor temperature, °C
    std::int16_t GainChoice = 0;  ///< DesignGainBits 1..64
    PerDayPart<float> GainOwn;    ///< own heat gain to count, when its bit is set
    VentilationDesignTemp EUT_Option = VentilationDesignTemp::Undamped;
    PerDayPart<float> EUT_Own;  ///< own design outdoor temperature of the ventilation air, °C
    bool DiffDay = true;        ///< without it both day parts meet the colder design temperature
    bool Sort = false;          ///< whole building, kW and l/s
    DayType dayType = DayType::Workday;
    /// The battery is brought in line with the run's own peak where the figures come close to it, as the
    /// window shows them; the printed sheet shows them as worked out.
    bool AlignWithRun = false;
    bool operator==(const DesignPowerInputs&) const = default;
};

/// The design power of one day part.
struct DesignPowerPart {
    float DesignTemp = 0;      ///< outdoor temperature that transmission and leakage meet, its class's, °C
    float UndampedTemp = 0;    ///< the same before the building's inertia damps it, °C
    float TransLeakPower = 0;  ///< transmission through UA and the leakage
    float GainSlab = 0;        ///< from the ground under the base; below 0 where the base loses heat
    float GainVent = 0;        ///< what the supply air brings the room; below 0 where it is colder
    float GainSun = 0;
    float GainInternal = 0;  ///< persons, lighting and equipment
    float GainSum = 0;       ///< of those four whose bits are set
    float GainOwn = 0;
    float BuildingPower = 0;  ///< net: transmission and leakage less the counted gains

    float EUT_Std = 0;            ///< the lowest outdoor temperature, undamped, °C
    float EUT_Used = 0;           ///< the design temperature of the ventilation air, °C
    float RiseHX = 0;             ///< across the heat exchanger, K
    float RiseFan = 0;            ///< from the fans' friction heat, K
    float TempBeforeBattery = 0;  ///< °C
    float AirFlow = 0;            ///< l/s·m², or l/s for the whole building
    float BatteryPower = 0;
    /// The own design temperature of the ventilation air is outside −49.5..49.5 °C: the battery and the total
    /// are not figured.
    bool batteryFailed = false;
    float TotalPower = 0;  ///< building and ventilation air
    bool operator==(const DesignPowerPart&) const = default;
};

using DesignPowerFigures = PerDayPart<DesignPowerPart>;

/// Own ventilation design temperatures beyond this are refused, °C.
inline constexpr float ventilationTempLimit = 49.5F;

/// The project's design indoor temperature: the lowest allowed by day of the day type, °C.
float projectDesignIndoorTemp(const Project& project, DayType dayType);
/// The project's envelope towards the outdoor air, walls, roof, windows and doors, kW/K.
float projectDesignUA(const Run& run);

/// The inputs that a design-power record stands for, the project's values where it says so.
DesignPowerInputs designInputsOf(const DesignPowerRecord& record, const Project& project, const Run& run,
                                 DayType dayType);

/// The design heating power of both day parts, worked out from the run's tables for the inputs of a record.
DesignPowerFigures CalcDesignPower(const DesignPowerInputs& inputs, const Run& run);

/// W/m² to kW for the whole building.
float Totaleffekt(const Project& project, float perArea);
/// kW for the whole building to W/m².
float PerSquarMeter(const Project& project, float total);
/// Stores a value given in the unit of `total` in both units.
DesignValue designValueOf(const Project& project, float value, bool total);

/// What the lock stores: the inputs as edited and the figures as shown, to hundredths, with `Fixed` set. A
/// run then takes its heating powers from the record.
DesignPowerRecord lockedDesignPower(DesignPowerRecord edited, const DesignPowerInputs& inputs,
                                    const DesignPowerFigures& figures, const Project& project);
/// Back to the powers that each run finds itself. The locked figures stay, unused.
DesignPowerRecord unlockedDesignPower(DesignPowerRecord stored);
