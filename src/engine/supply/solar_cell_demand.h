#pragma once

// How much electricity each user category asks of the solar cells in one class, and the clearing of where
// the cells' electricity goes.

#include "core/indices.h"
#include "project/rules/rule_record.h"
#include "project/supply/units/solar_unit.h"

/// A class's electricity for lighting (L) and equipment (M) in one day part, W/m², for each day type.
struct ClassElectricity {
    PerDayType<float> lighting;
    PerDayType<float> equipment;
};

/// The electricity demand of user category `category` in a class, rounded to a whole number: 0 the
/// export flag, 1 the year's accumulation flag, 2 to 7 the users' and the property's lighting, equipment
/// and extra electricity, 8 to 10 the equipment's whole; 0 for 11 to 86 and below 0, −1 from 87 up. With
/// the day types apart, `dayType` 1 or 2 takes that day type, 0 their mean over a week; otherwise the
/// working day counts.
int Energy_Demand(int category, const ClassElectricity& load, bool dayTypesApart, int dayType,
                  const SolarCellUse& use, const BBR_Class& rules);

/// Sends the cells' electricity nowhere: every priority of `use` becomes 0, its two flags stay. The shares
/// that the cells' production would get by these priorities are kept nowhere, so this is all it does.
void Calc_SolarCellDistrub(SolarCellUse& use);

/// The solar cells' electricity that a user category gets: none is booked to a user, so always 0.
float GetSolarEl_OfUser(int category);
