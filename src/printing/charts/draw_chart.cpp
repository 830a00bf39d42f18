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

TextStyle styleOf(const ChartFont& font, Qt::Alignment align) {
    TextStyle style = textStyle(align);
    if (font.size > 0) style.size = font.size;
    style.bold = font.bold;
    style.italic = font.italic;
    style.underline = font.underline;
    style.struck = font.struck;
    style.family = font.family;
    return style;
}

/// A text of the chart at its own size, where it has one.
TextStyle sized(const Chart& chart, TextStyle style) {
    if (chart.textSize > 0) style.size = chart.textSize;
    return style;
}

/// The style of a value axis' title and unit.
TextStyle valueTitleStyle(const Chart& chart, Qt::Alignment align) {
    TextStyle style = textStyle(align);
    if (chart.valueTitleSize > 0) style.size = chart.valueTitleSize;
    return style;
}

/// The style of the value and category labels.
TextStyle labelStyle(const Chart& chart, Qt::Alignment align) {
    return chart.labelFont ? styleOf(*chart.labelFont, align) : sized(chart, textStyle(align));
}

bool usesSecondAxis(const Chart& chart) {
    return chart.showSecondAxis || std::ranges::any_of(chart.lines, &LineSeries::onSecondAxis);
}

/// A category name as it stands under the plot.
QString shownCategory(const Chart& chart, const QString& name) {
    if (chart.categoryLabels != LabelOrientation::Vertical) return name;
    QStringList letters;
    for (const QChar letter : name) letters << QString(letter);
    return letters.join('\n');
}

double categoryAngle(const Chart& chart) {
    switch (chart.categoryLabels) {
        case LabelOrientation::Up: return 90;
        case LabelOrientation::Down: return -90;
        default: return 0;
    }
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
    if (!chart.pies.isEmpty())
        for (const PieSlice& slice : chart.pies.first().slices)
            entries << LegendEntry{slice.name, Fill{slice.colour}};
    entries.removeIf([](const LegendEntry& entry) { return entry.name.isEmpty(); });
    return entries;
}

/// Draws a legend where its template puts it, and gives the room that it leaves for the plot.
QRectF placeLegend(const Canvas& pixels, QRectF room, const QList<LegendEntry>& entries,
                   const LegendLayout& layout) {
    using enum LegendPlace;
    const LegendLook look{styleOf(layout.font, layout.align), layout.column, layout.wrap, layout.ground};
    const bool side = layout.place == Left || layout.place == Right;
    const double most = side || layout.column ? room.width() / 3 : room.width();
    const QSizeF size = legendSize(pixels, entries, look, most).boundedTo(room.size());
    QRectF box({}, size);
    switch (layout.place) {
        case Top: box.moveTopLeft({room.center().x() - size.width() / 2, room.top()}); break;
        case TopLeft: box.moveTopLeft(room.topLeft()); break;
        case TopRight: box.moveTopRight(room.topRight()); break;
        case Bottom: box.moveBottomLeft({room.center().x() - size.width() / 2, room.bottom()}); break;
        case BottomLeft: box.moveBottomLeft(room.bottomLeft()); break;
        case BottomRight: box.moveBottomRight(room.bottomRight()); break;
        case Left: box.moveTopLeft({room.left(), room.center().y() - size.height() / 2}); break;
        case Right: box.moveTopRight({room.right(), room.center().y() - size.height() / 2}); break;
        case Custom: {
            const QRectF whole = pixels.area();
            box = QRectF(whole.left() + layout.rect.left() * whole.width(),
                         whole.top() + layout.rect.top() * whole.height(),
                         layout.rect.width() * whole.width(), layout.rect.height() * whole.height());
            break;
        }
    }
    drawLegendIn(pixels, box, entries, look);
    switch (layout.place) {
        case Top:
        case TopLeft:
        case TopRight: room.setTop(box.bottom() + margin); break;
        case Bottom:
        case BottomLeft:
        case BottomRight: room.setBottom(box.top() - margin); break;
        case Left: room.setLeft(box.right() + margin); break;
        case Right: room.setRight(box.left() - margin); break;
        case Custom: break;
    }
    return room;
}

