/*
 * Draws the pictures that explain solar protection: a window section for each standard solution, a
 * schematic of one surface's shares, and a graph of all surfaces over the outdoor temperature.
 * Each function first rescales the canvas it is given to units that suit its subject and then
 * draws in those, so the coordinates below are not pixels unless a comment says so. Nothing is
 * kept between calls. The order of drawing matters, since later strokes cover earlier ones.
 */
#include "ui/envelope/windows/shade_pictures.h"

#include "core/texts.h"
#include "ui/kit/number_field.h"

namespace {

// Positions in a picture 100 units high with y growing downwards: the opening runs from 20 to 84,
// and x = 72 is the side of the wall that faces the sun.
constexpr double wallFace = 72;
constexpr double lintel = 20;
constexpr double sill = 84;

void drawWindowAndSun(const Canvas& canvas) {
    canvas.box({wallFace, 4, 14, lintel - 4}, {colours::grid}, {colours::axis});
    canvas.box({wallFace, sill, 14, 96 - sill}, {colours::grid}, {colours::axis});
    canvas.box({wallFace + 5, lintel, 4, sill - lintel}, {colours::glass});
    canvas.ellipse({3, 3, 14, 14}, {colours::sun});
}

// The default start lies just outside the lower right edge of the sun, whose circle has its centre
// at (10, 10) and a radius of 7.
void drawRay(const Canvas& canvas, QPointF to, const QPointF& from = {17, 15}) {
    canvas.arrow(from, to, {colours::sun, 1.3});
}

/// From the coldest to the warmest temperature drawn: the winter share up to the lower limit, a straight line
/// between the limits and the summer share above the upper one.
QList<QPointF> fullCurveOf(ShadePoints temps, ShadePoints shares) {
    // With limits 10 and 20 and shares 1 and 0.4, the curve stays at 1 up to 10, passes 0.7 at 15
    // and stays at 0.4 from 20. Equal limits give an upright step. The points run from left to
    // right only if the winter limit is not above the summer one and both lie within -50 to 50.
    return {{-50, shares.winter},
            {temps.winter, shares.winter},
            {temps.summer, shares.summer},
            {50, shares.summer}};
}

}  // namespace

void drawShadeStandard(const Canvas& area, ShadeStandard standard) {
    // The width gets the same scale as the height, so that the sun stays round. An area of 112 by
    // 92 gives a half width of about 60.9, hence x from -10.9 to 110.9 with 50 still in the
    // middle.
    const double halfWidth = 50 * area.area().width() / area.area().height();
    const Canvas canvas = area.scaled({50 - halfWidth, 50 + halfWidth, 0, 100});
    const Stroke protection{colours::text, 2.5};
    drawWindowAndSun(canvas);
    switch (standard) {
        // The only ray that goes through the glass, which it crosses at a height of about 59, and
        // on into the room.
        case ShadeStandard::None: drawRay(canvas, {98, 74}); break;
        case ShadeStandard::Film:
            canvas.line({wallFace + 4, lintel}, {wallFace + 4, sill}, protection);
            drawRay(canvas, {wallFace + 2, 56});
            // The second arrow starts where the first one ends, to show the ray thrown back by the
            // film.
            drawRay(canvas, {52, 72}, {wallFace + 2, 56});
            break;
        case ShadeStandard::FixedSolid:
            canvas.box({38, lintel + 5, wallFace + 4 - 38, 4}, {colours::text});
            drawRay(canvas, {46, lintel + 4});
            break;
        case ShadeStandard::FixedSlats:
            // Six slats, at y = 24, 34 and so on to 74, each with its outer end 6 units lower than
            // its inner one.
            for (double y = lintel + 4; y < sill - 6; y += 10)
                canvas.line({58, y + 6}, {wallFace - 2, y}, protection);
            drawRay(canvas, {57, 44});
            break;
        case ShadeStandard::Awning:
            canvas.line({wallFace, 62}, {42, 54}, {colours::axis});
            // The cloth slopes from just above the opening to (42, 54), where the arm meets it,
            // and then hangs down 8 units as a front edge. The ray ends just above the slope.
            canvas.polyline(QList<QPointF>{{wallFace, lintel - 2}, {42, 54}, {42, 62}}, {colours::heat, 3});
            drawRay(canvas, {52, 38});
            break;
        // No ray is drawn, since own values do not tell what becomes of it.
        case ShadeStandard::Own:
            canvas.text({48, 56}, "?",
                        {.size = 18, .bold = true, .colour = colours::axis, .align = Qt::AlignCenter});
    }
}

