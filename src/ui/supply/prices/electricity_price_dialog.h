#pragma once

#include "project/economy.h"
#include "ui/kit/dialog.h"

/// The price of electricity by season, day and night.
class ElectricityPriceDialog : public DraftDialog<decltype(Economy::Pv_ElPrice)> {
public:
    ElectricityPriceDialog(const decltype(Economy::Pv_ElPrice)& prices, QWidget* parent);
};
