/*
 * Prints a one-page data sheet for a heat pump as three framed boxes stacked down the page. The
 * entry function opens the page, works out how much the boxes must shrink to fit, and hands each
 * drawing function its rectangle from top to bottom. The first box takes its text rows, work mode
 * and priorities from three functions that only read the unit and draw nothing. The two sketches
 * are schematic: their lines and points stand at fixed shares of the box, and only the printed
 * numbers come from the unit. Coordinates are in centimetres with y growing downwards.
 */
#include "printing/supply/heat_pump_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/supply/units/supply_unit.h"

namespace {

// The boxes, cm.
constexpr QSizeF unitBox{18.02, 7.86}, sketchBox{17.80, 7.43};
// Space between neighbouring boxes, so three boxes need it twice in the height sum of
// printHeatPump.
constexpr double gap = 0.1;

const QColor shaded(255, 192, 192);

/// A zone beyond the unit's limits, light red with rounded corners.
void shade(const Canvas& canvas, const QRectF& zone) {
    // A third of the shorter side caps the radius so that the rounded corners never meet on a thin
    // strip: a zone 0.3 wide gets 0.1, while one of 0.45 or more both ways gets the full 0.15.
    canvas.roundedBox(zone, std::min({0.15, zone.width() / 3, zone.height() / 3}), {shaded});
}

QString text(float value) { return numberText(value); }

// Works down the box with a running y whose steps are fixed and do not follow the height of the
// box. Twelve rows, the check boxes and the modes bring the priorities line to about 7.2 cm below
// the top, within the full 7.86. A further row costs another 0.42.
void unitPart(const Page& page, const PrimärEnergiUnits& unit, int place, QRectF box) {
    const Canvas& canvas = page.canvas();
    const QList<QStringList> rows = heatPumpRows(unit, place);
    const double rowHeight = 0.42;
    double y = box.top() + 0.1;
    const double labelWidth = 11.2, valueWidth = 3.0;
    for (int index = 0; index < rows.size(); ++index) {
        const QStringList& row = rows[index];
        // The second row holds the unit's name and serves as the heading, so the order of rows in
        // heatPumpRows matters here.
        const bool title = index == 1;
        const TextStyle style{.size = title ? 11 : 8.5, .bold = title};
        // Rows may have fewer than three cells, as the heading has; value() gives an empty string
        // for a missing one where an index would be out of range.
        canvas.text({box.left() + 0.1, y + rowHeight / 2}, row.value(0), style);
        canvas.text({box.left() + labelWidth, y + rowHeight / 2}, row.value(1), style);
        canvas.text({box.left() + labelWidth + valueWidth, y + rowHeight / 2}, row.value(2), style);
        y += rowHeight + (title ? 0.15 : 0);
    }
    // Daily storage for radiators, ventilation and hot water; the last reads the same in every language.
    const QString storageTexts[]{Strings(5367), Strings(5369), "Dygnsackumulering för varmvatten"};
    const double third = (box.width() - 0.2) / 3;
    for (HeatConsumer consumer : heatConsumers) {
        // Consumers are numbered from 1, so their number less one picks both the text and the
        // column. The texts must keep the order of those numbers.
        const int index = static_cast<int>(consumer) - 1;
        const bool ticked = unit.DayAcc(consumer);
        page.PrintCheckBox(ticked, storageTexts[index], {},
                           QRectF(box.left() + 0.1 + index * third, y + 0.05, third - 0.1, 0.4),
                           {.size = 7.5, .frame = Frame::None});
    }
    y += 0.55;
    // Mode of operation: switched off, each separately, radiators with ventilation, all together
    canvas.text({box.left() + 0.1, y + 0.2}, Strings(5341), {.size = 8.5, .bold = true});
    // The order must match the results of workModeOption: option 0 shows text 5382 and option 3
    // shows 5379.
    const int modeTexts[]{5382, 5381, 5380, 5379};
    const double quarter = (box.width() - 0.2) / 4;
    for (int option = 0; option < 4; ++option) {
        const QPointF centre(box.left() + 0.25 + option * quarter, y + 0.65);
        canvas.ellipse(QRectF(centre - QPointF(0.12, 0.12), QSizeF(0.24, 0.24)), {Qt::white}, {.width = 1});
        // The option whose number equals the unit's gets a black dot inside its ring. As
        // workModeOption returns one number from 0 to 3, exactly one ring is filled.
        if (option == workModeOption(unit))
            canvas.ellipse(QRectF(centre - QPointF(0.06, 0.06), QSizeF(0.12, 0.12)), {Qt::black});
        canvas.paragraph(QRectF(centre.x() + 0.2, y + 0.4, quarter - 0.5, 0.6), Strings(modeTexts[option]),
                         {.size = 7});
    }
    y += 1.15;
    canvas.text({box.left() + 0.1, y + 0.2}, heatPumpPriorities(unit), {.size = 8.5});
    canvas.box(box, {}, {.width = 1});
}

/// A value written beside a point of a sketch.
void value(const Canvas& canvas, QPointF at, float number, Qt::Alignment align = Qt::AlignCenter) {
    canvas.text(at, text(number), {.size = 8, .bold = true, .align = align});
}

// The positions do not follow the temperatures: a quarter and three quarters of the plot's width
// stand for the low and high design outdoor temperature, whatever their values. Changing a number
// in the unit changes a label, never the shape of a line.
void systemTemperatures(const Canvas& page, const HeatPumpData& pump, const PrimärEnergiUnits& unit,
                        QRectF box) {
    const Canvas canvas = page;
    // The wide right margin of 5.6 holds the captions of the curves, and the left one the shaded
    // zone with its upright caption. The captions further down are placed from these same edges.
    const double left = box.left() + 1.6, right = box.right() - 5.6, bottom = box.bottom() - 1.3,
                 top = box.top() + 0.5;
    const double low = left + (right - left) * 0.25, high = left + (right - left) * 0.75;
    // The zones are drawn before the axes and texts so that these lie on top of the colour.
    shade(canvas, QRectF(QPointF(box.left() + 0.3, top), QPointF(left, bottom)));
    shade(canvas, QRectF(QPointF(right, top), QPointF(right + 0.3, bottom)));
    const Stroke axis{.colour = Qt::black, .width = 5};
    canvas.line({left, bottom}, {right + 0.3, bottom}, axis);
    canvas.arrow({left, bottom}, {left, top - 0.2}, axis);
    canvas.text({(left + right) / 2, bottom + 0.75}, Strings(5466) + "  [°C]",
                {.size = 8, .align = Qt::AlignCenter});
    canvas.text({(left + right) / 2, bottom + 1.1}, "Input value",
                {.size = 7, .italic = true, .align = Qt::AlignCenter});
    canvas.text({box.left() + 0.2, top - 0.1}, Strings(5417) + "  [°C]",
                {.size = 8, .align = Qt::AlignLeft | Qt::AlignBottom});
    // Operating limits at the ends, the design outdoor temperatures between them.
    canvas.line({left + 0.05, top + 0.3}, {left + 0.05, bottom}, {.width = 1});
    canvas.line({right, top + 0.3}, {right, bottom}, {.width = 1});
    value(canvas, {left, bottom + 0.3}, unit.OutdoorTempMin);
    value(canvas, {right, bottom + 0.3}, unit.OutdoorTempMax);
    // The limits' captions stand upright in the shaded zones beyond them.
    const TextStyle upright{.size = 6, .align = Qt::AlignLeft | Qt::AlignVCenter, .angle = 90};
    canvas.text({(box.left() + 0.3 + left) / 2, bottom - 0.1}, Strings(5409), upright);
    canvas.text({right + 0.15, bottom - 0.1}, Strings(5392), upright);
    const Stroke grey{.colour = Qt::gray, .width = 3};
    canvas.line({low, top + 0.3}, {low, bottom}, grey);
    canvas.line({high, top + 0.3}, {high, bottom}, grey);
    value(canvas, {low, bottom + 0.3}, pump.OutdoorTempLow);
    value(canvas, {high, bottom + 0.3}, pump.OutdoorTempHigh);
    canvas.text({low, top + 0.15}, Strings(5465), {.size = 6.5, .align = Qt::AlignCenter});
    canvas.text({high, top + 0.15}, Strings(24748), {.size = 6.5, .align = Qt::AlignCenter});

    const Stroke red{.colour = Qt::red, .width = 3};
    // Turns a share of the height into a y: 0 is the axis and 1 lies 0.6 below the top, which
    // keeps the curves clear of the captions above the grey lines. In a full box the plot is 5.63
    // high, so a share of 0.5 stands 2.515 above the axis.
    const auto level = [&](double share) { return bottom - (bottom - top - 0.6) * share; };
    struct Line {
        HeatConsumer consumer;
        double lowLevel, highLevel;
        int caption;
    };
    // Equal shares make the hot water line level, while the other two fall towards warmer weather.
    // The shares are spaced so that the three curves and their numbers stay apart at both ends.
    const Line lines[]{{HeatConsumer::HotWater, 0.92, 0.92, 5487},
                       {HeatConsumer::Radiators, 0.75, 0.5, 5486},
                       {HeatConsumer::Ventilation, 0.58, 0.36, 5488}};
    for (const Line& line : lines) {
        const double a = level(line.lowLevel), b = level(line.highLevel);
        // Level up to the low design point, sloping between the two, and level again from the high
        // point to the limit.
        canvas.polyline({QPointF(left, a), QPointF(low, a), QPointF(high, b), QPointF(right, b)}, red);
        value(canvas, {low, a - 0.22}, pump.SysTempHeatCircLow(line.consumer));
        value(canvas, {high, b - 0.22}, pump.SysTempHeatCircHigh(line.consumer));
        canvas.paragraph(QRectF(right + 0.4, b - 0.35, box.right() - right - 0.5, 0.7), Strings(line.caption),
                         {.size = 6.5, .colour = Qt::red});
    }
    const Stroke blue{.colour = Qt::blue, .width = 3};
    // Both shares are below 0.36, the lowest of the red ones, so the brine line runs beneath all
    // three curves. It is drawn only between the two design points.
    const double a = level(0.1), b = level(0.25);
    canvas.line({low, a}, {high, b}, blue);
    value(canvas, {low, a - 0.22}, pump.SysTempBrineLow);
    value(canvas, {high, b - 0.22}, pump.SysTempBrineHigh);
    canvas.text({right + 0.4, b}, Strings(5401) + "  [°C]", {.size = 6.5, .colour = Qt::blue});
    canvas.box(box, {}, {.width = 1});
}

void copSketch(const Canvas& canvas, const HeatPumpData& pump, QRectF box) {
    // The axes meet at the lowest allowed temperatures; the rating points lie inside the allowed ones.
    const double left = box.left() + 3.2, right = box.right() - 3.2, bottom = box.bottom() - 1.2,
                 top = box.top() + 1.0;
    // Fixed shares again: the grid keeps its shape for any temperatures, and the four rating
    // points always fall inside the shaded border.
    const double brineLow = left + (right - left) * 0.2, brineHigh = left + (right - left) * 0.75;
    const double brineLimit = left + (right - left) * 0.92;
    const double circLow = bottom - (bottom - top) * 0.25, circHigh = bottom - (bottom - top) * 0.8;
    const double circLimit = top + 0.15;
    // The four zones frame the allowed rectangle. The side zones take the full height including
    // the corners, and the top and bottom strips fit between them, so that no two overlap.
    shade(canvas, QRectF(QPointF(box.left() + 0.3, top), QPointF(left, bottom + 0.25)));
    shade(canvas, QRectF(QPointF(brineLimit, top), QPointF(right, bottom + 0.25)));
    shade(canvas, QRectF(QPointF(left, top), QPointF(brineLimit, circLimit)));
    shade(canvas, QRectF(QPointF(left, bottom), QPointF(brineLimit, bottom + 0.25)));
    canvas.text({box.center().x(), box.top() + 0.4}, Strings(5489),
                {.size = 10, .bold = true, .align = Qt::AlignCenter});
    canvas.arrow({left, bottom}, {left, top - 0.3}, {.colour = QColor(192, 0, 0), .width = 5});
    canvas.arrow({left, bottom}, {right + 0.4, bottom}, {.colour = QColor(0, 0, 192), .width = 5});
    canvas.text({left - 0.2, top - 0.3}, Strings(5485) + "  [°C]",
                {.size = 7.5, .colour = QColor(192, 0, 0), .align = Qt::AlignRight | Qt::AlignVCenter});
    canvas.text({right + 0.5, bottom}, Strings(5401) + "  [°C]",
                {.size = 7.5, .colour = QColor(0, 0, 192), .align = Qt::AlignLeft | Qt::AlignVCenter});
    const Stroke grey{.colour = Qt::gray, .width = 3};
    canvas.line({left, circHigh}, {brineLimit, circHigh}, grey);
    canvas.line({left, circLow}, {brineLimit, circLow}, grey);
    // The grey lines end where the shading begins, and their four crossings are the rating points
    // marked below.
    canvas.line({brineLow, circLimit}, {brineLow, bottom}, grey);
    canvas.line({brineHigh, circLimit}, {brineHigh, bottom}, grey);
    value(canvas, {left - 0.2, circHigh}, pump.HeatCircHigh, Qt::AlignRight | Qt::AlignVCenter);
    value(canvas, {left - 0.2, circLow}, pump.HeatCircLow, Qt::AlignRight | Qt::AlignVCenter);
    value(canvas, {brineLow, bottom + 0.45}, pump.BrineLow);
    value(canvas, {brineHigh, bottom + 0.45}, pump.BrineHigh);
    // Puts a dot on the crossing and its number up and to the right, clear of both grey lines.
    const auto cop = [&](double x, double y, float number) {
        canvas.text({x + 0.15, y - 0.25}, text(number),
                    {.size = 9, .bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter});
        canvas.dot({x, y}, 3, {Qt::black});
    };
    // Each COP belongs to one pair of brine and heating circuit temperatures, so the x and y
    // passed must match the two names in the field.
    cop(brineLow, circHigh, pump.COPBrineLowHeatCircHigh);
    cop(brineHigh, circHigh, pump.COPBrineHighHeatCircHigh);
    cop(brineLow, circLow, pump.COPBrineLowHeatCircLow);
    cop(brineHigh, circLow, pump.COPBrineHighHeatCircLow);
    const TextStyle limit{.size = 7, .align = Qt::AlignRight | Qt::AlignVCenter};
    canvas.text({left - 0.2, circLimit}, Strings(1058) + " " + text(pump.HeatCircHighLimit), limit);
    canvas.text({left - 0.2, bottom}, Strings(1057) + " " + text(pump.HeatCircLowLimit), limit);
    canvas.text({left, bottom + 0.85}, Strings(1057) + " " + text(pump.BrineLowLimit),
                {.size = 7, .align = Qt::AlignCenter});
    canvas.text({brineLimit, bottom + 0.85}, Strings(1058) + " " + text(pump.BrineHighLimit),
                {.size = 7, .align = Qt::AlignCenter});
    canvas.box(box, {}, {.width = 1});
}

}  // namespace

