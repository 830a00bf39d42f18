#include <algorithm>

#include <QAbstractButton>
#include <QLabel>

#include "support/gui/gallery.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/canvas/canvas.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/hvac/loss_figures.h"
#include "printing/hvac/loss_sheet.h"
#include "project/hvac/set_point_rules.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/climate_control/air_handler_dialog.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/extra_losses_dialog.h"
#include "ui/hvac/climate_control/indoor_temperature_dialog.h"
#include "ui/hvac/climate_control/operating_periods_dialog.h"
#include "ui/hvac/climate_control/window_airing_dialog.h"
#include "ui/hvac/flow_wizard/flow_wizard.h"
#include "ui/hvac/ventilation/fan_law_dialog.h"
#include "ui/hvac/ventilation/loss_dialog.h"
#include "ui/hvac/ventilation/night_cooling_dialog.h"
#include "ui/hvac/ventilation/sfp_curve_dialog.h"
#include "ui/hvac/ventilation/temperature_function_dialogs.h"
#include "ui/hvac/ventilation/temperature_rise_dialog.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/print_command.h"

namespace {

using enum SystemType;
using enum DayType;

const ClimateControl& workday(TestWorkspace& workspace) { return workspace.project().control(Workday); }

QWidget* flowWizard(TestWorkspace& workspace, SystemType type, FlowWizard::Page page, int period = 0) {
    useSystem(workspace, type);
    auto* wizard = new FlowWizard(draftOf(workspace.project()), Workday, {.last = workspace.run()}, nullptr);
    if (type == ConstantAirVolume) wizard->settings().Fantype = FanSpeeds::Two;
    if (page == FlowWizard::Page::FlowControl) wizard->showPage(FlowWizard::Page::AirFlow, period);
    wizard->showPage(page, period);
    if (page == FlowWizard::Page::Main) return wizard;
    // A page is a window of its own beside the main form, and the gallery closes only that: the wizard
    // follows it, before the workspace goes.
    QDialog* window = wizard->pageWindow(page);
    QObject::connect(window, &QObject::destroyed, wizard, &QObject::deleteLater);
    return window;
}

QWidget* advancedRecovery(TestWorkspace& workspace) {
    QWidget* recovery = flowWizard(workspace, VariableAirVolume, FlowWizard::Page::HeatExchange);
    click(*recovery, "AdvancedVVX1");
    return recovery;
}

QWidget* climateControl(TestWorkspace& workspace, SystemType type) {
    useSystem(workspace, type);
    return new ClimateControlDialog(workspace, nullptr);
}

QWidget* chosenByUser(TestWorkspace& workspace, SystemType type) {
    useSystem(workspace, type == ExhaustAir ? ConstantAirVolume : ExhaustAir);
    auto* dialog = new ClimateControlDialog(workspace, nullptr);
    click(*dialog, "SYSTEMVAL" + QString::number(static_cast<int>(type)));
    return dialog;
}

QWidget* ventilation(TestWorkspace& workspace, SystemType type,
                     const std::function<void(ClimateControlDraft&)>& edit = {}) {
    useSystem(workspace, type, edit);
    return new VentilationDialog(workspace, draftOf(workspace.project()), Workday, nullptr);
}

void twoSpeeds(ClimateControlDraft& draft) {
    draft.control(Workday).flows.Bl_TwoFlow = true;
    draft.control(Workday).flows.Bv_MinFlow = 2;
    draft.control(Workday).fans.Bv_NightFan = false;
}

void scheduled(ClimateControlDraft& draft) {
    draft.schedules.Tilldela_PShema(
        fanScheduleKey(Workday),
        {.Namn = "Kontor", .Mat = {{0, 0}, {420, 1}, {1080, 0}, {1440, 0}}, .Vag = true});
}

void aired(ClimateControlDraft& draft) {
    draft.Fönsteröppningar.Öppningsgr.atTempHigh = {0.7F, 0.3F};
    draft.control(Workday).flows.Bv_HygienExist = true;
    draft.leakage = {0.3F, 0.6F};
}

/// As in a new school: no chiller, yet a highest supply-air temperature.
void withoutChiller(ClimateControlDraft& draft) { requireCooling(draft.control(Workday), false); }

void uncooled(ClimateControlDraft& draft) {
    draft.control(Workday).supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling = true;
    draft.control(Workday).supplyAir.Bv_DiffrentInAirTempValue = 0.5F;
}

QWidget* losses(TestWorkspace& workspace, SystemType type) {
    useSystem(workspace, type, [](ClimateControlDraft& draft) {
        draft.control(Workday).fans.Bv_Details.exhaustFan.motorPlace = MotorPlace::HeatedSpace;
    });
    workspace.settings().Pl_AdvancedInput = type != ExhaustAir;
    return new LossDialog(workspace, workday(workspace), Workday, nullptr);
}

QWidget* sfpCurve(SfpCurveDialog::Layout layout, FanCurveKind kind) {
    ClimateControl control;
    chooseFanCurve(control.fans, kind, control.fans.Bv_SFP_SI, 4);
    return new SfpCurveDialog(control, {600, 1620}, layout, nullptr);
}

}  // namespace

