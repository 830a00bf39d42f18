#pragma once

// Earlier runs: the time-stamped backups that every calculation leaves, the number of days they stay, a
// project read under the layout of another version, and a project read as a scratch copy beside the open one.

#include <QString>
#include <QStringList>
#include <optional>

#include "project/file/read_options.h"
#include "project/project.h"

struct PrimEnergyData;

/// A backup's line in the list of earlier runs: "12/2 2019 - 08:30:05 - Fil : Skola - Åtgärd : Ventilation".
QString earlierRunLine(const QString& fileName);

/// The backups of `folder` whose names end exactly in ".qhb", newest first (descending by name).
QStringList earlierRuns(const QString& folder);

/// The number of days from the first line of "BackUp.ini" in `folder`; nothing when there is none to read.
std::optional<int> storedBackupDays(const QString& folder);
/// Writes "BackUp.ini" as the one line that holds `days` as given. Throws a FileError.
void storeBackupDays(const QString& folder, const QString& days);

/// The version codes that a project file may be read under, in the order of the list.
const QList<int>& readableVersions();
/// The list entry of a stored code; nothing when none matches.
std::optional<int> versionEntry(float storedCode);
/// The version code stored in the first four bytes of a project file. Throws a FileError.
float storedVersionCode(const QString& path);

/// The layout choices of the restore window, for one opening each.
enum class EarlierLayout { Own, February2016, December2016 };
ReadOptions readOptionsFor(EarlierLayout layout);

/// A second project read into a value of its own, so that the open project stays as it was: what the
/// importers copy parts from. A version code outside 199500 to 300000 is refused with "Kan ej tolka …".
/// The file is read up to its constant-flow choices, where the last of what the importers take lies: the
/// fields after them keep a new project's values. What the file holds beside the building (stored runs,
/// measure package, schedules, diagram options) is left out. Throws a FileError that names the file.
Project readScratchCopy(const QString& path, const PrimEnergyData& catalogue,
                        const ReadOptions& options = {});
