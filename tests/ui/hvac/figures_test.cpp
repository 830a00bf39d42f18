#include <gmock/gmock.h>
#include <QAbstractButton>

#include "printing/hvac/loss_figures.h"
#include "printing/hvac/loss_sheet.h"
#include "project/hvac/ventilation_rules.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/hvac/ventilation/heat_exchanger_dialog.h"
#include "ui/hvac/ventilation/temperature_rise_dialog.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"

namespace {

TEST(FanLosses, WarmEachSectionByItsShareOfTheFrictionWork) {
    LossInputs inputs{
        SystemType::VariableAirVolume, 75, 18, -99, 2, {{30, 10, 20}, {25, 10, 5}, {90, 70}, {90, 70}, 40}};
    inputs.details.exhaustFan.motorPlace = MotorPlace::HeatedSpace;
    const LossFigures figures = lossFigures(inputs);
    EXPECT_NEAR(figures.supplyRise.beforeExchanger, 0.31, 0.005);
    EXPECT_NEAR(figures.supplyRise.afterExchanger, 0.59, 0.005);
    EXPECT_NEAR(figures.exhaustRise.beforeExchanger, 0.26, 0.005);
    EXPECT_NEAR(figures.supplyFan.rise, 0.30, 0.005);
    EXPECT_NEAR(figures.exhaustFan.rise, 0.25, 0.005);
    EXPECT_NEAR(figures.exhaustFan.motorLoss, 0.10, 0.005);
    EXPECT_NEAR(figures.roomInletTemp, 18.41, 0.005);

    const LossFigures oneFan = lossFigures({SystemType::ExhaustAir, 0, 18, -99, 2, {{}, {60}, {}, {90, 70}}});
    EXPECT_NEAR(oneFan.exhaustRise.beforeExchanger, 0.62, 0.005);
    EXPECT_NEAR(oneFan.exhaustFan.rise, 0.23, 0.005);
    // A fan alone without efficiency gives all of its 2 kW/(m³/s) to the air: 2000 / 1215.6 = 1.65 K.
    const LossFigures noEfficiency =
        lossFigures({SystemType::ExhaustAir, 0, 18, -99, 2, {{}, {60}, {}, {90, 0}}});
    EXPECT_NEAR(noEfficiency.exhaustFan.rise, 1.645, 0.001);
}

// The rises are written "0.00°C", the temperature at the room's inlet "0.00 °C".
TEST(FanLosses, TheSheetWritesTheRisesAndTheInletTemperature) {
    TestWorkspace workspace;
    const LossInputs inputs{
        SystemType::VariableAirVolume, 75, 18, -99, 2, {{30, 10, 20}, {25, 10, 5}, {90, 70}, {90, 70}, 40}};
    const QString text = printedText(workspace, [&](PrintJob& job) { printVentilationLosses(job, inputs); });
    for (const char* expected : {"0,31°C", "0,59°C", "0,30°C", "18,41 °C", ": 18°C"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

// A fan before the heat exchanger has its motor's loss printed beside it, wherever the motor sits: 0.10
// kW/(m³/s) for 90 % motors at SFP 2. An exhaust-air system prints none.
TEST(FanLosses, TheMotorsLossIsPrintedForAFanBeforeTheExchanger) {
    TestWorkspace workspace;
    const auto motorLosses = [&](const LossInputs& inputs) {
        return printedText(workspace, [&](PrintJob& job) { printVentilationLosses(job, inputs); })
            .count("0,10 kW/(m³/s)");
    };
    LossInputs inputs{
        SystemType::VariableAirVolume, 75, 18, -99, 2, {{30, 10, 20}, {25, 10, 5}, {90, 70}, {90, 70}, 40}};
    EXPECT_EQ(motorLosses(inputs), 0);
    inputs.details.exhaustFan.position = FanPosition::BeforeExchanger;
    EXPECT_EQ(motorLosses(inputs), 1);
    inputs.details.supplyFan.position = FanPosition::BeforeExchanger;
    inputs.details.supplyFan.motorPlace = MotorPlace::UnheatedSpace;
    EXPECT_EQ(motorLosses(inputs), 2);
    inputs.type = SystemType::ExhaustAir;
    inputs.details.exhaustFan.motorPlace = MotorPlace::UnheatedSpace;
    EXPECT_EQ(motorLosses(inputs), 0);
}

TEST(FanLosses, StandardUnitWarmsItsSectionsByHand) {
    // 90 % motors and fans in the ducts, SFP 2: the friction work is 81 % of the power, and one percent of
    // it warms the air by 0.81 × 10 × 2 / 1215.6 = 0.0133 K.
    LossInputs inputs{
        SystemType::ConstantAirVolume, 80, 18, -99, 2, Bv_DetailsDefault(SystemType::ConstantAirVolume)};
    const LossFigures after = lossFigures(inputs);
    EXPECT_NEAR(after.supplyRise.beforeExchanger, 0, 0.005);
    EXPECT_NEAR(after.supplyRise.inExchanger, 0.07, 0.005);
    EXPECT_NEAR(after.supplyRise.afterExchanger, 0.72, 0.005);  // (35 + 19) % with the fan's own losses
    EXPECT_NEAR(after.exhaustRise.beforeExchanger, 0.33, 0.005);
    EXPECT_NEAR(after.exhaustRise.inExchanger, 0.07, 0.005);
    EXPECT_NEAR(after.supplyFan.rise, 0.16, 0.005);
    EXPECT_NEAR(after.exhaustFan.rise, 0.16, 0.005);
    EXPECT_FLOAT_EQ(shareToSurroundings(inputs.details, inputs.type), 30);

    inputs.details.supplyFan.position = FanPosition::BeforeExchanger;
    EXPECT_NEAR(lossFigures(inputs).supplyRise.afterExchanger, 0.47, 0.005);
}

TEST(FanLosses, ThePartLoadTableShowsTheRiseThatTheCalculationSharesOut) {
    // SFP 2.5 at 0.375 m³/s: 81 % of the power is work on the air, 0.81 × 2.5 / 1.2156 = 1.666 K; the
    // flow does not enter.
    const LossInputs inputs{
        SystemType::ConstantAirVolume, 80, 18, -99, 2.5, Bv_DetailsDefault(SystemType::ConstantAirVolume)};
    PartLoadTable table{.fullSfp = 2.5, .workShare = static_cast<float>(workShareOfFanPower(inputs))};
    table.setFlow(PartLoadTable::Full, 0.375);
    EXPECT_NEAR(table.temperatureRise(PartLoadTable::Full), 1.666, 0.0005);
    table.share = 25;
    EXPECT_NEAR(table.temperatureRise(PartLoadTable::Full), 0.4165, 0.0005);

    // With one fan only its own efficiencies count: 0.9 × 0.7 × 2 / 1.2156 = 1.037 K.
    const LossInputs oneFan{SystemType::ExhaustAir, 0, 18, -99, 2, {{}, {60}, {}, {90, 70}}};
    PartLoadTable alone{.fullSfp = 2, .workShare = static_cast<float>(workShareOfFanPower(oneFan))};
    alone.setFlow(PartLoadTable::Full, 0.375);
    EXPECT_NEAR(alone.temperatureRise(PartLoadTable::Full), 1.037, 0.0005);
}

TEST(FanLosses, TheSharesMakeRoomForWhatGoesToTheSurroundings) {
    SystemDetails details;
    setShareToSurroundings(details, SystemType::ConstantAirVolume, 40);
    // 0, 5, 35, 25, 5, 0 give up 10 of their 70 %, each kept to two decimals as its box shows it.
    EXPECT_FLOAT_EQ(details.supplyDuct.inExchanger, 4.29F);
    EXPECT_FLOAT_EQ(details.supplyDuct.afterExchanger, 30);
    EXPECT_FLOAT_EQ(details.exhaustDuct.beforeExchanger, 21.43F);
    details = Bv_DetailsDefault(SystemType::None);
    setShareToSurroundings(details, SystemType::ConstantAirVolume, 40);
    EXPECT_FLOAT_EQ(details.supplyDuct.inExchanger, 10);
}

TEST(Calculators, TheUnbalancedFlowIsShownBesideTheOtherWindowsWithTheSideOfTheLargerFlow) {
    // Supply 10, extract 5 at 80 %: R = 2, C = 0.5, N = 4, Z = e^-2, Q = (1 - Z) / (1 - Z / 2) = 92.7 %.
    UnbalancedFlowDialog dialog(nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(shownText(dialog, "reslab"), "Verkningsgraden blir80,0% när det största flödet är Tilluft");
    type(dialog, "SF", "10");
    EXPECT_EQ(shownText(dialog, "reslab"), "Verkningsgraden blir92,7% när det största flödet är Tilluft");
    type(dialog, "EF", "20");
    EXPECT_EQ(shownText(dialog, "reslab"), "Verkningsgraden blir92,7% när det största flödet är Frånluft");
}

TEST(Calculators, GiveTheirHandCalculatedFigures) {
    EXPECT_NEAR(unbalancedEfficiency(10, 5, 80), 92.7, 0.05);
    EXPECT_NEAR(unbalancedEfficiency(5, 6, 80), 85.0, 0.05);
    EXPECT_EQ(unbalancedEfficiency(10, 0.05, 80), 0);

    HeatRecoverySettings recovery;
    recovery.Bv_VerkningsgradVariUse.duct(DuctLoss::SupplyToOutdoor) = true;
    recovery.Bv_VerkningsgradVariabel.ductUA(DuctLoss::SupplyToOutdoor) = 100;
    EXPECT_NEAR(ductTempDrop(recovery, DuctLoss::SupplyToOutdoor, {}, 1000), 3.126, 0.001);
    EXPECT_EQ(ductTempDrop(recovery, DuctLoss::SupplyToOutdoor, {.flow = 0}, 1000), 0);

    PartLoadTable table{.fullSfp = 2};
    table.setFlow(PartLoadTable::Full, 1.5);
    EXPECT_NEAR(table.sfp(PartLoadTable::Half), 1.07, 0.005);
    // 0.934 kW/(m³/s) warms the air it moves by 0.934 / 1.2156 K, whatever the flow.
    EXPECT_NEAR(table.temperatureRise(PartLoadTable::Tenth), 0.769, 0.0005);
    // A hygiene flow above the full flow raises it, and the table's own rows are set to two decimals.
    table.setFlow(PartLoadTable::HygieneDay, 2.4321F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Full), 2.44F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Half), 1.22F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Tenth), 0.24F);
}

// A row flow is weighed against the full flow that the table works with, never below 0.1 m³/s: a typed
// 0.08 leaves a full flow of 0.07 as it is, and half and a tenth are taken of 0.1.
TEST(FanLosses, ThePartLoadTableWeighsARowFlowAgainstAFullFlowOfAtLeastATenth) {
    PartLoadTable table{.fullSfp = 2};
    table.setFlow(PartLoadTable::Full, 0.07F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Half), 0.05F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Tenth), 0.01F);
    table.setFlow(PartLoadTable::HygieneDay, 0.08F);
    EXPECT_FLOAT_EQ(table.flows(PartLoadTable::Full), 0.07F);
}

}  // namespace

