#pragma once

// The three buildings that a new project can start from. A list "QH5start.ini" may name project files to
// stand in for the built-in ones.

#include <QString>

#include "core/array.h"
#include "project/defaults/new_project.h"

class Adress;
class Messages;

using TypicalBuildings = Range<DefaultBuilding::Office, DefaultBuilding::School>;

struct StartType {
    QString name;  ///< in the start menu
    QString file;  ///< full path of its project file; empty for the built-in building
};
using StartTypes = Array<StartType, TypicalBuildings>;

/// From the list above the language folder, or else that in the program folder. Without a complete list, the
/// built-in buildings.
StartTypes startTypes(const Adress& folders);

/// The project in `file`, or the built-in building when there is none or it cannot be read. A building
/// without a Sveby site is put in Göteborg and under BBR 25.
Project typicalProject(DefaultBuilding building, const QString& file, const PrimEnergyData& catalogue,
                       Messages& messages);

/// What such a project is called until it is saved.
QString newProjectTitle(DefaultBuilding building);
