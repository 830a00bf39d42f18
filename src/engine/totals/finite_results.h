#pragma once

struct DayTypeTables;
struct Run;
struct StoredRuleFigures;

// Only absurd inputs give results that are not numbers, or that overflow on the way. The run then fails
// rather than show them, and before a later step turns one into a class.

/// The day type's climate control and heat balance.
void requireFiniteDayType(const DayTypeTables& tables);

/// All that the windows, sheets and exports draw, but for the day types' tables that requireFiniteDayType
/// looked at when their last pass ended.
void requireFiniteRun(const Run& run);

/// What the building rules were checked by, and what they give.
void requireFiniteRuleFigures(const StoredRuleFigures& figures);
