#pragma once

// What the rule settings and the primary-energy factors accept. Their dialogs take these ranges, and a
// project file that holds a value outside them is brought within them when it is opened, with a word to the
// user: a damaged value would otherwise give figures without end.

#include <QStringList>

struct Project;

struct EntryRange {
    double min = -1e9;
    double max = 1e9;  ///< as a number field accepts when nothing narrower is given
};

inline constexpr EntryRange geographicFactorRange{0.7, 1.9};
inline constexpr EntryRange ownFigureRange{
    .min = 0};  ///< powers, flows, energies and shares that the user enters
inline constexpr EntryRange primaryEnergyFactorRange{};

/// Brings every rule setting and primary-energy factor of `project` within its range. Says what was changed,
/// one line each.
QStringList keepRuleEntriesWithinRanges(Project& project);
