#pragma once

// How the open project came into the program, which the results tell until the project is first changed.

#include <QString>

enum class DefaultBuilding;

struct Project;

struct ProjectStart {
    QString description;  ///< of the typical building that the open project began as; else empty
    double stamp = 0;     ///< the project's change stamp at that moment
};

/// The description of a start from the typical building `building`, read from `file`, or built in when `file`
/// is empty.
QString typicalStartText(DefaultBuilding building, const QString& file);

/// The line under the project's file in the results, and in the exports of its figures: how the program began
/// with the project while it is unchanged since, and after that when it was last changed.
QString changeLine(const Project& project, const ProjectStart& start);

/// The file of the project, or a note that it has none.
QString projectFileLine(const QString& path);
