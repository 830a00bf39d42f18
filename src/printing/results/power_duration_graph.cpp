#include "printing/results/power_duration_graph.h"

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "results/run.h"

namespace {

const QColor minorGrid(0xE0, 0xE0, 0xE0);
const QColor majorGrid(0xC0, 0xC0, 0xC0);

/// The lines of one family of the grid: at 0, one step, … up to the length.
template <class Line>
void gridLines(float step, float length, const Line& line) {
    if (!(step > 0 && step < length)) return;
    const int count = static_cast<int>(length / step + 1e-4F);
    for (int i = 0; i <= count; ++i) line(static_cast<float>(i) * step);
}

/// A number of the axes, as short as it can be.
QString axisNumber(float value) { return formatNumber(value, u"0.###"); }

/// The numbers of the axes stand from their points as their top left corners.
void drawGrid(const Canvas& plot, const DurationAxes& axes, const TextStyle& style) {
    const float T = axes.time, V = axes.power;
    gridLines(axes.timeGrid, T, [&](float x) { plot.line({x, 0}, {x, V}, {.colour = minorGrid}); });
    gridLines(axes.timeStep, T, [&](float x) {
        plot.line({x, -0.01 * V}, {x, V}, {.colour = majorGrid});
        plot.text({x, -0.05 * V}, axisNumber(x), {.size = style.size, .align = Qt::AlignLeft | Qt::AlignTop});
    });
    gridLines(axes.powerGrid, V, [&](float y) { plot.line({0, y}, {T, y}, {.colour = minorGrid}); });
    gridLines(axes.powerStep, V, [&](float y) {
        plot.line({-0.01 * T, y}, {T, y}, {.colour = majorGrid});
        plot.text({-0.05 * T, y}, axisNumber(y), {.size = style.size, .align = Qt::AlignLeft | Qt::AlignTop});
    });
    plot.line({0, 0}, {T, 0});
    plot.line({0, 0}, {0, V});
}

/// The total as one step line. The points come by rising power; largest to the left, the hours count from the
/// far end.
void drawTotal(const Canvas& plot, const DurationCurve& curve, const DurationAxes& axes, bool largestToLeft) {
    const float H = curve.totalHours(), T = axes.time;
    const auto& steps = curve.steps;
    const int n = static_cast<int>(steps.size());
    std::vector<float> C(n + 1, 0), P(n + 1, 0);
    for (int k = 1; k <= n; ++k) {
        C[k] = C[k - 1] + steps[k - 1].hours;
        P[k] = steps[k - 1].total;
    }
    const auto clip = [T](float x) { return std::min(x, T); };
    if (largestToLeft) {
        for (int k = n; k >= 1; --k) {
            if (!(H - C[k] < T)) continue;
            plot.line({H - C[k], P[k]}, {clip(H - C[k - 1]), P[k]});
            if (H - C[k - 1] <= T) plot.line({H - C[k - 1], P[k]}, {H - C[k - 1], P[k - 1]});
        }
        if (n > 0 && H - C[1] < T) plot.line({H - C[1], P[1]}, {H - C[1], 0});
    } else {
        for (int k = 1; k <= n; ++k) {
            if (!(C[k - 1] < T)) continue;
            plot.line({C[k - 1], P[k - 1]}, {C[k - 1], P[k]});
            plot.line({C[k - 1], P[k]}, {clip(C[k]), P[k]});
        }
        if (n > 0 && C[n] < T) plot.line({C[n], P[n]}, {C[n], 0});
    }
}

/// The components as stacked bands, each in its colour, outlined where a step is wide enough to show it.
void drawSpecified(const Canvas& plot, const DurationCurve& curve, const DurationAxes& axes,
                   bool largestToLeft, const std::array<int, 3>& colours) {
    const float H = curve.totalHours(), T = axes.time;
    float before = 0;  // hours up to the step
    for (const DurationStep& step : curve.steps) {
        const float after = before + step.hours;
        const float from = largestToLeft ? H - after : before;
        const float to = std::min(largestToLeft ? H - before : after, T);
        before = after;
        if (!(from < T) || !(to > from)) continue;
        const bool outlined = std::abs(to - from) / T > 0.001F;
        float top = step.total;
        for (int k = 0; k < durationComponents; ++k) {
            const float bottom = top - step.power[k];
            const QRectF band(QPointF(from, bottom), QPointF(to, top));
            plot.box(band, {.colour = colourFromNumber(colours[k])}, outlined ? Stroke{} : noStroke);
            top = bottom;
        }
    }
}

}  // namespace

QString nameOf(DurationPowerKind kind) {
    return Strings(32640 + static_cast<int>(kind));  // Heating power total, specified; cooling power …
}

QString nameOf(DurationWeekPart part) {
    return Strings(32648 + static_cast<int>(part));  // All days, workdays, weekends
}

QString nameOf(DurationDayPart part) {
    return Strings(32645 + static_cast<int>(part));  // 24 hours, day, night
}

QString durationPeriodName(int period) {
    return period == 0 ? Strings(32644) : MonthName(period);  // Year
}

QString durationComponentName(DurationPowerKind kind, int component) {
    // Radiators, ventilation air heating, local heaters; ventilation air cooling, water circuit, local
    // coolers
    return Strings((isCooling(kind) ? 32654 : 32651) + component);
}

