#pragma once

// The climate-control system of a project as a file of its own (.qhs), to be used in other projects.

#include <QByteArray>

struct Project;

QByteArray systemFileOf(const Project& project);

/// `project` with the system of a system file. Throws a FileError unless the whole file can be read.
Project withSystemFile(Project project, const QByteArray& file);

/// `project` with the system of another project, but for its fan schedules.
Project withSystemOf(Project project, const Project& source);
