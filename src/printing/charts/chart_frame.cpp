/*
 * Lays out and writes what surrounds a chart's plot: title, legend, axis labels and axis titles.
 * drawHead comes first and returns the room left; plotArea takes the space for the axis texts out
 * of that room and returns the plot; drawValueTexts and drawHorizontalTexts then write into the
 * space between the two. Measuring and drawing share the same helpers for styles, widths and gaps,
 * so a change to one side alone makes texts overlap or run out of their space.
 */
#include "printing/charts/chart_frame.h"

#include <cmath>

#include "core/number_format.h"
#include "printing/charts/legend.h"

namespace {
// Pixels kept for one line of labels under the plot where no category names are measured.
constexpr double lineHeight = 16;

TextStyle textStyle(Qt::Alignment align, double angle = 0) {
    return {.colour = colours::text, .align = align, .angle = angle};
}

TextStyle styleOf(const ChartFont& font, Qt::Alignment align) {
    TextStyle style = textStyle(align);
    // A size of 0 must not be passed on; it stands for the size that the style already has.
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
/// A category name as it stands under the plot.
QString shownCategory(const Chart& chart, const QString& name) {
    // Vertical names keep their letters upright, one per line: "Jan" becomes three lines.
    // Measuring and drawing both need this form.
    if (chart.categoryLabels != LabelOrientation::Vertical) return name;
    QStringList letters;
    for (const QChar letter : name) letters << QString(letter);
    return letters.join('\n');
}

double categoryAngle(const Chart& chart) {
    switch (chart.categoryLabels) {
        case LabelOrientation::Up: return 90;
        case LabelOrientation::Down: return -90;
        // Vertical names are not turned, so they get 0 like level ones; callers take anything but
        // 0 as a turned name.
        default: return 0;
    }
}

// Entries follow the order bars, lines, slices, pies, whatever the order of drawing.
QList<LegendEntry> legendOf(const Chart& chart) {
    QList<LegendEntry> entries;
    for (const BarSeries& bar : chart.bars) entries << LegendEntry{bar.name, bar.fill};
    // A line with an area gets both a fill and its stroke; a plain line has no fill.
    for (const LineSeries& line : chart.lines)
        entries << LegendEntry{line.name, line.area ? std::optional(Fill{*line.area}) : std::nullopt,
                               line.stroke};
    for (const PieSlice& slice : chart.slices) entries << LegendEntry{slice.name, Fill{slice.colour}};
    // Pies side by side share one set of names, so the first pie speaks for them all.
    if (!chart.pies.isEmpty())
        for (const PieSlice& slice : chart.pies.first().slices)
            entries << LegendEntry{slice.name, Fill{slice.colour}};
    // An empty name is how a series stays out of the legend, so this has to cover every kind of
    // entry.
    entries.removeIf([](const LegendEntry& entry) { return entry.name.isEmpty(); });
    return entries;
}

/// Draws a legend where its template puts it, and gives the room that it leaves for the plot.
QRectF placeLegend(const Canvas& pixels, QRectF room, const QList<LegendEntry>& entries,
                   const LegendLayout& layout) {
    using enum LegendPlace;
    // One look serves both the measuring and the drawing, so that the box fits the entries drawn
    // in it.
    const LegendLook look{styleOf(layout.font, layout.align), layout.column, layout.wrap, layout.ground};
    const bool side = layout.place == Left || layout.place == Right;
    // A legend beside the plot or in a column may take a third of the width, so that the plot
    // keeps the rest: 200 of 600 pixels.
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
        // The measured size is dropped here. The fractions count from the whole canvas, not from
        // the room that the title has left.
        case Custom: {
            const QRectF whole = pixels.area();
            box = QRectF(whole.left() + layout.rect.left() * whole.width(),
                         whole.top() + layout.rect.top() * whole.height(),
                         layout.rect.width() * whole.width(), layout.rect.height() * whole.height());
            break;
        }
    }
    drawLegendIn(pixels, box, entries, look);
    // The plot's room ends a margin away from the legend's actual box. A custom legend takes
    // nothing away, so the plot may share its place.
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
double widestLabel(const Canvas& pixels, const AxisScale& scale, const TextStyle& style = {}) {
    // With the same decimals on every label the ends are the longest: of -5 to 10 these are "-5"
    // and "10". The last one also carries `topSuffix`.
    double widest = std::max(pixels.textSize(scale.label(0), style).width(),
                             pixels.textSize(scale.label(scale.divisions), style).width());
    // Labels of their own decimals may be widest between the ends.
    if (scale.printDigits)
        for (int division = 1; division < scale.divisions; ++division)
            widest = std::max(widest, pixels.textSize(scale.label(division), style).width());
    return widest;
}

/// Thickness of an axis title that is wrapped to `length`.
double titleRoom(const Canvas& pixels, const Axis& axis, double length, const TextStyle& style = {}) {
    // The gap to the labels is included, and falls away with the title. drawValueTexts takes it
    // off again to get the bare thickness of the text.
    return axis.title.isEmpty() || axis.titleAbove
               ? 0
               : pixels.textSize(axis.title, style, length).height() + labelGap;
}

/// How many categories a name may stand under: its own, and the blank ones on both sides of it, as many on
/// the one side as on the other. Beyond an end of the plot count as many as on the other side.
int categorySpan(const Chart& chart, int index) {
    // Counts the empty names next to `index` in one direction, up to the first name or the end of
    // the list.
    const auto blanks = [&](int step) {
        int count = 0;
        for (int at = index + step; at >= 0 && at < chart.categories.size() && chart.categories[at].isEmpty();
             at += step)
            ++count;
        return count;
    };
    // With the names "", "Jan", "", "" the second has 1 blank before and 2 after, so it takes 1 on
    // each side and spans 3 categories. The count is always odd, which keeps the name centred on
    // its own category.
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
    // Turned, vertical and letter-broken names do not depend on a word fitting the width, so they
    // keep their size.
    if (chart.categoryLabels != LabelOrientation::Horizontal || chart.categoriesByLetters) return style;
    for (int index = 0; index < chart.categories.size(); ++index) {
        const QString& name = chart.categories[index];
        // One style serves all names, so the tightest one sets the size. Wrapped text is wider
        // than its room just when a single word is too long; shrinking goes in half steps and ends
        // at 6.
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
    // Measured without a wrapping width, since the lines are broken by hand here.
    const auto fits = [&](const QString& text) { return pixels.textSize(text, style).width() <= room; };
    if (fits(name)) return {name};
    // A piece shorter than four letters says too little, so the number of the category, counted
    // from 0, stands in.
    if (!fits(name.left(4))) return {QString::number(index)};
    QStringList lines;
    QString rest = name, head = name.left(4);
    // `length` and `head` live on from line to line, which saves trying each line from its first
    // letter.
    qsizetype length = 4;
    while (!rest.isEmpty()) {
        while (fits(head) && length < rest.size()) head = rest.left(++length);
        // If the remainder fits it becomes the last line, and clearing it ends the loop.
        if (fits(rest)) {
            head = rest;
            rest.clear();
        } else {
            // The inner loop stopped one letter too far, so one is given back: if 5 letters fit
            // and 6 do not, `length` goes from 6 to 5. At least one letter is taken, or the loop
            // would not end in a very narrow room.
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
    // A name turned by a right angle reaches down by its written width.
    if (categoryAngle(chart) != 0) return pixels.textSize(shown, style).width();
    // A vertical name already has its line breaks, so it is not measured against the category's
    // width.
    return pixels.textSize(shown, style, chart.categoryLabels == LabelOrientation::Vertical ? 0 : width)
        .height();
}

double categoryWidth(const Chart& chart, const QRectF& plot) {
    // Two pixels of each category stay free between names: 12 categories on 600 pixels give 48
    // each. spanWidth and letterRoom add the 2 back to get the full category. The inner maximum
    // avoids a division by zero without categories, the outer keeps the width positive.
    return std::max(1.0,
                    plot.width() / static_cast<double>(std::max<qsizetype>(1, chart.categories.size())) - 2);
}

/// The room between a value axis and its labels: the gap, and the longest of its marks.
double valueLabelGap(const Chart& chart) {
    double longest = 0;
    // The y of a mark is its length in pixels, its x the value where it stands.
    for (const QPointF& mark : chart.yMarks) longest = std::max(longest, mark.y());
    return labelGap + longest;
}

/// Every how many steps a label fits, when each needs `need` pixels of `length`.
int labelStride(const AxisScale& scale, double length, double need) {
    // 20 steps on 200 pixels at 13 pixels a label give 1.3, so every second is labelled. `length`
    // must be above 0, which plotArea ensures for the plot it returns.
    return std::max(1, static_cast<int>(std::ceil(need * scale.divisions / length)));
}

/// A step line holds each value over its category, or until the next point's x.
QList<QPointF> stepped(const QList<QPointF>& points, bool categories) {
    QList<QPointF> steps;
    for (qsizetype index = 0; index < points.size(); ++index) {
        const QPointF& point = points[index];
        // Categories are one unit wide and centred on their index, so a value holds from half
        // before to half after it.
        const double from = categories ? point.x() - 0.5 : point.x();
        // The last point has no successor and gets a step of no width. Points (0, 3) and (2, 5)
        // become (0, 3), (2, 3), (2, 5), (2, 5).
        const double to = categories                  ? point.x() + 0.5
                          : index + 1 < points.size() ? points[index + 1].x()
                                                      : point.x();
        steps << QPointF(from, point.y()) << QPointF(to, point.y());
    }
    return steps;
}

}  // namespace

TextStyle labelStyle(const Chart& chart, Qt::Alignment align) {
    // A chosen label font replaces the usual style altogether; `textSize` counts only without one.
    return chart.labelFont ? styleOf(*chart.labelFont, align) : sized(chart, textStyle(align));
}

bool usesSecondAxis(const Chart& chart) {
    // An axis can be asked for without a line that uses it, and a line on it brings it up without
    // being asked.
    return chart.showSecondAxis || std::ranges::any_of(chart.lines, &LineSeries::onSecondAxis);
}

// Draws as it measures, so call it once per drawing.
QRectF drawHead(const Canvas& pixels, const Chart& chart) {
    QRectF room = pixels.area().adjusted(margin, margin, -margin, -margin);
    if (!chart.title.isEmpty()) {
        const TextStyle style{.size = 10, .bold = true, .colour = colours::text, .align = Qt::AlignHCenter};
        pixels.paragraph(room, chart.title, style);
        // Measured at the width it was drawn in, so that a title wrapped to two lines pushes the
        // rest down by two.
        room.adjust(0, pixels.textSize(chart.title, style, room.width()).height() + 2, 0, 0);
    }
    if (chart.legend && chart.legendLayout)
        room = placeLegend(pixels, room, legendOf(chart), *chart.legendLayout);
    else if (chart.legend)
        room.adjust(0, drawLegend(pixels.part(room), legendOf(chart), chart.textSize), 0, 0);
    room.adjust(0, margin, 0, 0);
    // A given place for the plot overrides the room worked out so far, but the title and legend
    // are already drawn and stay where they are. The fractions count from the whole canvas.
    if (chart.plotRect) {
        const QRectF whole = pixels.area();
        const QRectF& part = *chart.plotRect;
        room = QRectF(whole.left() + part.left() * whole.width(), whole.top() + part.top() * whole.height(),
                      part.width() * whole.width(), part.height() * whole.height());
    }
    return room;
}

// Widths are settled before heights: the space at the sides decides how wide a category is, and
// that decides how far its name shrinks or wraps. Taking the bottom off first would measure the
// names against the wrong width.
QRectF plotArea(const Canvas& pixels, const Chart& chart, const Scales& scales, QRectF room) {
    const TextStyle label = labelStyle(chart, Qt::AlignRight);
    const auto side = [&](const Axis& axis, const AxisScale& scale) {
        // The title is wrapped to the height of the whole room, not of the plot. drawValueTexts
        // does the same, so it has to be given the same room.
        return titleRoom(pixels, axis, room.height(), valueTitleStyle(chart, Qt::AlignCenter)) +
               widestLabel(pixels, scale, label) + valueLabelGap(chart);
    };
    // Without a second axis the last horizontal label is centred on the plot's right edge, so half
    // of the widest must still find room there.
    const double right = usesSecondAxis(chart) ? side(chart.secondY, scales.secondY)
                                               : widestLabel(pixels, scales.x, sized(chart, {})) / 2;
    // `leftRoom` and `rightRoom` are lower bounds: charts above each other that are given the same
    // large enough values get plots of equal width.
    room.adjust(std::max(side(chart.y, scales.y), chart.leftRoom), 0, -std::max(right, chart.rightRoom), 0);
    // One height for the title and one for the clear line beneath it; drawValueTexts starts the
    // title this far above the plot.
    if (chart.y.titleAbove && !chart.y.title.isEmpty())
        room.adjust(0, 2 * pixels.textSize(chart.y.title, valueTitleStyle(chart, Qt::AlignLeft)).height(), 0,
                    0);
    // The plot runs down to the foot of the room. A side of at least 1 pixel keeps later divisions
    // by the plot's size defined.
    if (!chart.xLabels) return {room.topLeft(), room.size().expandedTo({1, 1})};
    // Number labels take one line; with categories the tallest name decides, starting from 0.
    double labels = chart.categories.isEmpty() ? lineHeight : 0;
    // The room already has the plot's final width here, so drawHorizontalTexts gets the same
    // category width, and with it the same font size, from the plot.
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
    // From the plot down: the gap, the labels, then the title with a gap of its own.
    room.adjust(0, 0, 0, -labels - labelGap - titleRoom(pixels, chart.x, room.width(), sized(chart, {})));
    return {room.topLeft(), room.size().expandedTo({1, 1})};
}

void drawValueTexts(const Canvas& pixels, const Chart& chart, const Axis& axis, const AxisScale& scale,
                    const QRectF& plot, const QRectF& room, bool atRight) {
    const TextStyle style = labelStyle(chart, (atRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // The same gap that plotArea has allowed for, so labels clear the longest mark.
    const double x = atRight ? plot.right() + valueLabelGap(chart) : plot.left() - valueLabelGap(chart);
    const int stride = labelStride(scale, plot.height(), 13);
    // Without `labelledEvery` the labels thin out to keep 13 pixels each. With it the values alone
    // decide, however close they stand.
    const auto labelled = [&](int step) {
        if (!(scale.labelledEvery > 0)) return step % stride == 0;
        const double value = scale.min + scale.step() * step;
        // remainder measures to the nearest multiple on either side, so a value a hair below 10
        // still counts as 10. With steps of 5 from 0 and `labelledEvery` 10, the labels are 0, 10,
        // 20 and so on.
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
        // Twice the title's height above the plot, the space that plotArea has cleared.
        pixels.text({plot.left(), plot.top() - 2 * pixels.textSize(axis.title, above).height()}, axis.title,
                    above);
    } else {
        // The turned coordinates are for the title alone; without save and restore everything
        // drawn later would be turned too.
        painter.save();
        // The origin goes to the lower left corner of the title's strip. The strip is as long as
        // the room but centred on the plot, so the title stands in the middle of the axis.
        painter.translate(atRight ? room.right() - thickness : room.left(),
                          plot.center().y() + room.height() / 2);
        // After this x runs up the page and y to the right, which is why the paragraph is as wide
        // as the room is high.
        painter.rotate(-90);
        pixels.paragraph({0, 0, room.height(), thickness}, axis.title, titleStyle);
        painter.restore();
    }
    if (!axis.unit.isEmpty()) {
        // The unit stands level with its value: `unitAt` 50 on an axis from 0 to 200 is a quarter
        // of the way up.
        const double y = plot.bottom() - plot.height() * (axis.unitAt - scale.min) / (scale.max - scale.min);
        pixels.text({room.left(), y}, axis.unit, valueTitleStyle(chart, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

// Does not look at `xLabels` itself. plotArea leaves no space under the plot when that is off, so
// the caller has to decide whether to come here.
void drawHorizontalTexts(const Canvas& pixels, const Chart& chart, const AxisScale& scale, const QRectF& plot,
                         const QRectF& room) {
    const double top = plot.bottom() + labelGap;
    // Takes fractions of a step as well: with one step per category, the middle of category i is
    // at i + 0.5.
    const auto x = [&](double step) { return plot.left() + plot.width() * step / scale.divisions; };
    // Every tick labelled where the widest label fits between two ticks, else every second, third...
    const auto tickAt = [&](int index) { return x((chart.xTicks[index] - scale.min) / scale.step()); };
    const TextStyle tickStyle = sized(chart, textStyle(Qt::AlignHCenter | Qt::AlignTop));
    // Starts from the whole plot so that a single tick has a distance too.
    double widest = 0, closest = plot.width();
    for (int index = 0; index < chart.xTicks.size(); ++index) {
        widest = std::max(widest, pixels.textSize(numberText(chart.xTicks[index]), tickStyle).width());
        if (index > 0) closest = std::min(closest, std::abs(tickAt(index) - tickAt(index - 1)));
    }
    // The closest pair decides for all ticks: if label and gap need 36 pixels and two ticks stand
    // 20 apart, every second is labelled. Ticks that fall together would divide by zero, so the
    // stride is then 1.
    const int tickStride =
        closest > 0 ? std::max(1, static_cast<int>(std::ceil((widest + labelGap) / closest))) : 1;
    for (int index = 0; index < chart.xTicks.size(); index += tickStride)
        pixels.text({tickAt(index), top}, numberText(chart.xTicks[index]), tickStyle);
    for (const QPointF& mark : chart.xMarks) {
        // Ticks and marks are given as x values and have to be turned into steps from the axis'
        // lowest value first.
        const double at = x((mark.x() - scale.min) / scale.step());
        pixels.line({at, plot.bottom()}, {at, plot.bottom() - mark.y()}, {chart.xMarkColour});
    }
    // Numbers from the scale are the last resort; categories and ticks each bring their own
    // labels.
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
        // Uses the same room and style as plotArea did, so the number of lines matches the space
        // kept for them.
        if (chart.categoriesByLetters) {
            const double room = letterRoom(chart, width);
            // The room is centred on the category, and broken lines all start at its left edge.
            const double left = x(index + 0.5) - room / 2;
            const QStringList lines = brokenByLetters(pixels, style, name, index, room);
            // A capital with a ring and a letter with a descender give the full height of a line,
            // whichever letters the name has.
            const double height = pixels.textSize("Åg", style).height();
            TextStyle line = style;
            line.align = Qt::AlignLeft | Qt::AlignTop;
            // A name that fits whole is centred under its category. Broken names, and the index
            // that replaces one, go on to the left-aligned lines below.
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
            // The end nearest the plot is held at `top`: the last letter of a name that reads
            // upwards, the first of one that reads downwards.
            turned.align = (angle > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            pixels.text({x(index + 0.5), top}, name, turned);
        } else {
            // The span is odd, so half of it rounded down is the number of blank categories on
            // each side. For index 4 and span 3 the paragraph starts at category 3; the 1 pixel
            // centres it in a room that is 2 pixels narrower than its categories.
            const int span = categorySpan(chart, index);
            const double room = spanWidth(span, width);
            const double height =
                chart.labelFont ? categoryHeight(pixels, chart, style, name, room) : lineHeight;
            pixels.paragraph({x(index - span / 2) + 1, top, room, height}, name, style);
        }
    }
    // Aligned to the foot of the room, so the title comes under the labels in the space that
    // plotArea added for it.
    pixels.paragraph({plot.left(), top, plot.width(), room.bottom() - top}, chart.x.title,
                     sized(chart, textStyle(Qt::AlignHCenter | Qt::AlignBottom)));
}

// Gives the points as they are to be joined, and leaves the chart's own line unchanged.
LineSeries drawnLine(const LineSeries& line, bool categories) {
    if (!line.steps) return line;
    LineSeries drawn = line;
    drawn.points = stepped(line.points, categories);
    // The base takes the same steps as the line, or the area between them would have slanted lower
    // edges. An empty base stays empty, which still means a fill down to 0.
    if (!line.base.isEmpty()) drawn.base = stepped(line.base, categories);
    return drawn;
}
