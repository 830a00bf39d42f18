#pragma once

#include <QLocale>
#include <QString>

/// What QH5 takes from the user's regional settings. It never changes them.
struct RegionalSettings {
    QString SLANGUAGE = "English";  ///< the language's own name for itself: "Svenska", "English", "Eesti"
    QString SCURRENCY = "kr";       ///< currency symbol
    QChar SDECIMAL = '.';           ///< decimal sign, "." or ","
};

RegionalSettings GetSystemValues(const QLocale& locale = QLocale::system());