DurationCaptions durationCaptionsOf(const PowerDurationSettings& settings) {
    DurationCaptions captions{
        .kind = nameOf(settings.type_of_power),
        .period = Strings(32662) + " = " + durationPeriodName(settings.part_of_year) +
                  "   " +                                                          // Part of year
                  Strings(32663) + " = " + nameOf(settings.part_of_day) + "   " +  // Part of day
                  Strings(32664) + " = " + nameOf(settings.part_of_week),          // Part of week
        .unit = settings.sort ? "kW" : "W/m²",
        .title = Strings(32677)};  // Duration of power
    for (int k = 0; k < durationComponents; ++k)
        captions.components[k] = durationComponentName(settings.type_of_power, k);
    return captions;
}

Mapping drawPowerDuration(const Canvas& canvas, const DurationCurve& curve, const DurationAxes& axes,
                          const PowerDurationSettings& settings, const DurationCaptions& captions) {
    canvas.inPixels().box(canvas.area(), {.colour = Qt::white});
    const TextStyle style{.size = 8};
    if (curve.empty()) {
        canvas.inPixels().paragraph(canvas.area(), Strings(32671),  // No values in selected part
                                    {.size = 11, .align = Qt::AlignCenter});
        return {};
    }
    const float T = axes.time, V = axes.power;
    const Canvas plot =
        canvas.inPixels().scaled({.left = -0.1 * T, .right = 1.1 * T, .top = 1.1 * V, .bottom = -0.1 * V});
    drawGrid(plot, axes, style);
    const Canvas clipped = plot.clipped();
    if (isSpecified(settings.type_of_power))
        drawSpecified(clipped, curve, axes, settings.show_largest_to_left, settings.color);
    else
        drawTotal(clipped, curve, axes, settings.show_largest_to_left);

    // The captions inside the plot: each from its point as its top left corner, the largest power over the
    // curve itself.
    const TextStyle left{.size = style.size, .align = Qt::AlignLeft | Qt::AlignTop};
    plot.text(
        {0.5 * T, 0.5 * V},
        Strings(32657) + " = " + formatNumber(curve.maxPower, u"0.00") + " " + captions.unit,  // Max power
        left);
    plot.box(QRectF(QPointF(0.95 * T, 0.08 * V), QPointF(1.05 * T, 0.01 * V)), {.colour = Qt::white});
    plot.text({0.95 * T, 0.06 * V}, Strings(32658) + " [" + Strings(22500) + "]", left);  // Time [hour]
    plot.text({0.04 * T, 1.06 * V}, Strings(32660) + " [" + captions.unit + "]", left);   // Power
    plot.text({0.8 * T, 1.06 * V}, captions.kind, left);
    // The white ground of the period line reaches as far as a longer line does.
    const QSizeF period = plot.textSize(captions.period, left);
    plot.box(QRectF(QPointF(0.5 * T, 0.98 * V), QPointF(std::max(0.9 * T, 0.5 * T + period.width()),
                                                        std::min(0.92 * V, 0.95 * V - period.height()))),
             {.colour = Qt::white});
    plot.text({0.5 * T, 0.95 * V}, captions.period, left);
    return plot.mapping();
}

void printPowerDurationGraph(PrintJob& job, const Run& run, float floorArea,
                             const PowerDurationSettings& settings) {
    const DurationCaptions captions = durationCaptionsOf(settings);
    const DurationCurve curve = durationCurveOf(run, floorArea, durationChoiceOf(settings));
    const DurationAxes axes = durationAxesOf(curve, settings);
    const Page page = job.newPage({.title = captions.title});
    const QRectF body = page.body();
    page.PrintPictureBox(
        [&](const Canvas& canvas) { drawPowerDuration(canvas, curve, axes, settings, captions); }, {720, 480},
        QRectF(body.left() + 0.5, body.top() + 0.5, body.width() - 1, 0));
}

void printPowerDurationTable(PrintJob& job, const Run& run, float floorArea,
                             const PowerDurationSettings& settings) {
    const DurationCaptions captions = durationCaptionsOf(settings);
    const DurationCurve curve = durationCurveOf(run, floorArea, durationChoiceOf(settings));
    PageFlow flow(job, {.title = captions.title});
    flow.heading(captions.kind);
    flow.paragraph(captions.period);
    QList<TableColumn> columns{{Strings(32658) + " [" + Strings(32659) + "]", 1.2}};  // Time [hours]
    // Component, total and temperature heads carry their names only.
    for (const QString& component : captions.components) columns << TableColumn{component};
    columns << TableColumn{Strings(32675)} << TableColumn{Strings(32676)};  // Total, Temperature
    QList<TableRow> rows;
    for (const DurationRow& row : durationTable(curve)) {
        TableRow line{
            {formatNumber(row.cumulatedHours, u"0.0") + " (" + formatNumber(row.step.hours, u"0.0") + ")"}};
        for (float power : row.step.power) line.cells << formatNumber(power, u"0.0");
        line.cells << formatNumber(row.step.total, u"0.0") << formatNumber(row.step.temperature(), u"0.0");
        rows << line;
    }
    flow.table(columns, rows);
}
