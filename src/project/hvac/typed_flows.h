#pragma once

// An air flow is kept twice: as a number in l/s·m², and as a text in the unit that the user chose. A project
// file's flows are worked out from the texts, so the two must agree. These functions keep them so.

#include "core/units.h"
#include "project/hvac/climate_control.h"

/// What the units of air flow are measured against.
struct BuildingSize {
    float area = 0;    ///< heated floor area, m²
    float volume = 0;  ///< heated air volume, m³
    bool operator==(const BuildingSize&) const = default;
};

/// The input that holds the hygiene flow of a day part: natural draught has inputs of its own.
FlowInput hygieneInput(const ClimateControl& control, DayPart part);

/// Whether the system has a full flow apart from its hygiene flows.
bool hasFullFlow(SystemType type);

/// The most air that the fans move, l/s·m².
float fullFlow(const ClimateControl& control);

AirFlowBasis flowBasis(const ClimateControl& control, BuildingSize size);
AirFlowUnit unitOf(const ClimateControl& control, FlowInput input);

/// The flow of an input in l/s·m², and in its own unit.
float flowOf(const ClimateControl& control, FlowInput input);
double typedFlow(const ClimateControl& control, FlowInput input);

/// Sets a flow from a number in the input's unit. Flows that are given in percent follow the full flow.
void typeFlow(ClimateControl& control, FlowInput input, double typed, BuildingSize size);

/// Sets a flow in l/s·m², and changes no other.
void setFlow(ClimateControl& control, FlowInput input, float flow, BuildingSize size);

/// Shows the same flow in another unit.
void changeFlowUnit(ClimateControl& control, FlowInput input, AirFlowUnit unit, BuildingSize size);

/// The unit chosen in a list of the hygiene flows: the hygiene flow and the support flow of the same part of
/// the day take it both, each shown again in it.
void chooseHygieneFlowUnit(ClimateControl& control, FlowInput input, AirFlowUnit unit, BuildingSize size);

/// Lets 100 % stand for the full flow, and rewrites the texts that do not give their numbers.
void matchFlowTexts(ClimateControl& control, BuildingSize size);
