#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/texts.h"
#include "engine/ventilation/fan_power.h"
#include "printing/hvac/loss_figures.h"
#include "project/hvac/climate_control_draft.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/typed_flows.h"
#include "project/hvac/ventilation_rules.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/ventilation/fan_law_dialog.h"
#include "ui/hvac/ventilation/loss_dialog.h"
#include "ui/hvac/ventilation/sfp_curve_dialog.h"
#include "ui/hvac/ventilation/temperature_function_dialogs.h"
#include "ui/hvac/ventilation/temperature_rise_dialog.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/canvas_view.h"

namespace {

using testing::Contains;
using testing::Not;
using enum FanCurveKind;
using enum SystemType;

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

// The formula's power "Val2" stands in smaller letters than the formula, whatever unit the letters are set
// in.
TEST(FanLaw, TheFormulasPowerStandsInSmallerLetters) {
    FanLawDialog dialog(withFans(Standard, 1, 2), nullptr);
    dialog.show();
    const int formula = QFontInfo(control(dialog, "SFPSpecLabel6").font()).pixelSize();
    const int power = QFontInfo(control(dialog, "SFPSpecLabel7").font()).pixelSize();
    EXPECT_LT(power, formula);
    EXPECT_GT(power, formula / 2);
}

// The lowest fan power (Val1) is typed in per cent of the power at the full flow, as the year reads it: 30 %
// of SFP 2 is 0.6 W/m² at no flow, and 2 × (0.3 + 0.7 × 0.5²) = 0.95 at half the flow.
TEST(FanLaw, TheLowestPowerIsTypedInPerCentAsTheYearReadsIt) {
    ClimateControl control = withFans(Standard, 1, 2);
    control.fans.Bv_SFP_ZeroFlow = 30;
    chooseFanExponent(control.fans, FanExponentKind::Two);
    FanLawDialog dialog(control, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("%"));
    EXPECT_EQ(shownText(dialog, "partLoad0"), "1,0");
    EXPECT_EQ(shownText(dialog, "partLoad3"), "0,6");
}

// The exponent's box is free whatever option is chosen, and the curve follows what is typed there; OK keeps
// the typed exponent for "eget värde" only, and the option's own for the others.
TEST(FanLaw, TheExponentTypedCountsAtOkOnlyForAnOwnValue) {
    for (const auto& [kind, stored] :
         {std::pair{FanExponentKind::TwoAndAHalf, 2.5F}, {FanExponentKind::Own, 3.5F}}) {
        ClimateControl control = withFans(Standard, 1, 2);
        control.fans.Bv_SFP_ZeroFlow = 0;
        chooseFanExponent(control.fans, kind);
        FanLawDialog dialog(control, nullptr);
        dialog.show();
        EXPECT_TRUE(::control<QWidget>(dialog, "exponent").isEnabled());
        type(dialog, "exponent", "3,5");
        // 2 × 0.5^3.5 = 0.1768 W/m² at half the flow
        EXPECT_EQ(shownText(dialog, "partLoad0"), "0,2");
        ASSERT_TRUE(pressOk(dialog));
        EXPECT_EQ(dialog.draft().fans.Bv_SFP_Exponent, stored);
    }
}

TEST(FanLaw, TheAxisSpansTheCurveRoundedOutwardsAndAFlatCurveATenthEachWay) {
    // SFP 2 at 1 l/s·m², the square law and no power at zero flow: from 0 through 0.5 at half flow to 2 W/m².
    ClimateControl control = withFans(Standard, 1, 2);
    control.fans.Bv_UseAdvancedSystem = true;
    control.fans.Bv_SFP_ZeroFlow = 0;
    chooseFanExponent(control.fans, FanExponentKind::Two);
    const Chart curve = fanPowerChart(control.fans, SystemType::VariableAirVolume, 1);
    ASSERT_TRUE(curve.y.scale);
    EXPECT_EQ(curve.y.scale->min, 0);
    EXPECT_EQ(curve.y.scale->max, 2);
    EXPECT_NEAR(curve.lines.at(0).points.at(50).y(), 0.5, 1e-4);
    // All of the power at any flow: 2 W/m² flat, 1.8 to 2.2, rounded outwards to 1 and 3.
    control.fans.Bv_SFP_ZeroFlow = 100;
    const Chart flat = fanPowerChart(control.fans, SystemType::VariableAirVolume, 1);
    ASSERT_TRUE(flat.y.scale);
    EXPECT_EQ(flat.y.scale->min, 1);
    EXPECT_EQ(flat.y.scale->max, 3);
}

// The flow's axis is titled with the needed flow and its unit; the power has no title, its unit follows the
// top value alone.
TEST(FanLaw, TheFlowAxisIsTitledWithTheNeededFlowAndThePowersUnitFollowsItsTopValue) {
    ClimateControl control = withFans(Standard, 1, 2);
    control.fans.Bv_UseAdvancedSystem = true;
    control.fans.Bv_SFP_ZeroFlow = 0;
    chooseFanExponent(control.fans, FanExponentKind::Two);
    const Chart curve = fanPowerChart(control.fans, SystemType::VariableAirVolume, 1, "3,7528 l/s,m²");
    EXPECT_EQ(curve.x.title, "3,7528 l/s,m²");
    EXPECT_TRUE(curve.y.title.isEmpty());
    ASSERT_TRUE(curve.y.scale);
    EXPECT_EQ(curve.y.scale->label(0), "0");
    EXPECT_EQ(curve.y.scale->label(1), "1");
    EXPECT_EQ(curve.y.scale->label(2), "2 [W/m²]");
}

// A hygiene SFP below -990 has no value of its own: its box reads "-" with the equation ticked, and a ticked
// box is stored as that, while a number typed with the box unticked is kept as typed. The points typed are
// marked by solid grey lines.
TEST(FanLaw, AHygieneSfpOfItsOwnIsKeptAndOneByTheEquationShowsADash) {
    ClimateControl control = withFans(Standard, 1, 2);
    control.fans.Bv_SFP_ZeroFlow = 0;
    chooseFanExponent(control.fans, FanExponentKind::Two);
    control.flows.Bv_HygienFlow(DayPart::Day) = 0.5F;
    control.flows.Bv_HygienFlow(DayPart::Night) = 0.5F;
    control.fans.Bv_Sfp_HygDay = notSet;
    control.fans.Bv_SFP_HygNight = -990;
    FanLawDialog dialog(control, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "HygDay"), "-");
    EXPECT_TRUE(::control<QCheckBox>(dialog, "HygDayByEquation").isChecked());
    EXPECT_EQ(shownText(dialog, "HygNight"), "-990");
    EXPECT_FALSE(::control<QCheckBox>(dialog, "HygNightByEquation").isChecked());
    // Unticked, the box starts from the equation: 2 × 0.5² W/m² over 0.5 l/s·m² is 1 kW/(m³/s).
    click(dialog, "HygDayByEquation");
    EXPECT_EQ(shownText(dialog, "HygDay"), "1");
    type(dialog, "HygDay", "1,5");
    click(dialog, "HygNightByEquation");
    EXPECT_EQ(shownText(dialog, "HygNight"), "-");
    EXPECT_FLOAT_EQ(dialog.draft().fans.Bv_Sfp_HygDay, 1.5F);
    EXPECT_EQ(dialog.draft().fans.Bv_SFP_HygNight, notSet);
    // The day point at half flow and 0.75 W/m²: a line up through the axis and one across to it.
    const ChartView* view = nullptr;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ChartView*>(widget)) view = found;
    ASSERT_NE(view, nullptr);
    const QList<LineSeries>& lines = view->chart().lines;
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2].points, (QList<QPointF>{{0, 0.75}, {50, 0.75}}));
    for (const LineSeries& line : lines.mid(1))
        EXPECT_EQ(line.stroke, (Stroke{QColor(192, 192, 192), 1, Qt::SolidLine}));
}

