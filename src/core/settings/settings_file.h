#pragma once

// Storing the settings: all of them in "QH5.INI", and a few in the registry too.

#include <QString>
#include <functional>

struct ProgramSettings;

inline constexpr auto settingsFileName = "QH5.INI";

/// The layout code that is written, and the oldest that can be read.
inline constexpr int settingsVersion = 20071;

/// The code in the first two bytes of a settings file; 0 when there is no such file.
int settingsFileVersion(const QString& path);

/// Throws a FileError when the file is missing, damaged or of an older layout. A file that ends before its
/// last setting gives the settings read up to there and the defaults after them, if `keepShortFile` says so.
ProgramSettings loadSettings(const QString& path, const std::function<bool()>& keepShortFile = {});

/// Writes the settings file into the folder table's Ini folder, and the registry unless DontUseReg says
/// otherwise. Throws a FileError, and then the old file stays.
void SaveIniFile(ProgramSettings& settings);

/// The dates, the language, the folder table and the sizes of the recent-file list. The latest date becomes
/// today.
void saveToRegistry(ProgramSettings& settings);

/// Today as the settings have it, yyyy/mm/dd.
QString settingsDate();
