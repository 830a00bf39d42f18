#pragma once

class QWidget;

/// Deletes the user's settings at once. Then the program should end, without storing any.
void deleteSettings(QWidget* parent);
/// Asks whether to delete the user's settings, with Yes and No (No preselected), and does so after a yes.
/// Then the program should end, without storing any.
bool resetSettings(QWidget* parent, const QString& question, const QString& title);
