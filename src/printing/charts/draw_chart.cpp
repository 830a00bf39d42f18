/*
 * Draws a whole chart on a canvas and gives back a canvas for later additions. Title and legend
 * come first, and what they leave is filled by one pie, by several pies, or by a plot with axes,
 * in that order of precedence. The plot is painted in layers: bands, grid, bars, lines, then axes,
 * marks and texts. For a plot, the returned canvas is scaled to the axes' values, which is what
 * the sums over the bars rely on to find their place; for pies it stays in pixels. Bars are
 * hit-tested from the same pieces that are painted.
 */
#include "printing/charts/draw_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>
#include <map>

#include "printing/charts/chart_frame.h"
#include "printing/charts/chart_oblique.h"

// Qt Charts draws the lines, areas and pies. The bars are ours, since it can neither hatch in two colours nor
// group stacks, and so are the axes, whose texts it would cut short with "…".

namespace {

/// A chart of Qt's that is nothing but its plot area.
class Plot {
public:
    // The scene takes ownership of the chart, and the chart that of its axes and series, so
    // everything handed to this object is freed with it.
    Plot() {
        scene_.addItem(chart_);
        chart_->legend()->hide();
        chart_->setBackgroundVisible(false);
        chart_->setMargins({});
    }

    // A hidden axis still sets the range that its series are mapped by.
    QValueAxis* addAxis(const AxisScale& scale, Qt::Alignment side) {
        auto* axis = new QValueAxis;
        axis->setRange(scale.min, scale.max);
        axis->setVisible(false);
        chart_->addAxis(axis, side);
        return axis;
    }

    // A series has to be in the chart before an axis can be attached to it, hence this order. Pies
    // come without axes.
    void add(QAbstractSeries* series, std::initializer_list<QAbstractAxis*> axes = {}) {
        chart_->addSeries(series);
        for (QAbstractAxis* axis : axes) series->attachAxis(axis);
    }

