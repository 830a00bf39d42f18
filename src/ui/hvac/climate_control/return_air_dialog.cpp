#include "ui/hvac/climate_control/return_air_dialog.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "ui/hvac/shared_fields.h"

namespace {

constexpr float tooSmallToDraw = 0.01F;
/// The calculator writes the unit per m² with a point.
const QString flowUnitText = "l/s.m²";

/// A flow's width beside the smallest drawn flow; 0 hides it.
int lineWidth(float flow, float lowest) {
    if (std::abs(flow) < tooSmallToDraw) return 0;
    return roundToInt(std::clamp(std::abs(flow) * 20 / lowest, 5.F, 40.F));
}

QString temperatureText(float temp) { return formatFixed(temp, 1) + "°C"; }

/// The unit with its flows and heat exchangers, the building beside it and what leaks through its envelope.
class FlowPicture : public QWidget {
public:
    FlowPicture(const ReturnAirUnit& unit, const bool& roomSide, const bool& outdoorSide)
        : unit_(unit), roomSide_(roomSide), outdoorSide_(outdoorSide) {
        setMinimumSize(560, 250);
        setObjectName("flowPicture");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width() / 560.0, height() / 250.0);
        const QColor airColour(70, 120, 200), wallColour(90, 90, 90);
        const FlowWidths widths = flowWidths(unit_);

        // The building at the left, the supply air along the top into it, the exhaust along the bottom out.
        painter.setPen(QPen(wallColour, 2));
        painter.drawRect(QRectF(60, 30, 90, 190));
        painter.drawText(QRectF(60, 30, 90, 190), Qt::AlignCenter, Strings(30453));  // Building
        constexpr double top = 70, bottom = 180, mixing = 300, outdoors = 555;
        flow(painter, {mixing, top}, {150, top}, unit_.SupFlow, widths.supply, airColour);
        flow(painter, {150, bottom}, {mixing, bottom}, unit_.ExtFlow, widths.exhaust, airColour);
        flow(painter, {mixing, bottom}, {mixing, top}, unit_.ReFlow, widths.returned, airColour);
        flow(painter, {mixing, bottom}, {outdoors, bottom}, unit_.ExtFlowLeft, widths.leaving, airColour);
        flow(painter, {outdoors, top}, {mixing, top}, unit_.InletFlow, widths.outdoor, airColour);
        label(painter, {482, (top + bottom) / 2 - 10}, Strings(30448));  // Outdoors

