#include "printing/envelope/horizon_diagram.h"

#include <algorithm>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "engine/prepare/shading_factors.h"
#include "engine/prepare/solar_geometry.h"
#include "printing/charts/draw_chart.h"
#include "project/envelope/horizon/horizon.h"

namespace {

constexpr int lastSunPath = 8;
const TextStyle centred{.size = 8, .colour = colours::text, .align = Qt::AlignCenter};

}  // namespace

QColor GColor(float open) {
    if (open == 1) return {255, 255, 255};
    if (open > 1) return {255, 255, 0};
    if (open == 0) return {0, 0, 0};
    if (open < 0) return {255, 0, 0};
    const int grey = std::min(roundToInt(256 * open), 255);
    return {grey, grey, grey};
}

namespace {

/// The map as it stands, each cell in its colour: outside 0..1 only where the coarse map holds such a value.
void drawSky(const Canvas& plot, const SkyViewMap& sky, int cellSize) {
    QImage cells(360 / cellSize, 90 / cellSize, QImage::Format_RGB32);
    for (int column = 0; column < cells.width(); ++column)
        for (int row = 0; row < cells.height(); ++row)
            cells.setPixel(column, cells.height() - 1 - row,
                           GColor(sky(column * cellSize, row * cellSize)).rgb());
    // A fine cell is centred on its azimuth, a coarse one starts at it. Enlarged beforehand, or a PDF viewer
    // blurs the cells.
    const double left = cellSize == 1 ? -180.5 : -180;
    plot.painter().drawImage(plot.mapping().toPixels(QRectF(left, 0, 360, 90)), cells.scaled(1440, 360));
}

/// Takes the cells that the fine map draws into 0..1, in the horizon itself, which keeps them so.
void clampFineSky(SharedSkyView& sky) {
    const auto outside = [](float open) { return open < 0 || open > 1; };
    const SkyViewMap& shown = sky;
    bool any = false;
    for (int column = 0; column < 360 && !any; ++column)
        for (int row = 0; row < 90 && !any; ++row) any = outside(shown(column, row));
    if (!any) return;
    SkyViewMap& map = sky.edit();
    for (int column = 0; column < 360; ++column)
        for (int row = 0; row < 90; ++row) map(column, row) = std::clamp(map(column, row), 0.0F, 1.0F);
}

/// A filled black box, the stuff of the horizon diagram's axes.
void bar(const Canvas& plot, QPointF from, QPointF to) {
    plot.box(QRectF(from, to).normalized(), {Qt::black});
}

}  // namespace

/// Line width, colour and dash of each sun path, from the highest to the lowest: dashed above the equinox,
/// dotted below it, the solstices and the equinox the widest.
Stroke sunPathStroke(int path) {
    static constexpr int widths[] = {4, 1, 2, 1, 4, 1, 2, 1, 4};
    const QColor black(0, 0, 0), darkGrey(32, 32, 32);
    const bool grey = path == 2 || path == 4 || path == 6;
    return {grey ? darkGrey : black, static_cast<double>(widths[path]),
            path <= 4 ? Qt::DashLine : Qt::DotLine};
}

QList<LineSeries> sunPaths(float latitude) {
    ShadingFactor freeSky;
    computeShadingFactors(freeSky, latitude);
    const auto altitude = [&](int path, double hour) {
        return std::max(0.0, Grader(Altitude(freeSky.Decla(path), freeSky.Lattitude, hourAngleAt(hour))));
    };
    QList<LineSeries> paths;
    for (int path = 0; path <= lastSunPath; ++path) {
        LineSeries line{.stroke = sunPathStroke(path)};
        line.points << QPointF((1 - 12.1) * 15, altitude(path, 0));
        // The tenths are added one by one, so that the last step is taken at about 23.9 o'clock.
        for (double hour = 1; hour <= 24; hour += 0.1)
            line.points << QPointF((hour - 12) * 15, altitude(path, hour));
        paths << line;
    }
    return paths;
}

