/*
 * Registers pictures of the solar cell windows and one printout for the gallery, all made from the
 * office with solar cells. The two helpers put the wanted diagram into the choices that a window
 * reads, and return a new window without a parent.
 */
#include "support/gui/gallery.h"

#include "core/settings/program_settings.h"
#include "office_with_cells.h"
#include "results/run.h"
#include "ui/supply/solar_cells/solar_cell_detail_window.h"
#include "ui/supply/solar_cells/solar_cells_window.h"

namespace {

QWidget* detail(TestWorkspace& workspace, std::int16_t curve, bool distributed = false) {
    // The detail window is given just the workspace, so its diagram is chosen through the
    // workspace's stored view before the window is made.
    SolarCellView& view = officeWithCells(workspace).windowChoices().solarCellView;
    view.CurveType = curve;
    view.distributed = distributed;
    view.LastViewUnit = 1;
    return new SolarCellDetailWindow(workspace, nullptr);
}

QWidget* production(TestWorkspace& workspace, SolarCellChoices::Diagram diagram) {
    auto* window = new SolarCellWindow(officeWithCells(workspace), nullptr);
    window->choices().diagram = diagram;
    // The diagram is changed behind the back of a window already built, so it has to be told to
    // refresh.
    window->refresh();
    return window;
}

}  // namespace

GALLERY_WINDOW(SolarCellsByMonth, production(workspace, SolarCellChoices::Diagram::Months))
GALLERY_WINDOW(SolarCellsByTemperature, production(workspace, SolarCellChoices::Diagram::OutdoorTemperature))
GALLERY_PRINTOUT(SolarCellsSheet, ("Solcell"),
                 [&](PrintJob& job) { printSolarCells(job, *officeWithCells(workspace).run(), {}); })
GALLERY_WINDOW(SolarCellDay, detail(workspace, 0))
GALLERY_WINDOW(SolarCellDayDistributed, detail(workspace, 0, true))
GALLERY_WINDOW(SolarCellMonthByDays, detail(workspace, 1, true))
GALLERY_WINDOW(SolarCellMonthByHours, detail(workspace, 2))
GALLERY_WINDOW(SolarCellYearByMonths, detail(workspace, 3, true))
GALLERY_WINDOW(SolarCellYearByDays, detail(workspace, 4))
