#pragma once

struct ClimateClass;
struct Project;

/// Completes a run's working copy with the inputs that follow from others and from the site.
void deriveInputs(Project& project, const ClimateClass& climate);

/// When weekends are calculated on their own, gives them the working day's values for what the user has not
/// split: the loads, or the climate control with its fan schedule.
void copyUnsplitInputs(Project& project);
