#pragma once

// The menu entries that describe how the building is used.

class QWidget;
class Workspace;

/// The internal-loads menu entry: the internal loads by room types, or the internal loads in entries when the
/// workspace's edition flag asks for them. Each has a switch to the other, which comes back here.
void openInternalLoads(QWidget* parent, Workspace& workspace);
/// The internal loads by room types.
void editInternalLoads(QWidget* parent, Workspace& workspace);
void editExtraElectricity(QWidget* parent, Workspace& workspace);
/// Opens the detailed model when it serves the calculation, the older dialog otherwise.
void editHotWater(QWidget* parent, Workspace& workspace);
void editOlderHotWater(QWidget* parent, Workspace& workspace);
/// The detailed hot-water model, which the hot-water dialog hands over to.
void editHotWaterModel(QWidget* parent, Workspace& workspace);
/// Hot water by the normalised user input of the building rules.
void editHotWaterBen(QWidget* parent, Workspace& workspace);
/// Standard user input for blocks of flats, and reference values of windows and persons.
void showStandardInput(QWidget* parent, Workspace& workspace);
/// The overview of the program's set of internal loads in entries; the set lives while the program runs.
void editInternalLoadEntries(QWidget* parent, Workspace& workspace);
