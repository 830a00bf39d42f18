#pragma once

#include <QList>
#include <QRectF>

#include "core/calendar.h"
#include "project/loads/operating_periods.h"

/// The monthly operating times as the user edits them.
struct OperatingPeriodsDraft {
    OperatingInput input = OperatingInput::Percent;
    Array<std::int16_t, OperatingRows>
        follows;  ///< 0: the row has values of its own; k: it repeats row k - 1
    Array<float, OperatingRows, Months> values;  ///< % or days, as `input` says
    bool operator==(const OperatingPeriodsDraft&) const = default;

    /// The value of a month that is in operation throughout.
    float fullMonth(int month) const;
    /// The mean in percent, or the sum of the days.
    float total(OperatingRow row) const;
};

enum class PeriodKind { Break, Operation };

OperatingPeriodsDraft draftOf(const OperatingPeriods& periods);

/// Converts the values, to whole numbers.
void changeInput(OperatingPeriodsDraft& draft, OperatingInput input);

/// A choice that would have a row follow itself, directly or by way of others, gives it values of its own.
void setFollowed(OperatingPeriodsDraft& draft, OperatingRow row, int choice);

/// Gives the rows that follow others their values.
void copyFollowedRows(OperatingPeriodsDraft& draft);

void resetRow(OperatingPeriodsDraft& draft, OperatingRow row);

/// The date moved into the year: the month into 1..12, then the day into that month.
CalendarDay inCalendar(CalendarDay date);

/// Enters a break, or the only period of operation, in days; both dates belong to it. A stop before the start
/// counts as the start.
void enterPeriod(OperatingPeriodsDraft& draft, OperatingRow row, PeriodKind kind, CalendarDay start,
                 CalendarDay stop);

void usePeriods(OperatingPeriods& periods, const OperatingPeriodsDraft& draft);
/// Switches the periods off. The rows that nothing is calculated from keep the choice of what they follow.
void stopUsingPeriods(OperatingPeriods& periods, const OperatingPeriodsDraft& draft);

/// A row's bars over twelve months of width 1 and a full height of 1: one bar over the whole width when the
/// row runs all year. In days, a month's full height is its days of operation for the whole building.
QList<QRectF> monthBars(const OperatingPeriodsDraft& draft, const PerMonth<float>& operatingDays,
                        OperatingRow row);
