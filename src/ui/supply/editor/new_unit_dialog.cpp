#include "ui/supply/editor/new_unit_dialog.h"

#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/library/standard_units.h"
#include "project/supply/heating_system.h"

namespace {

/// A new unit goes first, but one that could give all the heat goes behind the leading units that cannot, as
/// it would leave them idle.
void proposePlace(NewUnit& added, const Primärenergi& system, const PrimEnergyData& catalogue) {
    const auto givesAll = [](const PrimärEnergiUnits& unit) {
        return !unit.Limited && unit.TypeNr != ProductionType::Solar;
    };
    const int limited = static_cast<int>(std::ranges::find_if(system.units, givesAll) - system.units.begin());
    added.after = limited > 0 && givesAll(standardUnit(catalogue, added.heaterNr));
    added.neighbour = added.after ? limited : 1;
}

}  // namespace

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
    const auto chooseType = [this, &system, &catalogue, proposeName](int heaterNr) {
        draft().heaterNr = heaterNr;
        if (!placeIsChosen_) proposePlace(draft(), system, catalogue);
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

    Options units;
    for (int place = 1; place <= system.UnitNr(); ++place)
        units << Option(place, QString("%1. %2").arg(place).arg(system.units[place - 1].Name));
    const auto choice = [this, proposeName](auto& value) {
        return Bound<int>{[&value] { return value; },
                          [this, &value, proposeName](int code) {
                              value = code;
                              placeIsChosen_ = true;
                              proposeName();
                          }};
    };
    Form placing = form().group(Strings(5511));  // Place the new unit
    placing.radios({}, choice(draft().after), {{false, Strings(5387)}, {true, Strings(5371)}}, Qt::Horizontal)
        .named("side");                                                                  // Before, After
    placing.choice(Strings(3059), choice(draft().neighbour), units).named("neighbour");  // Unit
}
