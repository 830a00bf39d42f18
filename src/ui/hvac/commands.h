#pragma once

// The menu entries of climate control and ventilation.

class QWidget;
class Workspace;

void editClimateControl(QWidget* parent, Workspace& workspace);
void editExtraLosses(QWidget* parent, Workspace& workspace);
void editIndoorTemperatures(QWidget* parent, Workspace& workspace);
/// For climates with monthly statistics only.
void editOperatingPeriods(QWidget* parent, Workspace& workspace);

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace);
/// From a system file or from another project.
void LoadClimateControlSystem(QWidget* parent, Workspace& workspace);
