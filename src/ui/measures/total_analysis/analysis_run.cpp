#include "ui/measures/total_analysis/analysis_window.h"

#include "ui/kit/open_once.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QThread>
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
#include "ui/measures/total_analysis/zone_bar.h"

MeasureSources TotalAnalysisWindow::sources() const {
    return {.catalogue = &const_cast<TotalAnalysisWindow*>(this)->workspace().libraries().EnergyCatalogue};
}

void TotalAnalysisWindow::analyse() {
    if (isRunning()) return;
    TotalAnalysClass& package = workingPackage();
    before_ = workspace().project();
    markResetOnOk();
    // The results of the last run go, and the window comes to the front.
    closeResults();
    raise();
    package.KombineraÅtgärder = stepping_ ? 0 : -1;
    auto job = std::make_shared<Job>();
    if (package.typ == AnalysisBasis::CoRun) {
        if (package.BatchRunDescriptionFile.isEmpty() ||
            !QFileInfo(package.BatchRunDescriptionFile).isFile()) {
            // You must enter a correct composite-building file to analyse! The run panel stays until its
            // Stop.
            showRunPanel(true);
            prompts().withoutIcon().warn(Strings(28932));
            return;
        }
        job->coRunFile = package.BatchRunDescriptionFile;
        // The co-run's settings are remembered, as a co-run of its own remembers them.
        workspace().settings().coRun.Batch_minne = true;
        job->climateFolders = climateFolders(workspace().settings().folders);
    }
    // The results of the last run go as this one begins.
    dropResults(package);
    job->package = package;
    job->building = workspace().project();
    job->climate = workspace().climate();
    job->catalogue = workspace().libraries().EnergyCatalogue;
    const PackageTariffs& given = tariffs();
    job->tariffs = {.PrisVärmeTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Heat) != 0,
                    .PrisElTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Electricity) != 0,
                    .PrisKylaTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Cooling) != 0,
                    .PrisVärmeTaxeSystem = given.TaxeSystem(PricedCarrier::Heat),
                    .PrisElTaxeSystem = given.TaxeSystem(PricedCarrier::Electricity),
                    .PrisKylaTaxeSystem = given.TaxeSystem(PricedCarrier::Cooling)};
    job->UseAllMeasure = measureList().UseAllMeasure();
    job->ExitIfError_Auto = findChild<QAction*>("ExitIfError_AutoChBxOn")->isChecked() ? 1 : 0;
    job->stepping = stepping_;
    stopFlag_ = std::make_shared<std::atomic<bool>>(false);
    job->messages = std::make_unique<ForwardedMessages>(this, stopFlag_);
    stopped_ = false;
    columnsFitted_.invalidate();
    bar_->setValue(0);
    bar_->show();
    zoneBar_->setSpan(0, 0);
    zoneBar_->show();
    status_->clear();
    summary_->clear();
    // The notice tells of the run it stands over: the last one's would say that heat is left uncovered where
    // this run's heating may cover all.
    heatMissing_->hide();
    heatMissing_->setText(Strings(32033));  // The heating system does not cover the whole heat need
    chosenTable_->setRowCount(0);
    for (int column = 0; column <= 8; ++column) chosenTable_->setColumnHidden(column, false);
    triedTable_->setRowCount(0);
    showRunPanel(true);

    QPointer<TotalAnalysisWindow> window(this);
    thread_ = QThread::create([job, stop = stopFlag_, window] {
        // Below the window, as every background worker. At the idle priority a busy machine held it up for
        // tenths of a second at a time, and with it the window, which waited for what it held (the memory it
        // allocated, the window's event queue).
        runBelowNormalPriority();
        AnalysisEnvironment environment{.climate = &job->climate, .messages = job->messages.get()};
        environment.sources.catalogue = &job->catalogue;
        environment.tariffs = job->tariffs;
        environment.UseAllMeasure = job->UseAllMeasure;
        environment.ExitIfError_Auto = job->ExitIfError_Auto;
        // One core stays with the window, so that it answers at once while the years are calculated.
        environment.threads = std::max(1, QThread::idealThreadCount() - 1);
        environment.stopRequested = [stop] { return stop->load(); };
        // The window shows the latest progress only: a fast analysis never floods its event queue.
        // Each zone is a year's calculation, so its few reports go to the window as they come.
        environment.zonesProgressed = [window](float share) {
            if (QObject* target = window.data())
                QMetaObject::invokeMethod(
                    target,
                    [window, share] {
                        if (window) window->showZones(share);
                    },
                    Qt::QueuedConnection);
        };
        environment.progressed = [window, job](const AnalysisState& state) {
            auto* progress = new Progress{state.StepWidthSI,
                                          state.RunindicSiffX,
                                          state.ResCoop,
                                          state.resultRows,
                                          state.candidateRows,
                                          state.VÄRMESAKNAS,
                                          state.negativeRadiatorEnergy};
            // A progress not yet shown is replaced; the window is told only when none was waiting.
            if (Progress* waiting = job->latest.exchange(progress)) {
                delete waiting;
                return;
            }
            if (QObject* target = window.data())
                QMetaObject::invokeMethod(
                    target,
                    [window, job] {
                        const std::unique_ptr<Progress> progress(job->latest.exchange(nullptr));
                        if (window && progress) window->showProgress(*progress);
                    },
                    Qt::QueuedConnection);
        };
        try {
            MeasuresAnalysis analysis(job->package, job->state, environment);
            if (job->coRunFile.isEmpty()) {
                job->completed =
                    job->stepping ? analysis.AutoAnalys(job->building) : analysis.Analys(job->building);
            } else {
                // A composite building: every zone file of the description, each in its own climate.
                const CoRunBuilding zones =
                    readCoRunBuilding(ReadCoRunLayout(job->coRunFile), job->catalogue, job->climateFolders);
                job->completed = job->stepping ? analysis.AutoAnalys(zones) : analysis.Analys(zones);
            }
        } catch (const std::exception& error) {
            job->failure = QString::fromUtf8(error.what());
        }
    });
    job_ = job;
    connect(thread_, &QThread::finished, this, [this] { finishRun(); });
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    holdMenus(true);
    thread_->start();
    refresh();
}

