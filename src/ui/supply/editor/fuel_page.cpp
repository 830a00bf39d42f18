#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/library/standard_units.h"
#include "project/supply/units/unit_editing.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/fuel_dialog.h"
#include "ui/supply/editor/pages.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

using Unit = PrimärEnergiUnits;

/// What the fuel is counted in: "m³ olja".
QString quantityOf(const Unit& unit) { return unit.sort + " " + unit.Fuel.NameShort; }

/// A figure of the unit, which its fuel record holds a copy of.
Bound<double> mirrored(const Bound<double>& own, const Bound<double>& copy) {
    return {own.get, [=](double value) {
                own.set(value);
                copy.set(value);
            }};
}

QComboBox* sortBox(Bindings& bindings, EnergiTillforsel& editor) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    for (const auto& [number, sort] : editor.catalogue().Sorts.entries)
        if (number != noFuelSort) box->addItem(sort.Name);
    const auto take = [&bindings, &editor, box](const QString& name) {
        bindings.edit(box, [&] { setFuelSort(editor.unit(), editor.catalogue(), name); });
    };
    QObject::connect(box, &QComboBox::textActivated, box, take);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, take);
    bindings.watch(box, [box, &editor] {
        if (box->currentText() != editor.unit().sort) box->setEditText(editor.unit().sort);
    });
    return box;
}

void addFuelData(Form group, EnergiTillforsel& editor) {
    const auto fuel = editor.field(&Unit::Fuel);
    // The section's captions are its own, the same in every language.
    group.text(QString("Bränsle"), [fuel]() -> QString& { return fuel().Name; }).named("fuelName");
    group.text(Strings(20160), [fuel]() -> QString& { return fuel().NameShort; })
        .named("fuelShort");                                                     // Short name
    group.add(Strings(20161), sortBox(group.bindings(), editor)).named("sort");  // Unit of quantity
    group
        .number(
            QString("Energi-innehåll"),
            mirrored(editor.field(&Unit::Energy), [fuel]() -> float& { return fuel().Energi; }),
            {.unit = [&editor] { return "[kWh " + Strings(5328) + " /" + quantityOf(editor.unit()) + "]"; },
             .min = 0.001})
        .named("Energy");  // kWh of energy per unit of quantity
    // A search for the factor was never built: its button stays without an action.
    QPushButton* seek = group.bindings().button(QString("..."), [] {});
    seek->setObjectName("CO2Seek");
    seek->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    group
        .number(Strings(20162),
                mirrored(editor.field(&Unit::FuelCO2), [fuel]() -> float& { return fuel().Co2; }),
                {.unit = "kg/kWh"})
        .named("FuelCO2")
        .append(seek);                                             // CO2 emission
    group.check(Strings(20164), editor.field(&Unit::UseOwnFuel));  // Own data
}

void addPrice(Form group, EnergiTillforsel& editor) {
    const auto price = editor.field(&Unit::Price);
    const auto byTariff = [price] { return static_cast<bool>(price().TaxeSystem); };
    // The options show 0 and 1 as the file holds them; another number leaves both unchosen until one is.
    const Bound<int> priceKind{
        [price] { return price().TaxeSystem.stored(); },
        [price](int kind) { price().TaxeSystem.setStored(static_cast<std::int16_t>(kind)); }};
    const auto priceUnit = [&editor] {
        const QString currency = priceCurrency(editor.workspace().settings());
        return "[" + currency + '/' + (editor.unit().sort == "kWh" ? "kWh" : quantityOf(editor.unit())) + "]";
    };
    // Neither the price kind nor the tariff is painted as edited.
    unmarked(group.radios({}, priceKind, {{0, Strings(20166)}, {1, Strings(20167)}}, Qt::Horizontal)
                 .named("priceKind")
                 .control());  // Fixed price, Power tariff
    // A unit that buys no fuel has no price to show.
    group
        .number(QString("Energi-Pris"),
                mirrored([price]() -> float& { return price().Value; },
                         [&editor]() -> float& { return editor.unit().Fuel.PriceA.Value; }),
                {.unit = priceUnit})
        .named("price")
        .visibleIf([&editor] { return editor.unit().FuelsMenyNr != 0; });

    QPushButton* tariff = group.bindings().button(Strings(20168), [&editor, price] {  // Properties
        TariffDialog(price().Taxa, editor.workspace().settings().folders, &editor).editInto(price().Taxa);
    });
    tariff->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The tariff's properties are there only while the price is a tariff.
    group.add({}, tariff).named("tariff").visibleIf(byTariff);
}

