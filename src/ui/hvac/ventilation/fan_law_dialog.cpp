#include "ui/hvac/ventilation/fan_law_dialog.h"

#include <QLabel>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/ventilation/fan_power.h"
#include "printing/charts/chart.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"

namespace {

bool isGiven(float sfp) { return sfp >= -990; }

/// The flow is in l/s·m², and its caption says so.
QString withFlow(const QString& caption, float flow) {
    return caption + " (" + formatFixed(flow, 1) + " " + flowUnit + ")";
}

/// The settings with this law in force, whatever curve is chosen elsewhere.
FanSettings byThisLaw(FanSettings fans) {
    fans.Bv_SFP_SI = FanCurveKind::Standard;
    fans.Bv_UseAdvancedSystem = true;
    return fans;
}

}  // namespace

FanLawDialog::FanLawDialog(ClimateControl control, QWidget* parent, QString flowTitle)
    : DraftDialog(Strings(14088), std::move(control), parent) {  // Specifik Fläkteleffekt ( SFP )
    // The panel is a modal sub-dialog of the ventilation dialog: its Ok takes what was typed into the dialog
    // and closes it, its Cancel closes it and takes nothing, as every sub-dialog does.
    setCaptions(Strings(23226), Strings(23222));  // Ok; Cancel
    FanSettings& fans = draft().fans;
    QList<Form> side = form().columns({0, 1});
    Form points = side[0];
    // At the full flow
    points.number(withFlow(Strings(5577), fullFlow(draft())), fans.Bv_Fantal, {.unit = sfpUnit, .min = 0})
        .named("fantal");
    for (DayPart part : dayParts) addHygieneSfp(points, part);

    Form law = side[0];
    // The panel keeps its Swedish words in every language.
    // Aktuell eleffekt = Val1 * maxflöde  + ( 1- Val1 )  * Luftflöde, with "Val2" written as its power
    auto* formula = new QLabel(Strings(24211));
    formula->setObjectName("SFPSpecLabel6");
    auto* power = new QLabel("Val2");
    power->setObjectName("SFPSpecLabel7");
    QFont small = power->font();
    // The program's letters are set in pixels, and then a font has no size in points.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.75);
    else
        small.setPixelSize(std::max(1, small.pixelSize() * 3 / 4));
    power->setFont(small);
    // As tall as the formula, its text at the top: it stands raised, as a power.
    power->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    power->setMinimumHeight(formula->sizeHint().height());
    law.line({formula, power});
    // Lowest fan power in operation (Val1)
    law.number(Strings(14091), fans.Bv_SFP_ZeroFlow, percent).named("zeroFlow");
    const Options kinds{
        {FanExponentKind::Own, Strings(14092)},          // eget värde
        {FanExponentKind::Two, Strings(14093)},          // Ej Varvtalsstyrning fläkt (2)
        {FanExponentKind::TwoAndAHalf, Strings(14094)},  // Varvtalsstyrning fläkt (2.5)
        {FanExponentKind::Three, Strings(14095)},        // System utan förluster (3.0)
    };
    law.radios({},
               {[&fans] { return exponentOption(fans); },
                [&fans](int kind) { chooseFanExponent(fans, static_cast<FanExponentKind>(kind)); }},
               kinds)
        .named("exponentType");
    // Free whatever option is chosen: the curve follows what is typed, and OK keeps it for "eget värde" only.
    // No negative exponent: the year would give the fans an endless power as the flow falls to nothing.
    law.number(Strings(14979), fans.Bv_SFP_Exponent, {.min = 0})  // Change of the power (Val2)
        .named("exponent");

    const auto chart = [this, flowTitle] {
        const float full = fullFlow(draft());
        Chart curve = fanPowerChart(byThisLaw(draft().fans), SystemType::VariableAirVolume, full, flowTitle);
        for (DayPart part : dayParts) {
            const float flow = draft().flows.Bv_HygienFlow(part);
            if (!isGiven(hygieneSfp(part)) || full <= 0) continue;
            // A typed point: a line up through the whole axis at its flow, and one across to it at its power.
            const QPointF point(100 * flow / full, flow * hygieneSfp(part));
            const AxisScale axis = curve.y.scale.value_or(AxisScale{0, point.y()});
            const Stroke grey{QColor(192, 192, 192), 1};
            curve.lines << LineSeries{.points = {{point.x(), axis.min}, {point.x(), axis.max}},
                                      .stroke = grey}
                        << LineSeries{.points = {{0, point.y()}, point}, .stroke = grey};
        }
        return curve;
    };
    side[1].add(boundChart(bindings(), chart, {400, 260}), 1);
    // The power at 50, 25, 10 and 0 % of the full flow, over the full flow: four figures alone.
    QList<LiveText> powers;
    for (int share : {50, 25, 10, 0}) powers << [=, this] { return formatFixed(powerAt(share / 100.0F), 1); };
    side[1].figures({}, powers).named("partLoad");
}

void FanLawDialog::addHygieneSfp(Form form, DayPart part) {
    float& sfp = hygieneSfp(part);
    const float flow = draft().flows.Bv_HygienFlow(part);
    const auto byEquation = [=, this] {
        const float share = divideOr(flow, fullFlow(draft()));
        return divideOr(powerAt(share), share, draft().fans.Bv_Fantal);
    };
    const QString name = part == DayPart::Day ? "HygDay" : "HygNight";
    // value by the equation below
    QCheckBox* box = bindings().check(
        Strings(14098),
        {[&sfp] { return !isGiven(sfp); }, [=, &sfp](bool on) { sfp = on ? notSet : byEquation(); }});
    box->setObjectName(name + "ByEquation");
    // At the hygiene flow by day; At the hygiene flow at night
    const QString caption = part == DayPart::Day ? Strings(5578) : Strings(5579);
    const Bound<double> shown{[&sfp] { return sfp; },
                              [&sfp](double typed) { sfp = static_cast<float>(typed); }};
    // Without a value of its own the box reads "-": the equation gives the power.
    const auto text = [](double value) { return isGiven(value) ? fieldText(value, 3, false) : QString("-"); };
    Row row = form.number(withFlow(caption, flow), shown, {.unit = sfpUnit, .min = 0, .format = text})
                  .named(name)
                  .append(box);
    bindings().enableIf(row.control(), [&sfp] { return isGiven(sfp); });
}

bool FanLawDialog::confirm() {
    // A fixed option stands for its own exponent.
    chooseFanExponent(draft().fans, exponentOption(draft().fans));
    return true;
}

float& FanLawDialog::hygieneSfp(DayPart part) {
    return part == DayPart::Day ? draft().fans.Bv_Sfp_HygDay : draft().fans.Bv_SFP_HygNight;
}

float FanLawDialog::powerAt(float share) const {
    return draft().fans.Bv_Fantal *
           CalcFanFlowEquivalent(fanLawOf(byThisLaw(draft().fans), SystemType::VariableAirVolume, 1), share);
}
