#include "ui/hvac/window_airing_dialog.h"

#include "core/texts.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"

namespace {

TEST(WindowAiringDialog, OkRefusesAnOpeningDegreeOutsideNoughtToOneAndTakesTheBounds) {
    for (const char* typed : {"-0,01", "1,01"}) {
        WindowAiringDialog dialog({}, 21, nullptr);
        dialog.show();
        type(dialog, "day1", typed);
        User user;
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog)) << typed;
        EXPECT_EQ(user.messages, QStringList{Strings(1160)}) << typed;  // between 0 and 1
        type(dialog, "day1", "1");
        type(dialog, "night0", "0");
        EXPECT_TRUE(pressOk(dialog)) << typed;
        EXPECT_EQ(dialog.draft().Öppningsgr.atTempHigh(DayPart::Day), 1);
    }
}

}  // namespace
