#pragma once

#include "engine/run_options.h"

struct Project;
struct Run;

/// Turns the day types' heat balances into the run's year and months: weights them by their days of the week,
/// forms the totals and closes the balance, as far as `mode` asks. Throws an Error if a figure is not finite.
void sumYear(const Project& project, RunMode mode, Run& run);
