#include "ui/hvac/ventilation/sfp_curve_dialog.h"

#include <QLabel>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/ventilation/fan_power.h"
#include "printing/charts/lines.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"

namespace {

using enum FanCurveKind;

Options curveKinds() {
    return {
        {Standard, Strings(14099)},  // Standard
        {Linear, Strings(14100)},    // linear
        {SpeedControlledWithFloor,
         Strings(14101)},                          // Varies as a speed-controlled fan, but with a lower limit
        {GuideVaneWithFloor, Strings(14102)},      // … a guide-vane controlled fan, but with a lower limit
        {SpeedControlledTypical, Strings(14103)},  // … a speed-controlled fan with a typical fan efficiency
        {GuideVaneTypical,
         Strings(14104)},            // … a guide-vane controlled fan, but with a typical fan efficiency
        {Constant, Strings(14105)},  // Constant
    };
}

}  // namespace

AxisScale sfpCurveScale(double extent) {
    const double power = std::pow(10.0, std::floor(std::log10(extent)) + 1);
    for (int tenths = 2; tenths <= 9; ++tenths)
        if (tenths * power / 10 >= extent) return {0, tenths * power / 10, tenths, 10};
    return {0, power, 1, 10};
}

SfpCurveDialog::SfpCurveDialog(ClimateControl control, BuildingSize size, Layout layout, QWidget* parent)
    : DraftDialog("SFP", control, parent),
      size_(size),
      layout_(layout),
      storedKind_(control.fans.Bv_SFP_SI),
      breakTyped_(control.fans.Bv_SFP_SV.breakFlow),
      breakFromTyped_(control.fans.Bv_SFP_SV.breakFlow) {
    setCaptions(Strings(286), Strings(32480));  // &OK, &Avbryt in every language
    QList<Form> side = form().columns({0, 1});
    addCurve(side[0].group(Strings(14106)));  // How the SFP varies with the air flow
    if (layout == Layout::Current) addDesignPoint(side[0].group());
    addTest(side[0].group(Strings(14108)));  // Try the SFP at a flow
    side[0].alignGroups();
    ChartView* picture = boundChart(bindings(), [this] { return chart(); }, {420, 300});
    picture->setObjectName("SFPGraph");
    // Without a design point there is no curve, and no picture.
    bindings().showIf(picture, [this] { return fullFlow(draft()) > 0 && draft().fans.Bv_Fantal > 0; });
    side[1].add(picture, 1);
    side[1].note([this] { return description(); }).named("Desc");
    if (layout == Layout::Older) return;

    form()
        .group(Strings(14109))  // Boverket's general advice
        .note(Strings(14110));  // At the design air flow, the specific fan power …
    // Both layouts stay open together, and work on the same curve.
    const auto showOlder = [this] {
        SfpCurveDialog* older = openBeside(this, draft(), size_, Layout::Older);
        // Neither layout has stored its choice yet.
        older->storedKind_ = storedKind_;
    };
    addButton(Strings(14111), showOlder)->setObjectName("Old");  // Older layout
}

SfpCurveDialog* SfpCurveDialog::openBeside(Dialog* opener, ClimateControl& control, BuildingSize size,
                                           Layout layout) {
    // What this window edits: the fans' curve and their SFP at the design flow, and the design flow with its
    // unit. Whatever else was changed in the opener while it stood open is kept.
    return editBesideOpener<SfpCurveDialog>(
        opener, [&] { return new SfpCurveDialog(control, size, layout, opener); },
        [&control, opened = control, size](const SfpCurveDialog& dialog) {
            const ClimateControl& taken = dialog.draft();
            control.fans.Bv_Fantal = taken.fans.Bv_Fantal;
            control.fans.Bv_FreqContr = taken.fans.Bv_FreqContr;
            control.fans.Bv_SFP_SI = taken.fans.Bv_SFP_SI;
            control.fans.Bv_SFP_SV = taken.fans.Bv_SFP_SV;
            using enum FlowInput;
            if (taken.flows.Bl_UserFlowSel == opened.flows.Bl_UserFlowSel &&
                flowOf(taken, Max) == flowOf(opened, Max) && unitOf(taken, Max) == unitOf(opened, Max))
                return;
            control.flows.Bl_UserFlowSel = taken.flows.Bl_UserFlowSel;
            setFlow(control, Max, flowOf(taken, Max), size);
            changeFlowUnit(control, Max, unitOf(taken, Max), size);
        });
}

AirFlowBasis SfpCurveDialog::basis() const { return {size_.area, size_.volume, fullFlow(draft())}; }

Row SfpCurveDialog::addFlow(Form form, const QString& label, const Bound<double>& flow,
                            const Bound<int>& unit, const QString& name) {
    const auto factor = [=, this] { return AirFlowToUnit(1, static_cast<AirFlowUnit>(unit.get()), basis()); };
    // The design flow is told in l/s·m² nowhere else.
    return addFlowRow(
        form, label, scaled(flow, factor), unit, flow.get, [this] { return basis(); }, name, FlowNote::None);
}

