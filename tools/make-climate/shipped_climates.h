#pragma once

#include "make-climate/site_figures.h"

/// Fills the climate folder `folder` with all that ships in it, modelled from `sites`.
void writeShippedClimates(const std::vector<SiteFigures>& sites, const QString& folder);
