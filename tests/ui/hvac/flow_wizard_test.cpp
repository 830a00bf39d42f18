#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/flow_wizard/flow_wizard.h"

#include <QDialogButtonBox>
#include "ui/hvac/flow_wizard/unit_schematic.h"

namespace {

using enum SystemType;
using Page = FlowWizard::Page;

/// Lays the window out, so that its drawing and its boxes lie where they are shown.
void settle(QWidget& window) {
    window.layout()->activate();
    QCoreApplication::processEvents();
    for (QLayout* layout : window.findChildren<QLayout*>()) layout->activate();
    QCoreApplication::processEvents();
}

TEST(LossFigures, FanHeatAndShares) {
    // Both fans 90 % and 90 %, motors in the duct, SFP 2.5: 0.81 of the work is useful, 0.19 is lost.
    FanLossInputs fans{.shares = {10, 0, 10, 0, 0, 0, 0, 0, 2.5f}};
    FanLossFigures f = fanLossFigures(fans);
    const double perShare = 2.5 / 1215.6 * 10;
    EXPECT_NEAR(f.rises[0], 10 * 0.81 * perShare, 1e-6);
    EXPECT_EQ(QString::number(f.rises[0], 'f', 2), "0.17");
    EXPECT_EQ(QString::number(f.rises[6], 'f', 2), "0.20");
    EXPECT_EQ(QString::number(f.rises[7], 'f', 2), "0.20");
    EXPECT_EQ(QString::number(f.rises[2], 'f', 2), "0.48");  // the supply fan's own heat after the exchanger
    EXPECT_FLOAT_EQ(f.remainder, 80);
    EXPECT_DOUBLE_EQ(f.afterSensor, 16);
    fans.supplyMotorInDuct = false;
    EXPECT_EQ(QString::number(fanLossFigures(fans).rises[6], 'f', 2), "0.10");
    EXPECT_NEAR(fanLossFigures(fans).supplyMotorHeat, 2.5 * 0.1 / 2, 1e-9);

    // One exhaust fan: all its heat stays in the exhaust air.
    FanLossInputs exhaust{.exhaustAirOnly = true, .shares = {0, 0, 0, 30, 0, 0, 0, 0, 2.5f}};
    f = fanLossFigures(exhaust);
    EXPECT_EQ(QString::number(f.rises[7], 'f', 2), "0.07");
    EXPECT_EQ(f.rises[6], 0);
    EXPECT_FLOAT_EQ(f.remainder, 70);
    EXPECT_FLOAT_EQ(fanLossFigures({}).remainder, 100);
}

TEST(LossFigures, DuctWallsAndTheShownClass) {
    // 1 l/s·m² over 100 m² is 121.56 W/K; at 16 °C it meets room air of 22 °C through 10 W/K.
    EXPECT_EQ(formatFixed(ductWallChange(16, 22, 10, 1, 100), 2), formatFixed(0.46, 2));
    EXPECT_EQ(ductWallChange(16, 22, 0, 0, 100), 0);
    for (const auto& [temp, c] : {std::pair{0.3, 0}, {-0.3, -1}, {-60.0, -100}, {55.0, 100}})
        EXPECT_EQ(shownClass(temp), c) << temp;
    for (const auto& [text, value] : {std::pair{"07.9", 7}, {"abc", 0}, {"8", 8}, {"", 0}, {"12,5", 12}})
        EXPECT_EQ(leadingWholeNumber(text), value) << text;
}

class FlowWizardTest : public testing::Test {
protected:
    FlowWizard& opened(SystemType type) {
        useSystem(workspace, type);
        wizard = std::make_unique<FlowWizard>(draftOf(workspace.project()), DayType::Workday, WizardContext{},
                                              nullptr);
        wizard->show();
        return *wizard;
    }
    TestWorkspace workspace;
    std::unique_ptr<FlowWizard> wizard;
};

TEST_F(FlowWizardTest, OkWithoutChangesKeepsTheOfficeAndItsYear) {
    FlowWizard& w = opened(workspace.project().control(DayType::Workday).Bv_Systemval);
    const Project before = workspace.project();
    w.showPage(Page::Losses);
    w.showPage(Page::AirFlow, 1);
    w.showPage(Page::Main);
    ASSERT_TRUE(pressOk(w));
    Project after = before;
    commitDraft(w.draft(), after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.draft(), draftOf(before));
}

// Each page is a window of its own beside the main form, not modal, several open together; its Ok and Avbryt
// close it alone, and those of the heat recovery nothing. The main form's Avbryt closes the wizard with its
// pages.
TEST_F(FlowWizardTest, EachPageIsAWindowBesideTheMainFormThatItsOwnButtonsClose) {
    FlowWizard& w = opened(VariableAirVolume);
    for (Page page : {Page::Losses, Page::Cooling, Page::AirTemp, Page::AirFlow, Page::FlowControl}) {
        w.showPage(page, 1);
        ASSERT_NE(w.pageWindow(page), nullptr);
        EXPECT_TRUE(w.pageWindow(page)->isVisible());
        EXPECT_FALSE(w.pageWindow(page)->isModal());
    }
    EXPECT_TRUE(w.pageWindow(Page::Losses)->isVisible()) << "several open together";
    EXPECT_TRUE(pressOk(*w.pageWindow(Page::Cooling)));
    pressCancel(*w.pageWindow(Page::FlowControl));
    EXPECT_FALSE(w.pageWindow(Page::FlowControl)->isVisible());
    EXPECT_TRUE(w.pageWindow(Page::AirFlow)->isVisible());
    EXPECT_TRUE(w.isVisible());

    w.showPage(Page::HeatExchange);
    QDialog& recovery = *w.pageWindow(Page::HeatExchange);
    EXPECT_FALSE(pressOk(recovery));
    click(recovery, "Avbryt");
    EXPECT_TRUE(recovery.isVisible()) << "it closes only by its frame";
    recovery.close();
    EXPECT_FALSE(recovery.isVisible());

    pressCancel(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pageWindow(Page::AirFlow)->isVisible());
}

// The wizard's words are Swedish in every language. A page's window is titled with its caption and shows
// nothing beside what it holds; the plain pages hold only their Ok and Avbryt, and the advanced heat recovery
// stands on a tab of its own.
TEST_F(FlowWizardTest, TheStepsKeepTheirSwedishWordsAndNameThemselvesInTheTitleBar) {
    const InEnglish english;
    FlowWizard& w = opened(VariableAirVolume);
    EXPECT_EQ(w.windowTitle(), "HVAC");
    EXPECT_EQ(control<QCheckBox>(w, "TwoPart").text(), "Olika drift dag och natt");
    EXPECT_EQ(control<QAbstractButton>(w, "Fantype2").text(), "Steglöst variabel");
    EXPECT_EQ(captionsIn(*w.findChild<QDialogButtonBox*>()), (QStringList{"Ok", "Avbryt"}));
    EXPECT_FALSE(captionsIn(*w.findChild<QWidget*>("Page0")).contains("HVAC"));
    for (const auto& [page, caption] : {std::pair{Page::Cooling, "Kyla"},
                                        {Page::FreeCooling, "Frikyla"},
                                        {Page::NightCooling, "Aktiv nattkyla"},
                                        {Page::Sfp, "Systemets elbehov"}}) {
        w.showPage(page);
        QDialog& window = *w.pageWindow(page);
        EXPECT_EQ(window.windowTitle(), caption);
        EXPECT_TRUE(captionsIn(*w.findChild<QWidget*>("Page" + QString::number(int(page)))).isEmpty())
            << caption;
        EXPECT_EQ(captionsIn(*window.findChild<QDialogButtonBox*>()), (QStringList{"Ok", "Avbryt"}));
        EXPECT_TRUE(pressOk(window));
        EXPECT_TRUE(w.isVisible());
    }
    w.showPage(Page::HeatExchange);
    const auto& advanced = control<QTabWidget>(w, "AvanceradHR");
    EXPECT_FALSE(advanced.isVisible());
    EXPECT_EQ(control<QAbstractButton>(w, "AdvancedVVX1").text(), "Avancerad");
    click(w, "AdvancedVVX1");
    ASSERT_TRUE(advanced.isVisible());
    EXPECT_EQ(advanced.count(), 1);
    EXPECT_THAT(
        captionsIn(*advanced.widget(0)),
        testing::IsSupersetOf<QString>({Strings(27814), Strings(27815), Strings(27869), Strings(27870)}));
    click(w, "AdvancedVVX0");
    EXPECT_FALSE(advanced.isVisible());
}

TEST_F(FlowWizardTest, FanTypesFollowTheSystemAndTheTimesAreReadOnOk) {
    {
        FlowWizard& cav = opened(ConstantAirVolume);
        EXPECT_TRUE(control<QWidget>(cav, "Fantype1").isEnabled());
        EXPECT_FALSE(control<QWidget>(cav, "Fantype2").isEnabled());
    }
    FlowWizard& vav = opened(VariableAirVolume);
    EXPECT_FALSE(control<QWidget>(vav, "Fantype1").isEnabled());
    EXPECT_TRUE(control<QWidget>(vav, "Fantype2").isEnabled());

    click(vav, "Fantype0");
    type(vav, "Hour10", "07.9");
    type(vav, "Hour20", "abc");
    ASSERT_TRUE(pressOk(vav));
    const QH5_2012_HVAC& s = vav.settings();
    EXPECT_EQ(s.Fantype, FanSpeeds::Single);
    EXPECT_EQ(s.period(DayPart::Day).StartTimeHour, 7);
    EXPECT_EQ(s.period(DayPart::Night).StartTimeHour, 0);
}

TEST_F(FlowWizardTest, TwoPartsUncoverTheDayAndNightButtonsAndTheNightPageShowsTheDay) {
    FlowWizard& w = opened(ConstantAirVolume);
    EXPECT_TRUE(control<QWidget>(w, "DayAndNight0").isVisible());
    EXPECT_FALSE(control<QWidget>(w, "NightButtons0").isVisible());
    click(w, "TwoPart");
    EXPECT_FALSE(control<QWidget>(w, "DayAndNight0").isVisible());
    EXPECT_TRUE(control<QWidget>(w, "NightButtons0").isVisible());

    w.settings().Fantype = FanSpeeds::Two;
    w.settings().period(DayPart::Day).MaxFlow = 2.5f;
    click(w, "NightButtons1");  // the night's air flow
    EXPECT_EQ(w.page(), Page::AirFlow);
    EXPECT_EQ(shownText(*w.pageWindow(Page::AirFlow), "TimePeriod"), Strings(31590));  // Night-time
    EXPECT_TRUE(control<QWidget>(w, "NightInstuction").isVisible());
    EXPECT_TRUE(control<QWidget>(w, "OnlyNightLowFlow").isVisible());
    EXPECT_FALSE(control<QWidget>(w, "MaxFlow").isEnabled());
    EXPECT_EQ(shownText(w, "MaxFlow"), "2,5") << "with the user's decimal sign";
    EXPECT_FALSE(control<QWidget>(w, "HygFlow").isVisible());  // not for constant air volume

    // The supply-air page names no period for the whole day; the air-flow page keeps the one it was opened
    // for.
    pressCancel(*w.pageWindow(Page::AirFlow));
    click(w, "TwoPart");
    click(w, "DayAndNight0");
    EXPECT_EQ(w.page(), Page::AirTemp);
    const auto periodOn = [&w](const char* page) {
        return control<QLabel>(*w.findChild<QWidget*>(page), "TimePeriod").text();
    };
    EXPECT_EQ(periodOn("Page1"), "");
    EXPECT_EQ(periodOn("Page2"), Strings(31590));  // Night-time
    click(w, "DayAndNight1");
    EXPECT_EQ(periodOn("Page2"), Strings(31591));  // All day
}

// The control points and the supply-air curve stand on a sketch of the curve: the higher value over the lower
// on the vertical axis, the two outdoor temperatures under the horizontal one.
TEST_F(FlowWizardTest, TheCurvePagesPlaceTheirBoxesOnASketchOfTheCurve) {
    FlowWizard& w = opened(VariableAirVolume);
    const auto at = [&w](const char* name) {
        const QWidget& box = control<QWidget>(w, name);
        return box.mapTo(&w, QPoint(0, 0));
    };
    w.showPage(Page::FlowControl, 0);
    settle(w);
    EXPECT_LT(at("HighFlow").y(), at("LowFlow").y());
    EXPECT_LT(at("LowTemp").x(), at("HighTemp").x());
    EXPECT_GT(at("LowTemp").y(), at("LowFlow").y());
    EXPECT_EQ(at("LowTemp").y(), at("HighTemp").y());
    pressCancel(*w.pageWindow(Page::FlowControl));
    w.showPage(Page::AirTemp, 1);
    settle(w);
    EXPECT_LT(at("invalue2").y(), at("invalue3").y());
    EXPECT_LT(at("invalue0").x(), at("invalue1").x());
    EXPECT_GT(at("invalue0").y(), at("invalue3").y());
}

TEST_F(FlowWizardTest, AutomaticFlowIsCutToTwoDigitsAndCancelKeepsTheSettings) {
    useSystem(workspace, VariableAirVolume);
    const ClimateControlDraft original = draftOf(workspace.project());
    FlowWizard w(original, DayType::Workday,
                 {.automaticFlow = [](const ClimateControlDraft&) { return 0.876f; }}, nullptr);
    w.show();
    w.showPage(Page::AirFlow, 1);
    click(w, "Auto_flow");
    EXPECT_EQ(shownText(w, "MaxFlow"), "0,87");
    EXPECT_FALSE(control<QWidget>(w, "MaxFlow").isEnabled());
    // In m³/h·m² the same flow is 3.6 × 0.876 = 3.15, cut to 3.1.
    choose(w, "SelSortMaxFlow", static_cast<int>(AirFlowUnit::m3_h_m2));
    EXPECT_EQ(shownText(w, "MaxFlow"), "3,1");
    click(w, "Auto_flow");
    EXPECT_EQ(shownText(w, "MaxFlow"),
              numberText(original.Hvac2012Project(DayType::Workday).period(DayPart::Day).MaxFlow));
    w.showPage(Page::Main);
    click(w, "Fantype0");
    pressCancel(w);
    EXPECT_EQ(draftOf(workspace.project()), original);
}

// Before the first calculation of the project, the automatic flow is worked out on a year of its own, and is
// the same as the one that a calculated year gives.
TEST_F(FlowWizardTest, TheAutomaticFlowWithoutARunIsTheOneThatAYearGives) {
    useSystem(workspace, VariableAirVolume);
    const auto automaticFlow = [this] {
        QString shown;
        open(workspace, editFlowWizard, cancelled([&shown](QDialog& dialog) {
                 auto& w = dynamic_cast<FlowWizard&>(dialog);
                 w.showPage(Page::AirFlow, 1);
                 click(w, "Auto_flow");
                 shown = shownText(w, "MaxFlow");
             }));
        return shown;
    };
    const QString calculated = automaticFlow();
    ASSERT_GT(numberIn(calculated), 0);
    workspace.forgetRun();
    EXPECT_EQ(automaticFlow(), calculated);
}

// A building that the air need not cool in the warmest class, here allowed 90 °C by day, gets a full flow
// of 1.
TEST_F(FlowWizardTest, TheAutomaticFlowOfABuildingThatNeedsNoCoolingIsOne) {
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(DayType::Workday).setPoints.Lv_MaxTillatenTemp(DayPart::Day) = 90;
    });
    QString shown;
    open(workspace, editFlowWizard, cancelled([&shown](QDialog& dialog) {
             auto& w = dynamic_cast<FlowWizard&>(dialog);
             w.showPage(Page::AirFlow, 1);
             choose(w, "SelSortMaxFlow", static_cast<int>(AirFlowUnit::l_s_m2));
             click(w, "Auto_flow");
             shown = shownText(w, "MaxFlow");
         }));
    EXPECT_EQ(shown, "1");
}

