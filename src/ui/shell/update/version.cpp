#include "ui/shell/update/version.h"

namespace {

constexpr int testEdition = 0, internalEdition = 999;

}  // namespace

QString versionCaption(const Version& version) {
    // A trial edition is named by the year of the program it tries out, as the about window names it.
    if (version.edition == testEdition) return QString("Version 2016Beta:%1").arg(version.revision);
    if (version.edition == internalEdition) return QString("Version 2016Alfa:%1").arg(version.revision);
    return QString("Version %1:%2:%3").arg(version.year).arg(version.edition).arg(version.revision);
}

QString releaseCaption(const Version& version, const QString& date, const QString& updateText) {
    const bool released = version.edition != testEdition && version.edition != internalEdition;
    if (released && !updateText.isEmpty()) return updateText;
    // When this version was made, in the same words in every language.
    const QString made = version.edition == testEdition       ? "Testutgåva, skapad "
                         : version.edition == internalEdition ? "Intern förversion, skapad "
                                                              : "Skapad ";
    return made + date;
}
