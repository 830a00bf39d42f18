#pragma once

// The menu entries that describe the building.

class QWidget;
class Workspace;
enum class ProjectPart;
struct Leakage;

void editBuilding(QWidget* parent, Workspace& workspace);
/// The building dialog with the two air changes of `proposed` in its leakage fields, for the user to confirm.
void editBuildingWithLeakage(QWidget* parent, Workspace& workspace, const Leakage& proposed);
/// The kind of building, its number of apartments and its zone in the older rules.
void editBuildingType(QWidget* parent, Workspace& workspace);
/// Picks a window type from the library and gives it to chosen facades.
void chooseWindowType(QWidget* parent, Workspace& workspace);
/// The two U-value calculators. A result that the user takes goes straight into the building.
void calculateLayeredUValue(QWidget* parent, Workspace& workspace);
void calculateSlabUValue(QWidget* parent, Workspace& workspace);
void showHeatStorageCurve(QWidget* parent, Workspace& workspace);
/// Takes a part of the construction from a project file that the user chooses, as a change of the open
/// project. A file that cannot be read changes nothing.
void ImportProjectParts(QWidget* parent, Workspace& workspace, ProjectPart part);

/// Thermal bridges of their own, to try what they do to the mean U-value; nothing is kept.
void tryMeanUValue(QWidget* parent, Workspace& workspace);
/// The controlled adjacent area beside the building. OK recalculates.
void editControlledArea(QWidget* parent, Workspace& workspace);
/// A sketch of the inner heaviness as a thermal network.
void showHeavinessModel(QWidget* parent);
/// A wall of layers in parts, and the mean U-value of wall elements.
void calculateWallUValue(QWidget* parent);
/// The drawn layers of the facade areas, kept for the session.
void editDrawnLayers(QWidget* parent, Workspace& workspace);
/// The layers of a construction as a table with their U-values.
void editLayerTable(QWidget* parent);
/// A day of sun in tenths of an hour.
void showDayRadiation(QWidget* parent);
