#pragma once

#include <QString>

#include "results/figures/supply_figures.h"

class Bindings;
class QWidget;
class Workspace;

/// What each heat source made, bought and cost in the latest run: a table, and the bills of tariffs.
QWidget* supplyFiguresPanel(Bindings& bindings, Workspace& workspace);

/// The same as a chart, with the choice of quantity.
QWidget* supplyChartPanel(Bindings& bindings, Workspace& workspace);

/// The caption of a quantity's choice, its units per m² of floor area when the figures are.
QString supplyQuantityCaption(SupplyQuantity quantity, bool perArea);
