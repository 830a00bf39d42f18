/*
 * Checks that a Qt warning reaches the log file and not the error stream once the log has taken
 * over.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtGlobal>

#include "platform/message_log.h"

TEST(MessageLog, TheToolkitsRemarksGoToTheLogAndNotTheTerminal) {
    sendMessagesToLog();
    testing::internal::CaptureStderr();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
    const std::string terminal = testing::internal::GetCapturedStderr();
    // Puts Qt's own handler back for the tests that follow.
    qInstallMessageHandler(nullptr);

    EXPECT_EQ(terminal, "");
    QFile log(messageLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("XDG_RUNTIME_DIR not set"));
}
