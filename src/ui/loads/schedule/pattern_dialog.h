#pragma once

#include "project/hvac/schedule_editing.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

class Canvas;

/// Writes a regular pattern of two levels into a schedule.
class PatternDialog : public DraftDialog<Shema> {
public:
    PatternDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent);

private:
    bool confirm() override;
    /// The pattern alone, before it is put into the schedule.
    void PatternPreview(const Canvas& canvas) const;

    SchedulePattern pattern_;
};
