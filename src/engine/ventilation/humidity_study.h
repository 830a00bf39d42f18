#pragma once

// Cooling and drying the supply air with a cooling coil, against the humidity of a site's hourly year.

#include "core/array.h"

struct SVEBY16_ClimateClass;

/// Moist air at 1013 hPa.
float saturationPressure(float temp);        ///< hPa, over water at `temp` °C
float saturationContent(float temp);         ///< moisture content of saturated air, g/kg dry air
double enthalpy(float temp, float content);  ///< kJ/kg dry air, with the moisture content in g/kg

/// Hours of the year by whole degree (−50..50 °C) and whole g/kg of moisture content (0..100).
using MoistureHours = Array<int, Range<-50, 50>, Range<0, 100>>;
/// The hours of an hourly year, its relative humidity turned into moisture content; none without a year.
MoistureHours moistureHours(const SVEBY16_ClimateClass* year);

struct HumidityInputs {
    float coolantIn = 5;     ///< °C
    float coolantOut = 7;    ///< °C
    float supplyTemp = 16;   ///< wanted supply-air temperature, °C
    float returnAir = 0;     ///< share of return air in the supply air, %
    float lookTemp = 30;     ///< the state looked at, °C
    float lookContent = 18;  ///< g/kg
};

struct HumidityStudy {
    float coilTemp;       ///< mean of the coolant temperatures, °C
    float coilContent;    ///< saturated at the coil, g/kg
    float supplyContent;  ///< saturated at the supply temperature, g/kg
    double designLoad;    ///< the largest enthalpy that the coil removes in a state that occurs, kJ/kg
    /// Total over sensible cooling, less one, over the year with the return air counted in; −9999 without
    /// hours above the supply temperature.
    double ratio;
    int lookTemp, lookContent;          ///< the state looked at, in whole units within the tables
    double lookShare;                   ///< its coil load as a share of the design load
    float leavingTemp, leavingContent;  ///< where the coil leaves that state, °C and g/kg
    double lookEnthalpy;                ///< kJ/kg
    double cooledContent;               ///< moisture content when cooled to the supply temperature, g/kg
    double cooledEnthalpy;              ///< kJ/kg
    int lookHours;                      ///< hours of the state looked at
    int worseHours;                     ///< hours of that state or a warmer and moister one
};

HumidityStudy studyHumidity(const MoistureHours& hours, HumidityInputs inputs);
