#pragma once

#include <functional>
#include <optional>

#include "core/settings/folder_table.h"
#include "ui/kit/prompts.h"

/// A file dialog's filter, followed by the choice of all files.
QString orAllFiles(const QString& filter);

struct FileType {
    QString filter;                       ///< "Schedules (*.bsm)"
    QString suffix;                       ///< for a name that is typed without one
    FileKind folder = FileKind::Project;  ///< where the search begins
    bool remembered = true;               ///< a folder entry follows the folder the user ended in
    std::optional<FileKind> follows;      ///< that entry, where it is not the kind's own
    bool existingOnly = false;            ///< only a file that is there is taken, and saved over unasked
};

/// Files with this ending, kept among the projects.
FileType fileType(const QString& description, const QString& suffix);

/// Asks for a file of one type, remembers its folder and hands it to an action. Cancelling does nothing. An
/// Error of the action is reported after the text `failure`, if there is one.
class FileChoice {
public:
    using Use = std::function<void(const QString& path)>;

    FileChoice(QWidget* parent, Adress& folders, FileType type, const QString& title = {});

    /// Starts in the folder of `path`, with its name proposed, where the kind's folder would be taken.
    FileChoice& startingAt(const QString& path);
    /// Reports an Error of the action, after `failure`, in a box without a sign rather than a warning.
    FileChoice& failsPlainly() {
        plainFailure_ = true;
        return *this;
    }

    /// Gives whether a file was chosen.
    bool load(const Use& use, const QString& failure = {});
    bool save(const Use& use, const QString& failure = {});

private:
    void hand(const QString& path, const Use& use, const QString& failure);

    Prompts prompts_;
    Adress& folders_;
    FileType type_;
    QString start_;
    bool plainFailure_ = false;
};
