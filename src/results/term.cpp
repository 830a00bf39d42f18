#include "results/term.h"

#include <cmath>

using enum DayPart;

void FysikalClass::SetTermParts(float effDay, float effNight, float eneDay, float eneNight) {
    Eff = {std::max(effDay, effNight), effDay, effNight};
    MaxEff = Eff;
    Ene = {eneDay + eneNight, eneDay, eneNight};
}

void FysikalClass::resetFromOwnParts() { SetTermParts(Eff(Day), Eff(Night), Ene(Day), Ene(Night)); }

void FysikalClass::SumTermParts() {
    SumDay();
    MaxEff(WholeDay) = std::max(MaxEff(Day), MaxEff(Night));
}

void FysikalClass::SumDay() {
    SumEne();
    Eff(WholeDay) = std::max(Eff(Day), Eff(Night));
}

void FysikalClass::Zero() {
    Eff = {};
    Ene = {};
}

void FysikalClass::MultiplyEnergy(float factor) {
    for (DayPart part : dayParts) Ene(part) *= factor;
    SumEne();
}

void FysikalClass::EneK(DayPart part, float correction) {
    Ene(part) += Ene(part) * correction;
    Eff(part) += Eff(part) * correction;
}

void FysikalClass::SetMin(float least) {
    for (DayPartValues* values : {&Eff, &Ene})
        for (float& value : *values)
            if (!(std::abs(value) >= least)) value = least;
}

void FysikalClass::AddOne(const FysikalClass& other) {
    for (DayPart part : dayPartsAndWhole) SetMax(other.Eff(part), part);
    for (DayPart part : dayParts) Ene(part) += other.Ene(part);
    SumEne();
}

void FysikalClass::AddTime(const FysikalClass& other, float share) {
    if (share == 0) return;  // a period that never occurs sets no peak either
    for (DayPart part : dayPartsAndWhole) {
        SetMax(other.Eff(part), part);
        MaxEff(part) = std::max(MaxEff(part), other.MaxEff(part));
        Ene(part) += share * other.Ene(part);
    }
}

void FysikalClass::AddArea(const FysikalClass& other, float share) {
    for (DayPart part : dayPartsAndWhole) {
        Eff(part) += share * other.Eff(part);
        MaxEff(part) += share * other.MaxEff(part);
        Ene(part) += share * other.Ene(part);
    }
}
