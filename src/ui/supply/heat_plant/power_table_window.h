#pragma once

#include "results/unit_peak_powers.h"
#include "ui/kit/dialog.h"

struct Primärenergi;

/// The highest power that each supply unit buys for each consumer, over the classes of the latest run, by
/// day part, and by day type where the project sets weekends apart; a last row adds the units up. It is
/// made when it opens and does not change while it is open.
class PowerTableWindow : public Dialog {
public:
    PowerTableWindow(const Primärenergi& system, const SupplyResults& supply, bool weekendsApart,
                     QWidget* parent);
};

class Workspace;
/// Shows the window on the latest run, beside the others; before any run every power reads 0.0.
void showPowerTable(QWidget* parent, Workspace& workspace);
