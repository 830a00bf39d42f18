#pragma once

#include "project/envelope/building.h"
#include "ui/kit/dialog.h"

/// The floor area per storey and the number of storeys above ground. What the dialog does not show it carries
/// unchanged.
class StoreyDialog : public DraftDialog<Storeys> {
public:
    StoreyDialog(const Storeys& storeys, QWidget* parent);

    /// Whether the user typed in any of the fields, whatever the values came to.
    bool typed() const { return typed_; }

private:
    bool typed_ = false;
};

/// Takes the storeys as the dialog left them: the total floor area becomes the storeys above and below ground
/// times the area of one. Typing in the dialog, or a change beyond 0.01, means that the floors are no longer
/// the standard ones.
void applyStoreys(Building& building, const Storeys& edited, bool typed = false);
