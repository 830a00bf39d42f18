#pragma once

// The earlier layout of a measure package: values one after the other behind a version code, without the
// field filer. Files of it are read, and the layout can be written for programs that only read it.

#include <QByteArray>

#include "project/measures/measure_package.h"

inline constexpr float olderPackageVersion = 201201;

/// The whole package with `FilTyp` 0; with any other only its group tables and solar area. `roomTypes` is the
/// number of room shares that each measure carries. Throws an Error for a package that the layout cannot
/// hold.
QByteArray SaveNr(const TotalAnalysClass& package, int FilTyp, int roomTypes);

/// A package of the earlier layout, or of the one before it, as the file's own code and counts say. Throws a
/// FileError for a code outside the layout's range and for a count that does not fit.
TotalAnalysClass LoadNr(const QByteArray& bytes);
