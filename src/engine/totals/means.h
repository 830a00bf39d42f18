#pragma once

struct Run;

/// Fills in the mean indoor temperatures and air flows of each day type and of the week.
void formMeans(Run& run);
