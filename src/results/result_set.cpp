#include "results/result_set.h"

namespace {

using enum Term;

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
    visitBalanceTerms([share](FysikalClass& term, const FysikalClass& added) { term.AddTime(added, share); },
                      *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::AddArea(const ResultatClass& other, float share) {
    visitBalanceTerms([share](FysikalClass& term, const FysikalClass& added) { term.AddArea(added, share); },
                      *this, other);
    clearSupplyPowers(*this);
}

void ResultatClass::addBreakdown(const ResultatClass& other, float share) {
    visitBreakdown([share](FysikalClass& term, const FysikalClass& added) { term.AddTime(added, share); },
                   *this, other);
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
