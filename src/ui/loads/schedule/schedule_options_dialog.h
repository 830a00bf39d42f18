#pragma once

#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// The level axis of a schedule and the grid to which the mouse snaps.
class ScheduleOptionsDialog : public DraftDialog<Shema> {
public:
    ScheduleOptionsDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent);

private:
    void addLevelOptions(const LevelQuantity& quantity);
    bool confirm() override;

    bool stepInPercent_ = false;  ///< the level step is shown as a share of the axis
    float offLevel_;
};
