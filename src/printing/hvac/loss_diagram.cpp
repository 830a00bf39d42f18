#include "printing/hvac/loss_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

const QColor warmAir(255, 128, 128);
const QColor coldAir(128, 128, 255);
const Stroke outline{.colour = colours::axis};
const TextStyle centred{.colour = colours::text, .align = Qt::AlignCenter};
const TextStyle faint{.size = 8, .colour = colours::axis, .align = Qt::AlignCenter};

// Places in the design's pixels
constexpr double outdoorsX = 20, roomX = 640;
constexpr double exchangerLeft = 290, exchangerRight = 370;
constexpr double outerFanX = 215, innerFanX = 445;
constexpr double exhaustY = 70, supplyY = 190;

/// The rise of a section or a fan; the temperature at the room's inlet stands apart from them, with a blank.
QString riseText(float rise) { return formatNumber(rise, u"0.00°C"); }
QString inletText(float temperature) { return formatNumber(temperature, u"0.00 °C"); }

/// A duct, with an arrow in the direction of its flow.
void drawDuct(const Canvas& canvas, double y, double from, double to, const QColor& colour) {
    canvas.box(QRectF(QPointF(from, y - 9), QPointF(to, y + 9)), {colour});
    const double step = from < to ? 1 : -1;
    for (double x : {from + 15 * step, to - 55 * step})
        canvas.arrow({x, y}, {x + 40 * step, y}, {.colour = colours::text, .width = 1.3});
}

/// A bracket outside the duct, with the section's share and rise beyond it.
void drawSection(const Canvas& canvas, double y, double left, double right, float share, float rise) {
    const double out = y == exhaustY ? -1 : 1;
    canvas.polyline({{{left + 3, y + 25 * out},
                      {left + 3, y + 30 * out},
                      {right - 3, y + 30 * out},
                      {right - 3, y + 25 * out}}},
                    outline);
    const QString text = numberText(share) + " [%]\n" + riseText(rise);
    canvas.paragraph({left - 20, y + 48 * out - 17, right - left + 40, 34}, text, centred);
}

/// The motor's heat, an arrow over the fan's lower left: pointing out of the fan, or back up into it where
/// the motor's efficiency lies outside 0 to 100 %.
void drawMotorArrow(const Canvas& canvas, QPointF centre, const FanUnit& fan) {
    const QPointF inner = centre + QPointF(-6, 6), outer = centre + QPointF(-22, 22);
    const bool outside = fan.motorEfficiency < 0 || fan.motorEfficiency > 100;
    canvas.arrow(outside ? outer : inner, outside ? inner : outer, {.colour = colours::text, .width = 1.3});
}

/// Whether the fan has its motor's loss written beside it; an exhaust-air system has none.
bool motorLossShown(const LossInputs& inputs, const FanUnit& fan, MotorLosses motors) {
    if (inputs.type == SystemType::ExhaustAir) return false;
    if (motors == MotorLosses::OutsideTheDuct) return fan.motorPlace != MotorPlace::InDuct;
    return fan.position == FanPosition::BeforeExchanger;
}

void drawFan(const Canvas& canvas, QPointF centre, const FanUnit& fan, const FanHeat& heat, bool motorShown) {
    const bool exhaust = centre.y() == exhaustY;
    const double along = exhaust ? -1 : 1;
    canvas.ellipse({centre - QPointF(20, 20), QSizeF(40, 40)}, {exhaust ? warmAir : coldAir}, outline);
    canvas.polygon({{centre + QPointF(20 * along, 0), centre + QPointF(-10 * along, 17),
                     centre + QPointF(-10 * along, -17)}},
                   {Qt::white}, outline);
    canvas.text(centre - QPointF(0, 31 * along), riseText(heat.rise), centred);
    if (!motorShown) return;
    drawMotorArrow(canvas, centre, fan);
    canvas.text(centre - QPointF(0, 47 * along), formatNumber(heat.motorLoss, u"0.00 kW/(m³/s)"), faint);
}

/// The sign of a heat exchanger: a box crossed corner to corner.
void drawExchangerSign(const Canvas& canvas, const QRectF& box) {
    canvas.box(box, {Qt::transparent}, outline);
    canvas.line(box.topLeft(), box.bottomRight(), outline);
    canvas.line(box.topRight(), box.bottomLeft(), outline);
}

void drawExchanger(const Canvas& canvas) {
    const QRectF box(QPointF(exchangerLeft, exhaustY - 20), QPointF(exchangerRight, supplyY + 20));
    // Graded in four strips from warm on the room side to cold on the outdoor side
    const QColor grades[] = {{128, 128, 255}, {170, 128, 221}, {204, 128, 170}, {255, 128, 128}};
    const double strip = box.width() / std::size(grades);
    for (std::size_t i = 0; i < std::size(grades); ++i)
        canvas.box({box.left() + i * strip, box.top(), strip, box.height()}, {grades[i]});
    drawExchangerSign(canvas, box);
    canvas.text({exchangerLeft - 12, supplyY}, "t1", centred);
    canvas.text({exchangerRight + 12, supplyY}, "t2", centred);
    canvas.text({exchangerRight + 12, exhaustY}, "t3", centred);
    canvas.text({exchangerLeft - 12, exhaustY}, "t4", centred);
}

