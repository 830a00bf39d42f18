#pragma once

// Where the heat balance meets the heating system.

#include "engine/supply/heat_supply.h"

struct DayTypePass;

/// Hands the need of a balanced class to the supply units, and books what solar cells make in it.
void supplyClass(DayTypePass& pass, HeatSupply& supply, int c);
