#include <QComboBox>
#include <QLineEdit>

#include "support/gui/user.h"
#include "ui/hvac/operating_periods_dialog.h"
#include "ui/kit/number_field.h"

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

TEST(OperatingPeriodsWindow, EveryCopyListOffersEveryRowAndTheTotalBoxAlwaysShowsTheTotal) {
    OperatingPeriodsDialog dialog(OperatingPeriods(), nullptr);
    dialog.show();
    for (const QString list : {"Kopia0", "Kopia1", "Kopia8"})
        EXPECT_EQ(control<QComboBox>(dialog, list).count(), 8) << list.toStdString();
    choose(dialog, "Kopia1", 2);
    EXPECT_EQ(control<QComboBox>(dialog, "Kopia1").currentIndex(), 0) << "the lighting cannot follow itself";
    type(dialog, "TPart1_2", "40");
    EXPECT_EQ(shownText(dialog, "TPart1_12"), "95");
    type(dialog, "TPart1_12", "7");
    EXPECT_EQ(shownText(dialog, "TPart1_12"), "95")
        << "the box can be typed in, and shows the total all the same";
}
