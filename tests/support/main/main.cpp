#include <QCoreApplication>

#include "support/common/sandbox.h"

int main(int argc, char** argv) {
    const Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return runTests(argc, argv);
}
