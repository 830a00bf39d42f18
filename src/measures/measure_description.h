#pragma once

// What a measure does to the building, in words, for its printout.

#include <QStringList>

#include "project/measures/measure.h"
#include "project/measures/measure_package.h"

/// The lines that describe `measure`. `packageTyp` is the analysis basis of its package, which the lines of a
/// measure without a wording of its own name.
QStringList SetStrings(const TotalAnalysÅtgärdClass& measure, int packageTyp);

/// The package's lines about its measure at `place`, as every description of a measure ends them.
QStringList packageLinesAbout(const TotalAnalysClass& package, int place);
