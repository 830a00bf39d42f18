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
    /// Leaving the row's box marks the roof as changed.
    void marksChangeWhenLeft(Row row);

    Workspace& workspace_;
    const Roof before_;
    bool left_ = false;  ///< a box of the roof or its windows was left
};