// The full flow's caption is Swedish as the page opens, and the user's language once the automatic flow is
// left.
TEST_F(FlowWizardTest, TheFullFlowsCaptionFollowsTheAutomaticFlow) {
    const InEnglish english;
    FlowWizard& w = opened(VariableAirVolume);
    w.showPage(Page::AirFlow, 1);
    ASSERT_FALSE(control<QCheckBox>(w, "Auto_flow").isChecked());
    EXPECT_EQ(shownText(w, "MaxFlowLabel"), "Fullflöde ");
    click(w, "Auto_flow");
    EXPECT_EQ(shownText(w, "MaxFlowLabel"), "med aktuella data");
    click(w, "Auto_flow");
    EXPECT_EQ(shownText(w, "MaxFlowLabel"), "Full flow");
    pressCancel(*w.pageWindow(Page::AirFlow));
    w.showPage(Page::AirFlow, 1);
    EXPECT_EQ(shownText(w, "MaxFlowLabel"), "Fullflöde ");
}

TEST_F(FlowWizardTest, TheAirFlowPageKeepsItsSwedishTextsInEveryLanguage) {
    const InEnglish english;
    FlowWizard& w = opened(VariableAirVolume);
    w.showPage(Page::AirFlow, 2);
    EXPECT_EQ(control<QCheckBox>(w, "Auto_flow").text(), "Qh5 väljer flöde");
    EXPECT_EQ(control<QCheckBox>(w, "OutdoorTempFlow").text(), "outdoor temp controlled airflow");
    EXPECT_EQ(shownText(*w.pageWindow(Page::AirFlow), "TimePeriod"), "Nattid");
    EXPECT_EQ(shownText(w, "NightInstuction"), "Vissa av värdena kan bara ändras i dagmenyn");
    EXPECT_EQ(shownText(*w.pageWindow(Page::AirFlow), "Dayperiod"), "") << "the week is never split here";
}

