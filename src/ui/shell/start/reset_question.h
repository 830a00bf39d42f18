#pragma once

class QWidget;

/// Asks whether to delete the user's settings, and does so after a yes. Then the program should end, without
/// storing any.
bool resetSettings(QWidget* parent);