GALLERY_WINDOW(ClimateControl, new ClimateControlDialog(workspace, nullptr))
GALLERY_WINDOW(AirHandlers, [&] {
    auto* dialog = new AirHandlerDialog(draftOf(workspace.project()), nullptr);
    click(*dialog, "WeekDevided_Check");
    click(*dialog, "YearDevided_Check");
    return dialog;
}())
GALLERY_WINDOW(AirHandlerUnit,
               new AirHandlerUnitDialog({.Name = "Aggregat 1"}, "CAV - " + Strings(31536), nullptr))
GALLERY_WINDOW(ClimateControlNone, climateControl(workspace, None))
GALLERY_WINDOW(ClimateControlExhaust, climateControl(workspace, ExhaustAir))
GALLERY_WINDOW(ClimateControlAired, [&] {
    useSystem(workspace, NaturalDraught, aired);
    return new ClimateControlDialog(workspace, nullptr);
}())
GALLERY_WINDOW(ClimateControlCav, climateControl(workspace, ConstantAirVolume))
GALLERY_WINDOW(ClimateControlVav, climateControl(workspace, VariableAirVolume))
GALLERY_WINDOW(ClimateControlNatural, climateControl(workspace, NaturalDraught))
GALLERY_WINDOW(ClimateControlCavChosen, chosenByUser(workspace, ConstantAirVolume))
GALLERY_WINDOW(ClimateControlExhaustChosen, chosenByUser(workspace, ExhaustAir))
GALLERY_WINDOW(VentilationCav, ventilation(workspace, ConstantAirVolume, twoSpeeds))
GALLERY_WINDOW(VentilationVav, ventilation(workspace, VariableAirVolume))
GALLERY_WINDOW(VentilationWater, ventilation(workspace, WaterBorneCooling, scheduled))
GALLERY_WINDOW(VentilationWithoutChiller, ventilation(workspace, ConstantAirVolume, withoutChiller))
GALLERY_WINDOW(VentilationUncooled, ventilation(workspace, WaterBorneCooling, uncooled))
GALLERY_WINDOW(VentilationExhaust, ventilation(workspace, ExhaustAir, aired))
GALLERY_WINDOW(VentilationNatural, ventilation(workspace, NaturalDraught, aired))
GALLERY_WINDOW(VentilationNaturalOwnCurve, [&] {
    QWidget* dialog = ventilation(workspace, NaturalDraught, [](ClimateControlDraft& draft) {
        draft.control(Workday).fans.Bv_Details.naturalAiring = {false, 0, 20, {0.4F, 0.5F}, {0.9F, 1.25F}};
    });
    click(*dialog, "Details6Set");
    return dialog;
}())
GALLERY_WINDOW(VentilationLosses, losses(workspace, VariableAirVolume))
GALLERY_WINDOW(VentilationLossesExhaust, losses(workspace, ExhaustAir))
GALLERY_WINDOW(FanTemperatureRise, new TemperatureRiseDialog(workday(workspace), 600, nullptr))
GALLERY_WINDOW(FanExamples, [&] {
    QWidget* dialog = ventilation(workspace, ConstantAirVolume, twoSpeeds);
    click(*dialog, "hlp29");
    return dialog;
}())
GALLERY_WINDOW(OperatingPeriodEntry, new PeriodDialog({}, PeriodKind::Break, nullptr))
GALLERY_WINDOW(FanLaw, new FanLawDialog({}, nullptr))
GALLERY_WINDOW(FanSfpCurve, sfpCurve(SfpCurveDialog::Layout::Current, FanCurveKind::SpeedControlledWithFloor))
GALLERY_WINDOW(FanSfpCurveOlder,
               sfpCurve(SfpCurveDialog::Layout::Older, FanCurveKind::SpeedControlledTypical))
GALLERY_WINDOW(AirIntakeCurve, new IntakeCurveDialog({true, -20, 25, -8, 18}, nullptr))
GALLERY_WINDOW(AirControlledFlow,
               new ControlledFlowDialog({true, -5, 15}, true, {1, "1 l/s m²"}, {2.5F, "2,5 l/s m²"}, nullptr))
