#pragma once

#include <array>

#include <QString>

class PrintJob;
struct PrimärEnergiUnits;

/// A check box of the unit's panel as it prints: hidden ones are left out and greyed ones print grey.
struct PanelBox {
    bool shown = true;
    bool ticked = false;
    bool greyed = false;
    QString caption;
};

/// How a unit's work mode shows its daily storage and its priorities.
struct PriorityPanel {
    int workMode = 1;  ///< 0 off, 1 each consumer separately, 2 radiators with ventilation, 3 all together
    std::array<PanelBox, 3> dayStorage;             ///< radiators, ventilation, hot water
    std::array<bool, 3> levelShown{};               ///< the frames of the three priorities
    std::array<std::array<PanelBox, 3>, 3> levels;  ///< by priority, then consumer
};

PriorityPanel priorityPanel(const PrimärEnergiUnits& unit);

/// The input of a unit of the heating system that is neither a heat pump nor solar: its power, fuel and
/// price, its mode of work, daily storage and priorities. `place` counts from 1.
void PrintSupplyUnitSheet(PrintJob& job, const PrimärEnergiUnits& unit, int place);
