#include "printing/loads/schedule_graph.h"

#include <cmath>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "project/loads/load_names.h"

namespace {

constexpr double margin = 8;
constexpr double lineHeight = 16;
constexpr double tickLength = 4;

struct LevelAxis {
    double top = 1;
    double highest = 1;  ///< the schedule's own top, 0 for a schedule whose levels are all 0
    int divisions = 10;  ///< of the labels, every second of which is labelled
    int gridLines = 9;   ///< dividing the axis in tenths, or in eighths for seven
};

LevelAxis levelAxis(Shema schedule) {
    schedule.SetMax();
    // A schedule whose levels are all 0 is drawn on a small axis all the same: keeping the last picture would
    // show levels that the schedule no longer has.
    const double top = std::abs(schedule.MaxEVärde) < 0.001f ? 0.001 : double{schedule.MaxEVärde};
    // An axis that was never rounded has no grid.
    const float digit = schedule.ScaleVärde;
    const int gridLines = digit == 2 ? 7 : digit == -1 || digit == 1 || digit == 5 ? 9 : 0;
    return {top, schedule.MaxEVärde, digit == 2 ? 8 : 10, gridLines};
}

Canvas plotOf(const Canvas& canvas, const Shema& schedule) {
    return canvas.scaled({0, minutesPerDay, levelAxis(schedule).top, 0});
}

}  // namespace

QList<std::pair<double, QString>> levelTicks(const Shema& schedule) {
    QList<std::pair<double, QString>> labels;
    if (schedule.Vag) {
        if (hasHalfSpeed(schedule))
            labels = {{fanHygieneFlow, Strings(2234)},
                      {fanHalfSpeed, Strings(2300)},
                      {fanFullSpeed, Strings(2301)}};
        else
            labels = {{fanHygieneFlow, Strings(2299)}, {fanFullSpeed, Strings(2302)}};
        return labels;
    }
    Shema rounded = schedule;
    rounded.SetMax();
    const double top = rounded.MaxEVärde;
    // Tenths of the axis for 1 and 5, quarters for 2; with 5 only every second is labelled. An axis that was
    // never rounded has no ticks. Each tick sits on a hundredth.
    const float digit = rounded.ScaleVärde;
    const int divisions = digit == 2 ? 4 : digit == 1 || digit == 5 ? 10 : 0;
    for (int step = 0; step <= divisions && divisions > 0; ++step) {
        const double level = std::trunc(top * step / divisions * 100 + 0.5) / 100;
        const bool labelled = digit != 5 || step % 2 == 0;
        labels.append({level, labelled ? FormatLevel(static_cast<float>(level)) : QString()});
    }
    return labels;
}

namespace {

TextStyle labelStyle(Qt::Alignment align, double angle = 0) {
    return {.colour = colours::text, .align = align, .angle = angle};
}

/// The graph's axes, ticks and labels are all drawn in one colour.
TextStyle axisLabelStyle(Qt::Alignment align, double angle = 0) {
    return {.colour = Qt::black, .align = align, .angle = angle};
}

/// The time axis stands `gap` pixels below the plot, with the hour ticks out of it.
void drawTimeAxis(const Canvas& plot, bool titled, double gap) {
    const double perPixel = 1 / plot.mapping().unit().height();
    const double axis = -gap * perPixel, tick = tickLength * perPixel;
    plot.line({0, axis}, {minutesPerDay, axis}, {Qt::black});
    for (int hour = 0; hour <= 24; ++hour) {
        const bool labelled = hour % 3 == 0;
        plot.line({hour * 60.0, axis}, {hour * 60.0, axis - (labelled ? tick : tick / 2)}, {Qt::black});
        if (labelled)
            plot.text({hour * 60.0, axis - tick}, QString::number(hour),
                      axisLabelStyle(Qt::AlignHCenter | Qt::AlignTop));
    }
    // Time of day [h]
    if (titled)
        plot.text({minutesPerDay / 2, axis - tick}, Strings(16005),
                  axisLabelStyle(Qt::AlignHCenter | Qt::AlignTop), {0, lineHeight});
}

}  // namespace

