/*
 * Opens the windows for indoor results. Two run modally as temporaries and are gone when their
 * function returns; the other three go through showOneBeside, which creates a window on the heap
 * with `parent` as its owner.
 */
#include "ui/results/indoor/indoor_commands.h"

#include "core/settings/program_settings.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"
#include "ui/results/indoor/control_state_window.h"
#include "ui/results/indoor/indoor_area_chooser.h"
#include "ui/results/indoor/indoor_exceedance_window.h"
#include "ui/results/indoor/indoor_mean_window.h"

namespace {

/// The one window of its kind beside `parent`, made when there is none.
template <class Window>
void showOneBeside(QWidget* parent, Workspace& workspace) {
    showBeside<Window>(parent, [&] { return new Window(workspace, parent); });
}

}  // namespace

void showIndoorExtremes(QWidget* parent, Workspace& workspace) {
    IndoorExceedanceWindow(workspace, false, parent).exec();
}

void showIndoorMeans(QWidget* parent, Workspace& workspace) {
    showOneBeside<IndoorMeanWindow>(parent, workspace);
}

void showClimateControlState(QWidget* parent, Workspace& workspace) {
    showOneBeside<ControlStateWindow>(parent, workspace);
}

void showAirChain(QWidget* parent, Workspace& workspace) { showOneBeside<AirChainWindow>(parent, workspace); }

void chooseDiagramArea(QWidget* parent, Workspace& workspace, const std::function<void()>& redraw) {
    // exec() returns when the dialog closes, so the references to the settings and to `redraw`
    // need to hold only for this call.
    IndoorAreaChooser(workspace.settings().duration, redraw, parent).exec();
}
