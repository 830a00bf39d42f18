#pragma once

// The heat-plant text file: a header line, and lines of a key, one separating character and a value.

#include <QString>
#include <optional>

struct HeatPlantEntry {
    int ID = 0;    ///< under the key "Id"
    int Nr = 0;    ///< under the key "Nr"
    QString Name;  ///< "0" where the file has no line for it
};

/// What a heat-plant file says; nothing when it is no such file or cannot be read.
std::optional<HeatPlantEntry> LoadLong(const QString& path);

/// Starts a heat-plant file, with its header alone. Throws a FileError.
void SaveLong(const QString& path);
