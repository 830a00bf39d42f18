#pragma once

#include "ui/kit/dialog.h"

/// A sketch of the building's inner heaviness as a thermal network, with the figures that would feed it. It
/// reads and keeps nothing.
class HeavinessModelWindow : public Dialog {
public:
    explicit HeavinessModelWindow(QWidget* parent);

private:
    /// OK computes and keeps nothing, so it leaves the window open; Avbryt closes it.
    bool confirm() override { return false; }

    int preview_ = 0;  ///< 0: the present building's data; 1: the data typed below
    int setting_ = 0;  ///< own values, light, medium or heavy
    std::array<double, 10> values_{};
};