// The pages' labels of the system and the period hold only what the main form puts there: the period of the
// supply air. The system's name stands on the main form alone. The advanced heat recovery's two boxes are
// told by its two notes, with no labels of their own.
TEST_F(FlowWizardTest, ThePagesLabelsHoldOnlyThePeriodThatTheMainFormGives) {
    FlowWizard& w = opened(VariableAirVolume);
    ASSERT_EQ(shownText(*w.findChild<QWidget*>("Page0"), "sysnamn"), Strings(3386));
    click(w, "TwoPart");
    click(w, "NightButtons0");  // the night's supply air
    const QDialog& air = *w.pageWindow(Page::AirTemp);
    EXPECT_EQ(shownText(air, "sysnamn"), "SYSTEM");
    EXPECT_EQ(shownText(air, "Dayperiod"), "");
    EXPECT_EQ(shownText(air, "TimePeriod"), "Nattid");
    w.showPage(Page::FanType);
    w.showPage(Page::HeatExchange);
    for (const Page page : {Page::FanType, Page::HeatExchange}) {
        const QDialog& window = *w.pageWindow(page);
        for (const char* label : {"Dayperiod", "TimePeriod"})
            EXPECT_EQ(shownText(window, label), "") << label;
        EXPECT_FALSE(captionsIn(window).contains(Strings(3386)));
        EXPECT_FALSE(captionsIn(window).contains(Strings(31591)));  // All day
    }
    EXPECT_EQ(shownText(*w.pageWindow(Page::HeatExchange), "sysnamn"), "");
    const QStringList advanced = captionsIn(control<QTabWidget>(w, "AvanceradHR"));
    EXPECT_FALSE(advanced.contains(Strings(27853)));  // Temperatur
    EXPECT_FALSE(advanced.contains("Lägsta verkningsgrad"));
    EXPECT_THAT(advanced, testing::IsSupersetOf<QString>({Strings(27869), Strings(27870)}));
}

