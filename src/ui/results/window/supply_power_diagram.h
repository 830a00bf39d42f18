#pragma once

// The developer's diagram of the power that each supply unit gives by day, class by class.

#include <QColor>
#include <QLineF>
#include <vector>

class Bindings;
class QWidget;
class Workspace;
struct Run;

/// The units' powers by day for radiators, ventilation and hot water, stacked over the units and the
/// consumers, along the classes' outdoor temperature or their accumulated hours from the coldest class.
struct SupplyPowerDiagram {
    struct Line {
        QLineF line;  ///< in the diagram's own units: °C or h across, kW up
        QColor colour;
    };
    bool byDuration = false;
    double left = 0, right = 0;  ///< the white field across
    double highest = 0;          ///< the largest stacked power, kW; the white field goes from 0 up to it
    std::vector<Line> grid;
    std::vector<Line> curves;
};

/// The diagram of the last day type that `run` calculated.
SupplyPowerDiagram supplyPowerDiagram(const Run& run, bool byDuration);

/// Shown under the charts while the developer setting asks for it.
QWidget* supplyPowerDiagramView(Bindings& bindings, Workspace& workspace);
