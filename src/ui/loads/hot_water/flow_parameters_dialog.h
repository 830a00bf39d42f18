#pragma once

#include "project/supply/hot_water_input.h"
#include "ui/kit/dialog.h"

/// The water temperatures, the dimensioning method and the parameters of the probable flow.
class FlowParametersDialog : public DraftDialog<HotWaterDraft> {
public:
    FlowParametersDialog(const HotWaterDraft& hotWater, QWidget* parent);

private:
    void addMethod(Form form);
};
