#pragma once

// A language file (".cod") has one text per line: its number, a tab, the text, and perhaps a tab and a
// comment. Inside a text:
//
//     #(CrLf)#   a line break
//     #(12)#     text 12, wherever in the file that stands
//     *<12>*     text 12, from an earlier line; *<<12>* in lower case, *<>12>* capitalised. One per line.
//
// A line numbered 0 holds no text. The files that QH5 writes give there how many texts they hold, so that a
// file cut short is refused like any other damage.

#include <QStringList>
#include <map>

/// The numbered texts of one language.
struct TextTable {
    static constexpr int emptyText = 9999;  ///< the number that stands for no text
    static constexpr int lastPlaceholder = 8000;
    static constexpr int lastNumber = 32767;

    std::map<int, QString> texts;

    /// For a text that the table lacks, "<number>" up to `lastPlaceholder` and the empty text above.
    QString text(int number) const;
    /// Whether a lookup of `number` gives its placeholder.
    bool holdsPlaceholder(int number) const;
};

/// Throws a FileError, with the line's number, for what only damage explains, and when there is no text at
/// all.
TextTable parseLanguageFile(const QStringList& lines);
TextTable readLanguageFile(const QString& path);

/// Writes `table` as a language file. Throws a FileError.
void SaveLanguage(const TextTable& table, const QString& path);

/// The first letter in upper case, the rest in lower.
QString capitalised(const QString& text);
