#include "ui/supply/prices/price_dialog.h"

#include "core/texts.h"

namespace {

/// The prices of one quantity, energy or power.
struct PriceColumn {
    QString name;  ///< of its controls
    QString title;
    QString purpose;
    QString quantity;
    bool& shown;
    QString& currency;
    float& electricity;
    float& heat;
    float& cooling;
};

void addPrices(Form side, const PriceColumn& column) {
    Form group = side.group(column.title);
    group.heading(column.purpose);
    group.check(Strings(20000), column.shown).named("show" + column.name);  // Enter
    Form prices = group.group().visibleIf([&shown = column.shown] { return shown; });

    QLineEdit* currency = prices.bindings().text(column.currency);
    currency->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    prices.cells(Strings(5620), {currency});  // Currency
    currency->setObjectName("currency" + column.name);

    const NumberOptions price{
        .unit = [&currency = column.currency, per = column.quantity] { return currency + "/" + per; }};
    prices.number(Strings(7017), column.electricity, price)
        .named("electricity" + column.name);                                             // Electricity
    prices.number(Strings(7016), column.heat, price).named("heat" + column.name);        // Heat
    prices.number(Strings(7417), column.cooling, price).named("cooling" + column.name);  // District cooling
}

}  // namespace

PriceDialog::PriceDialog(CostSettings costs, QWidget* parent)
    : DraftDialog(Strings(20026), std::move(costs), parent) {  // Prices
    setCaptions(Strings(23226), Strings(23222));               // Ok, Cancel
    CostSettings& prices = draft();
    form().heading(Strings(27045)).named("Label1");  // Energy carrier: the rows' kinds of energy
    const QList<Form> sides = form().columns({1, 1});
    // Energy prices, Cost of use
    addPrices(sides[0],
              {"Energy", Strings(5612), Strings(5614), "kWh", showEnergyPrices_, prices.EnergyCostSort,
               prices.EnergyCostElectr, prices.EnergyCostHeat, prices.EnergyCostCool});
    // Prices of power demand, Cost of installation
    addPrices(sides[1], {"Power", Strings(5613), Strings(5611), "kW", showPowerPrices_, prices.PowerCostSort,
                         prices.PowerCostElectr, prices.PowerCostHeat, prices.PowerCostCool});
    form().check(Strings(5619), prices.CostSame).named("CostSame");  // Use the same values throughout
}
