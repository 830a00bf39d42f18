/*
 * Drives the airing-table window with scripted users and reads the result from the project. The
 * first two tests queue their steps in a User before editAiringTable opens the window, then look
 * at Lv_extrem and at the messages the user met. The captions test and the gallery entry construct
 * the dialog directly.
 */
#include <QGroupBox>

#include "project/project.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/hvac/climate_control/airing_table_dialog.h"

TEST(AiringTable, OkTakesEveryRowDownToMinus100AndCancelNothing) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    // Looks the table up again at every call, so the check after saveAndOpen reads the reopened
    // project and no earlier copy.
    const auto table = [&] { return workspace.project().control(DayType::Workday).Lv_extrem; };
    {
        User user;
        user.inDialog(cancelled([](QDialog& dialog) { type(dialog, "row0_0", "30"); }));
        editAiringTable(nullptr, workspace, DayType::Workday);
    }
    EXPECT_EQ(workspace.project(), before);

    User user;
    user.inDialog([](QDialog& dialog) {
            // Boxes are named row, then day part: row2_1 is the night of row 2, row5_0 the day of
            // row 5.
            type(dialog, "row2_1", "40");
            type(dialog, "row5_0", "-100,5");
            EXPECT_FALSE(pressOk(dialog));  // below -100 %: nothing is taken
            type(dialog, "row5_0", "-100");
            EXPECT_TRUE(pressOk(dialog));
        })
        .acknowledges();
    editAiringTable(nullptr, workspace, DayType::Workday);
    EXPECT_EQ(table()(DayPart::Night, 2), 40);
    EXPECT_EQ(table()(DayPart::Day, 5), -100);
    // One message for two presses of OK: -100,5 is refused, -100 lies on the limit and passes.
    EXPECT_EQ(user.messages.size(), 1);
    workspace.saveAndOpen();
    EXPECT_EQ(table()(DayPart::Night, 2), 40);
}

// The window edits the day type it is given, and checks the rows it shows: a last row of the table below
// -100 % keeps no OK from being taken.
TEST(AiringTable, EditsTheDayTypeItIsGivenAndChecksOnlyTheRowsItShows) {
    TestWorkspace workspace;
    workspace.change(
        [](Project& project) { project.control(DayType::Weekend).Lv_extrem(DayPart::Day, 6) = -200; });
    // Copied before the edit, to show afterwards that the working day kept its value.
    const float workday = workspace.project().control(DayType::Workday).Lv_extrem(DayPart::Day, 1);
    User user;
    user.inDialog(confirmed([](QDialog& dialog) { type(dialog, "row1_0", "12"); }));
    editAiringTable(nullptr, workspace, DayType::Weekend);
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(workspace.project().control(DayType::Weekend).Lv_extrem(DayPart::Day, 1), 12);
    EXPECT_EQ(workspace.project().control(DayType::Workday).Lv_extrem(DayPart::Day, 1), workday);
}

TEST(AiringTable, NamesItsGroupsAndColumnsAsItsOwn) {
    TestWorkspace workspace;
    AiringTableDialog dialog(workspace.project().control(DayType::Workday).Lv_extrem, nullptr);
    dialog.show();
    QStringList captions = captionsIn(dialog);
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) captions << group->title();
    // Whole strings are compared, so the double space and the trailing space count.
    for (const char* caption :
         {"Fönsteröppningar", "Dag", "Natt", "Utetemp  10 - 15 °C", "Utetemp över 20 °C "})
        EXPECT_TRUE(captions.contains(caption)) << caption << "\n" << captions.join(" | ").toStdString();
}

GALLERY_WINDOW(AiringTable,
               new AiringTableDialog(workspace.project().control(DayType::Workday).Lv_extrem, nullptr))
