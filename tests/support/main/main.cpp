/*
 * Runs tests that need no windows, in a sandbox made before the Qt application and outliving it.
 */
#include <QCoreApplication>

#include "platform/files.h"
#include "support/common/sandbox.h"

int main(int argc, char** argv) {
    // As the program begins.
    failWritesPastTheSizeLimit();
    const Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return runTests(argc, argv);
}
