#pragma once

#include <algorithm>

#include "core/indices.h"

/// One term of the energy balance, per m² of the building's floor area. The whole-day values are stored like
/// the others, and follow day and night only where an operation says so. A term has no name of its own: the
/// set knows it by its `Term`, and each window and sheet names it by its own text, so adding or combining
/// terms names nothing.
struct FysikalClass {
    DayPartValues Eff;      ///< power, W/m²; the balance keeps the highest of any class here
    DayPartValues MaxEff;   ///< peak power, W/m²
    DayPartValues Ene;      ///< energy, Wh/m²
    DayPartValues KostEff;  ///< cost of the power, in the unit of the price that priced it
    DayPartValues KostEne;  ///< cost of the energy, likewise

    /// The most energy that the guarded writes below store or add at once, Wh/m². A value beyond it can only
    /// come from a broken input, and is kept from growing further.
    static constexpr float energyLimit = 1e12f;

    bool operator==(const FysikalClass&) const = default;

    /// Stores `energy`, at most energyLimit.
    void setEne(DayPart part, float energy) { Ene(part) = std::min(energy, energyLimit); }
    /// Adds `energy`, at most energyLimit of it.
    void Ene_Add(DayPart part, float energy) { Ene(part) += std::min(energy, energyLimit); }
    /// Takes off `energy`, at most energyLimit of it.
    void Ene_Sub(DayPart part, float energy) { Ene(part) -= std::min(energy, energyLimit); }

    /// Raises the power of `part` to at least `power`.
    void SetMax(float power, DayPart part) { Eff(part) = std::max(Eff(part), power); }
    /// Makes the whole day's power the larger of the day's and the night's.
    void peakOverWholeDay() { Eff(DayPart::WholeDay) = std::max(Eff(DayPart::Day), Eff(DayPart::Night)); }
    /// Raises the power of `part` to at least `power`; with `notBelowZero` a power that stays negative
    /// becomes 0.
    void InitMax(DayPart part, float power, bool notBelowZero = false) {
        SetMax(power, part);
        if (notBelowZero && Eff(part) < 0) Eff(part) = 0;
    }

    /// Books `power` during `hours`: adds the energy and raises the power.
    void AddSimpX(float power, float hours, DayPart part) {
        Ene(part) += power * hours;
        SetMax(power, part);
    }

    /// Turns both costs of `part` into money by the price `price`.
    void CalcCost(float price, DayPart part) {
        KostEff(part) *= price;
        KostEne(part) *= price;
    }

    /// Sets day and night; the peaks become the powers and the whole day follows. The energies are guarded.
    void SetTermParts(float effDay, float effNight, float eneDay, float eneNight);
    /// SetTermParts with the term's own powers and energies.
    void resetFromOwnParts();
    /// The whole day gets the sum of the energies, guarded, and the larger of the powers and of the peaks.
    void SumTermParts();
    /// The whole day gets the sum of the energies.
    void SumEne() { Ene(DayPart::WholeDay) = Ene(DayPart::Day) + Ene(DayPart::Night); }
    /// The whole day gets the sums of the energies and of their costs. Here in the header, as the breakdown's
    /// sums call it thousands of times a run.
    void SetSumEne() {
        Ene(DayPart::WholeDay) = Ene(DayPart::Day) + Ene(DayPart::Night);
        KostEne(DayPart::WholeDay) = KostEne(DayPart::Day) + KostEne(DayPart::Night);
    }
    /// The whole day gets the sums of the energies and their costs, and the larger of the powers and of their
    /// costs.
    void SumDay();

    /// Clears powers, peaks, energies and costs.
    void SetNew() { *this = {}; }
    /// Clears powers and energies; the peaks and costs stay.
    void Zero();
    void ZeroEffect() { Eff = {}; }
    /// Scales the day and night energies and sums them.
    void MultiplyEnergy(float factor);
    /// Changes energy and power of `part` by the fraction `correction`.
    void EneK(DayPart part, float correction);
    /// Replaces every power and energy smaller in size than `least` by `least`, so that it can be a divisor.
    void SetMin(float least);

    /// Adds another period: energies and their costs add up, powers and their costs keep the larger. The
    /// peaks stay.
    void AddOne(const FysikalClass& other);
    /// Adds a period that lasts `share` of the time: energies and their costs add up, powers, peaks and power
    /// costs keep the larger. Here in the header, as the year's sums call it thousands of times a run.
    void AddTime(const FysikalClass& other, float share) {
        if (share == 0) return;  // a period that never occurs sets no peak either
        for (DayPart part : dayPartsAndWhole) {
            SetMax(other.Eff(part), part);
            MaxEff(part) = std::max(MaxEff(part), other.MaxEff(part));
            KostEff(part) = std::max(KostEff(part), other.KostEff(part));
            Ene(part) += share * other.Ene(part);
            KostEne(part) += share * other.KostEne(part);
        }
    }
    /// Adds a zone that has `share` of the area: everything adds up.
    void AddArea(const FysikalClass& other, float share);
    /// Adds `time` × the other's energies and their costs; powers, peaks and power costs keep the larger.
    void AddOneTime(const FysikalClass& other, float time);
    /// Becomes `base` with a zone of `area` share of the area added for `time` of the time: powers, peaks and
    /// power costs the larger of the base's and the zone's scaled by area, energies and their costs the
    /// base's plus area × time × the zone's. With an area of 0 it is the base. `base` may be this term.
    void Add(const FysikalClass& base, const FysikalClass& other, float time, float area);
    /// Adds `monthTerm` of `month` (0 the year) when the building is in use on `days` of its days: the month
    /// term's energies are scaled to those days first, and keep that scale. A month without such days is
    /// cleared and adds nothing. Peaks and costs stay.
    void AddSimpMonth(FysikalClass& monthTerm, float days, int month);

    float SelectType(bool peak, DayPart part) const { return peak ? MaxEff(part) : Ene(part); }
};
