#pragma once

#include "project/envelope/solar_load_table.h"

struct Building;

/// Fills in the derived part of `table`: for the site's latitude (degrees) and the building's heat storage
/// and curtains, the share of the solar heat that acts by day, and how well the sun is made use of.
void CalcSolarLoadShares(SolarLoadTable& table, const Building& building, float latitude);

/// The share (0 to 1) that CalcSolarLoadShares found. The structure gives off the rest at night.
float Lv_SolarLoadShare(const SolarLoadTable& table, Direction direction, Season season, Radiation kind);
