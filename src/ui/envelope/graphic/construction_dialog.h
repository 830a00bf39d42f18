#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Messages;
class Workspace;

/// The constructions of the drawn building: roofs, walls, slabs, windows, doors and free ones, each with its
/// U-value, heaviness, air leakage and, when glazed, its glass and solar protection. It edits its own copy of
/// the model; OK hands the whole list back.
class ConstructSpecDialog : public DraftDialog<QH5ArchFile> {
public:
    /// `construction` is the one shown first, from 1; 0 shows none until one is chosen. With a workspace the
    /// U-value can be calculated and taken from the library of windows.
    ConstructSpecDialog(const QH5ArchFile& model, int construction, QWidget* parent,
                        Workspace* workspace = nullptr);

    /// The construction shown, from 1; 0 for none.
    int shown() const { return shown_; }
    void show(int construction);
    void addConstruction();
    /// Refuses to remove a construction that a surface description uses.
    void removeConstruction(Messages& messages);
    /// The leakage descriptions, the shown construction's choice among them kept.
    void editLeakages();
    /// The shown construction's U-value from layers, from a slab on the ground, or from a window type, which
    /// gives the solar factor too.
    void calculateLayers();
    void calculateSlab();
    /// Takes a calculated U-value, W/m²K, for the shown construction.
    void SetUVal(float uValue);
    void chooseWindowType();

private:
    /// The shown construction; while none is, a stand-in that the hidden fields show.
    ConstructData& current() {
        return shown_ > 0 ? draft().Construct.at(static_cast<std::size_t>(shown_ - 1)) : none_;
    }
    ConstructionKind kind() const;
    bool kindIs(std::initializer_list<ConstructionKind> kinds) const;

    void addUValueTools(Form& form);

    int shown_ = 0;
    ConstructData none_;
    Workspace* workspace_;
};

/// Takes a kind: only windows and free constructions keep a glass part.
void setConstructionKind(ConstructData& construction, ConstructionKind kind);
