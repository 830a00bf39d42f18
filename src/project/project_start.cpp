#include "project/project_start.h"

#include <QDateTime>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/defaults/new_project.h"
#include "project/defaults/typical_buildings.h"
#include "project/project.h"

QString typicalStartText(DefaultBuilding building, const QString& file) {
    using enum DefaultBuilding;
    if (file.isEmpty()) return newProjectTitle(building);
    // The first typical building is named by its file alone.
    if (building == Apartments) return Strings(4352) + file;  // Typical building 2
    if (building == School) return Strings(4353) + file;      // Typical building 3
    return file;
}

QString changeLine(const Project& project, const ProjectStart& start) {
    if (!start.description.isEmpty() && project.Pv_ChangeTime == start.stamp) return start.description;
    if (project.Pv_ChangeTime == neverChanged) return Strings(4357);  // New project
    return numberText(project.Pv_ChangeTime);                         // the stamp as the number it is
}

QString projectFileLine(const QString& path) { return path.isEmpty() ? Strings(2893) : path; }  // (not saved)
