#include "printing/selection/sheets.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QEvent>

#include "core/language.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/envelope/construction_sheet.h"
#include "printing/hvac/climate_control_sheet.h"
#include "printing/loads/internal_loads_table.h"
#include "printing/loads/internal_use_sheet.h"
#include "printing/loads/month_operation_sheet.h"
#include "printing/loads/schedule_sheet.h"
#include "printing/results/result_table_sheet.h"
#include "printing/supply/supply_unit_sheet.h"
#include "project/loads/operating_periods_draft.h"
#include "project/project.h"
#include "results/run.h"
#include "results/term_names.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/text_paper.h"
#include "ui/kit/print_command.h"

namespace {

int pagesOf(const QString& text) { return text.count('\f'); }

/// Counts the rounds of the windows' events: each round handles its one event, which posts the next.
struct EventRounds : QObject {
    int handled = 0;
    EventRounds() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        ++handled;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
};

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
        b.Omgivning.ByggnadsVinkel = -30;  // turned 30° to the east
    });
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(4327) + R"(\s+-5\s+10\s)")));  // −99 stays blank
    EXPECT_TRUE(text.contains(Strings(2522) + "-5°C"));
    // The rows that the details box used to cover are still there.
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(2513) + R"(\s+7\s)")));
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(2516) + R"(\s+-2\s)")));
    EXPECT_TRUE(text.contains(QRegularExpression(Strings(1845) + R"(\s+-30\s+\[°\])")));
    const QString neutral = constructionOf(workspace, [](Building& b) {
        b.windows.Bl_Avskuggning(Facade::North) = true;
        b.shading.facade(Facade::South) = {{-99, -99}, {1, 0}, {1, 1}};
    });
    EXPECT_TRUE(neutral.contains(Strings(2529).left(30)));
}

TEST(ConstructionSheet, TheShadingDetailsSecondLineStandsHalfACentimetreBelowTheFirst) {
    TestWorkspace workspace;
    Building building = workspace.project().building;
    building.windows.Bl_Avskuggning(Facade::South) = true;
    building.shading.facade(Facade::South).Bv_ShadeOnTemp = {-5, 12};
    const QList<PrintedWord> words =
        printedWords(workspace, [building](PrintJob& job) { PrintConstructionSheet(job, building); });
    const auto topOf = [&](const QString& text) {
        for (const PrintedWord& word : words)
            if (word.text == text) return word.top;
        ADD_FAILURE() << text.toStdString();
        return 0.0;
    };
    EXPECT_NEAR(topOf("Genomsläpp") - topOf("Rörlig"), 0.5, 0.02);  // at 0.1 and 0.6 below the top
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
    InEnglish english;  // the details are the program's Swedish sentences in every language
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    EXPECT_EQ(pagesOf(text), 2);
    const QString second = text.section('\f', 1);
    EXPECT_TRUE(second.contains("Special tillufts temperatur till byggnaden"));
    EXPECT_TRUE(second.contains("Vid en utetemperatur av (och under)-20°C är verkningsgraden "));
    EXPECT_TRUE(second.contains("Ingen lägsta tillåtna avluftstemperatur"));
    EXPECT_TRUE(text.section('\f', 0, 0).contains("14:00"));  // the switch list stays whole on the first
}

// The title names the day type wherever working days and weekends are apart, by the loads or the hot water
// as much as by the climate control.
TEST(ClimateSystemSheet, TheTitleNamesTheDayTypeWhereverTheDayTypesAreApart) {
    TestWorkspace workspace;
    const auto printed = [&](const std::function<void(Project&)>& split, DayType dayType) {
        Project project = workspace.project();
        split(project);
        return printedText(workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, dayType); });
    };
    const QString workday = Strings(3336) + " veckodag", weekend = Strings(3336) + " helg";
    const QString none = printed([](Project&) {}, DayType::Workday);
    EXPECT_TRUE(none.contains(Strings(3336)));
    EXPECT_FALSE(none.contains(workday));
    EXPECT_TRUE(printed([](Project& p) { p.loads.USERDAY = true; }, DayType::Workday).contains(workday));
    EXPECT_TRUE(printed([](Project& p) { p.hotWaterOptions.Pl_HotWaterDaySplit = true; }, DayType::Weekend)
                    .contains(weekend));
    EXPECT_TRUE(printed([](Project& p) { p.HVACDAY = true; }, DayType::Weekend).contains(weekend));
}

