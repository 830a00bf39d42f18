#pragma once

class QWidget;

/// Asks whether to delete the user's settings, and does so after a yes. Then the program should end, without
/// storing any.
bool resetSettings(QWidget* parent);
/// The same after a question of the caller's, with Yes and No; No is preselected.
bool resetSettings(QWidget* parent, const QString& question, const QString& title);