/// Draws title and legend, and gives the room that is left.
QRectF drawHead(const Canvas& pixels, const Chart& chart) {
    QRectF room = pixels.area().adjusted(margin, margin, -margin, -margin);
    if (!chart.title.isEmpty()) {
        const TextStyle style{.size = 10, .bold = true, .colour = colours::text, .align = Qt::AlignHCenter};
        pixels.paragraph(room, chart.title, style);
        room.adjust(0, pixels.textSize(chart.title, style, room.width()).height() + 2, 0, 0);
    }
    if (chart.legend && chart.legendLayout)
        room = placeLegend(pixels, room, legendOf(chart), *chart.legendLayout);
    else if (chart.legend)
        room.adjust(0, drawLegend(pixels.part(room), legendOf(chart), chart.textSize), 0, 0);
    room.adjust(0, margin, 0, 0);
    if (chart.plotRect) {
        const QRectF whole = pixels.area();
        const QRectF& part = *chart.plotRect;
        room = QRectF(whole.left() + part.left() * whole.width(), whole.top() + part.top() * whole.height(),
                      part.width() * whole.width(), part.height() * whole.height());
    }
    return room;
}

double widestLabel(const Canvas& pixels, const AxisScale& scale, const TextStyle& style = {}) {
    return std::max(pixels.textSize(scale.label(0), style).width(),
                    pixels.textSize(scale.label(scale.divisions), style).width());
}

/// Thickness of an axis title that is wrapped to `length`.
double titleRoom(const Canvas& pixels, const Axis& axis, double length, const TextStyle& style = {}) {
    return axis.title.isEmpty() || axis.titleAbove
               ? 0
               : pixels.textSize(axis.title, style, length).height() + labelGap;
}

/// How many categories a name may stand under: its own, and the blank ones on both sides of it, as many on
/// the one side as on the other. Beyond an end of the plot count as many as on the other side.
int categorySpan(const Chart& chart, int index) {
    const auto blanks = [&](int step) {
        int count = 0;
        for (int at = index + step; at >= 0 && at < chart.categories.size() && chart.categories[at].isEmpty();
             at += step)
            ++count;
        return count;
    };
    const int before = blanks(-1), after = blanks(1);
    const int side = index == 0                             ? after
                     : index == chart.categories.size() - 1 ? before
                                                            : std::min(before, after);
    return 2 * side + 1;
}

/// The room under `span` categories, each `width` wide.
double spanWidth(int span, double width) { return span * (width + 2) - 2; }

/// Category names shrink until their longest word fits under its bars.
TextStyle categoryStyle(const Canvas& pixels, const Chart& chart, double width) {
    TextStyle style = labelStyle(chart, Qt::AlignHCenter | Qt::AlignTop);
    if (chart.categoryLabels != LabelOrientation::Horizontal || chart.categoriesByLetters) return style;
    for (int index = 0; index < chart.categories.size(); ++index) {
        const QString& name = chart.categories[index];
        const double room = spanWidth(categorySpan(chart, index), width);
        while (style.size > 6 && pixels.textSize(name, style, room).width() > room) style.size -= 0.5;
    }
    return style;
}

/// The room of a category name that is broken by letters.
double letterRoom(const Chart& chart, double width) { return chart.barWidth.value_or(1) * (width + 2); }

/// The lines of a category name broken by letters: each as long as fits, looked for from the length of the
/// line before, and at least one letter long. A name whose first four letters do not fit is its index.
QStringList brokenByLetters(const Canvas& pixels, const TextStyle& style, const QString& name, int index,
                            double room) {
    const auto fits = [&](const QString& text) { return pixels.textSize(text, style).width() <= room; };
    if (fits(name)) return {name};
    if (!fits(name.left(4))) return {QString::number(index)};
    QStringList lines;
    QString rest = name, head = name.left(4);
    qsizetype length = 4;
    while (!rest.isEmpty()) {
        while (fits(head) && length < rest.size()) head = rest.left(++length);
        if (fits(rest)) {
            head = rest;
            rest.clear();
        } else {
            length = std::max<qsizetype>(1, length - 1);
            head = rest.left(length);
            rest = rest.mid(length);
        }
        lines << head;
    }
    return lines;
}

