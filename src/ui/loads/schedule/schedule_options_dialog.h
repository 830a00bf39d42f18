#pragma once

#include "project/hvac/schedule_editing.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// What the editor's settings show. They keep what was typed from one opening to the next.
struct ScheduleOptions {
    QString maxv = "0";     ///< the top of the level axis as typed
    bool MaxVAuto = false;  ///< the box for the automatic top
    QString gridtid;        ///< the smallest time that the mouse can choose, as typed
    QString offeff;         ///< the off level as typed
    float OffLevel = 0;
    bool onoff = false;
};

/// The level axis of a schedule, the steps to which the mouse snaps and the off level. What is typed takes
/// effect at once, and stays when the window is left with Cancel; OK also lets the automatic box decide
/// whether the axis follows the schedule.
class ScheduleOptionsDialog : public Dialog {
public:
    ScheduleOptionsDialog(Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid,
                          const LevelQuantity& quantity, Action redraw, QWidget* parent);

private:
    bool confirm() override;

    Shema& schedule_;
    ScheduleOptions& options_;
    bool stepInPercent_ = false;  ///< the level step is shown as a share of the axis
};

/// Fills in what the settings show when the editor opens, and the time step that follows from it.
void openScheduleOptions(const Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid);
