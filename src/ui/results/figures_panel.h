#pragma once

class Bindings;
class QWidget;
class Workspace;

/// The table of energies or peak powers, with its choices. It shows the latest run, or beside the bars of
/// several stored runs the one in `chosenSlot`.
QWidget* figuresPanel(Bindings& bindings, Workspace& workspace, int& chosenSlot);
