#pragma once

#include "core/indices.h"

/// One term of the energy balance, per m² of the building's floor area. The whole-day values are stored like
/// the others, and follow day and night only where an operation says so.
struct FysikalClass {
    DayPartValues Eff;     ///< power, W/m²; the balance keeps the highest of any class here
    DayPartValues MaxEff;  ///< peak power, W/m²
    DayPartValues Ene;     ///< energy, Wh/m²

    bool operator==(const FysikalClass&) const = default;

    /// Raises the power of `part` to at least `power`.
    void SetMax(float power, DayPart part) { Eff(part) = std::max(Eff(part), power); }

    /// Books `power` during `hours`: adds the energy and raises the power.
    void AddSimpX(float power, float hours, DayPart part) {
        Ene(part) += power * hours;
        SetMax(power, part);
    }

    /// Sets day and night; the peaks become the powers and the whole day follows.
    void SetTermParts(float effDay, float effNight, float eneDay, float eneNight);
    /// SetTermParts with the term's own powers and energies.
    void resetFromOwnParts();
    /// The whole day gets the sum of the energies and the larger of the powers and of the peaks.
    void SumTermParts();
    /// The whole day gets the sum of the energies.
    void SumEne() { Ene(DayPart::WholeDay) = Ene(DayPart::Day) + Ene(DayPart::Night); }
    /// The whole day gets the sum of the energies and the larger of the powers.
    void SumDay();

    /// Clears powers and energies; the peaks stay.
    void Zero();
    void ZeroEffect() { Eff = {}; }
    /// Scales the day and night energies and sums them.
    void MultiplyEnergy(float factor);
    /// Changes energy and power of `part` by the fraction `correction`.
    void EneK(DayPart part, float correction);
    /// Replaces every power and energy smaller in size than `least` by `least`, so that it can be a divisor.
    void SetMin(float least);

    /// Adds another period: energies add up, powers keep the larger. The peaks stay.
    void AddOne(const FysikalClass& other);
    /// Adds a period that lasts `share` of the time: energies add up, powers and peaks keep the larger.
    void AddTime(const FysikalClass& other, float share);
    /// Adds a zone that has `share` of the area: everything adds up.
    void AddArea(const FysikalClass& other, float share);

    float SelectType(bool peak, DayPart part) const { return peak ? MaxEff(part) : Ene(part); }
};
