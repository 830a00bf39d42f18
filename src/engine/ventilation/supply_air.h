#pragma once

// The supply-air temperature of a class. Temperatures are °C.

#include "core/indices.h"

struct SystemModel;

/// Sets the supply temperatures of both day parts from the control, never above the expected room
/// temperature.
void SupplyAirCalc(SystemModel& model, int c);

/// Supply air that is not cooled: the warmest with which the class's air flow still keeps the room at
/// its cooling set-point, and never above its heating set-point. With water-borne cooling it goes from the
/// highest to the lowest temperature as the class's cooling load grows to the largest of the year.
float SupplyTempForFlow(SystemModel& model, DayPart part, int c);

/// Sets Lv_ClassSupplyTemp: how far the radiators must warm the supply air so that it does not cool the room
/// below its temperature. `leakTemp` is that of the air that leaks in.
void ClassHeatLossTerms(SystemModel& model, DayPart part, int c, float leakTemp);
