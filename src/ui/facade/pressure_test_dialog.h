#pragma once

#include <optional>

#include "project/envelope/building.h"
#include "project/envelope/leakage/pressure_test.h"
#include "ui/kit/dialog.h"

struct Project;
class Workspace;

/// What the pressure-test window edits: the test as it remembers it, and whether the floor counts in the
/// building's enclosing area.
struct PressureTestDraft {
    PressureTest test;
    /// Set only when the user stores it from the base row, so that the window, which stands beside the
    /// others, does not write back what another window has changed meanwhile.
    std::optional<bool> floorInEnvelope;
    /// The start values: 0 the user's own, 1 the building rules' (offered in Swedish only).
    int start = 0;
    bool operator==(const PressureTestDraft&) const = default;
};

/// The leakage of the building from a pressure test. Its main button stores the leakage in the building;
/// that and Cancel remember what was typed, the close box forgets it. It stands beside the other windows,
/// and takes the areas of the envelope parts from the building as it is at each tick.
class PressureTestDialog : public DraftDialog<PressureTestDraft> {
public:
    PressureTestDialog(Workspace& workspace, QWidget* parent);

    /// Whether the window closed by Cancel, which keeps the inputs without storing the leakage.
    bool remembers() const { return remembers_; }

private:
    void addBuilding(Form form);
    void addTest(Form form);
    void addResults(Form form);
    void applyStart(int start);
    void sumParts();

    const Building& building() const;

    Workspace& workspace_;
    bool remembers_ = false;
};

/// The draft with which the window opens on `project`, in Swedish when `swedish`.
PressureTestDraft openingPressureTest(const Project& project, bool swedish);

/// The project after the window: its inputs remembered, and the leakage stored when `store`.
Project afterPressureTest(const Project& project, const PressureTestDraft& draft, bool store);