// The fan-power panel and the temperature-rise table keep their Swedish words, and their buttons, in every
// language.
// The flows of the three rows are in l/s·m², and their captions say so: 1 l/s·m² at the full flow.
TEST(FanLaw, TheRowsNameTheirFlowsInTheirOwnUnit) {
    FanLawDialog law(withFans(Standard, 1, 2), nullptr);
    law.show();
    const QStringList captions = captionsIn(law);
    EXPECT_TRUE(captions.contains("Vid maxflöde (1,0 l/s·m²)")) << captions.join(" | ").toStdString();
    EXPECT_TRUE(captions.filter("m3/s").isEmpty());
}

// A stored choice beyond the four options selects the nearer end, and OK stores that option with its
// exponent.
TEST(FanLaw, AChoiceBeyondTheOptionsSelectsTheNearerEnd) {
    for (const auto& [stored, shown, exponent] :
         {std::tuple{5, FanExponentKind::Three, 3.0F}, {-1, FanExponentKind::Own, 2.2F}}) {
        ClimateControl control = withFans(Standard, 1, 2);
        control.fans.Bv_SFP_Exponent = 2.2F;
        control.fans.Bv_SFP_ExponentType = static_cast<FanExponentKind>(stored);
        FanLawDialog law(control, nullptr);
        law.show();
        EXPECT_TRUE(::control<QAbstractButton>(law, QString("exponentType%1").arg(static_cast<int>(shown)))
                        .isChecked())
            << stored;
        ASSERT_TRUE(pressOk(law));
        EXPECT_EQ(law.draft().fans.Bv_SFP_ExponentType, shown);
        EXPECT_EQ(law.draft().fans.Bv_SFP_Exponent, exponent);
    }
}