// The rows, sentences and blocks that a flag decides read it as set at 1 only, or by its lowest bit for the
// two-step flow's rows and the night's hygiene flow, where a file holds another number: a 2 or a -1.
TEST(ClimateSystemSheet, ItsConditionsReadAFlagAsSetAtOneOrByItsLowestBit) {
    TestWorkspace workspace;
    struct Case {
        const char* what;
        std::function<void(ClimateControl&, ActiveNightCooling&)> set;
        QStringList present, absent;
    };
    const QString low = Strings(2584), design = Strings(2582), night = Strings(2587);
    const QString lowest = Strings(941) + R"(\s+12\s)", highest = Strings(943) + R"(\s+19\s)";
    const QString intake = "Special tillufts", byOutdoor = "Utetemperaturstyrt",
                  exchanger = "Detaljerad data";
    const Case cases[] = {
        {"two steps at 1", [](auto& c, auto&) { c.flows.Bl_TwoFlow.setStored(1); }, {design, low}, {}},
        {"two steps at 2", [](auto& c, auto&) { c.flows.Bl_TwoFlow.setStored(2); }, {}, {design, low}},
        {"two steps at -1", [](auto& c, auto&) { c.flows.Bl_TwoFlow.setStored(-1); }, {low}, {design}},
        {"night fans at 1", [](auto& c, auto&) { c.fans.Bv_NightFan.setStored(1); }, {}, {night}},
        {"night fans at 2", [](auto& c, auto&) { c.fans.Bv_NightFan.setStored(2); }, {night}, {}},
        {"system's lowest supply at 2", [](auto&, auto& n) { n.MinInAirTempSet.setStored(2); }, {lowest}, {}},
        {"system's lowest supply at 1", [](auto&, auto& n) { n.MinInAirTempSet.setStored(1); }, {}, {lowest}},
        {"chiller at night at 2",
         [](auto&, auto& n) { n.UseCoolingset.setStored(2); },
         {Strings(944)},
         {Strings(942)}},
        {"system's highest supply at 2",
         [](auto&, auto& n) {
             n.UseCoolingset.setStored(1);
             n.MaxInAirTempSet.setStored(2);
         },
         {Strings(942), highest},
         {}},
        {"intake at 1", [](auto& c, auto&) { c.supplyAir.intake.inUse.setStored(1); }, {intake}, {}},
        {"intake at 2", [](auto& c, auto&) { c.supplyAir.intake.inUse.setStored(2); }, {}, {intake}},
        {"flow by outdoors at 1",
         [](auto& c, auto&) { c.flows.byOutdoorTemp.inUse.setStored(1); },
         {byOutdoor},
         {}},
        {"flow by outdoors at 2",
         [](auto& c, auto&) { c.flows.byOutdoorTemp.inUse.setStored(2); },
         {},
         {byOutdoor}},
        {"exchanger at 2",
         [](auto& c, auto&) { c.recovery.Bv_VerkningsgradVariUse.advanced.setStored(2); },
         {},
         {exchanger}},
        {"lowest exhaust at 2",
         [](auto& c, auto&) {
             c.recovery.Bv_VerkningsgradVariUse.advanced.setStored(1);
             c.recovery.Bv_VerkningsgradLimit.setStored(2);
         },
         {exchanger, "Ingen lägsta tillåtna avluftstemperatur"},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Project project = workspace.project();
        ClimateControl& control = project.control(DayType::Workday);
        control.Bv_Systemval = SystemType::ConstantAirVolume;
        control.cooling.Bl_ForcedNightCool = true;
        control.supplyAir.Bv_SupplyAirTemp_low = 17;
        control.supplyAir.Bv_SupplyAirTemp_high = 22;
        ActiveNightCooling& nightCooling = project.AktivNattKyla;
        nightCooling.MinInAirTemp = 12;
        nightCooling.MaxInAirTemp = 19;
        each.set(control, nightCooling);
        const QString text = printedText(
            workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
        for (const QString& wanted : each.present)
            EXPECT_TRUE(text.contains(QRegularExpression(wanted))) << wanted.toStdString();
        for (const QString& unwanted : each.absent)
            EXPECT_FALSE(text.contains(QRegularExpression(unwanted))) << unwanted.toStdString();
    }
}

// The fan schedule's name follows its heading, as a list's and as a long schedule's graph's; a schedule
// without a name is headed by the word alone.
TEST(ClimateSystemSheet, TheFanScheduleIsHeadedByItsNameOrTheWordAlone) {
    TestWorkspace workspace;
    for (const int points : {3, 20})
        for (const QString& name : {QString("Kontor"), QString()}) {
            SCOPED_TRACE(points);
            Project project = workspace.project();
            Shema fan;
            fan.Namn = name;
            for (int point = 1; point <= points; ++point)
                fan.Mat.insert(fan.Mat.end() - 1, {60.0F * point, point % 2 * 1.0F});
            project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
            const QString text = printedText(
                workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
            const int headings = points >= 18 ? 2 : 1;
            EXPECT_EQ(text.count(Strings(2619) + " : Kontor"), name.isEmpty() ? 0 : headings);
            EXPECT_EQ(text.count(Strings(2619) + " :"), name.isEmpty() ? 0 : headings);
            EXPECT_EQ(text.count(Strings(2619)), headings);
        }
}

// An exhaust-air system whose flow follows the outdoor temperature runs at its own low flow at and below the
// lower temperature: that is the flow the sentence gives, and the design flow above the upper one.
TEST(ClimateSystemSheet, AnExhaustAirSystemsFlowByTheOutdoorTemperatureStatesItsOwnLowFlow) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ExhaustAir;
    control.flows.Bv_MinFlow = 0.8F;
    control.flows.Bv_SupplyAirFlow_Dim = 1.5F;
    control.flows.byOutdoorTemp = {.inUse = true, .tempAtMinFlow = -5, .tempAtFullFlow = 10};
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    EXPECT_TRUE(text.contains("Utetemperaturstyrt luftflöde"));
    EXPECT_TRUE(text.contains("Vid en utetemperatur av (och under)-5°C är luftflödet 0,8[l/s·m²]"));
    EXPECT_TRUE(text.contains("Vid en utetemperatur av (och över)10°C är luftflödet 1,5[l/s·m²]"));
}

// A fan schedule of 18 switch points or more is a graph alone, with the day's and the night's averages
// under it: the graph ends above the averages, so that they are not printed over its frame and curve.
TEST(ClimateSystemSheet, ALongFanSchedulesGraphEndsAboveItsAverages) {
    TestWorkspace workspace;
    Project project = workspace.project();
    Shema fan;
    for (int point = 1; point <= 20; ++point)
        fan.Mat.insert(fan.Mat.end() - 1, {60.0F * point, point % 2 * 1.0F});
    project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
    const Printout sheet = [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); };
    double averagesTop = 99;
    for (const PrintedWord& word : printedWords(workspace, sheet))
        if (word.text == Strings(2625).section(' ', 0, 0)) averagesTop = std::min(averagesTop, word.top);
    ASSERT_LT(averagesTop, 29);
    // The lowest ink of the graph, right of the averages' texts and above the page's foot.
    constexpr int dotsPerInch = 110;
    const auto pixels = [](double cm) { return static_cast<int>(cm / 2.54 * dotsPerInch); };
    const QImage page = printToImages(letterheadOf(workspace), sheet, dotsPerInch).first();
    double lowest = 0;
    for (int y = pixels(22); y < pixels(averagesTop + 1); ++y)
        for (int x = pixels(9); x < pixels(17); ++x)
            if (qGray(page.pixel(x, y)) < 128) lowest = y * 2.54 / dotsPerInch;
    EXPECT_GT(lowest, 24);
    EXPECT_LT(lowest, averagesTop);
}

TEST(ClimateSystemSheet, AiringRowsCarryTheirTemperatureInTheLabelAndNoUnit) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ExhaustAir;
    project.Fönsteröppningar = {.typ = AiringLimit::TempLow, .TempHigh = 24.5, .TempLow = 21};
    project.Fönsteröppningar.Öppningsgr.atTempHigh(DayPart::Day) = 0.25;
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    const QString day = text.section(Strings(2606) + "24,5 ", 1, 1).section('\n', 0, 0);
    EXPECT_EQ(day.simplified(), "0,25");
    const QString lowest = text.section(Strings(2610), 1, 1).section('\n', 0, 0);
    EXPECT_EQ(lowest.simplified(), "21");  // the own low temperature, and the unit box stays empty
}

