#pragma once

struct ClimateClass;
struct Project;
struct Run;

/// Fills `run.statistics`: picks the climate's class hours that suit the building's inertia, applies the
/// project's corrections of the climate, and derives the rest.
void ClimateClassStatistics(const Project& project, const ClimateClass& climate, Run& run);
