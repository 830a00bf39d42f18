/*
 * Exercises the list of air-handling units and the editor opened from it, first on a dialog
 * holding a draft and then through the climate-control menu on a project. Edits go to the draft
 * and show in the list; OK carries the draft into the project, and Cancel drops it. The editor is
 * a child that stays open beside the list, tied to the unit it was opened for and closed with the
 * list. The season button is different, as its change reaches the project even when the list is
 * cancelled.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <stdexcept>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/hvac/climate_control/air_handler_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/kit/children_of_kind.h"

namespace {

QStringList entries(const QWidget& dialog) {
    const auto& list = control<QTreeWidget>(dialog, "AgregatSelection_List");
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) texts << list.topLevelItem(row)->text(0);
    return texts;
}

int chosenRow(const QWidget& dialog) {
    const auto& list = control<QTreeWidget>(dialog, "AgregatSelection_List");
    return list.indexOfTopLevelItem(list.currentItem());
}

// With enter false the text is only typed, which leaves the name pending. Return goes straight to
// the line edit as a key event; Qt passes a key press that a widget does not accept on to its
// parent, so the dialog may see it too.
void enterName(QWidget& dialog, const QString& name, bool enter) {
    type(dialog, "AgregatType_Text", name);
    if (!enter) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&control<QLineEdit>(dialog, "AgregatType_Text"), &press);
}

// The members depend on their order: dialog is built from workspace.project(), so workspace must
// come first. notUsed is the ending, space included, that the list shows after name and type for a
// unit not in use.
class AirHandlerTest : public testing::Test {
protected:
    TestWorkspace workspace;
    const QString notUsed = " " + Strings(31535);
    AirHandlerDialog dialog{draftOf(workspace.project()), nullptr};
};

TEST_F(AirHandlerTest, ANewListShowsTwoUnitsNotInUseWithTheFirstChosen) {
    dialog.show();
    EXPECT_EQ(entries(dialog), QStringList({"Aggregat 1 CAV" + notUsed, "Aggregat 2 CAV" + notUsed}));
    EXPECT_EQ(chosenRow(dialog), 0);
    EXPECT_EQ(shownText(dialog, "AgregatType_Text"), "Aggregat 1");
    EXPECT_TRUE(control<QAbstractButton>(dialog, "AgregatType_Option0").isChecked());
    EXPECT_FALSE(control<QAbstractButton>(dialog, "AgregatType_Check").isChecked());
}

TEST_F(AirHandlerTest, TypeUseAndAddingChangeTheChosenEntry) {
    dialog.show();
    click(dialog, "AgregatType_Check");
    EXPECT_EQ(entries(dialog)[0], "Aggregat 1 CAV");
    click(dialog, "AgregatType_Option5");
    EXPECT_EQ(entries(dialog)[0], "Aggregat 1 " + Strings(31533));
    EXPECT_EQ(chosenRow(dialog), 0);
    click(dialog, "AgregatType_Check");
    EXPECT_EQ(entries(dialog)[0], "Aggregat 1 " + Strings(31533) + notUsed);

    click(dialog, "Add_Command");
    // The added unit goes last and becomes the chosen one, and its name carries on the numbering.
    EXPECT_EQ(entries(dialog).size(), 3);
    EXPECT_EQ(chosenRow(dialog), 2);
    EXPECT_EQ(shownText(dialog, "AgregatType_Text"), "Aggregat 3");
}

TEST_F(AirHandlerTest, ANameIsTakenOnlyOnEnterAndTypingShows) {
    dialog.show();
    enterName(dialog, "Kontor", false);
    auto& box = control<QLineEdit>(dialog, "AgregatType_Text");
    // Yellow and the info label mark a name typed but not yet taken; Enter turns the field white
    // and hides the label.
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(control<QLabel>(dialog, "AgregatType_Info_1").isVisibleTo(&dialog));
    EXPECT_EQ(entries(dialog)[0], "Aggregat 1 CAV" + notUsed);
    // Leaving the row and coming back drops the pending name, so the old one shows again.
    chooseRow(dialog, "AgregatSelection_List", 1);
    chooseRow(dialog, "AgregatSelection_List", 0);
    EXPECT_EQ(shownText(dialog, "AgregatType_Text"), "Aggregat 1");

    enterName(dialog, "Kontor", true);
    EXPECT_EQ(entries(dialog)[0], "Kontor CAV" + notUsed);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FALSE(control<QLabel>(dialog, "AgregatType_Info_1").isVisibleTo(&dialog));
}

// The titles are Swedish in every language. A period keeps the unit that was chosen.
TEST_F(AirHandlerTest, ThePeriodsSetTheTitleAndTheirOwnList) {
    const InEnglish english;
    dialog.show();
    chooseRow(dialog, "AgregatSelection_List", 1);
    click(dialog, "WeekDevided_Check");
    // The wording depends on both splits: with only the week split it is the plural "Vardagar",
    // with the year split as well the singular "Vardag" followed by the season.
    EXPECT_EQ(shownText(dialog, "ValAvPeriod_Text"), "Klimathållningssystem - Vardagar");
    click(dialog, "YearDevided_Check");
    EXPECT_EQ(dialog.title(), "Klimathållningssystem - Vardag - Sommar");
    click(dialog, "Vinter");
    click(dialog, "Helg");
    EXPECT_EQ(dialog.title(), "Klimathållningssystem - Helg - Vinter");
    EXPECT_EQ(shownText(dialog, "ActIndex"), "1");
    EXPECT_EQ(chosenRow(dialog), 1);
    chooseRow(dialog, "AgregatSelection_List", 0);
    // Winter weekends start with the list's first unit.
    click(dialog, "AgregatType_Check");
    // The second row was chosen in this period, but nothing is stored for it. The tick went to the
    // first unit of winter weekends and left the first unit of period (0, 0) alone.
    EXPECT_EQ(dialog.draft().AirHandlerUnits.holds(1, 1, 1), false);
    EXPECT_EQ(Aggregate_All_Class(dialog.draft().AirHandlerUnits).Aggregat(1, 1, 0).Enabled, 1);
    EXPECT_EQ(Aggregate_All_Class(dialog.draft().AirHandlerUnits).Aggregat(0, 0, 0).Enabled, 0);

    // The flags say whether the year and the week are split, the numbers which season and week
    // part are chosen. A number counts only when its split is on: the last call passes season 1,
    // but its title names no season.
    EXPECT_EQ(periodTitle("X", false, false, 1, 1), "X");
    EXPECT_EQ(periodTitle("X", true, false, 1, 0), "X - Vinter");
    EXPECT_EQ(periodTitle("X", false, true, 1, 1), "X - Helger");
}

// The lowest temperatures take what is typed though nothing reads them, and the command row is "Ok" and
// "Avbryt" in every language.
TEST_F(AirHandlerTest, TheLowestTemperaturesAreOpenAndTheRowReadsOkAndAvbryt) {
    const InEnglish english;
    dialog.show();
    for (const char* name : {"MinTemp0", "MinTemp1", "MinTempScedule_Check", "MinTempScedule_Command"})
        EXPECT_TRUE(control(dialog, name).isEnabled()) << name;
    EXPECT_THAT(captionsIn(dialog), testing::IsSupersetOf({"Ok", "Avbryt"}));
}

TEST_F(AirHandlerTest, TheEditorStaysBesideTheListAndRenamesOnEnterAndOk) {
    dialog.show();
    click(dialog, "AgregatType_Option2");
    // Only a visible editor counts, because a closed one can still be a hidden child of the list.
    const auto shownEditor = [this]() -> AirHandlerUnitDialog* {
        for (AirHandlerUnitDialog* editor : childrenOfKind<AirHandlerUnitDialog>(&dialog))
            if (editor->isVisible()) return editor;
        return nullptr;
    };
    const auto editor = [this, shownEditor] {
        click(dialog, "AgregatType_Command");
        return shownEditor();
    };
    AirHandlerUnitDialog* first = editor();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(shownText(*first, "ValAvPeriod_Text"), Strings(31530));
    EXPECT_THAT(captionsIn(*first), testing::IsSupersetOf<QString>({"Ok", "Avbryt"}));
    enterName(*first, "Hus A", true);
    EXPECT_TRUE(first->isVisible()) << "Enter takes the name and leaves the editor open";
    // The list is in use meanwhile; the editor renames the unit that it was opened for.
    click(dialog, Strings(31502));
    EXPECT_EQ(editor(), first) << "a second command brings the open editor forward";
    EXPECT_TRUE(pressOk(*first));
    EXPECT_EQ(entries(dialog)[0], "Hus A " + Strings(31530) + notUsed);

    enterName(*editor(), "Hus B", false);
    // Ok also takes a name typed without Enter. shownEditor is used here, since editor would click
    // the command once more.
    EXPECT_TRUE(pressOk(*shownEditor()));
    // Enter takes the name only within the editor. Cancel still drops it, so neither the second
    // row nor the first unit shows it.
    AirHandlerUnitDialog* cancelled = editor();
    enterName(*cancelled, "Hus C", true);
    pressCancel(*cancelled);
    EXPECT_EQ(entries(dialog)[1], "Aggregat 2 CAV" + notUsed);
    EXPECT_EQ(Aggregate_All_Class(dialog.draft().AirHandlerUnits).Aggregat(0, 0, 0).Name, "Hus A");
}

// An editor left open would take its name into a list that is gone: it closes, keeping nothing, with the
// list.
TEST_F(AirHandlerTest, TheEditorClosesUnchangedWithItsList) {
    dialog.show();
    click(dialog, "AgregatType_Command");
    const QList<AirHandlerUnitDialog*> editors = childrenOfKind<AirHandlerUnitDialog>(&dialog);
    ASSERT_EQ(editors.size(), 1);
    AirHandlerUnitDialog* editor = editors.front();
    ASSERT_TRUE(editor->isVisible());
    enterName(*editor, "Hus A", true);
    pressCancel(dialog);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Aggregate_All_Class(dialog.draft().AirHandlerUnits).Aggregat(0, 0, 0).Name, "Aggregat 1");
}

/// The unit list that the climate-control menu leaves open beside the main window.
AirHandlerDialog& openUnitList(TestWorkspace& workspace) {
    editClimateControl(nullptr, workspace);
    // The menu command hands back no dialog here, so the list is looked for among the top-level
    // windows. The visibility check passes over lists closed earlier.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* list = dynamic_cast<AirHandlerDialog*>(window); list && list->isVisible()) return *list;
    throw std::runtime_error("the unit list did not open");
}

TEST(AirHandlerMenu, TheListStaysOpenBesideAndIsKeptByOk) {
    TestWorkspace workspace;
    // Its step is queued before the menu is called, because the climate-control dialog is answered
    // during that call.
    User user;
    // The climate-control dialog hands the menu over to the unit list.
    user.inDialog([](QDialog& dialog) { click(dialog, "2017"); });
    AirHandlerDialog& list = openUnitList(workspace);
    EXPECT_FALSE(list.isModal());
    EXPECT_EQ(workspace.settings().Pl_VentEdition, 2017);
    click(list, "AgregatType_Check");
    EXPECT_TRUE(pressOk(list));
    EXPECT_EQ(Aggregate_All_Class(workspace.project().AirHandlerUnits).Aggregat(0, 0, 0).Enabled, 1);
    EXPECT_TRUE(workspace.actions.isEmpty()) << "no calculation reads the list";

    // No step is queued this time: with the edition at 2017 the menu goes straight to the unit
    // list.
    AirHandlerDialog& cancelled = openUnitList(workspace);
    click(cancelled, "AgregatType_Option3");
    pressCancel(cancelled);
    EXPECT_EQ(Aggregate_All_Class(workspace.project().AirHandlerUnits).Aggregat(0, 0, 0).AggregatTyp, 0);
    EXPECT_EQ(workspace.settings().Pl_VentEdition, 2017) << "the menu opens the list until the program ends";
}

}  // namespace

namespace {

TEST(AirHandlerMenu, TheSeasonButtonEditsTheProjectsSummerWhateverTheListDoes) {
    TestWorkspace workspace;
    workspace.settings().Pl_VentEdition = 2017;
    AirHandlerDialog& list = openUnitList(workspace);
    click(list, "YearDevided_Check");
    open(list, "Ställ in sommar/vinterperiod",
         confirmed([](QDialog& seasons) { type(seasons, "TPart_S4", "31"); }));  // all May is summer
    // The list is cancelled after the seasons were confirmed, so the 31 read next shows that they
    // went straight to the project and not into the list's draft.
    pressCancel(list);
    EXPECT_FLOAT_EQ(workspace.project().summerSeason.Day(YearPart::Summer, 5), 31);

    // Without a project to edit, the button stays grey.
    AirHandlerDialog alone{draftOf(workspace.project()), nullptr};
    // Built directly from a draft instead of through the menu, so this list has no project behind
    // it.
    alone.show();
    click(alone, "YearDevided_Check");
    for (const QPushButton* button : alone.findChildren<QPushButton*>())
        if (button->text() == Strings(31510)) {
            EXPECT_FALSE(button->isEnabled());
        }
}

}  // namespace
