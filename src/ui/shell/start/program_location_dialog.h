#pragma once

class QInputDialog;
class QWidget;

/// Asks where the program file is, when the program runs from a network folder and the registry names no
/// program file that exists. It comes before any language is read, so its words are English only.
QInputDialog* newProgramLocationDialog(QWidget* parent);
