#pragma once

struct PrimEnergyData;
struct Project;

/// Gives a project what its file was too old to hold. The file was read as of `firstVersion` up to the first
/// repeat of its version code, and as of `version` from there.
void completeOlderProject(Project& project, int firstVersion, int version, const PrimEnergyData& catalogue);
