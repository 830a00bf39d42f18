#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/envelope/graphic/change_marks.h"
#include "ui/kit/dialog.h"

class Messages;
class QComboBox;
class Workspace;

/// The surface descriptions of one kind: the construction parts that make up a roof, facade or base, each
/// with its share of the area, the roof's form factor and the temperature beyond the surface. One description
/// at a time is edited as a working copy, which "Save" writes into the dialog's copy of the model once its
/// shares pass their checks or the user lets them stand; choosing another asks first. What was changed and
/// not saved shows yellow. OK saves and returns, and the opener takes the model as saved however the dialog
/// is closed.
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
    /// Shows a part in the part panel; its construction, measure and value become the panel's choices.
    void choosePart(int part);
    /// The number of parts as typed, kept within 1..255. Parts that a lower count left out come back with
    /// what they held.
    void setPartCount(double typed);
    void addSurface();
    /// Refuses to remove a description that a body uses.
    void removeSurface(Messages& messages);
    /// The descriptions removed here, each by its number when it was removed, in the order of removal.
    const std::vector<int>& removed() const { return removed_; }
    /// "Add": the part panel chooses a new part, which its OK appends, leaving the part shown as it is.
    void addPart();
    bool adding() const { return adding_; }
    /// The panel's OK: a part of the construction, measure and value chosen there.
    void appendChosenPart();
    void endAdding();
    void removePart(Messages& messages);
    /// The construction chosen in the part panel; `create` adds one and chooses it.
    void editConstruction(bool create);
    /// The construction chosen in the part panel, from 1.
    int listedConstruction() const { return listed_; }
    /// Whether the working copy's shares may be stored: a question on what looks wrong, which Yes answers by
    /// going back.
    bool sharesAccepted(Messages& messages);
    /// Whether a field, by its object name, shows the mark of a change not yet saved.
    bool marked(const QString& name) const { return marks_.marked(name); }

protected:
    bool confirm() override;

private:
    /// The working copy; while none is shown, a stand-in that the hidden fields show.
    FasadeData& current() { return shown_ > 0 ? work_ : none_; }
    const FasadeData& stored() const { return draft().surfaces.at(static_cast<std::size_t>(shown_ - 1)); }
    bool partShown() const {
        return shown_ > 0 && part_ >= 1 && part_ <= static_cast<int>(work_.parts.size());
    }
    /// Shows a description afresh, without asking.
    void load(int surface);
    /// The parts changed: the count is marked, and a part beyond the list gives way to the last.
    void partsChanged();
    SurfacePart& currentPart() { return current().parts.at(static_cast<std::size_t>(part_ - 1)); }
    QString partLine(const SurfacePart& part) const;
    QComboBox* surfaceList();
    void addPartPanel(Form& panel);

    SurfaceKind kind_;
    int shown_ = 0;
    QString listedText_;  ///< what the list of descriptions shows for the one shown, as typed there
    int part_ = 1;
    FasadeData work_;
    FasadeData none_;
    /// What the working copy holds at each place of its parts, also beyond the count in use.
    std::vector<SurfacePart> held_ =
        std::vector<SurfacePart>(FasadeData::maxParts, {0, SurfaceMeasure::Rest, 0});
    double typedCount_ = 1;  ///< the count as the user typed it
    // The part panel's choices: the part shown, or the part to be added.
    int listed_ = 1;
    SurfaceMeasure measure_ = SurfaceMeasure::Share;
    float value_ = 1;
    bool adding_ = false;
    std::vector<int> removed_;
    bool newOffered_ = false;  ///< "Create a new one" until it has been used
    Workspace* workspace_;     ///< for the constructions' U-value tools
    ChangeMarks marks_{bindings()};
};

/// Takes a kind: a base lies against a fixed temperature, a roof or wall against the outdoor air.
void setSurfaceKind(FasadeData& surface, SurfaceKind kind);
