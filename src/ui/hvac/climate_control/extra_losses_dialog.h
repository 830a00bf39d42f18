#pragma once

#include "project/hvac/extra_losses.h"
#include "ui/kit/dialog.h"

/// Energy that is used on top of the calculated need.
class ExtraLossesDialog : public DraftDialog<ExtraLosses> {
public:
    ExtraLossesDialog(ExtraLosses losses, QWidget* parent);

private:
    void addLosses(Form form, LossTarget target, const QString& absolute, const QString& relative);
};