GALLERY_WINDOW(AirUnbalancedFlow, new UnbalancedFlowDialog(nullptr))
GALLERY_WINDOW(AirDimensionedFlow, new DimensionedFlowDialog(nullptr))
GALLERY_WINDOW(AirHeatExchanger, new HeatExchangerDialog({}, {}, 600, nullptr))
GALLERY_WINDOW(AirHeatExchangerInUse, [] {
    HeatRecoverySettings recovery;
    recovery.Bv_VerkningsgradVariUse.variesWithOutdoor =
        recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust = true;
    recovery.Bv_VerkningsgradVariabel.ductTransmission = true;
    recovery.Bv_VerkningsgradVariUse.duct(DuctLoss::SupplyToOutdoor) = true;
    return new HeatExchangerDialog(recovery, {}, 600, nullptr);
}())
GALLERY_WINDOW(AirNightCooling, new NightCoolingDialog({.UseCoolingset = true}, workday(workspace), nullptr))
GALLERY_WINDOW(AirWindowAiring, new WindowAiringDialog({}, 21, nullptr))
GALLERY_WINDOW(ExtraLosses, new ExtraLossesDialog({.Bl_LossActive = true}, nullptr))
GALLERY_WINDOW(ExtraLossesOff, new ExtraLossesDialog({}, nullptr))
GALLERY_WINDOW(IndoorTemperatures, new IndoorTemperatureDialog(workspace.project().control, true, nullptr))
GALLERY_WINDOW(OperatingPeriods, new OperatingPeriodsDialog(workspace.project().operatingPeriods, nullptr))
GALLERY_PRINTOUT(VentilationLossSheet, (Strings(7335), Strings(5525)), [&] {
    useSystem(workspace, VariableAirVolume,
              [](ClimateControlDraft& draft) { selectSystemType(draft.control(Weekend), ExhaustAir); });
    return [&](PrintJob& job) { printVentilationLosses(job, workspace.project()); };
}())

// The day type follows the title after a blank, as the language names it.
TEST(VentilationLossSheet, NamesTheDayTypeAfterTheTitle) {
    struct Case {
        const char* language;
        const char* workday;
        const char* weekend;
    };
    for (const Case& expected :
         {Case{swedishLanguage, "ventilationssystemet Arbetsdag", "ventilationssystemet Helg"},
          Case{estonianLanguage, "ventilatsioonisüsteemis Tööpäev", "ventilatsioonisüsteemis Nädalavahetus"},
          Case{germanLanguage, "Lüftungsanlage Werktag", "Lüftungsanlage Wochenende"}}) {
        SCOPED_TRACE(expected.language);
        const InLanguage language(expected.language, ',');
        TestWorkspace workspace;
        useSystem(workspace, VariableAirVolume,
                  [](ClimateControlDraft& draft) { selectSystemType(draft.control(Weekend), ExhaustAir); });
        const std::string text = printedText(workspace, [&](PrintJob& job) {
                                     printVentilationLosses(job, workspace.project());
                                 }).toStdString();
        EXPECT_THAT(text, testing::HasSubstr(expected.workday));
        EXPECT_THAT(text, testing::HasSubstr(expected.weekend));
    }
}

// The working day's sheet, heading first, begins 5 cm from the top of the paper, under a form header of only
// its first line too; a form header that reaches further down pushes it under the header's last line.
TEST(VentilationLossSheet, BeginsAtFiveCentimetresOrUnderTheFormHeader) {
    TestWorkspace workspace;
    // How far below the header field `field` the sheet's heading stands, in cm.
    const auto headingBelow = [&workspace](const QString& field) {
        const QList<PrintedWord> words = printedWords(
            workspace, [&](PrintJob& job) { printWorkdayVentilationLosses(job, workspace.project()); });
        const auto label = std::ranges::find(words, field, &PrintedWord::text);
        const auto heading = std::ranges::find(words, QString("Fördelning"), &PrintedWord::text);
        const auto room = std::ranges::find(words, QString("RUM"), &PrintedWord::text);
        if (label == words.end() || heading == words.end() || room == words.end()) return -99.0;
        EXPECT_GT(room->top, heading->top + 1) << "the picture under its heading";
        return heading->top - label->top;
    };
    // The header's first field stands at 1.2 cm; the heading's words stand a little inside its line.
    const auto atFiveCentimetres = [](double below) {
        return below > 5 - 1.2 - 0.05 && below < 5 - 1.2 + 0.35;
    };
    EXPECT_PRED1(atFiveCentimetres, headingBelow("Projektfil"));

    FormHeader& header = workspace.settings().header;
    for (int row = 1; row < FormHeader::rowsPerColumn * 3; ++row)
        header.rows(row).BlanketHeaderVisible = false;
    EXPECT_PRED1(atFiveCentimetres, headingBelow("Projektfil")) << "not under the header's one line";

    HeaderRow& last = header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    EXPECT_GT(headingBelow("Sistarad"), 0.5);
}