// A negative SFP would give the fans a negative energy, and a negative exponent an endless power as the flow
// falls; a large exponent is taken as typed.
TEST(FanLaw, TheSfpsAndTheExponentTakeNoNegativeNumber) {
    FanLawDialog law(withFans(Standard, 1, 2), nullptr);
    law.show();
    User user;
    user.acknowledges().acknowledges();
    click(law, "exponentType0");
    type(law, "exponent", "-1");
    EXPECT_FALSE(pressOk(law));
    type(law, "exponent", "12");
    type(law, "fantal", "-2");
    EXPECT_FALSE(pressOk(law));
    type(law, "fantal", "2");
    EXPECT_TRUE(pressOk(law));
    EXPECT_EQ(law.draft().fans.Bv_SFP_Exponent, 12);
    EXPECT_EQ(user.messages.size(), 2);
}

// The formula is written in two pieces, its power "Val2" apart.
TEST(FanLaw, WritesTheFormulaWithItsPowerApart) {
    const InEnglish english;
    FanLawDialog law(withFans(Standard, 1, 2), nullptr);
    EXPECT_EQ(shownText(law, "SFPSpecLabel6"),
              "Aktuell eleffekt = Val1 * maxflöde  + ( 1- Val1 )  * Luftflöde");
    EXPECT_EQ(shownText(law, "SFPSpecLabel7"), "Val2");
}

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
    for (const char* fixed :
         {"Avbryt", "Exponenten är i detta fall", "Flöde", "Max luftflöde", "10% av maxluftflödet"})
        EXPECT_FALSE(tableCaptions.filter(fixed).isEmpty()) << fixed;
}

// The lowest power and the exponent are taken as typed. 150 % with an exponent of 2 still has its figures:
// r0 = 0.5² + 1.5 = 1.75, and at half the flow (0.25² + 1.5) · 2 / 1.75 = 1.79, at a tenth (0.05² + 1.5) · 2
// / 1.75 = 1.72. With an exponent of 2.5 the power has none, nor has a negative exponent with nothing left
// over the lowest power, and the rows show none.
TEST(FanLosses, TheTemperatureTableTakesTheLowestPowerAndTheExponentAsTyped) {
    TemperatureRiseDialog table(withFans(Standard, 1, 2), 1000, nullptr);
    table.show();
    type(table, "ViewTempExponent", "2");
    type(table, "ViewTempMinEff", "150");
    EXPECT_EQ(shownText(table, "ViewTempMinEff"), "150");
    EXPECT_EQ(shownText(table, "ViewTempSFP1"), "1,79");
    EXPECT_EQ(shownText(table, "ViewTempSFP4"), "1,72");
    type(table, "ViewTempExponent", "2,5");
    for (const char* row : {"ViewTempSFP1", "ViewTempSFP2", "ViewTempSFP3", "ViewTempSFP4"})
        EXPECT_EQ(shownText(table, row), "?") << row;
    type(table, "ViewTempMinEff", "100");
    type(table, "ViewTempExponent", "-1");
    EXPECT_EQ(shownText(table, "ViewTempExponent"), "-1");
    EXPECT_EQ(shownText(table, "ViewTempSFP4"), "?");
}

