#pragma once

class QWidget;
class Workspace;
struct ShadingFactor;

/// The building's horizon, in the simple or the detailed dialog as it was last entered, beside the main
/// window.
void editHorizon(QWidget* parent, Workspace& workspace);
/// Asks first.
void removeHorizon(QWidget* parent, Workspace& workspace);

/// The same dialogs on a draft of the solar collectors' own horizon. After OK it gives true, and `horizon`
/// has its factors for the site; a change of kind stores the horizon into `horizon` as it stood, whatever the
/// other dialog's answer. Nothing is committed.
bool editCollectorHorizon(QWidget* parent, Workspace& workspace, ShadingFactor& horizon);
