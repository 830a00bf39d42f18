#pragma once

#include "project/hvac/window_airing.h"
#include "ui/kit/dialog.h"

/// How far the windows are opened when it is warm indoors.
class WindowAiringDialog : public DraftDialog<WindowAiring> {
public:
    /// `lowestAllowed` is the system's lowest indoor temperature by day, °C.
    WindowAiringDialog(WindowAiring airing, float lowestAllowed, QWidget* parent);

protected:
    bool confirm() override;
};
