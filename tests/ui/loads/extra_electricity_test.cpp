#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/extra_electricity_sheet.h"
#include "support/common/scoped_language.h"
#include "support/gui/beside.h"
#include "support/gui/gallery.h"
#include "through_dialog.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/extra_electricity_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

TEST(ExtraElectricity, PowerByTypeOfInput) {
    const std::pair<ExtraElUser, float> cases[] = {
        {{.Antal = 2, .Data_1 = 1.5f}, 3},
        {{.Data_1 = 0.7f}, 0.7f},
        {{.Data_1 = 1.0009f}, 1},
        {{.Antal = 20, .typ = 1, .Data_1 = 1.2f, .Data_2 = 0.5f}, 12},
        {{.typ = 2, .Data_1 = 300, .Data_2 = 1.5f, .Data_3 = 60}, 0.75f},
        {{.typ = 2, .Data_1 = 300, .Data_2 = 1.5f}, 0},
    };
    for (const auto& [user, kilowatts] : cases) EXPECT_FLOAT_EQ(powerFromData(user), kilowatts);
}

// Five users fill the five rows; a sixth brings the scroll bar and the remove button. Entering the last row
// at the end of the list adds a new user after it, up to what a project holds.
TEST(ExtraElectricity, TheLastRowAtTheEndOfTheListAddsAUser) {
    TestWorkspace workspace;
    ExtraElDialog five(std::vector<ExtraElUser>(5), workspace, nullptr);
    five.show();
    EXPECT_TRUE(control<QScrollBar>(five, "Scroll").isHidden());
    EXPECT_TRUE(control<QPushButton>(five, "remov").isHidden());
    five.pradd(4);
    ASSERT_EQ(five.draft().size(), 6u);
    EXPECT_EQ(five.draft().back(), (ExtraElUser{.Beskriv = "", .Antal = 1, .Drifttid = 8760, .typ = 0}));
    EXPECT_EQ(control<QScrollBar>(five, "Scroll").maximum(), 1);
    EXPECT_FALSE(control<QPushButton>(five, "remov").isHidden());
    EXPECT_EQ(shownText(five, "Antnamn"), "6" + Strings(1099));
    five.pradd(3);  // not the last row
    EXPECT_EQ(five.draft().size(), 6u);

    ExtraElDialog full(std::vector<ExtraElUser>(ExtraElUser::maxCount), workspace, nullptr);
    full.show();
    control<QScrollBar>(full, "Scroll").setValue(ExtraElUser::maxCount - 5);
    full.pradd(4);
    EXPECT_EQ(full.draft().size(), static_cast<std::size_t>(ExtraElUser::maxCount));

    // A short list offers the place after its end, and entering it makes the user there.
    ExtraElDialog empty({}, workspace, nullptr);
    empty.show();
    EXPECT_TRUE(control<QLineEdit>(empty, "Text1_0").isVisible());
    EXPECT_FALSE(control<QLineEdit>(empty, "Text1_1").isVisible());
    type(empty, "Text4_0", "1,5");
    type(empty, "Text2_0", "2");
    ASSERT_EQ(empty.draft().size(), 1u);
    EXPECT_EQ(shownText(empty, "Text7_0"), "3");      // 1.5 kW for each of 2
    EXPECT_EQ(shownText(empty, "Text8_0"), "26,28");  // MWh in 8760 hours
    EXPECT_EQ(empty.Act_Index(), 0);
}

