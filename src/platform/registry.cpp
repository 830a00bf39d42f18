#include "platform/registry.h"

#include <QSettings>

namespace {

QSettings programKey() { return QSettings(QSettings::UserScope, "Vallmark", "QH5_2016"); }

}  // namespace

QString RegReadString(const QString& name) { return programKey().value(name).toString(); }
int RegReadLong(const QString& name) { return programKey().value(name).toInt(); }
void RegWriteString(const QString& name, const QString& value) { programKey().setValue(name, value); }
void RegWriteLong(const QString& name, int value) { programKey().setValue(name, value); }
void DeleteRegistryKey() { programKey().clear(); }
