/*
 * Builds a table with one row per season and a column each for day and night, every number bound
 * to its own cell of the draft.
 */
#include "ui/supply/prices/electricity_price_dialog.h"

#include "core/index_names.h"
#include "core/texts.h"

ElectricityPriceDialog::ElectricityPriceDialog(const decltype(Economy::Pv_ElPrice)& prices, QWidget* parent)
    : DraftDialog(Strings(788), prices, parent) {  // Electricity prices
    Form tariff = form().group(Strings(794));      // Electricity tariff
    tariff.headings({nameOf(DayPart::Day), nameOf(DayPart::Night)});
    const auto addSeason = [&](int caption, TariffSeason season, const QString& name) {
        const auto perKwh = [&](DayPart part) { return scaled(draft()(part, season), 1000); };
        // The two prices stand in the order of the headings above; with Night first, its price
        // would appear under Day.
        tariff
            .numbers(Strings(caption), {perKwh(DayPart::Day), perKwh(DayPart::Night)},
                     {.unit = Strings(-6), .decimals = 5})
            .named(name);
    };
    addSeason(797, TariffSeason::Summer, "summer");           // Summer
    addSeason(798, TariffSeason::SpringAndAutumn, "spring");  // Spring/autumn
    addSeason(796, TariffSeason::Winter, "winter");           // Winter
}
