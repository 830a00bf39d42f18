#pragma once

// The program's key in the user's registry, or in the file that stands in for one on other systems. Nothing
// here reports a failure: a missing value reads as an empty text or 0.

#include <QString>

QString RegReadString(const QString& name);
int RegReadLong(const QString& name);
void RegWriteString(const QString& name, const QString& value);
void RegWriteLong(const QString& name, int value);

/// Removes all the program's values.
void DeleteRegistryKey();

/// The program file that the system starts by the program's name alone. Writing needs rights that a user
/// seldom has, and fails silently without them.
QString ReadAppPath();
void WriteAppPath(const QString& path);

/// The program years of the earlier versions whose settings this program knows and may remove. The running
/// version is not one of them.
inline constexpr int olderProgramYears[] = {2007, 2010, 2012, 2013};

/// Whether the version of that program year has left settings of its own.
bool programVersionExists(int year);
/// Removes the settings of that version and nothing else. Tells whether none are left.
bool deleteProgramVersion(int year);

/// Whether this system lets the program name the icon of its project files.
bool projectFileIconAvailable();
/// The icon of the project files, as the newest earlier version that the desktop knows registered it.
QString projectFileIcon();
void setProjectFileIcon(const QString& path);

/// Makes the file dialogs forget the folders and files that this program chose in them, and gives how many
/// remembered places went.
int forgetFileDialogPlaces();
