#pragma once

// Where the heat balance meets the heating system.

#include "engine/supply/heat_supply.h"

struct DayTypePass;

/// What the solar cells of the unit at `index` make in a day part of class `c`, and how much of it the
/// building uses itself, Wh/m².
struct SolarCellShare {
    float made = 0;
    float used = 0;
};
SolarCellShare solarCellShare(const DayTypePass& pass, HeatSupply& supply, std::size_t index, DayPart part,
                              int c);

/// Hands the need of a balanced class to the supply units, and books what solar cells make in it.
void supplyClass(DayTypePass& pass, HeatSupply& supply, int c);
