#pragma once

#include "ui/kit/dialog.h"

/// Shows how a temperature difference in the structure decays by day and recovers by night. It stores
/// nothing.
class HeatStorageDialog : public Dialog {
public:
    explicit HeatStorageDialog(QWidget* parent);

private:
    double curveFactor_ = 0;  ///< 1/h
    QString unusedC_, unusedM_;
};
