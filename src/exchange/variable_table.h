#pragma once

// The table of per-class variables that a run fills, as tab-separated lines.

#include <QStringList>

struct Run;

/// The head and a line per class from one below the site's coldest to one above its warmest: the class's
/// outdoor temperature and the forty variables, each field followed by a tab.
QStringList variableTableLines(const Run& run);

/// The heading of variable `column` (1 to 40); empty where the run names none.
QString variableName(int column);
