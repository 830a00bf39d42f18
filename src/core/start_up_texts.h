#pragma once

#include <QString>

#include "core/language.h"

/// Built-in text `number`, 0 to 52, for the moments when no language file has been read. There are Swedish,
/// English, Estonian and German ones; any other language gets the English. Other numbers give an empty text.
QString LStrings(int number, const QString& language = currentLanguage());
