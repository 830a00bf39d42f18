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

namespace {

/// The stamp yymmddhhmmss as a date and time of this century. What is no such time stays a number.
QString changeTimeText(double stamp) {
    const auto whole = static_cast<qint64>(stamp);
    const auto pair = [whole](qint64 place) { return static_cast<int>(whole / place % 100); };
    const QDate date(2000 + pair(10'000'000'000), pair(100'000'000), pair(1'000'000));
    const QTime time(pair(10'000), pair(100), pair(1));
    if (stamp < 0 || stamp >= 1e12 || whole != stamp || !date.isValid() || !time.isValid())
        return numberText(stamp);
    return date.toString("yyyy-MM-dd") + ' ' + time.toString("HH:mm:ss");
}

}  // namespace

QString changeLine(const Project& project, const ProjectStart& start) {
    if (!start.description.isEmpty() && project.Pv_ChangeTime == start.stamp) return start.description;
    if (project.Pv_ChangeTime == neverChanged) return Strings(4357);  // New project
    return changeTimeText(project.Pv_ChangeTime);
}

QString projectFileLine(const QString& path) { return path.isEmpty() ? Strings(2893) : path; }  // (not saved)
