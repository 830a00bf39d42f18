#pragma once

#include "climate/hourly_file.h"
#include "climate/solar_curve.h"
#include "make-climate/series.h"
#include "make-climate/site_figures.h"

/// What reaches a surface in each hour of the year, of one kind and behind glass of one reflection set, with
/// an even sky and no ground reflection, W/m².
Series hourlyIrradiance(const ClimateHours& hours, Position position, GlassReflection set, Radiation kind,
                        Direction direction);

/// The radiation curves of an hourly year. None is ever negative, and each gives back the irradiation of
/// the whole year, the sun before 08 and after 18 included, when read at the outdoor temperatures of the
/// day hours, 08 to 18.
SolarCurves fitSolarCurves(const ClimateHours& hours, Position position);
