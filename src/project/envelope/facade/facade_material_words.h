#pragma once

// The Swedish names of the facade library's emissivities and moisture curves, made from the English ones
// word by word.

#include <QString>

/// A name in lower case with each blank-separated word put into Swedish where the table knows it.
QString Translate_swe(const QString& text);
/// One word in Swedish, or the word itself. The table's words are in lower case.
QString Translate_swe_One(const QString& text);