// The heat exchanger is graded in four strips, warm red by the room (right) to cold blue by the outdoors.
TEST(VentilationLossSheet, GradesTheExchangerFromTheRoomToTheOutdoors) {
    const LossInputs inputs{.type = SystemType::VariableAirVolume, .efficiency = 60};
    const QImage image =
        renderImage([&](const Canvas& canvas) { drawLossDiagram(canvas, inputs); }, lossDiagramSize, 1);
    // Across the exchanger, above the exhaust duct: one point in each strip
    const QColor expected[] = {{128, 128, 255}, {170, 128, 221}, {204, 128, 170}, {255, 128, 128}};
    for (int strip = 0; strip < 4; ++strip)
        EXPECT_EQ(image.pixelColor(300 + 20 * strip, 55), expected[strip]) << strip;
}

// The fans' rows are the sheet's own words, the same in every language; the fill's texts are numbered.
TEST(VentilationLossSheet, WritesTheFansInItsOwnWords) {
    const InLanguage language(germanLanguage, ',');
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft&) {});
    const float efficiency = workspace.project().control(Workday).recovery.Bv_Verkningsgrad;
    ASSERT_GT(efficiency, 0);
    const QString printed =
        printedText(workspace, [&](PrintJob& job) { printVentilationLosses(job, workspace.project()); });
    const std::string text = printed.toStdString();
    for (const char* words : {"Tilluftsfläkt", "Frånluftsfläkt", "Motorverkningsgrad", "fläktverkningsgrad",
                              "efter värmeväxlare", "i kanal"})
        EXPECT_THAT(text, testing::HasSubstr(words));
    EXPECT_EQ(printed.count("Elmotor är monterad"), 2) << "the supply fan's block and the exhaust fan's";
    EXPECT_THAT(text, testing::HasSubstr(Strings(5555).toStdString()));  // The fan is mounted
    EXPECT_THAT(text, testing::HasSubstr((Strings(5554) + numberText(efficiency) + " %").toStdString()));
}

// The sheet's ducts carry no captions; the shares stand as they are kept, the share lost to the surroundings
// stands under its caption with "[%]" beside it, and the motor's loss of a fan before the exchanger is its
// figure alone (the Part's fill: 2.0 kW/(m³/s), a 90 % motor: 0.10).
TEST(VentilationLossSheet, WritesTheShareLostUnderItsCaptionAndTheMotorLossAlone) {
    TestWorkspace workspace;
    LossInputs inputs{
        .type = VariableAirVolume, .efficiency = 75, .supplyTemp = 18, .lowLimit = -99, .sfp = 2};
    inputs.details.supplyDuct = {30.5F, 10, 20};
    inputs.details.exhaustDuct = {25, 10, 4.125F};
    inputs.details.supplyFan = {90, 70, FanPosition::AfterExchanger, MotorPlace::InDuct};
    inputs.details.exhaustFan = {90, 70, FanPosition::BeforeExchanger, MotorPlace::InDuct};
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { printVentilationLosses(job, inputs); });
    const auto find = [&](const QString& text) -> const PrintedWord* {
        for (const PrintedWord& word : words)
            if (word.text == text) return &word;
        return nullptr;
    };
    for (const char* word : {"Uteluft", "Tilluft", "Frånluft", "Avluft", "Motor"})
        EXPECT_FALSE(find(word)) << word;
    const QChar sign = decimalSign();
    EXPECT_TRUE(find(QString("4") + sign + "125")) << "not 4.13";
    EXPECT_TRUE(find(QString("0") + sign + "10") && find("kW/(m³/s)"));

    // 100 − 60.5 − 39.125 = 0.375
    const PrintedWord* caption = find("omgivning");
    const PrintedWord* share = find(QString("0") + sign + "4");
    ASSERT_TRUE(caption && share);
    EXPECT_NEAR(share->top - caption->top, 18.3 * 7.2 / 300, 0.05) << "on the row under its caption";
    bool unitBeside = false;
    for (const PrintedWord& word : words)
        unitBeside |= word.text == "[%]" && std::abs(word.top - share->top) < 0.05 && word.left > share->left;
    EXPECT_TRUE(unitBeside);
}

// An exhaust-air system has no exchanger: its duct runs from its fan, at (445, 70), to the room, and no
// further towards the outdoors.
TEST(VentilationLossSheet, AnExhaustAirSystemsDuctRunsFromItsFanToTheRoom) {
    const LossInputs inputs{.type = SystemType::ExhaustAir, .sfp = 2};
    const QImage image =
        renderImage([&](const Canvas& canvas) { drawLossDiagram(canvas, inputs); }, lossDiagramSize, 1);
    const QColor duct(255, 128, 128);
    EXPECT_EQ(image.pixelColor(520, 70), duct) << "between the fan and the room";
    EXPECT_EQ(image.pixelColor(412, 70), duct) << "just before the fan";
    EXPECT_NE(image.pixelColor(350, 70), duct) << "where an exchanger would stand";
    EXPECT_NE(image.pixelColor(100, 70), duct) << "towards the outdoors";
}

