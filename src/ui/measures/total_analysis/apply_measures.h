#pragma once

#include <vector>

#include "measures/measure_application.h"
#include "project/measures/measure_package.h"
#include "project/project.h"

class Messages;

/// Applies the measures at `places` of `package` to `building` in that order, telling what their
/// applications have to tell. A measure that fails leaves the building as it was and the others go on.
void applyMeasures(Project& building, const TotalAnalysClass& package, const std::vector<int>& places,
                   const MeasureSources& sources, Messages& messages);
