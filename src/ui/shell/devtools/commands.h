#pragma once

// The main menu's entries to the developer's tools.

class MainWindow;
class ProgramWorkspace;

/// The panel of buttons to windows that the ordinary menus do not reach. It stays open beside the main
/// window.
void showTestMenu(MainWindow& window, ProgramWorkspace& workspace);

class QWidget;
class Workspace;

/// Writes the project's variables, one a line, to "prfil.txt" in the program's temporary folder.
void dumpProjectVariablesToFile(QWidget* parent, Workspace& workspace);

/// The drawing aids, the first surface's solar protection and the balance trace.
void editDebugFlags(QWidget* parent, Workspace& workspace);