TEST_F(FlowWizardTest, DuctRowsShowOnlyWhileTheTransmissionIsOn) {
    FlowWizard& w = opened(VariableAirVolume);
    w.showPage(Page::Losses);
    EXPECT_FALSE(control<QWidget>(w, "Trans_If5").isEnabled());
    w.findChild<QTabWidget*>("LossTabs")->setCurrentIndex(1);
    click(w, "HeatLossings");
    EXPECT_TRUE(control<QWidget>(w, "Trans_If5").isEnabled());
    EXPECT_FALSE(control<QWidget>(w, "V1_5").isVisible());
    click(w, "Trans_If4");
    type(w, "Trans_Temp4", "40");
    type(w, "Trans_Val4", "10");
    EXPECT_TRUE(control<QWidget>(w, "V1_4").isVisible());
    const double area = workspace.project().building.Bv_Totalyta;
    EXPECT_EQ(shownText(w, "V1_4"), formatFixed(ductWallChange(5, 40, 10, 1, area), 2));
    EXPECT_FALSE(control<QWidget>(w, "V1_8").isVisible());
    click(w, "HeatLossings");
    EXPECT_FALSE(control<QWidget>(w, "V1_4").isVisible());
}

}  // namespace

// The shares in the exchanger are laid out by the efficiency that the window opens with, 75 %.
TEST_F(FlowWizardTest, TheSharesInTheExchangerFollowTheEfficiencyAtOpening) {
    FlowWizard& w = opened(ConstantAirVolume);
    w.showPage(Page::Losses);
    const auto shown = [&w](const char* name) { return control(w, name).isVisibleTo(&w); };
    type(w, "Verkningsgrad", "0");
    for (const char* share : {"Lees0", "Lees1", "Lees4"}) EXPECT_TRUE(shown(share)) << share;
}

