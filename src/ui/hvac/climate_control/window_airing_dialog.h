#pragma once

#include "project/hvac/window_airing.h"
#include "ui/kit/dialog.h"

class Workspace;

/// How far the windows are opened when it is warm indoors. The climate-control windows open it on their own
/// draft, as every window opened from a dialog: its OK hands the airing to that window, whose OK brings it
/// into the project with the rest of the system and whose Cancel drops it with the rest.
class WindowAiringDialog : public DraftDialog<WindowAiring> {
public:
    /// `lowestAllowed` is the system's lowest indoor temperature by day, °C. An OK that keeps the airing
    /// above the own low temperature marks the `workspace`'s project as changed, whether or not anything was.
    WindowAiringDialog(WindowAiring airing, float lowestAllowed, QWidget* parent,
                       Workspace* workspace = nullptr);

protected:
    bool confirm() override;

private:
    Workspace* workspace_;
};
