#pragma once

#include <QString>

#include "results/figures/figure_rows.h"

class Bindings;
class QWidget;
class Workspace;

/// The table of energies or peak powers, with its choices. It shows the latest run, or beside the bars of
/// several stored runs the one in `chosenSlot`. `underTable`, where given, stands directly under the table.
QWidget* figuresPanel(Bindings& bindings, Workspace& workspace, int& chosenSlot,
                      QWidget* underTable = nullptr);

/// The building's net needs alone, for the heat-supply view; shown only while the settings ask for them.
QWidget* netNeedFigures(Bindings& bindings, Workspace& workspace);

/// The caption over a group of rows in the table, the same words in every language; heating has none.
QString captionOf(FigureGroup group);
