#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>

#include "project/hvac/typed_flows.h"
#include "project/hvac/ventilation_rules.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/hvac/fan_law_dialog.h"
#include "ui/hvac/sfp_curve_dialog.h"
#include "ui/hvac/temperature_function_dialogs.h"
#include "ui/hvac/temperature_rise_dialog.h"
#include "ui/kit/canvas_view.h"

namespace {

using enum FanCurveKind;

constexpr BuildingSize office{1000, 3000};

ClimateControl withFans(FanCurveKind kind, float designFlow, float designSfp) {
    ClimateControl control;
    control.Bv_Systemval = SystemType::VariableAirVolume;
    control.flows.Bv_SupplyAirFlow_Max = designFlow;
    control.fans.Bv_SFP_SI = kind;
    control.fans.Bv_Fantal = designSfp;
    matchFlowTexts(control, office);
    return control;
}

// SFP 2 with no power at zero flow and the square law: 2 × 0.5² = 0.5, 2 × 0.25² = 0.125, 2 × 0.1² = 0.02 and
// 0, shown with one decimal.
TEST(FanLaw, ThePartLoadFiguresFollowTheSquareLawOfTheFanPower) {
    ClimateControl control = withFans(Standard, 1, 2);
    control.fans.Bv_SFP_ZeroFlow = 0;
    chooseFanExponent(control.fans, FanExponentKind::Two);
    FanLawDialog dialog(control, nullptr);
    dialog.show();
    const QStringList figures{"0,5", "0,1", "0,0", "0,0"};
    for (qsizetype i = 0; i < figures.size(); ++i)
        EXPECT_EQ(shownText(dialog, "partLoad" + QString::number(i)), figures[i]) << i;
}

// The fan-power panel and the temperature-rise table keep their Swedish words, and their buttons, in every
// language.
TEST(FanLaw, ThePanelAndTheTemperatureTableKeepTheirSwedishWordsInEnglish) {
    const InEnglish english;
    FanLawDialog law(withFans(Standard, 1, 2), nullptr);
    EXPECT_EQ(law.windowTitle(), "Specifik Fläkteleffekt ( SFP )");
    EXPECT_EQ(shownText(law, "exponentType2"), "Varvtalsstyrning fläkt (2.5)");
    const QStringList lawCaptions = captionsIn(law);
    for (const char* fixed : {"Ok", "Cancel", "Förändringsvärde av eleffekt (Val2)"})
        EXPECT_TRUE(lawCaptions.contains(fixed)) << fixed;
    TemperatureRiseDialog table(withFans(Standard, 1, 2), 1000, nullptr);
    table.show();
    const QStringList tableCaptions = captionsIn(table);
    for (const char* fixed : {"Avbryt", "Exponenten är i detta fall", "Flöde"})
        EXPECT_FALSE(tableCaptions.filter(fixed).isEmpty()) << fixed;
}

TEST(SfpCurve, TheAxisEndsAtTheFirstTenthOfTheNextPowerOfTenThatHoldsTheCurve) {
    EXPECT_EQ(sfpCurveScale(3.7), (AxisScale{0, 4, 4, 10}));
    EXPECT_EQ(sfpCurveScale(0.5), (AxisScale{0, 0.5, 5, 10}));
    EXPECT_EQ(sfpCurveScale(95), (AxisScale{0, 100, 1, 10}));
}

TEST(SfpCurve, APercentFlowIsAShareOfTheDesignFlowAsItIsNow) {
    SfpCurveDialog dialog(withFans(Standard, 2, 2), office, SfpCurveDialog::Layout::Current, nullptr);
    choose(dialog, "TestFlowUnit", static_cast<int>(AirFlowUnit::Percent));
    type(dialog, "TestFlow", "50");
    // The box keeps its 50 %, which is now half of 4 l/s·m².
    type(dialog, "DimFlow", "4");
    click(dialog, "SaveTest1");
    EXPECT_FLOAT_EQ(dialog.draft().flows.Bv_SupplyAirFlow_Max, 2);
}

// The curves are named in Swedish in every language.
TEST(SfpCurve, TheCurvesKeepTheirSwedishNamesInEnglish) {
    const InEnglish english;
    SfpCurveDialog dialog(withFans(Standard, 2, 2), office, SfpCurveDialog::Layout::Current, nullptr);
    dialog.show();
    const auto& curves = control<QComboBox>(dialog, "SelectSFPMode");
    EXPECT_EQ(curves.itemText(static_cast<int>(Linear)), "linjär");
    EXPECT_EQ(curves.itemText(static_cast<int>(GuideVaneTypical)),
              "Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad");
    EXPECT_EQ(curves.itemText(static_cast<int>(Constant)), "Konstant");
}

// Speed control belongs to the standard curve of a VAV system: it is offered only there, and any other curve
// clears it.
TEST(SfpCurve, AnyCurveButTheStandardOneClearsTheSpeedControl) {
    ClimateControl vav = withFans(Standard, 2, 2);
    vav.fans.Bv_FreqContr = true;
    SfpCurveDialog dialog(vav, office, SfpCurveDialog::Layout::Current, nullptr);
    dialog.show();
    EXPECT_TRUE(control<QWidget>(dialog, "FreqContr").isVisible());
    choose(dialog, "SelectSFPMode", static_cast<int>(Linear));
    EXPECT_FALSE(control<QWidget>(dialog, "FreqContr").isVisible());
    EXPECT_FALSE(dialog.draft().fans.Bv_FreqContr);
}

TEST(SfpCurve, ATypicalCurveStartsFromTenTimesTheDesignSfpUnlessTheProjectHadOne) {
    struct Case {
        FanCurveKind stored;
        float highest;  ///< after the choices below
    };
    // Chosen after a curve with a break point, each typical curve starts again from 10 × 2.5; chosen after a
    // typical curve, the highest SFP typed stays.
    for (const auto [stored, highest] :
         {Case{SpeedControlledWithFloor, 25}, Case{SpeedControlledTypical, 30}}) {
        SfpCurveDialog dialog(withFans(stored, 2, 2.5F), office, SfpCurveDialog::Layout::Current, nullptr);
        choose(dialog, "SelectSFPMode", static_cast<int>(SpeedControlledTypical));
        type(dialog, "BreakSFP", "30");
        choose(dialog, "SelectSFPMode", static_cast<int>(GuideVaneTypical));
        EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "BreakSFP")), highest) << static_cast<int>(stored);
    }
}

