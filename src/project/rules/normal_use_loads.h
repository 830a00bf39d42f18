#pragma once

struct Project;

/// Lays the normal use of the rules' building type (`Byggnads_Index` read as a normal-use type) on the
/// project: as many room types as that type has user parts (none for a type without), persons counted by
/// number, and its normal indoor temperature, the parts weighted by the record's area shares, as the lowest
/// and highest allowed in both day types and day parts.
void SetBen(Project& project);
