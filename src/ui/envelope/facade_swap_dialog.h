#pragma once

#include "ui/kit/dialog.h"

/// Asks which way the present south facade is to face.
class FacadeSwapDialog : public DraftDialog<Facade> {
public:
    explicit FacadeSwapDialog(QWidget* parent);
};