// A system without supply air prints no supply fan, and no rise, motor loss or line of one, wherever its
// stored supply fan stands; a unit with supply air prints them in that band.
TEST(VentilationLossSheet, ASystemWithoutSupplyAirPrintsNothingOfASupplyFan) {
    const auto inkAlongTheSupplyDuct = [](SystemType type, FanPosition position) {
        LossInputs inputs{.type = type, .efficiency = 75, .sfp = 2};
        inputs.details.supplyFan.position = position;
        const QImage image =
            renderImage([&](const Canvas& canvas) { drawLossDiagram(canvas, inputs); }, lossDiagramSize, 1);
        // From the outdoors to the room, above and below the supply duct at y 190.
        int ink = 0;
        for (int y = 150; y <= 235; ++y)
            for (int x = 0; x < 630; ++x) ink += image.pixelColor(x, y).lightness() < 200;
        return ink;
    };
    for (const FanPosition position : {FanPosition::BeforeExchanger, FanPosition::AfterExchanger}) {
        SCOPED_TRACE(static_cast<int>(position));
        for (const SystemType type : {None, NaturalDraught, Other})
            EXPECT_EQ(inkAlongTheSupplyDuct(type, position), 0) << static_cast<int>(type);
        EXPECT_GT(inkAlongTheSupplyDuct(ConstantAirVolume, position), 0);
    }
}

// A fan before the exchanger shows its motor's heat as an arrow out of the fan's lower left; a motor
// efficiency outside 0 to 100 % turns it round, its head in the fan.
TEST(VentilationLossSheet, TurnsTheMotorsArrowForAnEfficiencyOutsideItsRange) {
    LossInputs inputs{.type = VariableAirVolume, .efficiency = 75, .sfp = 2};
    inputs.details.supplyFan.position = FanPosition::BeforeExchanger;
    // The supply fan stands at (215, 190); the arrow runs from 6 to 22 pixels down and left of its centre.
    const QPoint outerHead(198, 208), innerHead(206, 201);
    const auto dark = [](const QImage& image, QPoint point) {
        return image.pixelColor(point).lightness() < 110;
    };
    for (float motor : {90.0F, 105.0F}) {
        SCOPED_TRACE(motor);
        inputs.details.supplyFan.motorEfficiency = motor;
        const QImage image =
            renderImage([&](const Canvas& canvas) { drawLossDiagram(canvas, inputs); }, lossDiagramSize, 1);
        EXPECT_EQ(dark(image, outerHead), motor == 90);
        EXPECT_EQ(dark(image, innerHead), motor == 105);
    }
}

// The losses panel prints every place that a fan may have, as the panel shows them: the fan's own in black,
// the others light grey. The supply fan here stands after the exchanger with its motor in a heated space.
TEST(VentilationLossSheet, ThePanelPrintsEveryPlaceOfTheFansWithTheirOwnInBlack) {
    LossInputs inputs{.type = VariableAirVolume, .efficiency = 75, .sfp = 2};
    inputs.details.supplyFan.position = FanPosition::AfterExchanger;
    inputs.details.supplyFan.motorPlace = MotorPlace::HeatedSpace;
    struct Ink {
        int grey = 0, dark = 0;
    };
    // The ink of the supply fan's block between two x of the sheet, on the row whose middle is at y.
    const auto inkOn = [](const QImage& image, double fromX, double toX, double y) {
        const double scale = image.width() / lossSheetSize.width();
        Ink ink;
        for (int py = static_cast<int>((y - 6) * scale); py < (y + 6) * scale; ++py)
            for (int px = static_cast<int>(fromX * scale); px < toX * scale; ++px) {
                const QColor colour = image.pixelColor(px, py);
                ink.grey += colour == QColor(0xC0, 0xC0, 0xC0);
                ink.dark += colour.lightness() < 100;
            }
        return ink;
    };
    const auto sheet = [&](LossSheetOptions options) {
        return renderImage([&](const Canvas& canvas) { drawLossSheet(canvas, inputs, options); },
                           lossSheetSize.toSize(), 3);
    };
    // Rows of the block: the position at 444, the motor in the duct at 480.65, in a heated space at 498.95
    const double beforeRow = 444.05, ductRow = 480.65, heatedRow = 498.95, unheatedRow = 517.25;
    const QImage every = sheet(LossSheetOptions::Every);
    const Ink before = inkOn(every, 45, 95, beforeRow), after = inkOn(every, 100, 270, beforeRow);
    EXPECT_TRUE(before.grey > 0 && before.dark == 0) << "\"före\" grey";
    EXPECT_GT(after.dark, 0) << "\"efter värmeväxlare\" black";
    for (double row : {ductRow, unheatedRow}) {
        const Ink other = inkOn(every, 45, 270, row);
        EXPECT_TRUE(other.grey > 0 && other.dark == 0) << row;
    }
    EXPECT_GT(inkOn(every, 45, 270, heatedRow).dark, 0);

    // The print selection's sheet writes the fan's own place alone.
    const QImage own = sheet(LossSheetOptions::Own);
    for (double row : {ductRow, unheatedRow}) {
        const Ink other = inkOn(own, 45, 270, row);
        EXPECT_EQ(other.grey + other.dark, 0) << row;
    }
    EXPECT_EQ(inkOn(own, 45, 95, beforeRow).grey, 0);
}

