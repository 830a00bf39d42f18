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
    set[HeatRad].SetTermParts(power, power / 2, energy, energy);
    set[PrimEnergy_Total].SetTermParts(power, power, energy, energy);
    set.Vent(HeatFlow::Out).SetTermParts(power, power, energy, energy);
    return set;
}

TEST(ResultSet, PeriodsAddEnergiesAndKeepTheLargerPower) {
    ResultatClass week;
    week.AddTime(setWith(4, 10), 5.f / 7);
    week.AddTime(setWith(6, 3), 2.f / 7);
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
    building.AddArea(setWith(8, 20), 0.75f);
    EXPECT_FLOAT_EQ(building[HeatRad].Eff(Day), 7);
    EXPECT_FLOAT_EQ(building[HeatRad].Ene(WholeDay), 35);
}

TEST(ResultSet, FloorLeavesLargeNegativeValuesAndTheDrainLoss) {
    ResultatClass set;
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
    ResultatClass exhaustOnly = treated;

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
    for (BalanceRow item : BalanceItems{}) terms.insert(&BalanceTermByNr(set, item));
    EXPECT_EQ(terms.size(), BalanceItems::size);
    EXPECT_EQ(&BalanceTermByNr(set, BalanceRow::Base, HeatFlow::In),
              &set.Transmission(HeatFlow::In, Element::Base));
    for (BalanceRow row : {BalanceRow{0}, BalanceRow::Remainder, BalanceRow::HotWaterDrained}) {
        EXPECT_EQ(&BalanceTermByNr(set, row), &set.Transmission(HeatFlow::Out, Element::Base))
            << static_cast<int>(row);
        EXPECT_EQ(BalanceTermSign(row), 1);
    }
    EXPECT_EQ(BalanceTermSign(BalanceRow::CoolingBattery), -1);
    EXPECT_EQ(BalanceTermSign(BalanceRow::Leakage), -1);
}
