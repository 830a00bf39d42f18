#pragma once

struct DayTypeTables;
struct Run;

// Only absurd inputs give results that are not numbers, or that overflow on the way. The run then fails
// rather than show them, and before a later step turns one into a class.

/// The day type's climate control and heat balance.
void requireFiniteDayType(const DayTypeTables& tables);

/// All that the windows, sheets and exports draw.
void requireFiniteRun(const Run& run);
