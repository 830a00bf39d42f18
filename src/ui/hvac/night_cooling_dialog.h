#pragma once

#include "printing/charts/chart.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/night_cooling.h"
#include "ui/kit/dialog.h"

/// When active night cooling starts and stops, and how cold its air may be.
class NightCoolingDialog : public DraftDialog<ActiveNightCooling> {
public:
    /// `control` has the values that can be taken from the system.
    NightCoolingDialog(ActiveNightCooling settings, const ClimateControl& control, QWidget* parent);

protected:
    bool confirm() override;

private:
    void addStart(Form form);
    void addSupplyLimits(Form form);
    /// A temperature that is the user's own or, with its box ticked, the system's.
    Row addTemp(Form form, const QString& label, float& own, bool& fromSystem, float systemValue,
                const QString& name, const QString& fromSystemCaption);
    float systemsHighestSupplyTemp() const;
    Chart chart() const;

    const ClimateControl control_;
};
