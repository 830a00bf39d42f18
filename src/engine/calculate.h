#pragma once

#include "engine/run_options.h"
#include "platform/error.h"
#include "results/run.h"

struct ClimateClass;

/// RunOptions::cancelled asked for the run to end.
class RunCancelled : public Error {
public:
    using Error::Error;
};

/// Calculates a year. The result depends on the arguments alone, and any number of calls may run side by
/// side. Throws an Error that says at which step the calculation failed.
Run calculate(const Project& project, const ClimateClass& climate, const RunOptions& options = {});

/// Takes over the inputs that `run` derived from `project`: weekend copies, design flows, the means of
/// schedules, shading factors and the like. Calculating again afterwards gives the same year.
void adoptDerivedInputs(Project& project, const Run& run);
