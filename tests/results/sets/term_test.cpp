/*
 * Checks the arithmetic of one result term, the passes a result set makes over its terms, and the
 * lookup of a term by a text key. A term holds powers, energies and their costs as triples in the
 * order whole day, day, night. The whole-day value is stored, not worked out on reading, so it
 * holds whatever was last written until a summing method renews it.
 */
#include "results/term.h"

#include <gtest/gtest.h>

#include "project/economy.h"
#include "results/result_set.h"
#include "results/settlement.h"
#include "results/term_names.h"
#include "support/common/recorded_messages.h"

namespace {

using enum DayPart;
using enum Term;

TEST(Term, GuardedEnergyWritesStopAtTheLimitButNotBelowZero) {
    FysikalClass term;
    term.setEne(Day, 2e12f);
    EXPECT_EQ(term.Ene(Day), 1e12f);
    term.setEne(Night, -2e12f);
    EXPECT_EQ(term.Ene(Night), -2e12f);
    term.Ene(WholeDay) = 5;
    term.Ene_Add(WholeDay, 2e12f);
    EXPECT_EQ(term.Ene(WholeDay), 5 + 1e12f);
    FysikalClass taken;
    // The amount is held at 1e12 before it is taken off, so 0 − 3e12 gives −1e12.
    taken.Ene_Sub(Night, 3e12f);
    EXPECT_EQ(taken.Ene(Night), -1e12f);
    taken.Ene(Day) = 5;
    taken.Ene_Sub(Day, -3);  // what is taken off below zero is not held
    EXPECT_EQ(taken.Ene(Day), 8);

    // The whole day is the sum of what was given, held at the limit.
    term.SetTermParts(1, 2, 6e11f, 6e11f);
    // The sum 1.2e12 is cut to 1e12 while both parts keep their values; in the next call the day
    // part exceeds the limit itself and is cut too.
    EXPECT_EQ(term.Ene, (DayPartValues{1e12f, 6e11f, 6e11f}));
    term.SetTermParts(1, 2, 2e12f, 3);
    EXPECT_EQ(term.Ene, (DayPartValues{1e12f, 1e12f, 3}));
    term.Ene(Night) = 6e11f;  // summing the parts is held at the limit too
    term.SumTermParts();
    EXPECT_EQ(term.Ene(WholeDay), 1e12f);
    term.SetSumEne();  // the sum of energy and cost is stored as it is
    EXPECT_EQ(term.Ene(WholeDay), 1e12f + 6e11f);
}

TEST(Term, PeakNotedFromBelowZeroCanBeHeldAtZero) {
    FysikalClass held, free;
    held.Eff(Day) = free.Eff(Day) = -5;
    // Both peaks rise from −5 to −3; the third argument then lifts a result below zero to 0.
    held.InitMax(Day, -3, true);
    free.InitMax(Day, -3);
    EXPECT_EQ(held.Eff(Day), 0);
    EXPECT_EQ(free.Eff(Day), -3);
}

TEST(Term, MonthAddsTheEnergyOfItsDaysInUse) {
    FysikalClass year, january;
    year.Ene = {1, 1, 0};
    year.Eff = {0, -1, 2};
    january.Ene = {0, 62, 31};
    january.Eff = {0, 4, 1};
    // All 31 days count, so January keeps its energy. Its own total is filled in, 62 + 31 = 93,
    // and added to the year, 1 + 93 = 94. Powers are not added: the day keeps max(−1, 4), the
    // night max(2, 1).
    year.AddSimpMonth(january, 31, 1);
    EXPECT_EQ(january.Ene, (DayPartValues{93, 62, 31}));
    EXPECT_EQ(year.Ene, (DayPartValues{94, 63, 31}));
    EXPECT_EQ(year.Eff, (DayPartValues{4, 4, 2}));

    FysikalClass february = january;
    february.Ene(Day) = 28;
    // The month passed in is itself scaled, 28 × 14 / 28 = 14, so the caller's term changes.
    year.AddSimpMonth(february, 14, 2);
    EXPECT_EQ(february.Ene(Day), 14);

    FysikalClass idle = january, closed;
    closed.Eff = {0, -1, -2};
    // With no days in use the month is emptied, and its zero powers still lift the peaks from −1
    // and −2 to 0.
    closed.AddSimpMonth(idle, 0, 3);
    EXPECT_EQ(closed.Eff, (DayPartValues{0, 0, 0}));
    EXPECT_EQ(closed.Ene, (DayPartValues{}));
    EXPECT_EQ(idle.Eff, (DayPartValues{}));
    EXPECT_EQ(idle.Ene, (DayPartValues{}));
}

TEST(Term, CostsFollowTheirPowersAndEnergies) {
    FysikalClass week, workday;
    week.KostEff = {0, 2, 0};
    week.KostEne = {10, 4, 6};
    workday.KostEff = {3, 1, 3};
    workday.KostEne = {14, 7, 7};

    FysikalClass added = week;
    // Energy costs are weighted by the share of time, 10 + 14 × 5 / 7 = 20, but of the power costs
    // the higher stays, unweighted.
    added.AddTime(workday, 5.f / 7);
    EXPECT_EQ(added.KostEff, (DayPartValues{3, 2, 3}));
    EXPECT_FLOAT_EQ(added.KostEne(WholeDay), 20);

    added = week;
    added.AddOne(workday);
    EXPECT_EQ(added.KostEne, (DayPartValues{24, 11, 13}));

    added = week;
    // Parts of a building draw power together, so here power costs add up by weight: 2 + 1 × 0.5 =
    // 2.5 by day.
    added.AddArea(workday, 0.5f);
    EXPECT_EQ(added.KostEff, (DayPartValues{1.5f, 2.5f, 1.5f}));

    FysikalClass summed;
    summed.KostEne = {0, 3, 4};
    summed.SumDay();
    EXPECT_EQ(summed.KostEne(WholeDay), 7);

    workday.CalcCost(2, Night);
    EXPECT_EQ(workday.KostEff(Night), 6);
    EXPECT_EQ(workday.KostEne(Night), 14);
    EXPECT_EQ(workday.KostEne(Day), 7);
}

TEST(Settlement, CoolingPowerIsPricedAtTheSummerTariff) {
    ResultatClass set;
    set[CoolMachEl].Eff = {0, 10, 4};
    set[CoolMachEl].MaxEff(WholeDay) = 7;
    set[CoolMachWaterDi].Eff(Night) = 2;
    // The expected costs are 10 × 0.000108 by day, and 4 × 0.000096 and 2 × 0.000096 by night.
    // MaxEff takes its day and night values from Eff, while the whole day stays at the 7 set
    // above.
    Sum1(set, Economy{}.Pv_ElPrice);
    EXPECT_FLOAT_EQ(set[CoolMachEl].KostEff(Day), 0.00108f);
    EXPECT_FLOAT_EQ(set[CoolMachEl].KostEff(Night), 0.000384f);
    EXPECT_FLOAT_EQ(set[CoolMachWaterDi].KostEff(Night), 0.000192f);
    EXPECT_EQ(set[CoolMachEl].MaxEff, (DayPartValues{7, 10, 4}));
    EXPECT_EQ(set[CoolMach].KostEff, (DayPartValues{}));
}

TEST(ResultSet, ClearingForARunClearsTheEnergyCostsThatTheBalanceBooks) {
    ResultatClass set;
    for (Term term : {FanPart, CoolMachDi, CoolMachEl}) {
        set[term].KostEne = {1, 1, 1};
        set[term].KostEff = {1, 1, 1};
    }
    set.Vent(HeatFlow::Out).KostEne = {1, 1, 1};
    set.SetNew();
    EXPECT_EQ(set[FanPart].KostEne, (DayPartValues{}));
    EXPECT_EQ(set[CoolMachEl].KostEne, (DayPartValues{}));
    EXPECT_EQ(set.Vent(HeatFlow::Out).KostEne, (DayPartValues{}));
    EXPECT_EQ(set[CoolMachDi].KostEne, (DayPartValues{1, 1, 1}));
    EXPECT_EQ(set[CoolMachEl].KostEff, (DayPartValues{1, 1, 1}));
}

TEST(ResultSet, ClosingTheBreakdownSumsEnergyCostsButSolarGainKeepsItsOwn) {
    ResultatClass set;
    set.Transmission(HeatFlow::Out, Element::Roof).KostEne = {0, 2, 3};
    set[SolarPart].KostEne = {9, 2, 3};
    set[SolarPart].KostEff = {9, 2, 3};
    set[SolarPart].Eff = {0, 3, 5};
    set.SetSumEne_Transmission();
    // Only the power gets a new whole-day value, the higher of 3 and 5; summed costs would have
    // turned the 9 into 5.
    set.SetSumSolar();
    EXPECT_EQ(set.Transmission(HeatFlow::Out, Element::Roof).KostEne(WholeDay), 5);
    EXPECT_EQ(set[SolarPart].Eff(WholeDay), 5);
    EXPECT_EQ(set[SolarPart].KostEne(WholeDay), 9);
    EXPECT_EQ(set[SolarPart].KostEff(WholeDay), 9);
}

}  // namespace

