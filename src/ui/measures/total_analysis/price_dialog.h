#pragma once

#include "core/array.h"
#include "project/supply/prices/tariff.h"
#include "ui/kit/dialog.h"

class Adress;
struct TotalAnalysClass;

/// The carriers of the analysis's prices.
enum class PricedCarrier { Heat = 0, Electricity = 1, Cooling = 2 };
using PricedCarriers = Range<PricedCarrier::Heat, PricedCarrier::Cooling>;

/// A tariff for each carrier of the package's prices, and whether it applies. They are kept only while the
/// window is open: neither the package file nor the project holds them.
struct PackageTariffs {
    Array<std::int16_t, PricedCarriers> TaxeUseSystem;  ///< 1: the carrier is priced by its tariff
    Array<Taxesystem_Class, PricedCarriers> TaxeSystem;
};

/// What the price dialog edits.
struct PackagePrices {
    Array<float, PricedCarriers> Pris;  ///< fixed prices of heat, electricity and cooling, kr/kWh
    bool PrisVärmeVal = false;          ///< the heat takes the prices of the heating system's parts
    Array<bool, PricedCarriers> TaxeUse;
};

/// The prices of the analysis: each carrier at a fixed price or by a tariff. A tariff that the user changes
/// with "Ändra" stays changed, whatever the dialog's end.
class PackagePriceDialog : public DraftDialog<PackagePrices> {
public:
    PackagePriceDialog(const TotalAnalysClass& package, PackageTariffs& tariffs, Adress& folders,
                       QWidget* parent);

    /// Shows the dialog, and after OK stores the prices in the package and the tariff switches in `tariffs`.
    static bool editIn(TotalAnalysClass& package, PackageTariffs& tariffs, Adress& folders, QWidget* parent);

private:
    PackageTariffs& tariffs_;
    Adress& folders_;
};
