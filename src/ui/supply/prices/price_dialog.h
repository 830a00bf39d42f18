#pragma once

#include "core/settings/presentation_settings.h"
#include "ui/kit/dialog.h"

/// The simple prices of heat, electricity and cooling that the cost views use.
class PriceDialog : public DraftDialog<CostSettings> {
public:
    PriceDialog(CostSettings costs, QWidget* parent);

private:
    bool showEnergyPrices_ = true;
    bool showPowerPrices_ = true;
};
