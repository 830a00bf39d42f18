#pragma once

// The heat-plant text file: a header line, and lines of a key, one separating character and a value.

#include <QString>
#include <optional>

struct HeatPlantEntry {
    int ID = 0;    ///< under the key "Id"
    QString Name;  ///< "0" where the file has no line for it
};

/// What the unit library reads of a heat-plant file, its "Id" and "Name" and nothing else; nothing when it is
/// no such file or cannot be read.
std::optional<HeatPlantEntry> LoadName(const QString& path);

/// The unit's number that a heat-plant file gives under "Nr" (after it, "SystemNr" and "InClin" are looked up
/// and left); nothing when it is no such file or cannot be read.
std::optional<int> LoadLong(const QString& path);

/// Starts a heat-plant file, with its header alone. Throws a FileError, so that a file not written is never
/// taken for one that was.
void SaveLong(const QString& path);
