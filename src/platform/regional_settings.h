#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

/// What QH5 takes from the user's regional settings. It never changes them: they are the whole system's, and
/// changed for QH5's sake they would change how every other program of the user writes and reads numbers.
struct RegionalSettings {
    QString SLANGUAGE = "English";  ///< the language's own name for itself: "Svenska", "English", "Eesti"
    QString SCURRENCY;              ///< currency symbol
    QString SDECIMAL = ".";         ///< decimal sign
    QString STHOUSAND;              ///< thousands separator
    QString SDECIMALINV = ",";      ///< the other decimal sign: "," for ".", "." for ","; else empty
    QString SMONDECIMALSEP;         ///< decimal sign of sums of money
    QString SMONTHOUSANDSEP;        ///< thousands separator of sums of money

    // Told to whoever asks; nothing that QH5 does depends on them.
    QString SENGLANGUAGE;          ///< the language's English name: "Swedish"
    QString SABBREVLANGNAME;       ///< three letters: "SVE"
    QString SNATIVELANGNAME;       ///< as the language writes itself: "svenska"
    QString ICOUNTRY;              ///< the country's telephone code: "46"
    QString SCOUNTRY;              ///< the country in its own language: "Sverige"
    QString SENGCOUNTRY;           ///< the country in English: "Sweden"
    QString SABBREVCTRYNAME;       ///< three letters: "SWE"
    QString IDEFAULTANSICODEPAGE;  ///< the code page of the country's text console: "850"
    QString IDEFAULTCOUNTRY;       ///< the country's telephone code
    QString IDEFAULTLANGUAGE;      ///< the language and country as four hexadecimal digits: "041d"
    bool operator==(const RegionalSettings&) const = default;
};

RegionalSettings GetSystemValues(const QLocale& locale = QLocale::system());

/// Tidies a name of the locale: a bracketed addition goes, unless the name is nothing else. An empty name
/// becomes "English".
void CheckName(QString& text);

/// "\QH5_2016.EXE": the name of the program file, as it is looked for in a path in any letter case.
extern const QString programFileName;

/// Where the program file is.
struct ProgramLocation {
    QString SROOTDIR;     ///< the program folder
    QString SROOTDIRTOT;  ///< the program file, with its folder
    bool operator==(const ProgramLocation&) const = default;
};

/// What the search for the program file starts from.
struct ProgramPlaces {
    QString registered;  ///< the program file that the system's list of applications gives; may be empty
    QString current;     ///< the folder to fall back on
    QString fileName = programFileName;  ///< of the program file, with a separator before it
    std::function<bool(const QString& path)> exists;
    std::function<void(const QString& path)> registerPath;  ///< puts the program file in that list
    /// Asked for the program file on a network folder, which is not registered; nothing ends the program.
    std::function<std::optional<QString>()> askProgramLocation;
};

/// The program folder: the fallback while the program file lies in it, else the registered one while its
/// program file is there, else the fallback, which is then registered when nothing else is. Nothing when the
/// user would rather end the program than tell where it is.
std::optional<ProgramLocation> locateProgram(const ProgramPlaces& places);

/// The same, with the system's list and the folder of the running program file.
std::optional<ProgramLocation> locateProgram(
    const std::function<std::optional<QString>()>& askProgramLocation);
