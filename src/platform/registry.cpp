/*
 * Keeps QH5's own settings, reads and writes its entry in the system's list of applications,
 * clears what file dialogs remember, and lets callers browse, delete and write registry keys. It
 * works through QSettings objects opened for one task, which write their changes out when synced
 * or destroyed, so nothing is held between calls. On Windows the key functions reach the registry
 * itself; elsewhere they serve only the maker's key and the program keys right below it, each of
 * which stands for one settings file.
 */
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <optional>

namespace {

QSettings programKey() { return QSettings(QSettings::UserScope, "Vallmark", "QH5_2016"); }
/// The system's list of the applications that can be started by name alone. "Default" is the key's own value.
constexpr auto appPathValue = "CurrentVersion/App Paths/Qh5_2016.exe/Default";
QSettings applicationList() { return QSettings(QSettings::SystemScope, "Microsoft", "Windows"); }

}  // namespace

/// A string value ends at its first NUL, as the system's string values do.
QString RegReadString(const QString& name) {
    return programKey().value(name).toString().section(QChar(u'\0'), 0, 0);
}
// A value that is missing or is no number reads as 0.
int RegReadLong(const QString& name) { return programKey().value(name).toInt(); }
void RegWriteString(const QString& name, const QString& value) { programKey().setValue(name, value); }
void RegWriteLong(const QString& name, int value) { programKey().setValue(name, value); }
// Clears the user's own values only. QSettings falls back to the maker's common settings and the
// system-wide ones, so a later read may still find a value there.
void DeleteRegistryKey() { programKey().clear(); }

QString ReadAppPath() { return applicationList().value(appPathValue).toString(); }
void WriteAppPath(const QString& path) { applicationList().setValue(appPathValue, path); }

#ifdef Q_OS_WIN
bool projectFileIconAvailable() { return true; }
#else
// Desktops of other systems take the icons of file types from the installed program's own description.
bool projectFileIconAvailable() { return false; }
#endif

namespace {

#ifdef Q_OS_WIN
const QString fileDialogMemory =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32";

/// The numbered values of `key` whose data begin with the name of this program, in UTF-16 up to its first
/// point ("QH5.exe"). Gives how many went.
int forgetValuesOfThisProgram(const QString& key) {
    QSettings memory(fileDialogMemory + "\\" + key, QSettings::NativeFormat);
    int removed = 0;
    for (const QString& name : memory.childKeys()) {
        bool numbered = false;
        name.toInt(&numbered);
        if (!numbered) continue;
        const QByteArray data = memory.value(name).toByteArray();
        QString program;
        // Each UTF-16 unit has its low byte first, so every second byte spells the name: "Q", 0,
        // "H", 0, "5", 0, "." gives "QH5". Data without a point are read to their end.
        for (qsizetype at = 0; at < data.size() && data[at] != '.'; at += 2) program += QChar(data[at]);
        if (!program.toUpper().contains("QH5")) continue;
        memory.remove(name);
        // A value counts only once it is gone, since the system may refuse the removal.
        removed += !memory.contains(name);
    }
    return removed;
}
#endif

}  // namespace

int forgetFileDialogPlaces() {
    int removed = 0;
#ifdef Q_OS_WIN
    for (const char* key : {"LastVisitedPidlMRU", "LastVisitedPidlMRULegacy", "FirstFolder", "CIDSizeMRU"})
        removed += forgetValuesOfThisProgram(key);
    QSettings recent(fileDialogMemory + "\\OpenSavePidlMRU", QSettings::NativeFormat);
    if (recent.childGroups().contains("qh5")) {
        recent.remove("qh5");
        removed += !recent.childGroups().contains("qh5");
    }
#endif
    // The program's own file dialogs keep the folders that they visited in the toolkit's settings.
    QSettings dialogs(QSettings::UserScope, "QtProject");
    dialogs.beginGroup("FileDialog");
    // Counted before they are removed: three folders in the history and a last visited one add 4.
    removed += static_cast<int>(dialogs.value("history").toStringList().size());
    removed += !dialogs.value("lastVisited").toString().isEmpty();
    dialogs.remove("history");
    dialogs.remove("lastVisited");
    dialogs.endGroup();
    dialogs.sync();
    return removed;
}

namespace {

#ifdef Q_OS_WIN
QString rootName(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
        case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
        case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
        case RegistryRoot::Users: return "HKEY_USERS";
    }
    return {};
}

QString nativePath(RegistryRoot root, const QString& path) {
    return path.isEmpty() ? rootName(root) : rootName(root) + "\\" + path;
}

/// The key's parent and its own name below it.
std::pair<QString, QString> split(RegistryRoot root, const QString& path) {
    // "Software\Vallmark" under CurrentUser splits into "HKEY_CURRENT_USER\Software" and
    // "Vallmark". A path without "\" has the root itself as its parent, and an empty path gives an
    // empty name.
    const qsizetype last = path.lastIndexOf('\\');
    return {nativePath(root, last < 0 ? QString() : path.left(last)), path.mid(last + 1)};
}

/// The toolkit names the key's default value so.
QString valueName(const QString& name) { return name.isEmpty() ? "Default" : name; }
#else
/// The program keys of the maker, each a settings file of its own.
std::optional<QString> programKeyName(RegistryRoot root, const QString& path) {
    // "Software\Vallmark\QH5_2016" gives "QH5_2016". Another root, another maker or a path that is
    // shorter or deeper than three parts gives nothing.
    const QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    if (root != RegistryRoot::CurrentUser || parts.size() != 3 ||
        parts[0].compare("Software", Qt::CaseInsensitive) != 0 ||
        parts[1].compare("Vallmark", Qt::CaseInsensitive) != 0)
        return {};
    return parts[2];
}