    void draw(QPainter& painter, const QRectF& plot) {
        // The chart is made 8 pixels larger on each side, with its plot area inset by as much. A
        // plot of 200 × 100 at (50, 20) gives a chart of 216 × 116 at (42, 12); source and target
        // have the same size, so nothing is scaled and the plot area lands exactly on `plot`.
        const QRectF whole = plot.adjusted(-margin, -margin, margin, margin);
        chart_->resize(whole.size());
        chart_->setPlotArea({QPointF(margin, margin), plot.size()});
        // Qt posts the layout as an event, which would otherwise wait for the event loop.
        // Delivered here, it takes effect before the scene is rendered.
        QCoreApplication::sendPostedEvents(chart_, QEvent::LayoutRequest);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        scene_.render(&painter, whole, QRectF(QPointF(), whole.size()), Qt::IgnoreAspectRatio);
        painter.restore();
    }

private:
    QGraphicsScene scene_;
    QChart* chart_ = new QChart;
};

template <class Series>
Series* seriesThrough(QList<QPointF> points) {
    // The sum is not finite as soon as one coordinate is infinite or not a number, so one test
    // covers both. The neighbours of a dropped point are joined directly. The list is a copy, and
    // the caller's stays whole.
    points.removeIf([](QPointF point) { return !std::isfinite(point.x() + point.y()); });
    auto* series = new Series;
    series->replace(points);
    return series;
}

void addLine(Plot& plot, const LineSeries& line, QAbstractAxis* x, QAbstractAxis* y) {
    if (line.points.isEmpty()) return;
    if (line.area) {
        // Without a base the area goes down to zero, for which two points are enough. They need a
        // first and a last point, hence the return above on an empty line.
        const QList<QPointF> zero{{line.points.first().x(), 0}, {line.points.last().x(), 0}};
        auto* area = new QAreaSeries(seriesThrough<QLineSeries>(line.points),
                                     seriesThrough<QLineSeries>(line.base.isEmpty() ? zero : line.base));
        // An area series does not own its two edges; as its children they are deleted with it.
        area->upperSeries()->setParent(area);
        area->lowerSeries()->setParent(area);
        area->setBrush(*line.area);
        area->setPen(Qt::NoPen);
        plot.add(area, {x, y});
    }
    if (line.stroke.style != Qt::NoPen) {
        auto* curve = seriesThrough<QLineSeries>(line.points);
        curve->setPen({line.stroke.colour, line.stroke.width, line.stroke.style, Qt::FlatCap, Qt::RoundJoin});
        plot.add(curve, {x, y});
    }
    if (line.markers) {
        auto* markers = seriesThrough<QScatterSeries>(line.points);
        markers->setMarkerSize(7);
        markers->setBrush(line.stroke.colour);
        markers->setPen(QPen(line.stroke.colour));
        plot.add(markers, {x, y});
    }
}

void drawGrid(const Canvas& plot, const Chart& chart, const Scales& scales) {
    const Stroke major{chart.gridColour, chart.gridWidth};
    const Stroke minor =
        chart.minorGridColour ? Stroke{*chart.minorGridColour} : Stroke{chart.gridColour, 1, Qt::DotLine};
    // Counts in subdivisions, and each full division gets the major stroke. With a minimum of 0, a
    // step of 10 and two subdivisions, index 3 is a minor line at 15 and index 4 a major one at
    // 20. `subdivisions` must be at least 1, as it is a divisor.
    const auto forEachLine = [&](const AxisScale& scale, const auto& draw) {
        for (int index = 0; index <= scale.divisions * scale.subdivisions; ++index)
            draw(scale.min + scale.step() * index / scale.subdivisions,
                 index % scale.subdivisions ? minor : major);
    };
    if (chart.yGrid.isEmpty())
        forEachLine(scales.y, [&](double y, const Stroke& stroke) {
            plot.line({scales.x.min, y}, {scales.x.max, y}, stroke);
        });
    for (double y : chart.yGrid)
        plot.line({scales.x.min, y}, {scales.x.max, y}, {chart.gridColour, 1, Qt::DotLine});
    for (double x : chart.xTicks) plot.line({x, scales.y.min}, {x, scales.y.max}, major);
    // Categories and explicit ticks replace the vertical lines of the scale.
    if (!chart.categories.isEmpty() || !chart.xTicks.isEmpty()) return;
    forEachLine(scales.x, [&](double x, const Stroke& stroke) {
        plot.line({x, scales.y.min}, {x, scales.y.max}, stroke);
    });
}

void drawLines(QPainter& painter, const Chart& chart, const Scales& scales, const QRectF& area) {
    if (chart.lines.isEmpty()) return;
    Plot plot;
    QValueAxis* x = plot.addAxis(scales.x, Qt::AlignBottom);
    QValueAxis* y = plot.addAxis(scales.y, Qt::AlignLeft);
    // An axis costs Qt's chart much of a small chart's drawing, so the second one is made only for its lines.
    QValueAxis* secondY = std::ranges::any_of(chart.lines, &LineSeries::onSecondAxis)
                              ? plot.addAxis(scales.secondY, Qt::AlignRight)
                              : nullptr;
    // `secondY` is null just when no line asks for the second axis, so a null axis is not passed
    // on here.
    for (const LineSeries& line : chart.lines)
        addLine(plot, drawnLine(line, !chart.categories.isEmpty()), x, line.onSecondAxis ? secondY : y);
    plot.draw(painter, area);
}

void drawPie(QPainter& painter, const Chart& chart, const QList<PieSlice>& slices, const QRectF& area) {
    auto* pie = new QPieSeries;
    pie->setPieSize(pieShare);
    pie->setPieStartAngle(chart.pieStart);
    pie->setPieEndAngle(chart.pieStart + 360);
    for (const PieSlice& slice : slices) {
        // The second test also catches values that are not a number, which pass the first.
        if (slice.value <= 0 || !std::isfinite(slice.value)) continue;
        QPieSlice* added = pie->append({}, slice.value);
        added->setBrush(slice.colour);
        if (slice.edge) added->setPen(QPen(*slice.edge, 0.7));
    }
    // A slice's percentage depends on the sum of the pie, so the labels wait until the last slice
    // is in. It is a share from 0 to 1: 0.126 is shown as "13 %", and `pieLabelsFrom` is compared
    // on that same scale.
    for (QPieSlice* slice : pie->slices()) {
        slice->setLabel(QString("%1 %").arg(qRound(100 * slice->percentage())));
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(slice->color().lightness() > 150 ? Qt::black : Qt::white);
        slice->setLabelVisible(slice->percentage() >= chart.pieLabelsFrom);
    }
    Plot plot;
    plot.add(pie);
    plot.draw(painter, area);
}

/// Pies side by side in as many rows as make them largest, each named under it.
void drawPies(const Canvas& pixels, const Chart& chart, const QRectF& room) {
    const auto count = static_cast<int>(chart.pies.size());
    const TextStyle style = labelStyle(chart, Qt::AlignHCenter | Qt::AlignTop);
    // The sample has a ring above and a descender below, so the height suits names with either.
    const double nameHeight = pixels.textSize("Åg", style).height() + labelGap;
    int bestColumns = 1;
    double bestSide = 0;
    // Tries each number of columns and keeps the largest pie; on a tie the fewer columns stay.
    // Five pies in 600 × 400 with 20 for the name get 113 pixels in two columns, 180 in three and
    // 150 in four, so three columns in two rows win.
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double side = std::min(room.width() / columns, room.height() / rows - nameHeight);
        if (side > bestSide) bestSide = side, bestColumns = columns;
    }
    const int rows = (count + bestColumns - 1) / bestColumns;
    const double cellWidth = room.width() / bestColumns, cellHeight = room.height() / rows;
    for (int index = 0; index < count; ++index) {
        const QRectF cell(room.left() + cellWidth * (index % bestColumns),
                          room.top() + cellHeight * (index / bestColumns), cellWidth, cellHeight);
        // The gap is taken off on both sides, and at least one pixel remains in a tiny room. A
        // cell of 200 × 200 with 20 for the name has a disc of 170 from 5 to 175, and the name
        // starts at 180.
        const double side = std::max(1.0, std::min(cell.width(), cell.height() - nameHeight) - 2 * labelGap);
        const QRectF disc(cell.center().x() - side / 2, cell.top() + labelGap, side, side);
        drawPie(pixels.painter(), chart, chart.pies[index].slices, disc);
        pixels.paragraph({cell.left(), disc.bottom() + labelGap, cell.width(), nameHeight},
                         chart.pies[index].name, style);
    }
}

