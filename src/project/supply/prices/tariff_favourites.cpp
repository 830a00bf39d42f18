#include "project/supply/prices/tariff_favourites.h"

#include <QFile>

#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/supply/prices/tariff_text.h"

namespace {

/// A favourite goes by its first line, an empty one too; a file that cannot be read goes by its file name, so
/// that it can still be removed.
QString nameIn(const QString& path) try {
    return readLines(path).value(0).remove("<Namn>").remove("</>");
} catch (const FileError&) {
    return namePart(path);
}

}  // namespace

TariffFavourites::TariffFavourites(QString folder) : folder_(std::move(folder)) { findFiles(); }

QString TariffFavourites::pathOf(int number) const {
    return resolvePath(folder_, QString("Taxa_Fav_%1.ftx").arg(number, 2, 10, QChar('0')));
}

void TariffFavourites::findFiles() {
    names_.clear();
    paths_.clear();
    for (int number = 1; number <= most; ++number) {
        const QString found = pathOf(number);
        if (!fileExists(found)) continue;
        // One that cannot be moved serves from where it is.
        const QString wanted = pathOf(static_cast<int>(paths_.size()) + 1);
        paths_ << (found != wanted && QFile::rename(found, wanted) ? wanted : found);
        names_ << nameIn(paths_.last());
    }
}

Taxesystem_Class TariffFavourites::load(int index, Taxesystem_Class base) const {
    const QString path = paths_.value(index);
    if (!fileExists(path)) throw FileError(Strings(20011).arg(path));  // Cannot find the file %1
    return LoadTextFile(path, std::move(base));
}

QString TariffFavourites::Favorits_Add(const Taxesystem_Class& tariff) {
    int number = 1;
    while (number <= most && fileExists(pathOf(number))) ++number;
    if (number > most) throw Error(Strings(20010));  // No more than 15
    const QString path = pathOf(number);
    SaveTextFile(path, tariff);
    findFiles();
    return path;
}

void TariffFavourites::Favorits_Remove(int index) {
    const QString path = paths_.value(index);
    if (fileExists(path) && !QFile::remove(path)) throw FileError(Strings(20025).arg(path));  // Cannot remove
    findFiles();
}
