/*
 * Clears, sums and combines result sets one term at a time. The visitor helpers walk the same
 * table of one or more sets in step and hand the matching terms to a lambda, so most methods only
 * choose which tables to visit and what to do with a term. Adding by time share takes another
 * path, addTimeEach, which works on the raw floats of a term. Methods that combine the balance
 * terms finish by clearing the powers of the supply terms, which are filled separately afterwards.
 */
#include "results/result_set.h"

#include <cstring>
#include <span>

namespace {

using enum Term;

/// Four floats that the compiler adds, multiplies and compares side by side.
using Lanes = float __attribute__((vector_size(16)));

// A term is its five day-part tables one after the other: power, peak, energy, power cost, energy cost.
static_assert(sizeof(FysikalClass) == 15 * sizeof(float) && std::is_trivially_copyable_v<FysikalClass>);

// `first` counts floats, not bytes, and may be at most 11, since four of the term's 15 floats are
// read from there. The copy through memcpy needs no 16-byte alignment of the term.
[[gnu::always_inline]] inline Lanes lanesOf(const FysikalClass& term, std::size_t first) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&term) + first * sizeof(float), sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline void store(FysikalClass& term, std::size_t first, Lanes lanes) {
    std::memcpy(reinterpret_cast<char*>(&term) + first * sizeof(float), &lanes, sizeof lanes);
}

/// FysikalClass::AddTime into each term of `set`'s `table` from `first` to before `last`, of the term at its
/// place in each of `periods` in turn, four floats at a time: each float gets the same maxima or the same
/// products and sums in the same order as there.
template <class Table>
void addTimeEach(Table ResultatClass::*table, ResultatClass& set, std::span<const ResultatClass> periods,
                 float share, std::size_t first = 0, std::size_t last = Table::size()) {
    if (share == 0) return;  // a period that never occurs sets no peak either
    const Lanes shares = {share, share, share, share};
    // Where a comparison involves a NaN it is false and `value` stays: a NaN in a period is passed
    // over, while one already in the set remains.
    const auto larger = [](Lanes value, Lanes other) { return value < other ? other : value; };
    const auto sum = [&](Lanes value, Lanes other) { return value + shares * other; };
    // A term stays in the four local vectors through all periods and is written back once, after
    // the last. A set that is itself among several periods would therefore be read with its old
    // figures.
    for (std::size_t i = first; i < last; ++i) {
        FysikalClass& term = (set.*table).begin()[i];
        // Floats 0-5 and 9-11 keep the larger, 6-8 and 12-14 add up. The last four start at 11, so that
        // float 11 is worked out twice, alike.
        Lanes a0 = lanesOf(term, 0), a1 = lanesOf(term, 4), a2 = lanesOf(term, 8), a3 = lanesOf(term, 11);
        for (const ResultatClass& period : periods) {
            const FysikalClass& other = (period.*table).begin()[i];
            const Lanes b0 = lanesOf(other, 0), b1 = lanesOf(other, 4), b2 = lanesOf(other, 8),
                        b3 = lanesOf(other, 11);
            a0 = larger(a0, b0);
            // Indices 0-3 pick from the maxima and 4-7 from the sums. Here 0, 1, 6, 7 give floats
            // 4 and 5 as maxima and floats 6 and 7 as sums. In `a2` the 4 makes float 8 a sum, and
            // in `a3` the 0 keeps float 11 a maximum.
            a1 = __builtin_shufflevector(larger(a1, b1), sum(a1, b1), 0, 1, 6, 7);
            a2 = __builtin_shufflevector(larger(a2, b2), sum(a2, b2), 4, 1, 2, 3);
            a3 = __builtin_shufflevector(larger(a3, b3), sum(a3, b3), 0, 5, 6, 7);
        }
        store(term, 0, a0);
        store(term, 4, a1);
        store(term, 8, a2);
        store(term, 11, a3);
    }
}

// The balance terms lie first in the enumeration, so the upper bound stops just before the supply
// terms. A new balance term must be placed before them and inside the range.
void addBalanceTerms(ResultatClass& set, std::span<const ResultatClass> periods, float share) {
    addTimeEach(&ResultatClass::terms, set, periods, share, 0, BalanceTerms::size);
    addTimeEach(&ResultatClass::user, set, periods, share);
    addTimeEach(&ResultatClass::Exch, set, periods, share);
}

void addBreakdownTerms(ResultatClass& set, std::span<const ResultatClass> periods, float share) {
    addTimeEach(&ResultatClass::Transmission, set, periods, share);
    addTimeEach(&ResultatClass::Vent, set, periods, share);
    addTimeEach(&ResultatClass::OfriVent, set, periods, share);
}

