/*
 * Opens the program's message boxes and checks their answers, signs, looks and closing. The calls
 * block until their box closes, so a User is told beforehand what to do with the next box, and the
 * checks on what it saw follow the call. Checks that need the open box run inside the function
 * given to inDialog, which must also close it.
 */
#include "ui/kit/prompts.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include "core/texts.h"
#include "support/gui/user.h"

namespace {

using Check = Prompts::Check;

TEST(Prompts, TheQuestionBoxAnswersByEachOfItsButtonsAndNoWhenClosedOtherwise) {
    // The second argument offers the third button. A new User in each round keeps the rounds
    // apart.
    for (const auto& [caption, answer] : {std::pair{"JA ", Check::Yes},
                                          {"NEJ (Återgå)", Check::No},
                                          {"Ingen mer kontroll !", Check::NoMoreChecks}}) {
        User user;
        user.answers(caption);
        EXPECT_EQ(Prompts().askToGoOn("Är det riktigt?", true), answer) << caption;
    }
    // Looked at without choosing a button, the box must answer No. The captions hold the "&" of
    // their shortcut keys, which the names given to answers leave out.
    QString title;
    QStringList captions;
    User user;
    user.looksAt(title, captions);
    EXPECT_EQ(Prompts().askToGoOn("Är det riktigt?"), Check::No);
    EXPECT_TRUE(captions.contains("&JA ") && captions.contains("&NEJ (Återgå)"));
    EXPECT_FALSE(captions.contains("&Ingen mer kontroll !")) << "the third only where it is offered";
}

// Each kind of box has its sign; a box asked for another sign, or none, shows that, and the plain box of the
// interface that code without windows uses is a box of its own: the next one has its sign again.
TEST(Prompts, EachBoxShowsTheSignItWasAskedFor) {
    User user;
    // One acknowledgement for each of the ten boxes opened below; another box added here needs one
    // more, and one more sign in the list at the end.
    for (int box = 0; box < 10; ++box) user.acknowledges();
    Prompts prompts;
    prompts.inform("i");
    prompts.warn("!");
    prompts.askYesNo("?");
    Prompts().withoutIcon().warn("-");
    Prompts().withIcon(Prompts::Icon::Warning).choose("!?", {"Avbryt", "Försök igen", "Ignorera"});
    // The same object is used through its interface, so a plain box that left its missing sign
    // behind would show in the inform or choose that follows it.
    Messages& messages = prompts;
    messages.informPlainly("-");
    messages.askYesNoPlainly("-?");
    messages.inform("i");
    messages.choosePlainly("-?", {"Retry", "Cancel"});
    messages.choose("?", {"OK", "Cancel"});
    using enum QMessageBox::Icon;
    EXPECT_EQ(user.icons, (QList{Information, Warning, Question, NoIcon, Warning, NoIcon, NoIcon, Information,
                                 NoIcon, Question}));
}

TEST(Prompts, TheQuestionBoxIsARedFrameWithoutATitleBar) {
    User user;
    user.inDialog([](QDialog& box) {
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box.styleSheet().contains("border: 8px solid rgb(255, 0, 0)"));
        box.reject();
    });
    Prompts().askToGoOn("Är det riktigt?");
}

TEST(Prompts, ANoticeGoesOnByItselfWhenTheUserDoesNot) {
    QElapsedTimer clock;
    clock.start();
    // The box is to close after 50 ms; the limit of 5000 below leaves ample room for a slow
    // machine.
    Prompts().informAndGoOn("Gammal fil", 50);  // no one answers it
    EXPECT_LT(clock.elapsed(), 5000);
    QString title;
    QStringList captions;
    User user;
    user.looksAt(title, captions);
    Prompts().informAndGoOn("Gammal fil");
    EXPECT_TRUE(captions.contains("&Ok"));
    EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "the old file's notice window has no sign";
}

TEST(Prompts, TheNoticeThatAReadWaitsForHoldsTheOtherWindowsUntilItGoesOn) {
    User user;
    // Starts as false, so the test also fails if no box comes up.
    bool modal = false;
    user.inDialog([&modal](QDialog& box) {
        modal = box.isModal();
        box.accept();
    });
    Prompts().informAndGoOn("Gammal fil");
    EXPECT_TRUE(modal);
}

TEST(Prompts, TheNoticeIsALightYellowPanelInAWhiteFrameThatAvbrytCloses) {
    User user;
    // The checks inside the function would be passed over silently if no box opened; this flag
    // makes that a failure.
    bool seen = false;
    user.inDialog([&seen](QDialog& box) {
        seen = true;
        EXPECT_TRUE(box.isModal());
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box.styleSheet().contains("QDialog#Mes_form { background: rgb(255, 255, 255); }"));
        EXPECT_TRUE(box.styleSheet().contains("QFrame#panel { background: rgb(255, 255, 192); }"));
        EXPECT_EQ(shownText(box, "Rtext"), "Filen är läst");
        EXPECT_EQ(shownText(box, "Info"), "Tre fel");
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
        EXPECT_EQ(control<QPushButton>(box, "Command3D2").text(), "&Avbryt");
        click(box, "Command3D2");
    });
    Prompts().notice("Filen är läst", "Tre fel");
    EXPECT_TRUE(seen);
}

}  // namespace
