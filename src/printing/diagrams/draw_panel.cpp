/*
 * Draws one panel on a canvas that takes the plot's values, and returns the pixel positions and
 * values for the read-out. drawPanel sets the order: bands and curves interleaved, then edge
 * marks, then the bars along the axes. Curves and filled bands get their outlines from linesOf, so
 * a band's edge follows the curve it belongs to. The two traces of a band, and a curve's trace and
 * its drawnAs, are read by the same index and must hold the same classes.
 */
#include "printing/diagrams/draw_panel.h"

#include "core/number_format.h"

namespace {

/// One line for each unbroken stretch of classes.
QList<QPolygonF> linesOf(const Trace& trace, bool steps) {
    QList<QPolygonF> lines;
    for (const TracePoint& point : trace) {
        // The exact comparison works because a class takes its start unchanged from the end of the
        // one before. Classes from 0 to 0.1, 0.1 to 0.3 and 0.5 to 0.6 give two lines.
        if (lines.isEmpty() || lines.last().last().x() != point.from)
            lines << QPolygonF{QPointF(point.from, point.before)};
        // In steps the line first rises at the class's start; without this point it slopes across
        // the class to its value.
        if (steps) lines.last() << QPointF(point.from, point.value);
        lines.last() << QPointF(point.to, point.value);
    }
    return lines;
}

QColor faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

void drawBand(const Canvas& plot, const Band& band, bool steps) {
    if (band.ruled) {
        for (qsizetype index = 0; index < band.first.size(); ++index) {
            const double x = band.first[index].to;
            plot.line({x, band.first[index].value}, {x, band.second[index].value}, {band.colour, 0.8});
        }
        return;
    }
    if (band.sliced) {
        for (qsizetype index = 0; index < band.first.size(); ++index) {
            const auto [low, high] = std::minmax(band.first[index].value, band.second[index].value);
            const double from = band.first[index].from, to = band.first[index].to;
            // A larger value is higher up, so the rectangle from top to bottom has a negative
            // height until it is normalized.
            for (const auto& [bottom, top] : kelvinSlices(low, high))
                plot.box(QRectF(QPointF(from, top), QPointF(to, bottom)).normalized(), {band.colour});
        }
        return;
    }
    const QList<QPolygonF> out = linesOf(band.first, steps);
    QList<QPolygonF> back = linesOf(band.second, steps);
    // The first edge runs from cold to warm and the second is turned round, so that the outline
    // closes without crossing itself. Both edges must break at the same gaps, as their stretches
    // are paired by index.
    for (qsizetype index = 0; index < out.size(); ++index) {
        std::ranges::reverse(back[index]);
        plot.polygon(out[index] + back[index], fillOf(band));
    }
}

void drawMark(const Canvas& plot, const EdgeMark& mark) {
    const Canvas pixels = plot.inPixels();
    const bool left = mark.edge == Qt::LeftEdge;
    if (mark.reach > 0) {
        const double x = left ? plot.area().left() : plot.area().right();
        const auto y = [&](double value) {
            // Limiting the ends to the plot cuts a bar that reaches past the scale.
            return std::clamp(plot.mapping().toPixels(QPointF(0, value)).y(), plot.area().top(),
                              plot.area().bottom());
        };
        pixels.line({x, y(mark.value - mark.reach)}, {x, y(mark.value + mark.reach)}, {mark.colour, 3});
        return;
    }
    // An open arrowhead pointing into the plot from beyond its edge, three hundredths of the width long and
    // its spread to either side, wherever its value lies.
    const double from = plot.mapping().toUser(plot.area().topLeft()).x(),
                 to = plot.mapping().toUser(plot.area().topRight()).x();
    // The edge is read back from the mapping because the axis need not start at 0. From 0.4 to 1
    // the left arrowhead reaches from 0.382 to its tip at 0.4.
    const double edge = left ? from : to, back = edge + (left ? -0.03 : 0.03) * (to - from);
    for (double side : {mark.spread, -mark.spread})
        plot.line({edge, mark.value}, {back, mark.value + side}, {mark.colour, 1});
    if (mark.labelled) {
        const QPointF top(plot.area().left() + 0.95 * plot.area().width(),
                          plot.mapping().toPixels(QPointF(0, mark.value + mark.labelAbove)).y());
        pixels.text(
            top, edgeMarkText(mark.value),
            {.size = 8, .bold = true, .colour = colours::text, .align = Qt::AlignHCenter | Qt::AlignTop});
    }
}

Canvas inPercent(const Canvas& plot) {
    const auto x = [&](QPointF pixel) { return plot.mapping().toUser(pixel).x(); };
    // The horizontal range is kept and only the vertical one becomes 0 to 100, so curves on the
    // right axis stay in line with the classes of the others.
    return plot.scaled({x(plot.area().topLeft()), x(plot.area().topRight()), 100, 0});
}

}  // namespace

