#pragma once

#include "project/envelope/layers/layered_u_value.h"
#include "ui/kit/dialog.h"

class Workspace;
struct MaterialSpec;

/// The U-value of a construction of layers. OK keeps the construction in the envelope and gives its U-value
/// to the surfaces that are ticked.
class LayerCalculator : public Dialog {
public:
    /// `envelope` must outlive the dialog. A roof or base that is `ticked` from the start stays so: its
    /// dialog is the one that asks.
    LayerCalculator(EnvelopeDraft& envelope, const PerSurface<bool>& ticked, Workspace& workspace,
                    QWidget* parent);
    /// For one construction that asks for its U-value: no surfaces are ticked, and OK needs a U-value.
    LayerCalculator(EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent);

    /// The U-value as shown, after OK for one construction.
    std::optional<float> given() const { return given_; }
    /// Gives `envelope` what OK stores: the layers, and the U-value to the surfaces ticked. True when a
    /// surface took the U-value.
    bool storeIn(EnvelopeDraft& envelope) const;
    /// The U-value goes to the building unless the wall dialog asked for it.
    void handTo(UValueTaker taker) { taker_ = taker; }

private:
    LayerCalculator(EnvelopeDraft& envelope, const PerSurface<bool>& ticked, Workspace& workspace,
                    QWidget* parent, bool forConstruction);
    bool confirm() override;
    const Material& library() const;
    LagerMaterialTyp& layer() { return layers_.LagerMaterial(place_); }
    /// Null for an empty place and for a material that the library lacks.
    const MaterialSpec* materialOf(const LagerMaterialTyp& layer) const;
    std::optional<float> uValue() const;

    void addLayerList(Form form);
    void addSurface(Form form, int position, int caption, const QString& name);
    void addLayerFields(Form form);
    void addResult(Form form);
    QList<QStringList> rows() const;
    /// Shows the layer fields that the kind of the layer's material asks for.
    void showFieldsFor(const LagerMaterialTyp& layer);
    Options materialOptions() const;

    void editMaterials();
    /// A material of a kind that the calculation does not know adds nothing, and the user is told.
    void tellUnknownKind();
    /// The parts of the building that take the value: those ticked, and the one of the dialog that asked.
    PerSurface<bool> handedTo() const;
    void load();
    void save();

    EnvelopeDraft& envelope_;
    Workspace& workspace_;
    LayerMaterials layers_;
    PerSurface<bool> ticked_;
    /// The roof or the ground slab of the dialog that asked: it takes the value whether its box stays ticked.
    PerSurface<bool> asking_;
    bool forConstruction_ = false;
    UValueTaker taker_ = UValueTaker::Building;
    std::optional<float> given_;
    /// The layer fields shown, and their captions' text numbers.
    struct LayerFields {
        bool lambdaShown = true;
        int lambdaCaption = 3215;
        bool thicknessShown = true;
        int thicknessCaption = 3213;
    };
    int place_ = 0;           ///< of the layer being edited
    bool rowChosen_ = false;  ///< a row of the list has been clicked
    LayerFields fields_;
    Array<bool, Range<0, 11>> shortened_{};         ///< rows clicked since their material was chosen
    Array<float, Range<0, 1>> heldResistance_{};    ///< the outer and inner surface boxes' figures, m²K/W
    float airConductivity_ = stillAirConductivity;  ///< W/mK
};

/// A button for a dialog of the envelope. It opens the calculator with these surfaces ticked.
/// The U-value of layers for one construction, or none when the user cancels. On OK the layers become the
/// project's construction.
std::optional<float> layeredUValue(Workspace& workspace, QWidget* parent);

QPushButton* layerCalculatorButton(Form form, Workspace& workspace, EnvelopeDraft& envelope,
                                   std::function<PerSurface<bool>()> ticked,
                                   UValueTaker taker = UValueTaker::Building);
