#include "ui/envelope/leakage_fields.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/building_input.h"

namespace {

QString PrintOfriVent(float airChanges, const Building& building) {
    const double flow = airChanges * building.Bv_VOLYM / 3.6;  // l/s
    const auto per = [flow](float area) { return formatFixed(divideOr(flow, area, flow), 2); };
    // Equals %1 l/s per m² of enclosing area or %2 l/s per m² of floor area: the same words in every language
    return Strings(15033).arg(per(enclosingArea(building)), per(building.Bv_Totalyta));
}

}  // namespace

void addLeakageFields(Form form, Leakage& leakage, const Building& building) {
    const auto add = [&](int label, float& airChanges, const QString& name) {
        // A negative leakage means nothing and would count as a gain: the box refuses it.
        Row row = form.number(Strings(label), airChanges, {.min = 0}).named(name);
        QLabel* flows = form.bindings().label([&] { return PrintOfriVent(airChanges, building); });
        form.add(flows).named(name + "expl");
        return row;
    };
    add(3629, leakage.Bv_Leaking, "leaking").help(Strings(387));  // Leakage through the structure
    add(3630, leakage.Bv_Leaking2, "leakfakt");                   // The same with stack effect
}
