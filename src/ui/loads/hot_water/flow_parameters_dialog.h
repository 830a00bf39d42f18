#pragma once

#include "project/loads/hot_water/hot_water_input.h"
#include "ui/kit/dialog.h"

/// What the panel of details holds beside the dimensioning method and the parameters of the probable flow.
struct FlowPanel {
    /// A dwelling is held to the first method, as a block of flats is in the normalised input: choosing
    /// another says so and takes the first again.
    bool firstMethodOnly = false;
    /// The cold and the hot water's temperatures stand here too; the normalised input has them beside its
    /// year's profile.
    bool temperatures = true;
};

/// The water temperatures, the dimensioning method and the parameters of the probable flow.
class FlowParametersDialog : public DraftDialog<HotWaterDraft> {
public:
    FlowParametersDialog(const HotWaterDraft& hotWater, QWidget* parent, FlowPanel panel = {});

private:
    void addMethod(Form form);
    bool firstMethodOnly_;
};
