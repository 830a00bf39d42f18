#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Whether the program folder holds the marker file that unlocks input which is still being tried out.
bool isExploring();

/// The slab, the basement walls, and the switches for a basement zone and floor heating.
class GroundDialog : public DraftDialog<EnvelopeDraft> {
public:
    GroundDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent,
                 bool exploring = isExploring());

private:
    bool confirm() override;
    BaseOfBuilding_Class& ground() { return draft().groundConstructions.Base; }

    void addSlab(Form form);
    void addBasement(Form form);
    void addFloorHeat(Form form);
    /// Through the slab at the working days' indoor temperature, W.
    float slabLoss();

    Workspace& workspace_;
    const bool exploring_;
};
