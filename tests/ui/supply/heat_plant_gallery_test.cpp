/*
 * Registers gallery entries for the heat plant editor and the windows around it: unit panel, flow
 * curve, heat pump, cycling test, power table, part dialogs and circuit sheet. Entries that show a
 * whole plant install a numbered set of units first and then build the window from the project or
 * its run. The others fill a draft, a curve or a sheet by hand, so their pictures do not depend on
 * a plant. Where state is set directly on a dialog, a refresh or recalculation follows.
 */
#include "support/gui/gallery.h"

#include "core/texts.h"
#include "plant.h"
#include "project/supply/circuit_temperatures.h"
#include "results/run.h"
#include "ui/supply/editor/cycling_test_dialog.h"
#include "ui/supply/heat_plant/circuit_sheet_window.h"
#include "ui/supply/heat_plant/flow_curve_dialog.h"
#include "ui/supply/heat_plant/heat_plant_editor.h"
#include "ui/supply/heat_plant/heat_pump_dialog.h"
#include "ui/supply/heat_plant/part_dialogs.h"
#include "ui/supply/heat_plant/plant_unit_dialog.h"
#include "ui/supply/heat_plant/power_table_window.h"

namespace {

/// A plant of `count` units, the heat pump first, in the editor's detailed mode.
void installUnits(TestWorkspace& workspace, int count, bool weekends = false) {
    // `count` picks the first entries of this list and must not exceed its seven. A count of 3
    // gives ground-source pump, district heating and oil boiler.
    const std::array heaters{groundPump,   districtHeating, oilBoiler,      electricBoiler,
                             airToAirPump, oilBoiler,       districtHeating};
    // Starts from no units, since the loop below appends and `count` is meant to be the total.
    installPlant(workspace, {});
    workspace.change([&](Project& project) {
        for (int i = 0; i < count; ++i) {
            PrimärEnergiUnits unit =
                standardUnit(workspace.libraries().EnergyCatalogue, heaters[std::size_t(i)]);
            // The number tells repeated kinds apart: the oil boilers in places 3 and 6 end in " 3"
            // and " 6".
            unit.Name += QString(" %1").arg(i + 1);
            project.HeatingSystem.units.push_back(unit);
        }
        project.HeatingSystem.Advanced = 1;
        project.HVACDAY = weekends;
    });
}

QWidget* editorWith(TestWorkspace& workspace, int count, bool detailed = true) {
    installUnits(workspace, count);
    // Undoes the detailed mode that installUnits sets for every plant.
    if (!detailed) workspace.change([](Project& p) { p.HeatingSystem.Advanced = 0; });
    auto* editor = new System(workspace.project().HeatingSystem, workspace, nullptr);
    // With more than three units the editor marks no layout by itself, so the table for any number
    // is chosen here.
    if (count > 3) editor->SystemOption_Click(PlantLayout::AnyNumber);
    // Written straight into the draft, past the tick box, so the refresh must come after it.
    editor->draft().DayAndNight = true;
    editor->refresh();
    return editor;
}

// Both curves are filled whatever the two types are, so one set of points serves every variant of
// the panel.
QWidget* unitPanel(TestWorkspace& workspace, bool advanced, int powerType, int effiType) {
    PlantUnitDraft draft{.unit = standardUnit(workspace.libraries().EnergyCatalogue, oilBoiler),
                         .place = 2,
                         .advanced = advanced};
    UnitCurves& curves = draft.unit.curves;
    curves.PowerType = static_cast<std::int16_t>(powerType);
    curves.EffiType = static_cast<std::int16_t>(effiType);
    curves.NrOfSetPointP = 5;
    curves.NrOfSetPointE = 2;
    // Points count from 1, and the loop must reach NrOfSetPointP. Point 1 is 35 at -10 degrees,
    // point 5 is 15 at 30 degrees.
    for (int i = 1; i <= 5; ++i)
        curves.TempP(i) = -20.0f + 10 * float(i), curves.POwer(i) = 40.0f - 5 * float(i);
    curves.TempE(1) = -20, curves.TempE(2) = 20, curves.Effi(1) = 0.8f, curves.Effi(2) = 0.9f;
    curves.MinPowerTempCH = 1;
    draft.FuelSort = "liter";
    return new PlantUnitDialog(draft, workspace, nullptr);
}

QWidget* flowCurve() {
    FlowCurve curve;
    // Each point is outdoor, flow and return temperature, with outdoor rising. Two points also
    // bring up the scroll bar and the point's number, which a single one leaves hidden.
    curve.breakPoints = {{-5, 55, 45}, {5, 40, 33}};
    curve.ReturShow = true;
    curve.HighConst = true;
    return new FlowCurveDialog(Strings(29869), curve,
                               nullptr);  // the radiator circuit, as the editor names it
}

QWidget* powerTable(TestWorkspace& workspace, int count, bool weekends) {
    installUnits(workspace, count, weekends);
    const Run& run = *workspace.run();
    // The day split is taken from the run, so `weekends` reaches the window only through the
    // project setting and the calculation.
    return new PowerTableWindow(workspace.project().HeatingSystem, run.supply, run.Pl_DayTypeSplit, nullptr);
}

QWidget* heatPumpWithList() {
    auto* dialog = new HeatPump(nullptr);
    // The list is loaded before a point is selected, because the index 4 refers to the loaded
    // list's points.
    dialog->loadList(0);
    dialog->select(4);
    dialog->choosePreset(1);
    return dialog;
}

QWidget* cyclingTest(TestWorkspace& workspace) {
    installUnits(workspace, 2);
    auto* dialog = new HeatPumpTest(workspace.project().HeatingSystem.units[0], workspace.run(), nullptr);
    // Draws the radiators and hot water by day and the radiators by night; the last three places
    // are the night runs.
    dialog->test().Draw = {true, false, true, true, false, false};
    dialog->test().Temp = -5;
    // Setting the fields simulates nothing by itself; without this call the picture would lack the
    // chosen runs.
    dialog->recalculate();
    return dialog;
}

}  // namespace

