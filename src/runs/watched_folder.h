#pragma once

// The unattended calculation station: project files dropped into a watched folder are read, each into a
// project of its own, calculated side by side, and moved to a dated folder; a file that cannot be read or
// calculated goes to a folder of failures, with the reason in the log. The open project never changes.

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "project/project.h"

struct ClimateClass;
struct Run;

/// The log line of a handled file: "Calcylation User=7 Time 2026-12-29 01:02:03 File:a.qh5 Result:Passed".
QString watchedLogLine(const QString& user, const QDateTime& time, const QString& fileName,
                       const QString& result);

/// Where a finished file goes: out + "/OUTQH5_" + the date + "/" + the stamp "yyyyMMddHHmmss" + "_" + its
/// name.
QString finishedPath(const QString& outFolder, const QDateTime& start, const QString& fileName);
/// Where a failed one goes: out + "/FAILEDQH5_" + the date, under the same name.
QString failedPath(const QString& outFolder, const QDateTime& start, const QString& fileName);

/// Moves a file, making the folder it goes to. Gives the reason when it cannot.
QString moveFile(const QString& from, const QString& to);

/// What handling one file needs.
struct WatchedFolderServices {
    std::function<Project(const QString& path)> read;               ///< throws an Error
    std::function<ClimateClass(const Project& project)> climateOf;  ///< throws an Error
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

/// What became of one file; the result is "Passed" or the reason it failed.
struct WatchedFile {
    QString name;
    QString result;
    bool passed = false;
    QString movedTo;  ///< empty when it could not be moved
};

/// Reads, calculates and moves the files `names` of `inFolder`, side by side. Safe on any thread. Once
/// `stop` is set, the files not yet calculated stay where they are, with an empty result.
std::vector<WatchedFile> handleWatchedFiles(const QString& inFolder, const QString& outFolder,
                                            const QStringList& names, const WatchedFolderServices& services,
                                            int threads = 0, const std::atomic<bool>* stop = nullptr);

/// Watches the in-folder while it is started. A file is taken when its size has stayed the same since the
/// folder last changed and a moment more; the work runs on other threads and the log comes back on this one.
class WatchedFolder {
public:
    explicit WatchedFolder(WatchedFolderServices services);
    ~WatchedFolder();
    WatchedFolder(const WatchedFolder&) = delete;
    WatchedFolder& operator=(const WatchedFolder&) = delete;

    void start(const QString& inFolder, const QString& outFolder);
    void stop();
    bool running() const { return running_; }
    bool busy() const { return busy_; }

    QString user = "1";
    int settleMilliseconds = 1000;  ///< a file must keep its size this long
    std::function<void(const WatchedFile& file, const QString& line)> onLog;
    std::function<void()> onStateChanged;  ///< running, busy or idle changed

private:
    void look();
    void finished(const std::vector<WatchedFile>& files);

    WatchedFolderServices services_;
    QFileSystemWatcher watcher_;
    QObject context_;
    QString in_;
    QString out_;
    bool running_ = false;
    bool busy_ = false;
    QMap<QString, qint64> sizes_;  ///< last seen sizes of files that wait to settle
    QSet<QString> failedHere_;     ///< files that could not be moved: left alone
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    /// Set as the watcher goes: the batch under way stops.
    std::shared_ptr<std::atomic<bool>> ending_ = std::make_shared<std::atomic<bool>>(false);
    std::thread worker_;  ///< the batch under way, or the one that last ended
};
