#pragma once

#include "core/indices.h"

struct ClassStatistics;
struct DayTypePass;

/// The winter value for the coldest 20 % of the day part's hours, the summer value from 70 %, and a straight
/// line between.
float seasonalValue(const ClassStatistics& statistics, DayPart part, int c, float winter, float summer);

/// The solar gain at the real mean outdoor temperature of class `c`, W/m².
float ClassTableInterpol(const DayTypePass& pass, DayPart part, int c);

/// Sets the design internal loads, and gives every class the winter loads below 0 °C and the summer loads
/// from there up. Needs the exchanged loads.
void Dd_PowerSet(DayTypePass& pass);

/// Gives the site's classes their seasonal loads, the sun and the heat from hot water, and sums the year's
/// heat from persons and sun.
void CalcClassGains(DayTypePass& pass);