QRectF rectOf(const BarPiece& piece) {
    return QRectF(QPointF(piece.left, piece.from), QPointF(piece.right, piece.to)).normalized();
}

/// The chart with only as many category names as stand clear of each other under the plot.
Chart withSpacedCategories(const Canvas& pixels, const Chart& chart, const Scales& scales,
                           const QRectF& room) {
    // The width per category is measured with the full list of names still in place. The copy
    // differs from the chart in its categories alone.
    Chart spaced = chart;
    const double width = plotArea(pixels, chart, scales, room).width() /
                         static_cast<double>(std::max<qsizetype>(1, chart.categories.size()));
    const TextStyle style = labelStyle(chart, Qt::AlignHCenter | Qt::AlignTop);
    double widest = 0;
    for (const QString& name : chart.categories)
        widest = std::max(widest, pixels.textSize(name, style).width());
    spaced.categories = spacedNames(chart.categories, widest, width, labelGap);
    return spaced;
}

}  // namespace

Canvas drawChart(const Canvas& canvas, const Chart& chart) {
    QPainter& painter = canvas.painter();
    const Canvas pixels(painter, canvas.area());
    const QRectF room = drawHead(pixels, chart);
    if (!chart.slices.isEmpty()) {
        drawPie(painter, chart, chart.slices, room);
        return pixels.part(room);
    }
    if (!chart.pies.isEmpty()) {
        drawPies(pixels, chart, room);
        return pixels.part(room);
    }

    const Scales scales(chart);
    const Chart spaced = chart.spacedCategories ? withSpacedCategories(pixels, chart, scales, room) : Chart{};
    // The thinned names serve the layout and the texts under the plot. The drawing below keeps
    // using `chart`, whose full list of categories decides on step lines, grid and edge ticks.
    const Chart& named = chart.spacedCategories ? spaced : chart;
    QRectF area = plotArea(pixels, named, scales, room);
    // A frame gives the values at the edges of the whole canvas, so the plot's place follows from
    // its axis values and replaces the measured one.
    if (chart.frame) {
        // Written as a comparison so that a reach that is not a number fails it and leaves the
        // axis' own minimum; the two tests further down behave alike.
        const auto low = [](double reach, double min) { return reach < min ? reach : min; };
        area = Mapping(canvas.area(), *chart.frame)
                   .toPixels(QRectF(QPointF(low(chart.reach.x(), scales.x.min), scales.y.max),
                                    QPointF(scales.x.max, low(chart.reach.y(), scales.y.min))));
    }
    if (chart.threeD) {
        const QRectF front = drawOblique(pixels, chart, scales, area);
        drawValueTexts(pixels, chart, chart.y, scales.y, front, room, false);
        // The second axis' values stand beside the back plane's right edge. The front is moved
        // sideways alone, so they keep the heights of the front plane.
        if (usesSecondAxis(chart))
            drawValueTexts(pixels, chart, chart.secondY, scales.secondY,
                           front.translated(area.right() - front.right(), 0), room, true);
        if (chart.xLabels) drawHorizontalTexts(pixels, named, scales.x, front, room);
        return pixels.part(front).scaled({scales.x.min, scales.x.max, scales.y.max, scales.y.min});
    }
    // The lines may reach below the axes; the grid, frame and numbers keep to the axes' own part.
    const QRectF reached = area;
    Scales lineScales = scales;
    if (chart.reach.x() < scales.x.min) {
        lineScales.x.min = chart.reach.x();
        // Shares the width in proportion to the values, which keeps one scale for both parts. With
        // an axis from 0 to 100, a reach of -25 and 500 pixels, the axes' part starts 100 pixels
        // in, and 4 pixels make one unit on either side of it.
        area.setLeft(reached.left() +
                     reached.width() * (scales.x.min - lineScales.x.min) / (scales.x.max - lineScales.x.min));
    }
    if (chart.reach.y() < scales.y.min) {
        lineScales.y.min = chart.reach.y();
        area.setBottom(reached.bottom() - reached.height() * (scales.y.min - lineScales.y.min) /
                                              (scales.y.max - lineScales.y.min));
    }
    const Canvas plot =
        pixels.part(area).scaled({scales.x.min, scales.x.max, scales.y.max, scales.y.min}).clipped();
    for (const QPointF& band : chart.xBands)
        plot.box(QRectF(QPointF(band.x(), scales.y.min), QPointF(band.y(), scales.y.max)).normalized(),
                 Fill{chart.bandColour}, noStroke);
    drawGrid(plot, chart, scales);
    // Bars go over the grid and under the zero line and the lines.
    for (const BarPiece& piece : barPieces(chart))
        plot.box(rectOf(piece), chart.bars[piece.series].fill, chart.bars[piece.series].edge);
    plot.line({scales.x.min, 0}, {scales.x.max, 0}, {colours::axis});
    // The extended scales belong with the extended area. Combined with `area` they would shift the
    // lines against the grid and bars.
    drawLines(painter, chart, lineScales, reached);
    pixels.polyline({area.topLeft(), area.bottomLeft(), area.bottomRight()}, {colours::axis});
    if (chart.rightAxisLine) pixels.line(area.topRight(), area.bottomRight(), {colours::axis});
    // One tick more than there are categories, as both outer edges get one. The divisor of at
    // least 1 covers an empty list, which has a single tick at the left.
    if (chart.categoryEdgeTicks)
        for (qsizetype edge = 0; edge <= chart.categories.size(); ++edge) {
            const double x =
                area.left() + area.width() * static_cast<double>(edge) /
                                  static_cast<double>(std::max<qsizetype>(1, chart.categories.size()));
            pixels.line({x, area.bottom()}, {x, area.bottom() + area.height() / 100}, {colours::axis});
        }
    // Marks are repeated at the right when the second axis is in use without a scale of its own.
    const bool mirrored = usesSecondAxis(chart) && !chart.secondY.scale;
    // A mark's x is its value on the y axis and its y the length in pixels, counted outwards from
    // the plot.
    for (const QPointF& mark : chart.yMarks) {
        // On an axis from 0 to 50 and a plot 200 high, a mark at 20 lies 80 pixels above the
        // bottom.
        const double y =
            area.bottom() - area.height() * (mark.x() - scales.y.min) / (scales.y.max - scales.y.min);
        pixels.line({area.left(), y}, {area.left() - mark.y(), y}, {chart.xMarkColour});
        if (mirrored) pixels.line({area.right(), y}, {area.right() + mark.y(), y}, {chart.xMarkColour});
    }

    drawValueTexts(pixels, chart, chart.y, scales.y, area, room, false);
    if (usesSecondAxis(chart)) {
        pixels.line(area.topRight(), area.bottomRight(), {colours::axis});
        drawValueTexts(pixels, chart, chart.secondY, scales.secondY, area, room, true);
    }
    if (chart.xLabels) drawHorizontalTexts(pixels, named, scales.x, area, room);
    // When lines reach below the axes, the caller gets the larger area with its extended scales,
    // so that values down there can be mapped too.
    if (reached == area) return plot;
    return pixels.part(reached)
        .scaled({lineScales.x.min, lineScales.x.max, lineScales.y.max, lineScales.y.min})
        .clipped();
}

