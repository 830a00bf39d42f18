#pragma once

// The older curve export: a line per outdoor-temperature class with, for the day part and then the night
// part, the reference and up to six chosen quantities.

#include <QString>
#include <QStringList>
#include <array>

#include "core/indices.h"

struct Project;
struct Run;

struct OlderCurveChoice {
    int reference = 0;                                 ///< 0 the class's temperature, 1 the mean of its hours
    std::array<int, 6> columns{};                      ///< catalogue positions; 0 leaves a column out
    std::array<int, 6> weeks{-1, -1, -1, -1, -1, -1};  ///< WeekChoice; -1 without weekends apart
};

/// The list texts: positions 0 to 20, then six for each supply unit.
QStringList olderCurveCatalogue(const Project& project);

/// The two head lines and a line per class, each cell followed by `separator`, each line by a line feed.
QString olderCurveText(const Run& run, const Project& project, const OlderCurveChoice& choice,
                       const QString& separator);

/// The value of column `column` for a day part and class, with the week choice given.
float olderCurveValue(const Run& run, const Project& project, const OlderCurveChoice& choice, int column,
                      DayPart part, int c, int week);
