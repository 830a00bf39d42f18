#include "core/settings/start_up.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/settings/program_versions.h"
#include "core/settings/settings_file.h"
#include "core/start_up_texts.h"
#include "platform/drives.h"
#include "platform/registry.h"
#include "platform/text_files.h"

namespace {

QString settingsPathIn(const QString& folder) { return resolvePath(folder, settingsFileName); }

QString registeredFolder() {
    const QString folder = RegReadString("Ini_Dir");
    return folderExists(folder) ? folder : userFolder();
}

/// The shipped language that the system's locale speaks, or English.
QString systemLanguage(const RegionalSettings& regional) {
    for (const char* language : shippedLanguages)
        if (regional.SLANGUAGE.compare(language, Qt::CaseInsensitive) == 0) return language;
    return englishLanguage;
}

/// Keeps a trace of the languages that users start the program in, one line for every start.
void logLanguage(const RegionalSettings& regional) {
    QFile log(resolvePath(ProgramTempFolder(), "Language_Error.Err"));
    if (!log.open(QIODevice::Append)) return;
    log.write(linesToAnsi({"Date" + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                           " No knowledge of you language:" + regional.SLANGUAGE.toLower()}));
}

struct LanguageOutcome {
    bool loaded = false;
    QString fault;  ///< why the wanted file would not do; empty when it did
};

/// Loads `wanted` from the first of `folders` that has it. Where its file is missing, Swedish serves instead,
/// and past that the language files of the folders as they list them.
LanguageOutcome loadAnyLanguage(const QString& wanted, const QStringList& folders) {
    QStringList names{wanted, swedishLanguage};
    for (const QString& folder : folders) names << languagesIn(folder);
    names.removeDuplicates();
    QString firstFault;
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            try {
                SetLanguage(name, folder);
                return {true, name == wanted ? QString() : firstFault};
            } catch (const FileError& error) {
                if (firstFault.isEmpty()) firstFault = error.message();
            }
        }
    }
    return {false, firstFault};
}

QString describeSettingsFile(const QString& folder) {
    const QString path = settingsPathIn(folder);
    // <path> of date <date> Programversion = <code>
    return QString("%1 %2 %3 %4 = %5")
        .arg(QDir::toNativeSeparators(path), LStrings(44),
             QLocale::system().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat), LStrings(46),
             QString::number(settingsFileVersion(path)));
}

/// The registered folder, unless the program was started among other settings and the user prefers those.
QString chooseSettingsFolder(bool firstStart, const StartWindows& windows) {
    const QString registered = registeredFolder();
    const QString current = QDir::currentPath();
    if (firstStart || RegReadLong("Ini_Dir_Force") == 1 || QDir(current) == QDir(registered) ||
        settingsFileVersion(settingsPathIn(current)) < settingsVersion ||
        !fileExists(settingsPathIn(registered)))
        return registered;

    const QString here = QDir::toNativeSeparators(current);
    // There is some uncertainty about where the right program info is stored. Select! The standard file in …;
    // the file in …; the file in … and set this as standard; don't ask this anymore
    const SettingsFileQuestion question{
        .Info = {LStrings(41), LStrings(42), describeSettingsFile(registered), describeSettingsFile(current)},
        .Chois = {LStrings(43) + ' ' + QDir::toNativeSeparators(registered), LStrings(45) + ' ' + here,
                  LStrings(47) + ' ' + here + ' ' + LStrings(48)},
        .Force = LStrings(49)};
    enum Choice { Registered, CurrentOnce, CurrentAsStandard };
    const SettingsFileChoice choice =
        windows.settingsFile ? windows.settingsFile(question) : SettingsFileChoice{};
    RegWriteLong("Ini_Dir_Force", choice.Force ? 1 : 0);
    if (choice.Chois == CurrentAsStandard) RegWriteString("Ini_Dir", current);
    return choice.Chois == Registered ? registered : current;
}