void drawSupplySide(const Canvas& canvas, const LossInputs& inputs, const LossFigures& figures,
                    const QString& supplyCaption, MotorLosses motors) {
    const SystemDetails& details = inputs.details;
    drawDuct(canvas, supplyY, outdoorsX, roomX, coldAir);
    // The box at the intake, and the parts that stand across the duct: in the intake, after the exchanger
    // and before the room.
    canvas.box({2, supplyY - 40, 40, 80}, {Qt::transparent}, outline);
    for (double x : {27.0, 396.0, 520.0}) canvas.box({x, supplyY - 18, 14, 36}, {coldAir}, outline);
    const bool after = details.supplyFan.position == FanPosition::AfterExchanger;
    drawFan(canvas, {after ? innerFanX : outerFanX, supplyY}, details.supplyFan, figures.supplyFan,
            motorLossShown(inputs, details.supplyFan, motors));
    drawSection(canvas, supplyY, outdoorsX, exchangerLeft, details.supplyDuct.beforeExchanger,
                figures.supplyRise.beforeExchanger);
    drawSection(canvas, supplyY, exchangerRight, roomX, details.supplyDuct.afterExchanger,
                figures.supplyRise.afterExchanger);
    drawSection(canvas, exhaustY, outdoorsX, exchangerLeft, details.exhaustDuct.afterExchanger,
                figures.exhaustRise.afterExchanger);
    canvas.text({roomX + 8, supplyY}, inletText(figures.roomInletTemp));
    const QString caption =
        supplyCaption.isEmpty() ? Strings(5553).trimmed() : supplyCaption;  // Supply-air …
    canvas.text({roomX + 100, 268}, caption + " " + numberText(inputs.supplyTemp) + "°C",
                {.align = Qt::AlignRight | Qt::AlignVCenter});
    if (!inputs.hasExchanger()) return;

    drawExchanger(canvas);
    drawSection(canvas, supplyY, exchangerLeft, exchangerRight, details.supplyDuct.inExchanger,
                figures.supplyRise.inExchanger);
    drawSection(canvas, exhaustY, exchangerLeft, exchangerRight, details.exhaustDuct.inExchanger,
                figures.exhaustRise.inExchanger);
    canvas.text({outdoorsX, 268}, Strings(5554) + numberText(inputs.efficiency) + " %");  // Heat recovery =
}

}  // namespace

void drawLossDiagram(const Canvas& area, const LossInputs& inputs, const QString& supplyCaption,
                     MotorLosses motors) {
    // Kept in proportion, so that the fans stay round.
    const Canvas canvas = area.fitted(lossDiagramSize)
                              .scaled({0, 1.0 * lossDiagramSize.width(), 0, 1.0 * lossDiagramSize.height()});

    const SystemDetails& details = inputs.details;
    const LossFigures figures = lossFigures(inputs);
    const bool oneFan = inputs.type == SystemType::ExhaustAir;
    // Without an exchanger the exhaust air leaves at its fan: the duct runs from a little before the fan to
    // the room.
    const double outlet = oneFan ? innerFanX - 40 : outdoorsX;
    canvas.box({roomX, exhaustY - 30, 100, supplyY - exhaustY + 60}, {QColor(250, 246, 234)}, outline);
    // Room
    canvas.text({roomX + 50, (exhaustY + supplyY) / 2}, Strings(5527),
                {.size = 12, .bold = true, .align = Qt::AlignCenter});
    drawDuct(canvas, exhaustY, roomX, outlet, warmAir);
    const bool after = !oneFan && details.exhaustFan.position == FanPosition::AfterExchanger;
    drawFan(canvas, {after ? outerFanX : innerFanX, exhaustY}, details.exhaustFan, figures.exhaustFan,
            motorLossShown(inputs, details.exhaustFan, motors));
    drawSection(canvas, exhaustY, exchangerRight, roomX, details.exhaustDuct.beforeExchanger,
                figures.exhaustRise.beforeExchanger);
    if (inputs.hasSupplySide()) drawSupplySide(canvas, inputs, figures, supplyCaption, motors);
    drawExchangerSign(canvas, {396, 256, 24, 24});
}

QString nameOf(FanPosition position) {
    if (position == FanPosition::BeforeExchanger) return Strings(5517);  // before the heat exchanger
    return Strings(5518);                                                // after the heat exchanger
}

QString nameOf(MotorPlace place) {
    if (place == MotorPlace::InDuct) return Strings(5520);       // in the duct
    if (place == MotorPlace::HeatedSpace) return Strings(5521);  // in a heated space
    return Strings(5522);                                        // in an unheated space
}
