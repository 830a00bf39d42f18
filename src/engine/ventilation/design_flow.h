#pragma once

// The air flow that keeps the room from passing its highest allowed temperature in the site's warmest class.
// These serve dialogs: `draft` has the inputs being edited, and `last` the gains of the latest calculation.
// Flows are l/s·m², supplied at the lowest supply temperature.

#include "core/indices.h"

struct ClimateClass;
struct DayTypePass;
struct Project;
struct Run;

/// For the draft's highest allowed temperature. Without one it is the draft's largest flow.
float designAirFlow(const Project& draft, const ClimateClass& climate, const Run& last, DayType dayType);

/// For a highest temperature (°C) of the caller's choice. A building that needs no cooling gives 1.
float CalcFlowForMaxTemp(const Project& draft, const ClimateClass& climate, const Run& last, DayType dayType,
                         float highestIndoorTemp);

/// The flow that holds the warmest day class at its highest allowed temperature with supply air at
/// `supplyTemp` (°C), the classes as `last` left them. It is the full flow when QH5 chooses it.
float automaticFullFlow(const Project& project, const ClimateClass& climate, const Run& last, DayType dayType,
                        float supplyTemp);

/// Sizes water-borne cooling for the warmest day class, and warns if its power limit is in the way.
void designWaterCooling(DayTypePass& pass);

/// The unknown of the air's heat relation, power = k · 1.2156 · flow · (Thi − Tlo), k being 1.3 for air whose
/// heat is raised and 1 otherwise; flows in l/s·m², powers in W/m², temperatures in °C.
enum class AirHeatUnknown { Power = 1, Flow = 2, LowTemp = 3, Difference = 4 };
struct AirHeat {
    float Tlo = 0;
    float Thi = 0;
    float flow = 0;
    float power = 0;
};
/// Solves for `unknown`, writes it into `air` (the difference has no place there) and gives it. Where the
/// other values leave nothing to solve it gives 0, or Thi for the low temperature. Every unknown is one of
/// the four, and each division is guarded, so nothing here has an error to tell.
float AirHeatFlowSolve(AirHeatUnknown unknown, bool raised, AirHeat& air);
