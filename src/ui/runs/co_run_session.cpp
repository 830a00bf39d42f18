#include "ui/runs/co_run_session.h"

#include <QDateTime>
#include <QThread>

#include "climate/climate_folders.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "project/library/libraries.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/distribution/energy_distribution_window.h"
#include "ui/runs/co_run_editor.h"
#include "ui/runs/co_run_result_window.h"

CoRunSession& CoRunSession::of(QWidget& mainWindow, Workspace& workspace) {
    // The session has no meta-object of its own, so it is told from the window's other children by its type.
    for (QObject* child : mainWindow.children())
        if (auto* session = dynamic_cast<CoRunSession*>(child)) return *session;
    return *new CoRunSession(mainWindow, workspace);
}

CoRunSession::CoRunSession(QWidget& mainWindow, Workspace& workspace)
    : QObject(&mainWindow), mainWindow_(mainWindow), workspace_(workspace) {}

FileType CoRunSession::layoutFiles() {
    // co-run layout, or all files
    return {"QH5 " + Strings(7489) + " (*.qhs);;" + Strings(7490) + " (*)", "qhs"};
}

CoRunEditor* CoRunSession::open(bool runAtOk, std::function<void()> then) {
    // One editor of each kind beside the main window.
    const CoRunEditor::Mode mode = runAtOk ? CoRunEditor::Mode::RunAtOk : CoRunEditor::Mode::ZoneByZone;
    return openBeside<CoRunEditor>(
        &mainWindow_, [this, mode] { return new CoRunEditor(*this, mode, &mainWindow_); },
        [this, then = std::move(then)](CoRunEditor& editor) {
            layout = editor.draft();
            then();
        },
        [mode](const CoRunEditor& open) { return open.mode() == mode; });
}

void CoRunSession::edit() {
    if (!askSaveChanges()) return;
    open(true, [this] { run(layout); });
}

void CoRunSession::editZoneByZone() {
    open(false, [] {});
}

void CoRunSession::loadLayout() {
    closeEnergyDistributions(&mainWindow_);
    FileChoice(&mainWindow_, workspace_.settings().folders, layoutFiles(), Strings(7491))  // Load a layout
        .load([this](const QString& path) {
            if (!readLayout(path)) edit();  // after the save question, the editor shows what was read
        });
}

bool CoRunSession::readLayout(const QString& path) {
    if (auto* editor = windowBeside<CoRunEditor>(&mainWindow_, [](const CoRunEditor& open) {
            return open.mode() == CoRunEditor::Mode::RunAtOk;
        })) {
        editor->loadFrom(path);
        return true;
    }
    layout = ReadCoRunLayout(path, layout);
    return false;
}

void CoRunSession::saveLayout() {
    closeEnergyDistributions(&mainWindow_);
    FileChoice(&mainWindow_, workspace_.settings().folders, layoutFiles(), Strings(7487))  // Save the layout
        .save([this](const QString& path) { WriteCoRunLayout(layout, path); });
}

CoRunInputs CoRunSession::inputs() const {
    return {.catalogue = workspace_.libraries().EnergyCatalogue,
            .climateFolders = climateFolders(workspace_.settings().folders),
            .options = {.Pl_ShowStoredHeat = workspace_.settings().results.Pl_ShowStoredHeat}};
}

void CoRunSession::runInResults() {
    if (running_ || !showInResults || !askSaveChanges()) return;
    toResults_ = true;
    run(layout);
}

CoRunSession::~CoRunSession() {
    // A co-run under way finishes before the program goes; it writes nothing but its log.
    if (thread_) thread_->wait();
}

