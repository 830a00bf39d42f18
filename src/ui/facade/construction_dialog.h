#pragma once

#include "project/envelope/facade/facade_tree.h"
#include "project/library/standard_materials.h"
#include "ui/facade/facade_drawings.h"
#include "ui/kit/dialog.h"

/// A wall construction as a section of its layers. Pointing at a layer shows its material; a click holds
/// the choice until a click beside the section. The thickness of the layer and the share of its strip can be
/// typed, a material taken from the standard list, a layer added beside it, or the layer divided in two.
class ConstructionDialog : public DraftDialog<W_Element_Construction> {
public:
    ConstructionDialog(W_Element_Construction construction, QWidget* parent,
                       StdMaterial_Class materials = {});

    /// The layer shown, by its place in the section; empty for none.
    const LayerPath& current() const { return current_; }
    /// The section's outline where no layer shows, as a box of its own.
    static constexpr int outlineBox = -2;
    void point(int box);  ///< the pointer over a box of the section, the outline, or −1 beside the section
    void click(int box);  ///< a click on a box, on the outline, or −1 beside the section
    /// Whether a box is held, the section standing on its light grey panel.
    bool holds() const { return fixed_; }
    std::vector<SectionBox> boxes() const;
    /// The box left plain while the others are hatched; −1 for none hatched, past the last for all.
    int emphasised() const { return emphasised_; }

    /// The share of the layer's strip, the other of two strips taking the rest.
    void setShare(double percent);
    /// One more layer, with the defaults, at the inside of the current layer's strip.
    void addLayer();
    /// The current layer divided into two strips of half the area, each holding a copy of it.
    void divideLayer();

    /// "Properties": the facade element that the wall belongs to, from the window that opened this one.
    std::function<void()> properties;

protected:
    /// A click on the window's background lets a held choice go.
    void mousePressEvent(QMouseEvent* event) override;

private:
    W_Layer* layer();
    void addMaterialList(Form list);
    /// After a typed thickness or share: the emphasis of the box last clicked.
    void emphasiseClicked();

    StdMaterial_Class materials_;
    LayerPath current_;
    int hovered_ = -1;
    int emphasised_ = -1;  ///< the box left plain while the others are hatched; −1 for no hatching
    bool fixed_ = false;
    bool ownColours_ = true;
    bool materialList_ = false;  ///< the standard materials are shown
    int materialTop_ = 0;        ///< the first of them shown
    int clicked_ = 0;            ///< the number of the box last clicked, counted from 1; 0 before any
    // The name box, the check box and the totals panel are shown without an effect on the wall.
    QString name_ = "FasadType_Text";
    bool nameHint_ = false;  ///< typed in, and Enter not yet pressed
    bool useThis_ = false;
};