namespace {

/// One small diagram: the factor in winter over the left fifth, the whole year in the middle and summer over
/// the right fifth, 1 on the top line. The title above it is the host's; the picture holds only the two
/// values.
void drawFactor(const Canvas& cell, const ShadingFactor& horizon, Radiation kind, Direction direction) {
    const double titleHeight = 16;  // pixels
    const QRectF area = cell.area();
    // Direct or diffuse factor of the direction
    const int title = (kind == Radiation::Direct ? 21290 : 21295) + static_cast<int>(direction);
    cell.inPixels().text({area.center().x(), area.top() + titleHeight / 2}, Strings(title), centred);
    const Canvas plot = cell.inPixels()
                            .part(area.adjusted(4, titleHeight, -4, -2))
                            .scaled({.left = -10, .right = 110, .top = 110, .bottom = -10});
    const QColor grey(128, 128, 128);
    plot.box({-10, -10, 120, 120}, {Qt::white});
    for (int tenth = 0; tenth <= 10; ++tenth)
        plot.line({0, 10.0 * tenth}, {100, 10.0 * tenth}, {grey, tenth % 5 == 0 ? 2.0 : 1.0});
    for (double x : {0, 20, 80, 100}) plot.line({x, 0}, {x, 100}, {grey, 2});

    const auto factor = [&](YearPeriod period) { return 100 * horizon.Factors(kind, direction, period); };
    const double winter = factor(YearPeriod::Winter);
    const double summer = factor(YearPeriod::Summer);
    plot.polyline(
        {{{0, winter}, {20, winter}, {50, factor(YearPeriod::WholeYear)}, {80, summer}, {100, summer}}},
        {Qt::black, 2});
    // A value hangs above its line when it is at most a half, and below it otherwise.
    // Each value stands on a white ground of its own, over the grid.
    const auto label = [&](double x, double value, Qt::Alignment side) {
        const QString text = formatFixed(value / 100, 2);
        const TextStyle style{.size = 8, .align = side | Qt::AlignTop};
        const QSizeF size = plot.textSize(text, style);
        const double top = value <= 50 ? 80.0 : 40.0;
        plot.box({x, top - size.height(), size.width(), size.height()}, {Qt::white});
        plot.text({x, top}, text, style);
    };
    // The winter value begins 315 and the summer value 1275 of the diagram's 1935 twips from its left edge,
    // on an axis that runs 120 units from -10.
    const auto fromLeft = [](double twips) { return -10 + 120 * twips / 1935; };
    label(fromLeft(315), winter, Qt::AlignLeft);
    label(fromLeft(1275), summer, Qt::AlignLeft);
}

/// The sector as seen from above, with south up and west to the right, in black on a black cross.
void drawSector(const Canvas& picture, const ShadingFactorData& part) {
    const QPointF centre(50, 50);
    const auto at = [&](double azimuth, double radius) { return centre + polar(radius, azimuth - 90); };
    QPolygonF sector{centre};
    for (double azimuth = part.AngleLow; azimuth <= part.AngleHigh; azimuth += 0.5) sector << at(azimuth, 40);
    picture.polygon(sector, {Qt::black}, {Qt::black});
    picture.line({5, 50}, {95, 50}, {Qt::black, 2});
    picture.line({50, 5}, {50, 95}, {Qt::black, 2});
    for (const auto& [word, azimuth] : {std::pair{24885, 0}, {24887, 90}, {24884, 180}, {24886, -90}}) {
        TextStyle style = centred;  // south, west, north, east
        if (azimuth % 180 != 0) style.angle = -azimuth;
        picture.text(at(azimuth, 47), Strings(word), style);
    }
}

/// The grey of an obstacle's opacity: black where it hides all, white where it hides nothing.
QColor ColF(double opacity) {
    const int grey = roundToInt(255 - std::clamp(255 * opacity, 0.0, 255.0));
    return {grey, grey, grey};
}

/// The obstacle between its bottom and top elevation as seen from the side, on a black corner.
void drawEdge(const Canvas& picture, double bottom, double top, double bottomOpacity, double topOpacity) {
    const QPointF eye(20, 80);
    const auto at = [&](double elevation) { return eye + polar(80, -elevation); };
    if (bottom == top) picture.line(eye, at(bottom), {Qt::black, 2});
    for (double elevation = bottom; elevation < top; ++elevation) {
        const double opacity = std::lerp(bottomOpacity, topOpacity, (elevation - bottom) / (top - bottom));
        const QColor grey = ColF(opacity);
        picture.polygon({{eye, at(elevation), at(std::min(top, elevation + 1))}}, {grey}, {grey});
    }
    picture.line({5, 80}, {95, 80}, {Qt::black, 2});
    picture.line({20, 5}, {20, 95}, {Qt::black, 2});
}

}  // namespace

