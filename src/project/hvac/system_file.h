#pragma once

// The climate-control system of a project as a file of its own (.qhs), to be used in other projects.

#include <QByteArray>
#include <QString>

struct Project;

QByteArray systemFileOf(const Project& project);

/// `project` with the system of a system file. Throws a FileError unless the whole file can be read.
Project withSystemFile(Project project, const QByteArray& file);

/// The system in the layout of the climate-control dialogs, named `name`.
QByteArray dialogSystemFileOf(const Project& project, const QString& name);

/// `project` with the system of a file in the dialogs' layout. Throws a FileError for a file of another
/// layout or one that ends early.
Project withDialogSystemFile(Project project, const QByteArray& file);

/// `project` with the system of another project, read as far as the parts taken from it: the fan schedules,
/// the kinds of fan curve and the weekend's curve stay the open project's, and the comfort-cooling power,
/// which no project file holds, is 0.
Project withSystemOf(Project project, const Project& source);
