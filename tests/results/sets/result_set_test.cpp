/*
 * Checks the arithmetic by which result sets are joined over periods and zones, cleared, floored
 * and settled to a full year. Across periods the weighted energies add up while the larger power
 * stays; across zones the powers add up too. AddTime leaves the breakdown into transmission and
 * ventilation to addBreakdown, so tests check what must stay as well as what changes. distinctSet
 * and forEachAddedTerm let one test compare whole sets term by term. The last tests cover Sum2 and
 * the lookup of balance rows.
 */
#include "results/result_set.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "results/energy_balance.h"
#include "results/settlement.h"

namespace {

using enum DayPart;
using enum Term;

ResultatClass setWith(float power, float energy) {
    ResultatClass set;
    // The night's power is half the day's, while day and night hold the same energy, so the whole
    // day's energy is twice the argument.
    set[HeatRad].SetTermParts(power, power / 2, energy, energy);
    set[PrimEnergy_Total].SetTermParts(power, power, energy, energy);
    set.Vent(HeatFlow::Out).SetTermParts(power, power, energy, energy);
    return set;
}

TEST(ResultSet, PeriodsAddEnergiesAndKeepTheLargerPower) {
    ResultatClass week;
    week.AddTime(setWith(4, 10), 5.f / 7);
    week.AddTime(setWith(6, 3), 2.f / 7);
    // A weight of 0 must skip the period altogether: the larger power is kept unweighted, so 99
    // would otherwise win over 6. The energies give 10 × 5/7 + 3 × 2/7 = 8.
    week.AddTime(setWith(99, 99), 0);
    EXPECT_FLOAT_EQ(week[HeatRad].Ene(Day), 8);
    EXPECT_FLOAT_EQ(week[HeatRad].MaxEff(WholeDay), 6);
    EXPECT_EQ(week.Vent(HeatFlow::Out), FysikalClass{});
    EXPECT_EQ(week[PrimEnergy_Total], FysikalClass{});
}

/// Calls `visit` with the terms at the same place in each of `sets`, for every term that adding periods
/// adds: the balance's terms, the loads and the breakdown.
template <class Visit, class... Sets>
void forEachAddedTerm(Visit visit, Sets&... sets) {
    for (Term term : BalanceTerms{}) visit(sets[term]...);
    // The bound comes from user but indexes Exch too, so Exch must hold at least as many terms.
    for (std::size_t i = 0; i < ResultatClass{}.user.size(); ++i) {
        visit(sets.user.begin()[i]...);
        visit(sets.Exch.begin()[i]...);
    }
    for (std::size_t i = 0; i < ResultatClass{}.Transmission.size(); ++i)
        visit(sets.Transmission.begin()[i]...);
    for (HeatFlow flow : HeatFlowsAndSum{}) {
        visit(sets.Vent(flow)...);
        visit(sets.OfriVent(flow)...);
    }
}

/// A set whose every float has a value of its own, some below zero, all of them whole numbers.
ResultatClass distinctSet(int seed) {
    ResultatClass set;
    forEachAddedTerm(
        [&](FysikalClass& term) {
            int n = seed++;
            // Seed 0 starts with −11, −4, 3, 10, −6, and the values stay between −11 and 11. As 7
            // and 23 share no factor, a value comes back only after 23 steps. Small whole numbers
            // and their halves are exact in a float, so the tests can compare with EXPECT_EQ.
            for (DayPartValues* values : {&term.Eff, &term.MaxEff, &term.Ene, &term.KostEff, &term.KostEne})
                for (float& value : *values) value = static_cast<float>((n++ * 7) % 23 - 11);
        },
        set);
    return set;
}

TEST(ResultSet, EveryTermOfAPeriodAddsItsEnergiesAndKeepsItsLargerPowersPeaksAndPowerCosts) {
    ResultatClass week = distinctSet(0);
    const ResultatClass before = week, day = distinctSet(5);
    week.AddTime(day, 0.5f);
    week.addBreakdown(day, 0.5f);
    forEachAddedTerm(
        [](const FysikalClass& sum, const FysikalClass& was, const FysikalClass& added) {
            for (DayPart part : dayPartsAndWhole) {
                // Powers, peaks and power costs ignore the weight of 0.5. Of two powers below 0
                // the one nearer to 0 is kept; it does not become 0.
                EXPECT_EQ(sum.Eff(part), std::max(was.Eff(part), added.Eff(part)));
                EXPECT_EQ(sum.MaxEff(part), std::max(was.MaxEff(part), added.MaxEff(part)));
                EXPECT_EQ(sum.KostEff(part), std::max(was.KostEff(part), added.KostEff(part)));
                EXPECT_EQ(sum.Ene(part), was.Ene(part) + added.Ene(part) / 2);
                EXPECT_EQ(sum.KostEne(part), was.KostEne(part) + added.KostEne(part) / 2);
            }
        },
        week, before, day);
}

TEST(ResultSet, PeriodsAddedInTurnKeepTheLargestAndAddUpEveryEnergy) {
    ResultatClass year = distinctSet(0);
    const ResultatClass before = year;
    const std::array periods{distinctSet(5), distinctSet(11)};
    // addPeriods takes no weights: the energies are added in full, and the breakdown is added in
    // the same call.
    year.addPeriods(periods);
    forEachAddedTerm(
        [](const FysikalClass& sum, const FysikalClass& was, const FysikalClass& first,
           const FysikalClass& second) {
            for (DayPart part : dayPartsAndWhole) {
                const auto largest = [&](const DayPartValues FysikalClass::*values) {
                    return std::max({(was.*values)(part), (first.*values)(part), (second.*values)(part)});
                };
                const auto total = [&](const DayPartValues FysikalClass::*values) {
                    return (was.*values)(part) + (first.*values)(part) + (second.*values)(part);
                };
                EXPECT_EQ(sum.Eff(part), largest(&FysikalClass::Eff));
                EXPECT_EQ(sum.MaxEff(part), largest(&FysikalClass::MaxEff));
                EXPECT_EQ(sum.KostEff(part), largest(&FysikalClass::KostEff));
                EXPECT_EQ(sum.Ene(part), total(&FysikalClass::Ene));
                EXPECT_EQ(sum.KostEne(part), total(&FysikalClass::KostEne));
            }
        },
        year, before, periods[0], periods[1]);
}

TEST(ResultSet, ZonesAddPowersToo) {
    ResultatClass building;
    building.AddArea(setWith(4, 10), 0.25f);
    // Powers follow the area shares: 0.25 × 4 + 0.75 × 8 = 7. The energy is 0.25 × 10 + 0.75 × 20
    // = 17.5 by day and as much by night, 35 together.
    building.AddArea(setWith(8, 20), 0.75f);
    EXPECT_FLOAT_EQ(building[HeatRad].Eff(Day), 7);
    EXPECT_FLOAT_EQ(building[HeatRad].Ene(WholeDay), 35);
}

TEST(ResultSet, AddingWithABaseGivesWhatAddingIntoTheBaseGives) {
    const ResultatClass base = distinctSet(0), other = distinctSet(5);
    ResultatClass intoBase = base;
    intoBase.AddTime(other, 0.5f);
    // The target starts from other values than the base, so anything left over in its terms would
    // show. The form with a base overwrites them, while the breakdown keeps what the target had.
    ResultatClass target = distinctSet(9);
    const ResultatClass breakdownBefore = target;
    target.AddTime(base, other, 0.5f);
    for (Term term : BalanceTerms{}) EXPECT_EQ(target[term], intoBase[term]) << static_cast<int>(term);
    EXPECT_EQ(target.user, intoBase.user);
    EXPECT_EQ(target.Transmission, breakdownBefore.Transmission);

    intoBase = base;
    intoBase.AddArea(other, 0.25f);
    target.AddArea(base, other, 0.25f);
    for (Term term : BalanceTerms{}) EXPECT_EQ(target[term], intoBase[term]) << static_cast<int>(term);
    EXPECT_EQ(target.Exch, intoBase.Exch);
    EXPECT_EQ(target.Vent, breakdownBefore.Vent);

    ResultatClass self = base;
    // The target may be its own base, so a term must be read before it is overwritten.
    self.AddTime(self, other, 0.5f);
    intoBase = base;
    intoBase.AddTime(other, 0.5f);
    EXPECT_EQ(self[HeatRad], intoBase[HeatRad]);
}

TEST(ResultSet, AddScalesTheZoneByItsAreaAndTimeAndLeavesTheSolarCells) {
    ResultatClass target = setWith(100, 100);
    target[SolCellPart].Ene(Day) = 7;
    const ResultatClass base = setWith(4, 10), zone = setWith(6, 3);
    target.Add(base, zone, 0.5f, 2);
    EXPECT_FLOAT_EQ(target[HeatRad].Eff(Day), 12);  // the larger of 4 and 2 × 6
    EXPECT_FLOAT_EQ(target[HeatRad].Ene(Day), 13);  // 10 + 2 × 0.5 × 3
    EXPECT_FLOAT_EQ(target[SolCellPart].Ene(Day), 7);
    EXPECT_EQ(target.Vent, setWith(100, 100).Vent);  // the breakdown stays
    EXPECT_EQ(target[PrimEnergy_Total].Eff, DayPartValues{});

    target.Add(base, zone, 0.5f, 0);
    EXPECT_EQ(target[HeatRad], base[HeatRad]);
    // HeatRad equals the base again after the zero factor above, so this call starts from 4 and
    // 10, with the target as its own base.
    target.Add(target, zone);
    EXPECT_FLOAT_EQ(target[HeatRad].Ene(Day), 13);  // 10 + 3, both factors 1
    EXPECT_FLOAT_EQ(target[HeatRad].Eff(Day), 6);
}

TEST(ResultSet, OneTimeAddsScaledEnergiesAndTheBreakdown) {
    ResultatClass set = setWith(4, 10);
    // The factor reaches the energies only: 10 + 2 × 3 = 16, while the power is the larger of 4
    // and 6, not 12.
    set.AddOneTime(setWith(6, 3), 2);
    EXPECT_FLOAT_EQ(set[HeatRad].Eff(Day), 6);
    EXPECT_FLOAT_EQ(set[HeatRad].Ene(Night), 16);
    EXPECT_FLOAT_EQ(set.Vent(HeatFlow::Out).Ene(Day), 16);
    EXPECT_EQ(set[PrimEnergy_Total].Eff, DayPartValues{});
    // PrimEnergy_Total is not added to: it keeps its 10, though its powers are cleared.
    EXPECT_FLOAT_EQ(set[PrimEnergy_Total].Ene(Day), 10);

    ResultatClass all;
    all.SET_ALL(setWith(4, 10));
    ResultatClass taken;
    taken.SetResultat(setWith(4, 10));
    EXPECT_EQ(all, taken);
}

TEST(ResultSet, ClearingPowersLeavesEveryEnergy) {
    ResultatClass set = distinctSet(0);
    const ResultatClass before = set;
    set.ZeroEffect();
    forEachAddedTerm(
        [](const FysikalClass& cleared, const FysikalClass& was) {
            EXPECT_EQ(cleared.Eff, DayPartValues{});
            EXPECT_EQ(cleared.Ene, was.Ene);
            EXPECT_EQ(cleared.MaxEff, was.MaxEff);
        },
        set, before);
}

TEST(ResultSet, ClearingButTheSolarGainHotWaterAndElectricityLeavesThem) {
    ResultatClass kept = distinctSet(0);
    ResultatClass cleared = kept;
    const ResultatClass before = kept;
    // SetNewX treats the terms in three ways: four stay whole, two lose their energies but keep
    // their powers, and the others checked come out as SetNew leaves them.
    kept.SetNewX();
    cleared.SetNew();
    for (Term term : {SolarPart, HotWater, ElTotal, ExtraEl}) EXPECT_EQ(kept[term], before[term]);
    for (Term term : {SolCellPart, HeatWaterWaist}) {
        EXPECT_EQ(kept[term].Ene, DayPartValues{});
        EXPECT_EQ(kept[term].Eff, before[term].Eff);
    }
    for (Term term : {FanPart, HeatRad, BuildingHeat, SecHeat}) EXPECT_EQ(kept[term], cleared[term]);
    EXPECT_EQ(kept.Transmission, cleared.Transmission);

    ResultatClass untouched = before;
    untouched.NewSet();
    EXPECT_EQ(untouched, before);
}

TEST(ResultSet, FloorLeavesLargeNegativeValuesAndTheDrainLoss) {
    ResultatClass set;
    // Values close to 0 are lifted to the floor, 0 and −5e-11 alike, while −1 is left, so a true
    // negative energy is not wiped out.
    set[CoolCh].Ene = {0, -5e-11f, -1};
    set.SetMin(1e-10f);
    EXPECT_EQ(set[CoolCh].Ene, (DayPartValues{1e-10f, 1e-10f, -1}));
    EXPECT_EQ(set[HeatWaterWaist], FysikalClass{});
}

TEST(Settlement, ScalesToAFullYearAndDropsWhatTheSystemLacks) {
    ClassStatistics statistics;
    statistics.Kv_PartHourFactor = {1.1f, 1};
    statistics.Kv_LightPartHourFactor = {2, 1};
    const Element wall = elementOf(Element::Walls, Facade::North);
    ResultatClass treated;
    treated.Transmission(HeatFlow::Out, wall).Ene(Day) = 2;
    treated.Transmission(HeatFlow::In, wall).Ene(Day) = 3;
    treated[HeatBatt].SetTermParts(1, 1, 10, 10);
    treated[SecHeat].Ene(Day) = 0.8e12f;
    // The copy is taken before Sum2 runs, since Sum2 changes the set that it is given.
    ResultatClass exhaustOnly = treated;

    // With the day's factors, the flows out and in give (2 + 3) × 1.1 = 5.5 in their sum, and
    // HeatBatt gives 10 × 2 = 20. SecHeat would pass the energy limit once scaled and is held
    // there.
    Sum2(treated, statistics, true);
    Sum2(exhaustOnly, statistics, false);
    EXPECT_FLOAT_EQ(treated.Transmission(HeatFlow::Sum, Element::WallNorth).Ene(WholeDay), 5.5f);
    EXPECT_FLOAT_EQ(treated[HeatBatt].Ene(Day), 20);
    EXPECT_EQ(treated[SecHeat].Ene(Day), FysikalClass::energyLimit);
    EXPECT_EQ(exhaustOnly[HeatBatt].Ene(Day), 0);
    EXPECT_EQ(exhaustOnly[HeatBatt].Ene(WholeDay), 20);  // formed again when the year is summed
}

}  // namespace

