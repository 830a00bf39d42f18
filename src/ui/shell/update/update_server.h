#pragma once

#include <QList>
#include <QUrl>

#include "platform/error.h"
#include "ui/shell/update/version.h"

/// Both are empty until somebody sets them, and then nothing is fetched or offered. The registry holds them.
struct WebAddresses {
    QString updateServer;  ///< the folder above "Program"
    QString homePage;
    bool operator==(const WebAddresses&) const = default;
};
WebAddresses webAddresses();
void storeWebAddresses(const WebAddresses& addresses);

/// Throws an Error unless the address is empty, "https:" or a folder ("file:"). Over a line that others can
/// alter, an installer's checksum would prove nothing.
void checkUpdateServer(const QString& address);

struct OfferedVersion {
    QString text;       ///< as the server names it
    QString installer;  ///< its file on the server
};

struct UpdateInformation {
    Version newest;
    QString date;  ///< of the newest version
    QList<OfferedVersion> offered;
};

struct UpdateLogRecord {
    QString version;
    QString date;
    QString action;
};

/// The first line of the update log as the window shows it: the Swedish letters that came in UTF-8 mended,
/// and every sign that is not a letter, digit or one of the log's own given as its three-digit code (":"
/// "058").
QString readableLog(const QByteArray& line);

/// A file that could not be fetched from the update server.
class DownloadFailed : public Error {
public:
    using Error::Error;
};

/// Where new versions are announced and fetched. Failures are thrown as an Error, a DownloadFailed for a
/// file that could not be fetched.
class UpdateServer {
public:
    /// `year` names the folder of the versions on the server, and the installer.
    explicit UpdateServer(const QString& address, int year = runningVersion.year);

    UpdateInformation information() const;
    /// Empty when there is none to be had.
    QList<UpdateLogRecord> log() const;

    /// Fetches an installer, checks it against the SHA-256 in "<name>.sha256" beside it, and gives its local
    /// path. One that fails the check never reaches the disk.
    QString fetchInstaller(const QString& name) const;
    /// The installer of the newest version of `year`.
    static QString newestInstaller(int year = runningVersion.year);

private:
    QUrl addressOf(const QString& name) const;
    QByteArray fetch(const QString& name) const;

    QString address_;
    int year_;
};
