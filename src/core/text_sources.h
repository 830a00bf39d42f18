#pragma once

#include <QStringList>
#include <array>
#include <map>

#include "core/language.h"
#include "core/language_file.h"

/// Gathers the tables of data/texts/ for the build. A row is a number and a wording in each shipped language
/// (Swedish, English, Estonian, German), with tabs between them; "\n" is a line break, and "#" starts a
/// comment line.
class TextSources {
public:
    static constexpr std::size_t languageCount = std::size(shippedLanguages);

    void add(const QString& fileName, const QString& contents);

    /// What is wrong with the tables, each as "file:line: error: what".
    const QStringList& faults() const { return faults_; }

    /// The table of the language in column `column` (0 Swedish, 1 English, 2 Estonian, 3 German).
    const TextTable& table(std::size_t column) const { return tables_.at(column); }
    const TextTable& swedish() const { return table(0); }
    const TextTable& english() const { return table(1); }

private:
    /// Gives the row's fault, or an empty text.
    QString addRow(const QString& row, const QString& place);

    std::array<TextTable, languageCount> tables_;
    std::map<int, QString> places_;
    QStringList faults_;
};