// The sheet's rows leave a value below zero blank, temperatures as well: a break point of -5 °C shows its
// label and unit with an empty cell, and so does an outdoor temperature of -15 °C. The night cooling's
// supply-air temperatures are printed whatever their sign.
TEST(ClimateSystemSheet, AValueBelowZeroLeavesItsCellEmptySaveTheNightCoolingsSupplyAir) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ConstantAirVolume;
    control.flows.Bl_TwoFlow = true;
    control.flows.Bv_DFlowBreak = -5;
    SupplyAirSettings& air = control.supplyAir;
    air.Bv_SupplyAirTemp_low = 16;
    air.Bv_SupplyAirTemp_high = 22;
    air.Bv_UteTempMax_inblås = 10;
    air.Bv_UteTempMin_inblås = -15;
    control.cooling.Bl_ForcedNightCool = true;
    project.AktivNattKyla.MinInAirTempSet.setStored(0);
    project.AktivNattKyla.MinInAirTemp = -2;
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    const auto after = [&](int label) { return text.section(Strings(label), 1, 1).section('\n', 0, 0); };
    EXPECT_EQ(after(2585).simplified(), "[°C]");  // break point
    EXPECT_EQ(after(2593).simplified(), "[°C]");  // up to outdoors
    EXPECT_EQ(after(2592).simplified(), "10 [°C]");
    EXPECT_EQ(after(941).simplified(), "-2 [°C]");  // lowest supply air at night cooling
}

