#pragma once

#include <QString>
#include <QTemporaryDir>
#include <ostream>

/// An empty home folder for the test program, so that no test meets the real user's settings or files.
/// It must exist before the application object does.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir home_;
};

/// Runs the tests, once the application object exists. Each starts in Swedish; see scoped_language.h.
int runTests(int argc, char** argv);

/// A new, empty folder inside the sandbox.
QString freshFolder();

/// Lets GoogleTest show a QString.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
