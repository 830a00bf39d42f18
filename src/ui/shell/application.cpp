/*
 * Catches each std::exception that leaves event delivery and turns it into a warning, shown from a
 * zero timer and so outside the handler that failed.
 */
#include "ui/shell/application.h"

#include <QTimer>

#include "core/texts.h"
#include "ui/kit/appearance.h"
#include "ui/kit/prompts.h"
#include "ui/shell/emblem.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    applyAppearance();
    setWindowIcon(programIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportLater(QString::fromUtf8(error.what()));
        return false;
    }
}

void Application::reportLater(const QString& text) {
    // The handler may have been painting, and may fail again behind the message.
    if (std::exchange(reporting_, true)) return;
    // reporting_ is cleared only after warn() returns; errors until then are dropped, not queued.
    QTimer::singleShot(0, this, [this, text] {
        Prompts(activeWindow()).warn(Strings(18000).arg(text));  // Something went wrong: %1
        reporting_ = false;
    });
}
