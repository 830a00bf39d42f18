#pragma once

// The air flow that the ventilation settings give at an outdoor temperature. Flows are l/s·m².

#include <optional>

#include "core/indices.h"

struct AirFlowSettings;
struct ClimateControl;
struct Shema;

/// The straight line through two points in either order, level outside them.
float InterpolCappedSorted(float x, float x1, float x2, float y1, float y2);

/// `fullFlow` turned down towards the minimum flow by the outdoor-temperature control, which must be in use.
float flowByOutdoorTemp(const AirFlowSettings& flows, float fullFlow, float outdoorTemp);

struct FlowSituation {
    DayPart part;
    float outdoorTemp;          ///< °C
    float fanShare = 1;         ///< the fan schedule's mean flow as a share of the design flow
    bool nightCooling = false;  ///< forced night cooling runs
    /// What the outdoor-temperature control follows where that is not the outdoor temperature: the intake air
    /// of a unit that takes it as its reference, °C.
    std::optional<float> controlTemp = std::nullopt;
};

/// The flow of a constant-volume system, with its steps and its night operation.
float SupplyFlowAtTemp(const ClimateControl& control, const FlowSituation& situation);

/// The hygiene air of a system with water-borne cooling, which is `hygieneFlow` unless a control lowers it.
float TempControlledFlow(const ClimateControl& control, DayPart part, float outdoorTemp, float hygieneFlow);

/// Gives a fan schedule its flows, with the design flow as full speed, and returns its means.
PerDayPart<float> scheduleAtDesignFlow(Shema& schedule, const AirFlowSettings& flows, float designFlow);

/// The same for a system that moves hygiene air only: the larger hygiene flow is full speed.
PerDayPart<float> FanScheduleAvgFlow(Shema& schedule, const AirFlowSettings& flows);
