/*
 * Drives the dialog that divides the year into summer, winter and spring/autumn, and checks both
 * the totals it shows and the division left in the project. Some tests build SommarDeff directly
 * to read its fields. Those about keeping entries open it through editSummerSeason, where User
 * carries out the steps given to inDialog. Months are counted from 0 in the field names but from 1
 * in SommarDeffClass::Day.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include "core/calendar.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/user.h"
#include "through_dialog.h"
#include "ui/loads/seasons/summer_season_dialog.h"

namespace {

using enum YearPart;

void editSeason(TestWorkspace& workspace, const std::function<void(QDialog&)>& edits, bool ok = true) {
    User user;
    // The steps are registered before the dialog opens. It is not modal, so editSummerSeason
    // returns with it still showing, and handleShownBeside then takes it through them.
    user.inDialog([&](QDialog& dialog) {
        edits(dialog);
        if (ok)
            EXPECT_TRUE(pressOk(dialog));
        else
            pressCancel(dialog);
    });
    editSummerSeason(nullptr, workspace);
    EXPECT_FALSE(QApplication::activeModalWidget()) << "the division stays beside the other windows";
    user.handleShownBeside();
}

}  // namespace

// The default summer is June to August: 30 + 31 + 31 = 92 days, and 92 / 365 gives 25,2 %. Field
// S5 is therefore June, and W1 is February with 28 days.
TEST(SommarDeff, ANewDivisionShowsItsTotalsInDaysAndPercent) {
    TestWorkspace workspace;
    SommarDeff dialog(workspace.project().summerSeason, &workspace.run()->statistics, nullptr);
    EXPECT_EQ(shownText(dialog, "TPart_S5"), "30");
    EXPECT_EQ(shownText(dialog, "TPart_W1"), "28");
    EXPECT_EQ(shownText(dialog, "Tot_S"), "Totalt 92,0 dagar eller 25,2 %");
    EXPECT_EQ(shownText(dialog, "Tot_V"), "Totalt 90,0 dagar eller 24,7 %");
    EXPECT_EQ(shownText(dialog, "Tot_H"), "Totalt 183,0 dagar eller 50,1 %");
}

// Every entry counts as it is made: Avbryt, Escape and the close box keep them as OK does.
TEST(SommarDeff, MayToSeptemberAsSummerIsKeptByOkAndByCancel) {
    TestWorkspace workspace;
    const auto mayToSeptember = [](QDialog& dialog) {
        // Fills S4 to S8 with 31 + 30 + 31 + 31 + 30 = 153 days, which is 41,9 % of 365.
        for (int month = 5; month <= 9; ++month)
            type(dialog, "TPart_S" + QString::number(month - 1), QString::number(DaysInMonth(month)));
        type(dialog, "TPart_W3", "40");  // April all winter: cut to its 30 days
        EXPECT_EQ(shownText(dialog, "Tot_S"), "Totalt 153,0 dagar eller 41,9 %");
    };
    for (const bool ok : {false, true}) {
        editSeason(workspace, mayToSeptember, ok);
        const SommarDeffClass& season = workspace.project().summerSeason;
        EXPECT_FLOAT_EQ(season.totalDays(Summer), 153) << ok;
        EXPECT_FLOAT_EQ(season.Day(Winter, 4), 30) << ok;
        EXPECT_FLOAT_EQ(season.Day(SpringAutumn, 10), 31) << ok;
        // Back to the default division, so that the next pass, and the close box after the loop,
        // cannot succeed on days left by the one before.
        workspace.change([](Project& project) { project.summerSeason = {}; });
    }
    // The close box too.
    User user;
    user.inDialog([&](QDialog& dialog) {
        mayToSeptember(dialog);
        QCloseEvent box;
        // sendEvent delivers the event at once and does not take ownership, so it may live on the
        // stack.
        QCoreApplication::sendEvent(&dialog, &box);
    });
    editSummerSeason(nullptr, workspace);
    user.handleShownBeside();
    EXPECT_FLOAT_EQ(workspace.project().summerSeason.totalDays(Summer), 153);
}

TEST(SommarDeff, WithoutSpringAndAutumnOnePartIsEnteredAndTheOtherFollows) {
    TestWorkspace workspace;
    editSeason(workspace, [](QDialog& dialog) {
        click(dialog, "NoSpring");
        EXPECT_FALSE(control(dialog, "TPart_S").isVisible());
        EXPECT_FALSE(control(dialog, "TPart_W").isVisible());
        EXPECT_EQ(shownText(dialog, "Tot_H"), "Totalt 0,0 dagar eller 0,0 %");
        click(dialog, "Inmatning görs för sommaren");
        EXPECT_TRUE(control(dialog, "TPart_S").isVisible());
        EXPECT_FALSE(control(dialog, "TPart_W").isVisible());
        // Winter now takes what summer leaves: 365 - 92 = 273 days. Nothing is left for spring and
        // autumn.
        EXPECT_EQ(shownText(dialog, "Tot_V"), "Totalt 273,0 dagar eller 74,8 %");
        click(dialog, "SettAll0");
        EXPECT_EQ(shownText(dialog, "Tot_S"), "Totalt 365,0 dagar eller 100,0 %");
    });
    const SommarDeffClass& season = workspace.project().summerSeason;
    EXPECT_TRUE(season.NoSprinAutum());
    EXPECT_FLOAT_EQ(season.totalDays(Winter), 0);
}

// A division kept without spring/autumn, its months still short, reopens with winter entered and summer the
// rest of each month, neither option marked.
TEST(SommarDeff, ADivisionWithoutSpringAndAutumnReopensWithWinterEntered) {
    SommarDeffClass season;  // summer June to August, winter December to February
    season.setNoSprinAutum(true);
    // Winter keeps its 90 entered days and summer shows the other 275, although the season itself
    // still holds 92. The dialog must be shown first, as isVisible is false for fields of a hidden
    // window.
    SommarDeff dialog(season, nullptr, nullptr);
    dialog.show();
    EXPECT_TRUE(control(dialog, "TPart_W").isVisible());
    EXPECT_FALSE(control(dialog, "TPart_S").isVisible());
    EXPECT_EQ(shownText(dialog, "Tot_S"), "Totalt 275,0 dagar eller 75,3 %");
    const auto options = control(dialog, "SelectPeriod").findChildren<QAbstractButton*>();
    ASSERT_EQ(options.size(), 2);
    for (const auto* option : options) EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
}

// The summer and winter period keeps its Swedish captions and month names in every language.
TEST(SommarDeff, ItsCaptionsAreSwedishInEveryLanguage) {
    // Set before the dialog is built, so that its captions are made while English is the language.
    const InEnglish english;
    TestWorkspace workspace;
    SommarDeff dialog(workspace.project().summerSeason, &workspace.run()->statistics, nullptr);
    dialog.show();
    QStringList texts;
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    EXPECT_TRUE(texts.contains("SOMMAR") && texts.contains("Maj")) << texts.join('|').toStdString();
}
