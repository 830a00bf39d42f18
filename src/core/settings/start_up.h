#pragma once

#include <QString>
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

/// The start-up sequence. It sets the number format, finds and reads the settings file or writes a first one,
/// and puts the language and the terminology to work. The command text "reset" first forgets all settings.
/// Whatever goes wrong is told through `messages`. Gives nothing when the program cannot run, which is when
/// no language file can be read.
std::optional<StartUp> Initialize(const QString& commandText, Messages& messages,
                                  RegionalSettings regional = GetSystemValues(),
                                  const QString& root = programFolder());

/// QH5 cannot tell a decimal sign from a thousands separator that looks the same. With the user's consent
/// it reads numbers with another thousands separator, a blank (or, when the two are blanks, with a decimal
/// comma), and gives true; refused, the program is to end. The system's own setting stays as it is.
bool CheckNumSign(RegionalSettings& regional, Messages& messages);

/// Changes to another language while the program runs. The form header follows it. Throws a FileError, and
/// then nothing has changed.
void chooseLanguage(ProgramSettings& settings, const QString& name);

/// Deletes the settings file and the program's registry values, and what the earlier versions left in the
/// registry. Projects, backups and libraries stay.
void forgetSettings(Messages& messages);
