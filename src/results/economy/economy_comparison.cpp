/*
 * Sets the building's yearly costs and present values beside those of a reference object, and can
 * turn the building into that reference. buildingEnergies supplies the energies for both
 * compareEconomy and adoptAsReference. Energies are held in Wh for the building and in MWh for the
 * reference, so the factors in the cost formulas differ while prices are per kWh in both.
 */
#include "results/economy/economy_comparison.h"

#include "results/economy/life_cycle_cost.h"
#include "results/result_set.h"

namespace {

template <class Range>
float sumOf(const Array<float, Range>& values) {
    // Adds in double and rounds to single precision once, at the end.
    double sum = 0;
    for (float value : values) sum += value;
    return static_cast<float>(sum);
}

}  // namespace

BuildingEnergies buildingEnergies(const ResultatClass& year, float floorArea) {
    const auto wh = [&](Term term) {
        // The run's energies are per m². The cast makes the whole sum and product double, so that
        // large buildings lose no digits in Wh.
        return (double(year[term].Ene(DayPart::Day)) + year[term].Ene(DayPart::Night)) * floorArea;
    };
    BuildingEnergies energies;
    energies.bought(CostRow::Heat) = wh(Term::TotalHeat);
    energies.bought(CostRow::Electricity) = wh(Term::ElTotal);
    energies.bought(CostRow::Cooling) = wh(Term::CoolMachWaterDi) + wh(Term::CoolMachDi);
    energies.coolingNeed = wh(Term::CoolTotal);
    return energies;
}

EconomyComparison compareEconomy(const EconomyInputs& building, const EconomyReferenceInputs& reference,
                                 const BuildingEnergies& energies) {
    EconomyComparison c;
    const EconomyLocks& locks = reference.locks;
    // Listed in the order of EnergyCostRows: heat, electricity, cooling.
    const Array<float, EnergyCostRows> refEnergies{reference.värmemängd, reference.elmängd,
                                                   reference.kylmängd};
    for (CostRow row : EnergyCostRows{}) {
        // A locked value is the reference's own and an unlocked one follows the building; rate,
        // period and price changes below work the same way.
        c.refPrices(row) = locks.prisfix ? reference.pris(row) : building.EnergyCost(row);
        // MWh times 1000 gives kWh: 12.5 MWh at 0.8 costs 10000 a year. Costs are cut to whole
        // units before they are summed or discounted.
        c.refCosts(row) = std::floor(double(refEnergies(row)) * c.refPrices(row) * 1000);
    }
    c.refCosts(CostRow::Maintenance) = reference.Pv_EkoRefMaintenance;
    c.refOpCost = sumOf(c.refCosts);
    c.refInterest = locks.rentfix ? reference.Ränta : building.Kalkylränta;
    c.refPeriod = locks.periodfix ? reference.Period : building.Kalkylperiod;
    for (CostRow row : CostRows{}) {
        c.refChanges(row) = locks.Ökningsfix ? reference.ökning(row) : building.Energiprisökning(row);
        // With a period below one year and differing rates, the reference counts one year's cost,
        // while the building's call further down uses the default and gets 0.
        c.refNuValues(row) = presentValue(c.refCosts(row), c.refChanges(row), c.refInterest, c.refPeriod,
                                          ShortPeriod::YearlyCost);
    }
    c.refOpNuValue = sumOf(c.refNuValues);
    c.refInvestment = reference.Pv_EkoRefInvestment;
    c.refTotal = c.refOpNuValue + c.refInvestment;

    for (CostRow row : EnergyCostRows{}) {
        // Cuts to hundredths of a MWh: 1234567 Wh gives 123 whole steps of 10000 Wh, so 1.23. The
        // cost on the next line uses the uncut energy.
        c.energyMWh(row) = static_cast<float>(std::floor(energies.bought(row) / 10000) / 100);
        c.costs(row) = std::floor(building.EnergyCost(row) * energies.bought(row) / 1000);
    }
    c.costs(CostRow::Maintenance) = building.kostnadt;
    c.opCost = sumOf(c.costs);
    for (CostRow row : CostRows{})
        c.nuValues(row) = presentValue(c.costs(row), building.Energiprisökning(row), building.Kalkylränta,
                                       building.Kalkylperiod);
    c.opNuValue = sumOf(c.nuValues);
    c.total = c.opNuValue + building.InvestCost;

    c.diffOpCost = c.refOpCost - c.opCost;
    c.diffOpNuValue = c.refOpNuValue - c.opNuValue;
    c.diffInvestment = c.refInvestment - building.InvestCost;
    c.diffTotal = c.refTotal - c.total;
    // An extra investment of 50000 makes diffInvestment -50000; with 12000 saved a year that is
    // 4.166, cut to 4.1 years. The test also keeps the divisor above zero. A building that is
    // cheaper to build as well gets a negative figure.
    if (c.diffOpCost > 0.01f)
        c.payOff = static_cast<float>(std::floor(10 * (-double(c.diffInvestment) / c.diffOpCost)) / 10);
    return c;
}

// The reference comes in by value and is returned changed, so what is not assigned here, such as
// the locks, passes through.
EconomyReferenceInputs adoptAsReference(const EconomyInputs& building, const BuildingEnergies& energies,
                                        bool withCooling, EconomyReferenceInputs reference) {
    reference.Comment = building.Comment;
    reference.värmemängd = static_cast<float>(energies.bought(CostRow::Heat) / 1e6);
    reference.elmängd = static_cast<float>(energies.bought(CostRow::Electricity) / 1e6);
    reference.kylmängd = withCooling ? static_cast<float>(energies.coolingNeed / 1e6) : 0;
    // Cooling counts as present only if the amount is not 0, so a building without a cooling need
    // gets none even when withCooling is set. Its price, cost and price change are then cleared
    // below.
    reference.Cool = reference.kylmängd != 0;
    for (CostRow row : EnergyCostRows{}) {
        const bool kept = row != CostRow::Cooling || reference.Cool;
        reference.pris(row) = kept ? building.EnergyCost(row) : 0;
        reference.Kost(row) = kept ? std::floor(building.EnergyCost(row) * energies.bought(row) / 1000) : 0;
    }
    for (CostRow row : CostRows{})
        reference.ökning(row) =
            row != CostRow::Cooling || reference.Cool ? building.Energiprisökning(row) : 0;
    reference.Pv_EkoRefMaintenance = building.kostnadt;
    reference.Pv_EkoRefInvestment = building.InvestCost;
    reference.Ränta = building.Kalkylränta;
    reference.Period = building.Kalkylperiod;
    return reference;
}
