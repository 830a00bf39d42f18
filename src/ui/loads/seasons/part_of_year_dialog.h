#pragma once

#include "project/loads/operating_periods.h"
#include "ui/kit/dialog.h"

/// Whether the year's results are summed from chosen days of each month only, and which.
struct PartOfYearDraft {
    bool inUse = false;
    PerMonth<float> days;

    float total() const;
    /// Days that add up to anything but the year call for the part-year sum; the user may still decide.
    void setDays(int month, float count);
};

/// The days last stored, or else the days in operation.
PartOfYearDraft partOfYearDraftOf(const OperatingPeriods& periods);
/// Without the part-year sum, the days are those in operation.
void storePartOfYear(OperatingPeriods& periods, const PartOfYearDraft& draft);

class TimeDef : public DraftDialog<PartOfYearDraft> {
public:
    TimeDef(const OperatingPeriods& periods, QWidget* parent);
};

class Workspace;
void editPartOfYear(QWidget* parent, Workspace& workspace);
