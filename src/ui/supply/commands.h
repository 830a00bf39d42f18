#pragma once

// The menu entries for the heat supply and its prices.

class QWidget;
class Workspace;

void editHeatSupply(QWidget* parent, Workspace& workspace);

/// The simple prices of the settings. After OK, the results must be shown anew.
bool editPrices(QWidget* parent, Workspace& workspace);

/// The project's heating system, or the unit at a place in it (from 1), in a file of its own.
void LoadHeatingSystem(QWidget* parent, Workspace& workspace);
void SaveHeatingSystem(QWidget* parent, Workspace& workspace);
void SaveHeatingSystemPart(QWidget* parent, Workspace& workspace, int place);
