#include "exchange/zip_package.h"

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>

#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"

const QByteArray* ZipPackage::find(const QString& name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return &entry.contents;
    return nullptr;
}

void ZipPackage::put(const QString& name, const QByteArray& contents) {
    for (Entry& entry : entries)
        if (entry.name == name) {
            entry.contents = contents;
            return;
        }
    entries.append({name, contents});
}

ZipPackage readZipPackage(const QString& path) { return readZipPackage(readFile(path), path); }

ZipPackage readZipPackage(const QByteArray& bytes, const QString& name) {
    const FileError unreadable(Strings(17095).arg(name));  // could not be read as a workbook or a document
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) throw unreadable;
    ZipPackage package;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        QuaZipFile file(&zip);
        if (!zip.getCurrentFileInfo(&info) || !file.open(QIODevice::ReadOnly)) throw unreadable;
        ZipPackage::Entry entry{info.name, file.readAll()};
        file.close();
        // A damaged file inflates to something else, or to less.
        if (file.getZipError() != UNZ_OK || quint64(entry.contents.size()) != info.uncompressedSize ||
            QuaCrc32().calculate(entry.contents) != info.crc)
            throw unreadable;
        package.entries.append(std::move(entry));
    }
    if (zip.getZipError() != UNZ_OK) throw unreadable;
    return package;
}

void writeZipPackage(const QString& path, const ZipPackage& package) {
    const FileError failure(Strings(17096).arg(path));  // could not be written
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) throw failure;
        for (const ZipPackage::Entry& entry : package.entries) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name)) ||
                file.write(entry.contents) != entry.contents.size())
                throw failure;
            file.close();
            if (file.getZipError() != ZIP_OK) throw failure;
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK) throw failure;
    }
    writeFile(path, bytes);
}
