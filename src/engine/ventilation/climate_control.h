#pragma once

// The climate-control model: the air flows, supply-air temperatures and room temperatures of every class. The
// run calls these in the order given, for each day type; they fill the day type's SystemTables.

#include "core/indices.h"

struct DayTypePass;
struct SystemModel;

/// Puts the model's and the heat balance's tables in their start state. What a second cycle or run builds on
/// stays: loss coefficients, design flows and the air temperatures in the unit.
void ResetRunClassTables(DayTypePass& pass);

/// Sums the envelope's UA values, the wall towards the adjacent area included.
void CalcDirectionUA(DayTypePass& pass);

/// The air flow (l/s·m²) that holds class `c` at its highest allowed room temperature with the coldest supply
/// air. Also sets the fan schedule's levels and shares, and the flow that stands for water-borne cooling.
float CalcFanAirFlow(DayTypePass& pass, int c, DayPart part);

/// First room and balance temperatures of every class, without ventilation.
void PreTemp(DayTypePass& pass);

/// Chooses the design flow from the computed one (l/s·m²), the user's maximum and the hygiene flows.
void DesignBuildingFlows(DayTypePass& pass, float computedFlow);

/// Runs the system through all classes from the coldest up.
void ActivCool(DayTypePass& pass);

/// Heat of fan motors in the heated space, W/m², at the flow that the last balance found.
float fanHeatToRoom(const SystemModel& model, DayPart part, int c);
