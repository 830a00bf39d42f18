#pragma once

#include "ui/kit/dialog.h"

class Workspace;

/// How much latent cooling the loaded climate asks for: standard, humid or a value of one's own.
class LatentCoolingDialog : public Dialog {
public:
    explicit LatentCoolingDialog(float factor, QWidget* parent);

    float factor() const;

private:
    enum Choice { Standard, Humid, Own };
    int choice_;
    double own_ = 0;
};

/// The dialog on the workspace's climate; OK sets the factor and recalculates.
void editLatentCooling(QWidget* parent, Workspace& workspace);
