#pragma once

#include "core/settings/program_settings.h"

class QWidget;

/// Puts a window where it was, as far as today's screen allows, and minimised or maximised as it was left.
/// One that has never been placed is maximised.
void applyPlacement(QWidget& window, const WindowPlacement& placement);

WindowPlacement placementOf(const QWidget& window);
