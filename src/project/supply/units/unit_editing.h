#pragma once

// Changes to one supply unit, and the rules that keep it consistent.

#include <optional>

#include "project/supply/units/supply_unit.h"

struct PrimEnergyData;

/// Which figures describe how well a unit converts energy.
enum class EfficiencyModel { Unknown, Constant, WithinRange, CopTable, Collector, Cells };
EfficiencyModel efficiencyModelOf(const PrimärEnergiUnits& unit);

/// The unit works between a brine and heat carriers whose temperatures follow the outdoor temperature.
bool hasSystemTemperatures(const PrimärEnergiUnits& unit);

/// The heater type draws on a source that can be limited, and its COP may follow its power.
bool hasSourceInputs(const PrimärEnergiUnits& unit);

/// Derives what follows from the unit's production type, fuel and work mode. Doing it again changes nothing.
void normalise(PrimärEnergiUnits& unit);

/// Makes it the standard unit of another heater type. The priorities that the user chose stay.
void changeHeater(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int heaterNr);

void setProductionType(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, ProductionType type);

/// What the editor stores of a unit that the user has edited: a unit without a power limit gets the mark of
/// none (`noPowerLimit`), and one that is no solar unit loses the collector's area, direction, tilt and
/// horizon, which it has no use for.
void storeEdits(PrimärEnergiUnits& unit);

/// The kWh in one unit of a quantity that is itself energy: Wh, kWh, MWh or GWh, in any letter case. None for
/// a quantity of matter, such as m³ or ton, whose energy content is the fuel's own.
std::optional<float> kwhPerEnergyUnit(const QString& sort);

/// Gives the fuel a unit of quantity by its name, which need not be one of the catalogue's. A unit of energy
/// brings its own energy content: 1 000 kWh for a MWh.
void setFuelSort(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, const QString& name);

/// The priority with which solar electricity goes to the heater at a position. Position 0 stands for all
/// heaters.
void setHeaterPriority(SolarCellUse& use, HeatConsumer consumer, int position, std::int16_t priority);
std::int16_t heaterPriority(const SolarCellUse& use, HeatConsumer consumer, int position);

/// Whatever is changed in a solar-cell unit's use, the heater whose priorities are shown goes with it: with
/// position 0 chosen, those of all heaters apply, and each of the first `heaterCount` heaters gets them; with
/// any other, each heater goes by its own.
void takeHeaterChoice(SolarCellUse& use, int position, int heaterCount);
