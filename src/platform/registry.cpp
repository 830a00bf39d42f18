#include "platform/registry.h"

#include <QSettings>
#include <algorithm>

namespace {

QSettings programKey() { return QSettings(QSettings::UserScope, "Vallmark", "QH5_2016"); }
QSettings versionKey(int year) {
    return QSettings(QSettings::UserScope, "Vallmark", QString("QH5_%1").arg(year));
}

bool isOlderYear(int year) {
    return std::ranges::find(olderProgramYears, year) != std::end(olderProgramYears);
}

#ifdef Q_OS_WIN
/// The program's own file type of each version, in the user's part of the registry.
QSettings fileTypeKey(const QString& year) {
    return QSettings("HKEY_CURRENT_USER\\Software\\Classes\\QH5_" + year, QSettings::NativeFormat);
}

/// The year of the version that the desktop starts for a project file.
QString associatedYear() {
    const QSettings extensions(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Extensions",
        QSettings::NativeFormat);
    const QString command = extensions.value("qh5").toString().remove('"').remove(' ');
    QString year;
    for (int older : olderProgramYears)
        if (command.contains(QString::number(older))) year = QString::number(older);
    return year;
}
#endif

/// The system's list of the applications that can be started by name alone. "Default" is the key's own value.
constexpr auto appPathValue = "CurrentVersion/App Paths/Qh5_2016.exe/Default";
QSettings applicationList() { return QSettings(QSettings::SystemScope, "Microsoft", "Windows"); }

}  // namespace

/// A string value ends at its first NUL, as the system's string values do.
QString RegReadString(const QString& name) {
    return programKey().value(name).toString().section(QChar(u'\0'), 0, 0);
}
int RegReadLong(const QString& name) { return programKey().value(name).toInt(); }
void RegWriteString(const QString& name, const QString& value) { programKey().setValue(name, value); }
void RegWriteLong(const QString& name, int value) { programKey().setValue(name, value); }
void DeleteRegistryKey() { programKey().clear(); }

QString ReadAppPath() { return applicationList().value(appPathValue).toString(); }
void WriteAppPath(const QString& path) { applicationList().setValue(appPathValue, path); }

bool programVersionExists(int year) {
    if (!isOlderYear(year)) return false;
    bool exists = !versionKey(year).allKeys().isEmpty();
#ifdef Q_OS_WIN
    exists = exists || !fileTypeKey(QString::number(year)).allKeys().isEmpty();
#endif
    return exists;
}

bool deleteProgramVersion(int year) {
    if (!isOlderYear(year)) return false;
    QSettings settings = versionKey(year);
    settings.clear();
    settings.sync();
#ifdef Q_OS_WIN
    QSettings fileType = fileTypeKey(QString::number(year));
    fileType.clear();
    fileType.sync();
#endif
    return !programVersionExists(year);
}

#ifdef Q_OS_WIN
bool projectFileIconAvailable() { return true; }
QString projectFileIcon() { return "C:\\Program Files\\QH5 " + associatedYear() + "\\QH5.ICO"; }
void setProjectFileIcon(const QString& path) {
    fileTypeKey(associatedYear()).setValue("DefaultIcon/Default", path);
}
#else
// Desktops of other systems take the icons of file types from the installed program's own description.
bool projectFileIconAvailable() { return false; }
QString projectFileIcon() { return {}; }
void setProjectFileIcon(const QString&) {}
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
        for (qsizetype at = 0; at < data.size() && data[at] != '.'; at += 2) program += QChar(data[at]);
        if (!program.toUpper().contains("QH5")) continue;
        memory.remove(name);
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
    removed += static_cast<int>(dialogs.value("history").toStringList().size());
    removed += !dialogs.value("lastVisited").toString().isEmpty();
    dialogs.remove("history");
    dialogs.remove("lastVisited");
    dialogs.endGroup();
    dialogs.sync();
    return removed;
}
