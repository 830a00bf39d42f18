#include "printing/loads/schedule_graph.h"

#include <cmath>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "project/loads/load_names.h"

namespace {

constexpr double margin = 8;
constexpr double lineHeight = 16;
constexpr double tickLength = 4;

struct LevelAxis {
    double top = 1;
    int divisions = 10;
};

LevelAxis levelAxis(Shema schedule) {
    if (schedule.Vag) return {1.2, 0};
    schedule.SetMax();
    if (schedule.MaxEVärde <= 0) return {};
    return {schedule.MaxEVärde, schedule.ScaleVärde == 2 ? 8 : 10};
}

Canvas plotOf(const Canvas& canvas, const Shema& schedule) {
    return canvas.scaled({0, minutesPerDay, levelAxis(schedule).top, 0});
}

/// The fewest decimals, at most three, that show each of the levels as it is.
std::optional<int> commonDecimals(const QList<double>& levels) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const auto shown = [scale](double level) {
            return std::abs(level * scale - std::round(level * scale)) < 0.001;
        };
        if (std::ranges::all_of(levels, shown)) return decimals;
    }
    return std::nullopt;
}

}  // namespace

QList<std::pair<double, QString>> levelTicks(const Shema& schedule) {
    QList<std::pair<double, QString>> labels;
    const LevelAxis axis = levelAxis(schedule);
    if (schedule.Vag) {
        for (float speed : {fanHygieneFlow, fanHalfSpeed, fanFullSpeed})
            if (speed != fanHalfSpeed || hasHalfSpeed(schedule))
                labels.append({speed, fanSpeedName(schedule, speed)});
        return labels;
    }
    QList<double> levels;
    for (int step = 0; step <= axis.divisions; step += 2) levels << axis.top * step / axis.divisions;
    // One format for the whole axis, so that 1 and 1,50 do not stand above each other.
    const std::optional<int> decimals = commonDecimals(levels);
    for (double level : levels)
        labels.append(
            {level, decimals ? formatFixed(level, *decimals) : FormatLevel(static_cast<float>(level))});
    return labels;
}

namespace {

TextStyle labelStyle(Qt::Alignment align, double angle = 0) {
    return {.colour = colours::text, .align = align, .angle = angle};
}

void drawTimeAxis(const Canvas& plot, double top) {
    const double tick = tickLength / plot.mapping().unit().height();
    for (int hour = 0; hour <= 24; ++hour) {
        const bool labelled = hour % 3 == 0;
        plot.line({hour * 60.0, 0}, {hour * 60.0, labelled ? -tick : -tick / 2}, {colours::axis});
        if (labelled)
            plot.text({hour * 60.0, -tick}, QString::number(hour),
                      labelStyle(Qt::AlignHCenter | Qt::AlignTop));
    }
    // Time of day [h]
    plot.text({minutesPerDay / 2, -tick}, Strings(16005), labelStyle(Qt::AlignHCenter | Qt::AlignTop),
              {0, lineHeight});
    for (const auto& [hour, part] : {std::pair{4, DayPart::Night}, {13, DayPart::Day}, {21, DayPart::Night}})
        plot.text({hour * 60.0, top}, nameOf(part), labelStyle(Qt::AlignHCenter | Qt::AlignBottom));
}

}  // namespace

void DrawShema(const Canvas& canvas, const Shema& schedule) {
    const LevelAxis axis = levelAxis(schedule);
    const Canvas plot = plotOf(canvas, schedule).clipped();
    plot.box({0, 0, minutesPerDay, axis.top}, {QColor(230, 233, 238)});
    plot.box({8 * 60, 0, 10 * 60, axis.top}, {QColor(251, 251, 246)});
    for (int step = 1; step < axis.divisions; ++step) {
        const double level = axis.top * step / axis.divisions;
        plot.line({0, level}, {minutesPerDay, level}, {colours::grid.darker(106)});
    }

    QPolygonF steps;
    for (std::size_t end = 1; end < schedule.Mat.size(); ++end) {
        const SchedulePoint& start = schedule.Mat[end - 1];
        steps << QPointF(start.time, start.level) << QPointF(schedule.Mat[end].time, start.level);
    }
    QColor fill = colours::electricity;
    fill.setAlpha(130);
    plot.polygon(QPolygonF(steps) << QPointF(minutesPerDay, 0) << QPointF(0, 0), {fill});
    plot.polyline(steps, {colours::text, 2});
}

Canvas drawScheduleGraph(const Canvas& canvas, const Shema& schedule, const QString& levelTitle) {
    const Canvas pixels = canvas.inPixels();
    const auto labels = levelTicks(schedule);
    double labelWidth = pixels.textSize("0,00").width();
    for (const auto& [level, text] : labels) labelWidth = std::max(labelWidth, pixels.textSize(text).width());
    const double left = margin + (levelTitle.isEmpty() ? 0 : lineHeight) + labelWidth + 2 * tickLength;
    const QRectF area =
        pixels.area().adjusted(left, margin / 2 + lineHeight, -1.5 * margin, -margin - 2 * lineHeight);

    DrawShema(pixels.part(area), schedule);
    const Canvas plot = plotOf(pixels.part(area), schedule);
    const double top = levelAxis(schedule).top;
    plot.polyline(QPolygonF({{0, top}, {0, 0}, {minutesPerDay, 0}}), {colours::axis});
    for (const auto& [level, text] : labels) {
        plot.line({-tickLength / plot.mapping().unit().width(), level}, {0, level}, {colours::axis});
        plot.text({0, level}, text, labelStyle(Qt::AlignRight | Qt::AlignVCenter), {-2 * tickLength, 0});
    }
    pixels.text({pixels.area().left() + margin, area.center().y()}, levelTitle,
                labelStyle(Qt::AlignHCenter | Qt::AlignTop, 90));
    drawTimeAxis(plot, top);
    return plot;
}