void DrawShema(const Canvas& canvas, const Shema& schedule) {
    const QColor nightBand(192, 192, 192), dayBand(224, 224, 224), gridLine(128, 128, 128), step(0, 255, 0);
    const LevelAxis axis = levelAxis(schedule);
    const Canvas plot = plotOf(canvas, schedule).clipped();
    const double bands = 0.999 * axis.top;
    plot.box({0, 0, 8 * 60, bands}, {nightBand});
    plot.box({8 * 60, 0, 10 * 60, bands}, {dayBand});
    plot.box({18 * 60, 0, 6 * 60, bands}, {nightBand});
    // The axes lie under the steps, which cover the time axis wherever the level is above 0.
    plot.polyline(QPolygonF({{0, bands}, {0, 0}, {minutesPerDay, 0}}), {Qt::black});
    // The grid divides the schedule's own top: all levels 0 lay it on the time axis, under the steps.
    for (int line = 1; line <= axis.gridLines; ++line) {
        const double level = axis.highest * line / (axis.gridLines + 1);
        plot.line({0, level}, {minutesPerDay, level}, {gridLine});
    }

    QPolygonF steps;
    for (std::size_t end = 1; end < schedule.Mat.size(); ++end) {
        const SchedulePoint& start = schedule.Mat[end - 1];
        steps << QPointF(start.time, start.level) << QPointF(schedule.Mat[end].time, start.level);
    }
    plot.polygon(QPolygonF(steps) << QPointF(minutesPerDay, 0) << QPointF(0, 0), {step});
    plot.polyline(steps, {Qt::black, 2});
}

QList<ScheduleText> scheduleMeanTexts(const Shema& schedule) {
    const double height = 0.2 * levelAxis(schedule).top;
    const PerDayPart<float> mean = schedule.meanLevels();
    return {{{50, height}, Strings(3169) + formatFixed(mean(DayPart::Day), 2)},      // Mean by day:
            {{700, height}, Strings(3170) + formatFixed(mean(DayPart::Night), 2)}};  // Mean by night:
}

void drawScheduleMeans(const Canvas& canvas, const Shema& schedule) {
    const QList<ScheduleText> texts = scheduleMeanTexts(schedule);
    const Canvas plot = plotOf(canvas, schedule);
    // Each text keeps clear of the next one and of the picture's edge.
    const double room = std::min(texts[1].at.x() - texts[0].at.x(), minutesPerDay - texts[1].at.x()) - 20;
    TextStyle style{.size = 8, .colour = Qt::black, .align = Qt::AlignLeft | Qt::AlignTop};
    const auto widest = [&] {
        double width = 0;
        for (const ScheduleText& t : texts) width = std::max(width, plot.textSize(t.text, style).width());
        return width;
    };
    while (style.size > 5 && widest() > room) style.size -= 0.5;
    // A pale ground under each keeps it legible over the bars and their outline.
    for (const ScheduleText& t : texts) {
        const QSizeF size = plot.textSize(t.text, style);
        plot.box({t.at.x() - 6, t.at.y() - size.height(), size.width() + 12, size.height()},
                 {QColor(255, 255, 255, 190)});
        plot.text(t.at, t.text, style);
    }
}

Canvas drawScheduleGraph(const Canvas& canvas, const Shema& schedule, const QString& levelTitle,
                         bool timeTitle) {
    const Canvas pixels = canvas.inPixels();
    const auto labels = levelTicks(schedule);
    double labelWidth = pixels.textSize("0,00").width();
    for (const auto& [level, text] : labels) labelWidth = std::max(labelWidth, pixels.textSize(text).width());
    // The level axis stands a little left of the plot, with a short and a long tick out of it at each level.
    const double gap = tickLength / 2, shortTick = gap + tickLength / 2, longTick = gap + tickLength;
    // The level labels begin at the left edge, after the level axis's title.
    const double labelsLeft = margin + (levelTitle.isEmpty() ? 0 : lineHeight);
    const double left = labelsLeft + labelWidth + longTick + tickLength;
    const double below = gap + (timeTitle ? 2 * lineHeight : lineHeight + tickLength);
    const QRectF area =
        pixels.area().adjusted(left, margin / 2 + lineHeight / 2, -1.5 * margin, -margin - below);

    DrawShema(pixels.part(area), schedule);
    const Canvas plot = plotOf(pixels.part(area), schedule);
    const double minutesPerPixel = 1 / plot.mapping().unit().width();
    // A fan's axis names its states, up to full speed.
    const double axisTop = schedule.Vag ? fanFullSpeed : levelAxis(schedule).top;
    plot.line({-gap * minutesPerPixel, 0}, {-gap * minutesPerPixel, axisTop}, {Qt::black});
    for (const auto& [level, text] : labels) {
        plot.line({-shortTick * minutesPerPixel, level}, {-gap * minutesPerPixel, level}, {Qt::black});
        if (!text.isEmpty())
            plot.text({0, level}, text, axisLabelStyle(Qt::AlignLeft | Qt::AlignVCenter),
                      {labelsLeft - left, 0});
        if (!schedule.Vag)
            plot.line({-longTick * minutesPerPixel, level}, {-gap * minutesPerPixel, level}, {Qt::black});
    }
    if (!levelTitle.isEmpty())
        pixels.text({pixels.area().left() + margin, area.center().y()}, levelTitle,
                    axisLabelStyle(Qt::AlignHCenter | Qt::AlignTop, 90));
    drawTimeAxis(plot, timeTitle, gap);
    return plot;
}

