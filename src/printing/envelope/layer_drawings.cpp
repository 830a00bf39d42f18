/*
 * Turns wall layers, sketch parts and a day table into boxes, lines and labels on a canvas. Each
 * drawing first puts its own scale on the canvas it is given and then works in that scale's units,
 * so a mouse position has to be read through the same scale functions to match the picture. Wall
 * sketch and wall section take their fills from one style table. Nothing is stored between calls,
 * and later strokes cover earlier ones, so the order of drawing matters.
 */
#include "printing/envelope/layer_drawings.h"

#include "engine/prepare/sun_angles.h"
#include "project/envelope/layers/construction_layers.h"
#include "project/envelope/layers/wall_sketch.h"

// Style 0 fills with `colour` itself; from 1 on `colour` goes to the hatch and `background` lies
// beneath. Style 1 therefore shows the background alone, as does a number outside 0..7, which must
// not reach the table. Style 5, for example, gives falling lines in `colour`.
Fill fillOfStyle(int style, const QColor& colour, const QColor& background) {
    static const Hatch hatches[] = {Hatch::None,   Hatch::None,    Hatch::Horizontal, Hatch::Vertical,
                                    Hatch::Rising, Hatch::Falling, Hatch::Grid,       Hatch::Crossed};
    if (style == 0) return {.colour = colour};
    if (style < 0 || style > 7) return {.colour = background};
    return {
        .colour = background, .hatch = hatches[style], .hatchColour = colour, .spacing = 6, .hatchWidth = 1};
}

Scale wallSketchScale() { return {.left = -10, .right = 110, .top = 0, .bottom = 100}; }

// Layers and parts count from 1, here and in `marked`, whose indices are used without a check.
void drawWallSketch(const Canvas& whole, const WallSketch& sketch, double count,
                    std::optional<std::pair<int, int>> marked) {
    const Canvas canvas = whole.scaled(wallSketchScale());
    for (int i = 1; i <= WallSketch::layersOf(count); ++i)
        for (int j = 1; j <= sketch.partsPerLayer(i); ++j) {
            const MSkikt& part = sketch.parts(i, j);
            canvas.box({QPointF(part.Xmin, part.Ymin), QPointF(part.Xmax, part.Ymax)},
                       fillOfStyle(part.Style, colourFromNumber(part.color)), {Qt::black, 1});
        }
    if (!marked) return;
    const MSkikt& part = sketch.parts(marked->first, marked->second);
    // The largest circle that fits the part: one 40 wide and 20 high gets radius 10. It is drawn
    // last, on white, to stand out from the part's own fill.
    const double radius = std::min(part.Xmax - part.Xmin, part.Ymax - part.Ymin) / 2;
    const QPointF centre((part.Xmin + part.Xmax) / 2, (part.Ymin + part.Ymax) / 2);
    canvas.ellipse({centre - QPointF(radius, radius), centre + QPointF(radius, radius)},
                   fillOfStyle(part.Style, colourFromNumber(part.color), Qt::white), {Qt::black, 1});
}

namespace {

double totalThickness(const UValue_Class& layers, int area) {
    double total = 0;
    for (int i = 0; i < layers.NrOfLayer(area); ++i) total += layers.layer(area, i).LayerThickness;
    return total;
}

}  // namespace

// Without the fallback, an area of no thickness would get a scale of no width.
Scale wallSectionScale(const UValue_Class& layers, int area) {
    double total = totalThickness(layers, area);
    if (total <= 0) total = 1;  // a new area has no thickness yet
    return {.left = -0.1 * total, .right = 1.1 * total, .top = 100, .bottom = 0};
}

