#pragma once

// The menu entries that print the project.

class QWidget;
class Workspace;

/// The print selection, to choose and print sheets.
void choosePrintout(QWidget* parent, Workspace& workspace);
/// The user's standard printout, printed at once.
void printStandardSet(QWidget* parent, Workspace& workspace);
/// The project's identification fields and the form header.
void editProjectIdentity(QWidget* parent, Workspace& workspace);
