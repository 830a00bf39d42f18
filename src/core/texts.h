#pragma once

#include <QString>
#include <QStringList>

/// The numbered text `number` in the chosen language, with the user's terminology and currency put in. The
/// wordings are in data/texts/; a number without one gives "<number>" up to 8000 and the empty text above.
/// Safe to call from any thread.
///
/// -5 is the currency symbol, -6 the currency per kWh, -7 the currency and "/", and -4 is text 711.
QString Strings(int number);

/// A caption without its "&" mnemonic, for use anywhere but on a button, label or menu. "&&" gives "&".
QString plainText(const QString& caption);

/// A text as it stands within a sentence: in lower case, but German keeps the capitals of its nouns.
QString withinSentence(const QString& text);

/// The word that ends units such as "kWh/år"; "Year" until a language file has been read.
QString yearWord();

/// The texts `first` to `last`, in order: the entries of a list that the table keeps in a row of numbers.
QStringList numberedTexts(int first, int last);
/// The same, one a line: a help text that the table keeps in several numbers.
QString joinedTexts(int first, int last);
