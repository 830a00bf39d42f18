#pragma once

// The figures of the economy window: the building as typed, the reference object as adopted, and their
// differences, reference less building.

#include <optional>

#include "project/economy.h"

struct ResultatClass;

/// The building's yearly energies from a run, Wh for the whole building.
struct BuildingEnergies {
    Array<double, EnergyCostRows> bought;  ///< heat, electricity and the cooling bought as district cooling
    double coolingNeed = 0;                ///< all the cooling that the building needs
};
BuildingEnergies buildingEnergies(const ResultatClass& year, float floorArea);

struct EconomyComparison {
    // The reference object
    Array<float, EnergyCostRows> refPrices;  ///< per kWh: its own when locked, else the building's
    Array<float, CostRows> refCosts;         ///< a year
    float refOpCost = 0;                     ///< a year
    float refInterest = 0;                   ///< %
    float refPeriod = 0;                     ///< years
    Array<float, CostRows> refChanges;       ///< % a year
    Array<float, CostRows> refNuValues;
    float refOpNuValue = 0;
    float refInvestment = 0;
    float refTotal = 0;  ///< present value of everything

    // The building
    Array<float, EnergyCostRows> energyMWh;  ///< rounded down to two decimals
    Array<float, CostRows> costs;            ///< a year
    float opCost = 0;
    Array<float, CostRows> nuValues;
    float opNuValue = 0;
    float total = 0;

    // Reference less building
    float diffOpCost = 0;
    float diffOpNuValue = 0;
    float diffInvestment = 0;
    float diffTotal = 0;
    /// Years until the yearly saving has paid the extra investment, rounded down to a tenth; nothing where
    /// the reference costs no more to run.
    std::optional<float> payOff;
};

/// Throws an Error where a rate has no present value.
EconomyComparison compareEconomy(const EconomyInputs& building, const EconomyReferenceInputs& reference,
                                 const BuildingEnergies& energies);

/// The building adopted as the reference object: its energies, prices, changes, costs, rate and period,
/// with cooling only where `withCooling` (the building is cooled by district cooling). The locks stay.
EconomyReferenceInputs adoptAsReference(const EconomyInputs& building, const BuildingEnergies& energies,
                                        bool withCooling, EconomyReferenceInputs reference);
