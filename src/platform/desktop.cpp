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
    switch (major * 10 + minor) {
        case 60: return 6;
        case 61: return 7;
        case 62:
        case 63: return 8;
        case 100: return 10;
        default: return 5;  // 2000, XP, Server 2003 and what is not recognised
    }
}

int windowsGeneration() {
    // Read once, at the first use; the system does not change while the program runs.
    static const int WindowsVersionNr = [] {
        const QOperatingSystemVersion system = QOperatingSystemVersion::current();
        return system.type() == QOperatingSystemVersion::Windows
                   ? windowsGeneration(system.majorVersion(), system.minorVersion())
                   : windowsGeneration(0, 0);
    }();
    return WindowsVersionNr;
}
