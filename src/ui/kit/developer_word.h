#pragma once

#include <QCoreApplication>

/// The command line that offers the translators' and the developer's aids in place of naming a project.
inline constexpr auto developerWord = "textcode";

/// Whether the program was started with that word.
inline bool startedWithDeveloperWord() { return QCoreApplication::arguments().value(1) == developerWord; }
