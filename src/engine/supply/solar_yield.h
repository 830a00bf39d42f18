#pragma once

#include "engine/supply/supply_site.h"

/// The net yield of collectors or solar cells in class `c`, as a mean over 24 hours, W. Never negative.
float SolarProdFast(const SolarPanelData& panel, const SupplySite& site, int c);