// Each fan's "Fläkten är monterad" stands in its own block, the supply fan's left of the exhaust fan's title,
// with its places or without them.
TEST(VentilationLossSheet, EachFansMountingStandsInItsOwnBlock) {
    TestWorkspace workspace;
    for (float efficiency : {75.0F, 0.0F}) {
        SCOPED_TRACE(efficiency);
        LossInputs inputs{.type = VariableAirVolume, .efficiency = efficiency, .sfp = 2};
        const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
            printVentilationLosses(job, inputs, {}, LossSheetOptions::Every);
        });
        const QString mounted = (efficiency > 0 ? Strings(5555) : Strings(5554).trimmed()).split(' ').first();
        double exhaustTitle = -1;
        QList<double> lefts;
        for (const PrintedWord& word : words) {
            if (word.text == "Frånluftsfläkt") exhaustTitle = word.left;
            if (word.text == mounted && word.top > 0) lefts << word.left;
        }
        ASSERT_GT(exhaustTitle, 0);
        std::ranges::sort(lefts);
        ASSERT_GE(lefts.size(), 2) << mounted.toStdString();
        EXPECT_LT(lefts.front(), exhaustTitle);
        EXPECT_GE(lefts.back(), exhaustTitle);
    }
}

// Without a heat exchanger the panel's print names no place of a fan before or after one: the row says
// "Värmeåtervinning =" as the panel does.
TEST(VentilationLossSheet, WithoutAnExchangerNamesNoPlaceBeforeOrAfterIt) {
    TestWorkspace workspace;
    const LossInputs inputs{.type = VariableAirVolume, .efficiency = 0, .sfp = 2};
    QStringList texts;
    for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
             printVentilationLosses(job, inputs, {}, LossSheetOptions::Every);
         }))
        texts << word.text;
    EXPECT_EQ(texts.count("före"), Strings(5533).split(' ').count("före"))
        << "only in the lowest temperature's";
    EXPECT_FALSE(texts.contains("värmeväxlare"));
    EXPECT_GE(texts.count(Strings(5554).split(' ').first()), 2) << "in each fan's block";
}

// The table of the fans' temperature rise opens from an information sign whose hint is the same in every
// language.
TEST(VentilationLosses, TheTemperatureTableOpensFromAnInformationSign) {
    const InEnglish english;
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume);
    LossDialog dialog(workspace, workday(workspace), Workday, nullptr);
    dialog.show();
    const auto& look = control<QAbstractButton>(dialog, "Look");
    EXPECT_EQ(look.toolTip(), "Visa temperaturer");
    EXPECT_FALSE(look.icon().isNull());
    User user;
    user.inDialog([](QDialog& table) {
        EXPECT_EQ(table.windowTitle(), Strings(14044));  // Temperature rise
        pressCancel(table);
    });
    click(dialog, "Look");
}

/// The losses window of a variable-volume system, with the read-out that advanced input shows.
std::unique_ptr<LossDialog> readoutWindow(TestWorkspace& workspace) {
    workspace.settings().Pl_AdvancedInput = true;
    useSystem(workspace, VariableAirVolume);
    auto dialog = std::make_unique<LossDialog>(workspace, workday(workspace), Workday, nullptr);
    dialog->show();
    return dialog;
}

// The outdoor temperature of the read-out opens at "0", and steps by half a degree with one decimal.
TEST(AirPathReadout, StepsTheOutdoorTemperatureByHalfADegree) {
    TestWorkspace workspace;
    const std::unique_ptr<LossDialog> window = readoutWindow(workspace);
    LossDialog& dialog = *window;
    EXPECT_EQ(shownText(dialog, "FtempT"), "0") << "as it opens";
    type(dialog, "FtempT", "17,5");
    QAbstractButton* up = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == "+") up = button;
    ASSERT_NE(up, nullptr);
    up->click();
    EXPECT_EQ(shownText(dialog, "FtempT"), "18,0");
}

