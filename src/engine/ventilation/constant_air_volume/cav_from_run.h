#pragma once

// Fills the constant-air-volume model from a calculated year, so that it describes the building, climate and
// system that the run's own climate-control model worked on. What the model's record cannot hold as the run
// has it (a ground and an adjacent zone each at their own temperature, hot-water pipes that give heat towards
// their own temperature, leakage air at the mean of day and night) is folded into its ground term and its
// load curve so that the record's balance temperatures are those of the run.

#include "engine/ventilation/constant_air_volume/cav_records.h"
#include "results/run.h"

namespace cav {

/// The model of one day type of `run`, with every per-class table filled.
Model cavModelOf(const Run& run, DayType dayType);

/// Sets the inputs that the run holds per class and the record holds once (ground temperature, limits and
/// flows) to those of class `c`, then computes the class.
void computeRunClass(Model& model, const Run& run, DayType dayType, int c);

}  // namespace cav
