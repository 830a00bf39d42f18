#include "platform/regional_settings.h"

RegionalSettings GetSystemValues(const QLocale& locale) {
    RegionalSettings regional;
    if (locale.language() == QLocale::C) return regional;
    // English calls itself after the country: "American English".
    if (const QString name = locale.nativeLanguageName();
        locale.language() != QLocale::English && !name.isEmpty())
        regional.SLANGUAGE = name.left(1).toUpper() + name.mid(1);
    if (!locale.currencySymbol().isEmpty()) regional.SCURRENCY = locale.currencySymbol();
    regional.SDECIMAL = locale.decimalPoint() == "." ? '.' : ',';
    return regional;
}
