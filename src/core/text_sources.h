#pragma once

#include <QStringList>
#include <map>

#include "core/language_file.h"

/// Gathers the tables of data/texts/ for the build. A row is a number, a Swedish and an English wording with
/// tabs between them; "\n" is a line break, and "#" starts a comment line.
class TextSources {
public:
    void add(const QString& fileName, const QString& contents);

    /// What is wrong with the tables, each as "file:line: error: what".
    const QStringList& faults() const { return faults_; }

    const TextTable& swedish() const { return swedish_; }
    const TextTable& english() const { return english_; }

private:
    /// Gives the row's fault, or an empty text.
    QString addRow(const QString& row, const QString& place);

    TextTable swedish_;
    TextTable english_;
    std::map<int, QString> places_;
    QStringList faults_;
};
