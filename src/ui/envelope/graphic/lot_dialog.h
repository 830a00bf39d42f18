#pragma once

#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

/// What the bodies stand on: the lot's size and angle, the step that moved bodies snap to and the drawn grid.
/// While the client has locked them, they are shown and cannot be changed.
struct LotTerms {
    BuildingLot lot;
    std::int32_t GraphicRights = 0;  ///< not 0: locked by the client
    bool operator==(const LotTerms&) const = default;
};

class LotDialog : public DraftDialog<LotTerms> {
public:
    LotDialog(const LotTerms& terms, QWidget* parent);
};