void drawShadeSchematic(const Canvas& area, const MovableShade& shade) {
    // The top of the scale is the larger number, so shares grow upwards. The strips of 0.2 above 1
    // and below 0 hold the captions.
    const Canvas plot = area.scaled({-50, 50, 1.2, -0.2});
    plot.box({-50, -0.2, 100, 1.4}, {Qt::white});
    plot.line({-50, 0}, {50, 0});
    for (int tenth = 1; tenth <= 10; ++tenth)
        plot.line({-50, tenth / 10.0}, {50, tenth / 10.0}, {QColor(192, 192, 192), 1, Qt::DotLine});

    // The diffuse curve lies a hundredth higher, so that it shows where the two are equal.
    const auto [d0, d1] = shade.Bv_ShadeFaktorDir;
    const double f0 = shade.Bv_ShadeFaktorDiff.winter + 0.01;
    const double f1 = shade.Bv_ShadeFaktorDiff.summer + 0.01;
    const Stroke red{QColor(255, 0, 0), 3};
    const Stroke blue{QColor(0, 0, 255), 3};
    // Not to scale in temperature: one switching temperature in the middle, or two limits at -30 and +30.
    const bool oneLimit = shade.Bv_ShadeOnTemp.winter == shade.Bv_ShadeOnTemp.summer;
    // Only exactly equal limits count as one. Limits of 10 and 10.5 are drawn at -30 and +30 just
    // like 0 and 25, and the winter share is on the left even if its limit is the higher.
    const double low = oneLimit ? 0 : -30;
    const double high = oneLimit ? 0 : 30;
    for (double limit : {low, high}) plot.line({limit, 0}, {limit, 1}, {Qt::black, 2});
    plot.polyline(QList<QPointF>{{-50, d0}, {low, d0}, {high + (oneLimit ? 0.01 : 0), d1}, {50, d1}}, red);
    plot.polyline(QList<QPointF>{{-50, f0}, {low, f0}, {high, f1}, {50, f1}}, blue);

    const TextStyle labels{.size = 8};
    plot.text({-49, 1.1}, Strings(3018), labels);   // Undamped radiation
    plot.text({-49, -0.1}, Strings(3019), labels);  // No radiation
    plot.arrow({12, 1.03}, {12, 1.17});
    plot.text({14, 1.1}, Strings(3020), labels);  // More light let through
    plot.arrow({26, -0.1}, {48, -0.1});
    plot.text({24, -0.1}, Strings(1004), {.size = 8, .align = Qt::AlignRight | Qt::AlignVCenter});  // Outdoor
}

void drawShadeOverview(const Canvas& area, const QList<MovableShade>& surfaces, int highlighted) {
    const TextStyle labels{.size = 8};
    // Text has a size in pixels, so the margins are worked out in pixels before the plot gets its
    // own scale.
    const Canvas pixels = area.inPixels();
    // Unaffected (=1), fully (=0)
    const QString unaffected = Strings(633);
    const QString blocked = Strings(634);
    // The wider of the two captions sets the margin, as their lengths change with the language.
    const double labelWidth =
        std::max(pixels.textSize(unaffected, labels).width(), pixels.textSize(blocked, labels).width());
    const double labelHeight = pixels.textSize("0", labels).height();
    const QRectF& whole = pixels.area();
    // This leaves the caption width plus 22 pixels on the right, and two text heights plus 10
    // pixels below for the axis marks and numbers.
    const QRectF plotArea(whole.left() + 14, whole.top() + 4, whole.width() - labelWidth - 36,
                          whole.height() - 2 * labelHeight - 14);
    const Canvas plot = pixels.part(plotArea).scaled({-50, 50, 1.3, -0.3});

    plot.box({-50, -0.3, 100, 1.6}, {Qt::white});
    plot.line({-50, 0}, {50, 0});
    plot.line({-50, 1}, {50, 1});
    // Surface by surface, its diffuse curve and then its direct one.
    for (const MovableShade& shade : surfaces)
        for (const auto& [shares, colour] :
             {std::pair{&MovableShade::Bv_ShadeFaktorDiff, QColor(0, 255, 255)},
              std::pair{&MovableShade::Bv_ShadeFaktorDir, QColor(255, 192, 192)}})
            plot.polyline(fullCurveOf(shade.Bv_ShadeOnTemp, shade.*shares), {colour});
    // An index outside the list, such as -1, leaves just the pale curves. Otherwise it counts in
    // the order of the list.
    if (highlighted >= 0 && highlighted < surfaces.size()) {
        const MovableShade& shown = surfaces[highlighted];
        const auto [low, high] = shown.Bv_ShadeOnTemp;
        for (float limit : {low, high}) plot.line({limit, 0}, {limit, 1});
        plot.text({low - 3, 1.2}, fieldText(low), labels);
        plot.text({high, 1.2}, fieldText(high), labels);
        plot.polyline(fullCurveOf(shown.Bv_ShadeOnTemp, shown.Bv_ShadeFaktorDiff), {QColor(0, 0, 255), 3});
        // The red line is thinner than the blue one under it, so blue still shows on both sides
        // where the two curves coincide.
        plot.polyline(fullCurveOf(shown.Bv_ShadeOnTemp, shown.Bv_ShadeFaktorDir), {QColor(255, 0, 0), 2});
    }
    plot.text({50, 1}, unaffected, labels, {8, 0});
    plot.text({50, 0}, blocked, labels, {8, 0});

    // The temperature axis under the graph, with a longer mark at every labelled temperature.
    plot.line({-50, -0.3}, {50, -0.3});
    // The height of one pixel in units of share, which keeps the marks equally long at any plot
    // size. If a share of 1 takes 100 pixels, a pixel is 0.01 and a long mark ends at -0.36.
    const double pixel = 1 / plot.mapping().unit().height();
    for (int temperature = -50; temperature <= 50; temperature += 5) {
        // The remainder of a negative number is zero or negative in C++, so -40 gives 0 and is
        // labelled, while -45 gives -5 and is not.
        const bool labelled = temperature % 10 == 0;
        plot.line({static_cast<double>(temperature), -0.3},
                  {static_cast<double>(temperature), -0.3 - (labelled ? 6 : 3) * pixel});
        if (!labelled) continue;
        const QString text = QString::number(temperature) + (temperature == 50 ? " [°C]" : "");
        // The text starts 8 pixels down, clear of the 6-pixel mark. The last one also carries the
        // unit, and is moved 12 pixels to the right so that its number stays near the mark.
        plot.text({static_cast<double>(temperature), -0.3}, text,
                  {.size = 8, .align = Qt::AlignHCenter | Qt::AlignTop}, {temperature == 50 ? 12.0 : 0, 8});
    }
}