// A natural-draught system's hygiene flows are typed as its support ventilation's, and the sheet shows them
// so; the main ventilation's inputs keep what a system of another kind left in them.
TEST(ClimateSystemSheet, ANaturalDraughtSystemShowsItsHygieneFlowsAsTheSupportVentilationsWereTyped) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::NaturalDraught;
    AirFlowSettings& flows = control.flows;
    for (FlowInput input :
         {FlowInput::HygieneDay, FlowInput::HygieneNight, FlowInput::SupportDay, FlowInput::SupportNight})
        flows.Bv_FlowExcSort(input) = AirFlowUnit::m3_h;
    flows.Bv_FlowExcData(FlowInput::HygieneDay) = "100";
    flows.Bv_FlowExcData(FlowInput::HygieneNight) = "50";
    flows.Bv_FlowExcData(FlowInput::SupportDay) = "360";
    flows.Bv_FlowExcData(FlowInput::SupportNight) = "180";
    const QString text = printedText(
        workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
    const auto after = [&](int label) { return text.section(Strings(label), 1, 1).section('\n', 0, 0); };
    EXPECT_EQ(after(2586).simplified(), "360 m³/h");  // hygiene flow by day
    EXPECT_EQ(after(2587).simplified(), "180 m³/h");  // at night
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
    // A fan schedule short enough for the climate-control sheet still counts as something to print.
    Project fanOnly = workspace.project();
    Shema fan;
    fan.Mat.insert(fan.Mat.end() - 1, {480, 1});
    fanOnly.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
    EXPECT_TRUE(hasSchedules(fanOnly, DayType::Workday));
}

// Each schedule's headline keeps its words apart, and a sheet of many schedules prints them all, one that
// stays at zero too.
TEST(ScheduleSheet, PrintsEveryScheduleUnderAHeadlineOfSeparateWords) {
    TestWorkspace workspace;
    Project project = withSchedules(workspace.project());
    project.loads.roomType(2).load(DayType::Weekend, LoadKind::Lighting).LI_Different_in_Year = true;
    const QString headline =
        Strings(886) + " " + Strings(2632) + "2 " + Strings(2633) + " " + Strings(2636) + " : Kontorsdag";
    EXPECT_TRUE(printedText(workspace, [&](PrintJob& job) {
                    PrintScheduleSheet(job, project, DayType::Weekend);
                }).contains(headline));

    Shema off;
    off.Namn = "Avstängd";
    off.MaxEVärde = 0;
    project.schedules.Tilldela_PShema({DayType::Weekend, ScheduleKind::Lighting, Season::Summer, 1}, off);
    const Shema office =
        *project.schedules.LShema({DayType::Weekend, ScheduleKind::Persons, Season::Summer, 2});
    for (int room : {1, 2})
        for (ScheduleKind kind : {ScheduleKind::Lighting, ScheduleKind::Persons, ScheduleKind::Machines})
            for (Season season : {Season::Summer, Season::Winter})
                if (!project.schedules.ExistShema({DayType::Weekend, kind, season, room}))
                    project.schedules.Tilldela_PShema({DayType::Weekend, kind, season, room}, office);
    const QString text =
        printedText(workspace, [&](PrintJob& job) { PrintScheduleSheet(job, project, DayType::Weekend); });
    EXPECT_TRUE(text.contains("Avstängd"));
    EXPECT_EQ(text.count("Kontorsdag"), 11);
    EXPECT_GE(pagesOf(text), 3);
}

TEST(SheetTitles, TheDayTypeIsLowerCaseButAGermanNounKeepsItsCapital) {
    const SheetChoice weekend{PrintedSheet::InternalUse, DayType::Weekend};
    EXPECT_TRUE(sheetTitle(weekend, true).endsWith(", helg"));
    const InLanguage german(germanLanguage, ',');
    EXPECT_TRUE(sheetTitle(weekend, true).endsWith(", Wochenende"));
}

namespace {

PrimärEnergiUnits boilerIn(TestWorkspace& workspace, WorkMode mode) {
    PrimärEnergiUnits unit = workspace.project().HeatingSystem.units.at(0);
    unit.Heater_TypeNr = UnitKind::Boiler;
    unit.Connect = mode;
    unit.Prior.fill(false);
    return unit;
}

}  // namespace

