/*
 * Checks that the user gets a message when a saved file or a web page cannot be opened. Each test
 * takes away the handler that Desktop provides for that kind of address, opens one and reads the
 * message that User acknowledged.
 */
#include <QDesktopServices>

#include <gtest/gtest.h>

#include "core/language.h"
#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/gui/desktop.h"
#include "support/gui/user.h"
#include "ui/kit/prompts.h"

TEST(Viewer, WithoutAViewerTheUserLearnsWhereTheFileWasSaved) {
    Desktop::instance();
    const QString path = freshFolder() + "/resultat.xlsx";
    writeFile(path, "PK");
    QDesktopServices::unsetUrlHandler("file");
    SetLanguage(englishLanguage);
    User user;
    user.acknowledges();
    openWithDesktop(nullptr, path);
    // Put back before the checks, since a failed ASSERT leaves the test at once and later tests
    // would then lack the handler.
    QDesktopServices::setUrlHandler("file", &Desktop::instance(), "open");

    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("saved as")) << user.messages[0].toStdString();
    EXPECT_TRUE(user.messages[0].contains("resultat.xlsx"));
}

TEST(Viewer, APageThatCannotBeOpenedIsTold) {
    Desktop::instance();
    QDesktopServices::unsetUrlHandler("https");
    SetLanguage(englishLanguage);
    User user;
    user.acknowledges();
    // The ending .invalid is reserved and never names a real host.
    openWithDesktop(nullptr, "https://www.example.invalid/manual");
    QDesktopServices::setUrlHandler("https", &Desktop::instance(), "open");

    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("https://www.example.invalid/manual"))
        << user.messages[0].toStdString();
}