// The table's share, lowest power and exponent stay while the ventilation window is open; its flows and SFP
// come afresh from the window at every opening, and a window opened anew starts over at 100, 30 and 3. With
// 20 % and the square law, half the flow at an SFP of 2 takes ((0.5 · 0.8)² + 0.2) / (0.8² + 0.2) · 2 = 0.86,
// at an SFP of 3 then 1.29.
TEST(VentilationLosses, TheTemperatureTableKeepsWhatWasTypedUntilTheVentilationWindowCloses) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        for (ClimateControl& each : draft.control) each.fans.Bv_Fantal = 2;
    });
    const auto look = [](const QString& sfp, const QStringList& typed, const Step& inTable) {
        return confirmed([=](QDialog& losses) {
            type(losses, "fantal", sfp);
            open(losses, "Look", [=](QDialog& table) {
                const QStringList boxes{"ViewTempPart", "ViewTempMinEff", "ViewTempExponent"};
                for (int i = 0; i < boxes.size(); ++i)
                    EXPECT_EQ(shownText(table, boxes[i]), typed[i]) << boxes[i].toStdString();
                EXPECT_EQ(shownText(table, "ViewTempSFPI"), sfp);
                inTable(table);
                pressCancel(table);
            });
        });
    };
    {
        VentilationDialog dialog(workspace, draftOf(workspace.project()), DayType::Workday, nullptr);
        dialog.show();
        open(dialog, "Avanze", look("2", {"100", "30", "3"}, [](QDialog& table) {
                 type(table, "ViewTempPart", "50");
                 type(table, "ViewTempMinEff", "20");
                 type(table, "ViewTempExponent", "2");
                 EXPECT_EQ(shownText(table, "ViewTempSFP1"), "0,86");
             }));
        open(dialog, "Avanze", look("3", {"50", "20", "2"}, [](QDialog& table) {
                 EXPECT_EQ(shownText(table, "ViewTempSFP1"), "1,29");
             }));
    }
    VentilationDialog again(workspace, draftOf(workspace.project()), DayType::Workday, nullptr);
    again.show();
    open(again, "Avanze", look("2", {"100", "30", "3"}, nothing));
}

// The night's row holds the night's hygiene flow and the day's row the day's: 0.5 and 0.2 l/s·m² over
// 1000 m² are 0.50 and 0.20 m³/s.
TEST(VentilationLosses, TheTemperatureTablesNightRowHoldsTheNightsHygieneFlow) {
    ClimateControl control = withFans(Standard, 1, 2);
    control.flows.Bv_HygienFlow = {0.5F, 0.2F};
    TemperatureRiseDialog table(control, 1000, nullptr);
    table.show();
    EXPECT_EQ(shownText(table, "ViewTempFlow2"), "0,50");
    EXPECT_EQ(shownText(table, "ViewTempFlow3"), "0,20");
}

