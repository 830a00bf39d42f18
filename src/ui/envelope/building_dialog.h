#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The building as a whole. The dialogs for its parts open from here and edit the same draft.
class BuildingDialog : public DraftDialog<EnvelopeDraft> {
public:
    BuildingDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent);

private:
    bool confirm() override;
    Building& building() { return draft().building; }

    void addFloorArea(Form form);
    void addVolume(Form form);
    void addParts(Form form);
    void addHeaviness(Form form);
    void addSurroundings(Form form);
    void addLeakage(Form form);
    /// `field`, with floor area, volume and room height following when it is set.
    template <class T>
    Bound<T> resizing(const Bound<T>& field);

    Workspace& workspace_;
    double roomHeight_ = 0;  ///< m; the project holds only the volume
};
