#include "ui/runs/multi_runs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/variant_workbook.h"
#include "platform/error.h"
#include "platform/threads.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/runs/series_runner.h"

MultiRunsWindow::MultiRunsWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setWindowTitle(Strings(30624));  // Multi runs
    setObjectName("Multiruns");
    path_ = new QLineEdit(QDir::homePath() + "/Varianter.xlsx");
    path_->setMinimumWidth(360);
    auto* create = new QPushButton(Strings(30625));  // Create
    first_ = new QLineEdit("B");
    last_ = new QLineEdit("B");
    for (QLineEdit* box : {first_, last_}) box->setMaximumWidth(60);
    run_ = new QPushButton(Strings(30626));  // Run
    total_ = new QCheckBox(Strings(30627));  // Total
    day_ = new QCheckBox(Strings(23216));    // Day
    night_ = new QCheckBox(Strings(23217));  // Night
    total_->setChecked(true);
    notes_ = new QListWidget;
    notes_->setMinimumHeight(90);
    runner_ = new SeriesRunner(this, Strings(32631));  // Stop

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Strings(30628)), 0, 0);  // Name of the workbook
    grid->addWidget(path_, 0, 1, 1, 5);
    grid->addWidget(create, 1, 1);
    grid->addWidget(new QLabel(Strings(30629)), 2, 0);  // Start column
    grid->addWidget(first_, 2, 1);
    grid->addWidget(new QLabel(Strings(30630)), 2, 2);  // End column
    grid->addWidget(last_, 2, 3);
    grid->addWidget(run_, 2, 4);
    grid->addWidget(runner_->stopButton(), 2, 5);
    grid->addWidget(total_, 3, 0);
    grid->addWidget(day_, 4, 0);
    grid->addWidget(night_, 5, 0);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(runner_->progress());
    layout->addWidget(notes_, 1);

    connect(create, &QPushButton::clicked, this, [this] { this->create(); });
    connect(run_, &QPushButton::clicked, this, [this] { run(); });
    connect(runner_->stopButton(), &QPushButton::clicked, this, [this] { *stop_ = true; });
}

MultiRunsWindow::~MultiRunsWindow() {
    *stop_ = true;
    delete runner_;
}

bool MultiRunsWindow::busy() const { return !run_->isEnabled(); }

void MultiRunsWindow::create() {
    const BusyCursor busy;
    // The log tells of the latest command alone, so that its first line names the workbook in hand.
    notes_->clear();
    try {
        prepareVariantWorkbook(path_->text(), workspace_.project(), DayType::Workday);
        notes_->addItem(QDir::toNativeSeparators(path_->text()) + ": " + inputSheetName);
    } catch (const Error& error) {
        Prompts(this, windowTitle()).warn(error.message());
    }
}

void MultiRunsWindow::run() {
    if (busy()) return;
    VariantWorkbookRun request{
        .path = path_->text(), .firstColumn = first_->text(), .lastColumn = last_->text()};
    request.outputs.clear();
    if (day_->isChecked()) request.outputs << OutputKind::Day;
    if (night_->isChecked()) request.outputs << OutputKind::Night;
    if (total_->isChecked()) request.outputs << OutputKind::Total;
    request.units = workspace_.settings().bars;
    run_->setEnabled(false);
    notes_->clear();
    runner_->stopButton()->setEnabled(true);
    runner_->progress()->setRange(0, 0);
    // The workbook is read, calculated and written on another thread; the window stays responsive.
    const QPointer<MultiRunsWindow> window = this;
    *stop_ = false;
    const auto stop = stop_;
    request.progress = [window](int done, int total) {
        QMetaObject::invokeMethod(
            qApp,
            [window, done, total] {
                if (!window) return;
                window->runner_->progress()->setRange(0, total);
                window->runner_->progress()->setValue(done);
            },
            Qt::QueuedConnection);
    };
    const Project project = workspace_.project();
    const ClimateClass climate = workspace_.climate();
    QThreadPool::globalInstance()->start([window, request, project, climate, stop]() mutable {
        runBelowNormalPriority();
        request.stop = stop.get();
        QStringList lines;
        std::shared_ptr<const Project> last;
        try {
            const VariantWorkbookOutcome outcome = runVariantWorkbook(request, project, climate);
            lines = outcome.notes;
            lines.prepend(
                QString("%1: %2").arg(QDir::toNativeSeparators(request.path)).arg(outcome.variants));
            last = outcome.lastVariant;
        } catch (const Error& error) {
            lines << error.message();
        }
        QMetaObject::invokeMethod(
            qApp,
            [window, lines, last, project] {
                if (!window) return;
                window->notes_->addItems(lines);
                // The open project takes the last variant, unless another project or a change came in the
                // meantime: that is not written over.
                if (last && window->workspace_.project() == project)
                    window->workspace_.commit(*last, "Multiruns");
                else if (last)
                    window->notes_->addItem(Strings(21300));  // the open project changed meanwhile
                window->run_->setEnabled(true);
                window->runner_->stopButton()->setEnabled(false);
                window->runner_->progress()->setRange(0, 1);
                window->runner_->progress()->setValue(1);
            },
            Qt::QueuedConnection);
    });
}