void drawWallSection(const Canvas& whole, const UValue_Class& layers, int area, double grown) {
    const Canvas canvas = whole.scaled(wallSectionScale(layers, area));
    const int n = layers.NrOfLayer(area);
    // Must come before the division by `n` below.
    if (n <= 0) return;
    double total = totalThickness(layers, area);
    // The same fallback as in the scale, so the numbered cells still fill the width when the
    // layers have none.
    if (total <= 0) total = 1;
    const double cell = total / n;
    // Heights are hundredths of the canvas: at `grown` 2 the band of 15 shrinks to about 7.5. The
    // small addend avoids a division by zero, and at `grown` 0 the limit of 100 applies.
    const auto bandAt = [grown](double height) { return std::min(100.0, height / (grown + 0.000001)); };
    const double band = bandAt(15), b10 = bandAt(10), b7 = bandAt(7);
    double left = 0;
    for (int i = 0; i < n; ++i) {
        const DrawnLayer& layer = layers.layer(area, i);
        const double right = left + layer.LayerThickness;
        canvas.box({QPointF(left, 100), QPointF(right, band)},
                   fillOfStyle(layer.LayerPattern, colourFromNumber(layer.LayerFrontColor),
                               colourFromNumber(layer.LayerBaseColor)),
                   {Qt::black, 1});
        // Slanted lines join each equal cell to its layer's true edges. With layers of 50, 200 and
        // 50 mm a cell is 100 wide, so the second layer's lines run from 100 to 50 and from 200 to
        // 250.
        const Stroke stroke{colours::text, 1};
        canvas.line({i * cell, 0}, {i * cell, b10}, stroke);
        canvas.line({i * cell, b10}, {left, band}, stroke);
        canvas.line({(i + 1) * cell, 0}, {(i + 1) * cell, b10}, stroke);
        canvas.line({(i + 1) * cell, b10}, {right, band}, stroke);
        canvas.text({i * cell + cell / 2, b7}, QString::number(i + 1),
                    {.size = 8, .align = Qt::AlignHCenter | Qt::AlignTop});
        left = right;
    }
}

void drawDayTable(const Canvas& whole, const DayTable& table) {
    // One unit across is a tenth of an hour. The clip matters because the bars below start at
    // -0.6, beneath the scale's bottom.
    const Canvas canvas = whole.scaled({.left = -2, .right = 242, .top = 1.1775, .bottom = -0.1}).clipped();
    const double top = 1.1775;
    const QColor grey(128, 128, 128);
    canvas.box({QPointF(0, top), QPointF(80, 0)}, {grey});
    canvas.box({QPointF(80, top), QPointF(180, 0)}, {QColor(200, 210, 200)});
    canvas.box({QPointF(180, top), QPointF(240, 0)}, {grey});
    for (int x = 0; x <= 240; x += 10) canvas.line({double(x), top}, {double(x), 0}, {Qt::white, 1});
    // After the white lines, so that every sixth hour ends up black.
    for (int x = 0; x <= 240; x += 60) canvas.line({double(x), top}, {double(x), 0}, {Qt::black, 1});
    canvas.box({QPointF(119, top), QPointF(121, 0)}, {Qt::black});
    const std::pair<double, QColor> levels[] = {
        {0, Qt::black}, {0.1, QColor(255, 0, 0)}, {0.2, QColor(0, 255, 0)}, {0.5, QColor(0, 0, 255)}};
    for (const auto& [y, colour] : levels) canvas.line({0, y}, {2400, y}, {colour, 1});
    for (int j : DayTable::Steps{})
        canvas.box({QPointF(j - 0.1, -0.6), QPointF(j + 0.1, table.D(j))}, {Qt::blue});
    // A loop of its own, so that no bar covers these marks.
    for (int j : DayTable::Steps{}) {
        canvas.line({j - 0.1, table.A(j)}, {j + 0.1, table.A(j)}, {QColor(255, 0, 0), 1});
        canvas.line({j - 0.1, table.alpha(j)}, {j + 0.1, table.alpha(j)}, {QColor(0, 255, 0), 1});
    }
    for (int hour = 0; hour <= 24; hour += 6) {
        // The end labels run inwards, since the margin of 2 units would cut a centred one.
        const Qt::Alignment across = hour == 0    ? Qt::AlignLeft
                                     : hour == 24 ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
        canvas.text({hour * 10.0, 0}, QString("%1:00").arg(hour, 2, 10, QChar('0')),
                    {.size = 7, .align = across | Qt::AlignTop});
    }
}