Fill fillOf(const Band& band) { return {faded(band.colour, band.ruled ? 110 : 40)}; }

// Cuts at whole degrees and leaves 0.1 free on either side of a cut. From 19.4 to 21.6 the slices
// are 19.4 to 19.9, 20.1 to 20.9 and 21.1 to 21.6.
QList<std::pair<double, double>> kelvinSlices(double low, double high) {
    if (high - low <= 0.001) return {{low, high}};  // one flat box
    QList<std::pair<double, double>> slices;
    for (double k = std::floor(low); k <= high; ++k) {
        if (k + 1 > high)
            slices.append({std::max(low, k + 0.1), high});
        else if (k > low)
            slices.append({k + 0.1, k + 0.9});
        else if (k + 1 > low)
            slices.append({low, k + 0.9});
    }
    return slices;
}

// Halves go up, below zero as well: 21.25 becomes 21.3 and -0.25 becomes -0.2.
QString edgeMarkText(double value) { return numberText(std::floor(value * 10 + 0.5) / 10); }

QList<CurveReading> drawPanel(const Canvas& plot, const Panel& panel, bool steps) {
    const auto drawBandsOver = [&](qsizetype curves) {
        // The count must match exactly, so a band set to follow more curves than the panel has is
        // not drawn.
        for (const Band& band : panel.bands)
            if (band.overCurves == curves) drawBand(plot, band, steps);
    };
    drawBandsOver(0);
    const Canvas pixels = plot.inPixels();
    for (const Segment& line : panel.lines)
        pixels.line(plot.mapping().toPixels(line.from), plot.mapping().toPixels(line.to), line.stroke);
    QList<CurveReading> readings;
    for (qsizetype drawn = 0; drawn < panel.curves.size(); ++drawn) {
        if (drawn > 0) drawBandsOver(drawn);
        const Curve& curve = panel.curves[drawn];
        const Canvas canvas = curve.onSecondAxis ? inPercent(plot) : plot;
        const bool stepped = curve.steps.value_or(steps);
        // Rises with a stroke of their own need separate lines for each class; otherwise a stretch
        // is one polyline.
        if (curve.shown && stepped && curve.rise) {
            for (const TracePoint& point : curve.drawn()) {
                canvas.line({point.from, point.before}, {point.from, point.value}, *curve.rise);
                canvas.line({point.from, point.value}, {point.to, point.value}, curve.stroke);
            }
        } else if (curve.shown) {
            for (const QPolygonF& line : linesOf(curve.drawn(), stepped)) canvas.polyline(line, curve.stroke);
        }
        // Hidden curves are read out too, which is how a band's edges get their values. The value
        // comes from the trace but the position from what is drawn: a curve at 21 raised by 0.2
        // reads 21 at the height of 21.2.
        for (qsizetype index = 0; curve.readOut && index < curve.trace.size(); ++index) {
            const TracePoint& point = curve.drawn()[index];
            readings << CurveReading{curve.name,
                                     curve.unit,
                                     curve.readOutColour.value_or(curve.stroke.colour),
                                     curve.readOutText,
                                     curve.trace[index].value,
                                     canvas.mapping().toPixels(QPointF(point.to, point.value)),
                                     canvas.mapping().toPixels(QPointF(point.from, 0)).x()};
        }
    }
    // Without curves the count would be 0 again and the bands drawn first would be drawn twice,
    // doubling their tint.
    if (!panel.curves.isEmpty()) drawBandsOver(panel.curves.size());
    for (const EdgeMark& mark : panel.marks) drawMark(plot, mark);
    // Half a percent of the plot's width wide, and no narrower than can be seen, outside the plot.
    const QRectF area = plot.area();
    // A plot 1000 pixels wide gets bars of 5, one of 400 gets the least width of 3.
    const double width = std::max(0.005 * area.width(), 3.0);
    if (panel.axisBar.isValid())
        plot.inPixels().box({area.left() - width, area.top(), width, area.height()}, {panel.axisBar});
    if (panel.secondAxisBar.isValid())
        plot.inPixels().box({area.right(), area.top(), width, area.height()}, {panel.secondAxisBar});
    return readings;
}
