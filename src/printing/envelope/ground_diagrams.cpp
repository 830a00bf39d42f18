/*
 * Draws the floor heating and basement temperature diagrams and words the captions for the former.
 * Curves run over the outdoor temperature classes `low` to `high` in a plot of fixed user units,
 * where Across gives the horizontal place. Each curve is stretched to its own span, so equal
 * heights of two curves do not mean equal values. A span of 0.1 or less counts as constant, which
 * also keeps the division by the span away from zero.
 */
#include "printing/envelope/ground_diagrams.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

constexpr double width = 2415;   ///< user units across
constexpr double height = 1335;  ///< user units up
constexpr double foot = 300;     ///< height of a curve's lowest value
constexpr double rise = 735;     ///< from its lowest to its highest value

/// Class c across the range: the lowest at the left edge, the highest at the right.
struct Across {
    int low;
    // Classes per user unit, not the reverse, which is why x() divides by it. From class -20 to 25
    // it is 45 / 2415, and x(25) gives 2415, the right edge.
    double step;
    Across(int low, int high) : low(low), step((high - low) / width) {
        // With `low` equal to `high` the step would be zero; 1 keeps x() defined and puts the
        // single class at the left edge.
        if (step == 0) step = 1;
    }
    double x(int c) const { return (c - low) / step; }
};

Canvas plotOf(const Canvas& canvas) {
    return canvas.scaled({.left = 0, .right = width, .top = height, .bottom = 0}).clipped();
}

// Maps `base` to 300 and `base + span` to 1035, which leaves 300 units free above as well as
// below. With base 18 and span 6, the value 21 lands at 667.5. The caller must make sure that
// `span` is not zero.
void curve(const Canvas& plot, const Across& across, int high, const PerClass<float>& values, double base,
           double span, const QColor& colour) {
    QPolygonF points;
    const auto y = [&](int c) { return foot + (values(c) - base) / (span / rise); };
    // The same place as the loop's first point, so the polyline has two points even for a single
    // class.
    points << QPointF(0, y(across.low));
    for (int c = across.low; c <= high; ++c) points << QPointF(across.x(c), y(c));
    plot.polyline(points, {colour, 2});
}

/// The outdoor temperatures at the two ends, under the plot.
void outdoorEnds(const Canvas& canvas, int low, int high) {
    const TextStyle style{.size = 7, .colour = colours::axis, .align = Qt::AlignLeft | Qt::AlignBottom};
    const QRectF area = canvas.area();
    // The small offsets below are in pixels, so the margin to the edge does not grow or shrink
    // with the plot's scale.
    const Canvas pixels = canvas.inPixels();
    pixels.text(area.bottomLeft() + QPointF(3, -2), formatFixed(classTemperature(low), 0) + " °C", style);
    pixels.text(area.bottomRight() + QPointF(-3, -2), formatFixed(classTemperature(high), 0) + " °C",
                {.size = 7, .colour = colours::axis, .align = Qt::AlignRight | Qt::AlignBottom});
    pixels.text(QPointF(area.center().x(), area.bottom() - 2), Strings(4416),  // Outdoor temperature
                {.size = 7, .colour = colours::axis, .align = Qt::AlignHCenter | Qt::AlignBottom});
}

}  // namespace

FloorHeatCaptions floorHeatCaptions(const FloorHeatWalk& walk, bool basementShown) {
    const auto degrees = [](float value) { return formatFixed(value, 1) + "°C"; };
    FloorHeatCaptions captions;
    const QString constant = ". " + Strings(31768) + "=";  // Constant
    const QString noCurve = " (" + Strings(31769) + ")";   // no curve
    // Without a basement this caption keeps its default, and drawFloorHeat leaves out the curve
    // under the same flag.
    if (basementShown)
        captions.basement = walk.basement.span() > 0.1F
                                ? Strings(31765) + ". Max=" + degrees(walk.basement.max) +
                                      " Min=" + degrees(walk.basement.min) + " "
                                : Strings(31765) + constant + degrees(walk.basement.max) + noCurve;
    // The constant case lacks the "no curve" remark that the other two carry, because
    // drawFloorHeat has a flat line for the medium but draws nothing for a constant basement
    // temperature or power.
    captions.medium = walk.medium.span() > 0.1F ? Strings(31766) + ". Max=" + degrees(walk.medium.max) +
                                                      " Min=" + degrees(walk.medium.min) + " "
                                                : Strings(31766) + constant + degrees(walk.medium.max);
    captions.power = walk.power.span() > 0.1F
                         ? Strings(31767) + ". Max=" + FKM_Format(walk.power.max) +
                               "W Min=" + FKM_Format(walk.power.min) + "W "
                         : Strings(31767) + constant + FKM_Format(walk.power.max) + "W" + noCurve;
    return captions;
}

