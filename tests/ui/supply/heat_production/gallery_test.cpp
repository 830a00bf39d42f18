/*
 * Puts the heat production windows and the two heat supply sheets into the gallery, mostly for the
 * office with a heat pump and an electric boiler. The plant has to be in the workspace before a
 * window is built or a sheet printed, since both draw on its units or results.
 */
#include "support/gui/gallery.h"

#include "core/texts.h"
#include "office.h"
#include "printing/supply/heat_generation_sheet.h"
#include "printing/supply/heat_pump_sheet.h"
#include "project/project.h"
#include "support/gui/user.h"
#include "ui/supply/heat_production/energy_curves_window.h"
#include "ui/supply/heat_production/heat_production_window.h"

namespace {

QWidget* distribution(TestWorkspace& workspace, bool tabbed, bool splits = false) {
    auto* window = new HeatDistributionWindow(workspace, tabbed, nullptr);
    if (splits) {
        click(*window, "WeekDaySplit");
        click(*window, "DayAndNightSplit");
    }
    return window;
}

}  // namespace

GALLERY_WINDOW(HeatDistribution, distribution(withPumpAndBoiler(workspace), false))
GALLERY_WINDOW(HeatDistributionSplit, distribution(withPumpAndBoiler(workspace), false, true))
GALLERY_WINDOW(HeatDistributionTabbed, [&] {
    // The version must be set before the window is built: windows_test.cpp finds separate unit
    // colours in the tabbed form at 201610, but a black first fill at 201611.
    withPumpAndBoiler(workspace).change([](Project& p) { p.Pl_FileVersion = 201610; });
    return distribution(workspace, true, true);
}())
GALLERY_WINDOW(EnergyCurves, new EnergyCurves(withPumpAndBoiler(workspace), nullptr))
GALLERY_WINDOW(EnergyCurvesAsCurves, [&] {
    auto* window = new EnergyCurves(withPumpAndBoiler(workspace), nullptr);
    click(*window, "Staple");
    choose(*window, "Sort", temperatureUnit);
    click(*window, "Print");  // its print panel too
    return window;
}())

TEST(Gallery, HeatDistributionOfTheDefaultBuildings) {
    // Declared outside the lambda because the returned window is built on this workspace and is
    // used after the lambda ends. Each emplace destroys the workspace of the building before.
    std::optional<TestWorkspace> own;
    for (DefaultBuilding building : Range<DefaultBuilding::Office, DefaultBuilding::School>{})
        showInGallery(QString("HeatDistribution%1").arg(static_cast<int>(building)), [&](TestWorkspace&) {
            own.emplace(building);
            return distribution(*own, false);
        });
}

GALLERY_PRINTOUT(HeatGenerationSheet,
                 (Strings(3610), workspace.project().HeatingSystem.units.at(0).Name,
                  workspace.project().HeatingSystem.units.at(1).Name),
                 [&](PrintJob& job) {
                     withPumpAndBoiler(workspace);
                     printHeatGeneration(job, {Strings(3610)}, *workspace.run(), workspace.settings(),
                                         noMeasureSort(workspace.libraries().EnergyCatalogue));
                 })
GALLERY_PRINTOUT(HeatPumpSheet, (Strings(5291), workspace.project().HeatingSystem.units.at(0).Name),
                 [&](PrintJob& job) {
                     withPumpAndBoiler(workspace);
                     // Unit 0 is the pump, as withPumpAndBoiler installs it ahead of the boiler.
                     printHeatPump(job, Strings(5291), workspace.project().HeatingSystem.units[0], 1);
                 })