// Delete takes the current user at any length of the list; the remove button only in a list of more than
// five.
TEST(ExtraElectricity, DeleteTakesTheCurrentUserAndRemoveOnlyFromALongList) {
    TestWorkspace workspace;
    std::vector<ExtraElUser> users(6);
    for (std::size_t i = 0; i < users.size(); ++i) users[i].Beskriv = QString::number(i);
    ExtraElDialog dialog(users, workspace, nullptr);
    dialog.show();
    dialog.pradd(1);
    click(dialog, "remov");
    ASSERT_EQ(dialog.draft().size(), 5u);
    EXPECT_EQ(dialog.draft()[1].Beskriv, "2");
    EXPECT_TRUE(control<QPushButton>(dialog, "remov").isHidden());
    dialog.Tabort_Click();
    ASSERT_EQ(dialog.draft().size(), 4u);
    EXPECT_EQ(dialog.draft()[1].Beskriv, "3");
    EXPECT_EQ(shownText(dialog, "Antnamn"), "4" + Strings(1099));
    for (int left = 4; left > 0; --left) dialog.Tabort_Click();
    EXPECT_TRUE(dialog.draft().empty());
    dialog.Tabort_Click();  // nothing left to delete
    EXPECT_TRUE(dialog.draft().empty());
}

// The power's column reads "Effekt[kW]", the unit straight after the word.
TEST(ExtraElectricity, ThePowersColumnReadsEffektKw) {
    TestWorkspace workspace;
    ExtraElDialog dialog(std::vector<ExtraElUser>(1), workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("Effekt[kW]")) << captionsIn(dialog).join(" | ").toStdString();
}

// A fan's third figure keeps what is typed while it is typed: "1," stays "1," and "1,5" is 1.5. Written back
// from the figure read at each key, the box would lose the decimal sign and never take 1,5.
TEST(ExtraElectricity, TheThirdFigureKeepsWhatIsTypedWhileItIsTyped) {
    TestWorkspace workspace;
    ExtraElDialog dialog(std::vector<ExtraElUser>{{.typ = 2, .Data_1 = 300, .Data_2 = 1.5f, .Data_3 = 60}},
                         workspace, nullptr);
    dialog.show();
    auto& box = control<QLineEdit>(dialog, "Text6_0");
    box.selectAll();
    const auto key = [&](QChar typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(&box, &press);
    };
    key(u'1');
    key(u',');
    EXPECT_EQ(box.text(), "1,");
    key(u'5');
    EXPECT_EQ(box.text(), "1,5");
    EXPECT_FLOAT_EQ(dialog.draft()[0].Data_3, 1.5f);
    EXPECT_FLOAT_EQ(dialog.draft()[0].Effekt, 30);  // 300 × 1.5 / 1.5 / 10
}

// The current row stands out: navy with white text, its power and energy on yellow; the others light grey.
TEST(ExtraElectricity, TheCurrentRowIsNavyWithItsFiguresOnYellow) {
    TestWorkspace workspace;
    ExtraElDialog dialog(std::vector<ExtraElUser>(3), workspace, nullptr);
    dialog.show();
    dialog.pradd(1);
    const auto ground = [&](const char* name) {
        return control<QLineEdit>(dialog, name).palette().color(QPalette::Base);
    };
    EXPECT_EQ(ground("Text1_1"), QColor(0, 0, 128));
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1_1").palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(ground("Text7_1"), QColor(255, 255, 0));
    EXPECT_EQ(ground("Text8_0"), QColor(192, 192, 192));
    EXPECT_NE(ground("Text1_0"), QColor(0, 0, 128));
}

TEST(ExtraElectricity, ALongListIsPrintedToItsEndWithTheTotalsOnEveryPage) {
    TestWorkspace workspace;
    // 2 kW for 1000 hours each: 101 users take 202 kW and 202 MWh a year.
    std::vector<ExtraElUser> users(101, {.Drifttid = 1000, .Data_1 = 2, .Effekt = 2});
    users.back().Beskriv = "Den sista";
    const QString text = printedText(workspace, [&](PrintJob& job) { PrintExtraElSheet(job, users); });
    EXPECT_TRUE(text.contains("Den sista"));
    // 60 rows a page: two pages, each titled with its number and each with the totals.
    EXPECT_TRUE(text.contains(Strings(2689) + "1 (2)"));
    EXPECT_TRUE(text.contains(Strings(2689) + "2 (2)"));
    EXPECT_EQ(text.count(Strings(1105) + "202" + Strings(1106) + "202 kW"), 2) << text.toStdString();

    // A list that fills its page exactly leaves its totals to a page of their own; an empty list prints one.
    for (const auto& [size, pages] : {std::pair{60, 2}, {59, 1}, {0, 1}}) {
        const QString sheet = printedText(workspace, [&](PrintJob& job) {
            PrintExtraElSheet(job, std::vector<ExtraElUser>(static_cast<std::size_t>(size)));
        });
        EXPECT_EQ(sheet.count(Strings(1105)), pages) << size;
    }
}

