#pragma once

// What a chart shows, apart from where: the same description goes to the screen, the paper and the clipboard.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <limits>
#include <optional>

#include "printing/canvas/canvas.h"
#include "printing/canvas/style.h"
#include "printing/charts/axis_scale.h"

struct Axis {
    QString title;                   ///< with the unit: "Power [kW]"
    std::optional<AxisScale> scale;  ///< nothing: chosen to fit the values
    bool fromZero = false;           ///< an automatic scale includes 0 (that of bars always does)
    /// Of a value axis, written level at the left of its plot apart from the title; empty: in the title.
    QString unit;
    double unitAt = 0;  ///< the value beside which the unit stands
    /// Of a value axis: the title stands level above the plot from its left edge, a line clear of it.
    bool titleAbove = false;
};

/// One value per category. Series with the same `stack` stand on each other, negative values downwards;
/// different stacks stand side by side.
struct BarSeries {
    QString name;
    QList<double> values;
    Fill fill;
    int stack = 0;
    Stroke edge{colours::text, 0.7};  ///< noStroke where bars are too many for edges
    /// Stands from 0 to its value behind the other series, the chart's `behindMargin` wider on each side.
    bool behind = false;
};

/// In a chart with categories, x is the category's index.
struct LineSeries {
    QString name;  ///< empty: not in the legend
    QList<QPointF> points;
    Stroke stroke{.width = 2};
    bool markers = false;
    std::optional<QColor> area;  ///< fills down to `base`, or to 0
    QList<QPointF> base;
    bool onSecondAxis = false;
    bool steps = false;  ///< each value holds until the next point's x
};

struct PieSlice {
    QString name;
    double value = 0;
    QColor colour;
    std::optional<QColor> edge;  ///< the slice's outline, when it has one
};

/// One pie of several side by side, named under it.
struct Pie {
    QString name;
    QList<PieSlice> slices;
};

/// How a chart's category names stand under its plot.
enum class LabelOrientation { Horizontal, Vertical, Up, Down };

/// A font that the user chose for a part of a chart. A size of 0 keeps the usual one.
struct ChartFont {
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool struck = false;
    QColor colour = colours::text;
};

enum class LegendPlace { Top, TopLeft, TopRight, Left, Right, Bottom, BottomLeft, BottomRight, Custom };

/// A legend that stands where its template says.
struct LegendLayout {
    LegendPlace place = LegendPlace::Bottom;
    QRectF rect;  ///< for Custom: fractions of the chart's width and height, from its top left
    ChartFont font;
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter;  ///< of the entries in the legend's room
    bool column = false;  ///< entries under each other rather than beside
    bool wrap = false;    ///< long names wrap to the legend's width
    std::optional<QColor> ground;
};

/// Bars, lines or both on a pair of axes; or a pie.
struct Chart {
    QString title;
    Axis x;
    Axis y;
    Axis secondY;            ///< at the right, when a line uses it
    QStringList categories;  ///< under the bars
    QList<BarSeries> bars;
    QList<LineSeries> lines;
    QList<PieSlice> slices;
    double pieStart = 0;          ///< degrees clockwise from the top, where the first slice begins
    double pieLabelsFrom = 0.04;  ///< the smallest share of a slice that shows its percentage
    bool legend = true;
    /// Stretches of x shaded behind the bars, such as the day-time hours or the weekends, from and to.
    QList<QPointF> xBands;
    QColor bandColour = colours::grid;
    /// The grid at the labelled values; between them it is dotted in the same colour, or solid in its own.
    QColor gridColour = colours::grid;
    double gridWidth = 1;  ///< of the grid at the labelled values, pixels
    std::optional<QColor> minorGridColour;
    /// Dotted lines across the plot at these values of the value axis, in place of its grid.
    QList<double> yGrid;

    /// The marked values of an x axis that does not end on round ones. Empty: the steps of its scale.
    QList<double> xTicks;
    /// Short marks up from the foot of the plot between those ticks: x and length in pixels.
    QList<QPointF> xMarks;
    QColor xMarkColour = colours::axis;
    /// Short marks out from the value axis, towards its labels, and from the right-hand one where that has
    /// the same scale: value and length in pixels. The labels stand that much further out.
    QList<QPointF> yMarks;
    /// For charts that stand above each other and share their x axis: only the lowest has its labels, and all
    /// keep at least this many pixels free to the left and right of the plot.
    bool xLabels = true;
    bool valueLabels = true;  ///< the value axes' numbers
    /// How far the lines reach below the axes' lowest values, left and down: there they run on over the
    /// ground, without grid, frame or numbers. Values not below the axes' lowest, or not numbers, reach
    /// nowhere.
    QPointF reach{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double leftRoom = 0;
    double rightRoom = 0;

    /// Bars, lines and areas drawn in an oblique projection, each series (or stack) in a row behind the
    /// one before.
    bool threeD = false;
    /// Several pies side by side; their slices' names make the legend.
    QList<Pie> pies;
    /// Nothing: the usual centred lines under the title.
    std::optional<LegendLayout> legendLayout;
    /// Of the value and category labels; nothing for the usual one.
    std::optional<ChartFont> labelFont;
    /// Of the legend's names, the category axis' title and, where `labelFont` is not given, every axis
    /// label, pt; 0 for the usual.
    double textSize = 0;
    /// Of the value axes' titles and units, pt; 0 for the usual.
    double valueTitleSize = 0;
    LabelOrientation categoryLabels = LabelOrientation::Horizontal;
    /// Where the plot with its axis texts stands, as fractions of the chart from its top left; nothing: the
    /// room that title and legend leave.
    std::optional<QRectF> plotRect;
    /// The right-hand axis, with its own scale or that of the left one, even when no line uses it.
    bool showSecondAxis = false;
    /// The share of its category that a bar, or a group of bars, fills to its edges; nothing: the usual.
    std::optional<double> barWidth;
    double behindMargin = 0;     ///< categories
    bool rightAxisLine = false;  ///< a line up the right of the plot, where no axis stands there
    /// A short mark down from the foot of the plot at each edge of a category, a hundredth of its height.
    bool categoryEdgeTicks = false;
    /// Category names at their usual size in a room of `barWidth` of their category: one that does not fit is
    /// broken into lines wherever a letter would run over, and one whose first four letters do not fit is
    /// shown by its index.
    bool categoriesByLetters = false;
    /// More category names than fit under their bars: only every so many is shown, from the first, as few
    /// between them as lets the widest stand clear of the next; the chart's own names stay whole.
    bool spacedCategories = false;
    /// The user coordinates at the edges of the canvas, in place of a plot laid out inside it: the plot
    /// stands where its axes' values fall, and whoever asks for it writes the axes' numbers and titles.
    std::optional<Scale> frame;
};

/// The names shown under categories `width` pixels wide, when the widest name is `widest` pixels wide and a
/// name needs `gap` pixels free beside it: every k-th from the first, k as small as fits, the others blank.
QStringList spacedNames(const QStringList& names, double widest, double width, double gap);

/// The scales that the chart is drawn with.
AxisScale horizontalScale(const Chart& chart);
AxisScale valueScale(const Chart& chart);
AxisScale secondValueScale(const Chart& chart);

/// One piece of a bar, in the chart's own units: x counts categories.
struct BarPiece {
    int series;
    int category;
    double left, right, from, to;
};
QList<BarPiece> barPieces(const Chart& chart);
