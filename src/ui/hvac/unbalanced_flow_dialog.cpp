/*
 * Reckons the efficiency of heat recovery when the two air flows differ, starting from the
 * efficiency at equal flows. The fields are bound to members that the closing line reads again
 * through the function, so the result follows what is typed.
 */
#include "ui/hvac/unbalanced_flow_dialog.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/hvac/shared_fields.h"

double unbalancedEfficiency(double supplyFlow, double exhaustFlow, double balancedEfficiency) {
    const double larger = std::max(supplyFlow, exhaustFlow), smaller = std::min(supplyFlow, exhaustFlow);
    // Equal flows would make the last formula 0/0, and two zero flows would do the same to the
    // ratio.
    if (larger - smaller <= 0.0001) return balancedEfficiency;
    const double ratio = smaller / larger;
    if (smaller <= 0.00001 || ratio <= 0.01) return 0;
    const double balanced = balancedEfficiency / 100;
    // The cap avoids dividing by zero at 100 % and joins the curve at 99.9 %, where 0.999 / 0.001
    // is 999.
    const double transferUnits = balanced < 0.999 ? balanced / (1 - balanced) : 999;
    const double decay = std::exp(-transferUnits * (1 - ratio));
    // At 80 % balanced with flows of 50 and 100, the transfer units are 4, the decay is exp(-2) =
    // 0.135 and the result 92.7 %.
    return 100 * (1 - decay) / (1 - decay * ratio);
}

UnbalancedFlowDialog::UnbalancedFlowDialog(QWidget* parent)
    : Dialog(Strings(7586), parent, Buttons::Close) {  // Unbalanced flow
    const auto unit = [this] { return AirFlowUnitText(unit_); };
    form().choice(Strings(10052), unit_, airFlowUnitOptions());                    // Unit
    form().number(Strings(7588), supply_, {.unit = unit, .min = 0}).named("SF");   // Supply air
    form().number(Strings(7589), exhaust_, {.unit = unit, .min = 0}).named("EF");  // Extract air
    // at a balanced flow of
    const auto atLarger = [=, this] {
        return "% " + Strings(7592) + " " + fieldText(std::max(supply_, exhaust_)) + " " + unit();
    };
    // Heat-recovery efficiency
    form().number(Strings(3258), efficiency_, {.unit = atLarger, .min = 0}).named("Eff");
    const auto result = [this] {
        // Equal flows name the supply air.
        const QString side = supply_ >= exhaust_ ? Strings(7588) : Strings(7589);  // Supply air; Extract air
        const QString efficiency = formatFixed(unbalancedEfficiency(supply_, exhaust_, efficiency_), 1);
        // The efficiency becomes; when the larger flow is
        return Strings(7590) + " " + efficiency + " % " + Strings(7591) + " " + withinSentence(side);
    };
    form().heading(result).named("reslab");
}
