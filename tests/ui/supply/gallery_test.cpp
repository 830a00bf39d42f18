#include "support/gui/gallery.h"

#include "core/settings/program_settings.h"
#include "ui/supply/prices/electricity_price_dialog.h"
#include "ui/supply/prices/price_dialog.h"
#include "ui/supply/prices/tariff_dialog.h"

GALLERY_WINDOW(SupplyPrices, new PriceDialog({}, nullptr))
GALLERY_WINDOW(SupplyElectricityPrices, new ElectricityPriceDialog(Economy{}.Pv_ElPrice, nullptr))
GALLERY_WINDOW(SupplyTariff, new TariffDialog({}, workspace.settings().folders, nullptr))