// What a cleared box leaves out is out of sight: the curve gives way to one efficiency, the reduction and the
// ducts go, and a loss shows its drop only while it counts. The lowest exhaust temperature is always typed.
TEST(AdvancedHeatRecovery, ClearedBoxesHideWhatTheyLeaveOut) {
    HeatExchangerDialog dialog({}, {}, 1000, nullptr);
    dialog.show();
    const auto shown = [&](const char* name) { return control(dialog, name).isVisibleTo(&dialog); };
    EXPECT_TRUE(shown("efficiency"));
    for (const char* name : {"curveTemp0", "reduction", "HeatLossings", "Trans0_1"})
        EXPECT_EQ(shown(name), std::string(name) == "HeatLossings") << name;
    EXPECT_TRUE(control(dialog, "lowestExhaust").isEnabled());
    click(dialog, "VariVerk");
    click(dialog, "Desi");
    click(dialog, "HeatLossings");
    EXPECT_FALSE(shown("efficiency"));
    EXPECT_TRUE(shown("curveTemp0"));
    EXPECT_TRUE(shown("reduction"));
    EXPECT_TRUE(shown("Trans0_0"));
    EXPECT_FALSE(shown("Trans0_3")) << "the drop of a loss that does not count";
    click(dialog, "Trans0_0");
    EXPECT_TRUE(shown("Trans0_3"));
}

