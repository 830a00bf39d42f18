#pragma once

// The ".qh5" file, without any dialogue with the user: every failure is a FileError that is fit to show. The
// one exception is GetProjectFileArea, which reports a missing file itself.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "project/file/read_options.h"
#include "project/project.h"

#include "platform/error.h"

class Messages;
struct PrimEnergyData;

/// A project file that the reader could not take: the message names the file and why, for every caller that
/// reads several; `reason` is why alone.
class UnreadableProjectFile : public FileError {
public:
    UnreadableProjectFile(const QString& shownPath, const QString& reason);
    QString reason() const { return reason_; }

private:
    QString reason_;
};

/// The contents of the file `path`, whose formatted notes, if any, are in `notesPath`.
QByteArray projectFileBytes(const Project& project, const QString& path, const QString& notesPath = {});

/// The project in `bytes`, which come from the file `path`; its formatted notes are looked for beside that.
/// The catalogue gives the supply units what the file does not hold of them.
Project projectFromBytes(const QByteArray& bytes, const QString& path, const PrimEnergyData& catalogue,
                         const ReadOptions& options = {});

/// Writes the project and its formatted notes, by default beside it under the same name. On failure the old
/// project file stays as it was.
void WriteProjectFile(const Project& project, const QString& path, const QString& notesPath = {});

Project ReadProjectFile(const QString& path, const PrimEnergyData& catalogue,
                        const ReadOptions& options = {});

/// The heated floor area of a project file, m², without reading the rest of it. `fallback` when the file
/// cannot be read; only a missing file is reported.
float GetProjectFileArea(const QString& path, float fallback, Messages& messages);

/// What a project file says of itself in its leading part, read without opening the project.
struct ProjectFilePreview {
    float version = 0;          ///< the version code as filed
    bool readable = false;      ///< some reader knows the version code
    QStringList descriptions;   ///< the ten description lines in the order filed, as far as they were read
    QStringList climateTexts;   ///< from 2002: the site number as a text, then the climate's name
    std::optional<int> siteNr;  ///< before 2002: the site number
};

/// Reads as far as it comes; a file that breaks off or is damaged gives what came before.
ProjectFilePreview previewProjectFile(const QByteArray& bytes);