TEST(SfpCurve, TheOlderLayoutStartsATypicalCurveByTheCurveThatTheProjectHad) {
    SfpCurveDialog dialog(withFans(SpeedControlledWithFloor, 2, 2.5F), office,
                          SfpCurveDialog::Layout::Current, nullptr);
    choose(dialog, "SelectSFPMode", static_cast<int>(SpeedControlledTypical));
    type(dialog, "BreakSFP", "30");
    // Both layouts stay open together, and the older one's OK gives its curve to the other.
    open(dialog, "Old", [](QDialog& older) {
        EXPECT_FALSE(older.isModal());
        choose(older, "SelectSFPMode", static_cast<int>(GuideVaneTypical));
        EXPECT_DOUBLE_EQ(numberIn(shownText(older, "BreakSFP")), 25);
        pressOk(older);
    });
    EXPECT_EQ(dialog.draft().fans.Bv_SFP_SI, GuideVaneTypical);
}

}  // namespace

TEST(IntakeCurve, TheFunctionPanelsKeepTheirSwedishWordsInEnglish) {
    const InEnglish english;
    IntakeCurveDialog dialog({.outdoorLow = -10, .outdoorHigh = 10, .intakeAtLow = 0, .intakeAtHigh = 5},
                             nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Inkommande temperatur");
    const ChartView* view = nullptr;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ChartView*>(widget)) view = found;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chart().x.title, "temperatur");
    EXPECT_EQ(view->chart().y.title, "temperatur");
    const QStringList labels = captionsIn(dialog);
    EXPECT_TRUE(labels.filter("'Uteluft' temperatur vid luftintag").size() == 1);
    EXPECT_FALSE(labels.filter("Uteluft temperatur").isEmpty());
    EXPECT_EQ(shownText(dialog, "TempRef_Check"),
              "Använd denna temperatur som referens för klimathållningssystemet");
    ControlledFlowDialog flow({}, true, 0.5, 1.5, nullptr);
    EXPECT_EQ(shownText(flow, "MoreFlowWinter"), "Högre flöde vintertid");
    // Both panels close with their OK alone.
    for (const QDialog* panel : {static_cast<const QDialog*>(&dialog), static_cast<const QDialog*>(&flow)}) {
        const QList<QAbstractButton*> row = panel->findChild<QDialogButtonBox*>()->buttons();
        ASSERT_EQ(row.size(), 1);
        EXPECT_EQ(row[0]->text(), "OK");
    }
}
