#pragma once

#include <QString>
#include <vector>

#include "climate/climate.h"
#include "climate/climate_folders.h"

/// A climate without sun whose hours are shared equally between `temperatures` (°C, in steps of 0.5), by day
/// and by night, in every heaviness series and in every month. Hours that do not divide evenly go to the
/// first temperatures.
ClimateClass climateAt(const std::vector<float>& temperatures);

/// The shipped climate of the Sveby site `name`, such as "Göteborg" or "Kiruna". It is loaded once.
const ClimateClass& shippedClimate(const QString& name);

/// The shipped standard climate `siteNr`: 0..5, 37405 (Göteborg), 37416 (Stockholm) or 337418 (Tallinn).
const ClimateClass& shippedClimate(int siteNr);
