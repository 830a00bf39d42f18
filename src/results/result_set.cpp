#include "results/result_set.h"

#include <cstring>
#include <span>

namespace {

using enum Term;

/// Four floats that the compiler adds, multiplies and compares side by side.
using Lanes = float __attribute__((vector_size(16)));

// A term is its five day-part tables one after the other: power, peak, energy, power cost, energy cost.
static_assert(sizeof(FysikalClass) == 15 * sizeof(float) && std::is_trivially_copyable_v<FysikalClass>);

[[gnu::always_inline]] inline Lanes lanesOf(const FysikalClass& term, std::size_t first) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&term) + first * sizeof(float), sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline void store(FysikalClass& term, std::size_t first, Lanes lanes) {
    std::memcpy(reinterpret_cast<char*>(&term) + first * sizeof(float), &lanes, sizeof lanes);
}

/// FysikalClass::AddTime for each term of `terms` with the one at its place in `added`, four floats at a
/// time: each float gets the same maximum or the same product and sum as there.
void addTimeEach(std::span<FysikalClass> terms, std::span<const FysikalClass> added, float share) {
    if (share == 0) return;  // a period that never occurs sets no peak either
    const Lanes shares = {share, share, share, share};
    const auto larger = [](Lanes value, Lanes other) { return value < other ? other : value; };
    const auto sum = [&](Lanes value, Lanes other) { return value + shares * other; };
    for (std::size_t i = 0; i < terms.size(); ++i) {
        FysikalClass& term = terms[i];
        const FysikalClass& other = added[i];
        // Floats 0-5 and 9-11 keep the larger, 6-8 and 12-14 add up. The last four start at 11, so that
        // float 11 is worked out twice, alike.
        const Lanes a0 = lanesOf(term, 0), a1 = lanesOf(term, 4), a2 = lanesOf(term, 8),
                    a3 = lanesOf(term, 11);
        const Lanes b0 = lanesOf(other, 0), b1 = lanesOf(other, 4), b2 = lanesOf(other, 8),
                    b3 = lanesOf(other, 11);
        store(term, 0, larger(a0, b0));
        store(term, 4, __builtin_shufflevector(larger(a1, b1), sum(a1, b1), 0, 1, 6, 7));
        store(term, 8, __builtin_shufflevector(larger(a2, b2), sum(a2, b2), 4, 1, 2, 3));
        store(term, 11, __builtin_shufflevector(larger(a3, b3), sum(a3, b3), 0, 5, 6, 7));
    }
}

template <class Table>
void addTimeEach(Table& terms, const Table& added, float share) {
    addTimeEach(std::span(terms.begin(), terms.size()), std::span(added.begin(), added.size()), share);
}

/// Calls `visit` with the terms at the same place in each of `tables`.
template <class Visit, class First, class... Rest>
void inStep(Visit visit, First& first, Rest&... rest) {
    for (std::size_t i = 0; i < first.size(); ++i) visit(first.begin()[i], rest.begin()[i]...);
}

template <class Visit, class... Sets>
void visitLoads(Visit visit, Sets&... sets) {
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

void clearSupplyPowers(ResultatClass& set) {
    for (Term term : SupplyTerms{}) set[term].ZeroEffect();
}

void sumFlows(FysikalClass& sum, FysikalClass& out, FysikalClass& in) {
    out.SetSumEne();
    in.SetSumEne();
    for (DayPart part : dayParts) sum.Ene(part) = out.Ene(part) + in.Ene(part);
    sum.SetSumEne();
}

}  // namespace

void ResultatClass::SetNew() {
    for (Term term : BalanceTerms{}) {
        const bool composite = term == TotalHeat || term == CoolTotal || term == BuildingCool ||
                               term == CoolNeed || term == HeatRad;
        if (!composite) terms(term).Zero();
    }
    // The energy costs that a heat balance books anew.
    for (Term term : {SecHeat, BuildingHeat, FanPart, LightPart, AuxPart, PersonPart, CoolHX, CoolMachEl,
                      CoolBatt, CoolMachWaterEl, CoolMachWaterFree, HeatHX, HeatBatt})
        terms(term).KostEne = {};
    visitBreakdown(
        [](FysikalClass& term) {
            term.Zero();
            term.KostEne = {};
        },
        *this);
    clearSupplyPowers(*this);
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
    clearSupplyPowers(*this);
}

void ResultatClass::AddOne(const ResultatClass& other) {
    const auto add = [](FysikalClass& term, const FysikalClass& added) { term.AddOne(added); };
    visitBalanceTerms(add, *this, other);
    visitBreakdown(add, *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::SetResultat(const ResultatClass& other) {
    visitBalanceTerms([](FysikalClass& term, const FysikalClass& source) { term = source; }, *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::AddTime(const ResultatClass& other, float share) {
    addTimeEach(std::span(&terms(BalanceTerms::first), BalanceTerms::size),
                std::span(&other.terms(BalanceTerms::first), BalanceTerms::size), share);
    addTimeEach(user, other.user, share);
    addTimeEach(Exch, other.Exch, share);
    clearSupplyPowers(*this);
}

void ResultatClass::AddArea(const ResultatClass& other, float share) {
    visitBalanceTerms([share](FysikalClass& term, const FysikalClass& added) { term.AddArea(added, share); },
                      *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::addBreakdown(const ResultatClass& other, float share) {
    addTimeEach(Transmission, other.Transmission, share);
    addTimeEach(Vent, other.Vent, share);
    addTimeEach(OfriVent, other.OfriVent, share);
}

void ResultatClass::SetSumEne_Transmission() {
    using enum HeatFlow;
    for (Element element : elements)
        sumFlows(Transmission(Sum, element), Transmission(Out, element), Transmission(In, element));
    sumFlows(Vent(Sum), Vent(Out), Vent(In));
    sumFlows(OfriVent(Sum), OfriVent(Out), OfriVent(In));
}

void ResultatClass::SetSumSolar() {
    FysikalClass& solar = terms(SolarPart);
    solar.setEne(DayPart::WholeDay, solar.Ene(DayPart::Day) + solar.Ene(DayPart::Night));
    solar.Eff(DayPart::WholeDay) = std::max(solar.Eff(DayPart::Day), solar.Eff(DayPart::Night));
}
