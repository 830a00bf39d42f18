#pragma once

// The figures of the solar-cell production window and its export, Wh per m² of heated floor area.

#include <QString>
#include <vector>

#include "results/class_table.h"

struct Run;

/// The uses that solar electricity can serve, in the window's order: 1..3 the property's lighting, equipment
/// and extra electricity, 4 and 5 the cooling compressors, 6 the fans, 7..9 the tenants' lighting, equipment
/// and extra electricity, 10..12 radiator, ventilation and hot-water heat.
using SolarWindowUses = Range<1, 12>;
inline constexpr SolarWindowUses solarWindowUses;

/// The caption of a use.
QString solarUseCaption(int use);

/// The list positions (from 0) of the fields of solar cells.
std::vector<std::size_t> solarCellFields(const Run& run);

/// What the field at `index` made in `month`, or over the year for month 0. Followed hour by hour where the
/// run did so, else from its classes.
double solarCellProduction(const Run& run, std::size_t index, int month);
/// What it made in the hours of class `c` over the year.
double solarCellClassProduction(const Run& run, std::size_t index, int c);

/// The electricity of a use in `month`, or over the year for month 0. The heat uses are the heat that the
/// last electric supply unit serving them was offered; 0 when there is none.
double solarUseValue(const Run& run, int use, int month);
