#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Messages;
class Workspace;

/// The surface descriptions of one kind: the construction parts that make up a roof, facade or base, each
/// with its share of the area, the roof's form factor and the temperature beyond the surface. It edits its
/// own copy of the model; OK hands it back once the shares pass their checks or the user lets them stand.
class SurfaceDialog : public DraftDialog<QH5ArchFile> {
public:
    /// Lists the descriptions of `kind` and shows `surface`, from 1, when it is one of them.
    SurfaceDialog(const QH5ArchFile& model, SurfaceKind kind, int surface, QWidget* parent,
                  Workspace* workspace = nullptr);

    /// The description shown, from 1; 0 for none.
    int shown() const { return shown_; }
    void show(int surface);
    /// The part shown, from 1.
    int part() const { return part_; }
    void choosePart(int part);
    void addSurface();
    /// Refuses to remove a description that a body uses.
    void removeSurface(Messages& messages);
    void addPart();
    void removePart(Messages& messages);
    /// The constructions, the shown part's one first; `create` adds one for it.
    void editConstruction(bool create);
    /// Whether the shares may be stored: a question on what looks wrong, which Yes answers by going back.
    bool sharesAccepted(Messages& messages);

protected:
    bool confirm() override;

private:
    FasadeData& current() {
        return shown_ > 0 ? draft().surfaces.at(static_cast<std::size_t>(shown_ - 1)) : none_;
    }
    SurfacePart& currentPart() { return current().parts.at(static_cast<std::size_t>(part_ - 1)); }
    QString partLine(const SurfacePart& part) const;

    SurfaceKind kind_;
    int shown_ = 0;
    int part_ = 1;
    FasadeData none_;
    Workspace* workspace_;  ///< for the constructions' U-value tools
};

/// Takes a kind: a base lies against a fixed temperature, a roof or wall against the outdoor air.
void setSurfaceKind(FasadeData& surface, SurfaceKind kind);