TEST(VentilationTexts, TheWindowsAndTheirTablesAreSpelledRight) {
    EXPECT_EQ(Strings(3488), "Tvåhastighetsfläkt");
    EXPECT_EQ(Strings(3276), "NattDrift");
    EXPECT_EQ(Strings(2011), "Behovsstyrd temperatur");
    EXPECT_EQ(Strings(2601), "MaskinKyla");
    EXPECT_EQ(Strings(5526), "placering av tillufttempgivare");
    const InEnglish english;
    EXPECT_EQ(Strings(14047), "Temperaturökning över");
    EXPECT_EQ(Strings(14960), "% av systemets totala tryckfall pga friktion vid flöde");
    EXPECT_EQ(Strings(5547), "10% av maxluftflödet");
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

// A test flow of nothing would put nothing in place of the design flow: its button waits for a flow.
TEST(SfpCurve, TheFlowIsTakenOnlyOnceATestFlowIsTyped) {
    SfpCurveDialog dialog(withFans(Standard, 2, 2), office, SfpCurveDialog::Layout::Current, nullptr);
    dialog.show();
    type(dialog, "TestFlow", "0");
    EXPECT_FALSE(control(dialog, "SaveTest1").isEnabled());
    type(dialog, "TestFlow", "1,5");
    EXPECT_TRUE(control(dialog, "SaveTest1").isEnabled());
}

// The SFP window beside the ventilation dialog brings back only what it edits: its curve, its SFP and the
// design flow. The fans' night running, switched in the dialog while it stood open, is kept.
TEST(SfpCurve, ItsOkKeepsWhatWasChangedInTheVentilationDialogMeanwhile) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    VentilationDialog ventilation(workspace, draftOf(workspace.project()), DayType::Workday, nullptr);
    ventilation.show();
    click(ventilation, "SFP_set");
    auto* curve = shownWindow<SfpCurveDialog>(&ventilation);
    ASSERT_NE(curve, nullptr);
    const bool nightFans = ventilation.draft().control(DayType::Workday).fans.Bv_NightFan;
    click(ventilation, "nightfan");
    type(*curve, "DimSFP", "1,8");
    type(*curve, "DimFlow", "3");
    EXPECT_TRUE(pressOk(*curve));
    const ClimateControl& control = ventilation.draft().control(DayType::Workday);
    EXPECT_FLOAT_EQ(control.fans.Bv_Fantal, 1.8F);
    EXPECT_FLOAT_EQ(control.flows.Bv_SupplyAirFlow_Max, 3);
    EXPECT_EQ(control.fans.Bv_NightFan, !nightFans);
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
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"Varvtalsstyrning fläkt", "SFP vid detta flöde blir", "Äldre menyn"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

// The curve in black on a light grid, the tried flow crossed in red; the scales labelled with one decimal.
TEST(SfpCurve, ThePictureDrawsTheCurveOnItsGridAndCrossesTheTriedFlowInRed) {
    SfpCurveDialog dialog(withFans(Constant, 3.7F, 2), office, SfpCurveDialog::Layout::Current, nullptr);
    type(dialog, "TestFlow", "1");
    const ChartView* view = nullptr;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ChartView*>(widget)) view = found;
    ASSERT_NE(view, nullptr);
    const Chart& chart = view->chart();
    EXPECT_EQ(chart.x.title, "[l/s.m2]");
    EXPECT_EQ(chart.y.title, "[kW/(m³/s)]");
    EXPECT_EQ(chart.gridColour, QColor(224, 224, 224));
    EXPECT_EQ(chart.minorGridColour, QColor(248, 248, 248));
    EXPECT_EQ(chart.x.scale, (AxisScale{0, 4, 4, 10, 1}));
    ASSERT_EQ(chart.lines.size(), 3);
    // A constant SFP is its line from no flow to the design flow.
    EXPECT_EQ(chart.lines[0].points, (QList<QPointF>{{0, 2}, {3.7F, 2}}));
    EXPECT_EQ(chart.lines[0].stroke.colour, colours::text);
    for (int cross : {1, 2}) EXPECT_EQ(chart.lines[cross].stroke.colour, QColor(255, 0, 0));
    EXPECT_EQ(chart.lines[2].points.first(), QPointF(1, 0));

    SfpCurveDialog noFlow(withFans(Constant, 0, 2), office, SfpCurveDialog::Layout::Current, nullptr);
    noFlow.show();
    EXPECT_FALSE(control(noFlow, "SFPGraph").isVisible());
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

/// The curve dialog of a project that had the curve `stored` at a design SFP of 2.5, with the typical
/// speed-controlled curve chosen and 30 typed as its highest SFP.
std::unique_ptr<SfpCurveDialog> typicalCurveTyped(FanCurveKind stored) {
    auto dialog = std::make_unique<SfpCurveDialog>(withFans(stored, 2, 2.5F), office,
                                                   SfpCurveDialog::Layout::Current, nullptr);
    choose(*dialog, "SelectSFPMode", static_cast<int>(SpeedControlledTypical));
    type(*dialog, "BreakSFP", "30");
    return dialog;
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
        const auto dialog = typicalCurveTyped(stored);
        choose(*dialog, "SelectSFPMode", static_cast<int>(GuideVaneTypical));
        EXPECT_DOUBLE_EQ(numberIn(shownText(*dialog, "BreakSFP")), highest) << static_cast<int>(stored);
        // The fans run by that highest SFP: at the design flow 1² is below highest / 2.5, so the SFP is 2.5.
        EXPECT_FLOAT_EQ(GetSFP_foraflow(fanLawOf(dialog->draft().fans, VariableAirVolume, 2), 2), 2.5F)
            << static_cast<int>(stored);
    }
}

TEST(SfpCurve, TheOlderLayoutStartsATypicalCurveByTheCurveThatTheProjectHad) {
    const auto shown = typicalCurveTyped(SpeedControlledWithFloor);
    SfpCurveDialog& dialog = *shown;
    // Both layouts stay open together, and the older one's OK gives its curve to the other.
    open(dialog, "Old", [](QDialog& older) {
        EXPECT_FALSE(older.isModal());
        choose(older, "SelectSFPMode", static_cast<int>(GuideVaneTypical));
        EXPECT_DOUBLE_EQ(numberIn(shownText(older, "BreakSFP")), 25);
        pressOk(older);
    });
    EXPECT_EQ(dialog.draft().fans.Bv_SFP_SI, GuideVaneTypical);
}

