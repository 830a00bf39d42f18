#include "platform/desktop.h"

#include <QFile>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString calculatorProgram() {
    for (const char* name :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc", "calc.exe"})
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty()) return path;
    return {};
}

}  // namespace

bool hasCalculator() { return !calculatorProgram().isEmpty(); }

void startCalculator() { QProcess::startDetached(calculatorProgram(), {}); }

bool startProgramFile(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return QProcess::startDetached(path, {});
}

int windowsGeneration(int major, int minor) {
    if (major >= 10) return 10;
    if (major == 6) return minor >= 2 ? 8 : minor == 1 ? 7 : 6;
    return 5;
}

int windowsGeneration() {
    const QOperatingSystemVersion system = QOperatingSystemVersion::current();
    if (system.type() != QOperatingSystemVersion::Windows) return 0;
    return windowsGeneration(system.majorVersion(), system.minorVersion());
}
