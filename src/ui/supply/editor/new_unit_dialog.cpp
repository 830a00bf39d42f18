#include "ui/supply/editor/new_unit_dialog.h"

#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/library/standard_units.h"
#include "project/supply/heating_system.h"
#include "ui/kit/list_view.h"

#include <QTreeWidget>

Options heaterOptions(const PrimEnergyData& catalogue) {
    Options options;
    for (const auto& [number, heater] : catalogue.Heaters.entries)
        if (number >= 0) options << Option(number, heater.Name);
    return options;
}

NewUnitDialog::NewUnitDialog(const Primärenergi& system, const PrimEnergyData& catalogue, QWidget* parent)
    : DraftDialog(Strings(5482), {}, parent) {  // New unit of heat supply
    // The name numbers the unit as one more than there are, wherever it is placed.
    const auto proposeName = [this, &catalogue, number = system.UnitNr() + 1] {
        if (nameIsTyped_) return;
        const QString type = catalogue.Heaters.Unit(draft().heaterNr).Name;
        draft().name = QString("%1:%2 %3").arg(Strings(3059)).arg(number).arg(type);  // Unit
    };
    const auto chooseType = [this, proposeName](int heaterNr) {
        draft().heaterNr = heaterNr;
        proposeName();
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

    // The present units in their order, the first chosen and "before" it: a new unit goes first unless
    // the user places it.
    QList<QStringList> units;
    for (const PrimärEnergiUnits& unit : system.units) units << QStringList{unit.Name};
    Form placing = form().group(Strings(5511));  // Place the new unit
    QTreeWidget* neighbours = boundList(
        bindings(), {{Strings(10051)}}, units,
        {[this] { return draft().neighbour - 1; }, [this](int row) { draft().neighbour = row + 1; }});
    neighbours->setHeaderHidden(true);
    neighbours->setRootIsDecorated(false);
    placing.add(neighbours, 1).named("neighbour");
    placing
        .radios({},
                {[this] { return int(draft().after); }, [this](int after) { draft().after = after != 0; }},
                {{0, Strings(5387)}, {1, Strings(5371)}}, Qt::Horizontal)
        .named("side");  // Before, After
}
