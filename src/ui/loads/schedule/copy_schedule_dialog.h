#pragma once

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"

/// Picks one of the project's schedules of a day type.
class CopyScheduleDialog : public Dialog {
public:
    CopyScheduleDialog(const ShemaGrupp& schedules, DayType dayType, QWidget* parent);

    /// Null while none is picked.
    const Shema* picked() const { return row_ < std::ssize(offered_) ? &offered_[row_] : nullptr; }

private:
    std::vector<Shema> offered_;
    int row_ = 0;
};
