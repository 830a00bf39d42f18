/*
 * Opens the windows for series of runs on the open project. Some stand beside the main window,
 * where a repeated command finds the open one again; the two studies and the total analysis are
 * modal and block until closed. All of them work through the one ProgramWorkspace, which windows
 * and callbacks hold by reference, so it has to outlive them.
 */
#include "ui/shell/series_commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/measures/builtin_packages.h"
#include "ui/kit/edit_beside.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/runs/auto_calc_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/earlier_runs_windows.h"
#include "ui/runs/multi_runs_window.h"
#include "ui/runs/parameter_study_windows.h"
#include "ui/runs/scenario_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"

namespace {

/// One window of each kind: a second use of its command brings the open one forward, so that two runs never
/// work on one workbook or one watched folder side by side. What a run hands back it stores itself.
template <class Window>
Window* showSeriesWindow(QWidget* parent, ProgramWorkspace& workspace) {
    // The window type needs a constructor taking the workspace and the parent. EarlierRunsWindow
    // takes a set of services instead, and so is opened without this helper.
    return openBesideStoringItself<Window>(parent,
                                           [parent, &workspace] { return new Window(workspace, parent); });
}

}  // namespace

void showEarlierRuns(QWidget* parent, ProgramWorkspace& workspace) {
    // The backup that a restored run leaves is named "Restore oldrun".
    EarlierRunServices services{
        .backupFolder = userFolder(),
        .restore = [&workspace](const QString& backup) { workspace.restoreFrom(backup, Strings(30634)); },
        .chooseAndOpen =
            [parent, &workspace](const ReadOptions& options) {
                // The answer is dropped: where the user cancels or the file cannot be read, the
                // open project simply stays.
                chooseAndOpenProject(parent, workspace, options);
            },
        .open = [parent, &workspace](
                    const QString& path,
                    const ReadOptions& options) { openProject(parent, workspace, path, options); },
        .projectFolder = workspace.settings().folders.DirName(FileKind::Project),
        .rememberProjectFolder =
            [&workspace](const QString& folder) {
                workspace.settings().folders(FileKind::Project).Dir = folder;
            }};
    // The services are moved inside the factory, so they are given away when a window is really
    // made. With one already open they are dropped at the return.
    openBesideStoringItself<EarlierRunsWindow>(
        parent, [&] { return new EarlierRunsWindow(std::move(services), parent); });
}

// Hands the window to the caller, which the other commands here do not.
QWidget* showAutoCalc(QWidget* parent, ProgramWorkspace& workspace) {
    return showSeriesWindow<AutoCalcWindow>(parent, workspace);
}
void showScenarios(QWidget* parent, ProgramWorkspace& workspace) {
    showSeriesWindow<ScenarioWindow>(parent, workspace);
}
void showMultiRuns(QWidget* parent, ProgramWorkspace& workspace) {
    showSeriesWindow<MultiRunsWindow>(parent, workspace);
}
void showBuildingStudy(QWidget* parent, ProgramWorkspace& workspace) {
    BuildingStudyWindow(workspace, parent).exec();
}
void showSupplyStudy(QWidget* parent, ProgramWorkspace& workspace) {
    SupplyStudyWindow(workspace, parent).exec();
}

// The parent must not be null, as the co-run callbacks dereference it. They look the session up at
// each call, so the analysis gets the layout of that moment and not the one from when it was
// opened.
void showTotalAnalysis(QWidget* parent, ProgramWorkspace& workspace) {
    MeasurePackageWindow::Services services;
    services.coRunLayout = [parent, &workspace] { return CoRunSession::of(*parent, workspace).layout; };
    services.loadCoRunLayout = [parent, &workspace](const QString& path) {
        CoRunSession::of(*parent, workspace).readLayout(path);
    };
    for (const AnalysisFavourite& standard : standardFavourites())
        services.builders[standard.TotalAnalys_Fav_File] =
            [&workspace, code = standard.TotalAnalys_Fav_File](TotalAnalysClass& package) {
                // The building is read when the package is filled, not when the builder is
                // registered.
                fillBuiltInPackage(package, code, workspace.project().building);
            };
    const auto showResults = [&workspace](TotalAnalysisWindow& analysis) {
        // The window is made anew for each run.
        if (auto* earlier = windowBeside<AnalysisResultWindow>(&analysis)) earlier->close();
        showBeside<AnalysisResultWindow>(&analysis, [&] {
            // Where the analysis holds no building of its own, the results are shown against the
            // open project.
            const TotalAnalysClass& package = analysis.package();
            return new AnalysisResultWindow(workspace, package, analysis.state(),
                                            analysis.analysedBuilding().value_or(workspace.project()),
                                            analysisChartsOf(package, analysis.state()), &analysis);
        });
    };
    TotalAnalysisWindow(workspace, std::move(services), showResults, parent).exec();
}
