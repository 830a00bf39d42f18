#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Messages;
class Workspace;

/// The surface descriptions of one kind: the construction parts that make up a roof, facade or base, each
/// with its share of the area, the roof's form factor and the temperature beyond the surface. One description
/// at a time is edited as a working copy, which "Save" writes into the dialog's copy of the model once its
/// shares pass their checks or the user lets them stand; choosing another asks first. OK saves and returns,
/// and the opener takes the model as saved however the dialog is closed.
class SurfaceDialog : public DraftDialog<QH5ArchFile> {
public:
    /// Lists the descriptions of `kind` and shows `surface`, from 1, when it is one of them.
    SurfaceDialog(const QH5ArchFile& model, SurfaceKind kind, int surface, QWidget* parent,
                  Workspace* workspace = nullptr);

    /// The description shown, from 1; 0 for none.
    int shown() const { return shown_; }
    /// Another description, after asking whether to save the changes of the one shown.
    void show(int surface);
    /// The description as it is being edited.
    const FasadeData& work() const { return work_; }
    bool unsaved() const;
    /// "Save": the working copy into the model, once its shares are accepted. Tells whether it was saved.
    bool save(Messages& messages);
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
    /// Whether the working copy's shares may be stored: a question on what looks wrong, which Yes answers by
    /// going back.
    bool sharesAccepted(Messages& messages);

protected:
    bool confirm() override;

private:
    /// The working copy; while none is shown, a stand-in that the hidden fields show.
    FasadeData& current() { return shown_ > 0 ? work_ : none_; }
    const FasadeData& stored() const { return draft().surfaces.at(static_cast<std::size_t>(shown_ - 1)); }
    /// Shows a description afresh, without asking.
    void load(int surface);
    SurfacePart& currentPart() { return current().parts.at(static_cast<std::size_t>(part_ - 1)); }
    QString partLine(const SurfacePart& part) const;

    SurfaceKind kind_;
    int shown_ = 0;
    int part_ = 1;
    FasadeData work_;
    FasadeData none_;
    Workspace* workspace_;  ///< for the constructions' U-value tools
};

/// Takes a kind: a base lies against a fixed temperature, a roof or wall against the outdoor air.
void setSurfaceKind(FasadeData& surface, SurfaceKind kind);
