#pragma once

// A measure package in a file of its own, ".tot". Both throw a FileError.

#include <QString>

#include "project/measures/measure_package.h"

void saveMeasurePackage(const TotalAnalysClass& package, const QString& path);

/// The package remembers `path` as its file.
TotalAnalysClass loadMeasurePackage(const QString& path);