TEST(SupplyUnitSheet, TheWorkModeDecidesWhichStorageAndPriorityBoxesPrint) {
    TestWorkspace workspace;
    const auto ticks = [](const std::array<PanelBox, 3>& boxes) {
        return std::array{boxes[0].ticked, boxes[1].ticked, boxes[2].ticked};
    };
    const auto greys = [](const std::array<PanelBox, 3>& boxes) {
        return std::array{boxes[0].greyed, boxes[1].greyed, boxes[2].greyed};
    };

    // Switched off: no storage, no priority frame, and nothing first.
    PrimärEnergiUnits off = boilerIn(workspace, WorkMode::Off);
    off.Prior(1, HeatConsumer::Radiators) = true;
    const PriorityPanel none = priorityPanel(off);
    EXPECT_FALSE(none.dayStorage[0].shown || none.dayStorage[1].shown || none.dayStorage[2].shown);
    EXPECT_EQ(none.levelShown, (std::array{false, false, false}));
    EXPECT_EQ(ticks(none.levels[0]), (std::array{false, false, false}));

    // All together: one storage box, everything first, no frame.
    const PriorityPanel all = priorityPanel(boilerIn(workspace, WorkMode::AllTogether));
    EXPECT_EQ(all.dayStorage[0].caption, Strings(5502));
    EXPECT_FALSE(all.dayStorage[1].shown || all.dayStorage[2].shown);
    EXPECT_EQ(ticks(all.levels[0]), (std::array{true, true, true}));
    EXPECT_EQ(all.levelShown, (std::array{false, false, false}));

    // Radiators with ventilation: ventilation follows the radiators' first priority, one frame.
    PrimärEnergiUnits two = boilerIn(workspace, WorkMode::RadiatorsWithVentilation);
    two.Prior(1, HeatConsumer::Radiators) = true;
    const PriorityPanel together = priorityPanel(two);
    EXPECT_EQ(together.levels[0][0].caption, Strings(5432));
    EXPECT_FALSE(together.levels[0][1].shown);
    EXPECT_TRUE(together.levels[0][1].ticked);
    EXPECT_EQ(together.levelShown, (std::array{true, false, false}));

    // Each separately: radiators first, ventilation second, hot water at neither. The radiators are done with
    // at the second level; at the third only the hot water is left to choose.
    PrimärEnergiUnits each = boilerIn(workspace, WorkMode::Separately);
    each.Prior(1, HeatConsumer::Radiators) = each.Prior(2, HeatConsumer::Ventilation) = true;
    each.Prior(3, HeatConsumer::Radiators) = each.Prior(3, HeatConsumer::Ventilation) = true;
    const PriorityPanel separately = priorityPanel(each);
    EXPECT_EQ(separately.levelShown, (std::array{true, true, true}));
    EXPECT_EQ(greys(separately.levels[0]), (std::array{true, false, false}));
    EXPECT_EQ(greys(separately.levels[1]), (std::array{true, false, false}));
    EXPECT_EQ(ticks(separately.levels[2]), (std::array{false, false, false}));
    EXPECT_EQ(greys(separately.levels[2]), (std::array{true, true, false}));
}

TEST(SupplyUnitSheet, PrintsItsLabelsAsTheyStandInEveryLanguage) {
    TestWorkspace workspace;
    InEnglish english;
    const PrimärEnergiUnits unit = boilerIn(workspace, WorkMode::Separately);
    const QString text = printedText(workspace, [&](PrintJob& job) { PrintSupplyUnitSheet(job, unit, 2); });
    for (const char* label :
         {"Enhetsidentitet:", "Bränsle", "Energi-Pris", "Kapitalkostnad", "Not used !! [kr]", "Livslängd",
          "Not used !! [År]", "Arbetssätt", "Enheten värmer varje typ separat",
          "Uppvärmning med 1'a prioritet", "Tappvarmvatten"})
        EXPECT_TRUE(text.contains(label)) << label << "\n" << text.toStdString();
}

// The power row shows the limit only where the unit's flag for it is 1; any other number that a file holds
// reads as no limit.
TEST(SupplyUnitSheet, ShowsThePowerLimitOnlyWhereItsFlagIsOne) {
    TestWorkspace workspace;
    PrimärEnergiUnits unit = boilerIn(workspace, WorkMode::Separately);
    unit.LimitedPower = 12.5f;
    for (const std::int16_t flag : {1, 2, -1, 0}) {
        unit.Limited.setStored(flag);
        const QString text =
            printedText(workspace, [&](PrintJob& job) { PrintSupplyUnitSheet(job, unit, 2); });
        const bool limited = flag == 1;
        EXPECT_EQ(text.contains(Strings(1820)), limited) << flag;  // Maximum power
        EXPECT_EQ(text.contains(numberText(12.5f) + " [kW]"), limited) << flag;
        EXPECT_EQ(text.contains(Strings(5429)), !limited) << flag;  // All the heat that is asked for
    }
}

