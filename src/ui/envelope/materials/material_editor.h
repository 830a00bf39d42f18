#pragma once

#include "project/envelope/material_table.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The materials of the library. The caller stores the table after OK.
class MaterialEditor : public DraftDialog<MaterialTable> {
public:
    MaterialEditor(Workspace& workspace, QWidget* parent);

private:
    bool hasSelection() const { return selected_ >= 0 && selected_ < draft().entries.size(); }
    MaterialSpec& material() { return hasSelection() ? draft().entries[selected_].spec : none_; }

    void addList(Form form);
    void addFields(Form form);
    void addMaterial();
    void removeMaterial();
    void restore();

    int selected_ = 0;   ///< position in the table
    int unlocked_ = -1;  ///< the position whose fields can be edited: until another is chosen, none
    bool asksBeforeRemoving_ = true;
    MaterialSpec none_;  ///< shown while the table is empty
    QWidget* nameField_ = nullptr;
};
