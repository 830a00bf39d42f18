#pragma once

#include <array>
#include <optional>

#include "printing/canvas/canvas.h"

struct Shema;
struct SchedulePattern;

/// The labelled ticks of the level axis, as levels and texts. All numbers have the same decimals; a fan's
/// levels are named by their speed.
QList<std::pair<double, QString>> levelTicks(const Shema& schedule);

/// A schedule as steps over the bands of day and night, on the whole canvas and without axes.
void DrawShema(const Canvas& canvas, const Shema& schedule);

/// A text written into a schedule's picture, hanging from its point in minutes and levels.
struct ScheduleText {
    QPointF at;
    QString text;
    bool operator==(const ScheduleText&) const = default;
};
/// The schedule's means by day and by night as its picture in the internal loads shows them: from a fifth of
/// the level scale down, the day's over the morning and the night's over the day.
QList<ScheduleText> scheduleMeanTexts(const Shema& schedule);
/// Writes them into the picture, as large as the room between the two allows.
void drawScheduleMeans(const Canvas& canvas, const Shema& schedule);

/// The same with its axes. `levelTitle` names the level and its unit; a fan's levels are named by their
/// speed; `timeTitle` puts the name of the time axis under it. The result is the plot, in minutes and levels.
Canvas drawScheduleGraph(const Canvas& canvas, const Shema& schedule, const QString& levelTitle = {},
                         bool timeTitle = true);

/// What the pattern tool shows of a pattern before it is put in: the sequences alone, between grey lines at
/// their two levels, with the lengths of the first sequence's parts marked. Minutes across, levels up.
struct PatternSketch {
    using Segment = std::pair<QPointF, QPointF>;
    double top = 0, bottom = 0;        ///< levels at the upper and lower edge
    QList<Segment> levelLines, marks;  ///< grey
    QList<Segment> steps;              ///< the pattern, from the middle level and back to it at its end
    QList<QPointF> lengthTexts;        ///< the top left corners of the two typed lengths
    bool labelsOnTheLeft = false;      ///< the level labels stand where the day has more time free
};
/// None where the two levels are equal: there is no pattern to show.
std::optional<PatternSketch> patternSketch(const SchedulePattern& pattern);
/// Draws the sketch with the levels' texts and the typed lengths.
void drawPatternSketch(const Canvas& canvas, const PatternSketch& sketch,
                       const std::array<QString, 2>& levels, const std::array<QString, 2>& lengths);