TEST(Losses, TheStandardButtonsAndTheExchangerDecideTheShares) {
    TestWorkspace workspace;
    ClimateControl control;
    control.Bv_Systemval = ConstantAirVolume;
    control.fans.Bv_Details = Bv_DetailsDefault(ConstantAirVolume);
    control.recovery.Bv_Verkningsgrad = 0;
    LossDialog unrecovered(workspace, control, DayType::Workday, nullptr);
    unrecovered.show();
    EXPECT_THAT(captionsIn(unrecovered), Not(Contains(Strings(14178))));  // Exchanger
    control.recovery.Bv_Verkningsgrad = 80;
    LossDialog dialog(workspace, control, DayType::Workday, nullptr);
    dialog.show();
    EXPECT_THAT(captionsIn(dialog), Contains(Strings(14178)));

    // Without losses every share goes to the surroundings; the standard unit keeps 0 + 5 + 35 + 25 + 5 + 0.
    click(dialog, Strings(5524));
    EXPECT_FLOAT_EQ(shareToSurroundings(dialog.draft().fans.Bv_Details, ConstantAirVolume), 100);
    EXPECT_FLOAT_EQ(dialog.draft().fans.Bv_Details.supplyFan.motorEfficiency, 100);
    click(dialog, Strings(5523));
    EXPECT_FLOAT_EQ(shareToSurroundings(dialog.draft().fans.Bv_Details, ConstantAirVolume), 30);
    EXPECT_EQ(shownText(dialog, "surroundings"), "30,0") << "with its one decimal";
    EXPECT_EQ(dialog.draft().recovery.Bv_InAirProtected, -99);
}

