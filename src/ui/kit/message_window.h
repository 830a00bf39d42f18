#pragma once

class QString;
class QWidget;

/// The information window over the middle of the main window, which stays while the user goes on working.
/// A second text replaces the first in the same window. Where `closesSoon`, it closes 1.2 s later; else it
/// stays until `closeMessageWindow`.
void showMessageWindow(QWidget* main, const QString& text, bool closesSoon);
void closeMessageWindow(QWidget* main);
