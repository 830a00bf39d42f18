/*
 * Draws twelve monthly bars from a table of heat values, on axes where a month is 1 wide and the
 * highest month is 100 high. The options first settle the view, which both the scale and the
 * drawing follow, so that the tallest bar fits the picture. Bars are built from patterned boxes:
 * by consumer, stacked by unit, or side by side for parts of the week and day. The caller's own
 * colours, when given, also switch on the tabbed window's way of splitting the bars.
 */
#include "printing/supply/heat_production_picture.h"

#include "core/calendar.h"

namespace {

enum class View { AllUnits, SingleUnit, ChosenUnit };

// With fewer than two units the chosen place does not matter: units 1 and unit 1 still give
// SingleUnit. ChosenUnit is left for a place other than 0 among two or more units.
View viewOf(const HeatPictureOptions& options) {
    if (options.unit == 0 && options.units > 1) return View::AllUnits;
    if (options.units < 2) return View::SingleUnit;
    return View::ChosenUnit;
}

/// Plain, rising or falling lines: radiators, ventilation heating, hot water.
int patternOf(int consumer) { return consumer == 2 ? 4 : consumer == 3 ? 5 : 0; }

const QColor red = colourFromNumber(0x0000FF);

struct Bar {
    const Canvas& canvas;
    double scale;  ///< the highest month, which stands at 100
    double left;
    double width;
    QColor fill;
    QColor hatch = Qt::black;

    // The scale must be above 0, which drawHeatPicture checks before any bar is built. A value of
    // 500 against a scale of 2000 gives 25.
    float height(double value) const { return static_cast<float>(value / scale * 100); }
    // `bottom` is already a height on the picture's axis, while `value` is still in the table's
    // unit and is scaled here.
    void segment(int pattern, double bottom, double value, double step) const {
        DrawPatternBox(canvas, pattern, bottom, height(value), left, width, step, fill, hatch);
    }
    /// The total and then its three consumers on top of each other. Gives the total's height.
    float consumers(const HeatValueTable& values, int unit, int day, int week, int month, double base,
                    double hotWaterStep, bool withTotal = true, double radiatorBottom = 0) const {
        const auto at = [&](int consumer) { return values(consumer, unit, day, week, month); };
        // The total goes first because the consumers' boxes are painted over it; drawn after them
        // it would hide them.
        if (withTotal) segment(0, base, at(0), 2);
        const float radiators = height(at(1));
        const float ventilation = height(at(2));
        segment(0, base + radiatorBottom, at(1), 2);
        segment(4, base + radiators, at(2), 2);
        segment(5, base + radiators + ventilation, at(3), hotWaterStep);
        return height(at(0));
    }
};

QColor userColour(const QList<QColor>& colours, int index, const QColor& otherwise) {
    return index < colours.size() ? colours[index] : otherwise;
}

/// A single unit's bar of one month, split by week part and day part as the tabbed window asks.
void splitBar(const Canvas& canvas, const HeatValueTable& values, int month, double scale, const QColor& fill,
              const QColor& hatch, bool weekSplit, bool daySplit) {
    // For day and week 0 means not split, and 1 and 2 are the two parts. A shade of 0 keeps the
    // fill, others are the `n` of V_Color.
    struct Part {
        int day, week, shade;
    };
    QList<Part> parts;
    if (!weekSplit && !daySplit)
        parts = {{0, 0, 0}};
    else if (weekSplit && !daySplit)
        parts = {{0, 1, 0}, {0, 2, 2}};
    else if (!weekSplit)
        parts = {{1, 0, 0}, {2, 0, 2}};
    else
        parts = {{1, 1, 0}, {2, 1, 1}, {1, 2, 2}, {2, 2, 3}};
    // The parts share the 0.9 of an undivided bar: four parts are 0.225 wide, and in March they
    // start at 2.1, 2.325, 2.55 and 2.775.
    const double width = 0.9 / parts.size();
    const double radiatorBottom = parts.size() == 1 ? 0 : 1;
    for (int index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        const QColor shade =
            part.shade == 0 ? fill : colourFromNumber(V_Color(numberOfColour(fill), part.shade));
        const Bar bar{canvas, scale, month - 0.9 + index * width, width, shade, hatch};
        bar.consumers(values, 0, part.day, part.week, month, 0, 3, false, radiatorBottom);
    }
}

}  // namespace

QColor unitBarColour(int place) {
    static const int colours[]{0x0000FF, 0x00FFFF, 0x0040C0, 0x404080};
    // Places outside 1 to 4 take the nearest end, so a fifth unit gets the fourth colour.
    return colourFromNumber(colours[std::clamp(place, 1, 4) - 1]);
}

QColor unitKeyColour(int place) {
    static const int colours[]{0x0000FF, 0x00FFFF, 0x0080FF, 0x004080};
    return colourFromNumber(colours[std::clamp(place, 1, 4) - 1]);
}