// The work mode is one of four option boxes in a frame of its own: a dot in the ring of the chosen mode and
// none in the others, all four inside the frame, which leaves the day storage beside it outside. The panel
// round it all has its own place on the paper.
TEST(SupplyUnitSheet, TheWorkModesAreOptionsInAFrameOfTheirOwnWithinThePanelsPlace) {
    TestWorkspace workspace;
    TextPaper paper;
    QPainter painter(&paper);
    painter.scale(4, 4);  // a sheet of A4 in pixels of 1/96 inch, on a paper of 384 dots an inch
    const Letterhead letterhead = letterheadOf(workspace);
    PrintJob job(letterhead, [&](PageOrientation) { return Canvas(painter, QRect(0, 0, 794, 1123)); });
    PrintSupplyUnitSheet(job, boilerIn(workspace, WorkMode::RadiatorsWithVentilation), 1);
    // A box where the panel is to stand, on a page of its own, to measure the panel against.
    const qsizetype sheetMarks = paper.marks.size();
    job.newPage({"Prov", {}, PageHead::Layout::Bare}).PrintLabelBoxFilled({}, {1.6, 4.5, 17.4, 1});
    painter.end();
    ASSERT_GT(paper.marks.size(), sheetMarks);
    const QRectF place = paper.marks.last().at;
    paper.marks.resize(sheetMarks);
    const auto textMark = [&](const QString& start) {
        const auto found = std::ranges::find_if(paper.marks, [&](const TextPaper::Mark& mark) {
            return !mark.fill && mark.text.startsWith(start);
        });
        EXPECT_NE(found, paper.marks.end()) << start.toStdString();
        return found == paper.marks.end() ? QRectF() : found->at;
    };
    const QRectF caption = textMark("Arbetssätt");
    const QList<QRectF> modes{textMark("Enheten är"), textMark("Enheten värmer varje"),
                              textMark("Enheten värmer radiator"), textMark("Enheten värmer alla")};
    const QRectF storage = textMark(Strings(5368));  // Daily storage for radiators and ventilation
    const double line = modes[1].top() - modes[0].top();
    ASSERT_GT(line, 0);
    // Dots: small solid marks left of a mode's text and on its line.
    QList<int> dotted;
    for (const TextPaper::Mark& mark : paper.marks)
        if (mark.fill && mark.at.width() < line / 2 && mark.at.height() < line / 2)
            for (int mode = 0; mode < 4; ++mode)
                if (mark.at.right() < modes[mode].left() && modes[mode].left() - mark.at.right() < line &&
                    std::abs(mark.at.center().y() - modes[mode].center().y()) < line / 2)
                    dotted << mode;
    EXPECT_EQ(dotted, QList<int>{2});
    const bool framed = std::ranges::any_of(paper.marks, [&](const TextPaper::Mark& mark) {
        return mark.fill && mark.at.contains(caption) && mark.at.contains(modes[3]) &&
               mark.at.right() < storage.left();
    });
    EXPECT_TRUE(framed);

    // The panel's frame stands 1.6 cm from the paper's left edge and is 17.4 cm wide.
    const double perCm = place.width() / 17.4;
    const QRectF rows = textMark("Enhetsidentitet:").united(textMark("Kapitalkostnad"));
    std::optional<QRectF> panel;
    for (const TextPaper::Mark& mark : paper.marks)
        if (mark.fill && mark.at.contains(rows) && (!panel || mark.at.width() < panel->width()))
            panel = mark.at;
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->left() / perCm, place.left() / perCm, 0.02);
    EXPECT_NEAR(panel->right() / perCm, place.right() / perCm, 0.02);
}

// The panel starts at 4.5 cm; a form header that reaches below that pushes it down rather than being printed
// over.
TEST(SupplyUnitSheet, BeginsAtFourAndAHalfCentimetresOrUnderTheFormHeader) {
    TestWorkspace workspace;
    const PrimärEnergiUnits unit = boilerIn(workspace, WorkMode::Separately);
    const auto print = [&] {
        return printedWords(workspace, [&](PrintJob& job) { PrintSupplyUnitSheet(job, unit, 2); });
    };
    const QList<PrintedWord> words = print();
    const auto first = std::ranges::find(words, "Enhetsidentitet:", &PrintedWord::text);
    ASSERT_NE(first, words.end());
    const auto field = std::ranges::find(words, "Projektfil", &PrintedWord::text);
    ASSERT_NE(field, words.end());
    // The form header's first row of fields stands at 1.2 cm.
    EXPECT_GE(first->top - field->top, 4.5 - 1.2);

    HeaderRow& last = workspace.settings().header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    const QList<PrintedWord> deeper = print();
    const auto lastField = std::ranges::find(deeper, "Sistarad", &PrintedWord::text);
    const auto lower = std::ranges::find(deeper, "Enhetsidentitet:", &PrintedWord::text);
    ASSERT_NE(lastField, deeper.end());
    ASSERT_NE(lower, deeper.end());
    EXPECT_GT(lower->top, lastField->top + 0.5);
}

