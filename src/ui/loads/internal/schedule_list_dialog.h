#pragma once

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"

/// Commands for all schedules of the project: remove them all, or list those of the loads.
class ScheduleListDialog : public DraftDialog<ShemaGrupp> {
public:
    /// `roomTypes` is the number of room types of the loads.
    ScheduleListDialog(const ShemaGrupp& schedules, int roomTypes, QWidget* parent);

private:
    int roomTypes_;
    bool listed_ = false;  ///< the list has been asked for
    int row_ = -1;
};

/// The lines of the list: one for each schedule of a load, by room type, season, load kind and day type, with
/// the number under which it is stored.
QStringList scheduleLines(const ShemaGrupp& schedules, int roomTypes);
