#include "project/library/libraries.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/loads/person_heat_dialog.h"

TEST(PersonHeat, TheActivityChosenGivesTheHeatOfEachPerson) {
    TestWorkspace workspace;
    QList<PeopleEntry>& people = workspace.libraries().PeopleList;
    people = {{"Sover", "0"}, {"Kontorsarbete", "120"}};
    const Project before = workspace.project();
    User user;
    user.inDialog([](QDialog& dialog) {
            EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
            chooseRow(dialog, "List", 0);
            EXPECT_FALSE(pressOk(dialog));  // 0 W cannot be used
            chooseRow(dialog, "List", 1);
            EXPECT_TRUE(pressOk(dialog));
        })
        .acknowledges();
    choosePersonHeat(nullptr, workspace);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(workspace.project().loads.Lv_PersonVärmeValue, 120);
    EXPECT_EQ(workspace.actions.size(), 1);

    User cancelling;
    cancelling.inDialog(cancelled([](QDialog& dialog) { chooseRow(dialog, "List", 0); }));
    choosePersonHeat(nullptr, workspace);
    EXPECT_EQ(workspace.project().loads.Lv_PersonVärmeValue, 120);
    EXPECT_EQ(workspace.actions.size(), 1);

    people.clear();  // nothing to choose from: no window
    choosePersonHeat(nullptr, workspace);
}

GALLERY_WINDOW(PersonHeat, new PersonHeatDialog(workspace.libraries().PeopleList, nullptr))
