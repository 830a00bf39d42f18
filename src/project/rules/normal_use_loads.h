#pragma once

struct Project;

/// Lays the normal use of the rules' record on the project: as many room types as the normal use has user
/// parts, persons counted by number, and the normal indoor temperature as the lowest and highest allowed in
/// both day types and day parts.
void SetBen(Project& project);
