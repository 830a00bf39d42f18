#include "ui/shell/update/version.h"

#include "core/texts.h"

namespace {

constexpr int testEdition = 0, internalEdition = 999;

}  // namespace

QString versionCaption(const Version& version) {
    if (version.edition == testEdition)
        return QString("Version %1Beta:%2").arg(version.year).arg(version.revision);
    if (version.edition == internalEdition)
        return QString("Version %1Alfa:%2").arg(version.year).arg(version.revision);
    return QString("Version %1:%2:%3").arg(version.year).arg(version.edition).arg(version.revision);
}

QString releaseCaption(const Version& version, const QString& date) {
    // Test issue, made …; Internal pre-release, made …; Made …
    const int text = version.edition == testEdition       ? 18442
                     : version.edition == internalEdition ? 18443
                                                          : 18440;
    return Strings(text).arg(date);
}
