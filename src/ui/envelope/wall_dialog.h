#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Area, heaviness and U-value of the four facades.
class WallDialog : public DraftDialog<EnvelopeDraft> {
public:
    WallDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent);

private:
    bool confirm() override;
    Walls& walls() { return draft().building.walls; }

    /// `labels` are the row's texts while values are shared and while each facade has its own.
    Row addValues(Form form, const QString& name, std::array<int, 2> labels, FacadeInputMode& mode,
                  float Wall::*quantity, const NumberOptions& options,
                  std::array<int, 3> choices = {1932, 1931, 1933}, std::array<int, 2> pairs = {1943, 1942});
    void addHeavinessClasses(Form form);
    /// The facades that share the U-value in which the cursor stands.
    PerSurface<bool> facadesInFocus();

    const PerFacade<Wall> before_;
    const bool asks_;  ///< before values are overwritten
};
