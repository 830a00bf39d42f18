#pragma once

#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

/// Removes a switch that is picked from a list.
class RemoveChangeDialog : public DraftDialog<Shema> {
public:
    RemoveChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent);

private:
    bool confirm() override;

    int point_ = -1;
};
