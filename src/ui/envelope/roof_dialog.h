#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The roof and its windows.
class RoofDialog : public DraftDialog<EnvelopeDraft> {
public:
    RoofDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent);

private:
    bool confirm() override;
    Roof& roof() { return draft().building.Bv_Roof; }

    void addConstruction(Form form);
    void addWindows(Form form);

    Workspace& workspace_;
    const Roof before_;
};
