#pragma once

// The supply-air temperature of a class. Temperatures are °C.

#include "core/indices.h"

struct SystemModel;

/// Sets the supply temperatures of both day parts from the control, never above the expected room
/// temperature.
void SupplyAirCalc(SystemModel& model, int c);

/// Demand-controlled supply temperature: the warmest with which the class's air flow still keeps the room at
/// its cooling set-point.
float SupplyTempForFlow(SystemModel& model, DayPart part, int c);

/// Sets Lv_ClassSupplyTemp: how far the radiators must warm the supply air so that it does not cool the room
/// below its temperature. `leakTemp` is that of the air that leaks in.
void ClassHeatLossTerms(SystemModel& model, DayPart part, int c, float leakTemp);
