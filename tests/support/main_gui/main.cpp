#include <QApplication>

#include "support/common/sandbox.h"

int main(int argc, char** argv) {
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    return runTests(argc, argv);
}
