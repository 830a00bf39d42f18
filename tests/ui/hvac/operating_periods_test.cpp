#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/hvac/climate_control/operating_periods_dialog.h"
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

// A period is entered in days: the boxes turn to days as the period window opens, and stay so when it is
// cancelled. 40 % of January is 12 of its 31 days.
TEST(OperatingPeriodsWindow, APeriodWindowTurnsTheBoxesToDaysEvenWhenItIsCancelled) {
    OperatingPeriodsDialog dialog(OperatingPeriods(), nullptr);
    dialog.show();
    type(dialog, "TPart1_0", "40");
    User user;
    user.inDialog([](QDialog& period) { pressCancel(period); });
    click(dialog, "Hole");
    EXPECT_EQ(shownText(dialog, "TPart1_0"), "12");
    EXPECT_EQ(shownText(dialog, "TPart1_1"), "28");
    EXPECT_TRUE(control<QRadioButton>(dialog, "Inputdata1").isChecked());
}

// The dates keep what is typed, and OK takes a day past the month's end as its last day: an operating period
// from the 40th of March, read as the 31st, to the 20th of May.
TEST(OperatingPeriodsWindow, ADayPastTheMonthsEndIsItsLastDayAtOk) {
    OperatingPeriodsDialog dialog(OperatingPeriods(), nullptr);
    dialog.show();
    User user;
    user.inDialog([](QDialog& period) {
        type(period, "start0", "40");
        EXPECT_EQ(shownText(period, "start0"), "40");
        type(period, "start1", "3");
        type(period, "stop0", "20");
        type(period, "stop1", "5");
        click(period, "SelectIt1");
        EXPECT_TRUE(pressOk(period));
    });
    click(dialog, "iland");
    EXPECT_EQ(shownText(dialog, "TPart1_1"), "0");
    EXPECT_EQ(shownText(dialog, "TPart1_2"), "1") << "the 31st of March";
    EXPECT_EQ(shownText(dialog, "TPart1_3"), "30");
    EXPECT_EQ(shownText(dialog, "TPart1_4"), "20");
}

TEST(OperatingPeriodsWindow, EachRowsResetIsSpeltRight) {
    OperatingPeriodsDialog dialog(OperatingPeriods(), nullptr);
    dialog.show();
    EXPECT_EQ(captionsIn(dialog).count("Återställ original"), 9);
    EXPECT_FALSE(captionsIn(dialog).contains("Återställ orginal"));
}

// While the sheet goes to paper a panel over the window says that printing is under way, and then goes;
// a print that previews shows its pages instead.
TEST(OperatingPeriodsWindow, SaysPrintingIsUnderWayWhileTheSheetGoesToPaper) {
    TestWorkspace workspace;
    OperatingPeriodsDialog dialog(OperatingPeriods(), nullptr, &workspace);
    dialog.show();
    const auto printed = [&](bool preview) {
        workspace.settings().prints.preview = preview;
        const QString pdf = freshFolder() + "/operating-times.pdf";
        bool panel = false;
        User user;
        user.inDialog([&](QDialog& file) {
            const auto* busy = dialog.findChild<QLabel*>("gholder");
            panel = busy && busy->isVisibleTo(&dialog);
            if (panel) {
                EXPECT_EQ(busy->text(), "Utskrift pågår");
            }
            control<QLineEdit>(file, "fileNameEdit").setText(pdf);
            file.accept();
        });
        click(dialog, Strings(38));  // Print
        EXPECT_EQ(dialog.findChild<QLabel*>("gholder"), nullptr);
        EXPECT_TRUE(textOfPdf(pdf).contains("Månadsdrifttider")) << "the sheet was printed";
        return panel;
    };
    EXPECT_TRUE(printed(false));
    EXPECT_FALSE(printed(true));
}
