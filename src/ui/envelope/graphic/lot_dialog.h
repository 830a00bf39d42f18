#pragma once

#include "project/envelope/building.h"
#include "project/envelope/graphic/graphic_model.h"
#include "project/envelope/storage_class.h"
#include "ui/kit/dialog.h"

/// The settings of the drawing: the lot's size and angle, the step that moved bodies snap to and the drawn
/// grid, which the client may lock; and what the drawing does not show of the building: the heat storage of
/// its interior and its air leakage.
struct LotTerms {
    BuildingLot lot;
    std::int32_t GraphicRights = 0;    ///< not 0: locked by the client
    float Lv_MaxStoreEffekt = 500000;  ///< heat storage figure of the interior
    Leakage leakage;
    bool operator==(const LotTerms&) const = default;
};

class QTabWidget;

class LotDialog : public DraftDialog<LotTerms> {
public:
    LotDialog(const LotTerms& terms, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QTabWidget* tabs_ = nullptr;
};

/// The standard heat storage figures of a heavy, medium and light interior.
float standardStorage(StorageClass storage);

/// Takes the settings into the drawing: a body that reaches beyond the lot moves back onto it, its size kept.
/// The leakage factor follows the two air changes.
void applyLotTerms(LotTerms terms, QH5ArchFile& model, Building& building);
