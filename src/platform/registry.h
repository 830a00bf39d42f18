#pragma once

// The program's key in the user's registry, or in the file that stands in for one on other systems. Its
// values are read and written without a failure: a missing value reads as an empty text or 0.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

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

/// Whether this system lets the program name the icon of its project files.
bool projectFileIconAvailable();

/// Makes the file dialogs forget the folders and files that this program chose in them, and gives how many
/// remembered places went.
int forgetFileDialogPlaces();

/// The registry's predefined roots, by the numbers of their handles.
enum class RegistryRoot : std::int32_t {
    ClassesRoot = INT32_MIN,
    CurrentUser = INT32_MIN + 1,
    LocalMachine = INT32_MIN + 2,
    Users = INT32_MIN + 3,
};

/// One value of a key, with the registry's type code (1 text, 3 bytes, 4 a 32-bit number, 7 a list of texts).
struct RegistryValue {
    QString name;  ///< empty for the key's default value
    int type = 1;
    QVariant data;
};

// Keys anywhere in the registry, by root and path ("Software\Vallmark\QH5_2012"). On other systems only the
// maker's keys of the current user exist, one settings file for each program key.

/// Whether the key is there to be read.
bool registryKeyOpens(RegistryRoot root, const QString& path);
/// The names of the keys right below it, in the registry's order.
QStringList registrySubkeys(RegistryRoot root, const QString& path);
/// The key's values, or nothing when it does not open.
QList<RegistryValue> registryValues(RegistryRoot root, const QString& path);
/// Deletes the key with all below it. False when it is still there, as a key without the rights to go is.
bool deleteRegistryTree(RegistryRoot root, const QString& path);
/// Writes a text value, making the key where it is missing. An empty name is the key's default value.
void writeRegistryText(RegistryRoot root, const QString& path, const QString& name, const QString& text);
