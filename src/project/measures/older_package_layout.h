#pragma once

// The earlier layout of a measure package: values one after the other behind a version code, without the
// field filer. Files of it are read, and the layout can be written for programs that only read it.

#include <QByteArray>

#include "project/measures/measure_package.h"

inline constexpr float olderPackageVersion = 201201;

/// The whole package with `FilTyp` 0; with any other only its group tables and solar area. `roomTypes` is the
/// number of room shares that each measure carries. A count of process lines, lifetimes or steps beyond the
/// layout's table is filed as it stands, its rows end with the table, and the package's count is then lowered
/// to it. Throws an Error for a negative number of process lines, which would leave the result part out.
QByteArray SaveNr(TotalAnalysClass& package, int FilTyp, int roomTypes);

/// A package of the earlier layout, or of the one before it, as the file's own code and counts say, each
/// count of the package's rows taken no further than its table. Throws a FileError for a code outside the
/// layout's range, for more measures than a package holds and for a count of the result part beyond its
/// table.
TotalAnalysClass LoadNr(const QByteArray& bytes);