// Expects a canvas scaled to the axes' values, such as the flat plot's, because tops and widths
// are compared and mapped in those units.
void drawBarSums(const Canvas& plot, const Chart& chart, const std::function<QString(double)>& sumText) {
    struct Bar {
        double width = 0;
        double top = 0;
        double sum = 0;
    };
    // Pieces count as one bar if their middles are exactly equal, so a stack's pieces must share
    // the same left and right.
    std::map<double, Bar> bars;  // by their middle
    for (const BarPiece& piece : barPieces(chart)) {
        Bar& bar = bars[(piece.left + piece.right) / 2];
        // The right side is computed from the old entry before it is replaced. Pieces from 0 to 3,
        // 3 to 7 and 0 to -2 give a top of 7 and a sum of 5. The top starts at 0, so a bar with
        // nothing but negative pieces has its sum at the zero line.
        bar = {piece.right - piece.left, std::max(bar.top, piece.to), bar.sum + piece.to - piece.from};
    }
    const Canvas pixels = plot.inPixels();
    const TextStyle style{.colour = colours::text, .align = Qt::AlignHCenter | Qt::AlignBottom};
    for (const auto& [middle, bar] : bars) {
        const QPointF top = plot.mapping().toPixels(QPointF(middle, bar.top));
        const QString text = sumText(bar.sum);
        // Measured on the plot's canvas, to compare with a bar width in values; the size below is
        // in pixels. A text may be a tenth wider than its bar.
        const bool fits = plot.textSize(text, style).width() <= bar.width * 1.1;
        // The extra pixel above and below keeps a top that rounding has put just outside the plot.
        if (!fits || !plot.area().adjusted(0, -1, 0, 1).contains(top)) continue;
        const QSizeF size = pixels.textSize(text, style);
        // With the plot's top at 40 and a text 14 high, a bar top at 60 has room for it above
        // (44), while one at 50 does not (34) and gets its box from 52 to 66.
        if (top.y() - size.height() - 2 >= plot.area().top()) {
            pixels.text(top, text, style, {0, -2});
            continue;
        }
        // A bar that reaches the top of the plot has its sum just inside it, on white, clear of the legend.
        const QRectF box(top.x() - size.width() / 2 - 2, top.y() + 2, size.width() + 4, size.height());
        pixels.box(box, {.colour = Qt::white});
        pixels.text({top.x(), box.bottom()}, text, style);
    }
}

// The point is in axis values, like the pieces. Edges count as inside, but a piece without height
// or width is not found, since an empty rectangle contains no point.
std::optional<BarPiece> barAt(const Chart& chart, QPointF point) {
    // The piece drawn last is the one on top.
    const QList<BarPiece> pieces = barPieces(chart);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        if (rectOf(*piece).contains(point)) return *piece;
    return std::nullopt;
}
