#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/envelope/graphic/change_marks.h"
#include "ui/kit/dialog.h"

class Messages;
class Workspace;

/// The constructions of the drawn building: roofs, walls, slabs, windows, doors and free ones, each with its
/// U-value, heaviness, air leakage and, when glazed, its glass and solar protection. One construction at a
/// time is edited as a working copy, which "Save" writes into the dialog's copy of the model; choosing
/// another asks first. Opened from a surface description, OK saves and returns; opened from the plan, there
/// is no OK and Cancel closes. Either way the model as saved is the dialog's result.
class ConstructSpecDialog : public DraftDialog<QH5ArchFile> {
public:
    /// `construction` is the one shown first, from 1; 0 shows none until one is chosen. With a workspace the
    /// U-value can be calculated and taken from the library of windows.
    ConstructSpecDialog(const QH5ArchFile& model, int construction, QWidget* parent,
                        Workspace* workspace = nullptr, bool supervised = true);

    /// The construction shown, from 1; 0 for none.
    int shown() const { return shown_; }
    /// Another construction, after asking whether to save the changes of the one shown.
    void show(int construction);
    /// The construction as it is being edited.
    const ConstructData& work() const { return work_; }
    bool unsaved() const;
    /// "Save": the working copy into the model.
    void save();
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
    /// The movable solar protection of the shown construction, in a window of its own.
    void editSolarProtection();
    /// Whether a field, by its object name, shows the mark of a change not yet saved.
    bool marked(const QString& name) const { return marks_.marked(name); }

protected:
    bool confirm() override;

private:
    /// The working copy; while none is shown, a stand-in that the hidden fields show.
    ConstructData& current() { return shown_ > 0 ? work_ : none_; }
    /// Shows a construction afresh, without asking.
    void load(int construction);
    ConstructionKind kind() const;
    bool kindIs(std::initializer_list<ConstructionKind> kinds) const;

    void addUValueTools(Form& form);

    int shown_ = 0;
    ConstructData work_;
    ConstructData none_{.Name = {}};  ///< the name box is empty until a construction is shown
    Workspace* workspace_;
    ChangeMarks marks_{bindings()};  ///< the fields changed since the construction was loaded or saved
};

/// Takes a kind: only windows and free constructions keep a glass part.
void setConstructionKind(ConstructData& construction, ConstructionKind kind);