/// The height that a category name takes under the plot.
double categoryHeight(const Canvas& pixels, const Chart& chart, const TextStyle& style, const QString& name,
                      double width) {
    const QString shown = shownCategory(chart, name);
    if (categoryAngle(chart) != 0) return pixels.textSize(shown, style).width();
    return pixels.textSize(shown, style, chart.categoryLabels == LabelOrientation::Vertical ? 0 : width)
        .height();
}

double categoryWidth(const Chart& chart, const QRectF& plot) {
    return std::max(1.0,
                    plot.width() / static_cast<double>(std::max<qsizetype>(1, chart.categories.size())) - 2);
}

/// The room between a value axis and its labels: the gap, and the longest of its marks.
double valueLabelGap(const Chart& chart) {
    double longest = 0;
    for (const QPointF& mark : chart.yMarks) longest = std::max(longest, mark.y());
    return labelGap + longest;
}

QRectF plotArea(const Canvas& pixels, const Chart& chart, const Scales& scales, QRectF room) {
    const TextStyle label = labelStyle(chart, Qt::AlignRight);
    const auto side = [&](const Axis& axis, const AxisScale& scale) {
        return titleRoom(pixels, axis, room.height(), valueTitleStyle(chart, Qt::AlignCenter)) +
               widestLabel(pixels, scale, label) + valueLabelGap(chart);
    };
    const double right = usesSecondAxis(chart) ? side(chart.secondY, scales.secondY)
                                               : widestLabel(pixels, scales.x, sized(chart, {})) / 2;
    room.adjust(std::max(side(chart.y, scales.y), chart.leftRoom), 0, -std::max(right, chart.rightRoom), 0);
    if (chart.y.titleAbove && !chart.y.title.isEmpty())
        room.adjust(0, 2 * pixels.textSize(chart.y.title, valueTitleStyle(chart, Qt::AlignLeft)).height(), 0,
                    0);
    if (!chart.xLabels) return {room.topLeft(), room.size().expandedTo({1, 1})};
    double labels = chart.categories.isEmpty() ? lineHeight : 0;
    const double width = categoryWidth(chart, room);
    const TextStyle style = categoryStyle(pixels, chart, width);
    for (int index = 0; index < chart.categories.size(); ++index)
        labels =
            std::max(labels, chart.categoriesByLetters
                                 ? static_cast<double>(brokenByLetters(pixels, style, chart.categories[index],
                                                                       index, letterRoom(chart, width))
                                                           .size()) *
                                       pixels.textSize("Åg", style).height()
                                 : categoryHeight(pixels, chart, style, chart.categories[index],
                                                  spanWidth(categorySpan(chart, index), width)));
    room.adjust(0, 0, 0, -labels - labelGap - titleRoom(pixels, chart.x, room.width(), sized(chart, {})));
    return {room.topLeft(), room.size().expandedTo({1, 1})};
}

/// Every how many steps a label fits, when each needs `need` pixels of `length`.
int labelStride(const AxisScale& scale, double length, double need) {
    return std::max(1, static_cast<int>(std::ceil(need * scale.divisions / length)));
}

