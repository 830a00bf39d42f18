#include "ui/supply/editor/fuel_dialog.h"

#include <QTreeWidget>

#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "ui/kit/list_view.h"

namespace {

/// The list holds the fuels' names alone: the help line tells the rest of the one it stands on.
QStringList rowOf(const PrimEnergyData& catalogue, int number) { return {catalogue.Fuels.Unit(number).Name}; }

}  // namespace

FuelDialog::FuelDialog(int fuelNr, const PrimEnergyData& catalogue, QWidget* parent,
                       std::function<void(int)> preview, QString currency, bool showAll)
    : DraftDialog(Strings(5355), fuelNr, parent),
      catalogue_(catalogue),
      preview_(std::move(preview)),
      currency_(std::move(currency)) {  // Fuel
    setCaptions(Strings(30317));        // Choose
    // It opens on the unit's own fuel, which the short list may lack.
    showAll_ = showAll || (catalogue.Fuels.contains(fuelNr) && !listed().contains(fuelNr));
    const auto rows = [this] {
        QList<QStringList> all;
        for (int number : listed()) all << rowOf(catalogue_, number);
        // A catalogue without fuels, as when its file is missing, says so in the list.
        if (catalogue_.Fuels.entries.empty()) all << QStringList{"NoData"};
        return all;
    };
    const Bound<int> current{[this] { return listed().indexOf(draft()); },
                             [this](int row) { draft() = listed().value(row, draft()); }};
    QTreeWidget* list = boundList(bindings(), {{Strings(5355)}}, rows, current, [this] {
        if (listed().contains(draft())) accept();
    });
    list->setHeaderHidden(true);
    list->setMinimumSize(360, 320);
    form().add(list, 1).named("fuels");
    form().check(Strings(20169), showAll_).named("showAll");  // Show the complete list
    form().note([this] { return helpLine(); }).named("HelpLine");
    bindings().watch(list, [this] {
        if (!preview_ || !listed().contains(draft()) || previewed_ == draft()) return;
        previewed_ = draft();
        preview_(draft());
    });
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok),
                        [this] { return listed().contains(draft()); });
}

QList<int> FuelDialog::listed() const {
    const std::vector<int> numbers = catalogue_.Lista_Fuel(showAll_);
    return {numbers.begin(), numbers.end()};
}

QString FuelDialog::helpLine() const {
    if (!listed().contains(draft())) return {};
    const CatalogueFuel& fuel = catalogue_.Fuels.Unit(draft());
    const QString sort = catalogue_.Sorts.Unit(fuel.FuelsSortNr).Name;
    // Fuel: name (short name) counted in …, energy content … kWh/…, price … (currency)/…
    return Strings(5355) + ":" + fuel.Name + " (" + fuel.FuelsShortName + ") " + Strings(5505) + sort + ", " +
           Strings(5506) + " " + fieldText(fuel.FuelsEnergy) + "kWh/" + sort + Strings(5507) +
           fieldText(fuel.FuelsPrice) + currency_ + '/' + sort;
}
