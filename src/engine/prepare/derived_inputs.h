#pragma once

struct ClimateClass;
struct Project;

/// The horizons whose shading factors a run works out afresh before it calculates.
struct StaleHorizons {
    bool building = false;
    bool collectors = false;
};
StaleHorizons staleHorizons(const Project& project, float latitude);

/// Completes a run's working copy with the inputs that follow from others and from the site.
void deriveInputs(Project& project, const ClimateClass& climate);

/// When weekends are calculated on their own, gives them the working day's values for what the user has not
/// split: the loads, or the climate control with its fan schedule.
void copyUnsplitInputs(Project& project);
