#pragma once

// The solar-cell production window's diagram and its sheet.

#include "printing/charts/chart.h"
#include "printing/pages/print_job.h"
#include "results/solar_cell_figures.h"

/// What the production window shows.
struct SolarCellChoices {
    enum class Diagram { Months = 0, OutdoorTemperature = 1 };
    enum class Unit { KWh = 0, MWh = 1, PerArea = 2 };
    Diagram diagram = Diagram::Months;
    Unit unit = Unit::KWh;
    Array<bool, SolarWindowUses> shown = Array<bool, SolarWindowUses>::filledWith(true);
    bool operator==(const SolarCellChoices&) const = default;
};

/// A figure in Wh/m² in the chosen unit.
double inUnit(double perArea, SolarCellChoices::Unit unit, float area);
/// " kWh", " MWh" or " Wh/m²".
QString unitText(SolarCellChoices::Unit unit);

/// The top of the value axis for the largest value: 1, 2, 3, 4, 5 or 10 times a power of ten from 1 up.
AxisScale productionScale(double largest);

/// By month: the first field's production beside the uses that it serves, stacked in the order of their
/// priorities. By outdoor temperature: every field's production in each class, stacked.
Chart solarCellChart(const Run& run, const SolarCellChoices& choices);

void printSolarCells(PrintJob& job, const Run& run, const SolarCellChoices& choices);
