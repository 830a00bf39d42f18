#include "exchange/zip_package.h"

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDir>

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
    // %1 unpacks to more than %2 MB
    const FileError tooLarge(
        Strings(20300).arg(QDir::toNativeSeparators(name)).arg(mostUnpackedBytes / 1'000'000));
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) throw unreadable;
    ZipPackage package;
    qint64 room = mostUnpackedBytes;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        QuaZipFile file(&zip);
        if (!zip.getCurrentFileInfo(&info)) throw unreadable;
        // A part gets room for what it says it holds, and no more: one that says more than the package has
        // left is refused before it is unpacked, and one that unpacks to more than it says is damaged.
        if (info.uncompressedSize > quint64(room)) throw tooLarge;
        if (!file.open(QIODevice::ReadOnly)) throw unreadable;
        const auto declared = qint64(info.uncompressedSize);
        ZipPackage::Entry entry{info.name, file.read(declared + 1)};
        file.close();
        // A damaged file inflates to something else, or to less.
        if (file.getZipError() != UNZ_OK || entry.contents.size() != declared ||
            QuaCrc32().calculate(entry.contents) != info.crc)
            throw unreadable;
        room -= declared;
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