TEST(EnergyBalance, EachItemHasATermOfItsOwnAndOtherRowsGiveTheBaseSlab) {
    ResultatClass set;
    std::set<const FysikalClass*> terms;
    // Addresses are gathered, not values: the terms of an empty set are equal, but two items that
    // shared a term would leave fewer addresses than items.
    for (BalanceRow item : BalanceItems{}) terms.insert(&BalanceTermByNr(set, item));
    EXPECT_EQ(terms.size(), BalanceItems::size);
    EXPECT_EQ(&BalanceTermByNr(set, BalanceRow::Base, HeatFlow::In),
              &set.Transmission(HeatFlow::In, Element::Base));
    // Rows without a term of their own fall back to the base slab's outflow with sign 1, so a
    // wrong row number gives a usable term and no error.
    for (BalanceRow row : {BalanceRow{0}, BalanceRow::Storage, BalanceRow::DrainLosses}) {
        EXPECT_EQ(&BalanceTermByNr(set, row), &set.Transmission(HeatFlow::Out, Element::Base))
            << static_cast<int>(row);
        EXPECT_EQ(BalanceTermSign(row), 1);
    }
    EXPECT_EQ(BalanceTermSign(BalanceRow::CoolingBattery), -1);
    EXPECT_EQ(BalanceTermSign(BalanceRow::Leakage), -1);
}
