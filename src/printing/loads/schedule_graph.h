#pragma once

#include "printing/canvas/canvas.h"

struct Shema;

/// The labelled ticks of the level axis, as levels and texts. All numbers have the same decimals; a fan's
/// levels are named by their speed.
QList<std::pair<double, QString>> levelTicks(const Shema& schedule);

/// A schedule as steps over the bands of day and night, on the whole canvas and without axes.
void DrawShema(const Canvas& canvas, const Shema& schedule);

/// The same with its axes. `levelTitle` names the level and its unit; a fan's levels are named by their
/// speed. The result is the plot, in minutes and levels.
Canvas drawScheduleGraph(const Canvas& canvas, const Shema& schedule, const QString& levelTitle = {});
