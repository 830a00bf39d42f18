#pragma once

#include "project/hvac/climate_control.h"
#include "ui/hvac/ventilation/temperature_rise_dialog.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Where the work of the fans turns into heat, and the air temperatures that the latest run found.
class LossDialog : public DraftDialog<ClimateControl> {
public:
    /// The table of the fans' temperature rise is the ventilation window's where one is given, so that what
    /// is typed in it stays while that window is open.
    LossDialog(Workspace& workspace, ClimateControl control, DayType dayType, QWidget* parent,
               PartLoadTable* temperatureRise = nullptr);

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
    PartLoadTable ownTemperatureRise_;
    PartLoadTable& temperatureRise_;
    bool lossless_ = false;  ///< the values of a unit without losses were set last
};
