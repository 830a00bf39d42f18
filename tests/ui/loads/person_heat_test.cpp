/*
 * Drives two windows of the loads through scripted users: the one that picks the heat given off
 * per person, and the one that sums up solar and person gains. In the first, steps are queued on a
 * User before choosePersonHeat opens the dialog, and the project, the pending bar choice and the
 * action list then show what was applied. The list test builds the dialog directly, to check how
 * its two lists, scroll bar and OK button stay in step. The summary test writes gains into a run
 * and compares the displayed texts, whose decimal sign follows the language in force.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "project/library/libraries.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/loads/person_heat_dialog.h"
#include "ui/loads/person_solar_summary.h"

TEST(PersonHeat, TheActivityChosenGivesTheHeatOfEachPerson) {
    TestWorkspace workspace;
    QList<PeopleEntry>& people = workspace.libraries().PeopleList;
    // `people` refers to the workspace's own list, so filling it here, and clearing it at the end,
    // changes what the dialog is given.
    people = {{"Sover", "0"}, {"Kontorsarbete", "120"}};
    const Project before = workspace.project();
    User user;
    // Both presses of OK happen in one opening: the refused 0 W leaves the window up for a second
    // choice, and its message is the one acknowledged.
    user.inDialog([](QDialog& dialog) {
            EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
            chooseRow(dialog, "List0", 0);
            EXPECT_FALSE(pressOk(dialog));  // 0 W cannot be used
            chooseRow(dialog, "List1", 1);
            EXPECT_TRUE(pressOk(dialog));
        })
        .acknowledges();
    // Checked beforehand so that the pending choice seen afterwards can only come from choosing
    // the heat.
    ASSERT_FALSE(workspace.stapleChoicePending());
    choosePersonHeat(nullptr, workspace);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(workspace.project().loads.Lv_PersonVärmeValue, 120);
    EXPECT_TRUE(workspace.stapleChoicePending()) << "the run's bar is asked for";
    EXPECT_EQ(workspace.actions, QStringList{"Personbelastningslista"});

    // A row is picked before Cancel, so the unchanged 120 and the single action show that picking
    // alone applies nothing.
    User cancelling;
    cancelling.inDialog(cancelled([](QDialog& dialog) { chooseRow(dialog, "List0", 0); }));
    choosePersonHeat(nullptr, workspace);
    EXPECT_EQ(workspace.project().loads.Lv_PersonVärmeValue, 120);
    EXPECT_EQ(workspace.actions.size(), 1);

    // A schedule of the working day puts an empty box in the place of the note.
    workspace.change([](Project& project) {
        project.schedules.Tilldela_PShema({.kind = ScheduleKind::Lighting, .roomType = 1}, Shema{});
    });
    User covered;
    covered.inDialog(cancelled([](QDialog& dialog) {
        EXPECT_TRUE(control<QFrame>(dialog, "Shema").isVisible());
        // The note may still exist as a label; it only has to be hidden.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            EXPECT_FALSE(label->text() == Strings(30551) && label->isVisible());
    }));
    choosePersonHeat(nullptr, workspace);

    people.clear();  // nothing to choose from: no window
    choosePersonHeat(nullptr, workspace);
}

// The activities and their heat go row for row, eight at a time under one scroll bar that appears from the
// eighth entry on; a row scrolled away is no longer chosen.
TEST(PersonHeat, TheTwoListsGoRowForRowUnderOneScrollBar) {
    // Entry n has the heat 100 + n, so a text in either list tells which entry stands there: "193"
    // is entry 93.
    const auto library = [](int count) {
        QList<PeopleEntry> people;
        for (int entry = 0; entry < count; ++entry)
            people << PeopleEntry{"Aktivitet " + QString::number(entry), QString::number(100 + entry)};
        return people;
    };
    const auto texts = [](const QTreeWidget& list) {
        QStringList shown;
        for (int row = 0; row < list.topLevelItemCount(); ++row) shown << list.topLevelItem(row)->text(0);
        return shown;
    };
    PersonHeatDialog seven(library(7), nullptr);
    seven.show();
    EXPECT_FALSE(control<QScrollBar>(seven, "Scroll").isVisible());
    EXPECT_EQ(control<QTreeWidget>(seven, "List0").topLevelItemCount(), 7);

    PersonHeatDialog eight(library(8), nullptr);
    eight.show();
    EXPECT_TRUE(control<QScrollBar>(eight, "Scroll").isVisible());
    // The bar ends at the number of entries less seven: 8 - 7 = 1.
    EXPECT_EQ(control<QScrollBar>(eight, "Scroll").maximum(), 1);

    User user;
    PersonHeatDialog hundred(library(120), nullptr);
    hundred.show();
    auto& scroll = control<QScrollBar>(hundred, "Scroll");
    // Of the 120 entries given 100 count, and 100 - 7 = 93; all 120 would give 113.
    EXPECT_EQ(scroll.maximum(), 93) << "a hundred entries at most";
    QPushButton* ok = hundred.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    scroll.setValue(93);
    const QTreeWidget& activities = control<QTreeWidget>(hundred, "List0");
    const QTreeWidget& heats = control<QTreeWidget>(hundred, "List1");
    EXPECT_EQ(texts(heats), (QStringList{"193", "194", "195", "196", "197", "198", "199"}));
    // With the bar at 93, row 2 is entry 95. Moving the bar one step drops that choice, so OK then
    // answers with a message.
    chooseRow(hundred, "List0", 2);
    EXPECT_EQ(heats.currentItem(), heats.topLevelItem(2)) << "chosen together";
    EXPECT_TRUE(ok->isEnabled());
    scroll.setValue(92);
    EXPECT_EQ(texts(activities).first(), "Aktivitet 92");
    user.acknowledges();
    EXPECT_FALSE(pressOk(hundred)) << "nothing chosen in view";
    EXPECT_EQ(user.messages, QStringList{Strings(30553)});
    chooseRow(hundred, "List1", 0);
    EXPECT_EQ(activities.currentItem(), activities.topLevelItem(0));
    EXPECT_TRUE(pressOk(hundred));
    // Row 0 with the bar at 92 is entry 92, whose heat is 100 + 92.
    EXPECT_EQ(hundred.heat(), 192);
}

GALLERY_WINDOW(PersonHeat, new PersonHeatDialog(workspace.libraries().PeopleList, nullptr))

TEST(PersonSolarSummary, ShowsTheGainsOfTheRunInKilowattHours) {
    TestWorkspace workspace;
    ::Run run = *workspace.run();
    // `solar` and `persons` refer into the local copy of the run, so the values set through them
    // reach the summary and leave the workspace's run alone.
    FysikalClass& solar = run.day(DayType::Workday).RunResult.terms(Term::SolarPart);
    solar.Ene(DayPart::Day) = 12'345;
    solar.Ene(DayPart::Night) = 40;
    FysikalClass& persons = run.day(DayType::Workday).RunResult.terms(Term::PersonPart);
    persons.Ene(DayPart::Day) = persons.Ene(DayPart::Night) = 40;
    PersonSolarSummary summary(&run, nullptr);
    summary.show();
    EXPECT_EQ(shownText(summary, "Tr0"), "Dag-tid: 12,3 kWh/m2");
    // The parts are added before rounding: 12 345 + 40 = 12 385, shown in thousands as 12,4.
    EXPECT_EQ(shownText(summary, "Tr2"), "Totalt: 12,4 kWh/m2");
    // 0.04 and 0.04 show as 0.0 each, and their sum as 0.1.
    EXPECT_EQ(shownText(summary, "Tr3"), "Dag-tid: 0,0 kWh/m2");
    EXPECT_EQ(shownText(summary, "Tr5"), "Totalt: 0,1 kWh/m2");

    // The captions are the window's own in every language; the week split weighs its day types 5 to 2.
    InEnglish english;
    run.Pl_DayTypeSplit = true;
    // The second table starts as a copy of the first, and the next line replaces only its solar
    // gain by day.
    run.dayTypeTables.resize(2, run.dayTypeTables.front());  // a weekend of its own, as a split run has
    run.day(DayType::Weekend).RunResult.terms(Term::SolarPart).Ene(DayPart::Day) = 5'345;
    PersonSolarSummary week(&run, nullptr);
    week.show();
    // That is 72 415 / 7000 = 10.345, where 7 is the sum of the weights and 1000 turns Wh into
    // kWh.
    EXPECT_EQ(shownText(week, "Tr0"), "Dag-tid: 10.3 kWh/m2");  // (5 · 12 345 + 2 · 5 345) / 7000
    EXPECT_EQ(week.findChild<QDialogButtonBox*>()->buttons().front()->text(), "Cancel");
}

GALLERY_WINDOW(PersonSolarLoads, new PersonSolarSummary(workspace.run(), nullptr))
