/*
 * Turns stored operating periods into a draft, applies edits to it and writes the result back.
 * draftOf comes first; usePeriods or stopUsingPeriods ends the edit. The draft's numbers mean
 * percent or days according to its `input`, so a change of unit has to convert every row.
 * Following is resolved by sourceOf and written out by copyFollowedRows; resetRow and enterPeriod
 * leave the rows that follow theirs to a later call of it.
 */
#include "project/loads/operating_periods_draft.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"

namespace {

/// Persons, equipment, hot water and external users follow the lighting.
void setStandardFollowing(Array<std::int16_t, OperatingRows>& follows) {
    constexpr std::int16_t standard[] = {0, 0, 2, 2, 0, 2, 2};
    // Seven rows are overwritten, so IndoorTemp and AirFlow keep what they had.
    std::ranges::copy(standard, follows.begin());
}

/// The row that `row` takes its values from in the end. Rows that follow each other in a ring keep their own.
OperatingRow sourceOf(const OperatingPeriodsDraft& draft, OperatingRow row) {
    OperatingRow source = row;
    // A chain without a ring ends within as many steps as there are rows, so running out of steps
    // means a ring. Example: Persons with 2 leads to row 1, Lighting; Lighting with 0 gives -1,
    // outside the rows, and is the source.
    for (std::size_t step = 0; step < OperatingRows::size; ++step) {
        const auto followed = static_cast<OperatingRow>(draft.follows(source) - 1);
        if (!OperatingRows::contains(followed)) return source;
        source = followed;
    }
    return row;
}

/// Both the start and the stop date belong to the period.
int daysOfPeriod(int month, CalendarDay start, CalendarDay stop) {
    // The 10th to the 12th gives 3 days; a stop day before the start day gives 1.
    if (start.month == stop.month) return std::max(stop.day - start.day, 0) + 1;
    // From 20 April on, 30 - 20 + 1 = 11 days. Months outside the period must be kept out by the
    // caller, as the last line would count them in full.
    if (month == start.month) return DaysInMonth(month) - start.day + 1;
    return month == stop.month ? stop.day : DaysInMonth(month);
}

}  // namespace

CalendarDay inCalendar(CalendarDay date) {
    date.month = std::clamp(date.month, 1, 12);
    date.day = std::clamp(date.day, 1, DaysInMonth(date.month));
    return date;
}

float OperatingPeriodsDraft::fullMonth(int month) const {
    return input == OperatingInput::Days ? DaysInMonth(month) : 100;
}

float OperatingPeriodsDraft::total(OperatingRow row) const {
    float sum = 0;
    for (int month : months) sum += values(row, month);
    return input == OperatingInput::Days ? sum : sum / 12;
}

OperatingPeriodsDraft draftOf(const OperatingPeriods& periods) {
    const OperatingChoices& choices = periods.MonthDistrub_Control;
    // Any stored number other than Percent or Days counts as never set; the typed values are then
    // ignored and each month starts at 100 %.
    const bool firstUse = choices.input != OperatingInput::Percent && choices.input != OperatingInput::Days;
    OperatingPeriodsDraft draft{firstUse ? OperatingInput::Percent : choices.input, choices.follows, {}};
    if (firstUse) setStandardFollowing(draft.follows);
    for (OperatingRow row : OperatingRows{})
        for (int month : months) {
            const TypedOperation& typed = periods.MonthDistrub_FactorsInd(row, month);
            draft.values(row, month) = firstUse                              ? 100
                                       : draft.input == OperatingInput::Days ? typed.Days
                                                                             : typed.Percent;
        }
    copyFollowedRows(draft);
    return draft;
}

void changeInput(OperatingPeriodsDraft& draft, OperatingInput input) {
    // Without this return, an unchanged unit would still round fractional values.
    if (input == draft.input) return;
    const OperatingPeriodsDraft before = draft;
    draft.input = input;
    for (OperatingRow row : OperatingRows{})
        for (int month : months)
            draft.values(row, month) =
                std::round(before.values(row, month) * draft.fullMonth(month) / before.fullMonth(month));
}

