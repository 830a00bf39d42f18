/*
 * Builds the efficiency page, whose content depends on the efficiency model of the unit under
 * edit. One group serves the constant and the range-bound model, while collectors and cells share
 * a parameter group and a yield section. The parts are built together, and conditions that read
 * the unit anew decide which of them show.
 */
#include "core/texts.h"
#include "printing/supply/solar_sheet.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/unit_editing.h"
#include "ui/supply/editor/pages.h"

namespace {

void addPlainEfficiency(Form group, EnergiTillforsel& editor) {
    using Unit = PrimärEnergiUnits;
    // With Constant only the efficiency box is in view; WithinRange adds the two temperature
    // limits.
    const auto hasRange = [&editor] {
        return efficiencyModelOf(editor.unit()) == EfficiencyModel::WithinRange;
    };
    group.number(Strings(5472), editor.field(&Unit::Efficiency), {.unit = "0 - 1", .min = 0.01, .max = 10})
        .named("Efficiency")  // Efficiency
        .help(Strings(20103));
    group.number(Strings(5420), editor.field(&Unit::OutdoorTempMin), {.unit = "°C"})
        .visibleIf(hasRange);  // Lowest
    group.number(Strings(5415), editor.field(&Unit::OutdoorTempMax), {.unit = "°C"})
        .visibleIf(hasRange);  // Highest
}

void addSolarParameters(Form group, EnergiTillforsel& editor) {
    for (int number = 1; number <= solarParameterCount; ++number) {
        const SolarParameter parameter = solarParameter(editor.catalogue(), number);
        // Label, unit and lock are taken once here, while value and visibility go back to the unit
        // through the closures' own copy of the number.
        group
            .number(parameter.label,
                    [&editor, number]() -> float& { return solarParameterValue(editor.unit(), number); },
                    {.unit = parameter.unit})
            .named("solarParameter" + QString::number(number))
            .visibleIf([&editor, number] { return hasSolarParameter(editor.unit(), number); })
            .enabledIf([open = !parameter.locked] { return open; });
    }
}

}  // namespace

void fillEfficiencyPage(Form page, EnergiTillforsel& editor) {
    using enum EfficiencyModel;
    const auto isOneOf = [&editor](EfficiencyModel one, EfficiencyModel other) -> Condition {
        return [&editor, one, other] {
            const EfficiencyModel model = efficiencyModelOf(editor.unit());
            return model == one || model == other;
        };
    };
    const Condition plain = isOneOf(Constant, WithinRange);
    const Condition solar = isOneOf(Collector, Cells);
    // Copies both conditions, as the locals end with this function. A model outside the four hides
    // the whole page.
    page.visibleIf([=] { return plain() || solar(); });

    addPlainEfficiency(page.group().visibleIf(plain), editor);
    // A function rather than a text, so that the title can follow COPMenyNr.
    const auto setName = [&editor] { return entryName(editor.catalogue().COPs, editor.unit().COPMenyNr); };
    addSolarParameters(page.group(setName).visibleIf(solar), editor);
    addSolarYield(page, editor).visibleIf(solar);
}