/// The first start's window. The folder chosen becomes the current one, and with the box ticked the program
/// folder too, registered as the program's place. Nothing when the user ends the program.
std::optional<FirstRunChoice> askFirstRun(const StartWindows& windows, const QString& root) {
    std::optional<FirstRunChoice> choice = windows.firstRun ? windows.firstRun(root, currentLanguage())
                                                            : FirstRunChoice{root, currentLanguage()};
    if (!choice) return std::nullopt;
    const QString& folder = choice->RootDir;
    if (folder.size() > 1 && folder[1] == ':') changeDrive(folder[0]);
    changeFolder(folder);  // a folder that cannot be reached leaves the current one
    if (choice->DefaultCheck) {
        // The program file in the folder chosen.
        choice->RootDir = reachableFolder(folder);
        WriteAppPath(QDir::toNativeSeparators(choice->RootDir) + QDir::separator() +
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    return choice;
}

/// Nothing when there is no usable file. A damaged one is set aside, not lost: it may hold the user's
/// templates.
std::optional<ProgramSettings> readSettings(const QString& path, Messages& messages, QStringList& warnings) {
    if (!fileExists(path)) return std::nullopt;
    // Yes makes the settings afresh; No keeps those that were read.
    const auto keepShortFile = [&] {
        messages.setTitle(LStrings(51));  // Error in reading inifile
        const bool afresh =
            messages.askYesNoPlainly(LStrings(50));  // Corrupt inifile. Do you want to recreate it?
        messages.setTitle({});
        return !afresh;
    };
    try {
        return loadSettings(path, keepShortFile);
    } catch (const Error& error) {
        const QString aside = path + ".bak";
        QFile::remove(aside);
        QFile::rename(path, aside);
        // The settings file %1 cannot be read. %2 QH5 starts with the default settings …
        warnings << Strings(10112).arg(QDir::toNativeSeparators(path), error.message(), namePart(aside));
        return std::nullopt;
    }
}

/// The language file's name as the folder table and the registry keep it.
QString languageFileName(const QString& name) {
    const QString upper = name.toUpper();
    return upper == "ENGLISH"   ? "english.cod"
           : upper == "SVENSKA" ? "svenska.cod"
           : upper == "DEUTSCH" ? "deutsch.cod"
                                : name + ".cod";
}

void noteLanguage(ProgramSettings& settings) {
    AdressSpec& entry = settings.folders(FileKind::Language);
    settings.DefinedLanguage = currentLanguage();
    entry.FileName = languageFileName(settings.DefinedLanguage);
    RegWriteString("LanguageString", entry.FileName);
    RegWriteString("DefinedLanguage", settings.DefinedLanguage);
}

void storeFirstSettings(ProgramSettings& settings, bool firstStart, const QString& root) {
    if (firstStart) {
        RegWriteString("Ini_Dir2007", root);
        RegWriteLong("Ini_Dir_Force2007", 0);
    }
    saveToRegistry(settings);
    SaveIniFile(settings);
}

/// Runs a step of the start that the program may do without: when it fails, the user chooses between going
/// on and ending the program. The question is in the system's language, since it may come before any other.
bool guardedStep(int step, const RegionalSettings& regional, Messages& messages, const auto& work) {
    try {
        work();
        return true;
    } catch (const Error& error) {
        const QString language = regional.SLANGUAGE.toLower();
        const QString question =
            language == "svenska" ? "Fel vid start av program steg %1 (%2) . Vill du fortsätta?"
                                  : "There is an error(%2) in reading reg step %1. Do you want to continue?";
        messages.setTitle("ERROR");
        const bool goOn = messages.askYesNoPlainly(question.arg(QString::number(step), error.message()));
        messages.setTitle({});
        return goOn;
    }
}

/// Runs a step that the program can do without.
void attempt(QStringList& warnings, const auto& step) {
    try {
        step();
    } catch (const Error& error) {
        warnings << Strings(10114).arg(error.message());  // Something went wrong at the start: %1
    }
}

}  // namespace

void forgetOwnSettings() {
    for (const QString& folder : {registeredFolder(), userFolder()}) QFile::remove(settingsPathIn(folder));
    DeleteRegistryKey();
}

void forgetSettings(Messages& messages) {
    forgetOwnSettings();
    QH5_Enviroment versions(messages);
    for (int place = 1; place <= 5; ++place) versions.ProgramVersionDelete(place, 3);
}

bool CheckNumSign(RegionalSettings& regional, Messages& messages) {
    if (regional.SDECIMAL != regional.STHOUSAND) return true;
    // Sign settings: This system is set with same sign for decimalsign and for thousand number sign! …
    messages.setTitle(LStrings(28, systemLanguage(regional)));
    const bool change = messages.askYesNoPlainly(LStrings(27, systemLanguage(regional)));
    messages.setTitle({});
    if (!change) return false;
    // The corrected sign holds for this program only: the desktop's regional settings are its own, read
    // from the locale, and no program writes them back.
    if (regional.SDECIMAL == " ") {
        regional.SDECIMAL = ",";
        regional.SDECIMALINV = ".";
    } else {
        regional.STHOUSAND = " ";
    }
    return true;
}

std::optional<StartUp> Initialize(const QString& commandText, Messages& messages, RegionalSettings regional,
                                  const QString& programRoot, const StartWindows& windows) {
    logLanguage(regional);

    const bool reset = commandText.compare("reset", Qt::CaseInsensitive) == 0;
    if (reset) forgetOwnSettings();  // a reset at the start leaves what other versions stored
    if (!CheckNumSign(regional, messages)) return std::nullopt;
    // Numbers are shown with a point or a comma.
    setDecimalSign(regional.SDECIMAL == "." ? '.' : ',');
    setCurrencySymbol(regional.SCURRENCY);
    const QString FirstDate = RegReadString("FirstDate");
    const bool firstStart = FirstDate.isEmpty() || FirstDate == "-";

    // The system's language serves until the settings have told which one the user wants.
    const QString shippedTexts = Adress(programRoot).DirName(FileKind::Language);
    QString wanted = systemLanguage(regional), wantedIn = shippedTexts;
    LanguageOutcome language = loadAnyLanguage(wanted, {wantedIn});
    QString root = programRoot;
    if (firstStart) {
        const std::optional<FirstRunChoice> first = askFirstRun(windows, programRoot);
        if (!first) return std::nullopt;  // End QH5
        if (first->DefaultCheck) root = first->RootDir;
        // The language of the flags, from the program folder chosen or else from the one that ships.
        if (root != programRoot || first->language.compare(currentLanguage(), Qt::CaseInsensitive) != 0) {
            wanted = first->language;
            wantedIn = Adress(root).DirName(FileKind::Language);
            language = loadAnyLanguage(wanted, {wantedIn, shippedTexts});
        }
    }
    const QString IniFileFolder = chooseSettingsFolder(firstStart, windows);
    QStringList warnings;
    std::optional<ProgramSettings> stored = readSettings(settingsPathIn(IniFileFolder), messages, warnings);
    if (stored) {
        stored->folders.moveProgramTo(root);
        wanted = stored->DefinedLanguage;
        wantedIn = stored->folders.DirName(FileKind::Language);
        language = loadAnyLanguage(wanted, {wantedIn, shippedTexts});
    }
    if (!language.loaded) {
        // Can't find the file <folder>\<name>.cod that holds the texts of QH5
        const QString name = systemLanguage(regional);
        messages.informPlainly(LStrings(2, name) +
                               QDir::toNativeSeparators(resolvePath(wantedIn, wanted + ".cod")) +
                               LStrings(3, name));
        return std::nullopt;
    }
    // The language file cannot be read: %1 QH5 uses %2 instead.
    if (!language.fault.isEmpty()) warnings << Strings(10113).arg(language.fault, currentLanguage());

    StartUp start{.settings = stored.value_or(ProgramSettings{.folders = Adress(root)}),
                  .StartString = reset ? QString() : commandText,
                  .firstStart = firstStart};
    ProgramSettings& settings = start.settings;
    settings.folders(FileKind::Ini).Dir = IniFileFolder;
    if (settings.FirstDate.isEmpty()) settings.FirstDate = firstStart ? settingsDate() : FirstDate;
    if (!settings.header.rows(0).BlanketHeaderVisible) settings.header = ResetBlanket(settings.header);
    noteLanguage(settings);
    // A first start records itself where a later one has lost its settings file.
    if ((firstStart || !stored) && !guardedStep(firstStart ? 4 : 6, regional, messages,
                                                [&] { storeFirstSettings(settings, firstStart, root); }))
        return std::nullopt;
    attempt(warnings, [&] { start.terminology = loadTerminology(); });
    useTerminology(start.terminology);

    for (const QString& warning : warnings) messages.warn(warning);
    return start;
}

void chooseLanguage(ProgramSettings& settings, const QString& name) {
    const std::vector<AnalysisFavourite> standardBefore = standardFavourites();
    const QString folder = settings.folders.DirName(FileKind::Language);
    const QString upper = name.toUpper();
    const QString file = languageFileName(name);
    // A language whose file is missing gives way to the first language file of the folder.
    const QStringList present = languagesIn(folder);
    const bool missing = !present.contains(name, Qt::CaseInsensitive);
    try {
        SetLanguage(missing && !present.isEmpty() ? present.first() : name, folder);
    } catch (const FileError&) {
        // The texts of the new language are what is missing, so this is said in Swedish or English alone.
        throw FileError(upper == "SVENSKA"
                            ? "Kan inte hitta filen " + file + " som innehåller text strängar för QH5"
                            : "Can't find the file " + file + " that's include the textstrings for QH5");
    }
    noteLanguage(settings);
    settings.header = ResetBlanket(settings.header);
    // The standard favourites that keep their names take them in the new language.
    const std::vector<AnalysisFavourite> standard = standardFavourites();
    for (AnalysisFavourite& favourite : settings.favourites) {
        const auto kept = std::ranges::find(standardBefore, favourite);
        if (kept != standardBefore.end()) favourite = standard[kept - standardBefore.begin()];
    }
}