double SfpCurveDialog::shownBreakFlow() const {
    const float flow = draft().fans.Bv_SFP_SV.breakFlow;
    // A change of curve may have cleared the break point.
    return flow == breakFromTyped_ ? breakTyped_ : AirFlowToUnit(flow, breakUnit_, basis());
}

void SfpCurveDialog::typeBreakFlow(double typed, AirFlowUnit unit) {
    breakTyped_ = typed;
    breakUnit_ = unit;
    breakFromTyped_ = draft().fans.Bv_SFP_SV.breakFlow =
        AirFlowFromUnit(static_cast<float>(typed), unit, basis());
}

void SfpCurveDialog::addCurve(Form form) {
    FanSettings& fans = draft().fans;
    Options kinds = curveKinds();
    if (layout_ == Layout::Older) kinds.removeLast();
    const auto choose = [this, &fans](int kind) {
        chooseFanCurve(fans, static_cast<FanCurveKind>(kind), storedKind_, fullFlow(draft()));
        // Speed control is a property of the standard curve only; any other curve clears it.
        if (layout_ == Layout::Current && fans.Bv_SFP_SI != Standard) fans.Bv_FreqContr = false;
    };
    // The group's title heads the list of curves.
    form.choice({}, {[&fans] { return fans.Bv_SFP_SI; }, choose}, kinds).named("SelectSFPMode");
    // Speed-controlled fan
    form.check(Strings(24331), fans.Bv_FreqContr).named("FreqContr").visibleIf([this, &fans] {
        return fans.Bv_SFP_SI == Standard &&
               (layout_ == Layout::Older || draft().Bv_Systemval == SystemType::VariableAirVolume);
    });
    // Highest SFP; Lowest SFP
    const auto limitCaption = [&fans] {
        return hasHighestSfp(fans.Bv_SFP_SI) ? Strings(14113) : Strings(14114);
    };
    form.number(limitCaption,
                {[&fans] { return limitSfp(fans); },
                 [&fans](double sfp) { setLimitSfp(fans, static_cast<float>(sfp)); }},
                within(spans::sfp, {.unit = "[" + sfpUnit + "]"}))
        .named("BreakSFP")
        .visibleIf([&fans] { return hasBreakPoint(fans.Bv_SFP_SI) || hasHighestSfp(fans.Bv_SFP_SI); });
    const Bound<double> typed{[this] { return shownBreakFlow(); },
                              [this](double flow) { typeBreakFlow(flow, breakUnit_); }};
    const Bound<int> unit{
        [this] { return breakUnit_; },
        [this](int code) { typeBreakFlow(shownBreakFlow(), static_cast<AirFlowUnit>(code)); }};
    auto* perArea = new QLabel("l/s m²");
    perArea->setObjectName("Label7");
    addFlowRow(
        form, Strings(14115), typed, unit, [&fans] { return fans.Bv_SFP_SV.breakFlow; },
        [this] { return basis(); }, "BreakFlow", FlowNote::Plain)
        .append(perArea)
        .visibleIf([&fans] { return hasBreakPoint(fans.Bv_SFP_SI); });  // At the flow
}

void SfpCurveDialog::addDesignPoint(Form form) {
    const QString label = Strings(14116);  // Design flow
    if (hasFullFlow(draft().Bv_Systemval)) {
        const auto setOwnFlow = [this](double flow) {
            draft().flows.Bl_UserFlowSel = DesignFlowChoice::Max;
            setFlow(draft(), FlowInput::Max, static_cast<float>(flow), size_);
        };
        const auto chooseUnit = [this](int unit) {
            changeFlowUnit(draft(), FlowInput::Max, static_cast<AirFlowUnit>(unit), size_);
        };
        addFlow(form, label, {[this] { return fullFlow(draft()); }, setOwnFlow},
                {[this] { return unitOf(draft(), FlowInput::Max); }, chooseUnit}, "DimFlow");
    } else {
        form.figure(label, formatFixed(fullFlow(draft()), 2), flowUnit);
    }
    // Current SFP at the design flow
    form.number(Strings(14117), draft().fans.Bv_Fantal, within(spans::sfp, {.unit = "[" + sfpUnit + "]"}))
        .named("DimSFP");
}

void SfpCurveDialog::addTest(Form form) {
    addFlowRow(
        form, Strings(24330), testTyped_, testUnit_, [this] { return testFlow(); },
        [this] { return basis(); }, "TestFlow", FlowNote::Plain);  // Flow
    // The SFP at this flow is
    form.figure(
            Strings(14118), [this] { return formatFixed(sfpAt(testFlow()), 2); }, "[" + sfpUnit + "]")
        .named("TestResultat");
    // Use the SFP
    QPushButton* takeSfp = bindings().button(Strings(14119), [this] { takeTestPoint(false); });
    // Use the flow and the SFP
    QPushButton* takeBoth = bindings().button(Strings(14120), [this] { takeTestPoint(true); });
    bindings().enableIf(takeBoth, [this] { return hasFullFlow(draft().Bv_Systemval) && testFlow() > 0; });
    form.line({takeSfp, takeBoth}).named("SaveTest");
}

