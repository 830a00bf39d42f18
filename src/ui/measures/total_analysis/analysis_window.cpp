#include "ui/measures/total_analysis/analysis_window.h"

#include "ui/kit/open_once.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "measures/co_run_analysis.h"
#include "measures/kept_results.h"
#include "measures/measures_analysis.h"
#include "measures/packages/result_columns.h"
#include "measures/result_rows.h"
#include "platform/threads.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/corun/co_run_layout.h"
#include "project/library/libraries.h"
#include "project/measures/measure_package_file.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/analysis_job.h"

namespace {
MeasurePackageWindow::Services withPutIn(MeasurePackageWindow::Services services,
                                         TotalAnalysisWindow* window) {
    services.listActions.putIntoBuilding = [window](int place) { window->putIntoBuilding(place, false); };
    services.analysedSteps = [window] {
        return varuzSteps(window->state(), window->package().AntalÅtgärder());
    };
    services.listActions.sortMode = [window, chained = services.listActions.sortMode](bool sorting) {
        window->sortingChanged(sorting);
        if (chained) chained(sorting);
    };
    return services;
}
}  // namespace

TotalAnalysisWindow::TotalAnalysisWindow(Workspace& workspace, Services services, ResultWindow results,
                                         QWidget* parent)
    : MeasurePackageWindow(workspace, withPutIn(std::move(services), this), parent),
      results_(std::move(results)) {
    TotalAnalysClass& package = workingPackage();
    setWindowTitle(package.SparaMall_filnamn.isEmpty() ? Strings(28870)  // Total analysis
                                                       : Strings(28577).arg(package.SparaMall_filnamn));
    // The package keeps the place of the chosen procedure, as older files do: 0 steps from the most
    // profitable, which a new package does, and -1 tries all combinations.
    stepping_ = package.KombineraÅtgärder == 0;
    // The stop rules take their captions from the package before the window is first shown, so no
    // caption of their own is ever seen.
    stopRule_ = {package.LägstaLönsamhetInd != 0, package.LägstaLönsamhet != 0,
                 package.LägstaLönsamhetIndVärme != 0, package.LägstaLönsamhetVärme != 0};
    if (package.SolarAreaRoof == 1) package.SolarArea = workspace.project().building.Bv_Roof.area;
    if (package.ValKod == MeasureRanking::EnergyPerKrona) package.ValKod = MeasureRanking::InternalRate;
    ResultStepCount_ = package.lastAnalysis.AntalImplementeringar;
    addErrorMenu();
    addHelp(Strings(20500));  // How the analysis steps, where it stopped, and the way back to the settings
    addReportMenus();
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(23226));  // Ok

    pages_ = new QStackedWidget;
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(settings(), 1);
    options_ = options();
    options_->hide();
    columns->addWidget(options_, 1);
    // On the smallest screen the settings scroll rather than make the window taller. The run panel covers the
    // measures as well, so that its two tables have the window's height and scroll only themselves.
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pages_->addWidget(scroll);
    pages_->addWidget(runPanel());
    auto* showOptionsButton =
        named("Option_Command", bindings().button(Strings(21700), [this] { showOptions(); }));  // Conditions
    auto* optionsLine = new QWidget;
    auto* line = new QHBoxLayout(optionsLine);
    line->setContentsMargins({});
    line->addWidget(showOptionsButton);
    line->addStretch(1);
    addBelowPackage(optionsLine, 0);
    addBelowPackage(pages_, 1);

    refresh();
}

const AnalysisState& TotalAnalysisWindow::state() const { return keptResults(package()); }

TotalAnalysisWindow::~TotalAnalysisWindow() {
    // A run still under way stops at its next check and ends on its own copies.
    stopFlag_->store(true);
    if (thread_) thread_->disconnect(this);
}

void TotalAnalysisWindow::putIntoBuilding(int place, bool andClose) {
    if (place < 1 || place > workingPackage().AntalÅtgärder() || isRunning()) return;
    Project building = workspace().project();
    Prompts messages = prompts();
    applyMeasures(building, workingPackage(), {place}, sources(), messages);
    workspace().commit(building, "Totalanalys 1");
    if (andClose) close();
}

void TotalAnalysisWindow::accept() {
    if (isRunning()) return;
    const bool reset = ResetOnOk();
    MeasurePackageWindow::accept();
    if (result() != Accepted || !reset) return;
    AnalysedStates states{.before = before_ ? *before_ : workspace().project()};
    for (int s = 1; s <= state().AntalÅtgärderValda; ++s) states.chosen.push_back(state().slot(s).ValdÅtgärd);
    // The question stands beside the main window until one of its buttons or its close box answers it. Its
    // buttons bring into the open project the building of the one analysed: it goes with that project, as
    // every window beside the main window does.
    QWidget* main = parentWidget();
    Workspace& workspace = this->workspace();
    const bool offerAnalysed = ResultStepCount_ > 0;
    // A question left open from an earlier analysis asks about that one's building: this one takes its place.
    if (auto* earlier = windowBeside<MeasureStateDialog>(main)) earlier->reject();
    openBesideStoringItself<MeasureStateDialog>(main, [&] {
        return new MeasureStateDialog(workspace, workspace.project().measurePackage, std::move(states),
                                      offerAnalysed, main);
    });
}

void TotalAnalysisWindow::reject() {
    if (isRunning()) {
        // The analysis is running. The window closes once it has stopped.
        closeAfterRun_ = true;
        stopFlag_->store(true);
        return;
    }
    MeasurePackageWindow::reject();
}

void TotalAnalysisWindow::changeEvent(QEvent* event) {
    MeasurePackageWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // Each time the window comes back to the front: it fits the screen, the result window of the last run
    // goes (it is built anew when shown), and the first measure is picked.
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableSize();
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    closeResults();
    QTimer::singleShot(300, this, [this] { raise(); });
    QTimer::singleShot(500, this, [this] {
        auto* list = findChild<QListWidget*>("MeasureList");
        if (list && list->count() > 0 && !isRunning()) list->setCurrentRow(0);
    });
}

void TotalAnalysisWindow::closeResults() {
    for (QWidget* results : findChildren<QWidget*>("TotalAnalysResultat", Qt::FindDirectChildrenOnly))
        results->close();
}

void TotalAnalysisWindow::closeEvent(QCloseEvent* event) {
    if (!isRunning()) return MeasurePackageWindow::closeEvent(event);
    event->ignore();
    reject();
}
