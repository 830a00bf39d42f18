#include "climate/built_in_sites.h"

#include <QRegularExpression>

#include "climate/sites.h"
#include "core/texts.h"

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
    const QString name = RemoveSwedSign(fileName.toUpper());
    for (int siteNr : builtInSites) {
        const BuiltInSite& site = builtInSite(siteNr);
        // Two of the files have shortened names.
        if (name.contains(RemoveSwedSign(site.SiteName())) ||
            name.contains(site.FileName.toUpper().chopped(4)))
            return siteNr;
    }
    return -1;
}

QString CheckFilenameId(int siteNr, const QString& fileName) {
    if (BuiltInSites::contains(siteNr)) return builtInSite(siteNr).FilenameId();
    const QString number = QString::number(siteNr);
    const qsizetype at = fileName.indexOf(number);
    QString id = at < 0 ? QString() : fileName.mid(at + number.size());
    if (id.endsWith(".clm", Qt::CaseInsensitive)) id.chop(4);
    id = id.trimmed();
    return id.isEmpty() ? Strings(12222).arg(number) : id;  // Site %1
}
