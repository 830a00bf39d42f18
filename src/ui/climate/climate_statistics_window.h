#pragma once

#include "climate/climate.h"
#include "climate/climate_data_settings.h"
#include "ui/kit/dialog.h"

/// Statistics of a Sveby site's outdoor temperature. It changes no input of the calculation; its choices
/// stay in `settings` for the next opening.
class ClimateStatisticsWindow : public Dialog {
public:
    ClimateStatisticsWindow(const ClimateClass& climate, ClimateDataSettings& settings, QWidget* parent);

private:
    /// The highest and lowest temperature of the chosen part: hour by hour where the year has hours.
    TempLimits limits() const;
    float mean() const;
    QString rowCaption(int box) const;
    QString rowValue(int box) const;
    QString boxNote(int box) const;

    ClimateClass climate_;
    ClimateDataSettings& settings_;
    int part_;  ///< the part of the year shown; each opening starts from the one the settings name
};
