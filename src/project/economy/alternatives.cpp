/*
 * Sets up the economic alternatives and keeps chosen values alike across them. The constructor
 * names the five shown slots and clears the sixth. Each SetSame method hands its list of fields to
 * one template, which writes the chosen alternative's values over those of the others.
 */
#include "project/economy/alternatives.h"

#include "core/texts.h"

MultiCalkyl::MultiCalkyl() {
    for (int i = 0; i < alternativeCount; ++i) alternatives(i).Descript = Strings(3663);  // Alternative
    // Every member whose default is not zero is named here, so slot 5 starts with all its numbers
    // at 0 and an empty Descript.
    alternatives(5) = {.InvestCost = 0,
                       .Kalkylränta = 0,
                       .Kalkylperiod = 0,
                       .energivh = 0,
                       .EnergyCostH = 0,
                       .kostnadh = 0,
                       .EnergyCostE = 0,
                       .EnergyCostC = 0};
}

namespace {

template <class... Members>
void copyToOthers(Array<Alternative, AlternativeSlots>& alternatives, int index, Members... members) {
    // Stops before slot 5, which is therefore never written. With index 0, slots 1 to 4 receive
    // the values.
    for (int i = 0; i < alternativeCount; ++i)
        if (i != index) ((alternatives(i).*members = alternatives(index).*members), ...);
}

}  // namespace

void MultiCalkyl::SetSameEqualRealPriceAlternation(int index) {
    copyToOthers(alternatives, index, &Alternative::EnergiprisökningH, &Alternative::EnergiprisökningE,
                 &Alternative::EnergiprisökningC, &Alternative::EnergiprisökningF);
}

void MultiCalkyl::SetSameEnergyCost(int index) {
    copyToOthers(alternatives, index, &Alternative::EnergyCostH, &Alternative::EnergyCostE,
                 &Alternative::EnergyCostC);
}

void MultiCalkyl::SetSameEqualPeriod(int index) {
    copyToOthers(alternatives, index, &Alternative::Kalkylperiod);
}

void MultiCalkyl::SetSameEqualRänta(int index) {
    copyToOthers(alternatives, index, &Alternative::Kalkylränta);
}

void MultiCalkyl::SetEqual(const MultiCalkyl& other) {
    NrCol = other.NrCol;
    ShowGraph = other.ShowGraph;
    Reference = other.Reference;
    EqualEnergyprice = other.EqualEnergyprice;
    EqualRealPriceAlternation = other.EqualRealPriceAlternation;
    EqualRänta = other.EqualRänta;
    EqualPeriod = other.EqualPeriod;
    FetchOption = other.FetchOption;
    alternatives = other.alternatives;
    // Set to false whatever `other` holds, so a copy can compare unequal to its source.
    IndataEnabled = false;
}
