#pragma once

// The ".qh5" file, without any dialogue with the user. Every failure is a FileError that is fit to show.

#include <QByteArray>
#include <QString>

#include "project/file/read_options.h"
#include "project/project.h"

class Messages;
struct PrimEnergyData;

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