void setFollowed(OperatingPeriodsDraft& draft, OperatingRow row, int choice) {
    draft.follows(row) = static_cast<std::int16_t>(choice);
    // sourceOf returns the row itself both for a row without a choice and for a ring. Clearing
    // this one link is enough to open the ring.
    if (sourceOf(draft, row) == row) draft.follows(row) = 0;
    copyFollowedRows(draft);
}

void copyFollowedRows(OperatingPeriodsDraft& draft) {
    // Copying in place works in any row order, because a source row reads itself and stays
    // unchanged.
    for (OperatingRow row : OperatingRows{})
        for (int month : months) draft.values(row, month) = draft.values(sourceOf(draft, row), month);
}

void resetRow(OperatingPeriodsDraft& draft, OperatingRow row) {
    for (int month : months) draft.values(row, month) = draft.fullMonth(month);
}

void enterPeriod(OperatingPeriodsDraft& draft, OperatingRow row, PeriodKind kind, CalendarDay start,
                 CalendarDay stop) {
    // Must come before the row is written, or its new days would be converted as if they were
    // percent.
    changeInput(draft, OperatingInput::Days);
    start = inCalendar(start);
    stop = inCalendar(stop);
    if (stop.month < start.month) stop = inCalendar({.month = start.month, .day = stop.day});
    // A row still following another would lose the period at the next copyFollowedRows.
    draft.follows(row) = 0;
    for (int month : months) {
        const bool within = month >= start.month && month <= stop.month;
        const int days = within ? daysOfPeriod(month, start, stop) : 0;
        // Operation replaces all twelve months, with 0 outside the period. A break changes only
        // the months it touches, so breaks in different months add up: 20 April to 5 May leaves 19
        // and 26 days.
        if (kind == PeriodKind::Operation)
            draft.values(row, month) = days;
        else if (within)
            draft.values(row, month) = DaysInMonth(month) - days;
    }
}

void usePeriods(OperatingPeriods& periods, const OperatingPeriodsDraft& draft) {
    periods.MonthDistrub_Control = {true, draft.input, draft.follows};
    for (OperatingRow row : OperatingRows{}) {
        float& yearShare = periods.MonthDistrub_Factors(row, 0) = 0;
        float& yearDays = periods.DaysOnMonth(row, 0) = 0;
        for (int month : months) {
            // Only the typed value in the current unit is replaced; the other keeps its earlier
            // entry.
            TypedOperation& typed = periods.MonthDistrub_FactorsInd(row, month);
            (draft.input == OperatingInput::Days ? typed.Days : typed.Percent) = draft.values(row, month);
            // 15 days in April give a share of 0.5, and the next lines add it and the 15 days to
            // the year's sums.
            const float share = draft.values(row, month) / draft.fullMonth(month);
            yearShare += periods.MonthDistrub_Factors(row, month) = share;
            yearDays += periods.DaysOnMonth(row, month) = DaysInMonth(month) * share;
        }
    }
}

void stopUsingPeriods(OperatingPeriods& periods, const OperatingPeriodsDraft& draft) {
    // The reset replaces the whole control record, so it has to run before the draft's following
    // is put in.
    SetDefaultOperatingPeriods(periods);
    // The indoor temperature and the air flow keep what their lists show; the others go back to the standard.
    periods.MonthDistrub_Control.follows = draft.follows;
    setStandardFollowing(periods.MonthDistrub_Control.follows);
}

QList<QRectF> monthBars(const OperatingPeriodsDraft& draft, const PerMonth<float>& operatingDays,
                        OperatingRow row) {
    const bool inDays = draft.input == OperatingInput::Days;
    float sum = 0;
    for (int month : months) sum += draft.values(row, month);
    // The tolerance absorbs float error in the sum; 1200 is twelve months of 100 %.
    if (std::abs(sum - (inDays ? daysPerYear : 1200)) < 0.1F) return {QRectF(0, 0, 12, 1)};
    QList<QRectF> bars;
    for (int month : months) {
        // In days, each month is measured against the days on which the building was last set to run.
        const float full = inDays ? operatingDays(month) : 100;
        // A month in which the building has no operating days gets a bar of height 0 instead of a
        // division by zero.
        bars << QRectF(month - 1, 0, 1, full > 0 ? draft.values(row, month) / full : 0);
    }
    return bars;
}
