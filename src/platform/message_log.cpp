/*
 * Appends the toolkit's messages to a log file, opening and closing the file for each one, until
 * it has reached its largest size.
 */
#include "platform/message_log.h"

#include <QFile>
#include <QMutex>
#include <QtGlobal>

#include <cstdio>

#include "platform/paths.h"

namespace {

QMutex logLock;
QString logPath;
constexpr qint64 largestLog = 1 << 20;  // a start that says more than a megabyte says nothing new

void toLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
    {
        QMutexLocker locked(&logLock);
        QFile log(logPath);
        if (log.open(QIODevice::Append | QIODevice::Text) && log.size() < largestLog)
            log.write((message + '\n').toUtf8());
    }
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

QString messageLogPath() { return ProgramTempFolder() + "/messages.log"; }

void sendMessagesToLog() {
    // The path is set and the old log removed before the handler goes in, since toLog may run at
    // once, on any thread.
    logPath = messageLogPath();
    QFile::remove(logPath);
    qInstallMessageHandler(toLog);
}