void drawValueTexts(const Canvas& pixels, const Chart& chart, const Axis& axis, const AxisScale& scale,
                    const QRectF& plot, const QRectF& room, bool atRight) {
    const TextStyle style = labelStyle(chart, (atRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    const double x = atRight ? plot.right() + valueLabelGap(chart) : plot.left() - valueLabelGap(chart);
    const int stride = labelStride(scale, plot.height(), 13);
    const auto labelled = [&](int step) {
        if (!(scale.labelledEvery > 0)) return step % stride == 0;
        const double value = scale.min + scale.step() * step;
        return std::abs(std::remainder(value, scale.labelledEvery)) < 1e-6 * scale.labelledEvery;
    };
    for (int step = 0; step <= scale.divisions; ++step)
        if (chart.valueLabels && labelled(step))
            pixels.text({x, plot.bottom() - plot.height() * step / scale.divisions}, scale.label(step),
                        style);

    QPainter& painter = pixels.painter();
    const TextStyle titleStyle = valueTitleStyle(chart, Qt::AlignCenter);
    const double thickness = titleRoom(pixels, axis, room.height(), titleStyle) - labelGap;
    if (axis.titleAbove) {
        const TextStyle above = valueTitleStyle(chart, Qt::AlignLeft | Qt::AlignTop);
        pixels.text({plot.left(), plot.top() - 2 * pixels.textSize(axis.title, above).height()}, axis.title,
                    above);
    } else {
        painter.save();
        painter.translate(atRight ? room.right() - thickness : room.left(),
                          plot.center().y() + room.height() / 2);
        painter.rotate(-90);
        pixels.paragraph({0, 0, room.height(), thickness}, axis.title, titleStyle);
        painter.restore();
    }
    if (!axis.unit.isEmpty()) {
        const double y = plot.bottom() - plot.height() * (axis.unitAt - scale.min) / (scale.max - scale.min);
        pixels.text({room.left(), y}, axis.unit, valueTitleStyle(chart, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

void drawHorizontalTexts(const Canvas& pixels, const Chart& chart, const AxisScale& scale, const QRectF& plot,
                         const QRectF& room) {
    const double top = plot.bottom() + labelGap;
    const auto x = [&](double step) { return plot.left() + plot.width() * step / scale.divisions; };
    // Every tick labelled where the widest label fits between two ticks, else every second, third...
    const auto tickAt = [&](int index) { return x((chart.xTicks[index] - scale.min) / scale.step()); };
    const TextStyle tickStyle = sized(chart, textStyle(Qt::AlignHCenter | Qt::AlignTop));
    double widest = 0, closest = plot.width();
    for (int index = 0; index < chart.xTicks.size(); ++index) {
        widest = std::max(widest, pixels.textSize(numberText(chart.xTicks[index]), tickStyle).width());
        if (index > 0) closest = std::min(closest, std::abs(tickAt(index) - tickAt(index - 1)));
    }
    const int tickStride =
        closest > 0 ? std::max(1, static_cast<int>(std::ceil((widest + labelGap) / closest))) : 1;
    for (int index = 0; index < chart.xTicks.size(); index += tickStride)
        pixels.text({tickAt(index), top}, numberText(chart.xTicks[index]), tickStyle);
    for (const QPointF& mark : chart.xMarks) {
        const double at = x((mark.x() - scale.min) / scale.step());
        pixels.line({at, plot.bottom()}, {at, plot.bottom() - mark.y()}, {chart.xMarkColour});
    }
    if (chart.categories.isEmpty() && chart.xTicks.isEmpty()) {
        const int stride =
            labelStride(scale, plot.width(), widestLabel(pixels, scale, sized(chart, {})) + labelGap);
        for (int step = 0; step <= scale.divisions; step += stride)
            pixels.text({x(step), top}, scale.label(step),
                        labelStyle(chart, Qt::AlignHCenter | Qt::AlignTop));
    }
    const double width = categoryWidth(chart, plot);
    const TextStyle style = categoryStyle(pixels, chart, width);
    const double angle = categoryAngle(chart);
    for (int index = 0; index < chart.categories.size(); ++index) {
        const QString name = shownCategory(chart, chart.categories[index]);
        if (chart.categoriesByLetters) {
            const double room = letterRoom(chart, width);
            const double left = x(index + 0.5) - room / 2;
            const QStringList lines = brokenByLetters(pixels, style, name, index, room);
            const double height = pixels.textSize("Åg", style).height();
            TextStyle line = style;
            line.align = Qt::AlignLeft | Qt::AlignTop;
            if (lines.size() == 1 && lines.first() == name) {
                pixels.text({x(index + 0.5), top}, name, style);
                continue;
            }
            for (qsizetype at = 0; at < lines.size(); ++at)
                pixels.text({left, top + height * static_cast<double>(at)}, lines[at], line);
            continue;
        }
        if (angle != 0) {
            TextStyle turned = style;
            turned.angle = angle;
            turned.align = (angle > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            pixels.text({x(index + 0.5), top}, name, turned);
        } else {
            const int span = categorySpan(chart, index);
            const double room = spanWidth(span, width);
            const double height =
                chart.labelFont ? categoryHeight(pixels, chart, style, name, room) : lineHeight;
            pixels.paragraph({x(index - span / 2) + 1, top, room, height}, name, style);
        }
    }
    pixels.paragraph({plot.left(), top, plot.width(), room.bottom() - top}, chart.x.title,
                     sized(chart, textStyle(Qt::AlignHCenter | Qt::AlignBottom)));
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

/// A step line holds each value over its category, or until the next point's x.
QList<QPointF> stepped(const QList<QPointF>& points, bool categories) {
    QList<QPointF> steps;
    for (qsizetype index = 0; index < points.size(); ++index) {
        const QPointF& point = points[index];
        const double from = categories ? point.x() - 0.5 : point.x();
        const double to = categories                  ? point.x() + 0.5
                          : index + 1 < points.size() ? points[index + 1].x()
                                                      : point.x();
        steps << QPointF(from, point.y()) << QPointF(to, point.y());
    }
    return steps;
}

/// The line as it is drawn.
LineSeries drawnLine(const LineSeries& line, bool categories) {
    if (!line.steps) return line;
    LineSeries drawn = line;
    drawn.points = stepped(line.points, categories);
    if (!line.base.isEmpty()) drawn.base = stepped(line.base, categories);
    return drawn;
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
    const Stroke major{chart.gridColour, chart.gridWidth};
    const Stroke minor =
        chart.minorGridColour ? Stroke{*chart.minorGridColour} : Stroke{chart.gridColour, 1, Qt::DotLine};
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
        if (slice.value <= 0 || !std::isfinite(slice.value)) continue;
        QPieSlice* added = pie->append({}, slice.value);
        added->setBrush(slice.colour);
        if (slice.edge) added->setPen(QPen(*slice.edge, 0.7));
    }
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
    const double nameHeight = pixels.textSize("Åg", style).height() + labelGap;
    int bestColumns = 1;
    double bestSide = 0;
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
        const double side = std::max(1.0, std::min(cell.width(), cell.height() - nameHeight) - 2 * labelGap);
        const QRectF disc(cell.center().x() - side / 2, cell.top() + labelGap, side, side);
        drawPie(pixels.painter(), chart, chart.pies[index].slices, disc);
        pixels.paragraph({cell.left(), disc.bottom() + labelGap, cell.width(), nameHeight},
                         chart.pies[index].name, style);
    }
}

/// A plot seen obliquely: the front plane holds the axes' values, and each series row lies a step behind.
class Oblique {
public:
    Oblique(const Chart& chart, const Scales& scales, const QRectF& area, int rows)
        : rows_(std::max(rows, 1)) {
        const double side = std::min(area.width(), area.height());
        const double depth = std::clamp(side * 0.06 * rows_, 10.0, side * 0.3);
        shift_ = QPointF(depth * 0.8, -depth * 0.6);
        front_ = area.adjusted(0, -shift_.y(), -shift_.x(), 0);
        const auto mapping = [&](const AxisScale& y) {
            return Mapping(front_, {scales.x.min, scales.x.max, y.max, y.min});
        };
        first_ = mapping(scales.y);
        second_ = usesSecondAxis(chart) ? mapping(scales.secondY) : first_;
    }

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
    bar = bar.normalized();
    const double near = row + 0.15, far = row + 0.85;
    const double top = bar.bottom();  // the larger value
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
    const auto baseAt = [&](qsizetype index) {
        return line.base.isEmpty() ? 0.0 : line.base.value(index).y();
    };
    const double near = row + (line.area ? 0.2 : 0.3), far = row + (line.area ? 0.8 : 0.7);
    const auto outline = [&](double depth) {
        QPolygonF shape;
        for (const QPointF& point : points) shape << view.at(point.x(), point.y(), depth, second);
        for (qsizetype index = points.size() - 1; index >= 0; --index)
            shape << view.at(points[index].x(), baseAt(index), depth, second);
        return shape;
    };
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

/// Draws the plot in an oblique projection, and gives its front plane.
QRectF drawOblique(const Canvas& pixels, const Chart& chart, const Scales& scales, const QRectF& area) {
    // The bars stand side by side in the front row, and each line in a row of its own behind them, the first
    // furthest back.
    const int barRows = chart.bars.isEmpty() ? 0 : 1;
    const auto lines = static_cast<int>(chart.lines.size());
    const Oblique view(chart, scales, area, barRows + lines);
    drawWalls(pixels, view, scales.x, scales.y);

    QPainter& painter = pixels.painter();
    painter.save();
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    const bool categories = !chart.categories.isEmpty();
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

QRectF rectOf(const BarPiece& piece) {
    return QRectF(QPointF(piece.left, piece.from), QPointF(piece.right, piece.to)).normalized();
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
    QRectF area = plotArea(pixels, chart, scales, room);
    if (chart.frame) {
        const auto low = [](double reach, double min) { return reach < min ? reach : min; };
        area = Mapping(canvas.area(), *chart.frame)
                   .toPixels(QRectF(QPointF(low(chart.reach.x(), scales.x.min), scales.y.max),
                                    QPointF(scales.x.max, low(chart.reach.y(), scales.y.min))));
    }
    if (chart.threeD) {
        const QRectF front = drawOblique(pixels, chart, scales, area);
        drawValueTexts(pixels, chart, chart.y, scales.y, front, room, false);
        if (usesSecondAxis(chart))
            drawValueTexts(pixels, chart, chart.secondY, scales.secondY,
                           front.translated(area.right() - front.right(), 0), room, true);
        if (chart.xLabels) drawHorizontalTexts(pixels, chart, scales.x, front, room);
        return pixels.part(front).scaled({scales.x.min, scales.x.max, scales.y.max, scales.y.min});
    }
    // The lines may reach below the axes; the grid, frame and numbers keep to the axes' own part.
    const QRectF reached = area;
    Scales lineScales = scales;
    if (chart.reach.x() < scales.x.min) {
        lineScales.x.min = chart.reach.x();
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
    for (const BarPiece& piece : barPieces(chart))
        plot.box(rectOf(piece), chart.bars[piece.series].fill, chart.bars[piece.series].edge);
    plot.line({scales.x.min, 0}, {scales.x.max, 0}, {colours::axis});
    drawLines(painter, chart, lineScales, reached);
    pixels.polyline({area.topLeft(), area.bottomLeft(), area.bottomRight()}, {colours::axis});
    if (chart.rightAxisLine) pixels.line(area.topRight(), area.bottomRight(), {colours::axis});
    if (chart.categoryEdgeTicks)
        for (qsizetype edge = 0; edge <= chart.categories.size(); ++edge) {
            const double x =
                area.left() + area.width() * static_cast<double>(edge) /
                                  static_cast<double>(std::max<qsizetype>(1, chart.categories.size()));
            pixels.line({x, area.bottom()}, {x, area.bottom() + area.height() / 100}, {colours::axis});
        }
    const bool mirrored = usesSecondAxis(chart) && !chart.secondY.scale;
    for (const QPointF& mark : chart.yMarks) {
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
    if (chart.xLabels) drawHorizontalTexts(pixels, chart, scales.x, area, room);
    if (reached == area) return plot;
    return pixels.part(reached)
        .scaled({lineScales.x.min, lineScales.x.max, lineScales.y.max, lineScales.y.min})
        .clipped();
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
        if (!fits || !plot.area().adjusted(0, -1, 0, 1).contains(top)) continue;
        const QSizeF size = pixels.textSize(text, style);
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

std::optional<BarPiece> barAt(const Chart& chart, QPointF point) {
    // The piece drawn last is the one on top.
    const QList<BarPiece> pieces = barPieces(chart);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        if (rectOf(*piece).contains(point)) return *piece;
    return std::nullopt;
}
