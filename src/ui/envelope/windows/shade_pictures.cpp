#include "ui/envelope/windows/shade_pictures.h"

#include "core/texts.h"

namespace {

constexpr double wallFace = 72;
constexpr double lintel = 20;
constexpr double sill = 84;

void drawWindowAndSun(const Canvas& canvas) {
    canvas.box({wallFace, 4, 14, lintel - 4}, {colours::grid}, {colours::axis});
    canvas.box({wallFace, sill, 14, 96 - sill}, {colours::grid}, {colours::axis});
    canvas.box({wallFace + 5, lintel, 4, sill - lintel}, {colours::glass});
    canvas.ellipse({3, 3, 14, 14}, {colours::sun});
}

void drawRay(const Canvas& canvas, QPointF to, const QPointF& from = {17, 15}) {
    canvas.arrow(from, to, {colours::sun, 1.3});
}

QList<QPointF> curveOf(ShadePoints temps, ShadePoints shares) {
    return {{std::min(-30.0F, temps.winter), shares.winter},
            {temps.winter, shares.winter},
            {temps.summer, shares.summer},
            {std::max(40.0F, temps.summer), shares.summer}};
}

}  // namespace

void drawShadeStandard(const Canvas& area, ShadeStandard standard) {
    const double halfWidth = 50 * area.area().width() / area.area().height();
    const Canvas canvas = area.scaled({50 - halfWidth, 50 + halfWidth, 0, 100});
    const Stroke protection{colours::text, 2.5};
    drawWindowAndSun(canvas);
    switch (standard) {
        case ShadeStandard::None: drawRay(canvas, {98, 74}); break;
        case ShadeStandard::Film:
            canvas.line({wallFace + 4, lintel}, {wallFace + 4, sill}, protection);
            drawRay(canvas, {wallFace + 2, 56});
            drawRay(canvas, {52, 72}, {wallFace + 2, 56});
            break;
        case ShadeStandard::FixedSolid:
            canvas.box({38, lintel + 5, wallFace + 4 - 38, 4}, {colours::text});
            drawRay(canvas, {46, lintel + 4});
            break;
        case ShadeStandard::FixedSlats:
            for (double y = lintel + 4; y < sill - 6; y += 10)
                canvas.line({58, y + 6}, {wallFace - 2, y}, protection);
            drawRay(canvas, {57, 44});
            break;
        case ShadeStandard::Awning:
            canvas.line({wallFace, 62}, {42, 54}, {colours::axis});
            canvas.polyline(QList<QPointF>{{wallFace, lintel - 2}, {42, 54}, {42, 62}}, {colours::heat, 3});
            drawRay(canvas, {52, 38});
            break;
        case ShadeStandard::Own:
            canvas.text({48, 56}, "?",
                        {.size = 18, .bold = true, .colour = colours::axis, .align = Qt::AlignCenter});
    }
}

Chart shadeChart(const MovableShade& shade, const QList<MovableShade>& others) {
    Chart chart{.x = {Strings(1004) + " [°C]"},
                .y = {.title = Strings(3020), .fromZero = true}};  // Share let through
    for (const MovableShade& other : others) {
        chart.lines << LineSeries{
            {}, curveOf(other.Bv_ShadeOnTemp, other.Bv_ShadeFaktorDiff), {colours::cooling.lighter(175)}};
        chart.lines << LineSeries{
            {}, curveOf(other.Bv_ShadeOnTemp, other.Bv_ShadeFaktorDir), {colours::heat.lighter(165)}};
    }
    if (!others.isEmpty()) chart.lines.last().name = Strings(15239);  // Pale curves: the other surfaces
    // The direct curve is dashed, so that both show where they coincide.
    chart.lines << LineSeries{
        Strings(1137), curveOf(shade.Bv_ShadeOnTemp, shade.Bv_ShadeFaktorDiff), {colours::cooling, 3}};
    chart.lines << LineSeries{Strings(1138),
                              curveOf(shade.Bv_ShadeOnTemp, shade.Bv_ShadeFaktorDir),
                              {colours::heat, 2.5, Qt::DashLine}};
    // Always from no sun to undamped sun, and a little beyond to keep the curves off the frame.
    const AxisScale shares = valueScale(chart);
    if (shares.min >= 0 && shares.max <= 1.2) chart.y.scale = AxisScale{.max = 1.2, .divisions = 6};
    return chart;
}
