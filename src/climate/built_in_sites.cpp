/*
 * Links climate file names, site numbers and the labels shown for them. Numbers 0 to 5 index a
 * fixed table; CheckSiteNr draws a number out of a file name, and CheckFilenameId turns a number
 * and its file name into a label. Both work on the text alone and open no file.
 */
#include "climate/built_in_sites.h"

#include <QRegularExpression>
#include <utility>

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const BuiltInSite& builtInSite(int siteNr) {
    static const Array<BuiltInSite, BuiltInSites> table{
        {"Malmö", "Malmo.klm", 55.72f, -13.22f, 8.0f, 1235, "-"},
        {"Växjö", "Vaxjo.klm", 56.93f, -14.73f, 6.5f, 1237, "87 - 88"},
        {"Göteborg", "Goteborg.klm", 57.7f, -12, 7.9f, 1240, "90 - 96"},
        {"Stockholm", "Stokholm.klm", 59.35f, -18.07f, 6.6f, 1235, "-"},
        {"Borlänge", "Borlange.klm", 60.48f, -15.43f, 4.6f, 1245, "91 - 94"},
        {"Östersund", "Ostersnd.klm", 63.2f, -14.5f, 2.7f, 1248, "83 - 85"},
    };
    return table(siteNr);
}

int CheckSiteNr(const QString& fileName) {
    static const QRegularExpression leadingDigits("^ *([0-9]*)");
    if (fileName.contains(".clm", Qt::CaseInsensitive))
        return leadingDigits.match(fileName).captured(1).toInt();
    // The names of the files and of the places, as the oldest project files give them. "VÄXJÖ" is not among
    // them, so a climate's display name "Växjö (Kronhjorten)" names no file.
    static const std::pair<const char*, int> known[] = {
        {"MALMO", 0},    {"MALMÖ", 0},     {"VAXJO", 1},    {"VAXJÖ", 1},    {"GOTEBORG", 2}, {"GÖTEBORG", 2},
        {"STOKHOLM", 3}, {"STOCKHOLM", 3}, {"BORLANGE", 4}, {"BORLÄNGE", 4}, {"OSTERS", 5},   {"ÖSTERS", 5},
    };
    // Upper case makes the search ignore case, and the first entry found anywhere in the name
    // wins: "Malmo.klm" gives 0.
    const QString name = fileName.toUpper();
    for (const auto& [known, siteNr] : known)
        if (name.contains(QString::fromUtf8(known))) return siteNr;
    return -1;
}

QString CheckFilenameId(int siteNr, const QString& fileName) {
    if (BuiltInSites::contains(siteNr)) return builtInSite(siteNr).FilenameId();
    const QString number = QString::number(siteNr);
    // A name that lacks the number gets a label made from it, such as "Site 37416".
    const qsizetype at = fileName.indexOf(number);
    if (at < 0) return "Site " + number;
    const QString id = fileName.mid(at + number.size()).trimmed();
    const qsizetype ending = id.indexOf(".clm", 0, Qt::CaseInsensitive);
    return ending >= 1 ? id.left(ending) : id;
}
