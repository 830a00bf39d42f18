#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/settings/program_settings.h"
#include "core/terminology.h"
#include "platform/regional_settings.h"

class Messages;

/// What the shell owns from the start.
struct StartUp {
    ProgramSettings settings;      ///< read from the settings file, or the defaults
    BenämningarClass terminology;  ///< the user's own names, already in use
    QString StartString;           ///< the command text; empty after a reset
    bool firstStart = false;       ///< this user has never started the program, or has just reset it
};

/// What the user made of the first start's window.
struct FirstRunChoice {
    QString RootDir;            ///< the folder to work in
    QString language;           ///< whose start-up texts the flags chose; the program then speaks it
    bool DefaultCheck = false;  ///< the folder becomes the program folder, and is registered as its place
    bool operator==(const FirstRunChoice&) const = default;
};

/// The competing settings files, in the lines of the window that chooses between them.
struct SettingsFileQuestion {
    QStringList Info;   ///< four lines: the question, "Select!", and a line on each file
    QStringList Chois;  ///< three answers: the registered file, the current folder's this time, and for good
    QString Force;      ///< the box "Don't ask this anymore"
};
struct SettingsFileChoice {
    int Chois = 0;       ///< the answer pressed
    bool Force = false;  ///< the question is not to come again
};

/// The windows that a start opens of its own. One that is not given takes the answer that changes nothing:
/// the proposed folder and language, the registered settings file.
struct StartWindows {
    /// Proposes the program folder, speaking the language given. Nothing ends the program.
    std::function<std::optional<FirstRunChoice>(const QString& SROOTDIR, const QString& language)> firstRun;
    std::function<SettingsFileChoice(const SettingsFileQuestion&)> settingsFile;
};

/// The start-up sequence. It sets the number format, finds and reads the settings file or writes a first one,
/// and puts the language and the terminology to work. The command text "reset" first forgets all settings.
/// A first start lets the user confirm or change the folder to work in and the language. Whatever goes wrong
/// is told through `messages`. Gives nothing when the program cannot run, which is when no language file can
/// be read, or when the user ends it.
std::optional<StartUp> Initialize(const QString& commandText, Messages& messages,
                                  RegionalSettings regional = GetSystemValues(),
                                  const QString& root = programFolder(), const StartWindows& windows = {});

/// QH5 cannot tell a decimal sign from a thousands separator that looks the same. With the user's consent
/// it reads numbers with another thousands separator, a blank (or, when the two are blanks, with a decimal
/// comma), and gives true; refused, the program is to end. The system's own setting stays as it is.
bool CheckNumSign(RegionalSettings& regional, Messages& messages);

/// Changes to another language while the program runs. The form header follows it. A language whose file
/// cannot be read throws a FileError, and then nothing has changed.
void chooseLanguage(ProgramSettings& settings, const QString& name);

/// Deletes the settings file and the program's registry values. Projects, backups, libraries and what other
/// versions left in the registry stay.
void forgetOwnSettings();
/// Deletes the settings file and the program's registry values, and what the earlier versions left in the
/// registry. Projects, backups and libraries stay.
void forgetSettings(Messages& messages);
