/*
 * Tests the overview of the 2017 internal loads: which columns the year and week divisions show,
 * which one is selected, and where edits end up. Edits pass through two stages: the entry editor's
 * OK stores into the overview's own set, Local(), and the overview's OK hands that set to the
 * program, Global_InternalHeat(); a Cancel at either stage drops them. The window tests drive
 * controls by object name and read the result back from these sets. The menu tests open the
 * windows under a main widget instead, with a TestWorkspace that records the chosen edition and
 * the changes marked.
 */
#include "ui/loads/user2017/loads_overview.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/commands.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/seasons/summer_season_dialog.h"
#include "ui/loads/user2017/load_entry_editor.h"

namespace {

/// A day of `day` from 08 to 18 and `night` otherwise, given as mean powers.
InternalLoad_OneClass meanPowers(float day, float night) {
    InternalLoad_OneClass entry;
    // Index 1 holds the day and index 2 the night; index 0 stays 0 here. The editor's boxes count
    // from 0, so its box Power_Average_0 fills index 1.
    entry.Power_Average = {0, day, night};
    return entry;
}

}  // namespace

GALLERY_WINDOW(InternalLoadsOverview, new InternalLoadsOverview(nullptr))
GALLERY_WINDOW(InternalLoadsOverviewDivided, [&workspace] {
    auto* overview = new InternalLoadsOverview(nullptr);
    // The first three arguments are the kind (1 lighting, 3 persons), the year part (1 summer, 2
    // winter) and the week part (1 working days, 2 holidays).
    overview->Local().setData(1, 2, 1, 1, 0, meanPowers(12, 3));    // winter lighting
    overview->Local().setData(3, 1, 2, 1, 0, meanPowers(0.5F, 0));  // persons on summer holidays
    overview->setSimplified(false);
    overview->setWeekDivided(true);
    overview->setYearDivided(true);
    return overview;
}())
GALLERY_WINDOW(InternalLoadsOverviewYear, [&workspace] {
    auto* overview = new InternalLoadsOverview(nullptr);
    overview->Local().setData(1, 2, 1, 1, 0, meanPowers(12, 3));
    overview->setSimplified(true);
    overview->setYearDivided(true);
    return overview;
}())

TEST(InternalLoadsOverview, ColumnsFollowTheDivisions) {
    // yearPart and weekPart are 0 or 1 and switch the divisions on; year and week are 1 or 2 and
    // name the selected part of each. selected is a column from 0 to 3, or -1 for none.
    struct Case {
        int yearPart, weekPart, year, week;
        std::array<bool, 4> shown;
        QString firstHead;
        int selected;
        QString SelectedText;
    };
    // Mean value, WORK., Summer, SUMMER, WINTER, WORKING DAY and WEEKEND
    const QString summer = Strings(31681), winter = Strings(31682), day = Strings(31683),
                  weekend = Strings(31684);
    // Without a division column 3 stands alone and nothing is selected. One division shows columns
    // 2 and 3, and its part 2 selects column 3. Both divisions show all four: summer on working
    // days selects column 0, winter at weekends column 3. SelectedText is filled only in the rows
    // with both divisions.
    const Case cases[] = {
        {0, 0, 1, 1, {false, false, false, true}, "Medelvärde", -1, ""},
        {0, 1, 1, 2, {false, false, true, true}, "\n" + Strings(31685), 3, ""},
        {1, 0, 2, 1, {false, false, true, true}, "\n" + Strings(10022), 3, ""},
        {1, 1, 1, 1, {true, true, true, true}, summer + "\n" + day, 0, summer + " - " + day},
        {1, 1, 2, 2, {true, true, true, true}, summer + "\n" + day, 3, winter + " - " + weekend},
    };
    for (const Case& c : cases) {
        const OverviewLayout layout = overviewLayout(c.yearPart, c.weekPart, false, c.year, c.week);
        EXPECT_EQ(layout.Val_Show, c.shown) << c.yearPart << c.weekPart;
        // The first visible column carries the head to compare. Column 1 needs no branch, since in
        // these cases it shows only together with column 0.
        const int first = c.shown[0] ? 0 : c.shown[2] ? 2 : 3;
        EXPECT_EQ(layout.Val_Text[first], c.firstHead);
        EXPECT_EQ(layout.selected, c.selected);
        EXPECT_EQ(layout.SelectedText, c.SelectedText);
        EXPECT_EQ(layout.Year_Show, c.yearPart == 1);
        EXPECT_EQ(layout.ThisIs_Show, c.yearPart == 1 || c.weekPart == 1);
    }
    // The loop reads the head of the first visible column alone, so the last of the four is
    // checked here.
    EXPECT_EQ(overviewLayout(1, 1, false, 2, 2).Val_Text[3], winter + "\n" + weekend);
    // The simplified view has no "Ändra" column but with both divisions.
    for (const auto& [yearPart, weekPart, shown] :
         {std::tuple{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}})
        EXPECT_EQ(overviewLayout(yearPart, weekPart, true, 1, 1).Setting_Show, shown) << yearPart << weekPart;
}

