#pragma once

// The menu entries that describe how the building is used.

class QWidget;
class Workspace;

void editInternalLoads(QWidget* parent, Workspace& workspace);
void editExtraElectricity(QWidget* parent, Workspace& workspace);
void editHotWater(QWidget* parent, Workspace& workspace);
/// Standard user input for blocks of flats, and reference values of windows and persons.
void showStandardInput(QWidget* parent, Workspace& workspace);
