#pragma once

#include "project/loads/operating_periods_draft.h"
#include "ui/kit/dialog.h"

/// How much of each month the building and its loads are in operation.
class OperatingPeriodsDialog : public DraftDialog<OperatingPeriodsDraft> {
public:
    OperatingPeriodsDialog(const OperatingPeriods& periods, QWidget* parent);

    /// Stores the times, or switches them off, as the user chose.
    void storeIn(OperatingPeriods& periods) const;

private:
    void addRow(Form form, OperatingRow row);
    void askForPeriod(PeriodKind kind);

    struct Period {
        CalendarDay start;
        CalendarDay stop;
        Array<bool, Range<OperatingRow::Total, OperatingRow::ExtraElectricity>> rows;
    };
    Period period_;
    bool use_ = true;
};
