#pragma once

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

/// How the fan power falls with the air flow, and the specific fan power at the hygiene flows.
class FanLawDialog : public DraftDialog<ClimateControl> {
public:
    /// `flowTitle` titles the flow's axis: the needed flow with its unit, where there is one.
    FanLawDialog(ClimateControl control, QWidget* parent, QString flowTitle = {});

private:
    bool confirm() override;
    void addHygieneSfp(Form form, DayPart part);
    float& hygieneSfp(DayPart part);
    /// The fan power at a share of the full flow, over the full flow, kW/(m³/s).
    float powerAt(float share) const;
};