// The fans' place is asked beside an exchanger; without one its row reads "Värmeåtervinning = " alone. An
// efficiency or a share is taken as typed, beyond 0 to 100 % too: the diagram warns of such a motor.
TEST(Losses, TheFanPlaceIsAskedBesideAnExchangerAndEfficienciesAndSharesAreTakenAsTyped) {
    TestWorkspace workspace;
    ClimateControl control;
    control.Bv_Systemval = ConstantAirVolume;
    control.fans.Bv_Details = Bv_DetailsDefault(ConstantAirVolume);
    control.recovery.Bv_Verkningsgrad = 0;
    LossDialog unrecovered(workspace, control, DayType::Workday, nullptr);
    unrecovered.show();
    EXPECT_THAT(captionsIn(unrecovered), Contains(Strings(5554)));  // Heat recovery =
    EXPECT_EQ(unrecovered.findChild<QWidget*>("position0"), nullptr);
    control.recovery.Bv_Verkningsgrad = 80;
    LossDialog dialog(workspace, control, DayType::Workday, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_THAT(captions, Not(Contains(Strings(5554))));
    EXPECT_THAT(captions, Contains(Strings(5555)));  // The fan is mounted
    for (const char* unit : {"[%]", "[°C]", "[kW/(m³/s)]"}) EXPECT_THAT(captions, Contains(unit));
    type(dialog, "EngEff0", "120");
    type(dialog, "FanEff1", "-10");
    type(dialog, "exhaustShare0", "-5");
    for (const char* box : {"EngEff0", "FanEff1", "exhaustShare0"})
        EXPECT_TRUE(::control<NumberField>(dialog, box).problem().isEmpty()) << box;
    ASSERT_TRUE(pressOk(dialog));
    const SystemDetails& stored = dialog.draft().fans.Bv_Details;
    EXPECT_EQ(stored.supplyFan.motorEfficiency, 120);
    EXPECT_EQ(stored.exhaustFan.fanEfficiency, -10);
    EXPECT_EQ(stored.exhaustDuct.beforeExchanger, -5);
}

/// The texts of the losses window's diagram, by way of a PDF file.
QString diagramText(QWidget& dialog) {
    CanvasView* view = dialog.findChild<CanvasView*>();
    EXPECT_NE(view, nullptr);
    if (!view) return {};
    const QTemporaryDir folder;
    const QString path = folder.filePath("diagram.pdf");
    {
        QPdfWriter pdf(path);
        QPainter painter(&pdf);
        painter.scale(pdf.width() / double(view->width()), pdf.width() / double(view->width()));
        view->render(&painter);
    }
    return textOfPdf(path);
}

// The window writes a motor's loss beside its fan where the motor stands outside the duct, after the heat
// exchanger too, and none beside a motor in the duct; it takes the loss from the SFP typed in the window: 90
// % motors at an SFP of 3 lose (1 − 0.9) × 3 / 2 = 0.15 kW/(m³/s) each, not the 0.10 of the SFP of 2 that the
// window opened with.
TEST(Losses, TheMotorsLossStandsBesideAMotorOutsideTheDuctAtTheTypedSfp) {
    TestWorkspace workspace;
    ClimateControl control;
    control.Bv_Systemval = ConstantAirVolume;
    control.fans.Bv_Details = Bv_DetailsDefault(ConstantAirVolume);          // both fans after the exchanger
    control.fans.Bv_Details.supplyFan.motorPlace = MotorPlace::HeatedSpace;  // the exhaust motor in the duct
    control.recovery.Bv_Verkningsgrad = 80;
    control.fans.Bv_Fantal = 2;
    LossDialog dialog(workspace, control, DayType::Workday, nullptr);
    dialog.resize(1200, 800);
    dialog.show();
    type(dialog, "fantal", "3");
    const QString text = diagramText(dialog);
    // A loss beside a fan, not the unit after the SFP's box
    EXPECT_EQ(text.count(QRegularExpression(R"(\d kW/\(m³/s\))")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("0,15 kW/(m³/s)")) << text.toStdString();
}

// The one fan of an exhaust-air system, given no efficiency, turns all its power into heat in the air: at an
// SFP of 2 kW/(m³/s) that is 100 × 10 × 2 / 1215.6 = 1.65 K, beside the fan in the window.
TEST(Losses, AnExtractFanWithoutEfficiencyWarmsTheAirByAllItsPower) {
    TestWorkspace workspace;
    ClimateControl control;
    control.Bv_Systemval = ExhaustAir;
    control.fans.Bv_Details.exhaustFan = {
        .motorEfficiency = 0, .fanEfficiency = 0, .motorPlace = MotorPlace::InDuct};
    control.fans.Bv_Fantal = 2;
    LossDialog dialog(workspace, control, DayType::Workday, nullptr);
    dialog.resize(1200, 800);
    dialog.show();
    const QString text = diagramText(dialog);
    EXPECT_TRUE(text.contains("1,65°C")) << text.toStdString();
}

TEST(Losses, TheOneFanOfAnExhaustAirSystemStandsForBoth) {
    TestWorkspace workspace;
    ClimateControl control;
    control.Bv_Systemval = ExhaustAir;
    SystemDetails& details = control.fans.Bv_Details;
    details.exhaustFan = {.motorEfficiency = 80, .fanEfficiency = 70, .motorPlace = MotorPlace::HeatedSpace};
    details.exhaustDuct = {60, 5, 5};
    details.sensorShare = 10;
    control.recovery.Bv_InAirProtected = 5;
    LossDialog dialog(workspace, control, DayType::Workday, nullptr);
    ASSERT_TRUE(pressOk(dialog));
    const SystemDetails& stored = dialog.draft().fans.Bv_Details;
    EXPECT_EQ(stored.supplyFan.motorEfficiency, 80);
    EXPECT_EQ(stored.supplyFan.fanEfficiency, 70);
    EXPECT_EQ(stored.supplyFan.motorPlace, MotorPlace::HeatedSpace);
    EXPECT_EQ(stored.supplyFan.position, FanPosition::AfterExchanger);
    EXPECT_EQ(stored.exhaustFan.position, FanPosition::BeforeExchanger);
    EXPECT_EQ(stored.exhaustDuct, (FrictionShares{60, 0, 0}));
    EXPECT_EQ(stored.sensorShare, 0);
    EXPECT_EQ(dialog.draft().recovery.Bv_InAirProtected, -99);
}

TEST(ControlledFlow, OpensWithTheLowerTemperatureFirstAndShowsTheLevelsAsTyped) {
    // Stored 22 then 12: the full flow comes at the colder end, so the flow is higher in winter.
    ControlledFlowDialog dialog({true, 22, 12}, true, {0.5F, "500 l/s"}, {2.5F, "2,5 l/s m²"}, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "temp0"), "12");
    EXPECT_EQ(shownText(dialog, "temp1"), "22");
    EXPECT_TRUE(control<QCheckBox>(dialog, "MoreFlowWinter").isChecked());
    EXPECT_THAT(captionsIn(dialog), testing::IsSupersetOf({"2,5 l/s m²", "500 l/s"}));
    click(dialog, "MoreFlowWinter");
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft(), (ControlledFlow{true, 12, 22}));
}