void drawFloorHeat(const Canvas& canvas, const FloorHeatWalk& walk, const Floorheat_Value_Class& period,
                   bool basementShown, int low, int high) {
    const Canvas plot = plotOf(canvas);
    const Across across(low, high);
    const BasementClassValues& values = walk.values;
    if (basementShown && walk.basement.span() > 0.1F)
        curve(plot, across, high, values.indoortemp, walk.basement.min, walk.basement.span(),
              groundColours::basement);
    // Without a band worth showing, the medium still gets a level line at the foot of the plot.
    const float band = values.FloorTemp_High - period.FloorTemp_Low;
    if (band > 0.1F)
        curve(plot, across, high, values.MediaTemp, period.FloorTemp_Low, band, groundColours::medium);
    else
        plot.line({0, foot}, {width, foot}, {groundColours::medium, 2});
    if (walk.power.span() > 0.1F)
        curve(plot, across, high, values.HeatingPower, walk.power.min, walk.power.span(),
              groundColours::power);
    outdoorEnds(canvas, low, high);
}

void drawBasementTemp(const Canvas& canvas, const Basement_Value_Class& period, int low, int high) {
    const Canvas plot = plotOf(canvas);
    PerClass<float> setTemp;
    float highest = 0, lowest = 0;
    // Fills the curve and its two extremes, so it has to run before the span is taken.
    SetTempCurve(period, setTemp, highest, lowest);
    const float span = highest - lowest;
    const Across across(low, high);
    if (span > 0.1F) {
        // The same mapping as in curve(), but for any temperature, since the grid lines need it
        // too.
        const auto y = [&](double t) { return foot + (t - lowest) / (span / rise); };
        const QColor grey(192, 192, 192);
        // Thin lines every 5 come first, then thicker ones every 10 over them. The red zero lines
        // and the curve follow, so that the grid does not cover them.
        for (double lineWidth : {1, 2}) {
            const int every = lineWidth == 1 ? 5 : 10;
            // The range is fixed and the clipping drops what falls outside. With a curve from 15
            // to 22 °C a degree takes 105 units, so 20 °C lies at 825 and 0 °C at -1275, below the
            // plot.
            for (int t = -50; t <= 50; t += every) plot.line({0, y(t)}, {width, y(t)}, {grey, lineWidth});
            for (int c = -50; c <= 50; c += every)
                plot.line({across.x(c), 0}, {across.x(c), height}, {grey, lineWidth});
        }
        plot.line({0, y(0)}, {width, y(0)}, {Qt::red, 1});
        plot.line({across.x(0), 0}, {across.x(0), height}, {Qt::red, 1});
        QPolygonF points;
        points << QPointF(0, y(setTemp(low)));
        for (int c = low; c <= high; ++c) points << QPointF(across.x(c), y(setTemp(c)));
        plot.polyline(points, {Qt::black, 2});
        const TextStyle style{.size = 7, .colour = colours::axis, .align = Qt::AlignLeft | Qt::AlignVCenter};
        plot.text({0, foot}, formatFixed(lowest, 1) + " °C", style, {3, -7});
        plot.text({0, foot + rise}, formatFixed(highest, 1) + " °C", style, {3, 7});
    } else {
        // A constant curve has no span to scale by, so it becomes a level line at mid-height,
        // labelled with `highest`, which is then at most 0.1 above the lowest.
        constexpr double middle = 667;  // half the height, in whole units
        plot.line({0, middle}, {width, middle}, {Qt::black, 2});
        plot.text({0, middle}, formatFixed(highest, 1) + " °C",
                  {.size = 7, .colour = colours::axis, .align = Qt::AlignLeft | Qt::AlignBottom}, {3, -3});
    }
    outdoorEnds(canvas, low, high);
}
