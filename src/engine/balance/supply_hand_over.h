#pragma once

// Where the heat balance meets the heating system.

#include "engine/supply/heat_supply.h"

struct DayTypePass;
struct SolarRadiation;

/// The site as the project's supply units see it. It refers to what `sun` refers to.
SupplySite supplySiteOf(const SolarRadiation& sun);

/// Hands the need of a balanced class to the supply units, and books what solar cells make in it.
void supplyClass(DayTypePass& pass, HeatSupply& supply, int c);
