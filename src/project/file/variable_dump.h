#pragma once

// A developer's view of a project: its variables, one a line, in the order of the project file's fixed part.

#include <QString>
#include <QStringList>

#include "core/indices.h"

struct Project;

/// The dump's lines: each variable's name, "=" and its value. Texts stand as they are; a number that is not
/// negative has a blank before it, and every number a blank after it. The lines of `dayType` are its values,
/// under the same names whatever the day type.
QStringList DumpProjectVariables(const Project& project, const QString& projectPath, DayType dayType);
