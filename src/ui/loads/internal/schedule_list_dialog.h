#pragma once

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"

/// Lists all schedules of the project, and can remove them all.
class ScheduleListDialog : public DraftDialog<ShemaGrupp> {
public:
    ScheduleListDialog(const ShemaGrupp& schedules, QWidget* parent);

private:
    int row_ = -1;
};
