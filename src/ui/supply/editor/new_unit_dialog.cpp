#include "ui/supply/editor/new_unit_dialog.h"

#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/heating_system.h"

Options heaterOptions(const PrimEnergyData& catalogue) {
    Options options;
    for (const auto& [number, heater] : catalogue.Heaters.entries)
        if (number >= 0) options << Option(number, heater.Name);
    return options;
}

NewUnitDialog::NewUnitDialog(const Primärenergi& system, const PrimEnergyData& catalogue, QWidget* parent)
    : DraftDialog(Strings(5482), {}, parent) {  // New unit of heat supply
    const auto chooseType = [this, &catalogue, number = system.UnitNr() + 1](int heaterNr) {
        const QString type = catalogue.Heaters.Unit(heaterNr).Name;
        draft().heaterNr = heaterNr;
        if (!nameIsTyped_)
            draft().name = QString("%1:%2 %3").arg(Strings(3059)).arg(number).arg(type);  // Unit
    };
    const auto typeName = [this](const QString& name) {
        draft().name = name;
        nameIsTyped_ = true;
    };
    constexpr int electricBoiler = 2;
    chooseType(catalogue.Heaters.contains(electricBoiler) ? electricBoiler : catalogue.Heaters.StandardNr);

    form()
        .choice(Strings(5458), {[this] { return draft().heaterNr; }, chooseType}, heaterOptions(catalogue))
        .named("heater");                                                                    // Type of system
    form().text(Strings(10051), {[this] { return draft().name; }, typeName}).named("name");  // Name

    Options units;
    for (int place = 1; place <= system.UnitNr(); ++place)
        units << Option(place, QString("%1. %2").arg(place).arg(system.units[place - 1].Name));
    Form placing = form().group(Strings(5511));  // Place the new unit
    placing.radios({}, draft().after, {{false, Strings(5387)}, {true, Strings(5371)}}, Qt::Horizontal)
        .named("side");                                                          // Before, After
    placing.choice(Strings(3059), draft().neighbour, units).named("neighbour");  // Unit
}