int workModeOption(const PrimärEnergiUnits& unit) {
    // Any mode other than the three named gives 1, each circuit separately, which keeps the result
    // within the four options that unitPart draws.
    switch (unit.Connect) {
        case WorkMode::Off: return 0;
        case WorkMode::RadiatorsWithVentilation: return 2;
        case WorkMode::AllTogether: return 3;
        default: return 1;
    }
}

QString heatPumpPriorities(const PrimärEnergiUnits& unit) {
    // Stops at the first level that holds 1, so a consumer with 1 at several levels shows only the
    // first of them. Any other stored number counts as not chosen.
    const auto level = [&](HeatConsumer consumer) {
        // A level counts where the unit's file holds 1 for it.
        for (int priority : PriorityLevels{})
            if (unit.Prior(priority, consumer).stored() == 1) return priority;
        return 0;
    };
    // The same words in every language.
    return QString("Prioritet Radiatorer = %1, Ventilationsvärme = %2 och Varmvatten  = %3")
        .arg(level(HeatConsumer::Radiators))
        .arg(level(HeatConsumer::Ventilation))
        .arg(level(HeatConsumer::HotWater));
}

// Always gives twelve rows in a fixed order; a row that does not apply is left blank and not
// dropped, so the rows after it keep their places.
QList<QStringList> heatPumpRows(const PrimärEnergiUnits& unit, int place) {
    // Every rating other than the compressor's is worded as a rating at a COP. The same flag picks
    // the caption beside the maximum power and decides whether the row below shows a figure.
    const bool atCop = unit.LimitedPowerType != PowerRating::Compressor;
    const QString measure = unit.sort + ' ' + unit.Fuel.NameShort;
    // Fuels 1 to 3 get an empty row in place of the energy content per measure.
    const bool plainFuel = unit.FuelNr >= 1 && unit.FuelNr <= 3;
    const QString notUsed = "Not used !!";
    return {
        {Strings(7337), Strings(5378) + ' ' + QString::number(place)},  // Unit identity, Unit no.
        {Strings(5291) + ' ' + unit.Name},                              // Heat pump
        // Maximum power; a unit without a limit holds the no-limit mark, which no reader of a sheet should
        // see
        unit.Limited ? QStringList{Strings(1820), text(unit.LimitedPower), Strings(atCop ? 7353 : 7352)}
                     : QStringList{Strings(1820), Strings(20034), QString()},  // Unlimited
        {Strings(atCop ? 7351 : 7350), atCop ? text(unit.LimitedPowerTypeData) : QString()},
        {Strings(5408), text(unit.heatPump.UMinDt)},
        {Strings(5403), QString::number(unit.heatPump.NoLoEff)},
        {Strings(5355), unit.Fuel.Name},  // Fuel
        {Strings(5443), unit.sort},
        plainFuel ? QStringList{{}, {}, {}}
                  : QStringList{Strings(5375), text(unit.Energy), "[kWh/" + measure + ']'},
        {Strings(5377), text(unit.Fuel.PriceA.Value), "[kr/" + measure + ']'},  // Energy price
        {Strings(5398), notUsed, "[kr]"},                                       // Capital cost
        {Strings(5405), notUsed, "[År]"},                                       // Service life
    };
}

