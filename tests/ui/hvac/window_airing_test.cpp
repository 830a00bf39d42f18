#include "ui/hvac/window_airing_dialog.h"

#include "support/gui/steps.h"
#include "support/gui/user.h"

namespace {

TEST(WindowAiringDialog, RefusesAnOpeningDegreeOutsideNoughtToOneAtItsField) {
    for (const char* typed : {"-0,1", "1,5"}) {
        WindowAiringDialog dialog({}, 21, nullptr);
        dialog.show();
        type(dialog, "day1", typed);
        EXPECT_FALSE(control<NumberField>(dialog, "day1").problem().isEmpty()) << typed;
        EXPECT_FALSE(pressOkAndAnswer(dialog)) << typed;
        type(dialog, "day1", "1");
        EXPECT_TRUE(pressOk(dialog)) << typed;
        EXPECT_EQ(dialog.draft().Öppningsgr.atTempHigh(DayPart::Day), 1);
    }
}

}  // namespace