void TotalAnalysisWindow::showZones(float share) {
    zoneBar_->setSpan(
        static_cast<double>(bar_->value() - bar_->minimum()) / (bar_->maximum() - bar_->minimum()), share);
}

void TotalAnalysisWindow::showProgress(const Progress& progress) {
    bar_->setValue(static_cast<int>(std::clamp(progress.share, 0.0F, 1.0F) * 1000));
    status_->setText(progress.status);
    summary_->setText(progress.summary);
    showHeatMissing(progress.heatMissing, progress.negativeRadiators);
    // Rows come many times a second while the analysis runs, and sizing every column to its contents each
    // time held the window up: the columns follow their contents at most once a second, and when it ends.
    if (static_cast<int>(progress.chosen.size()) != chosenTable_->rowCount())
        showRows(chosenTable_, progress.chosen, false);
    showRows(triedTable_, progress.tried, false);
    if (columnsFitted_.isValid() && !columnsFitted_.hasExpired(1000)) return;
    columnsFitted_.start();
    // Sized apart from the filling, so that what waits for the window between the two gets its turn.
    QTimer::singleShot(0, this, [this] {
        for (QTableWidget* table : {chosenTable_, triedTable_})
            table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    });
}

void TotalAnalysisWindow::showHeatMissing(bool missing, bool negativeRadiators) {
    // A radiator need below nothing names itself; an uncovered one keeps the notice's own words.
    if (negativeRadiators) heatMissing_->setText(Strings(21500));  // Negative radiator energy
    if (missing) heatMissing_->show();
}

void TotalAnalysisWindow::showRows(QTableWidget* table, const std::vector<ResultRow>& rows, bool fit) {
    // Filled with the columns held still and sized once after: sizing them to their contents at every cell
    // held the window up for a second at the end of an analysis.
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    table->setUpdatesEnabled(false);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < 22; ++column) {
            if (QTableWidgetItem* item = table->item(row, column)) {
                item->setText(rows[row][column]);
            } else {
                auto* cell = new QTableWidgetItem(rows[row][column]);
                // The step and the name are words; the other columns are figures.
                if (column >= 2) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(row, column, cell);
            }
        }
    table->setUpdatesEnabled(true);
    if (fit) header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Each step keeps every row that it tried, one for each measure of the package: a store of 99 rows a step