void printHeatPump(PrintJob& job, const QString& title, const PrimärEnergiUnits& unit, int place) {
    const Page page = job.newPage({title});
    const QRectF body = page.body();
    // The boxes begin at 4.5 cm, or below the form header where that reaches further down; there they are
    // made lower alike, so that the last one still ends above the footer.
    double top = std::max(4.5, body.top());
    // The full height comes to 7.86 + 2 × 7.43 + 2 × 0.1 = 22.92 cm.
    const double needed = unitBox.height() + 2 * sketchBox.height() + 2 * gap;
    // Capped at 1 so that boxes are never stretched on a tall page. With 20.628 cm free the factor
    // is 0.9, and boxes and gaps shrink alike.
    const double shrink = std::min(1.0, (body.bottom() - top) / needed);
    const double left = 1.6;
    // Each call moves `top` below the box it returns, so the calls must be made in the order in
    // which the boxes stand on the page.
    const auto place_ = [&](QSizeF size) {
        const QRectF box(left, top, std::min(size.width(), body.width()), size.height() * shrink);
        top += box.height() + gap * shrink;
        return box;
    };
    unitPart(page, unit, place, place_(unitBox));
    systemTemperatures(page.canvas(), unit.heatPump, unit, place_(sketchBox));
    copSketch(page.canvas(), unit.heatPump, place_(sketchBox));
}
