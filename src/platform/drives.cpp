#include "platform/drives.h"

#include <QDir>
#include <QStorageInfo>

#include "platform/paths.h"

namespace {

QString withSlashes(QString path) { return path.replace('\\', '/'); }

bool namesDrive(const QString& path) { return path.size() >= 2 && path[1] == ':' && path[0].isLetter(); }

}  // namespace

#ifdef Q_OS_WIN

QString reachableFolder(const QString& path) { return withSlashes(path); }

void changeDrive(QChar letter) { QDir::setCurrent(QString(letter) + ':'); }

#else

QString reachableFolder(const QString& path) {
    const QString slashed = withSlashes(path);
    if (namesDrive(slashed)) return '/' + slashed.mid(2).section('/', 0, -1, QString::SectionSkipEmpty);
    if (!slashed.startsWith("//")) return slashed;
    // "//server/share" and what follows it.
    const QStringList parts = slashed.mid(2).split('/');
    if (parts.size() < 2) return slashed;
    const QString share = "//" + parts[0] + '/' + parts[1];
    const QString rest = QStringList(parts.mid(2)).join('/');
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (withSlashes(QString::fromLocal8Bit(volume.device())).compare(share, Qt::CaseInsensitive) != 0)
            continue;
        return rest.isEmpty() ? volume.rootPath() : volume.rootPath() + '/' + rest;
    }
    return slashed;
}

void changeDrive(QChar letter) { (void)letter; }

#endif

bool changeFolder(const QString& path) { return QDir::setCurrent(resolvePath(reachableFolder(path))); }
