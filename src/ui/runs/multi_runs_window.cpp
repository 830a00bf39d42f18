#include "ui/runs/multi_runs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/variant_workbook.h"
#include "platform/error.h"
#include "platform/threads.h"
#include "project/project.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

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
    progress_ = new QProgressBar;
    progress_->setRange(0, 1);
    progress_->setValue(0);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Strings(30628)), 0, 0);  // Name of the workbook
    grid->addWidget(path_, 0, 1, 1, 5);
    grid->addWidget(create, 1, 1);
    grid->addWidget(new QLabel(Strings(30629)), 2, 0);  // Start column
    grid->addWidget(first_, 2, 1);
    grid->addWidget(new QLabel(Strings(30630)), 2, 2);  // End column
    grid->addWidget(last_, 2, 3);
    grid->addWidget(run_, 2, 4);
    grid->addWidget(total_, 3, 0);
    grid->addWidget(day_, 4, 0);
    grid->addWidget(night_, 5, 0);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progress_);
    layout->addWidget(notes_, 1);

    connect(create, &QPushButton::clicked, this, [this] { this->create(); });
    connect(run_, &QPushButton::clicked, this, [this] { run(); });
    showWorkbook = [this](const QString& path) { openWithDesktop(this, path); };
}

MultiRunsWindow::~MultiRunsWindow() {
    // A run under way stops, and writes nothing, before the window goes.
    *stop_ = true;
    if (worker_.joinable()) worker_.join();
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
    progress_->setRange(0, 0);
    // The workbook is read, calculated and written on a thread of the window's own, which the window waits
    // for when it goes; the window stays responsive.
    if (worker_.joinable()) worker_.join();
    const QPointer<MultiRunsWindow> window = this;
    *stop_ = false;
    const auto stop = stop_;
    request.progress = [window](int done, int total) {
        QMetaObject::invokeMethod(
            qApp,
            [window, done, total] {
                if (!window) return;
                window->progress_->setRange(0, total);
                window->progress_->setValue(done);
            },
            Qt::QueuedConnection);
    };
    const Project project = workspace_.project();
    const WhichProject started = workspace_.whichProject();
    const ClimateClass climate = workspace_.climate();
    const QPointer<QWidget> main = parentWidget();
    const QString title = windowTitle();
    worker_ = std::thread([window, main, title, request, project, climate, stop, started]() mutable {
        runBelowNormalPriority();
        request.stop = stop.get();
        auto outcome = std::make_shared<VariantWorkbookOutcome>();
        QString failure;
        try {
            *outcome = runVariantWorkbook(request, project, climate);
        } catch (const Error& error) {
            failure = error.message();
        }
        QMetaObject::invokeMethod(
            qApp,
            [window, main, title, request, outcome, failure, started] {
                if (window) {
                    window->finish(request.path, *outcome, failure, started);
                } else if (main && main->isVisible() && outcome->variants > 0) {
                    // The window went with New or Open after the calculation: results that the workbook could
                    // not take are not dropped without a word. At the program's end the main window is gone
                    // or hidden, and nothing is written after.
                    QString reason;
                    keepResults(main, title, request.path, *outcome, reason);
                }
            },
            Qt::QueuedConnection);
    });
}

QString MultiRunsWindow::keepResults(const QString& path, const VariantWorkbookOutcome& outcome) {
    QString reason;
    const QString target = keepResults(this, windowTitle(), path, outcome, reason);
    if (target.isEmpty()) notes_->addItem(reason);
    return target;
}

QString MultiRunsWindow::keepResults(QWidget* parent, const QString& title, const QString& path,
                                     const VariantWorkbookOutcome& outcome, QString& reason) {
    // Results that the workbook cannot take are not dropped before the user has had a chance of another name.
    QString target = path;
    reason = outcome.unsaved;
    const QFileInfo file(path);
    const QString proposal = file.absolutePath() + "/" + file.completeBaseName() + " 2.xlsx";
    while (!reason.isEmpty()) {
        Prompts prompts(parent, title);
        prompts.warn(reason);
        target = prompts.fileToSave(proposal, Strings(17091) + " (*.xlsx)", "xlsx", true);  // Workbooks
        if (target.isEmpty()) return {};
        try {
            saveVariantResults(path, outcome.results, target);
            reason.clear();
        } catch (const Error& error) {
            reason = error.message();
        }
    }
    return target;
}

void MultiRunsWindow::finish(const QString& path, const VariantWorkbookOutcome& outcome,
                             const QString& failure, const WhichProject& started) {
    if (failure.isEmpty()) {
        notes_->addItem(QString("%1: %2").arg(QDir::toNativeSeparators(path)).arg(outcome.variants));
        notes_->addItems(outcome.notes);
    } else {
        notes_->addItem(failure);
    }
    if (outcome.variants > 0)
        if (const QString saved = keepResults(path, outcome); !saved.isEmpty()) {
            if (saved != path) notes_->addItem(QDir::toNativeSeparators(saved));
            // The filled workbook is shown as the spreadsheet program would leave it after the run.
            if (showWorkbook) showWorkbook(saved);
        }
    // The project the run began from takes the last variant; another project, or this one changed in the
    // meantime, is not written over.
    if (outcome.lastVariant && workspace_.whichProject() == started)
        workspace_.commit(*outcome.lastVariant, "Multiruns");
    else if (outcome.lastVariant)
        notes_->addItem(Strings(21300));  // the open project changed meanwhile
    run_->setEnabled(true);
    progress_->setRange(0, 1);
    progress_->setValue(1);
}
