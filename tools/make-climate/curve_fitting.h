#pragma once

#include "climate/class_hours.h"
#include "climate/hourly_file.h"
#include "climate/solar_curve.h"
#include "make-climate/site_figures.h"

/// The radiation curves of an hourly year, whose class hours are `classHours`. None is ever negative, and
/// each gives back its surface's yearly irradiation when summed over the classes.
SolarCurves fitSolarCurves(const ClimateHours& hours, Position position,
                           const HeavinessClassHours& classHours);
