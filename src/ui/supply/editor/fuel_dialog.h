#pragma once

#include "ui/kit/dialog.h"

struct PrimEnergyData;

/// Picks a fuel of the catalogue. The draft is its number.
class FuelDialog : public DraftDialog<int> {
public:
    FuelDialog(int fuelNr, const PrimEnergyData& catalogue, QWidget* parent);

private:
    QList<int> listed() const;

    const PrimEnergyData& catalogue_;
    bool showAll_ = false;
};
