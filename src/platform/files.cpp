#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/error.h"

namespace {

[[noreturn]] void fail(const QFileDevice& file) {
    throw FileError(QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString());
}

}  // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(file);
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError) fail(file);
    return contents;
}

void writeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        fail(file);
}
