#include "printing/loads/extra_electricity_sheet.h"
#include "support/common/scoped_language.h"
#include "support/gui/beside.h"
#include "support/gui/gallery.h"
#include "through_dialog.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/extra_electricity_dialog.h"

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

TEST(ExtraElectricity, TheListStaysBetweenEmptyAndWhatAProjectHolds) {
    TestWorkspace workspace;
    ExtraElDialog one({ExtraElUser{}}, workspace, nullptr),
        nearlyFull(std::vector<ExtraElUser>(100), workspace, nullptr);
    type(one, "Data_1", "3");
    EXPECT_THAT(shownText(one, "totstr").toStdString(), testing::HasSubstr("26,28 MWh"));
    for (auto [dialog, caption, left] :
         {std::tuple{&one, "&Ta bort", 0u}, {&nearlyFull, "Lägg till", 101u}}) {
        dialog->show();
        for (int attempt = 0; attempt < 2; ++attempt)
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == caption) button->click();
        EXPECT_EQ(dialog->draft().size(), left);
    }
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
            {.typ = 5, .Data_1 = 1, .Data_2 = 2, .Data_3 = 3}};
        const QString text = printedText(workspace, [&](PrintJob& job) { PrintExtraElSheet(job, users); });
        for (const char* expected : {"12 [st]", "4000 [tim]", "Datatyp=5", "D1=1", "D2=2", "D3=3"})
            EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    }
}

// The list stays open beside the main window, one window however often it is asked for. Cancel changes
// nothing; OK brings the list into the project as it then stands, keeping what was changed elsewhere
// meanwhile.
TEST(ExtraElectricity, TheListStaysOpenBesideTheMainWindow) {
    TestWorkspace workspace;
    const std::size_t before = workspace.project().Bv_ExtraEl.size();
    QWidget main;
    ExtraElDialog* window =
        openedOnceBeside<ExtraElDialog>(main, [&] { editExtraElectricity(&main, workspace); });
    ASSERT_TRUE(window);
    click(*window, "Lägg till");
    type(*window, "Data_1", "2");
    pressCancel(*window);
    EXPECT_TRUE(workspace.actions.isEmpty());

    editExtraElectricity(&main, workspace);
    window = nullptr;
    for (ExtraElDialog* each : childrenOfKind<ExtraElDialog>(&main))
        if (each->isVisible()) window = each;
    ASSERT_TRUE(window);
    click(*window, "Lägg till");
    type(*window, "Antal", "3");
    type(*window, "Data_1", "2");
    Project elsewhere = workspace.project();
    elsewhere.control(DayType::Workday).recovery.Bv_Verkningsgrad = 55;
    workspace.commit(elsewhere, "elsewhere");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(workspace.project().Bv_ExtraEl.size(), before + 1);
    EXPECT_FLOAT_EQ(workspace.project().Bv_ExtraEl.back().Effekt, 6);  // 3 units of 2 kW
    EXPECT_EQ(workspace.project().control(DayType::Workday).recovery.Bv_Verkningsgrad, 55);
}