bool isMakerKey(RegistryRoot root, const QString& path) {
    return root == RegistryRoot::CurrentUser &&
           QDir::cleanPath(QString(path).replace('\\', '/'))
                   .compare("Software/Vallmark", Qt::CaseInsensitive) == 0;
}

QSettings programSettings(const QString& name) { return QSettings(QSettings::UserScope, "Vallmark", name); }

/// A key that holds nothing leaves no file behind, so it is not there.
QStringList programKeys() {
    // Only the folder and the ending are taken from this name, so the file itself need not exist.
    const QFileInfo file(programSettings("QH5").fileName());
    QStringList names;
    for (const QFileInfo& entry :
         QDir(file.path()).entryInfoList({"*." + file.suffix()}, QDir::Files, QDir::Name))
        if (!programSettings(entry.completeBaseName()).allKeys().isEmpty()) names << entry.completeBaseName();
    return names;
}

/// False when the key's file is still there with its values.
bool deleteProgramKey(const QString& name) {
    QSettings settings = programSettings(name);
    settings.clear();
    // The cleared settings are written before the file is removed; still pending, they would be
    // written out when the object is destroyed and could make the file anew.
    settings.sync();
    const bool emptied = settings.status() == QSettings::NoError;
    // One of three outcomes is enough: the file is removed, it stays but was emptied without
    // error, or it is not there at all.
    return QFile::remove(settings.fileName()) || emptied || !QFile::exists(settings.fileName());
}
#endif

// A kind without a case of its own, such as a bool or a double, gives the same number as a string.
// INI files keep no types, so a number read back from one arrives as a string and gives 1.
int typeOf(const QVariant& data) {
    switch (data.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return 4;
        case QMetaType::QByteArray: return 3;
        case QMetaType::QStringList: return 7;
        default: return 1;
    }
}

QList<RegistryValue> valuesOf(QSettings& settings) {
    QList<RegistryValue> values;
    for (const QString& name : settings.childKeys()) {
        const QVariant data = settings.value(name);
#ifdef Q_OS_WIN
        // Undoes valueName: callers know the default value by an empty name.
        values.append({name == "Default" ? QString() : name, typeOf(data), data});
#else
        values.append({name, typeOf(data), data});
#endif
    }
    return values;
}

}  // namespace

#ifdef Q_OS_WIN
bool registryKeyOpens(RegistryRoot root, const QString& path) {
    const auto [parent, name] = split(root, path);
    // QSettings opens on a missing key without complaint, so the key is looked for by name among
    // its parent's children. An empty name is never found there, so a root itself does not count
    // as open.
    return QSettings(parent, QSettings::NativeFormat).childGroups().contains(name, Qt::CaseInsensitive);
}

QStringList registrySubkeys(RegistryRoot root, const QString& path) {
    if (!registryKeyOpens(root, path)) return {};
    return QSettings(nativePath(root, path), QSettings::NativeFormat).childGroups();
}

QList<RegistryValue> registryValues(RegistryRoot root, const QString& path) {
    if (!registryKeyOpens(root, path)) return {};
    QSettings settings(nativePath(root, path), QSettings::NativeFormat);
    return valuesOf(settings);
}

bool deleteRegistryTree(RegistryRoot root, const QString& path) {
    // A key that is not there counts as deleted. This also stops an empty path, for which remove()
    // would get an empty name and take out everything below the root.
    if (!registryKeyOpens(root, path)) return true;
    const auto [parent, name] = split(root, path);
    QSettings settings(parent, QSettings::NativeFormat);
    settings.remove(name);
    settings.sync();
    return settings.status() == QSettings::NoError && !registryKeyOpens(root, path);
}

void writeRegistryText(RegistryRoot root, const QString& path, const QString& name, const QString& text) {
    QSettings(nativePath(root, path), QSettings::NativeFormat).setValue(valueName(name), text);
}
#else
bool registryKeyOpens(RegistryRoot root, const QString& path) {
    if (isMakerKey(root, path)) return !programKeys().isEmpty();
    const auto name = programKeyName(root, path);
    return name && !programSettings(*name).allKeys().isEmpty();
}

QStringList registrySubkeys(RegistryRoot root, const QString& path) {
    if (isMakerKey(root, path)) return programKeys();
    const auto name = programKeyName(root, path);
    return name ? programSettings(*name).childGroups() : QStringList();
}

QList<RegistryValue> registryValues(RegistryRoot root, const QString& path) {
    const auto name = programKeyName(root, path);
    // The maker's key ends here too, as its path has only two parts: it has subkeys but no values
    // of its own.
    if (!name) return {};
    QSettings settings = programSettings(*name);
    return valuesOf(settings);
}

bool deleteRegistryTree(RegistryRoot root, const QString& path) {
    if (!registryKeyOpens(root, path)) return true;
    // A key that opens and is not the maker's has a name from programKeyName, so the optional is
    // never empty here.
    if (!isMakerKey(root, path)) return deleteProgramKey(*programKeyName(root, path));
    bool deleted = true;
    // The deletion stands before "&&" so that the remaining keys are still tried after one has
    // failed.
    for (const QString& name : programKeys()) deleted = deleteProgramKey(name) && deleted;
    return deleted;
}

void writeRegistryText(RegistryRoot root, const QString& path, const QString& name, const QString& text) {
    // Nothing is written for a path that is not a program key.
    if (const auto key = programKeyName(root, path)) programSettings(*key).setValue(name, text);
}
#endif
