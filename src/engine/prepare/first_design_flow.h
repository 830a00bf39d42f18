#pragma once

struct ClimateControl;
struct DayTypePass;

/// The share of the fans' electric power that their motors give off to the heated space.
float fanHeatShare(const ClimateControl& control);

/// Sets a first design air flow, which the passes of the day type then refine.
void startDesignFlow(DayTypePass& pass);