        // Air that the fans do not balance goes through the envelope.
        const float leak = unit_.SupFlow - unit_.ExtFlow;
        if (std::abs(leak) > 0.1F) {
            const QPointF inside(60, 125), outside(5, 125);
            flow(painter, leak > 0 ? inside : outside, leak > 0 ? outside : inside, 1, 4, wallColour);
            label(painter, {2, 100}, formatFixed(std::abs(leak), 2));
            label(painter, {2, 140}, Strings(30450));  // Through leakage
        }
        if (roomSide_) exchanger(painter, 180, top, bottom, unit_.SupTemp2, unit_.ExtTemp2);
        if (outdoorSide_ && unit_.outdoorSideWorks)
            exchanger(painter, 455, top, bottom, unit_.InletTemp3, unit_.ExtTemp3);
        label(painter, {mixing + 6, top + 8}, temperatureText(unit_.SupTemp));
    }

private:
    /// A flow from `from` to `to`, with an arrow in the way it goes.
    static void flow(QPainter& painter, QPointF from, QPointF to, float amount, int width, QColor colour) {
        if (width == 0) return;
        painter.setPen(QPen(colour, width * 0.3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        if (amount < 0) std::swap(from, to);
        const QPointF middle = (from + to) / 2,
                      along = (to - from) / std::hypot((to - from).x(), (to - from).y());
        const QPointF across(-along.y(), along.x());
        const double size = 6 + width * 0.2;
        QPainterPath arrow;
        arrow.moveTo(middle + along * size);
        arrow.lineTo(middle - along * size + across * size);
        arrow.lineTo(middle - along * size - across * size);
        arrow.closeSubpath();
        painter.fillPath(arrow, colour.darker(150));
    }

    static void label(QPainter& painter, QPointF at, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at, QSizeF(120, 20)), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    /// A counter-flow exchanger across both streams, with the temperatures that it leaves on its far sides.
    static void exchanger(QPainter& painter, double x, double top, double bottom, float supplySide,
                          float exhaustSide) {
        const QRectF box(x - 22, top - 22, 44, bottom - top + 44);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        painter.setBrush(Qt::NoBrush);
        label(painter, {x - 80, top - 44}, temperatureText(supplySide));
        label(painter, {x + 26, bottom + 12}, temperatureText(exhaustSide));
    }

    const ReturnAirUnit& unit_;
    const bool& roomSide_;
    const bool& outdoorSide_;
};

}  // namespace

FlowWidths flowWidths(const ReturnAirUnit& unit) {
    float lowest = 9999;
    for (const float flow : {unit.ExtFlow, unit.SupFlow, unit.InletFlow, unit.ExtFlowLeft})
        if (std::abs(flow) > tooSmallToDraw && std::abs(flow) < lowest) lowest = std::abs(flow);
    return {lineWidth(unit.ExtFlow, lowest), lineWidth(unit.ExtFlowLeft, lowest),
            lineWidth(unit.ReFlow, lowest), lineWidth(unit.InletFlow, lowest),
            lineWidth(unit.SupFlow, lowest)};
}

ReturnAirDialog::ReturnAirDialog(ReturnAirUnit& unit, QWidget* parent)
    : Dialog(Strings(32007), parent), unit_(unit) {  // Return air
    auto [left, right] = [](QList<Form> sides) {
        return std::pair(sides[0], sides[1]);
    }(form().columns({0, 1}));
    Form exchangers = left.group();
    exchangers.check(Strings(30441), roomSide_).named("BeforeVXX_use");  // A heat exchanger between … rooms
    // Temperature efficiency; the box stays open, its value counting while the exchanger is ticked
    const QString efficiency = Strings(30443) + "  [%]";
    exchangers.number(efficiency, roomSideEfficiency_, {.min = 0, .max = 100}).named("Effency2");
    exchangers.check(Strings(30442), outdoorSide_).named("AfterVXX_use");  // … between it and the outdoors
    exchangers.number(efficiency, outdoorSideEfficiency_, {.min = 0, .max = 100}).named("Effency3");
    const auto chooseUnit = [this](int unit) {
        unit_.Flowsort = unit;
        unitChosen_ = true;
    };
    exchangers
        .choice(Strings(30444), {[this] { return unit_.Flowsort; }, chooseUnit},
                {{0, "%"}, {1, flowUnitText}, {2, "m³/h"}, {3, "l/s"}})
        .named("FlowSort_Combo");  // Flow unit

    Form flows = left.group();
    const auto unitText = [this] {
        return QStringList{"%", flowUnitText, "m³/h", "l/s"}.value(unit_.Flowsort, flowUnitText);
    };
    flows.headings({[=] { return Strings(30452) + " [" + unitText() + "]"; }, Strings(30451) + " [°C]"});
    Bindings& b = bindings();
    // The calculator takes only the flows' ratios, in whichever unit; none runs backwards.
    const NumberOptions onLeave = within(spans::unitFlow, {.applyOnLeave = true});
    // No more air can return than is taken out, and taking out less takes the return flow down with it.
    NumberField* exhaust = b.number({[this] { return unit_.ExtFlow; },
                                     [this](double flow) {
                                         unit_.ExtFlow = static_cast<float>(flow);
                                         unit_.ReFlow = std::min(unit_.ReFlow, unit_.ExtFlow);
                                     }},
                                    onLeave);
    NumberField* returned = b.number({[this] { return unit_.ReFlow; },
                                      [this](double flow) {
                                          unit_.ReFlow = static_cast<float>(flow);
                                          unit_.ExtFlow = std::max(unit_.ReFlow, unit_.ExtFlow);
                                      }},
                                     onLeave);
    exhaust->setObjectName("ExtFlow_Text");
    returned->setObjectName("ReFlow_Text");
    NumberField* exhaustTemp = b.number(unit_.ExtTemp);
    exhaustTemp->setObjectName("ExtTemp_Text");
    NumberField* supply = b.number(unit_.SupFlow, onLeave);
    supply->setObjectName("SupFlow_Text");
    NumberField* outdoorTemp = b.number(unit_.InletTemp);
    outdoorTemp->setObjectName("InletTemp_Text");
    // The outdoor flow is what the supply takes beyond the return air, and the supply temperature is the mix.
    QLabel* outdoor = b.figure([this] { return numberText(unit_.InletFlow); });
    outdoor->setObjectName("InletFlow_Text");
    QLabel* supplyTemp = b.figure([this] { return formatFixed(unit_.SupTemp, 1); });
    supplyTemp->setObjectName("SupTemp_Text");
    flows.cells(Strings(32006), {exhaust, exhaustTemp});  // Extract air
    flows.cells(Strings(30446), {returned, nullptr});     // Return air
    flows.cells(Strings(32005), {supply, supplyTemp});    // Supply air
    flows.cells(Strings(30448), {outdoor, outdoorTemp});  // Outdoors

    auto* picture = new FlowPicture(unit_, roomSide_, outdoorSide_);
    right.add(picture, 1);
    bindings().watch(picture, [picture] { picture->update(); });
    // This corresponds to a total efficiency of … in one heat exchanger; just after a change of unit, to an
    // efficiency of …
    form()
        .heading([this] { return Strings(unitSentence_ ? 30454 : 30449).arg(numberText(efficiency_)); })
        .named("ResLabel");
    bindings().afterEdit([this] {
        update();
        unitSentence_ = std::exchange(unitChosen_, false);
    });
    update();
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
}

void ReturnAirDialog::update() {
    unit_.Efficency2 = roomSide_ ? static_cast<float>(roomSideEfficiency_) : 0;
    unit_.Efficency3 = outdoorSide_ ? static_cast<float>(outdoorSideEfficiency_) : 0;
    unit_.InletFlow = unit_.SupFlow - unit_.ReFlow;
    efficiency_ = CalcEff(unit_);
}
