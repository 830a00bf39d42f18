#pragma once

#include "ui/kit/dialog.h"

struct ProgramSettings;

/// The version, and two choices about the start, which take effect as they are made.
class AboutDialog : public Dialog {
public:
    AboutDialog(ProgramSettings& settings, QWidget* parent);
};

Bound<bool> startMenuShown(ProgramSettings& settings);
