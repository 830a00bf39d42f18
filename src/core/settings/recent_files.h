#pragma once

#include <QStringList>

/// The project files that were opened or saved last.
class RecentFiles {
public:
    static constexpr int longestList = 15;

    /// Full paths, newest first.
    const QStringList& files() const { return files_; }

    /// Drops empty names and what does not fit. A name that the user entered twice stays twice.
    void setFiles(const QStringList& files);

    /// Puts `path` first, and gives its former position counted from 1, or -1.
    int SetMemory(const QString& path);

    /// How many files are remembered.
    int ProjectFileMemoryNrMax() const { return length_; }

    /// A length outside 1 to longestList is ignored.
    void setProjectFileMemoryNrMax(int length);

    bool operator==(const RecentFiles&) const = default;

private:
    QStringList files_;
    int length_ = 5;
};

/// A file's menu caption, "Skola (/home/anna/Projekt)". Any "&" in it is the name's own, not a mnemonic.
QString recentFileCaption(const QString& path);
