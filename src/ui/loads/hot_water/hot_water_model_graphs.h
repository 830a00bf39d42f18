#pragma once

// The diagrams of the detailed hot-water model, all over the outdoor temperature.

#include "printing/canvas/canvas.h"
#include "project/loads/hot_water/hot_water_detail.h"

/// Hot-water and cold-water temperatures.
void Draw_WaterTemp(const Canvas& canvas, const HotWater_Class& model);
/// Whether the hot-water system loses any heat to show.
bool hasLosses(const HotWater_Class& model, const HotWaterSite& site, float floorArea);
/// The heat losses of the hot-water system, stacked, W/m².
void Draw_Lossis(const Canvas& canvas, const HotWater_Class& model, const HotWaterSite& site,
                 float floorArea);
/// How the use spreads over the seasons, the day types and the day parts.
void Draw_Distrub(const Canvas& canvas, const HotWater_Class& model, const HotWaterDetail& detail,
                  const HotWaterSite& site);
/// The duration of the outdoor temperature, with the summer and the winter marked.
void Draw_Temp(const Canvas& canvas, const HotWater_Class& model, const HotWaterSite& site);
