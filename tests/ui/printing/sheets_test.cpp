#include "printing/selection/sheets.h"
#include "core/texts.h"
#include "printing/envelope/construction_sheet.h"
#include "printing/hvac/climate_control_sheet.h"
#include "printing/loads/internal_use_sheet.h"
#include "printing/loads/schedule_sheet.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "ui/kit/print_command.h"

namespace {

int pagesOf(const QString& text) { return text.count('\f'); }

QString constructionOf(TestWorkspace& workspace, const std::function<void(Building&)>& edit) {
    Building building = workspace.project().building;
    edit(building);
    return printedText(workspace, [building](PrintJob& job) { PrintConstructionSheet(job, building); });
}

}  // namespace

TEST(ConstructionSheet, RoomHeightIsUnknownWithoutFloorAreaAndKnownWithIt) {
    TestWorkspace workspace;
    const QString none = constructionOf(workspace, [](Building& b) { b.Bv_Totalyta = 0; });
    EXPECT_TRUE(none.contains("[?]"));
    const QString some = constructionOf(workspace, [](Building& b) {
        b.Bv_Totalyta = 250;
        b.Bv_VOLYM = 750;
    });
    EXPECT_TRUE(some.contains(QRegularExpression(Strings(2511) + R"(\s+3\s+\[m\])")));  // 750 / 250
}

TEST(ConstructionSheet, ShowsFrostyShadingTemperaturesAndItsDetailsBelowBothBlocks) {
    TestWorkspace workspace;
    const QString text = constructionOf(workspace, [](Building& b) {
        b.windows.Bl_Avskuggning(Facade::South) = true;
        b.shading.facade(Facade::South).Bv_ShadeOnTemp = {-5, 12};
        b.shading.facade(Facade::East).Bv_ShadeOnTemp = {-99, -99};
        b.Bv_Floor.aboveGround = 7;
        b.Bv_Base.groundTemp = -2;
    });
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(4327) + R"(\s+-5\s+10\s)")));  // −99 stays blank
    EXPECT_TRUE(text.contains(Strings(2522) + "-5°C"));
    // The rows that the details box used to cover are still there.
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(2513) + R"(\s+7\s)")));
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(2516) + R"(\s+-2\s)")));
    const QString neutral = constructionOf(workspace, [](Building& b) {
        b.windows.Bl_Avskuggning(Facade::North) = true;
        b.shading.facade(Facade::South) = {{-99, -99}, {1, 0}, {1, 1}};
    });
    EXPECT_TRUE(neutral.contains(Strings(2529).left(30)));
}

TEST(ConstructionSheet, UnitsReadAsOnTheSheetInEveryLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    const QString text = constructionOf(workspace, [](Building& b) { b.Bv_Floor.aboveGround = 3; });
    EXPECT_TRUE(text.contains("[W/°C·m²]"));
    EXPECT_FALSE(text.contains("[W/m²·°C]"));
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(2513) + R"(\s+3\s+\[st\])")));
    EXPECT_TRUE(text.contains("[oms/tim]"));
    const QString solarFactors = text.section(Strings(2502), 1, 1).section('\n', 0, 0).trimmed();
    EXPECT_TRUE(solarFactors.endsWith(" -") && !solarFactors.contains('[')) << solarFactors.toStdString();
}

TEST(InternalUseSheet, FourRoomTypesGoToAPage) {
    TestWorkspace workspace;
    for (const auto& [roomTypes, pages] : {std::pair{1, 1}, {3, 1}, {4, 1}, {5, 2}, {9, 3}}) {
        SCOPED_TRACE(roomTypes);
        InternalLoads loads = workspace.project().loads;
        loads.roomTypes.resize(roomTypes);
        const QString text = printedText(
            workspace, [&](PrintJob& job) { PrintInternalUseSheet(job, loads, DayType::Workday); });
        EXPECT_EQ(pagesOf(text), pages);
        if (pages > 1) {
            EXPECT_TRUE(text.contains(QString("%1(%1)").arg(pages)));
        }
    }
}

TEST(ClimateSystemSheet, DetailsAfterALongFanScheduleGoOnANewPage) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ConstantAirVolume;
    control.supplyAir.intake.inUse = true;
    control.recovery.Bv_VerkningsgradVariUse.advanced = true;
    control.recovery.Bv_VerkningsgradVariabel.outdoorTemp1 = -20;
    Shema fan;
    for (int point = 1; point <= 14; ++point)
        fan.Mat.insert(fan.Mat.end() - 1, {60.0F * point, point % 2 * 1.0F});
    project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    EXPECT_EQ(pagesOf(text), 2);
    const QString second = text.section('\f', 1);
    EXPECT_TRUE(second.contains("Special tilluftstemperatur till byggnaden"));
    EXPECT_TRUE(second.contains("(och under) -20 °C är verkningsgraden"));
    EXPECT_TRUE(text.section('\f', 0, 0).contains("14:00"));  // the switch list stays whole on the first
}

Project withSchedules(Project project);

TEST(ScheduleSheet, PrintsTheDayTypeItIsGiven) {
    TestWorkspace workspace;
    const Project project = withSchedules(workspace.project());
    const QString weekend =
        printedText(workspace, [&](PrintJob& job) { PrintScheduleSheet(job, project, DayType::Weekend); });
    EXPECT_EQ(weekend.count("Kontorsdag"), 4);
    EXPECT_TRUE(weekend.contains("LA01"));
    EXPECT_FALSE(hasSchedules(project, DayType::Workday));
    EXPECT_TRUE(hasSchedules(project, DayType::Weekend));
}

TEST(SheetTitles, TheDayTypeIsLowerCaseButAGermanNounKeepsItsCapital) {
    const SheetChoice weekend{PrintedSheet::InternalUse, DayType::Weekend};
    EXPECT_TRUE(sheetTitle(weekend, true).endsWith(", helg"));
    const InLanguage german(germanLanguage, ',');
    EXPECT_TRUE(sheetTitle(weekend, true).endsWith(", Wochenende"));
}