TEST(ExtraElectricity, TheSheetWritesItsCountAndHourUnitsTheSameInEveryLanguage) {
    for (const char* name : {swedishLanguage, englishLanguage, estonianLanguage, germanLanguage}) {
        SCOPED_TRACE(name);
        const InLanguage language(name, ',');
        TestWorkspace workspace;
        const std::vector<ExtraElUser> users{
            {.Antal = 12, .Drifttid = 4000, .Data_1 = 0.06F, .Effekt = 0.72F},
            {.typ = 5, .Data_1 = 1, .Data_2 = 2, .Data_3 = 3},
            {.typ = 2, .Data_1 = 150, .Data_2 = 0.5F, .Data_3 = 70}};
        const QString text = printedText(workspace, [&](PrintJob& job) { PrintExtraElSheet(job, users); });
        for (const char* expected : {"12 [st]", "4000 [tim]", "Datatyp=5", "D1=1", "D2=2", "D3=3"})
            EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
        // A fan's figures follow their labels, the pressure in "[pa]".
        for (const QString& expected :
             {Strings(2695) + "150 [pa]", Strings(1286) + numberText(0.5F) + " [m3/s]",
              Strings(2698) + "70 [%]"})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// The list stays open beside the main window, one window however often it is asked for. Cancel changes
// nothing; OK brings the list into the project as it then stands, keeping what was changed elsewhere
// meanwhile.
TEST(ExtraElectricity, TheListStaysOpenBesideTheMainWindow) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.Bv_ExtraEl.resize(2); });
    const std::size_t before = workspace.project().Bv_ExtraEl.size();
    QWidget main;
    ExtraElDialog* window =
        openedOnceBeside<ExtraElDialog>(main, [&] { editExtraElectricity(&main, workspace); });
    ASSERT_TRUE(window);
    const int free = static_cast<int>(before);  // the place after the list's end
    ASSERT_LT(free, ExtraElDialog::shownRows);
    type(*window, "Text4_" + QString::number(free), "2");
    pressCancel(*window);
    EXPECT_TRUE(workspace.actions.isEmpty());
    EXPECT_FALSE(workspace.stapleChoicePending());

    editExtraElectricity(&main, workspace);
    window = nullptr;
    for (ExtraElDialog* each : childrenOfKind<ExtraElDialog>(&main))
        if (each->isVisible()) window = each;
    ASSERT_TRUE(window);
    type(*window, "Text2_" + QString::number(free), "3");
    type(*window, "Text4_" + QString::number(free), "2");
    Project elsewhere = workspace.project();
    elsewhere.control(DayType::Workday).recovery.Bv_Verkningsgrad = 55;
    workspace.commit(elsewhere, "elsewhere");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(workspace.project().Bv_ExtraEl.size(), before + 1);
    EXPECT_FLOAT_EQ(workspace.project().Bv_ExtraEl.back().Effekt, 6);  // 3 units of 2 kW
    EXPECT_EQ(workspace.project().control(DayType::Workday).recovery.Bv_Verkningsgrad, 55);
    EXPECT_EQ(workspace.actions.back(), "Extra elanvändare");

    // OK on an unchanged list calculates nothing, yet the next run asks for its bar.
    workspace.takeStapleChoice();
    const qsizetype actions = workspace.actions.size();
    editExtraElectricity(&main, workspace);
    for (ExtraElDialog* each : childrenOfKind<ExtraElDialog>(&main))
        if (each->isVisible()) {
            EXPECT_TRUE(pressOk(*each));
        }
    EXPECT_EQ(workspace.actions.size(), actions);
    EXPECT_TRUE(workspace.stapleChoicePending());
}
