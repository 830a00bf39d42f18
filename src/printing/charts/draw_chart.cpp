#include "printing/charts/draw_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <map>

#include "core/number_format.h"
#include "printing/charts/legend.h"

// Qt Charts draws the lines, areas and pies. The bars are ours, since it can neither hatch in two colours nor
// group stacks, and so are the axes, whose texts it would cut short with "…".

namespace {

constexpr double margin = 8;
constexpr double labelGap = 5;
constexpr double lineHeight = 16;

TextStyle textStyle(Qt::Alignment align, double angle = 0) {
    return {.colour = colours::text, .align = align, .angle = angle};
}

bool usesSecondAxis(const Chart& chart) {
    return std::ranges::any_of(chart.lines, &LineSeries::onSecondAxis);
}

struct Scales {
    explicit Scales(const Chart& chart)
        : x(horizontalScale(chart)), y(valueScale(chart)), secondY(secondValueScale(chart)) {}
    AxisScale x, y, secondY;
};

QList<LegendEntry> legendOf(const Chart& chart) {
    QList<LegendEntry> entries;
    for (const BarSeries& bar : chart.bars) entries << LegendEntry{bar.name, bar.fill};
    for (const LineSeries& line : chart.lines)
        entries << LegendEntry{line.name, line.area ? std::optional(Fill{*line.area}) : std::nullopt,
                               line.stroke};
    for (const PieSlice& slice : chart.slices) entries << LegendEntry{slice.name, Fill{slice.colour}};
    entries.removeIf([](const LegendEntry& entry) { return entry.name.isEmpty(); });
    return entries;
}

/// Draws title and legend, and gives the room that is left.
QRectF drawHead(const Canvas& pixels, const Chart& chart) {
    QRectF room = pixels.area().adjusted(margin, margin, -margin, -margin);
    if (!chart.title.isEmpty()) {
        const TextStyle style{.size = 10, .bold = true, .colour = colours::text, .align = Qt::AlignHCenter};
        pixels.paragraph(room, chart.title, style);
        room.adjust(0, pixels.textSize(chart.title, style, room.width()).height() + 2, 0, 0);
    }
    if (chart.legend) room.adjust(0, drawLegend(pixels.part(room), legendOf(chart)), 0, 0);
    return room.adjusted(0, margin, 0, 0);
}

double widestLabel(const Canvas& pixels, const AxisScale& scale) {
    return std::max(pixels.textSize(scale.label(0)).width(),
                    pixels.textSize(scale.label(scale.divisions)).width());
}

/// Thickness of an axis title that is wrapped to `length`.
double titleRoom(const Canvas& pixels, const Axis& axis, double length) {
    return axis.title.isEmpty() ? 0 : pixels.textSize(axis.title, {}, length).height() + labelGap;
}

/// Category names shrink until their longest word fits under its bars.
TextStyle categoryStyle(const Canvas& pixels, const Chart& chart, double width) {
    TextStyle style = textStyle(Qt::AlignHCenter | Qt::AlignTop);
    for (const QString& name : chart.categories)
        while (style.size > 6 && pixels.textSize(name, style, width).width() > width) style.size -= 0.5;
    return style;
}

double categoryWidth(const Chart& chart, const QRectF& plot) {
    return std::max(1.0,
                    plot.width() / static_cast<double>(std::max<qsizetype>(1, chart.categories.size())) - 2);
}

QRectF plotArea(const Canvas& pixels, const Chart& chart, const Scales& scales, QRectF room) {
    const auto side = [&](const Axis& axis, const AxisScale& scale) {
        return titleRoom(pixels, axis, room.height()) + widestLabel(pixels, scale) + labelGap;
    };
    const double right =
        usesSecondAxis(chart) ? side(chart.secondY, scales.secondY) : widestLabel(pixels, scales.x) / 2;
    room.adjust(std::max(side(chart.y, scales.y), chart.leftRoom), 0, -std::max(right, chart.rightRoom), 0);
    if (!chart.xLabels) return {room.topLeft(), room.size().expandedTo({1, 1})};
    double labels = chart.categories.isEmpty() ? lineHeight : 0;
    const double width = categoryWidth(chart, room);
    const TextStyle style = categoryStyle(pixels, chart, width);
    for (const QString& name : chart.categories)
        labels = std::max(labels, pixels.textSize(name, style, width).height());
    room.adjust(0, 0, 0, -labels - labelGap - titleRoom(pixels, chart.x, room.width()));
    return {room.topLeft(), room.size().expandedTo({1, 1})};
}

/// Every how many steps a label fits, when each needs `need` pixels of `length`.
int labelStride(const AxisScale& scale, double length, double need) {
    return std::max(1, static_cast<int>(std::ceil(need * scale.divisions / length)));
}

void drawValueTexts(const Canvas& pixels, const Axis& axis, const AxisScale& scale, const QRectF& plot,
                    const QRectF& room, bool atRight) {
    const TextStyle style = textStyle((atRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    const double x = atRight ? plot.right() + labelGap : plot.left() - labelGap;
    for (int step = 0; step <= scale.divisions; step += labelStride(scale, plot.height(), 13))
        pixels.text({x, plot.bottom() - plot.height() * step / scale.divisions}, scale.label(step), style);

    QPainter& painter = pixels.painter();
    const double thickness = titleRoom(pixels, axis, room.height()) - labelGap;
    painter.save();
    painter.translate(atRight ? room.right() - thickness : room.left(),
                      plot.center().y() + room.height() / 2);
    painter.rotate(-90);
    pixels.paragraph({0, 0, room.height(), thickness}, axis.title, textStyle(Qt::AlignCenter));
    painter.restore();
}

void drawHorizontalTexts(const Canvas& pixels, const Chart& chart, const AxisScale& scale, const QRectF& plot,
                         const QRectF& room) {
    const double top = plot.bottom() + labelGap;
    const auto x = [&](double step) { return plot.left() + plot.width() * step / scale.divisions; };
    for (double tick : chart.xTicks)
        pixels.text({x((tick - scale.min) / scale.step()), top}, numberText(tick),
                    textStyle(Qt::AlignHCenter | Qt::AlignTop));
    for (const QPointF& mark : chart.xMarks) {
        const double at = x((mark.x() - scale.min) / scale.step());
        pixels.line({at, plot.bottom()}, {at, plot.bottom() - mark.y()}, {colours::axis});
    }
    if (chart.categories.isEmpty() && chart.xTicks.isEmpty()) {
        const int stride = labelStride(scale, plot.width(), widestLabel(pixels, scale) + labelGap);
        for (int step = 0; step <= scale.divisions; step += stride)
            pixels.text({x(step), top}, scale.label(step), textStyle(Qt::AlignHCenter | Qt::AlignTop));
    }
    const double width = categoryWidth(chart, plot);
    const TextStyle style = categoryStyle(pixels, chart, width);
    for (int index = 0; index < chart.categories.size(); ++index)
        pixels.paragraph({x(index) + 1, top, width, lineHeight}, chart.categories[index], style);
    pixels.paragraph({plot.left(), top, plot.width(), room.bottom() - top}, chart.x.title,
                     textStyle(Qt::AlignHCenter | Qt::AlignBottom));
}

/// A chart of Qt's that is nothing but its plot area.
class Plot {
public:
    Plot() {
        scene_.addItem(chart_);
        chart_->legend()->hide();
        chart_->setBackgroundVisible(false);
        chart_->setMargins({});
    }

    QValueAxis* addAxis(const AxisScale& scale, Qt::Alignment side) {
        auto* axis = new QValueAxis;
        axis->setRange(scale.min, scale.max);
        axis->setVisible(false);
        chart_->addAxis(axis, side);
        return axis;
    }

    void add(QAbstractSeries* series, std::initializer_list<QAbstractAxis*> axes = {}) {
        chart_->addSeries(series);
        for (QAbstractAxis* axis : axes) series->attachAxis(axis);
    }

    void draw(QPainter& painter, const QRectF& plot) {
        const QRectF whole = plot.adjusted(-margin, -margin, margin, margin);
        chart_->resize(whole.size());
        chart_->setPlotArea({QPointF(margin, margin), plot.size()});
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
    points.removeIf([](QPointF point) { return !std::isfinite(point.x() + point.y()); });
    auto* series = new Series;
    series->replace(points);
    return series;
}

void addLine(Plot& plot, const LineSeries& line, QAbstractAxis* x, QAbstractAxis* y) {
    if (line.points.isEmpty()) return;
    if (line.area) {
        const QList<QPointF> zero{{line.points.first().x(), 0}, {line.points.last().x(), 0}};
        auto* area = new QAreaSeries(seriesThrough<QLineSeries>(line.points),
                                     seriesThrough<QLineSeries>(line.base.isEmpty() ? zero : line.base));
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
    const auto forEachLine = [](const AxisScale& scale, const auto& draw) {
        for (int index = 0; index <= scale.divisions * scale.subdivisions; ++index)
            draw(scale.min + scale.step() * index / scale.subdivisions,
                 Stroke{colours::grid, 1, index % scale.subdivisions ? Qt::DotLine : Qt::SolidLine});
    };
    forEachLine(scales.y, [&](double y, const Stroke& stroke) {
        plot.line({scales.x.min, y}, {scales.x.max, y}, stroke);
    });
    for (double x : chart.xTicks) plot.line({x, scales.y.min}, {x, scales.y.max}, {colours::grid});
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
    QValueAxis* secondY = plot.addAxis(scales.secondY, Qt::AlignRight);
    for (const LineSeries& line : chart.lines) addLine(plot, line, x, line.onSecondAxis ? secondY : y);
    plot.draw(painter, area);
}

void drawPie(QPainter& painter, const Chart& chart, const QRectF& area) {
    auto* pie = new QPieSeries;
    pie->setPieSize(0.96);
    pie->setPieStartAngle(chart.pieStart);
    pie->setPieEndAngle(chart.pieStart + 360);
    for (const PieSlice& slice : chart.slices)
        if (slice.value > 0 && std::isfinite(slice.value))
            pie->append({}, slice.value)->setBrush(slice.colour);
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

QRectF rectOf(const BarPiece& piece) {
    return QRectF(QPointF(piece.left, piece.from), QPointF(piece.right, piece.to)).normalized();
}

}  // namespace

Canvas drawChart(const Canvas& canvas, const Chart& chart) {
    QPainter& painter = canvas.painter();
    const Canvas pixels(painter, canvas.area());
    const QRectF room = drawHead(pixels, chart);
    if (!chart.slices.isEmpty()) {
        drawPie(painter, chart, room);
        return pixels.part(room);
    }

    const Scales scales(chart);
    const QRectF area = plotArea(pixels, chart, scales, room);
    const Canvas plot =
        pixels.part(area).scaled({scales.x.min, scales.x.max, scales.y.max, scales.y.min}).clipped();
    for (const QPointF& band : chart.xBands)
        plot.box(QRectF(QPointF(band.x(), scales.y.min), QPointF(band.y(), scales.y.max)).normalized(),
                 Fill{chart.bandColour}, noStroke);
    drawGrid(plot, chart, scales);
    for (const BarPiece& piece : barPieces(chart))
        plot.box(rectOf(piece), chart.bars[piece.series].fill, chart.bars[piece.series].edge);
    plot.line({scales.x.min, 0}, {scales.x.max, 0}, {colours::axis});
    drawLines(painter, chart, scales, area);
    pixels.polyline({area.topLeft(), area.bottomLeft(), area.bottomRight()}, {colours::axis});

    drawValueTexts(pixels, chart.y, scales.y, area, room, false);
    if (usesSecondAxis(chart)) {
        pixels.line(area.topRight(), area.bottomRight(), {colours::axis});
        drawValueTexts(pixels, chart.secondY, scales.secondY, area, room, true);
    }
    if (chart.xLabels) drawHorizontalTexts(pixels, chart, scales.x, area, room);
    return plot;
}

void drawBarSums(const Canvas& plot, const Chart& chart, const std::function<QString(double)>& sumText) {
    struct Bar {
        double width = 0;
        double top = 0;
        double sum = 0;
    };
    std::map<double, Bar> bars;  // by their middle
    for (const BarPiece& piece : barPieces(chart)) {
        Bar& bar = bars[(piece.left + piece.right) / 2];
        bar = {piece.right - piece.left, std::max(bar.top, piece.to), bar.sum + piece.to - piece.from};
    }
    const Canvas pixels = plot.inPixels();
    const TextStyle style{.colour = colours::text, .align = Qt::AlignHCenter | Qt::AlignBottom};
    for (const auto& [middle, bar] : bars) {
        const QPointF top = plot.mapping().toPixels(QPointF(middle, bar.top));
        const QString text = sumText(bar.sum);
        const bool fits = plot.textSize(text, style).width() <= bar.width * 1.1;
        if (fits && plot.area().adjusted(0, -1, 0, 1).contains(top)) pixels.text(top, text, style, {0, -2});
    }
}

std::optional<BarPiece> barAt(const Chart& chart, QPointF point) {
    for (const BarPiece& piece : barPieces(chart))
        if (rectOf(piece).contains(point)) return piece;
    return std::nullopt;
}
