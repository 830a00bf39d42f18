#include "ui/hvac/ventilation/temperature_function_dialogs.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"

namespace {

Chart rampChart(const QString& xTitle, const QString& yTitle, QPointF a, QPointF b) {
    const double from = std::min(a.x(), b.x()) - 10, to = std::max(a.x(), b.x()) + 10;
    const AxisScale scale = automaticScale(from, to);
    if (b.x() < a.x()) std::swap(a, b);
    return {.x = {xTitle, scale},
            .y = {.title = yTitle, .fromZero = true},
            .lines = {{.points = {{scale.min, a.y()}, a, b, {scale.max, b.y()}},
                       .stroke = {colours::cooling, 2}}},
            .legend = false};
}

/// The flow's curve as a sketch, not to scale: flat at the low flow up to C, a slope to D and flat at the
/// full flow after it; the other way round when the winter has the more flow. Only the temperature axis has a
/// caption, and only where one is given.
void drawFlowSketch(const Canvas& area, bool falling, const QString& axis) {
    const Canvas plot = area.scaled({.left = 2400, .right = 9240, .top = 900, .bottom = 3000});
    const double low = 2400, high = 1200;
    const double cold = falling ? high : low, warm = falling ? low : high;
    plot.polyline({{{2760, cold}, {3600, cold}, {6600, warm}, {8880, warm}}}, {colours::text, 2});
    if (!axis.isEmpty()) plot.text({5820, 2700}, axis, {.align = Qt::AlignCenter});
}

}  // namespace

IntakeCurveDialog::IntakeCurveDialog(IntakeCurve curve, QWidget* parent)
    // Only "OK" under the panel: what is typed in it counts, and Escape drops it.
    : DraftDialog(Strings(14080), curve, parent, Buttons::Ok) {  // Intake temperature
    setCaptions(Strings(286));                                   // &OK
    IntakeCurve& intake = draft();
    // The panel keeps its Swedish words in every language.
    const QString outdoor = Strings(21301);   // Outdoor air temperature
    const QString atIntake = Strings(14081);  // 'Outdoor' temperature at the air intake
    form().note(Strings(14082));              // The inputs 'C' and 'D' give the ends of the linear part. …
    // C and D from left to right under the outdoor temperature, B and A at them beside the intake's; the
    // chart's axes name the unit.
    form().numbers(outdoor, {intake.outdoorLow, intake.outdoorHigh}, {}).named("outdoor");
    form().numbers(atIntake, {intake.intakeAtLow, intake.intakeAtHigh}, {}).named("intake");
    // Use this temperature as the reference of the …
    form().check(Strings(14083), intake.Bl_InAirTempRef).named("TempRef_Check");
    const auto chart = [=, &intake] {
        return rampChart("temperatur", "temperatur", {intake.outdoorLow, intake.intakeAtLow},
                         {intake.outdoorHigh, intake.intakeAtHigh});
    };
    form().add(boundChart(bindings(), chart, {480, 240}), 1);
}

ControlledFlowDialog::ControlledFlowDialog(ControlledFlow curve, bool byOutdoorTemp, FlowLevel low,
                                           FlowLevel full, QWidget* parent)
    // Temperature-controlled air flow. Only the outdoor curve turns round for more flow in winter; the indoor
    // one shows its pair as stored.
    : DraftDialog(Strings(14084), curve, parent, Buttons::Ok),
      moreFlowInWinter_(byOutdoorTemp && curve.tempAtMinFlow > curve.tempAtFullFlow) {
    setCaptions(Strings(286));  // &OK
    ControlledFlow& flow = draft();
    // The outdoor curve's labels keep their Swedish words in every language.
    const QString temperature =
        byOutdoorTemp ? Strings(21301) : Strings(14059);  // Outdoor air; Indoor temperature
    const auto cold = [this, &flow]() -> float& {
        return moreFlowInWinter_ ? flow.tempAtFullFlow : flow.tempAtMinFlow;
    };
    const auto warm = [this, &flow]() -> float& {
        return moreFlowInWinter_ ? flow.tempAtMinFlow : flow.tempAtFullFlow;
    };
    // The explanation calls the full flow A and the low one B.
    const auto flowAt = [=, this](bool warmEnd) {
        return [=, this] { return warmEnd == moreFlowInWinter_ ? low.typed : full.typed; };
    };
    const auto reverse = [this, &flow](bool on) {
        moreFlowInWinter_ = on;
        std::swap(flow.tempAtMinFlow, flow.tempAtFullFlow);
    };

    form().note(Strings(14085));  // The inputs 'C' and 'D' give the ends of the linear part. …
    // C and D from left to right, with no heading and no unit: the explanation names them.
    form().numbers(temperature, {cold, warm}, {}).named("temp");
    // Air flow; the indoor curve's flow row has the panel's own caption.
    form().figures(byOutdoorTemp ? Strings(32758) : QString("Airflow []"), {flowAt(false), flowAt(true)});
    if (byOutdoorTemp)
        // More flow in winter
        form().check(Strings(14086), {[this] { return moreFlowInWinter_; }, reverse}).named("MoreFlowWinter");
    // Only the outdoor curve names its axis.
    const QString axis = byOutdoorTemp ? QString("temperatur") : QString();
    form().add(
        boundDrawing(bindings(),
                     [this, axis](const Canvas& canvas) { drawFlowSketch(canvas, moreFlowInWinter_, axis); },
                     {480, 200}),
        1);
}
