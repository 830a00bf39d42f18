#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "office_workspace.h"
#include "support/common/scoped_language.h"
#include "support/gui/user.h"
#include "ui/shell/start/program.h"
#include "ui/shell/start/start_menu.h"

namespace {

QColor backgroundOf(QPushButton* choice) { return choice->grab().toImage().pixelColor(1, 1); }

void pointAt(QPushButton* choice) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(choice, &enter);
}

}  // namespace

/// The seven choices from the top, in their colours: the one under the pointer is lit, the others dark blue,
/// the restore red (dark red when lit), and the reset choice never changes.
TEST(StartMenu, StandsInOneColumnAndLightsTheChoiceUnderThePointer) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    workspace.settings().recent.setFiles({"/projekt/Kv Eken.qh5"});
    StartMenu menu(workspace, false);
    menu.show();
    QStringList names;
    for (QPushButton* choice : menu.choices()) names << choice->objectName();
    EXPECT_EQ(names, QStringList({"restore", "latest", "new1", "new2", "new3", "open", "reset"}));
    // Beside the choices only the end of the program, and the last saved is named by its words alone.
    EXPECT_EQ(menu.findChildren<QPushButton*>().size(), menu.choices().size() + 1);
    EXPECT_FALSE(menu.choices()[1]->toolTip().contains("Eken"));
    EXPECT_EQ(menu.choices().first()->text(), "ÅTERSTÄLL SENASTE");
    EXPECT_EQ(menu.choices().last()->text(), "Reset");
    for (QPushButton* choice : menu.choices())
        EXPECT_TRUE(choice->isEnabled()) << choice->objectName().toStdString();

    const QColor blue(0, 9, 80), white(255, 255, 255), red(255, 0, 0), darkRed(128, 0, 0);
    const auto colours = [&] {
        QList<QColor> shown;
        for (QPushButton* choice : menu.choices()) shown << backgroundOf(choice);
        return shown;
    };
    // The menu opens with its focus on the office, and nothing lit before the pointer or a key moves.
    menu.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), menu.choices()[2]);
    EXPECT_EQ(colours(), QList<QColor>({red, blue, blue, blue, blue, blue, blue}));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(menu.choices()[2], &tab);
    EXPECT_EQ(colours(), QList<QColor>({red, blue, blue, white, blue, blue, blue}));
    pointAt(menu.choices()[1]);  // the last saved
    EXPECT_EQ(colours(), QList<QColor>({red, white, blue, blue, blue, blue, blue}));
    pointAt(menu.choices()[0]);
    EXPECT_EQ(colours(), QList<QColor>({darkRed, blue, blue, blue, blue, blue, blue}));
    pointAt(menu.choices()[4]);
    pointAt(menu.choices()[6]);
    EXPECT_EQ(colours(), QList<QColor>({red, blue, blue, blue, blue, blue, blue}));
}

/// The second start form's choices are brown where the first's are dark blue; the lit one and the restore
/// keep their colours.
TEST(StartMenu, TheSecondStartsChoicesAreBrown) {
    TestWorkspace source;
    StartMenu menu(newOffice(source), false, {}, secondStart.menuColour);
    menu.show();
    pointAt(menu.choices()[2]);
    EXPECT_EQ(backgroundOf(menu.choices()[1]), QColor(192, 64, 0));
    EXPECT_EQ(backgroundOf(menu.choices()[2]), QColor(255, 255, 255));
    EXPECT_EQ(backgroundOf(menu.choices()[0]), QColor(255, 0, 0));
}

/// While it waits for the choice the menu tells the step of the start, in the language chosen.
TEST(StartMenu, TellsTheStepThatWaitsForTheChoice) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    const StartMenu swedish(workspace, false);
    EXPECT_EQ(shownText(swedish, "Label2Programstart_step_2"), "Steg i sekvens III:6339");
    const InEnglish english;
    const StartMenu menu(workspace, false);
    EXPECT_EQ(shownText(menu, "Label2Programstart_step_2"), "Step in sequence III:6339");
}

/// A newer version is told on a rust-red panel with its button, and the line below still tells when this
/// version was made; a failed check is told on that line, and without news the line has no ground.
TEST(StartMenu, ANewerVersionStandsOnItsOwnPanel) {
    TestWorkspace source;
    StartMenu menu(newOffice(source), false, {"En ny version finns att uppdatera till", true});
    menu.show();
    auto* panel = menu.findChild<QWidget*>("NewVersionSquar");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, 1), QColor(192, 64, 0));
    EXPECT_NE(panel->findChild<QPushButton*>("update"), nullptr);
    EXPECT_TRUE(shownText(menu, "Released").startsWith("Skapad "));

    StartMenu plain(newOffice(source), false);
    EXPECT_EQ(plain.findChild<QWidget*>("NewVersionSquar"), nullptr);
    StartMenu offline(newOffice(source), false, {"Kan inte få kontakt med internet!"});
    EXPECT_EQ(shownText(offline, "Released"), "Kan inte få kontakt med internet!");
}

/// A press of the mouse on the menu's ground closes it: the program ends. One on its note of the update check
/// or on its words does nothing.
TEST(StartMenu, APressBesideTheChoicesClosesIt) {
    TestWorkspace source;
    StartMenu menu(newOffice(source), false, {"Kan inte uppdatera information är låst!"});
    menu.show();
    QLabel* words = nullptr;
    for (QLabel* label : menu.findChildren<QLabel*>())
        if (label->text().startsWith("Välj typhus")) words = label;
    ASSERT_NE(words, nullptr);
    const auto press = [](QWidget* on, QPoint at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, on->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(on, &event);
    };
    for (QWidget* label : {static_cast<QWidget*>(words), menu.findChild<QWidget*>("Released")}) {
        press(label, {2, 2});
        EXPECT_TRUE(menu.isVisible()) << label->objectName().toStdString();
    }
    // The margin right of the choices is the menu's own ground.
    const QPoint ground(menu.width() - 3, menu.height() / 2);
    ASSERT_EQ(menu.childAt(ground), nullptr);
    press(&menu, ground);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.outcome(), StartMenu::Outcome::Exit);
}
