#pragma once

struct CombinedEnergy;
struct Project;
struct ResultatClass;
struct Run;
struct SupplyYear;

/// The hours by which the run's classes make up its year of heat supply.
SupplyYear supplyYear(const Project& project, const Run& run);

/// Sums what the supply units did in the classes into their year, and warns if some need was left unmet.
void sumHeatSupply(const Project& project, Run& run);

/// Copies the energy bought for each use, and the collectors' yield, into the year's result set.
void CalcPrimaryEnergy(ResultatClass& year, const CombinedEnergy& supply, float floorArea);
