/*
 * Projects a chart's plot obliquely by painting flat polygons from back to front, so that nearer
 * shapes cover farther ones without a depth test. One object fixes the geometry: it fits a front
 * plane into the given area and turns a value pair plus a row number into pixels. The walls are
 * painted first, then the lines from the rearmost row forward, then the bars in row 0. The front
 * plane's rectangle goes back to the caller, which places the axis texts and its own value mapping
 * by it.
 */
#include "printing/charts/chart_oblique.h"

#include <algorithm>

#include "printing/charts/chart_frame.h"

namespace {

/// A plot seen obliquely: the front plane holds the axes' values, and each series row lies a step behind.
class Oblique {
public:
    // At least one row is assumed, because `at` divides by the row count and a chart may have
    // neither bars nor lines.
    Oblique(const Chart& chart, const Scales& scales, const QRectF& area, int rows)
        : rows_(std::max(rows, 1)) {
        const double side = std::min(area.width(), area.height());
        // The depth grows by 6 % of the shorter side per row, up to 30 %. With a side of 200, two
        // rows give 24 pixels, and from five rows on it stays at 60, so that many lines get
        // thinner rows rather than a smaller front plane.
        const double depth = std::clamp(side * 0.06 * rows_, 10.0, side * 0.3);
        // The factors 0.8 and 0.6 make the shift exactly `depth` long: a depth of 24 moves the
        // back plane 19.2 right and 14.4 up, as pixel y grows downwards.
        shift_ = QPointF(depth * 0.8, -depth * 0.6);
        // The front plane gives up at its top and right just what the shift takes, so the back
        // plane ends at the area's top right corner.
        front_ = area.adjusted(0, -shift_.y(), -shift_.x(), 0);
        const auto mapping = [&](const AxisScale& y) {
            return Mapping(front_, {scales.x.min, scales.x.max, y.max, y.min});
        };
        first_ = mapping(scales.y);
        second_ = usesSecondAxis(chart) ? mapping(scales.secondY) : first_;
    }