// The read-out gives the day hours' figures of the class whether "Dag" or "Natt" is chosen, and after each
// share of the fan heat the rise it makes.
TEST(AirPathReadout, ShowsTheDayHoursWhicheverPartIsChosen) {
    TestWorkspace workspace;
    const std::unique_ptr<LossDialog> window = readoutWindow(workspace);
    LossDialog& dialog = *window;
    type(dialog, "FtempT", "0,4");  // class 0
    ASSERT_NE(workspace.run(), nullptr);
    const auto& tables = workspace.run()->day(Workday).balance;
    const AirPath& day = tables.Lv_ClassAirTemps(DayPart::Day, 0);
    const AirPath& night = tables.Lv_ClassAirTemps(DayPart::Night, 0);
    ASSERT_NE(formatFixed(day.InAirTemp_2, 2), formatFixed(night.InAirTemp_2, 2))
        << "the fixture tells them apart";
    const auto shown = [&dialog] {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
        return texts;
    };
    const QStringList byDay = shown();
    EXPECT_TRUE(byDay.contains(formatFixed(day.InAirTemp_2, 2)));
    EXPECT_TRUE(byDay.contains("25%=" + formatFixed(day.Lv_FanHeatRise * 25 / 100, 2)));
    click(dialog, nameOf(DayPart::Night));
    EXPECT_EQ(shown(), byDay);
}

// The read-out's four columns are captioned once each, "Temperatur", "Värme", "Kyla" and "dT", for both
// paths.
TEST(AirPathReadout, CaptionsEachColumnOnce) {
    TestWorkspace workspace;
    const std::unique_ptr<LossDialog> window = readoutWindow(workspace);
    LossDialog& dialog = *window;
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QString& caption : {Strings(5528), Strings(5529), Strings(5530), QString("dT")})
        EXPECT_EQ(texts.count(caption), 1) << caption.toStdString();
}

// A class that the run has not balanced holds only the marker 99 in its tables: the read-out shows a dash for
// each figure, not 99 °C.
TEST(AirPathReadout, ShowsADashForAClassThatTheRunHasNotBalanced) {
    TestWorkspace workspace;
    const std::unique_ptr<LossDialog> window = readoutWindow(workspace);
    LossDialog& dialog = *window;
    type(dialog, "FtempT", "70");  // class 100, warmer than any hour of the year
    ASSERT_NE(workspace.run(), nullptr);
    ASSERT_FALSE(workspace.run()->statistics.classes().contains(100));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("–"));
    EXPECT_FALSE(texts.contains(formatFixed(AirPath::notBalanced, 2)));
    EXPECT_TRUE(texts.contains("25%=–"));
}

// Each fan shows the place it has, and no other, in its block under the diagram: the supply fan before the
// heat exchanger with its motor in a heated space, the exhaust fan in its standard place after the exchanger
// with its motor in the duct. Each place of a motor has a row of its own, so the heated space stands a row
// below the duct. The title stands on the upper line of its box, over an empty second one.
TEST(VentilationLossSheet, PrintsThePlaceThatEachFanHas) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        FanUnit& supply = draft.control(Workday).fans.Bv_Details.supplyFan;
        supply.position = FanPosition::BeforeExchanger;
        supply.motorPlace = MotorPlace::HeatedSpace;
    });
    const Printout sheet = [&](PrintJob& job) { printWorkdayVentilationLosses(job, workspace.project()); };
    const QList<PrintedWord> words = printedWords(workspace, sheet);
    double blocksTop = 99;  // the limits above the blocks have a "före" of their own
    for (const PrintedWord& word : words)
        if (word.page == 1 && word.text == "Tilluftsfläkt") blocksTop = word.top;
    QMap<QString, QList<const PrintedWord*>> found;
    for (const PrintedWord& word : words)
        if (word.page == 1 && word.top > blocksTop) found[word.text] << &word;
    for (const char* word : {"före", "efter", "uppvärmt", "kanal"}) ASSERT_EQ(found[word].size(), 1) << word;
    EXPECT_TRUE(found["ouppvärmt"].isEmpty());
    EXPECT_LT(found["före"][0]->left, found["efter"][0]->left)
        << "the supply fan's block stands left of the exhaust's";
    EXPECT_LT(found["uppvärmt"][0]->left, found["kanal"][0]->left);
    EXPECT_NEAR(found["uppvärmt"][0]->top - found["kanal"][0]->top, 18.3 / 575 * 7.2 * 575 / 300, 0.05);

    const auto topOf = [&](const QString& text) {
        for (const PrintedWord& word : words)
            if (word.page == 1 && word.text == text) return word.top;
        return -1.0;
    };
    // The title's box and the system's cell begin on the same line. The design flow stands apart from the
    // system's name, and the date of the form header from its label.
    EXPECT_NEAR(topOf("Förluster"), topOf("VAV-system"), 0.1);
    const auto word = [&](const std::function<bool(const QString&)>& is) {
        const auto found =
            std::ranges::find_if(words, [&](const PrintedWord& each) { return is(each.text); });
        return found == words.end() ? PrintedWord{} : *found;
    };
    const auto named = [](const QString& text) {
        return [text](const QString& each) { return each == text; };
    };
    ASSERT_EQ(topOf("Dim."), topOf("VAV-system"));
    EXPECT_GT(word(named("Dim.")).left - word(named("VAV-system")).right, 0.05);
    const PrintedWord date =
        word([](const QString& each) { return QDate::fromString(each, "yyyy-MM-dd").isValid(); });
    ASSERT_FALSE(date.text.isEmpty());
    EXPECT_GT(date.left - word(named(Strings(2475))).right, 0.05);  // Date
}