void drawHorizonDiagram(const Canvas& canvas, ShadingFactor& horizon, float latitude, bool coarse) {
    const Canvas plot = canvas.scaled({.left = -190, .right = 190, .top = 110, .bottom = -10});
    // Factors typed by hand leave the sky as the picture had it: only the axes and sun paths are drawn.
    if (!horizon.Manual) {
        plot.box({-190, -10, 380, 120}, {Qt::white});
        plot.box({-180, 0, 360, 90}, {QColor(128, 128, 128)});
        if (!coarse) clampFineSky(horizon.SkyView);
        drawSky(plot, horizon.SkyView, coarse ? 10 : 1);
    }

    bar(plot, {-180, -0.25}, {180, 0.25});  // the horizon
    for (int x = -180; x <= 180; x += 10) bar(plot, {x - 0.25, 0}, {x + 0.25, -3});
    for (int x = -180; x <= 180; x += 90) {
        bar(plot, {x - 0.25, 0}, {x + 0.25, 90});
        for (int y = 0; y <= 90; y += 10) bar(plot, {x - 1.5, y - 0.25}, {x + 1.5, y + 0.25});
    }
    // The sun paths come with the outside shading method, which a new horizon has.
    if (horizon.DLL)
        for (const LineSeries& path : sunPaths(latitude)) plot.polyline(path.points, path.stroke);
}

void drawShadingFactors(const Canvas& canvas, const ShadingFactor& horizon) {
    const Canvas grid = canvas.scaled({.left = 0, .right = 5, .top = 0, .bottom = 2});
    for (Radiation kind : radiationKinds)
        for (Direction direction : directions)
            drawFactor(
                grid.part(QRectF(static_cast<int>(direction), kind == Radiation::Direct ? 0 : 1, 1, 1)),
                horizon, kind, direction);
}

void drawHorizonPart(const Canvas& canvas, const ShadingFactorData& typed) {
    // The part as the calculation takes it: a full circle of azimuths at most, elevations 0..90 and opacities
    // 0..1. The steps of the drawing stay as few as the picture can show, whatever was typed.
    ShadingFactorData part = typed;
    part.limitValues();
    const Canvas row = canvas.scaled({.left = 0, .right = 3, .top = 0, .bottom = 1});
    // Three squares side by side: the sector from above, the elevations at the start and at the stop.
    const auto picture = [&](int column) {
        const Canvas cell = row.part(QRectF(column, 0, 1, 1));
        const QRectF area = cell.area();
        const double side = std::min(area.width(), area.height());
        return cell.part({area.center().x() - side / 2, area.center().y() - side / 2, side, side})
            .scaled({0, 100, 0, 100});
    };
    drawSector(picture(0), part);
    drawEdge(picture(1), part.BottomAngleLow, part.TopAngleLow, part.OpacBottomAngleLow,
             part.OpacTopAngleLow);
    drawEdge(picture(2), part.BottomAngleHigh, part.TopAngleHigh, part.OpacBottomAngleHigh,
             part.OpacTopAngleHigh);
}
