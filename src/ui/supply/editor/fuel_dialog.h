#pragma once

#include <functional>
#include <optional>

#include "ui/kit/dialog.h"

struct PrimEnergyData;

/// Picks a fuel of the catalogue. The draft is its number.
class FuelDialog : public DraftDialog<int> {
public:
    /// `preview` is told each fuel that the list comes to stand on, the first one too. `currency` names the
    /// prices.
    /// `showAll` opens it on the complete list; it opens so too where the short list lacks the unit's fuel.
    FuelDialog(int fuelNr, const PrimEnergyData& catalogue, QWidget* parent,
               std::function<void(int)> preview = {}, QString currency = {}, bool showAll = false);

    /// Whether "Visa komplett lista" was ticked as it closed.
    bool showsAll() const { return showAll_; }

private:
    QList<int> listed() const;
    /// What the fuel that the list stands on is, in one line; empty where it stands on none.
    QString helpLine() const;

    const PrimEnergyData& catalogue_;
    bool showAll_ = false;
    std::function<void(int)> preview_;
    QString currency_;
    std::optional<int> previewed_;
};
