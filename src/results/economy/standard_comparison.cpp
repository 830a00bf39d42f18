/*
 * Weighs a building against a reference by what each costs to run. The building's energies come
 * from the result set of a run, while the reference's are fields that must be filled in before
 * Calc. Calc prices each cost row, discounts it, and reduces the sums to present values, a yearly
 * difference and a payback time.
 */
#include "results/economy/standard_comparison.h"

#include "results/result_set.h"

void Economi::SetStandard(const Economy& economy, const ResultatClass& year, float floorArea) {
    const EconomyRecords records = refreshEconomy(economy, year, floorArea);
    PresentRecord = records.EconomyCurrent;
    ReferenceRecord = records.EconomyReference;
}

void Economi::Calc(const ResultatClass& year, float floorArea, float refInvestment) {
    struct Row {
        float energy, refEnergy, price, refPrice, change, refChange;
    };
    // While the lock is 0 the reference takes the building's figure, so that this figure makes no
    // difference between the two.
    const auto chosen = [](float locked, float own, float reference) {
        return locked != 0 ? reference : own;
    };
    const Row rows[4]{
        {0, RefHeatEnergy, HeatPrice, RefHeatPrice, HeatAlteration, RefHeatAlteration},
        {0, RefElectricalEnergy, ElectricalPrice, RefElectricalPrice, ElectricalAlteration,
         RefElectricalAlteration},
        {0, RefCoolingEnergy, CoolingPrice, RefCoolingPrice, CoolingAlteration, RefCoolingAlteration},
        {0, 0, 0, 0, MantinenceAlteration, RefMantinenceAlteration}};
    Refränta = chosen(rentfix, InterestRate, RefInterestRate);
    Refkalkylperiod = chosen(periodfix, LifeTime, RefLifeTime);

    // Day and night in Wh/m² become MWh for the whole floor: 50000 Wh/m² over 200 m² gives 10.
    const auto mwh = [&](std::initializer_list<Term> terms) {
        double sum = 0;
        for (Term term : terms) sum += double(year[term].Ene(DayPart::Day)) + year[term].Ene(DayPart::Night);
        return static_cast<float>(sum * floorArea / 1e6);
    };
    const float energies[3]{mwh({Term::TotalHeat}), mwh({Term::ElTotal}),
                            mwh({Term::CoolMachDi, Term::CoolMachWaterDi})};

    double refCosts = 0, refPresent = 0, present = 0, costs = 0;
    for (int k = 0; k < 4; ++k) {
        const Row& row = rows[k];
        const float change = chosen(IncreaseFix, row.change, row.refChange);
        // Rounded down to whole money: 0.25 MWh at 1.25 per kWh is 312.5 and counts as 312. The
        // fourth row is a yearly sum without energy or price.
        const float refCost =
            k < 3 ? std::floor(double(row.refEnergy) * chosen(PriceFix, row.price, row.refPrice) * 1000)
                  : RefMantinencePrice;
        refCosts += refCost;
        refPresent += presentValue(refCost, change, Refränta, Refkalkylperiod, ShortPeriod::YearlyCost);
        const float cost = k < 3 ? std::floor(double(energies[k]) * 1000 * row.price) : Mantinence;
        costs += cost;
        present += presentValue(cost, change, InterestRate, LifeTime);
    }
    // Only the six results change; the values the caller set, NuValues and RefInvestment among them,
    // stay as they were.
    RefNuValues = static_cast<float>(refPresent);
    NuValueTotalt = static_cast<float>(present) + Investment;
    DiffOperatingCost = static_cast<float>(refCosts - costs);
    // 1000 more invested and 250 less a year gives 4 years; without a saving above 0.01 it is 0.
    PayBackTime = DiffOperatingCost > 0.01f ? (Investment - refInvestment) / DiffOperatingCost : 0;
}
