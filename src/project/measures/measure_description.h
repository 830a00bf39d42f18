#pragma once

// A measure in words: what it changes, what it costs and how the analysis treats it, in the language of the
// program, with the measure's data values as the user typed them. Lines end with a line feed.

#include <QString>
#include <QStringList>

#include "project/loads/internal_loads.h"
#include "project/measures/measure_costs.h"
#include "project/measures/measure_package.h"

/// What the measure changes in the building, from its type, subtype and data values.
QString ParameterString(const TotalAnalysÅtgärdClass& measure);

/// What a description needs besides the measure.
struct DescriptionScene {
    const TotalAnalysClass& package;  ///< the package that holds the measure
    MeasureScene costs;               ///< the building its costs are reckoned on
    const InternalLoads& loads;       ///< its room types
    QStringList packageLines;         ///< the analysis's own lines about the measure
};

/// The whole description.
QString NicePrint(const TotalAnalysÅtgärdClass& measure, const DescriptionScene& scene);

/// The text of a fixed place in the order of a package of `count` measures; empty past the last.
QString fixedPlaceText(int place, int count);
