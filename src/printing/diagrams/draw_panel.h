#pragma once

#include "printing/diagrams/diagram_content.h"

/// Draws a panel's bands, curves and marks on a plot whose x is the share of the hours, and gives the curves'
/// points.
QList<CurveReading> drawPanel(const Canvas& plot, const Panel& panel, bool steps);

/// How a band is filled.
Fill fillOf(const Band& band);

/// The figure beside a labelled edge mark: rounded to a tenth, halves upwards, and no more decimals than it
/// has.
QString edgeMarkText(double value);

/// The whole kelvins from `low` to `high` as slices, each a tenth of a kelvin inside its own kelvin, so that
/// 0.2 K gaps tell them apart; the first and the last end where the span does.
QList<std::pair<double, double>> kelvinSlices(double low, double high);
