#pragma once

#include "project/hvac/schedule_editing.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// What the editor's settings show. They keep what was typed from one opening to the next.
struct ScheduleOptions {
    QString maxv = "0";    ///< the top of the level axis as typed
    bool MaxVAuto = true;  ///< the box for the automatic top
    /// A resolution of the axis and whether it is in per cent, shown as typed; nothing reads them.
    QString MaxVGrid = "1";
    bool MaxVGridInPercent = false;
    QString sl = "1";  ///< a diversity factor, shown as typed; nothing reads it
    QString gridtid;   ///< the smallest time that the mouse can choose, as typed
    QString offeff;    ///< the off level as typed
    float OffLevel = 0;
    bool onoff = false;
};

/// The level axis of a schedule, the steps to which the mouse snaps and the off level. What is typed takes
/// effect at once, and stays when the window is left with Cancel; OK also lets the automatic box decide
/// whether the axis follows the schedule. A new top shows at the graph's next drawing; the off level draws it
/// at once.
class ScheduleOptionsDialog : public Dialog {
public:
    ScheduleOptionsDialog(Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid,
                          const LevelQuantity& quantity, Action redraw, QWidget* parent);

private:
    bool confirm() override;

    Shema& schedule_;
    ScheduleOptions& options_;
    QLineEdit* maxv_ = nullptr;  ///< the top of the level axis
};

/// Fills in what the settings show when the editor opens, and the time step that follows from it.
void openScheduleOptions(const Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid);