// The advanced heat recovery keeps its own Swedish captions in every language.
TEST(AdvancedHeatRecovery, ItsCaptionsAreTheDialogsOwnInEveryLanguage) {
    const InEnglish english;
    HeatExchangerDialog dialog({}, {}, 1000, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Advanced Heat exchanger");
    EXPECT_EQ(dynamic_cast<QAbstractButton&>(control(dialog, "VariVerk")).text(),
              "Verkningsgraden varierar med utetemperaturen");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "CANCEL");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), "OK");
}

// A curve switched off shows 0 and 20 °C at the one efficiency when it is ticked again, and becomes flat only
// when it is taken; the duct's sum adds its lines as they are shown.
TEST(AdvancedHeatRecovery, ACurveSwitchedOffComesBackAtZeroAndTwentyAndTheSumsAddWhatIsShown) {
    HeatRecoverySettings recovery;
    recovery.Bv_Verkningsgrad = 75;
    recovery.Bv_VerkningsgradVariUse.variesWithOutdoor = true;
    HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    values.outdoorTemp1 = -15;
    values.outdoorTemp2 = 5;
    // At 1 l/s·m² over 1000 m² the air carries 1215.6 W/K; 18 °C in the supply duct, −20 °C outdoors, 6 °C in
    // the ground and around the duct: each loss takes 1.004 K.
    values.ductTransmission = true;
    values.ductUA = {32.12F, 101.71F, 101.71F, 0, 0, 0};
    values.supplyDuctFixedTemp = 6;
    recovery.Bv_VerkningsgradVariUse.duct = {true, true, true, false, false, false};
    HeatExchangerDialog dialog(recovery, {}, 1000, nullptr);
    dialog.show();
    click(dialog, "VariVerk");
    click(dialog, "VariVerk");
    EXPECT_EQ(shownText(dialog, "curveTemp0"), "0");
    EXPECT_EQ(shownText(dialog, "curveTemp1"), "20");
    EXPECT_EQ(shownText(dialog, "curveEfficiency1"), "75");
    EXPECT_EQ(shownText(dialog, "V2_0"), "3,00") << "1,00 three times, not 3.012";

    click(dialog, "VariVerk");
    HeatRecoverySettings taken = dialog.draft();
    completeAdvancedRecovery(taken);
    EXPECT_EQ(taken.Bv_VerkningsgradVariabel.outdoorTemp1, -10);
    EXPECT_EQ(taken.Bv_VerkningsgradVariabel.outdoorTemp2, 10);
    EXPECT_EQ(taken.Bv_VerkningsgradVariabel.efficiency2, 75);
}

// The test conditions stay with the program from one opening to the next, a project read from its file
// included, and a new project starts again from the defaults.
TEST(AdvancedHeatRecovery, TheTestConditionsStayUntilANewProject) {
    TestWorkspace workspace;
    ductTestOf(workspace).flow = 3;
    ductTestOf(workspace).ground = 7;
    EXPECT_EQ(ductTestOf(workspace).flow, 3);
    workspace.saveAndOpen();
    EXPECT_EQ(ductTestOf(workspace).flow, 3) << "a file read is no new project";
    EXPECT_EQ(ductTestOf(workspace).ground, 7);
    workspace.openAnew(workspace.project());
    EXPECT_EQ(ductTestOf(workspace).flow, 1);
    EXPECT_EQ(ductTestOf(workspace).ground, 6);
}
