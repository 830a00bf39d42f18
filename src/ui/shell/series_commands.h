#pragma once

// The windows of series of runs, as the menus open them.

class ProgramWorkspace;
class QWidget;

/// "Återställ tidigare körning": the time-stamped backups of earlier runs, beside the main window.
void showEarlierRuns(QWidget* parent, ProgramWorkspace& workspace);
/// The unattended calculation of a watched folder.
QWidget* showAutoCalc(QWidget* parent, ProgramWorkspace& workspace);
void showScenarios(QWidget* parent, ProgramWorkspace& workspace);
void showMultiRuns(QWidget* parent, ProgramWorkspace& workspace);
void showBuildingStudy(QWidget* parent, ProgramWorkspace& workspace);
void showSupplyStudy(QWidget* parent, ProgramWorkspace& workspace);
/// The total analysis of the project's measure package, with the packages that the program carries and the
/// window of the analysis's results.
void showTotalAnalysis(QWidget* parent, ProgramWorkspace& workspace);
