#pragma once

#include <QList>
#include <QPointF>

#include "core/settings/presentation_settings.h"
#include "printing/charts/axis_scale.h"

/// The top of an automatic power axis: the first of a fixed series that exceeds `largest`, so that the axis
/// seldom jumps between two runs.
int automaticPowerTop(double largest);

/// From 0 to `top` in four labelled quarters, with a grid line at every twentieth.
AxisScale quartersUpTo(double top);

/// The power axis: from a quarter of `top` below 0, where cooling is needed, to `top`, labelled at every
/// quarter, with a grid line at every twentieth.
AxisScale powerAxis(double top);

/// From 0 to 1, 2 or 5 times a power of ten, in 10, 2 or 5 steps, with labels of two decimals up to 9, one up
/// to 99 and none above.
AxisScale flowScale(double largest);

/// Encloses the temperatures with some air around them, in about `steps` steps of whole degrees.
AxisScale temperatureScale(double low, double high, int steps = 10);

/// A temperature axis from `least` to `most` °C in labelled steps of `step`, with `subdivisions` grid lines
/// in each, widened by whole steps where `low`..`high` lies outside it.
AxisScale fixedTemperatureScale(double low, double high, double least, double most, double step,
                                int subdivisions);

/// An hour axis from `first` to `last` hours is labelled at every thousand hours, or where that leaves no
/// label as `ticksWithin` gives, for an axis with room for `most` labels.
QList<double> hourTicks(double first, double last, int most);

/// The marks of an hour axis between its labels: a short one at every hundred hours and a longer one at every
/// five hundred, as x in hours and length in pixels.
QList<QPointF> hourMarks(double first, double last);

/// Where a value axis has its grid: dotted lines every `step` from `from` to `to`, or every grid step of its
/// scale where `step` is 0.
struct DottedGrid {
    double step = 0;
    double from = -1e9, to = 1e9;
};

/// The values of the grid's lines on `scale`.
QList<double> gridLines(const DottedGrid& grid, const AxisScale& scale);

/// How a duration axis in percent is marked: the temperature diagrams' short marks every 5 % (the indoor
/// temperatures' every 1 % over their warmer half); the others' every 5 %, or every 1 % from a later start,
/// longer at every 10 % and 20 %.
enum class PercentMarks { Indoor, Temperatures, Others };

/// The indoor temperatures and the natural draught, which shows them too, mark every 5 % alike, or every 1 %
/// over their warmer half; the building's and the system's temperatures mark theirs as temperatures.
PercentMarks percentMarksOf(DiagramKind kind);

/// The labelled percentages from `first` to 100 %: every 20 % after the start and before the end, or for
/// the indoor temperatures' warmer half every 10 % from 50 to 100 %.
QList<double> percentTicks(double first, PercentMarks marks);

/// The marks of a duration axis in percent from `first`, as x in percent and length in pixels.
QList<QPointF> percentMarks(double first, PercentMarks marks);

/// The marks of a value axis, as value and length in pixels: for each `step` and `length`, at every multiple
/// of the step within the scale; where two steps share a value, the later one's length.
QList<QPointF> valueMarks(const AxisScale& scale, const QList<QPointF>& steps);

/// Round values from `first` to `last`, for an axis with room for `most` labels.
QList<double> ticksWithin(double first, double last, int most);