namespace {

/// Where the label of a term's row stands on the summary or the table, its power row first, cm.
QList<double> rowTops(const QList<PrintedWord>& words, const QString& label) {
    QList<double> tops;
    for (const PrintedWord& word : words)
        if (word.text == label.section(' ', 0, 0)) tops << word.top;
    return tops;
}

}  // namespace

// The rows lie 0.5 cm apart, the gains going on from the cooling rows; on the table they start half a step
// lower and list the persons first. The energy section's rows start 10.15 cm (10.65 on the table) below the
// power section's.
TEST(ResultSheets, TheGroupsRowsStandOnTheirGrid) {
    TestWorkspace workspace;
    const QString recovery = Namn(Term::CoolHX), sun = Namn(Term::SolarPart),
                  persons = Namn(Term::PersonPart), radiators = Namn(Term::HeatRad);
    const QList<PrintedWord> summary = printedWords(workspace, [&](PrintJob& job) {
        PrintResultSummarySheet(job, *workspace.run(), workspace.project(), workspace.settings());
    });
    const QList<PrintedWord> table = printedWords(workspace, [&](PrintJob& job) {
        PrintResultTableSheet(job, *workspace.run(), PowerUnit::kW, EnergyUnit::MWh, workspace.project(),
                              workspace.settings());
    });
    struct Case {
        const QList<PrintedWord>& words;
        double sunAfterRecovery, personsAfterSun, energyBelowPower;
    };
    for (const Case& c : {Case{summary, 0.5, 0.5, 10.15}, Case{table, 1.25, -0.5, 10.65}}) {
        const QList<double> cooled = rowTops(c.words, recovery), sunny = rowTops(c.words, sun),
                            people = rowTops(c.words, persons), heated = rowTops(c.words, radiators);
        ASSERT_EQ(cooled.size(), 2);
        ASSERT_EQ(sunny.size(), 2);
        ASSERT_EQ(people.size(), 2);
        ASSERT_EQ(heated.size(), 2);
        for (int section : {0, 1}) {
            EXPECT_NEAR(sunny[section] - cooled[section], c.sunAfterRecovery, 0.02) << section;
            EXPECT_NEAR(people[section] - sunny[section], c.personsAfterSun, 0.02) << section;
        }
        EXPECT_NEAR(heated[1] - heated[0], c.energyBelowPower, 0.02);
    }
}

// The figures of the day, the night and the whole day stand at the start of their plain cells, at 8, 11 and
// 14 cm, as far into them as the label stands into its cell at 1.5 cm.
TEST(ResultSheets, TheSummarysFiguresStandAtTheStartOfTheirCells) {
    TestWorkspace workspace;
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        PrintResultSummarySheet(job, *workspace.run(), workspace.project(), workspace.settings());
    });
    const QString lighting = Namn(Term::LightPart).section(' ', 0, 0);
    const auto label = std::ranges::find(words, lighting, &PrintedWord::text);
    ASSERT_NE(label, words.end());
    const double inset = label->left - 1.5;
    QList<double> lefts;
    for (const PrintedWord& word : words)
        if (std::abs(word.top - label->top) < 0.05 && word.left > 7.9 && word.left < 17) lefts << word.left;
    ASSERT_EQ(lefts.size(), 3);
    std::ranges::sort(lefts);
    for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(lefts[column], 8.0 + 3 * column + inset, 0.05) << column;
}

// Per m² or for the whole building, as the results window's choice stands; its lighting, machines and persons
// with the powers of the room types.
TEST(ResultSheets, TheSummaryPrintsPerSquareMetreOrForTheWholeBuilding) {
    TestWorkspace workspace;
    const Printout summary = [&](PrintJob& job) {
        PrintResultSummarySheet(job, *workspace.run(), workspace.project(), workspace.settings());
    };
    workspace.settings().results.ResPer_m2 = false;  // the flag stands for the whole building
    const QString perM2 = printedText(workspace, summary);
    EXPECT_TRUE(perM2.contains(Strings(2566)));
    EXPECT_TRUE(perM2.contains("[W/m²]"));
    const float lighting = workspace.run()->RunResult[Term::LightPart].Eff(DayPart::Day);
    ASSERT_GT(lighting, 0);
    EXPECT_TRUE(perM2.contains(QRegularExpression(Namn(Term::LightPart) + R"(\s+)" +
                                                  QRegularExpression::escape(FormatByDecimals(lighting, 2)))))
        << perM2.toStdString();
    workspace.settings().results.ResPer_m2 = true;
    const QString whole = printedText(workspace, summary);
    EXPECT_TRUE(whole.contains(Strings(2564)));
    EXPECT_TRUE(whole.contains("[kW]") && whole.contains("[MWh]"));
}

