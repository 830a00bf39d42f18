#pragma once

#include <functional>

#include "project/envelope/layers/material_table.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The materials of the library. OK hands the table to `apply`, which stores it, and leaves the window open
/// for more; Cancel closes it and drops what no OK applied.
class MaterialEditor : public DraftDialog<MaterialTable> {
public:
    using Apply = std::function<void(const MaterialTable&)>;
    MaterialEditor(Workspace& workspace, QWidget* parent, Apply apply = {});

protected:
    bool confirm() override;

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
    bool everSelected_ = false;  ///< Edit and Remove wait for the first choice of a material
    bool saveShown_ = false;     ///< the second store button, from a press in the list until it stores
    Apply apply_;
    MaterialSpec none_;  ///< shown while the table is empty
    QWidget* nameField_ = nullptr;
};
