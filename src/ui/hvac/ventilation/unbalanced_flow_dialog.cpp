#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/ventilation/unbalanced_flow.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/beside_windows.h"

double unbalancedEfficiency(double supplyFlow, double exhaustFlow, double balancedEfficiency) {
    const double larger = std::max(supplyFlow, exhaustFlow), smaller = std::min(supplyFlow, exhaustFlow);
    if (larger - smaller <= 0.0001) return balancedEfficiency;
    const double ratio = smaller / larger;
    if (smaller <= 0.00001 || ratio <= 0.01) return 0;
    const double balanced = balancedEfficiency / 100;
    const double transferUnits = balanced < 0.999 ? balanced / (1 - balanced) : 999;
    const double decay = std::exp(-transferUnits * (1 - ratio));
    return 100 * (1 - decay) / (1 - decay * ratio);
}

namespace {

/// The rows of the unit and the two flows.
void addFlows(Form form, UnbalancedFlows& flows) {
    const auto unit = [&flows] { return AirFlowUnitText(flows.unit); };
    // Supply air, with the unit of both flows beside it
    QComboBox* units = form.bindings().choice(flows.unit, airFlowUnitOptions());
    units->setObjectName("SelSortMinFlow");
    form.number(Strings(7588), flows.supply, {.min = 0}).named("SF").append(units);
    form.number(Strings(7589), flows.exhaust, {.unit = unit, .min = 0}).named("EF");  // Extract air
}

/// The efficiency, %, and the side of the larger flow.
QString resultText(double efficiency, bool exhaustLarger) {
    const QString side = exhaustLarger ? Strings(7589) : Strings(7588);  // Extract air; Supply air
    // The efficiency becomes; when the larger flow is
    return Strings(7590) + formatFixed(efficiency, 1) + "% " + Strings(7591) + " " + side;
}

/// "% at a balanced flow of" the flow, in the chosen unit.
QString balancedNote(double flow, AirFlowUnit unit) {
    return "% " + Strings(7592) + " " + fieldText(flow) + " " + AirFlowUnitText(unit);
}

}  // namespace

UnbalancedFlowDialog::UnbalancedFlowDialog(QWidget* parent)
    : Dialog(Strings(7586), parent, Buttons::Ok) {  // Unbalanced flow
    setModal(false);
    belongsToNoProject(this);   // it stays open over the next project
    setCaptions(Strings(286));  // OK, which closes it
    UnbalancedFlows& flows = flows_;
    addFlows(form(), flows);
    const auto atLarger = [&flows] {
        return balancedNote(std::max(flows.supply, flows.exhaust), flows.unit);
    };
    // Heat-recovery efficiency
    form().number(Strings(3258), flows.efficiency, {.unit = atLarger, .min = 0}).named("Eff");
    form()
        .heading([&flows] {
            return resultText(unbalancedEfficiency(flows.supply, flows.exhaust, flows.efficiency),
                              flows.supply < flows.exhaust);
        })
        .named("reslab");
}

DimensionedFlowDialog::DimensionedFlowDialog(QWidget* parent)
    : Dialog(Strings(7586), parent, Buttons::Ok) {  // Unbalanced flow
    setModal(false);
    belongsToNoProject(this);   // it stays open over the next project
    setCaptions(Strings(286));  // OK, which closes it
    UnbalancedFlows& flows = flows_;
    addFlows(form(), flows);
    // The heat recovery is dimensioned for the supply-air flow, for the extract-air flow
    form().radios({}, dimensionedFor_, {{0, Strings(31640)}, {1, Strings(31641)}}).named("Flowselect_Option");
    const auto atDimensioned = [this, &flows] {
        return balancedNote(dimensionedFor_ ? flows.exhaust : flows.supply, flows.unit);
    };
    // Heat-recovery efficiency
    Row efficiency = form().number(Strings(3258), flows.efficiency, {.unit = atDimensioned, .min = 0});
    efficiency.named("Eff").unit()->setObjectName("Label3");
    // Largest rise in efficiency at unbalanced flow
    form().number(Strings(31642), largestRise_, {.min = 0}).named("MaxHighing");  // the unit in its caption
    form()
        .heading([&flows] {
            const float larger =
                unbalancedFlowEfficiency(static_cast<float>(flows.supply), static_cast<float>(flows.exhaust),
                                         static_cast<float>(flows.efficiency));
            return resultText(larger, flows.supply < flows.exhaust);
        })
        .named("reslab");
}
