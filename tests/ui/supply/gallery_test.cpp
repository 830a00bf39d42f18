/*
 * Registers gallery entries for the supply editor, its dialogs, the price dialogs and one printed
 * sheet. Each entry pairs a name with an expression that builds a fresh widget or printout, and
 * `workspace` in those expressions comes from the macros. Entries that need particular units go
 * through the helpers, which install a known plant first and build from the project afterwards, so
 * that order has to stay.
 */
#include "support/gui/gallery.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "plant.h"
#include "printing/supply/solar_sheet.h"
#include "project/supply/units/priorities.h"
#include "results/run.h"
#include "support/gui/user.h"
#include "ui/supply/editor/fluid_power_dialog.h"
#include "ui/supply/editor/fuel_dialog.h"
#include "ui/supply/editor/heat_pump_trial_dialog.h"
#include "ui/supply/editor/new_unit_dialog.h"
#include "ui/supply/editor/supply_editor.h"
#include "ui/supply/prices/electricity_price_dialog.h"
#include "ui/supply/prices/price_dialog.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

const PrimEnergyData& catalogueOf(TestWorkspace& workspace) { return workspace.libraries().EnergyCatalogue; }

// `row` follows the order of the installed list: 0 solar cells, 1 solar collector, 2 ground-source
// pump, 3 oil boiler. The pump gets its settings whichever row is chosen.
QWidget* editorAt(TestWorkspace& workspace, int row, CopMode mode = CopMode::Temperature) {
    installPlant(workspace, {solarCellHeater, solarCollectorHeater, groundPump, oilBoiler});
    // A copy: the pump's settings below reach the editor, while the workspace's project keeps the
    // plant as installed.
    Primärenergi system = workspace.project().HeatingSystem;
    // Index 2 is the third heater installed above; reordering that list would put the pump
    // settings on another unit.
    PrimärEnergiUnits& pump = system.units[2];
    setPriorityLevel(pump, HeatConsumer::Radiators, 2);
    pump.heatPump.EfficencyMode = mode;
    pump.heatPump.LimetedSourcePower = true;
    pump.heatPump.LimetedSourcePowerValue_v = 12;
    pump.heatPump.LimetedSourcePowerValue_s = 20;
    auto* editor = new EnergiTillforsel({.system = system}, workspace, nullptr);
    editor->refresh();
    chooseRow(*editor, "units", row);
    return editor;
}

/// The heat pump with its test on, which shows on the heat-factor and the system-temperature tabs.
QWidget* pumpTest(TestWorkspace& workspace) {
    QWidget* editor = editorAt(workspace, 2);
    auto& pages = *editor->findChild<QTabWidget*>();
    // The page is found by its text, so it may move among the tabs; if no tab bears the text, the
    // current page stays.
    for (int page = 0; page < pages.count(); ++page)
        if (pages.tabText(page) == Strings(5472)) pages.setCurrentIndex(page);  // Efficiency
    editor->show();
    click(*editor, "pumpTest");
    return editor;
}

// The plant is installed at once, but the returned function reads project and run only when it
// prints. It holds the workspace by reference, so the workspace must outlive it.
Printout collectorSheet(TestWorkspace& workspace) {
    installPlant(workspace, {solarCollectorHeater, districtHeating});
    // Changed in the project itself, not in a copy, because the printing function fetches the unit
    // from there again.
    workspace.change(
        [](Project& p) { p.HeatingSystem.units[0].solar.UseHorisont = HorizonChoice::Building; });
    return [&](PrintJob& job) {
        const Project& project = workspace.project();
        const PrimärEnergiUnits& unit = project.HeatingSystem.units[0];
        const Run& run = *workspace.run();
        const SolarUnitYield yield =
            trySolarUnit(unit, supplySite(project, workspace.climate(), run.statistics), run);
        printSolarUnit(job, {Strings(5440), QString()}, unit, 1, yield, project, catalogueOf(workspace));
    };
}

// At namespace scope it lives on after the SupplyFluid expression has returned its dialog, as a
// local there would not.
CalculateMaxPFF_Class fluid;

}  // namespace

GALLERY_WINDOW(SupplySingle,
               new EnergiTillforsel({.system = workspace.project().HeatingSystem}, workspace, nullptr))
GALLERY_WINDOW(SupplyCells, editorAt(workspace, 0))
GALLERY_WINDOW(SupplyCollector, editorAt(workspace, 1))
GALLERY_WINDOW(SupplyPump, editorAt(workspace, 2))
GALLERY_WINDOW(SupplyPumpTest, pumpTest(workspace))
GALLERY_WINDOW(SupplyExtendedPump, editorAt(workspace, 2, CopMode::TemperatureAndPower))
GALLERY_WINDOW(SupplyBoiler, editorAt(workspace, 3))
GALLERY_WINDOW(SupplyNewUnit,
               new NewUnitDialog(workspace.project().HeatingSystem, catalogueOf(workspace), nullptr))
GALLERY_WINDOW(SupplyFuels, new FuelDialog(2, catalogueOf(workspace), nullptr))
GALLERY_WINDOW(SupplyFluid, new FluidPowerDialog(fluid, 1000, workspace.settings(), nullptr))
GALLERY_WINDOW(SupplyTrial, new HeatPumpTrialDialog(
                                [&workspace] {
                                    // Tries a standard pump from the catalogue, not an installed
                                    // one. It runs when the dialog calls it, so the workspace must
                                    // still exist then.
                                    return tryHeatPump(standardUnit(catalogueOf(workspace), groundPump),
                                                       *workspace.run());
                                },
                                nullptr))
GALLERY_WINDOW(SupplyPrices, new PriceDialog({}, nullptr))
GALLERY_WINDOW(SupplyElectricityPrices, new ElectricityPriceDialog(Economy{}.Pv_ElPrice, nullptr))
GALLERY_WINDOW(SupplyTariff, new TariffDialog({}, workspace.settings().folders, nullptr))
GALLERY_PRINTOUT(SupplySolarSheet, (Strings(5440), workspace.project().HeatingSystem.units.at(0).Name),
                 collectorSheet(workspace))