void CoRunSession::run(const CoRunLayout& edited) {
    if (running_) {
        // The edit is kept, to be run once this one has finished.
        Prompts(&mainWindow_, Strings(23307)).inform(Strings(23322));  // A co-run is running
        return;
    }
    running_ = true;
    started_ = edited;
    workspace_.settings().coRun.Batch_minne = true;
    // The log holds nothing, so a temporary folder that cannot be made stops no co-run.
    try {
        makeFolder(ProgramTempFolder());
        log_.setFileName(resolvePath(ProgramTempFolder(), "QH5_Multi.log"));
        log_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    } catch (const std::exception&) {
    }
    auto ran = std::make_shared<CoRunLayout>(edited);
    auto combined = std::make_shared<std::optional<CoRunResult>>();
    auto failure = std::make_shared<QString>();
    // The thread works on copies, so that the windows may go on changing the libraries and settings.
    const auto catalogue = std::make_shared<const PrimEnergyData>(workspace_.libraries().EnergyCatalogue);
    const CoRunInputs given = inputs();
    const QDateTime start = QDateTime::currentDateTime();
    // What the run tells as it goes, such as a zone in another climate, is shown at once, while it goes on.
    const auto tell = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { tellInTurn(text); }, Qt::QueuedConnection);
    };
    QThread* thread = QThread::create([=, calculate = calculation] {
        try {
            const CoRunInputs zoneInputs{.catalogue = *catalogue,
                                         .climateFolders = given.climateFolders,
                                         .options = given.options,
                                         .tell = tell};
            *combined = calculate(*ran, zoneInputs, start);
        } catch (const std::exception& error) {
            *failure = QString::fromUtf8(error.what());
        }
    });
    mainWindow_.setCursor(Qt::BusyCursor);
    connect(thread, &QThread::finished, this, [=, this] {
        mainWindow_.unsetCursor();
        finish(*ran, std::move(*combined), *failure);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread_ = thread;
    thread->start();
}

void CoRunSession::tellInTurn(const QString& text) {
    // A message that comes while another is shown waits for it, so that the boxes stand one at a time.
    untold_ << text;
    if (std::exchange(telling_, true)) return;
    while (!untold_.isEmpty())
        Prompts(&mainWindow_, Strings(23307)).withoutIcon().warn(untold_.takeFirst());  // Co-run of files
    telling_ = false;
}

void CoRunSession::keepRan(const CoRunLayout& ran) {
    // A layout edited, loaded or started afresh while the run went on is newer: it stays.
    if (layout == started_) layout = ran;
}

void CoRunSession::finish(CoRunLayout ran, std::optional<CoRunResult> combined, const QString& failure) {
    running_ = false;
    const bool toResults = std::exchange(toResults_, false);
    log_.close();
    if (!combined) {
        Prompts(&mainWindow_, Strings(23307)).warn(failure);  // Co-run of files
        return;
    }
    // Not the same climate file, in a plain box.
    for (const QString& warning : combined->warnings)
        Prompts(&mainWindow_, Strings(23307)).withoutIcon().warn(warning);
    if (toResults) {
        // The results window's run writes a stamp as a number's text, with the blank of its sign.
        for (int t = 1; t <= ran.timeZones(); ++t)
            for (int a = 1; a <= ran.areaZones(); ++a)
                if (QString& stamp = ran.entry(t, a).FileId; stamp != Strings(2470)) stamp.prepend(' ');
        keepRan(ran);
        showInResults(ran, *combined);
        return;
    }
    keepRan(ran);  // with the zones' change stamps
    // The zones ran in projects of their own, so the open project, its recent files and the main window
    // with its menus and figures tick stay as they were: nothing is hidden while the results show, and
    // closing them, or starting a new co-run from them, gives nothing back and loads no zone file. The
    // results window hands its own building to its printouts, so no mode tells them a co-run is shown.
    result = std::move(combined);
    // The results of an earlier co-run give way to these.
    if (auto* earlier = windowBeside<CoRunResultWindow>(&mainWindow_)) earlier->close();
    showBeside<CoRunResultWindow>(&mainWindow_,
                                  [this] { return new CoRunResultWindow(*this, &mainWindow_); });
}
