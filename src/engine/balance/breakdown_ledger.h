#pragma once

#include <vector>

#include "engine/balance/transmission.h"

class ClassLedger;

/// The breakdown of the losses (the heat through each element of the envelope, with the leaking air and with
/// the ventilation air) as the classes book it in the year and the months. It is kept while the classes are
/// balanced and booked once all of them are: each set then takes its classes one after the other with all
/// terms side by side, where each class would walk the sets term by term. Every term gets the same additions
/// in the same order of classes, and the same peaks.
class BreakdownLedger {
public:
    /// Makes room for the day parts of `classes` classes.
    void reserve(std::size_t classes) {
        for (std::vector<Kept>& kept : kept_) kept.reserve(classes);
    }
    /// Keeps the flows of the class and day part that `ledger` books.
    void keep(const ClassLedger& ledger, const Array<LossAndGain, Elements>& transmission,
              LossAndGain leakage, LossAndGain ventilation);
    /// Books what is kept into `year` and the months of `months`, as a ClassLedger books a term class by
    /// class: the energies of both ways in all sets, and in the months the peak of each way, where the power
    /// is not 0; in all sets, an element's loss above 0 as the peak of its inward term.
    void bookInto(ResultatClass& year, MonthSets& months) const;

    /// The terms side by side: the elements, then the leaking and the ventilation air, and zeros after them
    /// up to whole groups of four.
    static constexpr std::size_t leakage = Elements::size;
    static constexpr std::size_t ventilation = leakage + 1;
    static constexpr std::size_t width = (ventilation + 1 + 3) / 4 * 4;
    using Row = std::array<float, width>;

private:
    /// The flows of one class and day part, W/m².
    /// Each is written whole as it is kept.
    struct Kept {
        float yearHours;              ///< h
        PerMonth<float> hours;        ///< in each month in which the class occurs, h; 0 in the others
        std::array<bool, 13> occurs;  ///< by month; 0 is not used
        Row loss;
        Row gain;
        Row inwardPeak;  ///< an element's loss, kept as the peak of its inward term; 0 for the air
    };
    Array<std::vector<Kept>, DayParts> kept_;
};
