/*
 * Arithmetic on one term of the energy balance: setting it from day and night values, merging
 * periods, weighting zones by area and clearing it. Energies add up, while powers keep the larger
 * value except in AddArea, where simultaneous zones add. The whole-day value is stored, so some
 * methods rebuild it from day and night and others combine it directly with the other term's.
 */
#include "results/term.h"

#include <cmath>

#include "core/calendar.h"

using enum DayPart;

// The cap applies to each part and again to the sum: 8e11 Wh/m² by day and by night are stored as
// given, but the whole day gets 1e12, not 1.6e12. Costs stay.
void FysikalClass::SetTermParts(float effDay, float effNight, float eneDay, float eneNight) {
    Eff = {std::max(effDay, effNight), effDay, effNight};
    MaxEff = Eff;
    setEne(Day, eneDay);
    setEne(Night, eneNight);
    setEne(WholeDay, eneDay + eneNight);
}

// Earlier peaks are lost, as the current powers replace them.
void FysikalClass::resetFromOwnParts() { SetTermParts(Eff(Day), Eff(Night), Ene(Day), Ene(Night)); }

void FysikalClass::SumTermParts() {
    setEne(WholeDay, Ene(Day) + Ene(Night));
    Eff(WholeDay) = std::max(Eff(Day), Eff(Night));
    MaxEff(WholeDay) = std::max(MaxEff(Day), MaxEff(Night));
}

void FysikalClass::SumDay() {
    SumEne();
    KostEne(WholeDay) = KostEne(Day) + KostEne(Night);
    Eff(WholeDay) = std::max(Eff(Day), Eff(Night));
    KostEff(WholeDay) = std::max(KostEff(Day), KostEff(Night));
}

void FysikalClass::Zero() {
    Eff = {};
    Ene = {};
}

void FysikalClass::MultiplyEnergy(float factor) {
    for (DayPart part : dayParts) Ene(part) *= factor;
    SumEne();
}

// A correction of 0.1 turns 50 into 55, and −1 clears the part. The whole day doesn't follow a
// change to day or night until it is summed again.
void FysikalClass::EneK(DayPart part, float correction) {
    Ene(part) += Ene(part) * correction;
    Eff(part) += Eff(part) * correction;
}

// Size is compared without sign, but the replacement is `least` itself: with 0.01, −0.001 becomes
// +0.01 and −5 stays. The negated test also replaces NaN, which fails every comparison.
void FysikalClass::SetMin(float least) {
    for (DayPartValues* values : {&Eff, &Ene})
        for (float& value : *values)
            if (!(std::abs(value) >= least)) value = least;
}

void FysikalClass::AddOne(const FysikalClass& other) {
    for (DayPart part : dayPartsAndWhole) {
        SetMax(other.Eff(part), part);
        KostEff(part) = std::max(KostEff(part), other.KostEff(part));
    }
    for (DayPart part : dayParts) {
        Ene(part) += other.Ene(part);
        KostEne(part) += other.KostEne(part);
    }
    SumEne();
    KostEne(WholeDay) = KostEne(Day) + KostEne(Night);
}

// Whole-day powers add up on their own. Two half-area zones, one with 10 by day and 0 by night,
// the other reversed, give 5 by day, 5 by night and 10 for the whole day.
void FysikalClass::AddArea(const FysikalClass& other, float share) {
    for (DayPart part : dayPartsAndWhole) {
        Eff(part) += share * other.Eff(part);
        MaxEff(part) += share * other.MaxEff(part);
        KostEff(part) += share * other.KostEff(part);
        Ene(part) += share * other.Ene(part);
        KostEne(part) += share * other.KostEne(part);
    }
}

void FysikalClass::AddSimpMonth(FysikalClass& monthTerm, float days, int month) {
    if (days > 0) {
        const auto monthDays = static_cast<float>(DaysInMonth(month));
        // 3100 Wh/m² in January with 20 days in use becomes 2000. The scaled value is written
        // back, so a second call with the same month term would scale it again.
        for (DayPart part : dayParts) monthTerm.setEne(part, days * monthTerm.Ene(part) / monthDays);
        monthTerm.setEne(WholeDay, monthTerm.Ene(Day) + monthTerm.Ene(Night));
        for (DayPart part : dayParts) {
            Ene(part) += monthTerm.Ene(part);
            SetMax(monthTerm.Eff(part), part);
        }
        SumEne();
    } else {
        // A month out of use counts as power 0, which lifts a negative power to 0.
        for (DayPart part : dayParts) SetMax(0, part);
        monthTerm.Eff = {};
        monthTerm.Ene = {};
    }
    Eff(WholeDay) = std::max(Eff(Day), Eff(Night));
}

// Unlike AddTime, a time of 0 still raises powers, peaks and power costs.
void FysikalClass::AddOneTime(const FysikalClass& other, float time) {
    for (DayPart part : dayPartsAndWhole) {
        Eff(part) = std::max(Eff(part), other.Eff(part));
        MaxEff(part) = std::max(MaxEff(part), other.MaxEff(part));
        KostEff(part) = std::max(KostEff(part), other.KostEff(part));
        Ene(part) += time * other.Ene(part);
        KostEne(part) += time * other.KostEne(part);
    }
}

void FysikalClass::Add(const FysikalClass& base, const FysikalClass& other, float time, float area) {
    const FysikalClass from = base;  // `base` may be this term
    *this = from;
    // Without this return, the zone's powers scaled to 0 would raise a negative base power to 0.
    if (area == 0) return;
    for (DayPart part : dayPartsAndWhole) {
        Eff(part) = std::max(from.Eff(part), area * other.Eff(part));
        MaxEff(part) = std::max(from.MaxEff(part), area * other.MaxEff(part));
        KostEff(part) = std::max(from.KostEff(part), area * other.KostEff(part));
        Ene(part) = from.Ene(part) + area * time * other.Ene(part);
        KostEne(part) = from.KostEne(part) + area * time * other.KostEne(part);
    }
}
