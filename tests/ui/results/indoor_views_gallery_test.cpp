/*
 * Shows the indoor, control state and air chain windows, the natural draught diagram and the
 * control state sheets in the gallery. Most windows go through showForEachBuilding, which makes a
 * fresh workspace for each building and passes it to a small opener. Special cases, such as
 * another system type or a warm temperature, adjust the workspace supplied by the macro before the
 * window is built. The sheets are printed instead, each from a workspace that lives only as long
 * as its print job.
 */
#include "support/gui/gallery.h"

#include <QApplication>
#include <optional>

#include "core/settings/program_settings.h"
#include "printing/hvac/control_state_sheet.h"
#include "project/project.h"
#include "results/figures/result_view.h"
#include "ui/results/indoor/control_state_window.h"
#include "ui/results/indoor/indoor_area_chooser.h"
#include "ui/results/indoor/indoor_exceedance_window.h"
#include "ui/results/indoor/indoor_mean_window.h"
#include "ui/results/window/results_window.h"

namespace {

using Buildings = Range<DefaultBuilding::Office, DefaultBuilding::School>;

/// Each window on each default building, in each language.
void showForEachBuilding(const QString& name, const std::function<QWidget*(TestWorkspace&)>& open) {
    std::optional<TestWorkspace> own;  // Made in each language, as the user would make it.
    // The building's number is appended to the name, which keeps the pictures of one window apart.
    for (DefaultBuilding building : Buildings{})
        showInGallery(name + QString::number(static_cast<int>(building)), [&](TestWorkspace&) {
            // The workspace sits in the optional outside this lambda, since the window returned by
            // open refers to it after the call. The next emplace destroys it, so a window must not
            // be used beyond its own turn.
            own.emplace(building);
            return open(*own);
        });
}

// Opens the control state at an outdoor temperature given as text, as the user would type it, with
// -5 where the caller names none.
QWidget* stateIn(TestWorkspace& workspace, ControlStateWindow::View view, const char* temp = "-5") {
    auto* window = new ControlStateWindow(workspace, nullptr);
    window->setTemperature(temp);
    // Coming to the front shows the ventilation, so the view is chosen after that.
    window->show();
    // Lets the events queued by show() arrive now. Handled after showView, they would put the
    // ventilation back in place of the view asked for.
    QApplication::processEvents();
    window->showView(view);
    return window;
}

}  // namespace

TEST(Gallery, IndoorViewsOfTheDefaultBuildings) {
    showForEachBuilding("IndoorMeans",
                        [](TestWorkspace& workspace) { return new IndoorMeanWindow(workspace, nullptr); });
    showForEachBuilding("IndoorExtremes", [](TestWorkspace& workspace) {
        // The flag is all that separates this window from the hours chart below, which passes
        // true.
        return new IndoorExceedanceWindow(workspace, false, nullptr);
    });
    showForEachBuilding("IndoorHoursChart", [](TestWorkspace& workspace) {
        return new IndoorExceedanceWindow(workspace, true, nullptr);
    });
    showForEachBuilding("ControlStateVent", [](TestWorkspace& workspace) {
        return stateIn(workspace, ControlStateWindow::View::Ventilation);
    });
    showForEachBuilding("ControlStateHeat", [](TestWorkspace& workspace) {
        return stateIn(workspace, ControlStateWindow::View::Heat);
    });
    showForEachBuilding("ControlStateAll", [](TestWorkspace& workspace) {
        return stateIn(workspace, ControlStateWindow::View::All, "15");
    });
    showForEachBuilding("AirChain",
                        [](TestWorkspace& workspace) { return new AirChainWindow(workspace, nullptr); });
    showForEachBuilding("NaturalDraughtDiagram", [](TestWorkspace& workspace) {
        // Both settings are made before the window exists, so it finds them when it opens on the
        // duration view.
        workspace.settings().duration.Pl_DiagramKind = DiagramKind::NaturalDraught;
        workspace.settings().Pl_AdvancedInput = true;
        auto* results = new ResultsWindow(workspace);
        results->resize(1366, 690);
        results->showView(ResultView::Duration);
        results->showCalculated();
        return results;
    });
}

// The chooser gets a callback that does nothing, as no other window is there to follow the choice.
GALLERY_WINDOW(IndoorAreaChooser, new IndoorAreaChooser(
                                      workspace.settings().duration, [] {}, nullptr))
GALLERY_WINDOW(IndoorExtremesByDayType, [&] {
    workspace.change([](Project& project) { project.HVACDAY = true; });
    return new IndoorExceedanceWindow(workspace, true, nullptr);
}())
GALLERY_WINDOW(ControlStateNaturalDraught, [&] {
    // Sets the system for each day type in dayTypes, so the window shows natural draught whichever
    // of them it opens on.
    workspace.change([](Project& project) {
        for (DayType d : dayTypes) project.control(d).Bv_Systemval = SystemType::NaturalDraught;
    });
    return stateIn(workspace, ControlStateWindow::View::Ventilation);
}())
GALLERY_WINDOW(ControlStateWarmEnd, stateIn(workspace, ControlStateWindow::View::Ventilation, "60"))

TEST(Gallery, ControlStateSheets) {
    for (DefaultBuilding building : Buildings{})
        printInGallery(
            QString("ControlStateSheet%1").arg(static_cast<int>(building)),
            [building](TestWorkspace&) {
                // The building is captured by value because the job may run after the enclosing
                // lambda has returned. The workspace is made inside the job and needs no optional,
                // as the sheet is drawn before it goes out of scope.
                return Printout([building](PrintJob& job) {
                    const TestWorkspace own(building);
                    printClimateControlState(job, *own.run(), DayType::Workday, DayPart::Day, -5);
                });
            },
            [](TestWorkspace&) { return QStringList{"Status Klimatanläggning"}; });
}
