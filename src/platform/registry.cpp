#include "platform/registry.h"

#include <QSettings>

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
int RegReadLong(const QString& name) { return programKey().value(name).toInt(); }
void RegWriteString(const QString& name, const QString& value) { programKey().setValue(name, value); }
void RegWriteLong(const QString& name, int value) { programKey().setValue(name, value); }
void DeleteRegistryKey() { programKey().clear(); }

QString ReadAppPath() { return applicationList().value(appPathValue).toString(); }
void WriteAppPath(const QString& path) { applicationList().setValue(appPathValue, path); }
