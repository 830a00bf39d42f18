#include "ui/supply/editor/fuel_dialog.h"

#include <QTreeWidget>

#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "ui/kit/list_view.h"

namespace {

QStringList rowOf(const PrimEnergyData& catalogue, int number) {
    const CatalogueFuel& fuel = catalogue.Fuels.Unit(number);
    if (fuel.FuelsMenyNr == 0) return {fuel.Name};
    const QString sort = catalogue.Sorts.Unit(fuel.FuelsSortNr).Name;
    return {fuel.Name, fieldText(fuel.FuelsEnergy) + " kWh/" + sort,
            fieldText(fuel.FuelsPrice) + " " + Strings(-7) + sort,
            fieldText(fuel.FuelsCO2, 3, true) + " kg/kWh"};  // a column of like decimals
}

}  // namespace

FuelDialog::FuelDialog(int fuelNr, const PrimEnergyData& catalogue, QWidget* parent,
                       std::function<void(int)> preview, QString currency)
    : DraftDialog(Strings(5355), fuelNr, parent),
      catalogue_(catalogue),
      preview_(std::move(preview)),
      currency_(std::move(currency)) {  // Fuel
    setCaptions(Strings(30317));        // Choose
    showAll_ = catalogue.Fuels.contains(fuelNr) && !listed().contains(fuelNr);
    const auto rows = [this] {
        QList<QStringList> all;
        for (int number : listed()) all << rowOf(catalogue_, number);
        // A catalogue without fuels, as when its file is missing, says so in the list.
        if (catalogue_.Fuels.entries.empty()) all << QStringList{"NoData"};
        return all;
    };
    const Bound<int> current{[this] { return listed().indexOf(draft()); },
                             [this](int row) { draft() = listed().value(row, draft()); }};
    // Fuel, Energy content, Energy price, CO2 emission
    QTreeWidget* list = boundList(
        bindings(), {{Strings(5355)}, {Strings(5506), true}, {Strings(7502), true}, {Strings(20162), true}},
        rows, current, [this] {
            if (listed().contains(draft())) accept();
        });
    list->setMinimumSize(680, 320);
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
