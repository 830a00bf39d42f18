#pragma once

#include "project/envelope/facade/facade_tree.h"
#include "project/library/standard_materials.h"
#include "ui/kit/dialog.h"

/// The short name of an element's kind; empty for a code without one.
QString ShortTypeName(int code);
/// The list entry of an element: its name and kind, and a note where it is not used.
QString facadeElementEntry(const W_Element& element);
/// Moves the element `selected` past its neighbour on the left (`left`) or right, if one touches it.
void moveFacadeElement(W_Facade& facade, int selected, bool left);

/// A facade's elements drawn and listed: one is chosen in the list or the drawing, sized, placed, moved past
/// its neighbours, marked as used or not, and opened in the element window; elements can be added.
class FacadeDescriptionDialog : public DraftDialog<W_Facade> {
public:
    /// The elements' walls may take their layers' materials from `materials`.
    FacadeDescriptionDialog(W_Facade facade, QWidget* parent, StdMaterial_Class materials = {});

    int selected() const { return selected_; }
    void select(int element) { selected_ = element; }
    /// Chooses the element under a point of the drawing, m in the facade's plane.
    void selectAt(QPointF point);
    void addElement();

private:
    W_Element& chosen() { return draft().Element(selected_); }

    StdMaterial_Class materials_;
    int selected_ = 0;
    QString direction_, elevation_;  ///< typed into their fields, kept by nothing
    QString typedName_;              ///< typed into the name box
    bool naming_ = false;            ///< a name typed, and Enter not yet pressed
};
