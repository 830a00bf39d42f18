#pragma once

#include "project/supply/hot_water_input.h"
#include "ui/kit/dialog.h"

/// The water temperatures, the dimensioning method and the parameters of the probable flow.
class FlowParametersDialog : public DraftDialog<HotWaterDraft> {
public:
    /// With `firstMethodOnly` a dwelling is held to the first method, as a block of flats is in the
    /// normalised input: choosing another says so and takes the first again.
    FlowParametersDialog(const HotWaterDraft& hotWater, QWidget* parent, bool firstMethodOnly = false);

private:
    void addMethod(Form form);
    bool firstMethodOnly_;
};
