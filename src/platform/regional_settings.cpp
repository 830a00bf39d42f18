#include "platform/regional_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/registry.h"

const QString programFileName = "\\QH5_2016.EXE";

namespace {

/// What the locale itself does not tell, for the countries whose users QH5 knows.
struct CountryCodes {
    const char* locale;
    const char* SABBREVLANGNAME;
    const char* ICOUNTRY;
    const char* SABBREVCTRYNAME;
    const char* IDEFAULTANSICODEPAGE;
    const char* IDEFAULTLANGUAGE;
};

constexpr CountryCodes countries[] = {
    {"sv_SE", "SVE", "46", "SWE", "850", "041d"},  {"sv_FI", "SVF", "358", "FIN", "850", "081d"},
    {"fi_FI", "FIN", "358", "FIN", "850", "040b"}, {"nb_NO", "NOR", "47", "NOR", "850", "0414"},
    {"da_DK", "DAN", "45", "DNK", "850", "0406"},  {"et_EE", "ETI", "372", "EST", "775", "0425"},
    {"de_DE", "DEU", "49", "DEU", "850", "0407"},  {"en_GB", "ENG", "44", "GBR", "850", "0809"},
    {"en_US", "ENU", "1", "USA", "437", "0409"},
};

/// All before a bracketed addition such as the country in "Svenska (Sverige)".
QString beforeBracket(const QString& name) { return name.section(" (", 0, 0); }

QString capitalised(const QString& name) { return name.left(1).toUpper() + name.mid(1); }

}  // namespace

void CheckName(QString& text) {
    if (text.indexOf('(') > 0) text = text.left(text.indexOf('('));
    if (text.isEmpty()) text = "English";
}

RegionalSettings GetSystemValues(const QLocale& locale) {
    RegionalSettings regional;
    if (locale.language() == QLocale::C) return regional;
    const auto named = [](QString name) {
        CheckName(name);
        return name;
    };
    // English calls itself after the country: "American English".
    const QString ownName =
        locale.language() == QLocale::English ? QString("English") : locale.nativeLanguageName();
    regional.SLANGUAGE = named(beforeBracket(capitalised(ownName)));
    regional.SENGLANGUAGE = named(beforeBracket(QLocale::languageToString(locale.language())));
    regional.SNATIVELANGNAME = named(beforeBracket(locale.nativeLanguageName()));
    regional.SABBREVLANGNAME =
        named(QLocale::languageToCode(locale.language(), QLocale::ISO639Part2).toUpper());
    regional.SCOUNTRY = named(locale.nativeTerritoryName());
    regional.SENGCOUNTRY = named(QLocale::territoryToString(locale.territory()));
    for (const CountryCodes& codes : countries) {
        if (locale.name() != codes.locale) continue;
        regional.SABBREVLANGNAME = codes.SABBREVLANGNAME;
        regional.ICOUNTRY = named(codes.ICOUNTRY);
        regional.IDEFAULTCOUNTRY = codes.ICOUNTRY;
        regional.SABBREVCTRYNAME = codes.SABBREVCTRYNAME;
        regional.IDEFAULTANSICODEPAGE = codes.IDEFAULTANSICODEPAGE;
        regional.IDEFAULTLANGUAGE = codes.IDEFAULTLANGUAGE;
    }
    regional.SCURRENCY = locale.currencySymbol();

    regional.SDECIMAL = locale.decimalPoint();
    regional.STHOUSAND = locale.groupSeparator();
    // The locale has no separators of its own for sums of money; nothing reads these two beyond the number
    // fields, which take the number's signs.
    regional.SMONDECIMALSEP = regional.SDECIMAL;
    regional.SMONTHOUSANDSEP = regional.STHOUSAND;
    regional.SDECIMALINV = regional.SDECIMAL == "," ? "." : regional.SDECIMAL == "." ? "," : "";
    return regional;
}

std::optional<ProgramLocation> locateProgram(const ProgramPlaces& places) {
    const auto before = [&](const QString& path) {
        // The last time, since a folder may be named like the program: /opt/qh5/bin/qh5.
        const qsizetype at = path.lastIndexOf(places.fileName, -1, Qt::CaseInsensitive);
        return at < 0 ? std::optional<QString>() : path.left(at);
    };
    // The copy that runs uses the data beside it, though another copy may be the registered one.
    const QString own = places.current + places.fileName;
    if (!places.registered.isEmpty() && places.exists(places.registered) && places.exists(own))
        return ProgramLocation{.SROOTDIR = places.current, .SROOTDIRTOT = own};
    ProgramLocation location{.SROOTDIRTOT = places.registered.isEmpty() ? places.current : places.registered};
    if (places.exists(location.SROOTDIRTOT)) {
        // A program registered under another name (a test program, a renamed copy) still lies in its folder.
        const QString& path = location.SROOTDIRTOT;
        const QString folder =
            path.left(std::max<qsizetype>({path.lastIndexOf('/'), path.lastIndexOf('\\'), 0}));
        location.SROOTDIR = before(location.SROOTDIRTOT).value_or(folder);
        return location;
    }
    location.SROOTDIR = places.current;
    location.SROOTDIRTOT = location.SROOTDIR + places.fileName;
    // A network folder has no drive of its own to be registered under.
    while (QDir::toNativeSeparators(location.SROOTDIR).startsWith('\\')) {
        const std::optional<QString> answer = places.askProgramLocation();
        if (!answer) return std::nullopt;
        location.SROOTDIRTOT = *answer;
        const std::optional<QString> folder = before(*answer);
        if (!folder) return location;
        location.SROOTDIR = *folder;
    }
    places.registerPath(location.SROOTDIRTOT);
    return location;
}

std::optional<ProgramLocation> locateProgram(
    const std::function<std::optional<QString>()>& askProgramLocation) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return locateProgram({.registered = ReadAppPath(),
                          .current = QDir::toNativeSeparators(program.absolutePath()),
                          .fileName = QDir::separator() + program.fileName(),
                          .exists = [](const QString& path) { return QFileInfo(path).isFile(); },
                          .registerPath = WriteAppPath,
                          .askProgramLocation = askProgramLocation});
}
