#pragma once

#include "project/measures/measure_package.h"

/// Two measures, with every stored field off its default.
TotalAnalysClass variedMeasurePackage();