TEST(InternalLoadsOverview, OkAloneHandsTheEditsToTheProgram) {
    const InternalLoad_All_Class before = Global_InternalHeat();
    {
        InternalLoadsOverview overview(nullptr);
        // Written straight into the overview's own set, past the editor, so that Cancel has a
        // change to drop.
        overview.Local().Data(3, 1, 1, 1, 0).MatrisValue[1] = 7;
        overview.findChild<QPushButton*>("Cancel")->click();
    }
    EXPECT_EQ(Global_InternalHeat(), before);
    // The first overview is gone by now. This one takes its set afresh from the program, so the 1
    // read below shows that the 7 never got there.
    InternalLoadsOverview overview(nullptr);
    EXPECT_FLOAT_EQ(overview.Local().Data(3, 1, 1, 1, 0).MatrisValue[1], 1);  // the edit was dropped
    overview.Local().Data(3, 1, 1, 1, 0).MatrisValue[1] = 7;
    overview.findChild<QPushButton*>("ok")->click();
    EXPECT_FLOAT_EQ(Global_InternalHeat().Data(3, 1, 1, 1, 0).MatrisValue[1], 7);
}

TEST(InternalLoadsOverview, ColumnClicksSelectOnlyWithADivision) {
    InternalLoadsOverview overview(nullptr);
    overview.SelectColumn(3);
    // With no division there is nothing to choose between, so the click on the one visible column
    // leaves the selection at -1.
    EXPECT_EQ(overview.layoutShown().selected, -1);
    overview.setWeekDivided(true);
    overview.SelectColumn(0);  // hidden with one division
    EXPECT_EQ(overview.layoutShown().selected, 2);
    overview.SelectColumn(3);
    EXPECT_EQ(overview.layoutShown().selected, 3);
    // The box follows a division that was set by code, not by a click on it.
    EXPECT_TRUE(overview.findChild<QCheckBox*>("WeekDevided")->isChecked());
}

TEST(InternalLoadsOverview, ChangeOpensTheEditorOnTheKindsEntries) {
    InternalLoadsOverview overview(nullptr);
    overview.setSimplified(false);
    overview.setWeekDivided(true);
    overview.setYearDivided(true);
    // The buttons count from 0 and the kinds from 1: Edit_2 opens kind 3, persons, and Edit_0
    // further down kind 1. The heading names summer and working days because both selections start
    // at part 1.
    overview.findChild<QPushButton*>("Edit_2")->click();
    auto* editor = overview.findChild<LoadEntryEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QLabel*>("ThisMeny")->text(), "PERSONER\nSOMMAR - VARDAG");
    EXPECT_EQ(overview.Local().TempHeat().EnergyType, 3);
    // The divisions are the window's view alone: the set's own week and year parts stay 0, so the editor
    // offers neither "Samma som vardagar" nor "Samma som sommar".
    EXPECT_EQ(overview.Local().Weekpart, 0);
    EXPECT_EQ(overview.Local().YearPart, 0);
    // It stays beside the overview, which is still in use; another kind's Change takes its place.
    EXPECT_FALSE(editor->isModal());
    overview.findChild<QPushButton*>("Edit_0")->click();
    int open = 0;
    // Visible editors are counted, not children, because a closed editor can remain a child of the
    // overview until its deferred deletion has run.
    for (LoadEntryEditor* each : overview.findChildren<LoadEntryEditor*>()) open += each->isVisible();
    EXPECT_EQ(open, 1);
    EXPECT_EQ(overview.Local().TempHeat().EnergyType, 1);
}