void SfpCurveDialog::takeTestPoint(bool withFlow) {
    if (!bindings().confirmFields()) return;
    const float flow = testFlow();
    draft().fans.Bv_Fantal = std::round(sfpAt(flow) * 100) / 100;
    if (withFlow) {
        draft().flows.Bl_UserFlowSel = DesignFlowChoice::Max;
        setFlow(draft(), FlowInput::Max, flow, size_);
        changeFlowUnit(draft(), FlowInput::Max, testUnit_, size_);
    }
    accept();
}

float SfpCurveDialog::sfpAt(float flow) const {
    return GetSFP_foraflow(fanLawOf(draft().fans, draft().Bv_Systemval, fullFlow(draft())), flow);
}

Chart SfpCurveDialog::chart() const {
    const float designFlow = fullFlow(draft());
    const float designSfp = draft().fans.Bv_Fantal;
    const bool relative = layout_ == Layout::Older;
    // The older layout heads its percent scale with the design SFP that is 100 %, and leaves the flow's
    // untitled.
    Chart chart{.x = {.title = relative ? QString() : QString("[l/s.m2]"), .fromZero = true},
                .y = {.title = (relative ? fieldText(designSfp) + " " : QString()) + "[" + sfpUnit + "]",
                      .fromZero = true},
                .legend = false};
    chart.gridColour = QColor(224, 224, 224);
    if (designFlow <= 0 || designSfp <= 0) return chart;

    const float testFlow = this->testFlow();
    const double end = std::max(designFlow, testFlow);
    const Stroke pen{colours::text, 1};
    LineSeries curve =
        sampledLine({}, pen.colour, end / 100, end, [this](float flow) { return sfpAt(flow); });
    curve.stroke = pen;
    // A constant SFP, and the straight curve through the break point, are drawn as their lines up to the
    // design flow.
    const FanLaw law = fanLawOf(draft().fans, draft().Bv_Systemval, designFlow);
    if (law.curve == FanCurveKind::Constant || (law.curve == FanCurveKind::Standard && !law.variableFlow))
        curve.points = {{0, designSfp}, {designFlow, designSfp}};
    if (law.curve == FanCurveKind::Linear)
        curve.points = {
            {0, law.breakSfp}, {std::max(0.0F, law.breakFlow), law.breakSfp}, {designFlow, designSfp}};
    QPointF tried(testFlow, sfpAt(testFlow));
    // The test point is marked by two red lines across the whole picture.
    const auto markTest = [&](double width, double height) {
        const QColor red(255, 0, 0);
        chart.lines << curve;
        if (testFlow > 0)
            chart.lines << guideLine({0, tried.y()}, {width, tried.y()}, red)
                        << guideLine({tried.x(), 0}, {tried.x(), height}, red);
        return chart;
    };
    if (relative) {
        const auto toPercent = [&](QPointF point) {
            return QPointF(100 * point.x() / designFlow, 100 * point.y() / designSfp);
        };
        for (QPointF& point : curve.points) point = toPercent(point);
        tried = toPercent(tried);
        // The older layout has its grid at every 10 % of the design point.
        chart.x.scale = AxisScale{0, 100, 10};
        chart.y.scale = AxisScale{0, 100, 10};
        return markTest(100, 100);
    }
    // Every tenth of a labelled step a lighter line.
    chart.minorGridColour = QColor(248, 248, 248);
    double highest = designSfp;
    for (const QPointF& point : curve.points) highest = std::max(highest, point.y());
    chart.x.scale = sfpCurveScale(end);
    chart.y.scale = sfpCurveScale(highest);
    chart.x.scale->places = chart.y.scale->places = 1;
    return markTest(chart.x.scale->max, chart.y.scale->max);
}

QString SfpCurveDialog::description() const {
    const FanLaw law = fanLawOf(draft().fans, draft().Bv_Systemval, 1);
    // "The SFP varies with the flow raised to" the power, with a point, as the sentence has it in every
    // language
    const auto byPower = [](float exponent) { return Strings(14122).arg(QString::number(exponent)); };
    const QString aboveQuarter = Strings(14123);  // when the flow is above 25% of the design flow
    switch (law.curve) {
        case Standard:
            if (!law.variableFlow) break;
            if (draft().fans.Bv_UseAdvancedSystem) return byPower(law.exponent - 1);
            // Both laws, the one of the fans marked: speed control, or guide vanes
            return (draft().fans.Bv_FreqContr ? "(X) " : "( ) ") + byPower(0.5) + "\n" +
                   (draft().fans.Bv_FreqContr ? "( ) " : "(X) ") + byPower(0);
        case Linear: return Strings(14124);  // The SFP varies linearly
        case SpeedControlledWithFloor: return byPower(1.5);
        case GuideVaneWithFloor: return byPower(1);
        case SpeedControlledTypical: return byPower(2.5) + "\n" + aboveQuarter;
        case GuideVaneTypical: return byPower(2) + "\n" + aboveQuarter;
        case Constant: break;
    }
    return Strings(14125);  // The SFP is constant
}
