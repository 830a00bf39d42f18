#include "ui/hvac/climate_control/extra_losses_dialog.h"

#include "core/index_names.h"
#include "core/texts.h"

ExtraLossesDialog::ExtraLossesDialog(ExtraLosses losses, QWidget* parent)
    : DraftDialog(Strings(14159), losses, parent) {                       // Extra energy use
    form().check(Strings(14160), draft().Bl_LossActive).named("active");  // Include the energy losses
    form()
        .note(Strings(14306))  // Extra losses switched off
        .named("ActivationPB")
        .visibleIf([this] { return !draft().Bl_LossActive; });
    Form all = form().group().enabledIf([this] { return draft().Bl_LossActive; });
    all.check(Strings(14161), draft().Bl_LossDaySet).named("daySet");  // Enter day and night separately

    Form table = all.group();
    // The columns are headed only while day and night are apart; the night's is there only then.
    const auto head = [this](DayPart part) {
        return [this, part] {
            // Dag; Natt, the same in every language
            return draft().Bl_LossDaySet ? Strings(part == DayPart::Day ? 32484 : 32485) : QString();
        };
    };
    table.headings({head(DayPart::Day), head(DayPart::Night)});
    const QString absolute = Strings(14163);  // Absolute losses, ventilation
    const QString relative = Strings(14164);  // Relative losses, ventilation
    table.heading(Strings(14308));            // HEATING
    // Absolute losses, radiators; Relative losses, radiators
    addLosses(table, LossTarget::Radiators, Strings(14165), Strings(14166));
    addLosses(table, LossTarget::Ventilation, absolute, relative);
    table.heading(Strings(14309));  // COOLING
    addLosses(table, LossTarget::Cooling, absolute, relative);
    table.heading(Strings(14310));  // HOT WATER
    // Absolute losses, hot water; Relative losses, hot water
    addLosses(table, LossTarget::HotWater, Strings(14167), Strings(14168));

    const Options spreads{
        {false, Strings(14169)},  // The same share all year
        {true, Strings(14170)},   // By the difference between indoor and outdoor …
    };
    all.group().radios({}, draft().Bl_LossDistrub, spreads).named("Distrub");
}

void ExtraLossesDialog::addLosses(Form form, LossTarget target, const QString& absolute,
                                  const QString& relative) {
    const auto addRow = [&](const QString& label, float ExtraLoss::*kind, const QString& unit) {
        const auto field = [&](DayPart part) {
            return bindings().number(draft().Lv_EnergyLoss(DayType::Workday, part, target).*kind);
        };
        const QList<QWidget*> fields{field(DayPart::Day), field(DayPart::Night)};
        bindings().showIf(fields.last(), [this] { return draft().Bl_LossDaySet; });
        return form.cells(label, fields, unit);
    };
    const QString number = QString::number(static_cast<int>(target));
    addRow(absolute, &ExtraLoss::absolute, "kWh/m²").named("absolute" + number + "_");
    addRow(relative, &ExtraLoss::relative, "%").named("relative" + number + "_");
}