// The flow panel has its explanation, the captions of its two rows, the two flows as typed, its winter box
// and its OK: no headings over the temperature boxes and no unit beside them.
TEST(ControlledFlow, ThePanelCaptionsOnlyItsRowsAndItsWinterBox) {
    ControlledFlowDialog dialog({true, -5, 15}, true, {0.5F, "500 l/s"}, {2.5F, "2,5 l/s m²"}, nullptr);
    dialog.show();
    EXPECT_EQ(captionsIn(dialog), (QStringList{Strings(14085), "Utelufttemperatur", "Luftflöde", "500 l/s",
                                               "2,5 l/s m²", "Högre flöde vintertid", "OK"}));
}

// The indoor curve shows its two temperatures in their stored order and offers no reversal.
TEST(ControlledFlow, TheIndoorCurveKeepsItsStoredOrder) {
    ControlledFlowDialog dialog({true, 22, 12}, false, {0.5F, "500 l/s"}, {2.5F, "2,5 l/s m²"}, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "temp0"), "22");
    EXPECT_EQ(shownText(dialog, "temp1"), "12");
    EXPECT_EQ(dialog.findChild<QWidget*>("MoreFlowWinter"), nullptr);
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft(), (ControlledFlow{true, 22, 12}));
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
    EXPECT_TRUE(labels.contains("'Uteluft' temperatur vid luftintag"));
    EXPECT_TRUE(labels.contains("Utelufttemperatur"));
    EXPECT_EQ(shownText(dialog, "TempRef_Check"),
              "Använd denna temperatur som referens för klimathållningssystemet");
    ControlledFlowDialog flow({}, true, {0.5F, "0,5"}, {1.5F, "1,5"}, nullptr);
    EXPECT_EQ(shownText(flow, "MoreFlowWinter"), "Högre flöde vintertid");
    // Both panels close with their OK alone.
    for (const QDialog* panel : {static_cast<const QDialog*>(&dialog), static_cast<const QDialog*>(&flow)}) {
        const QList<QAbstractButton*> row = panel->findChild<QDialogButtonBox*>()->buttons();
        ASSERT_EQ(row.size(), 1);
        EXPECT_EQ(row[0]->text(), "OK");
    }
}

// The intake panel has its explanation, the captions of its two rows and of its reference box, and its OK:
// no headings over the boxes, no unit beside them and no note under the box.
TEST(IntakeCurve, ThePanelCaptionsOnlyItsRowsAndItsReferenceBox) {
    IntakeCurveDialog dialog({.outdoorLow = -10, .outdoorHigh = 10, .intakeAtLow = 0, .intakeAtHigh = 5},
                             nullptr);
    dialog.show();
    EXPECT_EQ(captionsIn(dialog),
              (QStringList{Strings(14082), "Utelufttemperatur", "'Uteluft' temperatur vid luftintag",
                           "Använd denna temperatur som referens för klimathållningssystemet", "OK"}));
    EXPECT_EQ(shownText(dialog, "outdoor0"), "-10");
    EXPECT_EQ(shownText(dialog, "intake1"), "5");
}

// The standard curve of a VAV system offers both laws and marks the fans' own; the SFP boxes have their unit
// in brackets, and the break flow its l/s m² after its figure.
TEST(SfpCurve, TheStandardCurveOfAVavSystemMarksTheLawOfItsFans) {
    ClimateControl vav = withFans(Standard, 2, 2);
    vav.fans.Bv_FreqContr = true;
    SfpCurveDialog dialog(vav, office, SfpCurveDialog::Layout::Current, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "Desc"),
              "(X) SFP varierar med flödet upphöjt till 0.5\n( ) SFP varierar med flödet upphöjt till 0");
    click(dialog, "FreqContr");
    EXPECT_EQ(shownText(dialog, "Desc"),
              "( ) SFP varierar med flödet upphöjt till 0.5\n(X) SFP varierar med flödet upphöjt till 0");
    choose(dialog, "SelectSFPMode", static_cast<int>(Linear));
    EXPECT_TRUE(control(dialog, "Label7").isVisible());
    EXPECT_EQ(shownText(dialog, "Label7"), "l/s m²");
    EXPECT_EQ(captionsIn(dialog).count("[kW/(m³/s)]"), 3) << "beside both SFPs and after the tried one";
}
