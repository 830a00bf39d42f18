#pragma once

// Keeping runs in the project's slots, to be compared with later ones.

#include <QList>
#include <optional>

#include "project/stored_runs.h"

struct BarChartSettings;
struct ProgramSettings;
struct Project;
struct Run;

/// What is done after every successful calculation: the run goes into the slot that stores automatically.
/// Where the user has turned that off, the results window asks for a slot instead; a run with one bar turns
/// it on again, into the first. In a project that has just been opened, the slot that holds this very run
/// becomes the automatic one, so that no other is overwritten.
void fileRun(StoredRuns& runs, const Run& run, ProgramSettings& settings);

/// The slot that takes every new run, if there is one.
std::optional<int> automaticSlot(const StoredRuns& runs, const BarChartSettings& bars);

/// A run's figures, without a name.
StoredRun snapshotOf(const Run& run);

/// These two replace a slot's figures and leave its names.
void StoreData(StoredRuns& runs, int slot, const Run& run);
void copyStoredRun(StoredRuns& runs, int from, int to);

/// The run's cooling factor and its yearly energies, added up: 0 for a slot that no run was stored in.
float StapelValue(const StoredRun& run);
/// No run has been stored in it: its powers alone, or the cooling factor of the run before, make no run.
bool isEmpty(const StoredRun& run);

/// The runs that the charts show. One whose floor area is not known gets the project's.
QList<StoredRun> shownRuns(const Project& project);
QList<StoredRun> shownRuns(const StoredRuns& runs, float floorArea);
