#pragma once

// What a duration diagram of one day part holds, apart from where and how it is drawn.

#include <functional>
#include <optional>

#include "printing/charts/axis_scale.h"
#include "printing/diagrams/diagram_scales.h"
#include "printing/diagrams/duration_diagram.h"

/// A curve's way through one class.
struct TracePoint {
    double from;    ///< share of the hours that are colder than the class, 0..1
    double to;      ///< the same including the class
    double before;  ///< the value of the class before; the first class has its own
    double value;
};
/// From cold to warm. Classes that are left out make gaps.
using Trace = QList<TracePoint>;

/// The same classes `by` higher: a curve that would lie on another is drawn a little beside it.
Trace raised(Trace trace, double by);

struct Curve {
    QString name;
    QString unit;
    Trace trace;
    /// Widths are the canvas's own, the same on every surface: the balance and the room 2, the loads 1.2,
    /// the ruling 0.8, where the pen conversion of each surface would give 1 pixel on screen for any of them.
    Stroke stroke{.width = 2};
    std::optional<Trace> drawnAs;  ///< the same classes, where the curve is not drawn at its own values
    bool onSecondAxis = false;
    std::optional<bool> steps;   ///< drawn as steps or as slopes whichever the diagram's choice
    std::optional<Stroke> rise;  ///< in steps, of the rises from one class to the next, where not `stroke`
    bool shown = true;           ///< false: only read out, as the edges of a band
    bool readOut = true;         ///< false: drawn, but not named by the read-out
    std::optional<QColor> readOutColour;  ///< where the read-out shows it in another colour than it is drawn
    QColor readOutText = Qt::white;       ///< the read-out's words on that colour
    /// Above 0: the curve's place in the legend, which names it also where it has no point; 0: after those,
    /// in the order drawn, and only where it has points.
    int legendPlace = 0;

    const Trace& drawn() const { return drawnAs ? *drawnAs : trace; }
};

/// The tinted area between two traces of the same classes, or its vertical lines.
struct Band {
    QString name;  ///< empty: not in the legend
    Trace first;
    Trace second;
    QColor colour;
    bool ruled = false;   ///< drawn as a vertical line at every class, not filled
    bool sliced = false;  ///< drawn as a box at every class, cut into slices of 1 K
    int overCurves = 0;   ///< drawn once this many of the panel's curves are drawn, over them
};

/// An arrowhead at the cold or the warm edge of the plot, or a bar along it.
struct EdgeMark {
    Qt::Edge edge;
    double value;
    QColor colour;
    bool labelled = false;
    double reach = 0;  ///< above 0: a bar from `value - reach` to `value + reach` on the edge, no arrowhead
    double spread = 0.5;  ///< how far the arrowhead's strokes reach to either side, in the plot's values
    /// The label hangs from a point this far above the mark, in the plot's values, at 95 % of the plot's
    /// width: centred on it, its top at it.
    double labelAbove = 2;
};

/// A straight line in the plot's values, x the share of the hours. It is drawn where it lies, also outside
/// the plot.
struct Segment {
    QPointF from;
    QPointF to;
    Stroke stroke;
};

/// A scale for values from `low` to `high`.
using ScaleRule = std::function<AxisScale(double low, double high)>;

struct Panel {
    QString title;  ///< of the value axis, with its unit
    ScaleRule scale;
    QList<Curve> curves;
    QList<Band> bands;
    QList<EdgeMark> marks;
    QList<Segment> lines;  ///< drawn over the bands and under the curves
    QString secondTitle;   ///< of the right axis, which runs from 0 to 100 %
    /// Bars along the left and the right axis in the colours of the curves that they measure; none if
    /// invalid.
    QColor axisBar, secondAxisBar;
    /// Drawn dotted throughout; none: solid at the scale's labelled steps and dotted between them.
    std::optional<DottedGrid> grid;
    QString heading;  ///< centred over the plot
};

/// A line that explains the diagram, centred in its plot with its top at `value` where the plot is tall
/// enough for all such lines; otherwise written under the legend or under the diagram.
struct PlotText {
    QString text;
    double value;
    double room;         ///< that it needs below its top, in the plot's values: to the next line or edge
    bool above = false;  ///< under the legend where the plot is too low, not under the diagram
};

struct DiagramContent {
    Panel main;
    std::optional<Panel> strip;  ///< a low plot below the main one
    double start = 0;            ///< the share of the hours at which the duration axis begins
    bool steps = false;          ///< a class is a level step, not a slope
    QString note;                ///< a line below the legend
    /// Where set, the curves are named in the main plot instead of the head: centred, in their colours, the
    /// first with its top at this value and each next a degree lower, or a line lower where a degree is less.
    std::optional<double> legendFrom;
    QList<PlotText> texts;
};

/// What is drawn white in the content is drawn black: white does not show on paper.
void blackenWhite(DiagramContent& content);

/// For DiagramLayout::WholeDay `part` is the whole day.
DiagramContent contentOf(const Run& run, DayPart part, const DiagramRequest& request,
                         const DiagramSettings& settings);
