#pragma once

// The menu entries of the shell's own windows.

class ProgramWorkspace;
struct ProgramSettings;
enum class AboutWindow;
class QWidget;
class Workspace;

/// The program's options, beside the other windows.
void editOptions(QWidget* parent, ProgramWorkspace& workspace);
/// The user's own names of result items, beside the main window; one at a time.
void showTerminologyBeside(QWidget* parent, ProgramWorkspace& workspace);
void editRecentFiles(QWidget* parent, Workspace& workspace);
void showEnergyConcept(QWidget* parent, Workspace& workspace);
void showHeatConcept(QWidget* parent, Workspace& workspace);
void showBuildingConcept(QWidget* parent, Workspace& workspace);
void showAbout(QWidget* parent, ProgramWorkspace& workspace);
/// One of the about windows, beside the main window.
void showAboutWindow(QWidget* parent, ProgramSettings& settings, AboutWindow kind);
/// The settings that earlier versions of the program have left.
void cleanRegistry(QWidget* parent, Workspace& workspace);
/// Shows what project files say of themselves, beside the other windows.
void searchProjectFiles(QWidget* parent, Workspace& workspace);
/// Opens a named project file, or saves the open project to one, in the program's own file dialog.
void saveOrRestoreByHand(QWidget* parent, ProgramWorkspace& workspace);

void openManual(QWidget* parent, Workspace& workspace);

/// What a change between numeric and graphic input means, and the change from a drawing to figures.
void showInputModeNotice(QWidget* parent, Workspace& workspace);

/// Whether the envelope may be edited in figures. A project that follows a graphic model has to let go of it.
bool leaveGraphicModel(QWidget* parent, Workspace& workspace);
/// Saves the project's graphic model as a file of its own, over a file that is there, after asking about the
/// project's unsaved changes. No menu entry offers it.
bool saveGraphicModelFile(QWidget* parent, ProgramWorkspace& workspace);
