#pragma once

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Where the work of the fans turns into heat, and the air temperatures that the latest run found.
class LossDialog : public DraftDialog<ClimateControl> {
public:
    LossDialog(Workspace& workspace, ClimateControl control, DayType dayType, QWidget* parent);

protected:
    bool confirm() override;

private:
    void addFans(Form form);
    void addShares(Form form);
    void addSystem(Form form);
    void useStandard(SystemType type);

    SystemDetails& details() { return draft().fans.Bv_Details; }
    bool hasSupplySide() const;
    bool hasExchanger() const;

    Workspace& workspace_;
    bool lossless_ = false;  ///< the values of a unit without losses were set last
};
