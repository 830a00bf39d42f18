#pragma once

#include "results/result_set.h"
#include "ui/kit/dialog.h"

/// A result set with the floor area that goes with it, as the zone result editor edits it.
struct EditedResults {
    ResultatClass set;  ///< per m²
    float area = 0;     ///< m²
};

/// The main terms of a result set, energies and peak powers by day part, to be overwritten by hand. OK
/// takes the figures back only in the per-m² view.
class ZoneResultEditor : public DraftDialog<EditedResults> {
public:
    ZoneResultEditor(EditedResults results, QWidget* parent);

protected:
    bool confirm() override;

private:
    bool wholeHouse_ = false;  ///< "Visa total för hela huset"
};
