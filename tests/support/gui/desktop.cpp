/*
 * Takes over what Qt would open in other programs and notes it in one object, made on first use
 * and never destroyed.
 */
#include "support/gui/desktop.h"

#include <QDesktopServices>

Desktop::Desktop() {
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

Desktop& Desktop::instance() {
    static auto* desktop = new Desktop;
    return *desktop;
}
