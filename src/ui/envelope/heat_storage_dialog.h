#pragma once

#include "ui/kit/dialog.h"

class Canvas;

/// A temperature difference of 10 K in the structure, decaying through the day part and recovering through
/// the night by the curve factor (1/h), drawn over the hours of the two parts.
void DrawHeatStorage(const Canvas& area, double curveFactor);

/// Shows how a temperature difference in the structure decays by day and recovers by night. It stores
/// nothing.
class HeatStorageDialog : public Dialog {
public:
    explicit HeatStorageDialog(QWidget* parent);

private:
    double curveFactor_ = 0;  ///< 1/h
    QString unusedC_, unusedM_;
};
