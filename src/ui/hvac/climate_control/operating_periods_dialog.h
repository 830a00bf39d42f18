#pragma once

#include "project/loads/operating_periods_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// A stretch of the year, and the rows that it applies to.
struct EnteredPeriod {
    CalendarDay start{.month = 6, .day = 6};
    CalendarDay stop{.month = 6, .day = 6};
    Array<bool, Range<OperatingRow::Total, OperatingRow::ExtraElectricity>> rows;
};

class PeriodDialog : public DraftDialog<EnteredPeriod> {
public:
    PeriodDialog(EnteredPeriod period, PeriodKind kind, QWidget* parent);

private:
    /// A period that ends before it starts is refused.
    bool confirm() override;
};

/// How much of each month the building and its loads are in operation.
class OperatingPeriodsDialog : public DraftDialog<OperatingPeriodsDraft> {
public:
    /// With a workspace it can print the times as they stand.
    OperatingPeriodsDialog(const OperatingPeriods& periods, QWidget* parent, Workspace* workspace = nullptr);

    /// Stores the times, or switches them off, as the user chose.
    void storeIn(OperatingPeriods& periods) const;

private:
    void addRow(Form form, OperatingRow row);
    void askForPeriod(PeriodKind kind);
    /// Prints the monthly operating-times sheet from the values shown, under the panel that says so.
    void printSheet(Workspace& workspace);

    EnteredPeriod period_;
    PerMonth<float> operatingDays_;  ///< of the whole building, as last kept
    bool use_ = true;
};