TEST(InternalLoadsOverview, TheValueBoxesHoldAZeroThatNothingWritesOrReads) {
    InternalLoadsOverview overview(nullptr);
    overview.Local().setData(3, 2, 2, 1, 0, meanPowers(7, 0.25F));  // persons, winter holidays
    overview.setSimplified(false);
    overview.setWeekDivided(true);
    overview.setYearDivided(true);
    for (const char* name : {"Val_WinHelDay_2", "Val_WinHelNig_2", "Val_SumVarDay_0", "Val_SumVarNig_5"})
        EXPECT_EQ(control<QLineEdit>(overview, name).text(), "0") << name;
    // Taken after the 7 and 0.25 are stored, so the comparison below covers the typed 5 and the
    // layout that selectYear brings about.
    const InternalLoad_All_Class before = overview.Local();
    type(overview, "Val_WinHelDay_2", "5");
    overview.selectYear(2);
    EXPECT_EQ(control<QLineEdit>(overview, "Val_WinHelDay_2").text(), "5") << "a layout leaves the text";
    EXPECT_TRUE(overview.Local() == before) << "and nothing reads it";
    // The overview is never shown in this test, so isVisible() would be false throughout;
    // isVisibleTo() asks whether the frame would show along with its window.
    EXPECT_TRUE(control<QFrame>(overview, "Gra_Year_2").isVisibleTo(&overview));
    overview.setYearDivided(false);
    EXPECT_FALSE(control<QFrame>(overview, "Gra_Year_2").isVisibleTo(&overview));
}

TEST(InternalLoadsOverview, TheMarkersSurroundTheSelectedColumn) {
    InternalLoadsOverview overview(nullptr);
    overview.setSimplified(false);
    overview.setYearDivided(true);
    overview.show();
    overview.selectYear(2);
    // Lets the pending layout work run, so that the positions read below are final.
    QApplication::processEvents();
    const auto left = [&](const char* name) { return control(overview, name).geometry().left(); };
    // The markers have no names to look up. They are recognised as direct children of the table
    // that let mouse clicks through to the cells beneath.
    const QList<QWidget*> markers =
        control(overview, "table").findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QList<int> marked;
    for (const QWidget* each : markers)
        if (each->testAttribute(Qt::WA_TransparentForMouseEvents) && each->isVisible())
            marked << each->geometry().left();
    // With the year alone divided, part 2 is the WinHel column. One marker starts 5 pixels left of
    // its head and the other 5 pixels left of its values; the order in which they are found does
    // not matter.
    EXPECT_THAT(marked, testing::UnorderedElementsAre(left("Gra_WinHel_0") - 5, left("Val_WinHelDay_0") - 5));
    overview.setSimplified(true);
    for (const QWidget* each : markers)
        if (each->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            EXPECT_FALSE(each->isVisible());
        }
}