double heatPictureScale(const HeatValueTable& values, const HeatPictureOptions& options) {
    // A start below 0 lets a table of zeros give 0, on which the picture is left empty.
    double highest = -9999;
    for (int month : months) {
        switch (viewOf(options)) {
            case View::AllUnits: {
                float sum = 0;
                // The units are added up because their bars stand on each other: 300 and 100 in
                // the highest month make the scale 400, and the bars 75 and 25 high reach 100
                // together.
                for (int unit = 1; unit <= options.units; ++unit)
                    sum += static_cast<float>(values(0, unit, 0, 0, month));
                if (static_cast<float>(highest) < sum) highest = sum;
                break;
            }
            case View::SingleUnit: highest = std::max(highest, values(0, 0, 0, 0, month)); break;
            case View::ChosenUnit: highest = std::max(highest, values(0, options.unit, 0, 0, month)); break;
        }
    }
    return highest;
}

void drawHeatPicture(const Canvas& area, const HeatValueTable& values, const HeatPictureOptions& options) {
    const double scale = heatPictureScale(values, options);
    // Leaving here also keeps Bar::height from dividing by zero.
    if (scale <= 0) return;
    // January's bar runs from 0.1 to 1 and December's from 11.1 to 12, so a margin of 1 stays on
    // either side, and 10 above the highest bar and below the base line.
    const Canvas canvas = area.scaled({.left = -1, .right = 13, .top = 110, .bottom = -10});
    canvas.line({0, 0}, {12, 0});
    const View view = viewOf(options);
    // Only the fills decide this; hatches given without fills are not used.
    const bool tabbed = !options.fills.isEmpty();
    const QColor firstFill = userColour(options.fills, 0, red);
    const QColor firstHatch = userColour(options.hatches, 0, Qt::black);
    const int C = options.consumer;
    // No text: the months are told by their place, January first.
    for (int month : months) {
        const double left = month - 0.9;
        if (view == View::AllUnits) {
            double base = 0;
            for (int unit = 1; unit <= options.units; ++unit) {
                QColor fill = C == 0 ? unitBarColour(unit) : red;
                QColor hatch = Qt::black;
                if (tabbed) {
                    // Units after the fourth are white with black hatching, even if the lists hold
                    // more colours.
                    fill = unit <= 4 ? userColour(options.fills, unit - 1, Qt::white) : Qt::white;
                    hatch = unit <= 4 ? userColour(options.hatches, unit - 1, Qt::black) : Qt::black;
                }
                const Bar bar{canvas, scale, left, 0.9, fill, hatch};
                // The tabbed window shows every unit by its consumers, whichever consumer is chosen.
                if (C == 0 || tabbed) {
                    // The next unit starts at the top of this one's total, so the stack's height
                    // follows the totals that the scale was made from.
                    base += bar.consumers(values, unit, 0, 0, month, base, 2);
                } else {
                    bar.segment(patternOf(C), base, values(0, unit, 0, 0, month), 2);
                    base += bar.height(values(0, unit, 0, 0, month));
                }
            }
            continue;
        }
        const int unit = view == View::SingleUnit ? 0 : options.unit;
        const Bar bar{canvas, scale, left, 0.9, tabbed ? firstFill : red, tabbed ? firstHatch : Qt::black};
        if (C != 0)
            bar.segment(patternOf(C), 0, values(0, 0, 0, 0, month), 2);
        else if (tabbed && view == View::SingleUnit)
            splitBar(canvas, values, month, scale, firstFill, firstHatch, options.weekSplit,
                     options.daySplit);
        else
            bar.consumers(values, unit, 0, 0, month, 0, 3);
    }
}

void DrawPatternBox(const Canvas& canvas, int pattern, double bottom, double height, double left,
                    double width, double step, const QColor& fill, const QColor& line) {
    // The canvas's own diagonal hatch, spaced `step` units of the vertical axis and clipped to the box; every
    // picture draws these boxes with lines 1 wide.
    const QRectF box(QPointF(left, bottom), QPointF(left + width, bottom + height));
    Fill paint{.colour = fill};
    if (pattern == 4 || pattern == 5) {
        paint.hatch = pattern == 4 ? Hatch::Rising : Hatch::Falling;
        paint.hatchColour = line;
        // The step is turned from axis units into the canvas's own and held to at least 2, so the
        // lines do not merge in a small picture: step 2 at 0.8 per unit gives 1.6 and is raised to
        // 2.
        paint.spacing = std::max(step * canvas.mapping().unit().height(), 2.0);
        paint.hatchWidth = 1;
    }
    canvas.box(box, paint, Stroke{.colour = Qt::black, .width = 1});
}

int V_Color(int colour, int n) {
    const int shift = 32 * n;
    int channel[3]{colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    int strongest = 0;
    // On a tie the lowest channel wins, so for white or a grey only the first one moves and the
    // shade is tinted.
    if (channel[0] >= channel[1] && channel[0] >= channel[2])
        strongest = 0;
    else if (channel[1] >= channel[0] && channel[1] >= channel[2])
        strongest = 1;
    else
        strongest = 2;
    int& c = channel[strongest];
    // With `n` 2 the shift is 64: a channel of 100 rises to 164, but 255 has no room and falls to
    // 191. For `n` from 0 to 3 the result stays within 0 to 255, since a channel only falls when
    // it is above 255 less the shift.
    c = c + shift <= 255 ? c + shift : c - shift;
    return channel[0] + 256 * channel[1] + 65536 * channel[2];
}
