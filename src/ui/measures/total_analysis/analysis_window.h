#pragma once

// The total analysis: the package window with the settings of the analysis, its run beside the window's
// thread with a progress bar and a stop button, and the ways of putting measures into the building.

#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

#include "measures/analysis_state.h"
#include "measures/measure_application.h"
#include "project/project.h"
#include "ui/measures/total_analysis/apply_measures.h"
#include "ui/measures/total_analysis/measure_state_dialog.h"
#include "ui/measures/total_analysis/package_window.h"
#include "ui/measures/total_analysis/template_measures_dialog.h"

class Messages;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QThread;
class ZoneBar;

/// The estimate of an analysis of `countText` measures at 1.35 s a simulation: its label and the number
/// of simulations. `stepping`: from the most to the least profitable; otherwise every combination.
struct AnalysisTime {
    QString text;
    std::int16_t simulations = 0;
};
AnalysisTime CheckAnalyseTime(const QString& countText, bool stepping);

/// Keeps the stored steps that the present stop rules pass, the heating steps taken last moved up behind
/// the ordinary ones. Gives the number of steps kept.
int reassessSteps(const TotalAnalysClass& package, AnalysisState& state);

/// The project's measure package with its analysis. The measures, settings and results are the window's
/// own until OK gives the package back to the project.
class TotalAnalysisWindow : public MeasurePackageWindow {
public:
    /// Opens the result window over the last analysis.
    using ResultWindow = std::function<void(TotalAnalysisWindow&)>;

    TotalAnalysisWindow(Workspace& workspace, Services services, ResultWindow results, QWidget* parent);
    ~TotalAnalysisWindow() override;

    /// The results of the package's last analysis, which the package keeps when the window closes.
    const AnalysisState& state() const;
    bool isRunning() const { return thread_ != nullptr; }
    bool wasStopped() const { return stopped_; }
    std::int16_t ResultStepCount() const { return ResultStepCount_; }
    /// The building that the last analysis started from, if one ran while the window was open.
    const std::optional<Project>& analysedBuilding() const { return before_; }

    void analyse();
    void reassess();
    void stop();
    /// Puts the measure of the list's current row into the building; `andClose` also closes the window.
    void putIntoBuilding(int place, bool andClose);

    void accept() override;
    void reject() override;
    /// The measure list begins or ends putting its measures in a new order.
    void sortingChanged(bool sorting) {
        sorting_ = sorting;
        if (auto* edit = findChild<QMenu*>("MNUEdit")) edit->menuAction()->setEnabled(!sorting);
        refresh();
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideSettingFrames() override;

private:
    struct Job;
    struct Progress;

    QWidget* settings();
    QWidget* options();
    QWidget* runPanel();
    void addErrorMenu();
    void addReportMenus();
    void showOptions();
    /// Asks for a co-run description file to analyse.
    void chooseCoRunFile();
    /// Closes the result window of the last run.
    void closeResults();
    void showProgress(const Progress& progress);
    /// The zones of the co-run's simulation under way, as a share of the whole analysis beyond the main bar.
    void showZones(float share);
    void showHeatMissing(bool missing, bool negativeRadiators);
    void finishRun();
    void finishResults();
    /// Fills `table` with `rows`; `fit`: its columns then follow their contents.
    void showRows(QTableWidget* table, const std::vector<ResultRow>& rows, bool fit = true);
    void showStep(int row);
    /// The run panel over the measures and the settings, or the two of them again.
    void showRunPanel(bool shown);
    /// The menus out of use while an analysis runs, all but the stop at an error.
    void holdMenus(bool held);
    MeasureSources sources() const;

    ResultWindow results_;
    std::shared_ptr<Job> job_;
    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stopFlag_ = std::make_shared<std::atomic<bool>>(false);
    std::optional<Project> before_;
    bool stopped_ = false;
    bool closeAfterRun_ = false;
    bool sortAfter_ = false;
    bool stepping_ = true;
    bool sorting_ = false;  ///< the measure list is in its sort mode
    std::int16_t ResultStepCount_ = 0;
    QElapsedTimer columnsFitted_;  ///< since the columns last followed the rows of the run
    std::array<bool, 4> stopRule_{};

    QStackedWidget* pages_ = nullptr;
    QProgressBar* bar_ = nullptr;
    ZoneBar* zoneBar_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* heatMissing_ = nullptr;
    QTableWidget* chosenTable_ = nullptr;
    QTableWidget* triedTable_ = nullptr;
    QMenu* errorMenu_ = nullptr;
    QWidget* options_ = nullptr;  ///< the analysis options, shown on request
};
/// Measures of a package put into the building, from the main window's menu.
void addTemplateMeasures(QWidget* parent, Workspace& workspace);
