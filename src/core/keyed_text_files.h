#pragma once

// The files of translation by text, as the translator makes and tidies them. Each line of such a file is a
// row; a line that is no entry "<key>translation</>" is an empty row, so that rows keep their line numbers.

#include <QStringList>
#include <optional>

struct KeyedRow {
    QString key;  ///< the text to be translated, in lower case where it is to be found
    QString translation;
    bool operator==(const KeyedRow&) const = default;
};

/// The key ends at the first ">", so a translation may hold ">" but no "</>". Text around the entry is
/// ignored.
std::optional<KeyedRow> keyedEntry(const QString& line);
QString keyedLine(const KeyedRow& row);

/// Every line of the file as a row.
QList<KeyedRow> readKeyedRows(const QString& path);

/// The name of a window's file, "<window>_<language>.txt". The language "swedish" has its files as "svenska".
QString keyedFileName(const QString& window, const QString& language);

/// Copies the entries of `path` to `path` + "1", leaving out each repeat of an earlier key with the same
/// translation, and lines that are no entries. Gives false, and writes nothing, when there is no such file.
bool writeWithoutRepeats(const QString& path);

/// Makes each key of `source` its own translation in `target`: the start of an English file from a Swedish
/// one.
void writeKeysAsTranslations(const QString& source, const QString& target);
