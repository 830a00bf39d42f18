#include "platform/desktop.h"

#include <QFile>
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