// A motor efficiency is taken at the next input that works the figures out, here a fan efficiency.
TEST_F(FlowWizardTest, AMotorEfficiencyWaitsForTheNextFanInput) {
    FlowWizard& w = opened(ConstantAirVolume);
    w.showPage(Page::Losses);
    click(w, "InFan_EngHeat1");  // the motor outside the duct
    const QString before = shownText(w, "DiffTemp8");
    type(w, "InFan_EngEff", "50");
    EXPECT_EQ(shownText(w, "DiffTemp8"), before);
    type(w, "InFan_FanEff", "80");
    EXPECT_NE(shownText(w, "DiffTemp8"), before);
    // SFP 2.5 with half of the motor's power lost outside the duct, shared by two fans.
    EXPECT_EQ(shownText(w, "DiffTemp8"), formatFixed(2.5 * 0.5 / 2, 2) + " kW/(m³/s)");
}

// The UA caption stands on a row in use below one that is not, the caption of the rise once a section.
TEST_F(FlowWizardTest, TheDuctRowsCaptionsStandOncePerRun) {
    FlowWizard& w = opened(VariableAirVolume);
    w.showPage(Page::Losses);
    w.findChild<QTabWidget*>("LossTabs")->setCurrentIndex(1);
    click(w, "HeatLossings");
    for (const char* row : {"Trans_If2", "Trans_If4", "Trans_If5", "Trans_If6"}) click(w, row);
    const auto label = [&w](const char* name) {
        for (const QLabel* caption : w.findChildren<QLabel*>())
            if (caption->buddy() == &control(w, name)) return caption->text();
        return QString("no caption");
    };
    EXPECT_EQ(label("Trans_Val2"), Strings(27847));
    EXPECT_EQ(label("Trans_Val4"), Strings(27847)) << "the row above is not in use";
    EXPECT_EQ(label("Trans_Val5"), Strings(27847));
    EXPECT_EQ(label("Trans_Val6"), "");
    EXPECT_EQ(label("V1_2"), Strings(27849));
    EXPECT_EQ(label("V1_4"), "");
    EXPECT_EQ(label("V1_5"), Strings(27849));
    EXPECT_EQ(label("V1_6"), "");
}

