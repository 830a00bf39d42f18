#pragma once

#include "project/project.h"

inline bool drawsAbsurdValues(unsigned seed) { return seed % 4 == 3; }

/// A project with every input of the calculation drawn at random: mostly plausible, now and then zero, and
/// for every fourth seed now and then absurd. The same seed gives the same project.
Project randomProject(unsigned seed);
