#pragma once

// What bought and saved energy is worth to a measures analysis.

#include <QString>

#include "project/supply/prices/tariff.h"

struct TotalAnalysClass;
struct Project;
struct Run;
class Messages;

/// The tariffs by which the analysis may price a carrier instead of its fixed price.
struct AnalysisTariffs {
    bool PrisVärmeTaxeUseSystem = false;  ///< heat by its tariff
    bool PrisElTaxeUseSystem = false;     ///< electricity by its tariff
    bool PrisKylaTaxeUseSystem = false;   ///< cooling by its tariff
    Taxesystem_Class PrisVärmeTaxeSystem;
    Taxesystem_Class PrisElTaxeSystem;
    Taxesystem_Class PrisKylaTaxeSystem;
};

/// Which heat uses count where heat is priced by the building's own supply units.
struct HeatUses {
    bool h = false;  ///< radiators
    bool V = false;  ///< ventilation
    bool W = false;  ///< hot water
    static constexpr HeatUses all() { return {true, true, true}; }
};

/// Prices energy with the settings of a package.
struct AnalysisPrices {
    const TotalAnalysClass& package;
    const AnalysisTariffs& tariffs;
    Messages* messages = nullptr;  ///< told that an existing price of electricity or cooling cannot be used

    /// The yearly cost of `energy` (kWh) of carrier `EnergyType`: "El", "Värme" or "Kyla" in any case; 0 for
    /// another. `power` (kW) goes with it for a tariff. Heat priced by the supply units reads them in
    /// `after`, the calculated building that buys the energy.
    float GetPrice(const QString& EnergyType, float power, float energy, int unit, HeatUses uses,
                   const Project& building, const Run& after) const;

    /// The cost before less the cost after. Where heat is priced by the supply units, `OldPrice` is the
    /// cost before, which the reference state has worked out by its own units.
    float GetPriceOfSaving(const QString& EnergyType, float powerBefore, float powerAfter, float energyBefore,
                           float energyAfter, int unit, HeatUses uses, float OldPrice,
                           const Project& building, const Run& after) const;
};
