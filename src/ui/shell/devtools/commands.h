#pragma once

// The main menu's entries to the developer's tools.

class MainWindow;
class ProgramWorkspace;

/// The panel of buttons to windows that the ordinary menus do not reach. It stays open beside the main
/// window.
void showTestMenu(MainWindow& window, ProgramWorkspace& workspace);