// The losses start again from the project at every showing.
TEST_F(FlowWizardTest, TheLossesForgetWhatWasTypedWhenLeft) {
    FlowWizard& w = opened(ConstantAirVolume);
    w.showPage(Page::Losses);
    const QString typed = shownText(w, "InFan_FanEff");
    type(w, "InFan_FanEff", "55");
    pressCancel(*w.pageWindow(Page::Losses));
    w.showPage(Page::Losses);
    EXPECT_EQ(shownText(w, "InFan_FanEff"), typed);
}

// The three commands of the losses do nothing here, and can be pressed.
TEST_F(FlowWizardTest, TheLossesCommandsArePressable) {
    FlowWizard& w = opened(ConstantAirVolume);
    w.showPage(Page::Losses);
    for (const char* name : {"AdvancedDefault", "AdvancedZero", "PrintL"})
        EXPECT_TRUE(control(w, name).isEnabled());
    const auto row = [](QWidget& window) { return captionsIn(*window.findChild<QDialogButtonBox*>()); };
    EXPECT_EQ(row(*w.pageWindow(Page::Losses)), (QStringList{"OK", "CANCEL"}));
    EXPECT_EQ(row(w), (QStringList{"Ok", "Avbryt"})) << "the main form's";
}

// The drawing names the boxes: each share stands over or under its section of duct, each fan's figures at
// the fan, and the points t1–t6 where the air enters and leaves the exchanger, the room and the unit.
TEST_F(FlowWizardTest, TheSchematicPlacesEachFigureAtItsPartOfTheUnit) {
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        SystemDetails& details = draft.control(DayType::Workday).fans.Bv_Details;
        details.supplyFan.position = FanPosition::BeforeExchanger;
        details.exhaustFan.position = FanPosition::BeforeExchanger;
    });
    FlowWizard w(draftOf(workspace.project()), DayType::Workday, {}, nullptr);
    w.show();
    w.showPage(Page::Losses);
    const auto& schematic = control<UnitSchematic>(w, "Schematic");
    const auto marks = [&schematic] {
        QMap<QString, QRectF> byName;
        for (const UnitSchematic::Mark& mark : schematic.marks()) byName[mark.name] = mark.place;
        return byName;
    };
    const auto at = [&](const char* name) {
        const QWidget& widget = control(w, name);
        return QRectF(widget.mapTo(&schematic, QPoint(0, 0)), widget.size());
    };
    settle(w);
    QMap<QString, QRectF> m = marks();
    const QRectF supply = m["Duct0"], exhaust = m["Duct1"], exchanger = m["VVX"];
    ASSERT_LT(exhaust.bottom(), supply.top()) << "the exhaust duct above the supply duct";
    EXPECT_EQ(supply.left(), exhaust.left()) << "both ducts reach outdoors";
    EXPECT_EQ(supply.right(), m["Room"].left());
    // Supply shares under the supply duct, before, in and after the exchanger from the left.
    for (const char* name : {"Lees0", "Lees1", "Lees2"}) EXPECT_GT(at(name).top(), supply.bottom()) << name;
    for (const char* name : {"Lees3", "Lees4", "Lees5"}) EXPECT_LT(at(name).bottom(), exhaust.top()) << name;
    EXPECT_LT(at("Lees0").right(), exchanger.left());
    EXPECT_TRUE(exchanger.contains(QPointF(at("Lees1").center().x(), exchanger.center().y())));
    EXPECT_GT(at("Lees2").left(), exchanger.right());
    EXPECT_GT(at("Lees3").left(), exchanger.right())
        << "the exhaust air meets the exchanger on the room's side";
    EXPECT_LT(at("Lees5").right(), exchanger.left());
    EXPECT_LT(at("DiffTemp0").top(), at("Lees0").bottom() + 20) << "the rise under its share";
    // Both fans before the exchanger: the supply fan outdoors, the exhaust fan by the room.
    EXPECT_LT(m["Fan0"].right(), exchanger.left());
    EXPECT_GT(m["Fan1"].left(), exchanger.right());
    EXPECT_NEAR(at("DiffTemp6").center().x(), m["Fan0"].center().x(), m["Fan0"].width() * 3);
    EXPECT_NEAR(at("DiffTemp7").center().x(), m["Fan1"].center().x(), m["Fan1"].width() * 3);
    // t1 and t2 where the supply air enters and leaves the exchanger, t4 and t3 where the exhaust air does.
    EXPECT_LT(m["Tv_t1"].right(), exchanger.left());
    EXPECT_GT(m["Tv_t2"].left(), exchanger.right());
    EXPECT_GT(m["Tv_t4"].left(), exchanger.right());
    EXPECT_LT(m["Tv_t3"].right(), exchanger.left());
    EXPECT_LT(m["Tv_t1"].bottom(), supply.top());
    EXPECT_GT(m["Tv_t4"].top(), exhaust.bottom());
    EXPECT_LT(m["Tv_t5"].right(), supply.right());
    EXPECT_GT(m["Tv_t5"].right(), at("Lees2").right());
    EXPECT_LT(m["Tv_t6"].left(), at("Lees5").left());
    for (int section = 0; section < 6; ++section) EXPECT_TRUE(m.contains("Oline" + QString::number(section)));

    // A motor in the duct is not drawn; outside the duct it stands off it, and its heat is shown. An
    // efficiency that no motor can have marks it with a warning once the figures follow it.
    EXPECT_FALSE(m.contains("Fange0"));
    EXPECT_FALSE(control(w, "DiffTemp8").isVisible());
    click(w, "InFan_EngHeat1");
    settle(w);
    m = marks();
    ASSERT_TRUE(m.contains("Fange0"));
    EXPECT_FALSE(m["Fange0"].intersects(supply));
    EXPECT_FALSE(m["Fange0"].intersects(exhaust));
    EXPECT_TRUE(control(w, "DiffTemp8").isVisible());
    for (const char* efficiency : {"120", "-5", "100"}) {
        type(w, "InFan_EngEff", efficiency);
        click(w, "InFan_EngHeat2");
        click(w, "InFan_EngHeat1");
        m = marks();
        const bool warned = QString(efficiency) != "100";
        EXPECT_EQ(m.contains("Fange2"), warned) << efficiency;
        EXPECT_EQ(m.contains("Fange0"), !warned) << efficiency;
    }
    // The rises read without a blank before their unit, the air after the sensor with one.
    const QRegularExpression rise(R"(^-?\d+,\d\d°C$)");
    for (const char* name : {"DiffTemp0", "DiffTemp2", "DiffTemp6", "DiffTemp7"})
        EXPECT_TRUE(rise.match(shownText(w, name)).hasMatch())
            << name << " " << shownText(w, name).toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^\d+,\d\d °C$)").match(shownText(w, "DiffTemp10")).hasMatch());
}

