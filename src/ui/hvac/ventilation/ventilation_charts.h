#pragma once

// The diagrams that show what the ventilation settings mean.

#include "printing/charts/chart.h"
#include "project/hvac/climate_control.h"

/// The supply-air temperature by day against the outdoor temperature.
Chart supplyAirChart(const ClimateControl& control);

/// The fans' electric power against the air flow in percent of `designFlow` (l/s·m²), as a run calculates it.
Chart fanPowerChart(const FanSettings& fans, SystemType type, float designFlow,
                    const QString& flowTitle = {});

Chart naturalAiringChart(const NaturalAiring& airing);
