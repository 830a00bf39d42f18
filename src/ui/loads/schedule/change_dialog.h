#pragma once

#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// Adds a switch at a typed time.
class ChangeDialog : public DraftDialog<Shema> {
public:
    ChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent);

private:
    bool confirm() override;
    float levelAfterMidnight() const;

    SchedulePoint change_;
    float afterMidnight_;
    bool sameAsBeforeMidnight_ = false;
};
