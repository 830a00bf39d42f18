#pragma once

#include <QStringList>

/// Gives each place of a list a value from a table. `localities` holds lines of quoted fields parted by
/// commas, field 1 the place and field 4 its county; `table` holds lines of fields parted by tabs, field 1
/// the value with a decimal comma. Each place line of three fields or more comes back with "," and the value
/// of the first table line that holds the place, or else its county, with a decimal point: ",999" when
/// neither is there.
QStringList localityValues(const QStringList& localities, const QStringList& table);