TEST(InternalLoadsOverview, TheEditorsOkStoresTheEntriesAndItsCancelNothing) {
    TestWorkspace workspace;
    // The overview is given the way to open the summer period as a function, which the editor's
    // SummerDef button ends up calling. The workspace is captured by reference, so it is declared
    // first and outlives the overview.
    InternalLoadsOverview overview(nullptr, [&](QWidget* opener) { editSummerSeason(opener, workspace); });
    overview.setSimplified(false);
    const auto edit = [&](const char* value, bool ok) {
        overview.findChild<QPushButton*>("Edit_0")->click();
        // The pointer turns null once the editor is deleted. That deletion is deferred and no
        // event loop runs here, so the posted events are sent by hand before the check.
        const QPointer<LoadEntryEditor> editor = overview.findChild<LoadEntryEditor*>();
        ASSERT_FALSE(editor.isNull());
        type(*editor, "Power_Average_0", value);
        click(*editor, ok ? "OK_knapp" : "cancel_knapp");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    };
    {
        overview.findChild<QPushButton*>("Edit_0")->click();
        LoadEntryEditor& editor = *overview.findChild<LoadEntryEditor*>();
        click(editor, "Options_5");
        EXPECT_EQ(control<QPushButton>(editor, "SummerDef").text(), "Ställ in sommar/vinterperiod");
        // The summer period of the project, beside the editor. What is entered counts as it is made: Avbryt
        // closes it as OK does, and it opens again with May in summer. It is the one division that the air
        // handlers' button opens too.
        open(editor, "SummerDef", [](QDialog& season) {
            EXPECT_FALSE(season.isModal());
            EXPECT_NE(season.findChild<QWidget*>(), nullptr);
            type(season, "TPart_S4", "31");
            pressCancel(season);
        });
        // The boxes count from 0 and the months from 1: TPart_S4 is month 5, May, now with all its
        // 31 days in summer.
        EXPECT_FLOAT_EQ(workspace.project().summerSeason.Day(YearPart::Summer, 5), 31);
        open(editor, "SummerDef", [](QDialog& season) {
            EXPECT_EQ(shownText(season, "TPart_S4"), "31");
            season.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        click(editor, "cancel_knapp");
        // Deletes the closed editor now; otherwise the findChild in edit() could return it instead
        // of the newly opened one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    edit("6", false);
    // After Cancel the day's mean power is still 1; the same entry typed again and closed with OK
    // gives 6.
    EXPECT_FLOAT_EQ(overview.Local().entry(1, 1, 1, 1, 0).Power_Average[1], 1);
    edit("6", true);
    EXPECT_FLOAT_EQ(overview.Local().entry(1, 1, 1, 1, 0).Power_Average[1], 6);
    EXPECT_EQ(control<QLineEdit>(overview, "Val_WinHelDay_0").text(), "0");
}

TEST(InternalLoadsMenu, EachWindowSwitchesToTheOtherThroughTheMenuEntry) {
    TestWorkspace workspace;
    QWidget main;
    EXPECT_EQ(workspace.internalLoadsEdition(), 0);
    const Project before = workspace.project();
    const auto olderWindow = [&main] {
        // Clears away windows that are closed but not yet deleted, so that the count is of open
        // dialogs. value(0) gives null on an empty list, which the callers' ASSERT_TRUE catches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<InternalLoadsDialog*> open = childrenOfKind<InternalLoadsDialog>(&main);
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    };
    // At edition 0 the entry opens the older dialog; once the edition is 2017 the same call leads
    // to the overview.
    openInternalLoads(&main, workspace);
    InternalLoadsDialog* loads = olderWindow();
    ASSERT_TRUE(loads);
    EXPECT_TRUE(loads->isVisible());
    EXPECT_FALSE(loads->isModal()) << "it stands beside the main window";
    // An edit left unsaved on purpose, so that the comparison after the switch can tell whether it
    // was kept.
    type(*loads, "load10", "99");
    click(*loads, "UseAdvanceMenu");
    EXPECT_EQ(workspace.internalLoadsEdition(), 2017);
    EXPECT_TRUE(workspace.project() == before);  // the switch keeps none of the edits
    ASSERT_EQ(childrenOfKind<InternalLoadsOverview>(&main).size(), 1);
    InternalLoadsOverview* overview = childOfKind<InternalLoadsOverview>(&main);
    EXPECT_TRUE(overview->isVisible());
    openInternalLoads(&main, workspace);  // the entry again brings the open overview forward
    EXPECT_EQ(childrenOfKind<InternalLoadsOverview>(&main).size(), 1);
    // Taken before the 9s are put into the overview's set. The comparison at the end shows that
    // switching back drops them too, as does Cancel in the older dialog.
    const InternalLoad_All_Class program = Global_InternalHeat();
    overview->Local().setData(1, 1, 1, 1, 0, meanPowers(9, 9));
    overview->findChild<QAction*>("MNU_2016")->trigger();
    EXPECT_EQ(workspace.internalLoadsEdition(), 2016);
    EXPECT_FALSE(overview->isVisible());
    loads = olderWindow();
    ASSERT_TRUE(loads);
    EXPECT_FALSE(loads->isModal());
    pressCancel(*loads);
    EXPECT_EQ(Global_InternalHeat(), program);
}

TEST(InternalLoadsOverview, TheFileEntriesAreOfferedThoughTheyDoNothing) {
    InternalLoadsOverview overview(nullptr);
    overview.show();
    for (const char* name : {"MNU_Load", "MNU_Store"}) {
        auto* entry = overview.findChild<QAction*>(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled()) << name;
        entry->trigger();
        EXPECT_TRUE(overview.isVisible()) << name;
    }
}

TEST(InternalLoadsMenu, OkMarksTheProjectChangedUnderItsOwnNoteWithoutCalculating) {
    const InEnglish english;
    TestWorkspace workspace;
    QWidget main;
    // With the edition set beforehand, the menu entry opens the overview directly, without passing
    // through the older dialog.
    workspace.setInternalLoadsEdition(2017);
    const Project before = workspace.project();
    openInternalLoads(&main, workspace);
    InternalLoadsOverview* overview = main.findChild<InternalLoadsOverview*>();
    ASSERT_NE(overview, nullptr);
    // Nothing has been edited, and OK still marks the project changed. The note is in Swedish
    // although the language is English, like the window's title.
    overview->findChild<QAction*>("MNU_Ok")->trigger();
    EXPECT_EQ(workspace.markedChanged, QStringList{"Intern värmegenerering"});
    EXPECT_TRUE(workspace.actions.isEmpty()) << "nothing is committed, so nothing is calculated";
    EXPECT_TRUE(workspace.project() == before);
}
