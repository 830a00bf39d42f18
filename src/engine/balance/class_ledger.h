#pragma once

#include "results/result_set.h"

struct DayTypePass;
struct OperatingPeriods;

/// Books the powers of one class and day part (W/m²) in the day type's year and months.
class ClassLedger {
public:
    ClassLedger(DayTypePass& pass, DayPart part, int c);

    float hours() const { return hours_; }
    /// Whether the pass books results.
    bool books() const { return books_; }

    /// Adds the class's energy to the year and to the months in which it occurs, whose peaks it also raises.
    void book(Term term, float power) {
        bookYear(term, power);
        AddClassResult(term, power);
    }
    /// The same for the year alone.
    void bookYear(Term term, float power) {
        if (books_) year_[term].Ene_Add(part_, hours_ * power);
    }
    /// The same for the months alone.
    void AddClassResult(Term term, float power) {
        if (!ownShares_) {  // every load runs in the months' operated hours
            for (const Month& month : *this) (*month.set)[term].AddSimpX(power, month.hours, part_);
            return;
        }
        addWithOwnShares(term, power);
    }
    /// Raises the peak of the year and of the months in which the class occurs. A class that the year never
    /// meets has a share in no month: its hours are whole hours of the climate, so less than one is none. The
    /// months hold no cost while the classes are booked, so there is nothing of theirs to price here; the
    /// run's costs are priced once its sums stand.
    void notePeak(Term term, float power) {
        if (power <= 0 || !books_) return;
        year_[term].SetMax(power, part_);
        for (const Month& month : *this) (*month.set)[term].SetMax(power, part_);
    }

    DayPart part() const { return part_; }
    /// Hands each month in which the class's results are booked to `take(month, hours)`, with the class's
    /// hours in it.
    void forEachMonth(auto take) const {
        for (const Month& month : *this) take(month.number, month.hours);
    }

private:
    /// AddClassResult where the loads have operating shares of their own by month.
    void addWithOwnShares(Term term, float power);

    /// A month in which the class occurs.
    struct Month {
        int number;
        ResultatClass* set;
        float hours;
    };
    const Month* begin() const { return months_.data(); }
    const Month* end() const { return begin() + monthCount_; }

    const OperatingPeriods& periods_;
    ResultatClass& year_;
    DayPart part_;
    float hours_;
    bool books_;                    ///< without, the months are left out too
    bool ownShares_;                ///< the loads have operating shares of their own by month
    std::array<Month, 12> months_;  ///< the first monthCount_ of them
    std::size_t monthCount_ = 0;
};
