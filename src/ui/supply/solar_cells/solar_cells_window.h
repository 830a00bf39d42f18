#pragma once

#include "exchange/workbook.h"
#include "printing/supply/solar_cells_chart.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What the solar cells made month by month, and the uses that the first field serves. It only reads the
/// latest run.
class SolarCellWindow : public Dialog {
public:
    SolarCellWindow(Workspace& workspace, QWidget* parent);

    SolarCellChoices& choices() { return choices_; }

private:
    Workspace& workspace_;
    SolarCellChoices choices_;
};

/// The production and the uses by month in the chosen unit, then again per m² of heated floor area.
Sheet solarCellSheet(const Run& run, const SolarCellChoices& choices);

/// Opens the window, or says that there are no solar cells to show.
void showSolarCells(QWidget* parent, Workspace& workspace);
