#pragma once

#include "climate/hourly_file.h"
#include "make-climate/site_figures.h"

/// An hourly year that has the site's normals and varies as real years do. The same figures always give the
/// same year.
ClimateHours modelledYear(const SiteFigures& figures);
