#pragma once

#include <vector>

#include "engine/balance/transmission.h"

class ClassLedger;

/// The heat through the envelope that the classes book in the year and the months. It is kept while the
/// classes are balanced and booked once all of them are: each set then takes its classes one after the
/// other with all elements side by side, where each class would walk the sets element by element. Every
/// term gets the same additions in the same order of classes, and the same peaks.
class TransmissionLedger {
public:
    /// Keeps the flows of the class and day part that `ledger` books.
    void keep(const ClassLedger& ledger, const Array<LossAndGain, Elements>& flows);
    /// Books what is kept into `year` and the months of `months`, as ClassLedger::bookOf and notePeakOf
    /// would have booked it class by class: the energies of both ways in all sets; in the months, the peak
    /// of each way; in all sets, the peak loss on the inward term.
    void bookInto(ResultatClass& year, MonthSets& months) const;

private:
    /// The elements, and zeros after them up to whole groups of four.
    static constexpr std::size_t width = (Elements::size + 3) / 4 * 4;
    using Row = std::array<float, width>;

    /// The flows of one class and day part, W/m².
    struct Kept {
        float yearHours = 0;            ///< h
        PerMonth<float> hours{};        ///< in each month in which the class occurs, h
        std::array<bool, 13> occurs{};  ///< by month; 0 is not used
        Row loss{};
        Row gain{};
    };
    Array<std::vector<Kept>, DayParts> kept_;
};
