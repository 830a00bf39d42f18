#include <gmock/gmock.h>

#include <QApplication>
#include <cstdio>

#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/gui/desktop.h"
#include "ui/kit/appearance.h"

namespace {

/// A drawing that fails while a window paints can only say so in the log.
void watchLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith("Drawing failed")) ADD_FAILURE() << text.toStdString();
    if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    // As the program begins.
    failWritesPastTheSizeLimit();
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    qInstallMessageHandler(watchLog);
    applyAppearance();
    Desktop::instance();
    return runTests(argc, argv);
}
