/*
 * Checks the charts drawn from an analysed package of measures against the analysis itself, and
 * puts their window in the gallery. Both use one shared analysis.
 */
#include <QTabWidget>

#include "printing/measures/charts/measure_charts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "ui/measures/charts/measure_charts_window.h"

namespace {

/// The default package analysed on the default office, once for all tests.
const AnalysedPackage& analysedOffice(TestWorkspace& workspace) {
    // Built by the first call, from that call's workspace; later calls ignore their argument.
    // Being static, it outlives the workspace of each test, so the references handed out stay
    // valid.
    static const AnalysedPackage analysed =
        analysePackage(workspace.climate(), workspace.libraries().EnergyCatalogue, workspace.project(),
                       workspace.project().measurePackage);
    return analysed;
}

TEST(MeasureCharts, ABarForEveryStepAndTheBuildingBefore) {
    TestWorkspace workspace;
    const AnalysedPackage& analysed = analysedOffice(workspace);
    const int steps = analysed.state.AntalImplementeringar;
    ASSERT_GT(steps, 0);
    const Chart energy = boughtEnergyChart(analysed.package, analysed.state);
    // One category per step and one for the building before, which is slot 0. The last point of
    // the diagram's path must likewise lie at the total cost of the last slot.
    EXPECT_EQ(energy.categories.size(), steps + 1);
    // What the building buys before the measures stands under the top of the axis.
    EXPECT_LT(analysed.state.slot(0).EnergiResult(0) / 1000, energy.y.scale->max);
    const TotalDiagram diagram = totalDiagramOf(analysed.package, analysed.state);
    EXPECT_EQ(diagram.path.size(), steps + 1);
    EXPECT_NEAR(diagram.path.last().x(), analysed.state.slot(steps).KostnadTot, 1);
}

GALLERY_WINDOW(MeasureCharts, new MeasureChartsWindow(analysedOffice(workspace).package,
                                                      analysedOffice(workspace).state, nullptr))

}  // namespace
