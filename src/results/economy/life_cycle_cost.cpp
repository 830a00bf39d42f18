/*
 * Builds the economy records of the building and its reference object and holds the present value
 * formula that the other economy calculations also use. A record is filled with energies, prices
 * and rates first; withCosts then forms the yearly costs and calls Calc to discount them. Totals
 * are not stored but summed from the lines when asked for, so they follow a change in the lines at
 * once, whereas NuValue stays as it was until Calc runs again.
 */
#include "results/economy/life_cycle_cost.h"

#include "results/economy/present_value.h"

#include "core/texts.h"
#include "results/result_set.h"

namespace {

float sumOver(const EconomiClass& record, float CostLine::*value) {
    double sum = 0;
    for (const CostLine& line : record.lines) sum += line.*value;
    return static_cast<float>(sum);
}

/// Forms costs and present values from energies, prices and rates.
EconomiClass withCosts(EconomiClass record, float maintenance) {
    // Maintenance has no energy to price, so its yearly cost is passed in. The costs must be in
    // place before Calc, which discounts them.
    for (CostRow row : EnergyCostRows{})
        record.lines(row).Cost = std::floor(record.lines(row).Price * record.lines(row).Energy);
    record.lines(CostRow::Maintenance).Cost = maintenance;
    record.Calc();
    return record;
}

}  // namespace

float EconomiClass::OpCost() const { return sumOver(*this, &CostLine::Cost); }

float EconomiClass::OpNuvalue() const { return sumOver(*this, &CostLine::NuValue); }

float EconomiClass::PayBackTime(const EconomiClass& Ref) const {
    // With a total of 150000 against 200000 for Ref and an investment of 100000 the result is 0.5.
    // An investment of at most 0.01 gives 0, which avoids dividing by zero.
    return Investment <= 0.01f ? 0 : (Ref.TotalNuvalue() - TotalNuvalue()) / Investment;
}

EconomiClass EconomiClass::Diff(const EconomiClass& Ref) const {
    EconomiClass difference;
    for (CostRow row : CostRows{}) {
        const CostLine &mine = lines(row), &theirs = Ref.lines(row);
        // The values are given in the field order of CostLine, so a reordered struct would mix
        // them up without an error.
        difference.lines(row) = {theirs.Energy - mine.Energy, theirs.Price - mine.Price,
                                 theirs.Alteration - mine.Alteration, theirs.Cost - mine.Cost,
                                 theirs.NuValue - mine.NuValue};
    }
    difference.InterestRate = Ref.InterestRate - InterestRate;
    difference.LifeTime = Ref.LifeTime - LifeTime;
    difference.Investment = Ref.Investment - Investment;
    difference.Rent = Ref.Rent - Rent;
    return difference;
}

void EconomiClass::Calc() {
    for (CostLine& line : lines) {
        line.NuValue = presentValue(line.Cost, line.Alteration, InterestRate, LifeTime);
        Rent = discountRatio(line.Alteration, InterestRate);
    }
}

float discountRatio(float change, float interest) {
    // Interest of 6 % and a price change of 2 % give 1.06 / 1.02, about 1.039. Rates that differ
    // by less than single precision can show give exactly 1.
    return static_cast<float>((interest / 100.0 + 1) / (change / 100.0 + 1));
}

float presentValue(float cost, float change, float interest, float years, ShortPeriod shortPeriod) {
    const double ratio = discountRatio(change, interest);
    // With a ratio of 1 the years simply add up. This comes before the short-period test, so half
    // a year of a cost of 1000 is worth 500 here, whatever shortPeriod says.
    if (ratio == 1) return std::floor(years * cost);
    if (years < 1) return shortPeriod == ShortPeriod::YearlyCost ? cost : 0;
    // A cost of 1000 over 10 years at a ratio of 1.05 has a factor of about 7.72 and is worth
    // 7721. Interest of -100 % makes the ratio 0 and the factor infinite, which ends in the error
    // below.
    const auto value = static_cast<float>(std::floor(cost * annuityPresentValueFactor(ratio, years)));
    if (!std::isfinite(value)) throw Error(Strings(17102));  // No present value can be calculated
    return value;
}

EconomiClass SetPrecent(const EconomyInputs& inputs, const ResultatClass& year, float floorArea) {
    const auto kWh = [&](Term term) {
        // Wh per m² for day and night, times the area, over 1000 gives kWh for the building.
        return (year[term].Ene(DayPart::Day) + year[term].Ene(DayPart::Night)) * floorArea / 1000;
    };
    EconomiClass record{
        .InterestRate = inputs.Kalkylränta, .LifeTime = inputs.Kalkylperiod, .Investment = inputs.InvestCost};
    record.lines(CostRow::Heat).Energy = kWh(Term::TotalHeat);
    record.lines(CostRow::Electricity).Energy = kWh(Term::ElTotal);
    record.lines(CostRow::Cooling).Energy = kWh(Term::CoolMachDi) + kWh(Term::CoolMachWaterDi);
    for (CostRow row : EnergyCostRows{}) record.lines(row).Price = inputs.EnergyCost(row);
    for (CostRow row : CostRows{}) record.lines(row).Alteration = inputs.Energiprisökning(row);
    return withCosts(record, inputs.kostnadt);
}

EconomiClass SetRef(const EconomyReferenceInputs& inputs, const EconomiClass& Precent) {
    // Starting from a copy makes unlocked prices, price changes, rate and period follow the
    // building. Energies and investment are always the reference's own, and the copied costs and
    // present values are formed anew by withCosts.
    EconomiClass record = Precent;
    // The reference's amounts are in MWh, the lines in kWh.
    record.lines(CostRow::Heat).Energy = inputs.värmemängd * 1000;
    record.lines(CostRow::Electricity).Energy = inputs.elmängd * 1000;
    record.lines(CostRow::Cooling).Energy = inputs.kylmängd * 1000;
    record.Investment = inputs.Pv_EkoRefInvestment;
    if (inputs.locks.prisfix) {
        for (CostRow row : EnergyCostRows{}) record.lines(row).Price = inputs.pris(row);
        record.lines(CostRow::Maintenance).Price = inputs.Kost(CostRow::Maintenance);
    }
    if (inputs.locks.Ökningsfix)
        for (CostRow row : CostRows{}) record.lines(row).Alteration = inputs.ökning(row);
    if (inputs.locks.rentfix) record.InterestRate = inputs.Ränta;
    if (inputs.locks.periodfix) record.LifeTime = inputs.Period;
    return withCosts(record, inputs.Pv_EkoRefMaintenance);
}

EconomyRecords refreshEconomy(const Economy& economy, const ResultatClass& year, float floorArea) {
    EconomyRecords records;
    records.EconomyCurrent = SetPrecent(economy.KalkylInst, year, floorArea);
    // SetRef copies from the building's record, so that one has to be complete first.
    records.EconomyReference = SetRef(economy.RefKalkyl, records.EconomyCurrent);
    return records;
}
