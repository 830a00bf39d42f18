/*
 * Builds result windows, panels, dialogs and a printed chart in chosen states and hands them to
 * the gallery. The helpers first bring a TestWorkspace into the state wanted, by filing runs,
 * changing settings or committing a building, and then open a ResultsWindow on it. The test loops
 * over the default buildings with a workspace of its own, while the macro entries work on the one
 * they know as workspace.
 */
#include "support/gui/gallery.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <optional>

#include "filing_workspace.h"
#include "printing/results/result_sheets.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/gui/steps.h"
#include "ui/results/calculation_notice.h"
#include "ui/results/distribution/transmission_window.h"
#include "ui/results/window/copy_panel.h"
#include "ui/results/window/information_panel.h"
#include "ui/results/window/result_options_dialog.h"
#include "ui/results/window/results_window.h"

namespace {

// Opens the results at a fixed size, so that pictures of different views stay comparable. The view
// is chosen before showCalculated, and the caller gets the window without it having been shown.
QWidget* window(TestWorkspace& workspace, ResultView view) {
    auto* results = new ResultsWindow(workspace);
    results->resize(1366, 690);
    results->showView(view);
    results->showCalculated();
    return results;
}

/// The window as the start leaves it, covered, with the one run of the start as half the bar.
QWidget* startingUp(TestWorkspace& workspace) {
    // Clearing first makes the count exactly one, whatever the workspace has run before. Unlike
    // window(), this never calls showCalculated, which leaves the cover in place.
    workspace.clearRunCount();
    workspace.countRun();
    auto* results = new ResultsWindow(workspace);
    results->resize(1366, 690);
    return results;
}

// Files and saves the three runs first, and only then turns automatic storing off, so the window
// opens on filled slots with the new settings in force.
QWidget* askingForSlot(TestWorkspace& workspace) {
    withThreeRuns(workspace).saveAndOpen();
    ProgramSettings& settings = workspace.settings();
    settings.bars.StaplesPropAutoStore = false;
    settings.bars.StaplesPropBW = true;
    settings.costs.UseEnergyCost = true;
    return window(workspace, ResultView::EnergyBars);
}

/// The duration view with its choice of kind and day type open, for a run with weekends of its own.
QWidget* choosingDuration(TestWorkspace& workspace) {
    workspace.commit(ventilatedOffice(SystemType::VariableAirVolume, true), "weekends");
    QWidget* results = window(workspace, ResultView::Duration);
    // The button is found by its object name and used unchecked, so renaming it in the window
    // makes this a null dereference.
    results->findChild<QPushButton*>("ViewDurationSelect")->click();
    return results;
}

}  // namespace

TEST(Gallery, ResultsOfTheDefaultBuildings) {
    using enum ResultView;
    using enum DiagramKind;
    // Views other than Duration carry a value-initialised kind, which is written to the settings
    // all the same.
    const std::pair<ResultView, DiagramKind> views[]{{EnergyBars, {}},
                                                     {PowerBars, {}},
                                                     {Supply, {}},
                                                     {Duration, Temperatures},
                                                     {Duration, Power},
                                                     {Duration, ClimateControl},
                                                     {Duration, IndoorTemperatures},
                                                     {Duration, AirFlows}};
    std::optional<TestWorkspace> own;  // Made in each language, as the user would make it.
    for (DefaultBuilding building : Range<DefaultBuilding::Office, DefaultBuilding::School>{})
        for (int number = 0; const auto& view : views)
            showInGallery(QString("Results%1View%2").arg(static_cast<int>(building)).arg(++number),
                          [&](TestWorkspace&) {
                              // Replaces the previous workspace, so a reference to the old one is
                              // dead from here on. The optional lives outside the lambda because
                              // the returned window is used after the lambda has ended. The number
                              // restarts for each building, so the fourth pair, Duration with
                              // Temperatures, gets a name ending in View4.
                              own.emplace(building);
                              own->settings().duration.Pl_DiagramKind = view.second;
                              return window(filed(*own), view.first);
                          });
}

GALLERY_WINDOW(Inoomdiagram, [&] {
    auto* panel = new Inoomdiagram(nullptr);
    panel->fill(workspace.run()->statistics, 0.25);
    return panel;
}())
GALLERY_WINDOW(ResultsStartingUp, startingUp(workspace))
GALLERY_WINDOW(CalculationNotice, [] {
    auto* notice = new CalculationNotice;
    notice->showClass(0, -20, 30);
    return notice;
}())
GALLERY_WINDOW(ResultsChoosingDuration, choosingDuration(workspace))
GALLERY_WINDOW(ResultsThreeRuns, window(withThreeRuns(workspace), ResultView::EnergyBars))
GALLERY_WINDOW(ResultsWithTheRulePanel, [&] {
    // The helper returns a plain QWidget, and rulesReady needs the real type.
    auto* results = dynamic_cast<ResultsWindow*>(window(workspace, ResultView::EnergyBars));
    results->show();
    QElapsedTimer waited;
    waited.start();
    // The rules can only become ready while events are handled, hence the loop. Each pass handles
    // events for up to 50 ms, and after about 4000 ms the window is returned as it stands, so a
    // slow start gives a picture without the rules rather than a hang.
    while (!results->rulesReady() && waited.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return results;
}())
GALLERY_WINDOW(ResultsAskingForSlot, askingForSlot(workspace))
GALLERY_WINDOW(ResultsTwoSources, window(withTwoSources(workspace), ResultView::Supply))
GALLERY_WINDOW(OptionRes, new OptionRes(withThreeRuns(workspace), nullptr))
GALLERY_WINDOW(OptionResWithCosts, [&] {
    // Both costs are switched on before the runs are made, because filing a run is given these
    // settings.
    CostSettings& costs = workspace.settings().costs;
    costs.UseEnergyCost = costs.UsePowerCost = true;
    return new OptionRes(withThreeRuns(workspace), nullptr);
}())
GALLERY_WINDOW(CopyPanel, new CopyPanel(withThreeRuns(workspace), nullptr))

GALLERY_PRINTOUT(RunsChartSheet, (Strings(7083), Strings(879), workspace.project().storedRuns.slot(2).name),
                 [&runs = withThreeRuns(workspace)](PrintJob& job) {
                     // The capture files the three runs once, when the lambda is created, and
                     // keeps a reference to the same workspace, so printing only reads them.
                     printRunsChart(job, runs.project(), FigureKind::Energy, runs.settings(), Strings(7083));
                 })
GALLERY_WINDOW(ResultsTransmission, new TransmissionWindow(workspace, nullptr))

GALLERY_WINDOW(ResultsSupplyPowerDiagram, [&] {
    workspace.settings().ShowPrimHeatTemp = 2;  // along the outdoor temperature
    return window(filed(workspace), ResultView::EnergyBars);
}())
