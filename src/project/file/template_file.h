#pragma once

// A template ("mall") carries the building description of one day type together with the drawn building
// model. Its body follows the first block of the project file, with a few fields left out or replaced. Any
// file whose name does not end in "QH5" is one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/indices.h"

struct Project;

bool isTemplateName(const QString& path);

/// A name to be saved as a template: one whose ending is not "QH5" but is an ending, as "mall" is. A point
/// in a name such as "Kv. Älgen" or "Brf Eken 2.0" starts no ending: what follows it holds a blank, a letter
/// outside a-z or no letter at all, and such a name is a project's.
bool isTemplateEnding(const QString& path);

/// The template of `dayType`, written to `path`, which it holds.
QByteArray templateFileBytes(const Project& project, const QString& path, DayType dayType);

/// The open project with what the template holds in place of its own, for `dayType`. What a template does not
/// carry stays as it is. Mended values and check words out of step are told in `notices`. Throws a FileError
/// when the bytes cannot be read as a template. `storedPath` receives the path that the template was written
/// to, `wrongMarks` the number of the schedules' entry marks out of step, read past.
Project withTemplate(Project open, const QByteArray& bytes, DayType dayType, QStringList& notices,
                     QString* storedPath = nullptr, int* wrongMarks = nullptr);
