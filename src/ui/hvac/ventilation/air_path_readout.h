#pragma once

#include "core/indices.h"
#include "ui/kit/form.h"

class Workspace;

/// The air's temperatures on its way through the unit, as the latest run found them at an outdoor temperature
/// that the user chooses.
void addAirPathReadout(Form page, const Workspace& workspace, DayType dayType);