// With one fan the exhaust duct runs from the room to the exchanger, and the fan stands by the room.
TEST_F(FlowWizardTest, TheExhaustAirSystemsDuctEndsAtTheExchanger) {
    FlowWizard& w = opened(ExhaustAir);
    w.showPage(Page::Losses);
    settle(w);
    QMap<QString, QRectF> m;
    for (const UnitSchematic::Mark& mark : control<UnitSchematic>(w, "Schematic").marks())
        m[mark.name] = mark.place;
    EXPECT_NEAR(m["Duct1"].left(), m["VVX"].right(), 1);
    EXPECT_EQ(m["Duct1"].right(), m["Room"].left());
    EXPECT_GT(m["Fan1"].left(), m["VVX"].right());
    EXPECT_GT(m["Tv_t6"].left(), m["Tv_t4"].right()) << "t6 beside t4, not over it";
}

// The run's values stand under temperature, heat, cooling and dT; the exchanger's heat and cooling on its
// row.
TEST_F(FlowWizardTest, TheRunValuesAreHeadedByTemperatureHeatCoolingAndDt) {
    useSystem(workspace, ConstantAirVolume);
    ::Run run;
    AirPath& air = run.day(DayType::Workday).balance.Lv_ClassAirTemps(DayPart::Day, 0);
    air.InAirTemp_1 = 1;
    air.InAirTemp_2 = 15.5f;
    air.Lv_HXHeat = 14.5f;
    air.Lv_HXCool = 0.25f;
    FlowWizard w(draftOf(workspace.project()), DayType::Workday, {.last = &run}, nullptr);
    w.show();
    w.showPage(Page::Losses);
    w.findChild<QTabWidget*>("LossTabs")->setCurrentIndex(2);
    const QStringList headings{"Temperatur", "Värme", "Kyla", "dT"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(shownText(w, "ChTemp" + QString::number(column)), headings[column]);
    EXPECT_EQ(shownText(w, "AfterRecovery0"), "15,50");
    EXPECT_EQ(shownText(w, "AfterRecovery1"), "14,50");
    EXPECT_EQ(shownText(w, "AfterRecovery2"), "0,25");
    EXPECT_EQ(shownText(w, "AfterRecovery3"), "14,50");
}
