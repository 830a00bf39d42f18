/*
 * Draws the circuit sheet of two panels and a hot-water row at fixed places, then zooms the whole
 * to the canvas. Places are written in twips and turned into pixels before they reach the canvas,
 * which works in pixels inside the zoom. Both panels run through the same drawing method and
 * differ only in their table of places, heading and curve. Within a panel the order of drawing
 * matters, because white boxes drawn later cover parts of the coloured column lines.
 */
#include "printing/supply/heat_plant_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/supply/heat_plant_charts.h"

namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 pixels to the inch.
constexpr double twipsPerPixel = 15;
constexpr double labelSize = 8.25;  // points, the sheet's usual type

QRectF twips(double left, double top, double width, double height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

/// Where one panel's rows and marks stand, in twips; the lower panel is laid out as the upper one, lower
/// down.
struct PanelPlaces {
    // The two tables below fill these fields by position, so a field added, removed or moved here
    // must be changed at the same place in both of them.
    double returShowLeft, returShowTop;
    double headsTop;
    double lowConstLeft, lowConstTop;
    double coldTop;
    double countTop;
    double firstBreakTop,
        furtherBreakTop;  ///< the first break point's row; the seven further rows, 360 apart
    double warmTop;
    double highConstTop;
    double chartTop;
    double redFrom, redTo, blueFrom, blueTo;
};

constexpr PanelPlaces upperPanel{3960, 1320, 1680, 240,  1860, 2160, 2580, 2880,
                                 3240, 5760, 6180, 2040, 1680, 7960, 1920, 6720};
constexpr PanelPlaces lowerPanel{4200, 6720,  7200,  180,  7380, 7680,  8100, 8400,
                                 8760, 11280, 11700, 7680, 7080, 11760, 6840, 11640};

struct Sheet {
    const Canvas& canvas;

    // The box only gives the anchor: its vertical middle, and its left edge, centre or right edge
    // by `align`. An alignment set in `style` is overwritten, so pass it as `align`.
    void label(const QRectF& box, const QString& text, Qt::Alignment align = Qt::AlignLeft,
               const TextStyle& style = {.size = labelSize}) const {
        TextStyle aligned = style;
        aligned.align = align | Qt::AlignVCenter;
        const double x = align & Qt::AlignHCenter ? box.center().x()
                         : align & Qt::AlignRight ? box.right()
                                                  : box.left();
        canvas.text({x, box.center().y()}, text, aligned);
    }

    void checkBox(double left, double top, bool ticked, const QString& caption) const {
        // The mark is 195 twips, which is 13 pixels, on each side. The tick's offsets further down
        // are pixels already and must not go through twips().
        const QRectF mark = twips(left, top + 15, 195, 195);
        canvas.box(mark, {.colour = Qt::white}, {});
        if (ticked) {
            const Stroke tick{.width = 1.5};
            canvas.line({mark.left() + 2.5, mark.center().y()}, {mark.center().x() - 0.5, mark.bottom() - 3},
                        tick);
            canvas.line({mark.center().x() - 0.5, mark.bottom() - 3}, {mark.right() - 2.5, mark.top() + 2.5},
                        tick);
        }
        label(twips(left + 270, top, 4000, 225), caption);
    }

    /// One row: its head, and the outdoor, flow and return temperature, each with its unit.
    void row(double top, const QString& head, const CircuitPoint& point) const {
        label(twips(60, top, 1800, 315), head);
        const double lefts[]{1920, 3360, 4680};
        const float values[]{point.outdoor, point.Fram, point.Retur};
        for (int c = 0; c < 3; ++c) {
            // The value's white ground hides the coloured column lines behind it.
            canvas.box(twips(lefts[c], top, 1005, 315), {.colour = Qt::white});
            label(twips(lefts[c], top, 1005, 315), numberText(values[c]), Qt::AlignHCenter);
            label(twips(lefts[c] + 1020, top, 420, 315), "[°C]");
        }
    }

    void panel(const PanelPlaces& at, const QString& heading, const FlowCurve& curve) const {
        // The column lines come first, so that the white grounds of the heads and values cover
        // them; drawn last, they would run through the figures.
        canvas.line(twips(3840, at.redFrom, 0, 0).topLeft(), twips(3840, at.redTo, 0, 0).topLeft(),
                    {.colour = Qt::red, .width = 2});
        canvas.line(twips(5160, at.blueFrom, 0, 0).topLeft(), twips(5160, at.blueTo, 0, 0).topLeft(),
                    {.colour = Qt::blue, .width = 2});
        label(twips(240, at.returShowTop - 330, 9000, 255), heading, Qt::AlignLeft,
              {.size = labelSize, .bold = true});
        checkBox(at.returShowLeft, at.returShowTop, curve.ReturShow,
                 Strings(29751));  // Show the return temp.
        for (const auto& [left, text] :
             {std::pair{3120.0, 29754}, std::pair{4560.0, 29755}}) {  // Flow; return
            canvas.box(twips(left, at.headsTop, 1455, 195), {.colour = Qt::white});
            label(twips(left, at.headsTop, 1455, 195), Strings(text), Qt::AlignHCenter);
        }
        checkBox(at.lowConstLeft, at.lowConstTop, curve.LowConst, Strings(29752));  // Constant below this
        row(at.coldTop, Strings(29756), curve.design);                   // Lowest outdoor temperature
        label(twips(660, at.countTop + 60, 3500, 195), Strings(29757));  // Number of break points
        canvas.box(twips(4260, at.countTop, 600, 315), {.colour = Qt::white});
        // This is the curve's full number of break points, also when there are more than the rows
        // can show: with 10 points it reads 10 above eight rows.
        label(twips(4260, at.countTop, 600, 315), QString::number(curve.breakPoints.size()),
              Qt::AlignHCenter);
        const int shown = std::min<int>(static_cast<int>(curve.breakPoints.size()), sheetBreakRows);
        // The first row has its own place and the others count from the second: in the upper panel
        // k = 7 stands at 3240 + 6 × 360 = 5400 and ends at 5715, just above the warm-end row at
        // 5760. A ninth row would run into it.
        for (int k = 0; k < shown; ++k)
            row(k == 0 ? at.firstBreakTop : at.furtherBreakTop + 360 * (k - 1), Strings(29758).arg(k + 1),
                curve.breakPoints[std::size_t(k)]);                       // Break point %1
        row(at.warmTop, Strings(29759), curve.warmEnd);                   // Highest outdoor temperature
        checkBox(180, at.highConstTop, curve.HighConst, Strings(29760));  // Constant above this value
        drawChart(canvas.part(twips(6120, at.chartTop, 3990, 3855)), flowCurveChart(curve));
    }
};

}  // namespace

