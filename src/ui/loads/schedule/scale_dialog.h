#pragma once

#include "project/hvac/schedule_editing.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// Gives a load schedule a new highest and lowest level.
class ScaleDialog : public DraftDialog<Shema> {
public:
    ScaleDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent);

private:
    bool confirm() override;

    const LevelRange old_;
    LevelRange new_;
    /// 4 both levels nought, 5 a single level nought
    RefusalNotes refusals_{bindings(), this};
};