GALLERY_WINDOW(HeatPlantOne, editorWith(workspace, 1))
GALLERY_WINDOW(HeatPlantTwo, editorWith(workspace, 2))
GALLERY_WINDOW(HeatPlantFive, editorWith(workspace, 5))
GALLERY_WINDOW(HeatPlantSeven, editorWith(workspace, 7))
GALLERY_WINDOW(HeatPlantSimple, editorWith(workspace, 3, false))
GALLERY_WINDOW(HeatPlantUnit, unitPanel(workspace, true, 2, 1))
GALLERY_WINDOW(HeatPlantUnitSolar, unitPanel(workspace, true, 4, 3))
GALLERY_WINDOW(HeatPlantUnitSimple, unitPanel(workspace, false, 0, 0))
GALLERY_WINDOW(HeatPlantFlowCurve, flowCurve())
GALLERY_WINDOW(HeatPlantHotWater, new HotWaterFlowDialog(60, nullptr))
GALLERY_WINDOW(HeatPumpEditor, heatPumpWithList())
GALLERY_WINDOW(HeatPumpCurveTable, new CopTableDialog({}, nullptr))
GALLERY_WINDOW(HeatPumpLists, new RatingListDialog(nullptr))
GALLERY_WINDOW(HeatPumpCycling, cyclingTest(workspace))
GALLERY_WINDOW(PowerTableFive, powerTable(workspace, 5, false))
GALLERY_WINDOW(PowerTableSeven, powerTable(workspace, 7, true))
GALLERY_WINDOW(PartLoadFive,
               (installUnits(workspace, 5),
                new LoadHeatSystemParForm(workspace.project().HeatingSystem, workspace, nullptr)))
GALLERY_WINDOW(PartLoadSeven,
               (installUnits(workspace, 7),
                new LoadHeatSystemParForm(workspace.project().HeatingSystem, workspace, nullptr)))
GALLERY_WINDOW(PartSaveFive,
               (installUnits(workspace, 5),
                new SaveHeatSystemParForm(workspace.project().HeatingSystem, workspace, nullptr)))
GALLERY_WINDOW(PartSaveSeven,
               (installUnits(workspace, 7),
                new SaveHeatSystemParForm(workspace.project().HeatingSystem, workspace, nullptr)))
GALLERY_WINDOW(HeatPlantSheet, [] {
    auto* window = new Systemprint(nullptr);
    // The two panels differ on purpose of display: the upper has two break points and shows its
    // return line, the lower has one and does not.
    CircuitSheet sheet{.upperHeading = 29869};
    sheet.upper.breakPoints = {{-5, 55, 45}, {5, 40, 33}};
    sheet.upper.ReturShow = true;
    sheet.FrVentCurv.HighConst = true;
    sheet.FrVentCurv.breakPoints = {{0, 35, 30}};
    window->PrintIt(sheet);
    return window;
}())
GALLERY_WINDOW(HeatPlantLibrary,
               new ChangeFrame({Strings(29991), "Pelletspanna 20 kW", "Bergvärmepump 12 kW"}, nullptr))