// The sheet prints each month as its box in the dialog shows it and the year as the dialog's whole number.
TEST(LoadSheets, LetTheWindowsHandleTheirEventsBetweenTablesOnPaperOnly) {
    TestWorkspace workspace;
    InternalLoads loads = workspace.project().loads;
    const OperatingPeriodsDraft times = draftOf(workspace.project().operatingPeriods);
    const auto useSheet = [&](int roomTypes) {
        loads.roomTypes.resize(roomTypes);
        return [loads](PrintJob& job) { PrintInternalUseSheet(job, loads, DayType::Workday); };
    };
    const struct {
        const char* sheet;
        Printout printout;
        int rounds;  // before and after each table, or once at the end
    } cases[] = {
        {"one page of room types", useSheet(3), 2},
        {"two pages of room types", useSheet(5), 4},
        {"the page of the room type shown",
         [loads](PrintJob& job) { PrintInternalLoads(job, loads, DayType::Workday, 3); }, 2},
        {"monthly times", [&](PrintJob& job) { PrintMonthCutOffsSheet(job, times); }, 1},
    };
    for (const auto& [sheet, printout, rounds] : cases) {
        SCOPED_TRACE(sheet);
        {
            EventRounds paper;
            printedText(workspace, printout);
            EXPECT_EQ(paper.handled, rounds);
        }
        EventRounds screen;
        printToImages(letterheadOf(workspace), printout);
        EXPECT_EQ(screen.handled, 0);
    }
}

TEST(MonthlyOperatingTimesSheet, PrintsTheValuesAsTheDialogShowsThem) {
    TestWorkspace workspace;
    OperatingPeriodsDraft times = draftOf(workspace.project().operatingPeriods);
    times.values(OperatingRow::Lighting, 6) = 50.5F;
    const QString text = printedText(workspace, [&](PrintJob& job) { PrintMonthCutOffsSheet(job, times); });
    EXPECT_TRUE(text.contains("Månadsdrifttider"));
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\s50,5\s)")));
    EXPECT_FALSE(text.contains("100,0"));
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\s96\s)")));  // (11 · 100 + 50,5) / 12, whole
    // The months' labels and values start at the left of their columns, 1.2 cm apart from 4 cm.
    times.values(OperatingRow::Persons, 2) = 7;
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { PrintMonthCutOffsSheet(job, times); });
    const auto label = std::ranges::find(words, QString("Belysning"), &PrintedWord::text);
    ASSERT_NE(label, words.end());  // at 2 cm
    int placed = 0;
    for (const PrintedWord& word : words) {
        if (const double column = word.text == "Jan" ? 5.2 : word.text == "7" ? 6.4 : 0; column > 0) {
            EXPECT_NEAR(word.left - label->left, column - 2, 0.05) << word.text.toStdString();
            ++placed;
        }
    }
    EXPECT_EQ(placed, 8);
}

// Forced night cooling started by an indoor temperature: in every language its check box ends before the
// night-cooling block of the right column begins, and the block's heading and sentences end on the page.
TEST(ClimateSystemSheet, TheNightCoolingTextsStayOnThePageAndApart) {
    TestWorkspace workspace;
    Project project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ConstantAirVolume;
    control.cooling.Bl_ForcedNightCool = true;
    project.AktivNattKyla.IndoorTempStartSet = NightCoolingStart::AboveOwnTemp;
    project.AktivNattKyla.UseCoolingset = true;
    for (const char* language : shippedLanguages) {
        SCOPED_TRACE(language);
        const InLanguage chosen(language, ',');
        const QList<PrintedWord> words = printedWords(
            workspace, [&](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); });
        const auto block = [](const PrintedWord& word) { return word.top > 13 && word.top < 17.5; };
        double rightColumn = 21;
        for (const PrintedWord& word : words)
            if (block(word) && word.left > 10.9) rightColumn = std::min(rightColumn, word.left);
        ASSERT_LT(rightColumn, 12);
        int boxWords = 0;
        for (const PrintedWord& word : words) {
            if (!block(word)) continue;
            EXPECT_LT(word.right, 20.5) << word.text.toStdString();
            if (word.left < 10.9 && word.top > 16.2 && word.top < 16.7) {
                ++boxWords;
                EXPECT_LT(word.right, rightColumn - 0.1) << word.text.toStdString();
            }
        }
        EXPECT_GE(boxWords, 4);
    }
}
