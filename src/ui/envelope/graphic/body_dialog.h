#pragma once

#include <QSet>
#include <functional>

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Workspace;

/// One body of the drawn building: its name, place, size, turn, height, storeys and what each side is made
/// of. It stays open beside the editor and edits a working copy of the body; "Save" and OK write the copy
/// into the editor's model once it passes the checks, and other bodies can be chosen on the way.
class BodyDialog : public Dialog {
public:
    BodyDialog(QH5ArchFile& model, int body, QWidget* parent, Workspace* workspace = nullptr);

    int body() const { return body_; }
    CubeClass& work() { return work_; }
    /// Shows body `body` afresh: its stored values, no marks.
    void load(int body);
    /// Writes the working copy into the model when it passes the checks; otherwise says why and gives false.
    bool apply();
    /// Whether the window holds changes that were not applied: any but a change of the angle alone.
    bool unapplied() const { return unapplied_; }
    /// Whether a field or list shows the mark of a change, by its name.
    bool marked(const QString& name) const { return marks_.contains(name); }
    /// The surface descriptions of a side's kind; the side takes the one left shown.
    void editSurface(int side);
    /// Another body, after asking what to do with changes not applied.
    void choose(int body);

    /// The editor shows what "Save" wrote, and after OK lays out the plan again with the body chosen.
    std::function<void()> applied;
    std::function<void(int body)> confirmed;

protected:
    bool confirm() override;

private:
    const CubeClass& stored() const;
    void mark(const QString& name, bool counts = true);
    void clearMarks();
    void copyHeightToOthers();

    QH5ArchFile& model_;
    int body_;
    CubeClass work_;
    Workspace* workspace_;  ///< for the constructions' U-value tools
    QSet<QString> marks_;
    bool unapplied_ = false;
    int pickedBody_ = 0;         ///< the body picked in the list of bodies, 0 for none
    bool heightsShown_ = false;  ///< the panel that copies the height to other bodies
    QString heightsText_;        ///< what the panel says it copies
    QList<int> heightsChosen_;
};

/// Why a body may not be stored as it stands, or nothing. Lengths below 0.2 m are raised to it first.
std::optional<QString> bodyFault(CubeClass& body, const BuildingLot& lot);
