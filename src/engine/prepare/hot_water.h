#pragma once

struct ClimateClass;
struct HotWaterTables;
struct Project;
struct Run;

/// Fills `run.hotWater` from the project's yearly hot-water heat. Also gives the hot-water model its summer
/// and winter temperatures, unless the user has set them.
void PrepareHotWaterPerClass(Project& project, const ClimateClass& climate, Run& run);

/// The cold water's temperature in class `c`, °C.
float LinearOfClampedTemp(const HotWaterTables& tables, int c);
