#include "ui/loads/hot_water/flow_parameters_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"

FlowParametersDialog::FlowParametersDialog(const HotWaterDraft& hotWater, QWidget* parent, FlowPanel panel)
    : DraftDialog(Strings(2807), hotWater, parent, Buttons::Ok),  // Detailed input, closed by its Ok
      firstMethodOnly_(panel.firstMethodOnly) {
    QVV_Class& record = draft().record;
    const bool flats = hotWater.building() == HotWaterBuilding::Dwellings;
    if (panel.temperatures) {
        form()
            .number(Strings(16230), record.TempKallvatten, {.unit = "°C"})
            .named("TempKallvatten");  // Cold water
        form()
            .number(Strings(16231), record.TempVarmvatten, {.unit = "°C"})
            .named("TempVarmvatten");  // Hot water
    }
    // Area per flat, Area per tap
    form()
        .number(Strings(flats ? 2783 : 2865), record.YtaPerlagenh,
                {.unit = Strings(flats ? 2782 : 2859), .min = 0})
        .named("YtaPerlagenh");
    addMethod(form());
    form()
        .number(Strings(16232), record.racp, {.unit = "kJ/(l·°C)", .min = 0})
        .named("racp");  // Heat capacity
}

void FlowParametersDialog::addMethod(Form form) {
    QVV_Class& record = draft().record;
    Options methods;
    for (int method = premisesMethod; method <= ownValuesMethod; ++method) {
        QString name = Strings(2820 + method);  // Dwellings 1 (qm %1; Qm %2) … for those with parameters
        if (method > premisesMethod && method < ownValuesMethod) {
            const FlowParameters parameters = methodParameters(method);
            name = name.arg(formatFixed(parameters.gm, 2), formatFixed(parameters.Qm, 2));
        }
        methods << Option(method, name);
    }
    const auto choose = [this](int method) {
        if (firstMethodOnly_) {
            if (method != premisesMethod)
                prompts().withoutIcon().inform(Strings(2819));  // Only the first method applies
            setFirstMethod(draft());
        } else if (!setMethod(draft(), method)) {
            prompts().withoutIcon().inform(Strings(2818));  // That method is not for dwellings.
        }
    };
    form.choice(Strings(16233), {[&record] { return record.DimType; }, choose},
                methods)  // Parameters according to
        .named("DimMetod")
        .enabledIf([this] { return draft().building() == HotWaterBuilding::Dwellings; });

    // A method's own parameters stand on yellow, closed; only the user's own values are open to typing.
    const Condition own = [&record] { return record.DimType == ownValuesMethod; };
    const auto parameter = [&](Row row, const char* name) {
        QWidget* field = row.named(name).control();
        bindings().enableIf(field, own);
        bindings().watch(field, [field, own] {
            field->setStyleSheet(own() ? QString() : "QLineEdit { background: #ffff00; color: black; }");
        });
    };
    parameter(form.number(Strings(2780), record.gm, {.unit = "l/s"}), "gm");  // qm
    parameter(form.number(Strings(2779), record.Qm, {.unit = "l/s"}), "Qm");  // Qm
    parameter(form.number(Strings(16234), record.Fi), "Fi");                  // Fi
    parameter(form.number(Strings(16235), record.a), "A");                    // a
}
