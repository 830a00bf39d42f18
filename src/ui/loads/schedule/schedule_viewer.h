#pragma once

#include <vector>

#include "project/hvac/schedule_set.h"
#include "project/hvac/system_type.h"
#include "project/loads/internal_loads.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/edit_schedule.h"

class Workspace;

/// What the lines of the list say about a schedule beyond its key.
struct ScheduleListing {
    InternalLoads loads;        ///< room types, and whether their loads differ over the year
    bool fanWeekSplit = false;  ///< the ventilation has weekends of its own
    SystemType systemType = SystemType::ConstantAirVolume;  ///< of the working day
};

/// The flows that a fan schedule is shown with from the list: none of the project's own, only its levels.
FanScheduleFlows viewedFanFlows(SystemType systemType);

struct ScheduleLine {
    ScheduleKey key;
    QString text;            ///< "Belysning Vardag ,Sommar ,Rum 2 "
    PerDayPart<float> mean;  ///< level, or flow of a fan
};

/// Every schedule of the set, by room type, season, kind and day type in that order.
std::vector<ScheduleLine> scheduleLines(const ShemaGrupp& schedules, const ScheduleListing& listing);

/// Lists the project's schedules, removes some or all of them, and shows one in the editor. OK keeps the
/// removals.
class Schema_Viewer : public DraftDialog<ShemaGrupp> {
public:
    Schema_Viewer(const ShemaGrupp& schedules, ScheduleListing listing, Workspace& workspace,
                  QWidget* parent);

private:
    void view();
    void remove();
    void removeAll();

    ScheduleListing listing_;
    Workspace& workspace_;
    int current_ = -1;
};

/// Opens the viewer on the project's schedules, and commits what it removed.
void viewSchedules(QWidget* parent, Workspace& workspace);
