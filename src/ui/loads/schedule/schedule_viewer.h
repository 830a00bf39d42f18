#pragma once

#include <vector>

#include "project/hvac/schedule_set.h"
#include "project/hvac/schedule_templates.h"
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
    QString text;  ///< "Belysning Vardag ,Sommar ,Rum 2 "
};

/// Every schedule of the set, by room type, season, kind and day type in that order.
std::vector<ScheduleLine> scheduleLines(const ShemaGrupp& schedules, const ScheduleListing& listing);

/// Lists the project's schedules, removes some or all of them, and shows one in the editor. It stays open
/// beside the main window; OK keeps the removals, and what the editor did to the templates meanwhile.
class Schema_Viewer : public DraftDialog<ShemaGrupp> {
public:
    Schema_Viewer(const ShemaGrupp& schedules, ScheduleListing listing, Workspace& workspace,
                  QWidget* parent);

    /// The templates as the editor left them; the settings' own until OK.
    const ScheduleTemplates& templates() const { return templates_; }
    bool templatesChanged() const { return templates_ != openedTemplates_; }

    /// The schedules as they are now with the removals made here; the project may have changed meanwhile.
    ShemaGrupp removedFrom(const ShemaGrupp& schedules) const;

private:
    void view();
    void remove();
    void removeAll();

    ShemaGrupp opened_;
    ScheduleTemplates templates_, openedTemplates_;
    ScheduleListing listing_;
    Workspace& workspace_;
    int current_ = -1;
    bool offered_ = false;  ///< Show and Remove are offered from a click on a line until a click beside them
    bool removedAll_ = false;  ///< the templates go too
};

/// Opens the viewer on the project's schedules beside the main window; its OK commits what it removed.
void viewSchedules(QWidget* parent, Workspace& workspace);
