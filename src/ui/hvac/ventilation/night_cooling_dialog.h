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
    Row addTemp(Form form, const QString& label, Bound<double> shown, Bound<bool> fromSystem,
                const QString& name, const QString& fromSystemCaption);
    /// A limit that, when its box is left on the wrong side of the `other` limit, is pulled to it with
    /// `message`. `lower`: it is the lower of the two.
    Bound<double> ordered(float& own, std::function<float()> shown, std::function<float()> other, bool lower,
                          int message);
    /// The temperature boxes, which keep their limits in order as they are left.
    static NumberOptions onLeave();
    /// The supply-air limits as their boxes show them, °C.
    float lowestSupplyTemp() const;
    float highestSupplyTemp() const;
    float systemsHighestSupplyTemp() const;
    Chart chart() const;

    const ClimateControl control_;
};