std::optional<PatternSketch> patternSketch(const SchedulePattern& pattern) {
    const auto [L1, L2] = pattern.levels;
    if (L1 == L2) return std::nullopt;
    const double high = std::max(L1, L2), low = std::min(L1, L2), span = high - low;
    const double t0 = pattern.Kl1, s1 = pattern.minutes[0], s2 = pattern.minutes[1], length = s1 + s2;
    const int count = pattern.påsl;
    PatternSketch sketch{.top = high + span / 2, .bottom = low - span / 2};
    sketch.labelsOnTheLeft = t0 > minutesPerDay - (t0 + length * count);
    for (const double level : {L1, L2}) sketch.levelLines.append({{0, level}, {minutesPerDay, level}});

    // The lengths of the two parts, marked beside the first sequence on the side away from the other level.
    const double up = L1 > L2 ? 1 : -1, tick = 0.4 * span * up, line = 0.35 * span * up;
    for (const double x : {t0, t0 + s1}) sketch.marks.append({{x, double{L1}}, {x, L1 + tick}});
    sketch.marks.append({{t0 - 50, L1 + line}, {t0 + s1 + 100, L1 + line}});
    sketch.lengthTexts.append({t0 + s1 + 50, L1 + line});
    for (const double x : {t0 + s1, t0 + length})
        sketch.marks.append(L1 > L2 ? PatternSketch::Segment{{x, double{L1}}, {x, L2 - tick}}
                                    : PatternSketch::Segment{{x, double{L2}}, {x, L2 - tick}});
    sketch.marks.append({{t0 + s1 - 50, L2 - line}, {t0 + length + 100, L2 - line}});
    sketch.lengthTexts.append({t0 + length + 50, L2 - line});

    const double middle = (double{L1} + L2) / 2;
    const auto vertical = [&](double x, double from, double to) {
        sketch.steps.append({{x, from}, {x, to}});
    };
    const auto level = [&](double y, double from, double to) { sketch.steps.append({{from, y}, {to, y}}); };
    int k = 1;
    for (; k <= count && t0 + length * k < minutesPerDay; ++k) {
        const double a = t0 + length * (k - 1), b = a + s1, e = roundToInt(a + length);
        vertical(a, k == 1 ? middle : L2, L1);
        level(L1, a, b);
        vertical(b, L1, L2);
        level(L2, b, e);
        vertical(e, L2, k == count ? middle : L1);
    }
    // The sequence that would end at or after midnight is cut there.
    if (k <= count) {
        const double a = t0 + length * (k - 1), b = a + s1;
        if (a < minutesPerDay) vertical(a, L2, L1);
        if (b < minutesPerDay) {
            level(L1, a, b);
            vertical(b, L1, L2);
            level(L2, b, minutesPerDay);
        } else {
            level(L1, a, minutesPerDay);
        }
    }
    return sketch;
}

void drawPatternSketch(const Canvas& canvas, const PatternSketch& sketch,
                       const std::array<QString, 2>& levels, const std::array<QString, 2>& lengths) {
    const Canvas plot = canvas.scaled({-100, minutesPerDay + 100, sketch.top, sketch.bottom});
    const Stroke grey{QColor(128, 128, 128)};
    for (const auto& [from, to] : sketch.levelLines + sketch.marks) plot.line(from, to, grey);
    for (int at = 0; at < 2; ++at) {
        const double level = sketch.levelLines[at].first.y();
        const Qt::Alignment side =
            (sketch.labelsOnTheLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        const QPointF anchor(sketch.labelsOnTheLeft ? -50 : minutesPerDay + 50, level);
        // The label is written on the level's line, which does not run through it: no line strikes a text
        // out.
        const Canvas pixels = plot.inPixels();
        const QSizeF size = pixels.textSize(levels[at], labelStyle(side));
        const QPointF pixel = plot.mapping().toPixels(anchor);
        const double left = sketch.labelsOnTheLeft ? pixel.x() : pixel.x() - size.width();
        pixels.box({left, pixel.y() - size.height() / 2, size.width(), size.height()}, {Qt::white});
        plot.text(anchor, levels[at], labelStyle(side));
        plot.text(sketch.lengthTexts[at], lengths[at], labelStyle(Qt::AlignLeft | Qt::AlignTop));
    }
    for (const auto& [from, to] : sketch.steps) plot.line(from, to, {Qt::black, 2});
}
