#pragma once

#include "project/envelope/layers/construction_layers.h"
#include "ui/kit/dialog.h"

struct Libraries;
struct Material;

/// The layers of a construction's facade areas drawn as a wall section. A layer is picked in the section and
/// edited in the layer panel, whose OK puts it into the construction; a material of the library can be taken
/// into it.
class LayerEditor : public DraftDialog<UValue_Class> {
public:
    /// Opens on one area of eight layers, whatever the construction held.
    LayerEditor(const UValue_Class& layers, const Material& library, QWidget* parent);

    /// Shows a layer of the area being edited in the layer panel.
    void ShowSegment(int layer);
    /// The layer that a point of the section lies in: on a layer above the band, or in its cell of the band.
    std::optional<int> layerAt(QPointF sectionPoint) const;
    int currentLayer() const { return currentLayer_; }
    bool layerPanelShown() const { return panelShown_; }
    /// Whether x (mm) lies within 10 mm of the left edge of a layer of the area.
    bool nearLayerEdge(double x) const;

private:
    void setAreaCount(double count);
    void setLayerCount(double count);
    void addLayerPanel(Form form);
    /// Takes a material of the library into the current layer.
    void chooseMaterial();

    const Material& library_;
    int currentPart_ = 0;
    int currentLayer_ = 0;
    DrawnLayer panel_;          ///< what the layer panel shows, until its OK
    QString nameBox_ = "Namn";  ///< the layer panel's name box, which nothing reads
    bool panelShown_ = true;    ///< the layer panel, from a pick until its OK or Cancel
    double startHeight_ = 0;    ///< of the window when the section was first drawn, pixels
};

/// Shows the editor beside the other windows, the one of its kind, on its working copy as it was last left
/// with what it last confirmed in this session taken in; its OK confirms the working copy.
void editConstructionLayers(QWidget* parent, Libraries& libraries);