/// Calls `visit` with the terms at the same place in each of `tables`.
template <class Visit, class First, class... Rest>
void inStep(Visit visit, First& first, Rest&... rest) {
    // The first table alone sets the number of steps, so the others must be at least as long.
    // Callers pass the same table of different sets.
    for (std::size_t i = 0; i < first.size(); ++i) visit(first.begin()[i], rest.begin()[i]...);
}

template <class Visit, class... Sets>
void visitLoads(Visit visit, Sets&... sets) {
    // The pack expands to one table per set, so `visit` receives its terms in the order in which
    // the sets were given: the set to change first, then the sources.
    inStep(visit, sets.user...);
    inStep(visit, sets.Exch...);
}

template <class Visit, class... Sets>
void visitBalanceTerms(Visit visit, Sets&... sets) {
    for (Term term : BalanceTerms{}) visit(sets[term]...);
    visitLoads(visit, sets...);
}

template <class Visit, class... Sets>
void visitBreakdown(Visit visit, Sets&... sets) {
    inStep(visit, sets.Transmission...);
    inStep(visit, sets.Vent...);
    inStep(visit, sets.OfriVent...);
}

// Powers left from before a combination would not belong to the new balance. Only ZeroEffect is
// called.
void clearSupplyPowers(ResultatClass& set) {
    for (Term term : SupplyTerms{}) set[term].ZeroEffect();
}

// Changes `out` and `in` too, since both get their own sums first. As both flows are booked as
// positive, they add: 3 out and 2 in give 5, not 1.
void sumFlows(FysikalClass& sum, FysikalClass& out, FysikalClass& in) {
    out.SetSumEne();
    in.SetSumEne();
    for (DayPart part : dayParts) sum.setEne(part, out.Ene(part) + in.Ene(part));
    sum.SetSumEne();
}

}  // namespace

namespace {

/// Clears what a heat balance adds into. With `keepSome` the solar gain, hot water and the electricity
/// totals stay, and the solar cells and the drain loss lose their energies only.
void clearForABalance(ResultatClass& set, bool keepSome) {
    // With `keepSome`, HotWater is left alone, SolCellPart loses its energies and SecHeat is
    // zeroed. The energy-only test must come first, because its two terms are neither composite
    // nor kept and would otherwise be zeroed whole.
    for (Term term : BalanceTerms{}) {
        const bool composite = term == TotalHeat || term == CoolTotal || term == BuildingCool ||
                               term == CoolNeed || term == HeatRad;
        const bool kept = term == SolarPart || term == HotWater || term == ElTotal || term == ExtraEl;
        if (keepSome && (term == SolCellPart || term == HeatWaterWaist))
            set[term].Ene = {};
        else if (!composite && !(keepSome && kept))
            set[term].Zero();
    }
    // The energy costs that a heat balance books anew.
    for (Term term : {SecHeat, BuildingHeat, FanPart, LightPart, AuxPart, PersonPart, CoolHX, CoolMachEl,
                      CoolBatt, CoolMachWaterEl, CoolMachWaterFree, HeatHX, HeatBatt})
        set[term].KostEne = {};
    // From here on `keepSome` has no say: breakdown and supply powers are cleared in both modes.
    visitBreakdown(
        [](FysikalClass& term) {
            term.Zero();
            term.KostEne = {};
        },
        set);
    clearSupplyPowers(set);
}

}  // namespace

void ResultatClass::SetNew() { clearForABalance(*this, false); }

void ResultatClass::SetNewX() { clearForABalance(*this, true); }

void ResultatClass::ZeroEffect() {
    // Walks the whole `terms` table rather than the balance terms, so the supply terms are
    // included.
    const auto zero = [](FysikalClass& term) { term.ZeroEffect(); };
    inStep(zero, terms);
    visitLoads(zero, *this);
    visitBreakdown(zero, *this);
}

void ResultatClass::Zero() {
    const auto zero = [](FysikalClass& term) { term.Zero(); };
    inStep(zero, terms);
    visitLoads(zero, *this);
    visitBreakdown(zero, *this);
}

void ResultatClass::SumEne() {
    const auto sum = [](FysikalClass& term) { term.SumEne(); };
    visitBalanceTerms(sum, *this);
    visitBreakdown(sum, *this);
    // Takes the supply terms' energies as well as their powers, unlike the combining methods, so
    // they have to be filled after this call.
    for (Term term : SupplyTerms{}) terms(term).Zero();
}

void ResultatClass::SumDay() {
    const auto sum = [](FysikalClass& term) { term.SumDay(); };
    for (Term term : Terms{})
        if (term != HeatWaterWaist) sum(terms(term));
    visitLoads(sum, *this);
    visitBreakdown(sum, *this);
}

void ResultatClass::SetMin(float least) {
    const auto floor = [least](FysikalClass& term) { term.SetMin(least); };
    for (Term term : BalanceTerms{})
        if (term != HeatWaterWaist) floor(terms(term));
    visitLoads(floor, *this);
    visitBreakdown(floor, *this);
}

