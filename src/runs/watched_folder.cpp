/*
 * Takes .qh5 files from a folder once two successive looks find the same size, calculates them as
 * a batch and moves each to a dated folder. Watcher signals and a timer lead to look(), which
 * hands the settled names to handleWatchedFiles() on a worker thread; the outcome is queued back
 * to the thread of context_, where finished() logs it and looks again. busy_ keeps this to one
 * batch at a time. The worker gets copies of the folders and services and shares two atomic flags,
 * so the other members need no lock.
 */
#include "runs/watched_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "climate/climate.h"
#include "core/side_by_side.h"
#include "engine/calculate.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/threads.h"

QString watchedLogLine(const QString& user, const QDateTime& time, const QString& fileName,
                       const QString& result) {
    // The general date: the short date and the time with its seconds.
    return "Calcylation User=" + user + " Time " + QLocale().toString(time.date(), QLocale::ShortFormat) +
           ' ' + time.time().toString("HH:mm:ss") + " File:" + fileName + " Result:" + result;
}

// The stamp is when handling of the file began, so a name dropped again in a later second gets a
// path of its own.
QString finishedPath(const QString& outFolder, const QDateTime& start, const QString& fileName) {
    return outFolder + "/OUTQH5_" + start.toString("yyyyMMdd") + "/" + start.toString("yyyyMMddHHmmss") +
           "_" + fileName;
}

QString failedPath(const QString& outFolder, const QDateTime& start, const QString& fileName) {
    return outFolder + "/FAILEDQH5_" + start.toString("yyyyMMdd") + "/" + start.toString("yyyyMMddHHmmss") +
           "_" + fileName;
}

// An empty return means success. mkpath also succeeds for a folder that is already there, so later
// files of the day pass straight through.
QString moveFile(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return fileFaultMessage(FileFault::FolderUnmade, QFileInfo(to).absolutePath());
    if (QFile::exists(to)) return fileFaultMessage(FileFault::Exists, to);
    QFile file(from);
    if (!file.rename(to)) return fileFaultMessage(FileFault::Unmovable, from, file.errorString());
    return {};
}

std::vector<WatchedFile> handleWatchedFiles(const QString& inFolder, const QString& outFolder,
                                            const QStringList& names, const WatchedFolderServices& services,
                                            int threads, const std::atomic<bool>* stop) {
    // One slot per name, made beforehand: each job writes its own element, so the jobs need no
    // lock.
    std::vector<WatchedFile> files(static_cast<std::size_t>(names.size()));
    const auto stopped = [stop] { return stop && stop->load(); };
    forEachSideBySide(static_cast<int>(names.size()), threads, [&](int i) {
        WatchedFile& file = files[static_cast<std::size_t>(i)];
        file.name = names[i];
        // A stop leaves the files not yet done where they are, to be taken at the next start.
        if (stopped()) return;
        const QString path = inFolder + "/" + file.name;
        // Taken once, so the folder's date and the file's stamp agree even when the calculation
        // runs past midnight.
        const QDateTime start = services.now();
        try {
            const Project project = services.read(path);
            const ClimateClass climate = services.climateOf(project);
            // Only whether the year goes through is logged, so the balance is not closed.
            calculate(project, climate, {.mode = RunMode::Automatic, .cancelled = stopped});
            file.passed = true;
            file.result = "Passed";
        } catch (const RunCancelled&) {
            // Leaves before the move, so a file broken off stays in the in-folder with an empty
            // result.
            return;
        } catch (const std::exception& error) {
            file.result = "Failed: " + QString::fromUtf8(error.what());
        }
        const QString to =
            file.passed ? finishedPath(outFolder, start, file.name) : failedPath(outFolder, start, file.name);
        const QString moved = moveFile(path, to);
        // A failed move does not change passed: the result then reads "Passed (reason)", and the
        // empty movedTo is what finished() goes by.
        if (moved.isEmpty())
            file.movedTo = to;
        else
            file.result += " (" + moved + ")";
    });
    return files;
}

WatchedFolder::WatchedFolder(WatchedFolderServices services) : services_(std::move(services)) {
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &context_, [this] { look(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &context_, [this] { look(); });
}

WatchedFolder::~WatchedFolder() {
    // Its own batch stops and is waited for; the other jobs' threads are none of its business.
    *alive_ = false;
    *ending_ = true;
    // Must come before the members go: the worker still uses context_, and destroying a joinable
    // std::thread ends the program.
    if (worker_.joinable()) worker_.join();
}

void WatchedFolder::start(const QString& inFolder, const QString& outFolder) {
    stop();
    in_ = QDir::cleanPath(inFolder);
    out_ = QDir::cleanPath(outFolder);
    running_ = true;
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    watcher_.addPath(in_);
    if (onStateChanged) onStateChanged();
    // Files already lying in the folder cause no change signal, so they are looked for at once.
    look();
}

// Ends the taking of new files but not a batch under way, which still moves its files and reports
// through finished().
void WatchedFolder::stop() {
    running_ = false;
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    sizes_.clear();
    if (onStateChanged) onStateChanged();
}

void WatchedFolder::look() {
    // Changes during a batch are passed over here; finished() makes up for them with a look of its
    // own.
    if (!running_ || busy_) return;
    QStringList settled;
    bool waiting = false;
    const QFileInfoList found = QDir(in_).entryInfoList({"*.qh5"}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : found) {
        const QString name = info.fileName();
        if (failedHere_.contains(name)) continue;
        const auto seen = sizes_.find(name);
        // A file first seen with 4096 bytes is noted; at 4096 on the next look it is taken, at
        // 8192 the new size is noted and it waits again. An empty file keeps waiting.
        if (seen != sizes_.end() && *seen == info.size() && info.size() > 0) {
            settled << name;
            sizes_.erase(seen);
            watcher_.removePath(info.absoluteFilePath());
        } else {
            sizes_[name] = info.size();
            watcher_.addPath(info.absoluteFilePath());
            waiting = true;
        }
    }
    // A file that is still being written keeps changing, and each change looks again; the one look after the
    // settling time takes it once it stands still.
    if (waiting) QTimer::singleShot(settleMilliseconds, &context_, [this] { look(); });
    if (settled.isEmpty()) return;
    busy_ = true;
    if (onStateChanged) onStateChanged();
    const auto alive = alive_;
    const auto ending = ending_;
    // busy_ is clear, so finished() has run and the old thread has nothing left but to return.
    // Assigning over a joinable thread would end the program.
    if (worker_.joinable()) worker_.join();  // the batch before, which has told its end
    // Folders are captured by value, so a start() with other folders does not redirect a batch
    // under way.
    worker_ = std::thread([this, alive, ending, settled, in = in_, out = out_, services = services_] {
        runBelowNormalPriority();
        const std::vector<WatchedFile> files =
            handleWatchedFiles(in, out, settled, services, 0, ending.get());
        if (!*alive) return;
        QMetaObject::invokeMethod(
            &context_,
            [this, alive, files] {
                if (*alive) finished(files);
            },
            Qt::QueuedConnection);
    });
}

void WatchedFolder::finished(const std::vector<WatchedFile>& files) {
    busy_ = false;
    for (const WatchedFile& file : files) {
        // Still in the in-folder, the file would otherwise settle and be calculated again after
        // every batch.
        if (file.movedTo.isEmpty()) failedHere_.insert(file.name);
        if (onLog) onLog(file, watchedLogLine(user, services_.now(), file.name, file.result));
    }
    if (onStateChanged) onStateChanged();
    // Works only after busy_ is cleared above, since look() returns at once while it is set.
    look();
}