void drawCircuitSheet(const Canvas& canvas, const CircuitSheet& sheet) {
    // 10455 by 12975 twips become 697 by 865 pixels.
    const QSizeF pixels = circuitSheetSize / twipsPerPixel;
    const Canvas fitted = canvas.fitted(pixels);
    // The one zoom factor is taken from the width and serves both directions, which relies on the
    // fitted canvas having the sheet's proportions. A fitted width of 348.5 gives a zoom of 0.5.
    drawZoomed(fitted, fitted.area().width() / pixels.width(), [&](const Canvas& inner) {
        inner.box(inner.area(), {.colour = Qt::white});
        const Sheet draw{inner};
        draw.label(twips(720, 240, 9015, 375), Strings(29990), Qt::AlignHCenter,
                   {.size = 13.5});  // Building data
        draw.panel(upperPanel, Strings(sheet.upperHeading), sheet.upper);
        draw.panel(lowerPanel, Strings(29870), sheet.FrVentCurv);  // Flow/return, ventilation circuit
        // Flow and return temperatures for hot water; flow temperature
        draw.label(twips(360, 12120, 4575, 255), Strings(29762));
        draw.label(twips(840, 12480, 3135, 255), Strings(29763), Qt::AlignRight);
        draw.label(twips(4080, 12360, 1695, 285), numberText(sheet.FrWaterFram), Qt::AlignHCenter);
        draw.label(twips(5880, 12360, 420, 285), "[°C]");
    });
}
