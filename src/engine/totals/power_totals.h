#pragma once

struct Project;
struct Run;

/// Completes `run.RunResult`, which holds the week's energies: design powers, extra electricity, hot water
/// and the composite terms.
void SumPowerResults(const Project& project, Run& run);