    // Row 0 is the front plane and `rows()` the back one. Fractions are meant: with two rows, row
    // 0.5 lies a quarter of the way back.
    QPointF at(double x, double y, double row, bool secondAxis = false) const {
        return (secondAxis ? second_ : first_).toPixels(QPointF(x, y)) + shift_ * (row / rows_);
    }
    const QRectF& front() const { return front_; }
    QRectF back() const { return front_.translated(shift_); }
    int rows() const { return rows_; }

private:
    int rows_;
    QPointF shift_;
    QRectF front_;
    Mapping first_, second_;
};

void face(const Canvas& pixels, const QPolygonF& corners, const QColor& colour) {
    pixels.polygon(corners, Fill{colour}, {colour.darker(170), 0.6});
}

void drawWalls(const Canvas& pixels, const Oblique& view, const AxisScale& x, const AxisScale& y) {
    const double back = view.rows();
    const QColor wall(246, 247, 249);
    const Stroke edge{colours::axis, 0.8};
    pixels.polygon({view.at(x.min, y.min, 0), view.at(x.min, y.min, back), view.at(x.min, y.max, back),
                    view.at(x.min, y.max, 0)},
                   Fill{wall}, edge);
    pixels.polygon(view.back(), Fill{wall}, edge);
    pixels.polygon({view.at(x.min, y.min, 0), view.at(x.max, y.min, 0), view.at(x.max, y.min, back),
                    view.at(x.min, y.min, back)},
                   Fill{QColor(236, 238, 241)}, edge);
    // The first and last division are left out, since the outlines of the floor and the back wall
    // already run there.
    for (int index = 1; index < y.divisions; ++index) {
        const double value = y.min + y.step() * index;
        pixels.polyline({view.at(x.min, value, 0), view.at(x.min, value, back), view.at(x.max, value, back)},
                        {colours::grid.darker(110)});
    }
    if (y.min < 0 && y.max > 0)
        pixels.polyline({view.at(x.min, 0, 0), view.at(x.min, 0, back), view.at(x.max, 0, back)},
                        {colours::axis});
}

/// A bar as a block: its front, then its top and right side, which lie behind.
void drawBlock(const Canvas& pixels, const Oblique& view, QRectF bar, double row, const QColor& colour) {
    // In values, not pixels, a normalized rectangle has its smaller value at `top()`. A bar from 0
    // to -5 thus gets top -5 and bottom 0, and its upper face lies at 0.
    bar = bar.normalized();
    const double near = row + 0.15, far = row + 0.85;
    const double top = bar.bottom();  // the larger value
    // The front is painted last, over the edges it shares with the side and the upper face.
    face(pixels,
         {view.at(bar.right(), bar.top(), near), view.at(bar.right(), top, near),
          view.at(bar.right(), top, far), view.at(bar.right(), bar.top(), far)},
         colour.darker(135));
    face(pixels,
         {view.at(bar.left(), top, near), view.at(bar.right(), top, near), view.at(bar.right(), top, far),
          view.at(bar.left(), top, far)},
         colour.lighter(125));
    face(pixels,
         {view.at(bar.left(), bar.top(), near), view.at(bar.right(), bar.top(), near),
          view.at(bar.right(), top, near), view.at(bar.left(), top, near)},
         colour);
}

/// A line as a ribbon, an area as a slab.
void drawRibbon(const Canvas& pixels, const Oblique& view, const LineSeries& line, double row) {
    const QColor colour = line.area ? *line.area : line.stroke.colour;
    const bool second = line.onSecondAxis;
    const QList<QPointF>& points = line.points;
    // The base is matched to the points by index and its x is ignored. `value` gives a default
    // point beyond the end, so a base that is too short goes on at 0.
    const auto baseAt = [&](qsizetype index) {
        return line.base.isEmpty() ? 0.0 : line.base.value(index).y();
    };
    const double near = row + (line.area ? 0.2 : 0.3), far = row + (line.area ? 0.8 : 0.7);
    // Runs along the points and back along the base, which closes the shape at one depth.
    const auto outline = [&](double depth) {
        QPolygonF shape;
        for (const QPointF& point : points) shape << view.at(point.x(), point.y(), depth, second);
        for (qsizetype index = points.size() - 1; index >= 0; --index)
            shape << view.at(points[index].x(), baseAt(index), depth, second);
        return shape;
    };
    // A slab is built from its far side, then the strips over its upper edge, then its near side.
    // A plain line consists of the strips alone, so a single point leaves nothing to see.
    if (line.area) face(pixels, outline(far), colour.darker(125));
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        const QPointF a = points[index], b = points[index + 1];
        const bool rising = b.y() > a.y();
        face(pixels,
             {view.at(a.x(), a.y(), near, second), view.at(b.x(), b.y(), near, second),
              view.at(b.x(), b.y(), far, second), view.at(a.x(), a.y(), far, second)},
             rising ? colour.darker(115) : colour.lighter(115));
    }
    if (line.area) face(pixels, outline(near), colour);
}

}  // namespace

QRectF drawOblique(const Canvas& pixels, const Chart& chart, const Scales& scales, const QRectF& area) {
    // The bars stand side by side in the front row, and each line in a row of its own behind them, the first
    // furthest back.
    const int barRows = chart.bars.isEmpty() ? 0 : 1;
    const auto lines = static_cast<int>(chart.lines.size());
    const Oblique view(chart, scales, area, barRows + lines);
    drawWalls(pixels, view, scales.x, scales.y);

    QPainter& painter = pixels.painter();
    painter.save();
    // One pixel more on each side keeps the outlines that run along the area's edge.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    const bool categories = !chart.categories.isEmpty();
    // Counting the rows down paints from back to front. With bars and three lines, the lines take
    // rows 3, 2 and 1, and the bars follow in row 0; another order would let rear ribbons cover
    // nearer ones.
    for (int line = 0; line < lines; ++line)
        drawRibbon(pixels, view, drawnLine(chart.lines[line], categories), barRows + lines - 1 - line);
    for (const BarPiece& piece : barPieces(chart))
        drawBlock(pixels, view, QRectF(QPointF(piece.left, piece.from), QPointF(piece.right, piece.to)), 0,
                  chart.bars[piece.series].fill.colour);
    painter.restore();
    pixels.polyline({view.front().topLeft(), view.front().bottomLeft(), view.front().bottomRight()},
                    {colours::axis});
    return view.front();
}
