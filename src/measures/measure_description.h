#pragma once

// What a measure does to the building, in words, for its printout.

#include <QStringList>

#include "project/measures/measure.h"

/// The lines that describe `measure`. `packageTyp` is the analysis basis of its package, which the lines of a
/// measure without a wording of its own name.
QStringList SetStrings(const TotalAnalysÅtgärdClass& measure, int packageTyp);
