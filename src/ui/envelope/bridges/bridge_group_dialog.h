#pragma once

#include "project/envelope/bridges/thermal_bridges.h"
#include "ui/kit/dialog.h"

/// Behind the numbers of the surfaces whose dialog the user came from.
inline const QColor markedSurfaceColour(255, 244, 200);

/// One group of thermal bridges.
class BridgeGroupDialog : public DraftDialog<BridgeGroup> {
public:
    BridgeGroupDialog(const BridgeGroup& group, BridgeKind kind, const PerSurface<bool>& marked,
                      QWidget* parent);
};