TEST(TermNames, TermsAreFoundAndStoredByKeyAndAnUnknownKeyIsTold) {
    ResultatClass set;
    RecordedMessages messages;
    EXPECT_EQ(Unit(set, "HeatRad", 7, 7, messages), &set[Term::HeatRad]);
    EXPECT_EQ(Unit(set, "SolarCollector", 0, 0, messages), &set[Term::PrimEnergy_SolarCollector]);
    EXPECT_EQ(Unit(set, "Transmission", 1, 4, messages), &set.Transmission(HeatFlow::Out, Element{4}));
    EXPECT_EQ(Unit(set, "User", 3, 2, messages), &set.user(LoadKind::Machines, Season::Winter));
    EXPECT_EQ(Unit(set, "Exch", 1, 1, messages), &set.Exch(LoadKind::Lighting, Season::Summer));
    EXPECT_EQ(Unit(set, "Vent", 2, 0, messages), &set.Vent(HeatFlow::In));
    EXPECT_EQ(Unit(set, "OfriVent", 0, 0, messages), &set.OfriVent(HeatFlow::Sum));
    EXPECT_TRUE(messages.told.isEmpty());
    // An index out of range throws, whereas an unknown key returns null and leaves a message.
    EXPECT_THROW(Unit(set, "Vent", 3, 0, messages), std::exception);

    FysikalClass term;
    term.Ene(DayPart::Day) = 5;
    setUnit(set, "Transmission", 2, 24, term, messages);
    EXPECT_EQ(set.Transmission(HeatFlow::In, Element{24}), term);

    const ResultatClass before = set;
    // Keys are case-sensitive and need not match the enumerator: SolarCollector is known above,
    // PrimEnergy_SolarCollector is not.
    for (const char* key : {"SolCellPart", "PrimEnergy_SolarCollector", "user"})
        EXPECT_EQ(Unit(set, key, 1, 1, messages), nullptr) << key;
    setUnit(set, "heatRad", 0, 0, term, messages);
    EXPECT_EQ(set, before);
    EXPECT_EQ(messages.told,
              QStringList({"Cant understand Resultclass get unit call SolCellPart",
                           "Cant understand Resultclass get unit call PrimEnergy_SolarCollector",
                           "Cant understand Resultclass get unit call user",
                           "Cant understand Resultclass set unit call heatRad"}));
}
