/*
 * Lets the user choose, for heat, electricity and cooling, between a fixed price and a tariff,
 * with a third choice for heat: the prices of the heating system's parts. editIn gathers the
 * package's prices and the tariff switches into a draft, the constructor binds the controls to it,
 * and after OK editIn writes the draft back to both. The tariffs themselves bypass the draft and
 * are edited in place.
 */
#include "ui/measures/total_analysis/price_dialog.h"

#include "core/texts.h"
#include "project/measures/measure_package.h"
#include "ui/kit/widgets.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

PackagePrices pricesOf(const TotalAnalysClass& package, const PackageTariffs& tariffs) {
    PackagePrices prices;
    prices.Pris(PricedCarrier::Heat) = package.PrisVärme;
    prices.Pris(PricedCarrier::Electricity) = package.PrisEl;
    prices.Pris(PricedCarrier::Cooling) = package.PrisKyla;
    prices.PrisVärmeVal = package.PrisVärmeVal != 0;
    // The switches are numbers in the tariffs and booleans in the draft; any nonzero value counts
    // as on, and editIn stores back 1 or 0.
    for (const PricedCarrier carrier : PricedCarriers{})
        prices.TaxeUse(carrier) = tariffs.TaxeUseSystem(carrier) != 0;
    return prices;
}

}  // namespace

PackagePriceDialog::PackagePriceDialog(const TotalAnalysClass& package, PackageTariffs& tariffs,
                                       Adress& folders, QWidget* parent)
    : DraftDialog(Strings(28560), pricesOf(package, tariffs), parent),  // Prices
      tariffs_(tariffs),
      folders_(folders) {
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    PackagePrices& prices = draft();
    // The heat priced by the heating system's parts has no tariff of its own.
    bindings().afterEdit([&prices] {
        // The condition that shows the heat's Change button tests only this switch, so clearing it
        // also withdraws that button.
        if (prices.PrisVärmeVal) prices.TaxeUse(PricedCarrier::Heat) = false;
    });
    const QStringList names{"Värme_Frame", "ElFrame", "Frame2"};
    for (const PricedCarrier carrier : PricedCarriers{}) {
        const int index = static_cast<int>(carrier);
        // The carrier's number picks both caption and object names: Cooling is 2, giving text
        // 28563, "Frame2" and "ManuellIndata2".
        Form group = form().group(Strings(28561 + index));  // HEAT, ELECTRICITY, DISTRICT COOLING
        group.widget()->setObjectName(names[index]);
        const bool heat = carrier == PricedCarrier::Heat;
        // These conditions run after the constructor has ended, so `heat` is copied, while
        // `prices` refers to the dialog's own draft.
        const auto fixedPriceShown = [&prices, heat] { return !heat || !prices.PrisVärmeVal; };
        if (heat)
            group.check(Strings(28568), prices.PrisVärmeVal)
                .named("UsePrice_OffHeat");  // Prices of the parts
        group
            .number(Strings(28564), prices.Pris(carrier), {.unit = Strings(28565)})  // Price
            .named(QString("ManuellIndata%1").arg(index))
            .visibleIf(fixedPriceShown);
        auto* change = bindings().button(Strings(28514), [this, carrier] {  // Change
            // Refers to the caller's tariff, not to the draft, so cancelling this dialog does not
            // undo a change made here.
            Taxesystem_Class& tariff = tariffs_.TaxeSystem(carrier);
            TariffDialog(tariff, folders_, this).editInto(tariff);
        });
        change->setObjectName(QString("EditTaxesystem%1").arg(index));
        mayHide(change);
        bindings().showIf(change, [&prices, carrier] { return prices.TaxeUse(carrier); });
        group
            .check(Strings(28566), prices.TaxeUse(carrier))  // Use a tariff
            .append(change)
            .named(QString("Taxesystem_Check%1").arg(index))
            .visibleIf(fixedPriceShown);
    }
}

bool PackagePriceDialog::editIn(TotalAnalysClass& package, PackageTariffs& tariffs, Adress& folders,
                                QWidget* parent) {
    const std::optional<PackagePrices> edited = PackagePriceDialog(package, tariffs, folders, parent).edit();
    // Without a result neither the package nor the switches are touched.
    if (!edited) return false;
    package.PrisVärme = edited->Pris(PricedCarrier::Heat);
    package.PrisEl = edited->Pris(PricedCarrier::Electricity);
    package.PrisKyla = edited->Pris(PricedCarrier::Cooling);
    package.PrisVärmeVal = edited->PrisVärmeVal ? 1 : 0;
    for (const PricedCarrier carrier : PricedCarriers{})
        tariffs.TaxeUseSystem(carrier) = edited->TaxeUse(carrier) ? 1 : 0;
    return true;
}
