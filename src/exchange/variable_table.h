#pragma once

// The table of per-class variables that a run fills, as tab-separated lines.

#include <QStringList>

struct Run;

/// The head and a line per class from one below the site's coldest to one above its warmest: the class's
/// outdoor temperature and the forty variables, each field followed by a tab. Without a run (null) the table
/// is as no run has filled it: empty names, zeros, and the classes -1 to 1 around a range of class 0 alone.
QStringList variableTableLines(const Run* run);

/// The heading of variable `column` (1 to 40); empty where the run names none, and without a run.
QString variableName(int column, const Run* run);

/// Variable `column` (1 to 40) in class `c`; 0 without a run.
float variableValue(int column, int c, const Run* run);
