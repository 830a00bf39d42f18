#pragma once

#include "project/project.h"
#include "results/run.h"

struct BoxOptions {
    float ua = 100;        ///< of walls and roof together, W/K
    float airChanges = 0;  ///< leakage, 1/h
    float equipment = 0;   ///< around the clock, W/m²
};

/// 100 m² and 250 m³ kept at 20 °C, with four walls of 30 m² and a roof, which at a UA of 100 W/K have the
/// U-values 0.5 and 0.4. It has no windows, base, ventilation, hot water or supply units.
Project plainBox(BoxOptions options = {});

/// 600 m² with windows, office loads by day, hot water and a system of the given type. With `weekendSplit` it
/// stands empty and less ventilated at weekends.
Project ventilatedOffice(SystemType type = SystemType::VariableAirVolume, bool weekendSplit = false);

/// The default flats at a Sveby site, built close to a passive house: well insulated, tight, with heat
/// recovery. Their heat-loss number meets the passive-house limit in Malmö and not in Stockholm or Kiruna.
Project nearlyPassiveFlats(const QString& site);

/// Gives a load the same power in both seasons, W/m².
void setLoad(Project& project, LoadKind kind, float day, float night, DayType dayType = DayType::Workday);

/// A term's energy for the whole building, kWh.
float yearlyKwh(const Run& run, Term term);
inline float yearlyHeatKwh(const Run& run) { return yearlyKwh(run, Term::TotalHeat); }

/// The default office with an electric boiler of 5 kW beside its own heating, so that solar cells have heat
/// to serve too, and with `cellArea` m² of solar cells after it if that is above 0.
Project officeWithBoiler(float cellArea = 0);

/// The default office with variable flow, fan motors indoors, weekends of its own, and as many small supply
/// units as there can be, solar cells and collectors among them, so that all of them have work to do.
Project officeWithEveryUnit();
