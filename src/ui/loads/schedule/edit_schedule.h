#pragma once

// The ways into the schedule editor. After OK the schedule is assigned in `schedules` and the result is true.

#include "project/hvac/schedule_set.h"
#include "ui/loads/schedule/schedule_editor.h"

class QWidget;
class Workspace;
struct InternalLoads;

/// What the levels of a fan schedule stand for, all in one unit of flow.
struct FanScheduleFlows {
    float fullSpeed = 0;
    float halfSpeed = 0;
    float hygieneDay = 0;
    float hygieneNight = 0;
    bool twoSpeeds = false;  ///< half speed is on offer
    QString unit;            ///< of the flows, as shown
};

/// With `loads`, the schedules of the loads that differ over the year can be looked up by season.
bool editFanSchedule(QWidget* parent, Workspace& workspace, ShemaGrupp& schedules, DayType dayType,
                     const FanScheduleFlows& flows, EditorLook look = {},
                     const InternalLoads* loads = nullptr);

/// A schedule that is not there yet starts from the values in `loads`.
bool editLoadSchedule(QWidget* parent, Workspace& workspace, ShemaGrupp& schedules, const ScheduleKey& key,
                      const InternalLoads& loads, EditorLook look = {});

/// The working day's lighting schedule of the first room type, begun again blank or as a copy of a template;
/// OK commits it.
void startLightingScheduleAfresh(QWidget* parent, Workspace& workspace);
