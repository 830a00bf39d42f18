#pragma once

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

/// The indoor temperatures of both day types as one table.
class IndoorTemperatureDialog : public DraftDialog<PerDayType<ClimateControl>> {
public:
    /// `split`: the weekend has a climate control of its own.
    IndoorTemperatureDialog(PerDayType<ClimateControl> control, bool split, QWidget* parent);

protected:
    bool confirm() override;

private:
    void addRow(const QString& label, PerDayPart<float> SetPoints::*temps, const QString& name);

    QList<DayType> shown_{DayType::Workday};
};