void addInvestment(Form group, EnergiTillforsel& editor) {
    group.number(Strings(5398), editor.field(&Unit::CapitalCost), {.unit = Strings(-5)})
        .named("CapitalCost");  // Capital cost
    group.number(Strings(5405), editor.field(&Unit::LifeTime),
                 {.unit = Strings(5329), .min = 0});  // Service life
}

/// Shows a fuel of the catalogue in the panel's boxes while the picker stands on it: its unit of quantity,
/// its energy content and its price, at a fixed price.
void preview(EnergiTillforsel& editor, int number) {
    const PrimEnergyData& catalogue = editor.catalogue();
    if (!catalogue.Fuels.contains(number)) return;
    const CatalogueFuel& entry = catalogue.Fuels.Unit(number);
    Unit& unit = editor.unit();
    setFuelSort(unit, catalogue, catalogue.Sorts.Unit(entry.FuelsSortNr).Name);
    unit.Energy = unit.Fuel.Energi = entry.FuelsEnergy;
    unit.Price.Value = unit.Fuel.PriceA.Value = entry.FuelsPrice;
    unit.Price.TaxeSystem = false;
    editor.refresh();
}

void chooseFuel(EnergiTillforsel& editor) {
    const Unit before = editor.unit();
    FuelDialog picker(
        before.FuelNr, editor.catalogue(), &editor, [&editor](int number) { preview(editor, number); },
        priceCurrency(editor.workspace().settings()), editor.scratch.showAllFuels);
    const std::optional<int> chosen = picker.edit();
    editor.scratch.showAllFuels = picker.showsAll();
    // What the preview showed goes; a chosen fuel keeps the unit's price kind, and so does a cancelled
    // choice, which would otherwise turn a tariff into a fixed price unasked.
    editor.unit() = before;
    if (!chosen) return;
    setFuel(editor.unit(), editor.catalogue(), *chosen);
    for (const char* name : {"fuelName", "fuelShort", "sort", "Energy", "FuelCO2", "price"})
        if (auto* box = editor.findChild<QWidget*>(name)) editor.markEdited(box);
}

}  // namespace

void fillFuelPage(Form page, EnergiTillforsel& editor) {
    const auto buysFuel = [&editor] { return editor.unit().FuelsMenyNr != 0; };
    // Whether the unit buys a fuel follows its type; the menu shows it and takes no choice.
    page.choice({},
                {[&editor] { return std::min<int>(editor.unit().FuelsMenyNr, 1); },
                 [&editor](int row) { editor.unit().FuelsMenyNr = static_cast<std::int16_t>(row); }},
                {{0, Strings(5397)}, {1, Strings(5402)}})  // No fuel is bought, A fuel is bought
        .named("FuelMenyLista")
        .enabledIf([] { return false; });
    page.note(QString("Inget köpt bränsle")).visibleIf([buysFuel] { return !buysFuel(); });
    page.button(QString("..."), [&editor] { chooseFuel(editor); })  // the fuels of the catalogue
        .named("chooseFuel");
    // The fuel's own figures stay in view when none is bought: only the price goes.
    addFuelData(page.group(Strings(5355)), editor);  // Fuel
}

void fillEconomyPage(Form page, EnergiTillforsel& editor) {
    addPrice(page.group(Strings(7502)), editor);       // Energy price
    addInvestment(page.group(Strings(5376)), editor);  // Economy
    page.alignGroups();
}