void ResultatClass::MultiplyEnergy(float factor) {
    const auto multiply = [factor](FysikalClass& term) { term.MultiplyEnergy(factor); };
    visitBalanceTerms(multiply, *this);
    visitBreakdown(multiply, *this);
    // The supply terms are not scaled; their energies stay as they were.
    clearSupplyPowers(*this);
}

void ResultatClass::AddOne(const ResultatClass& other) {
    const auto add = [](FysikalClass& term, const FysikalClass& added) { term.AddOne(added); };
    visitBalanceTerms(add, *this, other);
    visitBreakdown(add, *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::peaksOverWholeDay() {
    const auto peak = [](FysikalClass& term) { term.peakOverWholeDay(); };
    visitBalanceTerms(peak, *this);
    visitBreakdown(peak, *this);
}

void ResultatClass::AddOneTime(const ResultatClass& other, float time) {
    const auto add = [time](FysikalClass& term, const FysikalClass& added) { term.AddOneTime(added, time); };
    visitBalanceTerms(add, *this, other);
    visitBreakdown(add, *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::AddTime(const ResultatClass& base, const ResultatClass& other, float share) {
    visitBalanceTerms(
        [share](FysikalClass& term, const FysikalClass& from, const FysikalClass& added) {
            // The base is copied in before the other is added. With this set as base that changes
            // nothing, but `other` must not be this set unless it is the base too, or its terms
            // would be overwritten before they are read. An energy of 10 in the base and 4 in the
            // other, with share 0.5, gives 12.
            term = FysikalClass(from);
            term.AddTime(added, share);
        },
        *this, base, other);
    clearSupplyPowers(*this);
}

void ResultatClass::AddArea(const ResultatClass& base, const ResultatClass& other, float share) {
    visitBalanceTerms(
        [share](FysikalClass& term, const FysikalClass& from, const FysikalClass& added) {
            // The same order as in AddTime with a base, and so the same rule for `other`.
            term = FysikalClass(from);
            term.AddArea(added, share);
        },
        *this, base, other);
    clearSupplyPowers(*this);
}

void ResultatClass::Add(const ResultatClass& base, const ResultatClass& other, float time, float area) {
    // A copy, not a reference: the visit below overwrites this term along with the rest, and the
    // copy puts it back.
    const FysikalClass solarCells = terms(SolCellPart);
    visitBalanceTerms([time, area](FysikalClass& term, const FysikalClass& from,
                                   const FysikalClass& added) { term.Add(from, added, time, area); },
                      *this, base, other);
    terms(SolCellPart) = solarCells;
    clearSupplyPowers(*this);
}

void ResultatClass::SetResultat(const ResultatClass& other) {
    visitBalanceTerms([](FysikalClass& term, const FysikalClass& source) { term = source; }, *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::AddTime(const ResultatClass& other, float share) {
    // With a share of 0 nothing is added, yet the supply powers are still cleared.
    addBalanceTerms(*this, std::span(&other, 1), share);
    clearSupplyPowers(*this);
}

void ResultatClass::AddArea(const ResultatClass& other, float share) {
    visitBalanceTerms([share](FysikalClass& term, const FysikalClass& added) { term.AddArea(added, share); },
                      *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::addBreakdown(const ResultatClass& other, float share) {
    addBreakdownTerms(*this, std::span(&other, 1), share);
}

// Adds to what the set already holds, so a fresh total needs a cleared set. Periods with energies
// 10 and 20 and powers 5 and 3 then give energy 30 and power 5.
void ResultatClass::addPeriods(std::span<const ResultatClass> periods) {
    addBalanceTerms(*this, periods, 1);
    addBreakdownTerms(*this, periods, 1);
    clearSupplyPowers(*this);
}

void ResultatClass::SetSumEne_Transmission() {
    using enum HeatFlow;
    // Each element is summed from its own Out and In, so groups such as Walls must already hold
    // their flows. Call this once the flows are complete, as later additions to them do not reach
    // Sum.
    for (Element element : elements)
        sumFlows(Transmission(Sum, element), Transmission(Out, element), Transmission(In, element));
    sumFlows(Vent(Sum), Vent(Out), Vent(In));
    sumFlows(OfriVent(Sum), OfriVent(Out), OfriVent(In));
}

void ResultatClass::SetSumSolar() {
    FysikalClass& solar = terms(SolarPart);
    solar.setEne(DayPart::WholeDay, solar.Ene(DayPart::Day) + solar.Ene(DayPart::Night));
    // Energies of day and night add up, but powers do not: 200 by day and 0 by night give 200.
    solar.Eff(DayPart::WholeDay) = std::max(solar.Eff(DayPart::Day), solar.Eff(DayPart::Night));
}