// would lose the rest of a large package's.
void TotalAnalysisWindow::showStep(int row) {
    if (row < 0 || row >= chosenTable_->rowCount()) return;
    const int step = row + 1;
    if (step < static_cast<int>(state().ResultatRader.size()))
        showRows(triedTable_, state().ResultatRader[step]);
}

void TotalAnalysisWindow::showRunPanel(bool shown) {
    pages_->setCurrentIndex(shown ? 1 : 0);
    packagePart()->setVisible(!shown);
}

void TotalAnalysisWindow::holdMenus(bool held) {
    // While the analysis runs on its own copy of the package, one read or chosen meanwhile would be replaced
    // by that copy at its end; the stop at an error may still be switched.
    for (QAction* menu : layout()->menuBar()->actions())
        if (menu != errorMenu_->menuAction()) menu->setEnabled(!held);
}

void TotalAnalysisWindow::stop() {
    // A run under way ends at its next check; the settings come back at once.
    stopFlag_->store(true);
    showRunPanel(false);
    refresh();
}

void TotalAnalysisWindow::finishRun() {
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    thread_ = nullptr;
    holdMenus(false);
    TotalAnalysClass& package = workingPackage();
    package = job->package;
    keepResults(package, std::move(job->state));
    showRows(chosenTable_, state().resultRows);
    // The last step's candidates stay as the run showed them, now with their columns sized.
    triedTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!job->stepping) {
        // The combination analysis takes no steps: each of its simulations is a row of those tried.
        std::vector<ResultRow> tried;
        for (int s = 1; s <= state().AntalSimulations; ++s)
            tried.push_back(resultRow(package, state(), s, 0, 0, false));
        showRows(triedTable_, tried);
    }
    status_->setText(state().RunindicSiffX);
    summary_->setText(state().ResCoop);
    showHeatMissing(state().VÄRMESAKNAS, state().negativeRadiatorEnergy);
    stopped_ = !job->completed;
    if (closeAfterRun_) {
        MeasurePackageWindow::reject();
        return;
    }
    if (!job->failure.isEmpty()) prompts().warn(job->failure);
    if (stopped_) {
        // Stopped by the user, by an error or by a building that could not be read: back to the settings,
        // and the chosen steps' first nine columns hidden until the next run.
        bar_->hide();
        zoneBar_->hide();
        for (int column = 0; column <= 8; ++column) chosenTable_->setColumnHidden(column, true);
        showRunPanel(false);
        refresh();
        raise();
        return;
    }
    finishResults();
}

void TotalAnalysisWindow::finishResults() {
    TotalAnalysClass& package = workingPackage();
    bar_->hide();
    zoneBar_->hide();
    const AnalysisState& state = this->state();
    const int steps = state.AntalImplementeringar;
    if (sortAfter_ && steps > 1) {
        std::vector<float> profitability(steps + 1);
        for (int s = 1; s <= steps; ++s) profitability[s] = state.slot(s).Lönsamhet;
        const std::vector<int> order = Sortera(profitability, steps, true);
        std::vector<ResultRow> sorted;
        for (const int s : order)
            if (s >= 1 && s <= static_cast<int>(state.resultRows.size()))
                sorted.push_back(state.resultRows[s - 1]);
        if (sorted.size() == state.resultRows.size()) showRows(chosenTable_, sorted);
    }
    package.lastAnalysis.AntalImplementeringar = static_cast<std::int16_t>(steps);
    package.lastAnalysis.CalcPart.assign(static_cast<std::size_t>(steps) + 1, 0);
    for (int s = 1; s <= steps; ++s) package.lastAnalysis.CalcPart[s] = state.slot(s).CalcPart;
    ResultStepCount_ = static_cast<std::int16_t>(steps);
    refresh();
    // Also when no step was taken: the table of measures left out says why each was not taken.
    if (results_) results_(*this);
}

void TotalAnalysisWindow::reassess() {
    if (isRunning()) return;
    markResetOnOk();
    before_ = workspace().project();  // the building as it stands now is the one to go back to
    closeResults();
    raise();
    AnalysisState reassessed = state();
    reassessSteps(workingPackage(), reassessed);
    keepResults(workingPackage(), std::move(reassessed));
    showRunPanel(true);
    showRows(chosenTable_, state().resultRows);
    triedTable_->setRowCount(0);
    finishResults();
}