// The unit's two limits stand under the supply side: an extract-air system has none. The fans' power is not
// on the sheet, and a low limit of -99 stands as it is.
TEST(VentilationLossSheet, NamesTheUnitsLimitsOnlyWhereThereIsASupplySide) {
    for (const SystemType type : {VariableAirVolume, ExhaustAir}) {
        SCOPED_TRACE(static_cast<int>(type));
        TestWorkspace workspace;
        useSystem(workspace, type, [](ClimateControlDraft& draft) {
            draft.control(Workday).recovery.Bv_InAirProtected = -99;
        });
        const QString text =
            printedText(workspace, [&](PrintJob& job) { printVentilationLosses(job, workspace.project()); });
        EXPECT_FALSE(text.contains(Strings(5536)));                          // Specific fan power
        EXPECT_EQ(text.contains(Strings(5533)), type == VariableAirVolume);  // Lowest allowed temperature
        EXPECT_EQ(text.contains(Strings(5526)), type == VariableAirVolume);  // Place of the supply-air sensor
        EXPECT_EQ(text.contains("Tilluftsfläkt"), type == VariableAirVolume);
        EXPECT_TRUE(text.contains("Frånluftsfläkt"));
        if (type == VariableAirVolume) {
            EXPECT_TRUE(text.contains("-99"));
        }
    }
}

using WizardPage = FlowWizard::Page;
GALLERY_WINDOW(FlowWizard, flowWizard(workspace, VariableAirVolume, WizardPage::Main))
GALLERY_WINDOW(FlowWizardAirTemp, flowWizard(workspace, VariableAirVolume, WizardPage::AirTemp, 1))
GALLERY_WINDOW(FlowWizardAirFlow, flowWizard(workspace, VariableAirVolume, WizardPage::AirFlow))
GALLERY_WINDOW(FlowWizardAirFlowNight, flowWizard(workspace, ConstantAirVolume, WizardPage::AirFlow, 2))
GALLERY_WINDOW(FlowWizardFlowControl, flowWizard(workspace, VariableAirVolume, WizardPage::FlowControl))
GALLERY_WINDOW(FlowWizardFanType, flowWizard(workspace, VariableAirVolume, WizardPage::FanType))
GALLERY_WINDOW(FlowWizardHeatExchange, flowWizard(workspace, VariableAirVolume, WizardPage::HeatExchange))
GALLERY_WINDOW(FlowWizardHeatExchangeAdvanced, advancedRecovery(workspace))
GALLERY_WINDOW(FlowWizardCooling, flowWizard(workspace, VariableAirVolume, WizardPage::Cooling))
GALLERY_WINDOW(FlowWizardLosses, flowWizard(workspace, VariableAirVolume, WizardPage::Losses))
GALLERY_WINDOW(FlowWizardLossesExhaust, flowWizard(workspace, ExhaustAir, WizardPage::Losses))

// The monthly operating times keep their Swedish captions and month names in every language.
TEST(OperatingPeriods, TheDialogsTextsAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    OperatingPeriodsDialog dialog(workspace.project().operatingPeriods, nullptr);
    dialog.show();
    QStringList texts;
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    EXPECT_TRUE(texts.contains("Maj") && texts.contains("Okt")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Slå på  under en period"));
    EXPECT_TRUE(texts.contains("Avbryt"));
    EXPECT_TRUE(texts.contains("Person") && texts.contains("Maskiner")) << texts.join('|').toStdString();
    EXPECT_EQ(dialog.windowTitle(), "Månads-driftstider");
    // Days are typed on light orange; the persons follow the lighting, and their boxes stay white.
    click(dialog, "Inputdata1");
    EXPECT_EQ(control<QLineEdit>(dialog, "TPart0_0").palette().color(QPalette::Base), QColor(255, 224, 192));
    EXPECT_EQ(control<QLineEdit>(dialog, "TPart2_0").palette().color(QPalette::Base), QColor(Qt::white));
}
