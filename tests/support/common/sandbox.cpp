/*
 * Sets up the surroundings of the test program. The constructor points the home, settings,
 * temporary and printer paths into one temporary folder, which has to happen before Qt reads them,
 * and `runTests` then puts the language back before each test.
 */
#include "support/common/sandbox.h"

#include <gmock/gmock.h>

#include <QDir>

#include "platform/files.h"

#include "support/common/scoped_language.h"

namespace {

/// Keeps what one test did to the language from reaching the next.
class SwedishAtEveryStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { useSwedish(); }
};

}  // namespace

Sandbox::Sandbox() {
    qputenv("HOME", home_.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = home_.filePath(QString(name).toLower());
        // The XDG rules want the runtime folder open to its owner only.
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
    qputenv("CUPS_SERVER", home_.filePath("no-printers").toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    const QString screens = home_.filePath("screens.json");
    writeFile(screens, R"({"screens": [{"name": "small", "width": 1366, "height": 768, "logicalDpi": 96}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
}

int runTests(int argc, char** argv) {
    // GoogleTest works out the values of parameterised tests while it initialises, before the
    // listener has run.
    useSwedish();
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new SwedishAtEveryStart);
    return RUN_ALL_TESTS();
}

QString freshFolder() {
    QTemporaryDir folder;
    // The folder outlives this object. It lies under TMPDIR, so it goes when `home_` is removed.
    folder.setAutoRemove(false);
    return folder.path();
}
