#pragma once

#include "ui/kit/dialog.h"

/// What the diagram of the fans' operation looks like with different settings.
class FanExamplesDialog : public Dialog {
public:
    explicit FanExamplesDialog(QWidget* parent);
};
