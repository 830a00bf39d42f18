#pragma once

// Choosing what Strings answers. This is the program's one piece of shared state: the shell sets it.

#include <QString>
#include <QStringList>

#include "core/language_file.h"

struct BenämningarClass;

/// Names of languages, and of their files.
inline constexpr auto swedishLanguage = "Svenska";
inline constexpr auto englishLanguage = "English";
inline constexpr auto estonianLanguage = "Eesti";
inline constexpr auto germanLanguage = "Deutsch";

/// The languages that the program ships, in the order of the columns of its text tables.
inline constexpr const char* shippedLanguages[] = {swedishLanguage, englishLanguage, estonianLanguage,
                                                   germanLanguage};

/// The folder of the language files that ship with the program.
QString shippedLanguageFolder();

/// The languages that `folder` has files for.
QStringList languagesIn(const QString& folder);

/// Reads the file of the language `name` from `folder`, and from then on Strings answers from it. Throws a
/// FileError for a missing or damaged file, and then nothing has changed.
void SetLanguage(const QString& name, const QString& folder = shippedLanguageFolder());

/// The language that Strings answers in; empty before one is set.
QString currentLanguage();

/// From now on the language is called `name`: the libraries' file names follow it, and the settings keep
/// it, while the texts stay those read.
void renameLanguage(const QString& name);

/// Text `number` as the language file has it, without terminology and currency.
QString tableText(int number);

/// Text `number` in each shipped language whose file is in the program folder, for recognising a word that
/// was filled in under another language. The files are read once.
QStringList shippedWordings(int number);

/// Puts `text` into the table as text `number` when the language file lacks it and the number has a
/// placeholder (up to 8000), until another language is set.
void fillMissingText(int number, const QString& text);

void setCurrencySymbol(const QString& symbol);

/// From now on Strings follows `terminology`, when that is switched on.
void useTerminology(const BenämningarClass& terminology);

/// Start-up text `number`, `text`, as the terminology names it while that is switched on.
QString startUpTextInTerminology(int number, const QString& text);

/// While on, every text shows as its number between bars: an aid for translators.
void setViewTextCodes(bool on);
bool viewTextCodes();
