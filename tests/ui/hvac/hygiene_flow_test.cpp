#include "project/loads/hygiene_flows.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/ventilation/hygiene_flow_dialog.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"

namespace {

using enum DayPart;

/// 400 m² with 20 persons present by day and 4 at night on summer working days; twice as many in winter.
void withPersons(Project& project) {
    project.building.Bv_Totalyta = 400;
    RoomType& room = project.loads.roomTypes.front();
    room.day(DayType::Workday).persons = {20, 40, 4, 8};  // by day in summer and winter, at night
    room.load(DayType::Workday, LoadKind::Persons).Lv_SamEne = {1, 1, 1, 1};
}

}  // namespace

TEST(HygieneFlows, PersonsNeedTheirRuleOfOutdoorAir) {
    Project project;
    withPersons(project);
    const auto dayFlow = [&](HygieneRule rule) {
        return hygieneFlows(project, rule)(DayType::Workday, Day, Season::Summer);
    };
    EXPECT_NEAR(dayFlow(HygieneRule::AreaAndPersons), 0.70, 1e-6);  // (20 × 7 + 400 × 0.35) / 400
    EXPECT_NEAR(dayFlow(HygieneRule::Persons10), 0.50, 1e-6);
    EXPECT_NEAR(dayFlow(HygieneRule::Persons15), 0.75, 1e-6);
    EXPECT_NEAR(hygieneFlows(project, HygieneRule::Persons10)(DayType::Workday, Night, Season::Winter), 0.2,
                1e-6);

    // Half of the persons there, and two room types of half the floor each: the floor still needs 0.35.
    project.loads.roomTypes.front().load(DayType::Workday, LoadKind::Persons).Lv_SamEne(Day, Season::Summer) =
        0.5F;
    project.loads.roomTypes.push_back(project.loads.roomTypes.front());
    for (RoomType& room : project.loads.roomTypes) room.Lv_diff_area = 50;
    EXPECT_NEAR(dayFlow(HygieneRule::AreaAndPersons), (2 * 10 * 7 + 400 * 0.35) / 400, 1e-6);
    for (RoomType& room : project.loads.roomTypes) room.day(DayType::Workday).persons = {};
    EXPECT_NEAR(dayFlow(HygieneRule::AreaAndPersons), 0.35, 1e-6);
    EXPECT_EQ(dayFlow(HygieneRule::Persons12), 0);

    project.building.Bv_Totalyta = 0;
    EXPECT_EQ(dayFlow(HygieneRule::AreaAndPersons), 0);
}

TEST(HygieneFlows, TheCalculatorTypesTheSummerWorkingDayIntoTheVentilation) {
    TestWorkspace workspace;
    useSystem(workspace, SystemType::VariableAirVolume);
    workspace.change(withPersons);
    VentilationDialog ventilation(workspace, draftOf(workspace.project()), DayType::Workday, nullptr);
    ventilation.show();
    click(ventilation, "CalcHygFlow");
    // The calculator stays open beside the ventilation, which can still be used.
    auto* calculator = ventilation.findChild<HygieneFlowDialog*>();
    ASSERT_TRUE(calculator);
    EXPECT_FALSE(calculator->isModal());
    click(ventilation, "CalcHygFlow");  // brings the open one forward
    EXPECT_EQ(ventilation.findChildren<HygieneFlowDialog*>().size(), 1);
    EXPECT_TRUE(control(ventilation, "HygDay").isEnabled());
    // Summer is the first season: the captions name it so.
    EXPECT_THAT(shownText(*calculator, "ResText0_").toStdString(), testing::HasSubstr("0,50"));
    EXPECT_THAT(shownText(*calculator, "ResText0_").toStdString(), testing::HasSubstr("sommartid"));
    EXPECT_THAT(shownText(*calculator, "ResText2_").toStdString(), testing::HasSubstr("1,00"));
    click(*calculator, "SelOption4");  // 15 l/s per person
    EXPECT_THAT(shownText(*calculator, "ResText1_").toStdString(), testing::HasSubstr("0,15"));
    EXPECT_TRUE(pressOk(*calculator));
    const AirFlowSettings& flows = ventilation.draft().control(DayType::Workday).flows;
    EXPECT_FLOAT_EQ(flows.Bv_HygienFlow(Day), 0.75);
    EXPECT_FLOAT_EQ(flows.Bv_HygienFlow(Night), 0.15);
    EXPECT_EQ(numberIn(shownText(ventilation, "HygDay")), 0.75);
}

// The calculator's texts are Swedish in every language.
TEST(HygieneFlows, TheCalculatorKeepsItsSwedishTexts) {
    const InEnglish english;
    Project project;
    withPersons(project);
    HygieneFlowDialog calculator(project, nullptr);
    EXPECT_EQ(calculator.windowTitle(), "Beräkna hygienflöden");
    EXPECT_THAT(shownText(calculator, "ResText1_").toStdString(),
                testing::StartsWith("Natt sommartid veckodagar ger ett flöde på "));
    const QStringList captions = captionsIn(calculator);
    for (const char* caption : {"Arbetsmiljöverket (0.35 l/sm2 + 7 l/s pers)", "10 l/s pers",
                                "Lägg in flöden som hygienflöden", "Avbryt", "Label1"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

GALLERY_WINDOW(AirHygieneFlows, [&] {
    workspace.change(withPersons);
    return new HygieneFlowDialog(workspace.project(), nullptr);
}())
