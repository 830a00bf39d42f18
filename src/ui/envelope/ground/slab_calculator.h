#pragma once

#include <optional>

#include "core/settings/slab_settings.h"
#include "ui/kit/dialog.h"

/// The U-value of a slab and the ground under it. `input` keeps what is typed, however the dialog is closed,
/// and the next opening starts from it.
class SlabCalculator : public Dialog {
public:
    SlabCalculator(UvalBaseType& input, QWidget* parent);

    /// Shows the dialog, and gives the U-value as shown if the user takes it.
    std::optional<float> calculate();
    /// The U-value as it is shown.
    float uValue() const { return shownUValue(); }

private:
    bool confirm() override;
    float shownUValue() const;
    void addFloor(Form form);
    void addSoil(Form form);
    void addConstruction(Form form);
    void addResult(Form form);

    UvalBaseType& input_;
};
