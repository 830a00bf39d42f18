#pragma once

// The menu entries that describe how the building is used.

class QWidget;
class Workspace;

void editInternalLoads(QWidget* parent, Workspace& workspace);
void editExtraElectricity(QWidget* parent, Workspace& workspace);
void editHotWater(QWidget* parent, Workspace& workspace);
