#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Workspace;

/// One body of the drawn building: its name, place, size, turn, height, storeys and what each side is made
/// of. It edits a working copy of the body inside its own copy of the model; "Save" and OK write the copy
/// into the model once it passes the checks, and other bodies can be chosen on the way.
class BodyDialog : public DraftDialog<QH5ArchFile> {
public:
    BodyDialog(const QH5ArchFile& model, int body, QWidget* parent, Workspace* workspace = nullptr);

    int body() const { return body_; }
    CubeClass& work() { return work_; }
    /// Writes the working copy into the model when it passes the checks; otherwise says why and gives false.
    bool apply();
    bool changed() const;
    /// The surface descriptions of a side's kind; the side takes the one left shown.
    void editSurface(int side);

protected:
    bool confirm() override { return apply(); }

private:
    void choose(int body);
    void copyHeightToOthers();

    int body_;
    CubeClass work_;
    Workspace* workspace_;  ///< for the constructions' U-value tools
};

/// Why a body may not be stored as it stands, or nothing. Lengths below 0.2 m are raised to it first.
std::optional<QString> bodyFault(CubeClass& body, const BuildingLot& lot);
