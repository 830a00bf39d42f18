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
