#include "support/gui/user.h"
#include "ui/hvac/operating_periods_dialog.h"

TEST(OperatingPeriodEntry, APeriodThatEndsBeforeItStartsIsRefused) {
    PeriodDialog dialog({.start = {.month = 3, .day = 20}, .stop = {.month = 3, .day = 5}}, PeriodKind::Break,
                        nullptr);
    User user;
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_EQ(user.messages.size(), 1);
    type(dialog, "stop0", "20");
    EXPECT_TRUE(pressOk(dialog)) << "a period of one day";
}
