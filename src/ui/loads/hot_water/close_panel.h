#pragma once

class QContextMenuEvent;
class QDialog;

/// The hot-water windows' panel shown by the right mouse button: keep the changes and close, close without
/// them, or go on in the window.
void showClosePanel(QDialog& dialog, const QContextMenuEvent& event);
