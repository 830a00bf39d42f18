#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/binary_filing.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/hvac/system_file.h"
#include "support/common/scoped_language.h"

#include "engine/calculate.h"
#include "project/hvac/set_point_rules.h"
#include "results/run.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "systems.h"
#include "ui/hvac/climate_control/air_handler_dialog.h"
#include "ui/hvac/climate_control/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/window_airing_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/children_of_kind.h"

namespace {

using enum SystemType;
using enum DayType;
using enum DayPart;

/// Opens the climate-control menu, and takes the user's steps in the 2018 layout too, which stands beside the
/// main window.
void editClimateControl(User& user, TestWorkspace& workspace) {
    ::editClimateControl(nullptr, workspace);
    for (int shown = 0; shown < 4; ++shown) user.handleShownBeside();
}

/// Opens the climate-control dialog in the 2018 layout, going there from the first one unless the menu opens
/// it already.

void in2018Layout(TestWorkspace& workspace, const Step& step) {
    User user;
    if (workspace.settings().ClimateSystemForm == 2018)
        user.inDialog(step);
    else
        user.inDialog([](QDialog& first) { click(first, "Command_2018"); }).inDialog(step);
    editClimateControl(user, workspace);
}

void editBothRows(QDialog& dialog) {
    click(dialog, "SYSTEMVAL_12");  // VAV on working days
    type(dialog, "Temp_Lowest_Day_1", "21");
    type(dialog, "Temp_Highest_Day_1", "26");
    type(dialog, "Temp_CoolSet_Day_1", "24");
    click(dialog, "CoolDemand_Night_2");  // the weekend's night without cooling
    type(dialog, "Temp_Lowest_Night_2", "16");
}

void expectBothRowsEdited(const Project& project) {
    const ClimateControl& workday = project.control(Workday);
    EXPECT_EQ(workday.Bv_Systemval, VariableAirVolume);
    EXPECT_EQ(workday.setPoints.Lv_MinTillatenTemp(Day), 21);
    EXPECT_EQ(workday.setPoints.Lv_MaxTillatenTemp(Day), 26);
    EXPECT_EQ(workday.setPoints.Lv_BörTemp(Day), 24);
    const ClimateControl& weekend = project.control(Weekend);
    EXPECT_TRUE(isCoolingRequiredIn(weekend.setPoints, Day));
    EXPECT_FALSE(isCoolingRequiredIn(weekend.setPoints, Night));
    EXPECT_FALSE(weekend.cooling.Bl_ACnight);
    EXPECT_EQ(weekend.setPoints.Lv_MinTillatenTemp(Night), 16);
}

class Layout2018 : public testing::Test {
protected:
    void SetUp() override { useSystem(workspace, ConstantAirVolume); }
    TestWorkspace workspace;
};

TEST_F(Layout2018, EditsAndCancelChangeNothingAndOkWithoutEditsNothingASecondTime) {
    const Project before = workspace.project();
    in2018Layout(workspace, cancelled(editBothRows));
    EXPECT_EQ(workspace.project(), before);

    in2018Layout(workspace, confirmed());
    const Project once = workspace.project();
    in2018Layout(workspace, confirmed());
    EXPECT_EQ(workspace.project(), once);
}

TEST_F(Layout2018, EditsSurviveSavingAndOpening) {
    in2018Layout(workspace, confirmed(editBothRows));
    expectBothRowsEdited(workspace.project());
    workspace.saveAndOpen();
    expectBothRowsEdited(workspace.project());
}

// The copy buttons stay in use: apart, a day type takes the other's values; together, the weekend follows the
// working day and there is nothing to copy.
TEST_F(Layout2018, TheCopyButtonsCopyOnlyWhileTheDayTypesAreApart) {
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     if (!control<QCheckBox>(dialog, "SplitWorkdayAndHoloday").isChecked())
                         click(dialog, "SplitWorkdayAndHoloday");
                     type(dialog, "Temp_Lowest_Day_1", "19");
                     click(dialog, "CopyWorkdayToHoloday");
                     EXPECT_EQ(control<QLineEdit>(dialog, "Temp_Lowest_Day_2").text(), "19");
                     click(dialog, "SplitWorkdayAndHoloday");
                     type(dialog, "Temp_Lowest_Day_1", "18");
                     EXPECT_TRUE(control<QWidget>(dialog, "CopyHolodayToWorkday").isEnabled());
                     click(dialog, "CopyHolodayToWorkday");
                     EXPECT_EQ(control<QLineEdit>(dialog, "Temp_Lowest_Day_1").text(), "18");
                 }));
    EXPECT_EQ(workspace.project().control(Workday).setPoints.Lv_MinTillatenTemp(Day), 18);
}

TEST_F(Layout2018, GoingToTheFirstLayoutAndBackKeepsEveryEdit) {
    User user;
    user.inDialog([](QDialog& first) { click(first, "Command_2018"); })
        .inDialog([](QDialog& layout) { editBothRows(layout), click(layout, "Command_2016"); })
        .inDialog([](QDialog& first) { click(first, "Command_2018"); })
        .inDialog(confirmed());
    editClimateControl(user, workspace);
    expectBothRowsEdited(workspace.project());
}

// The menu opens the layout shown last, the 2018 one too, and the first layout again once the user went back.
TEST_F(Layout2018, TheMenuOpensTheLayoutShownLast) {
    const auto isRows = [](QDialog& dialog) {
        return dynamic_cast<ClimateControl2018Dialog*>(&dialog) != nullptr;
    };
    User user;
    user.inDialog([](QDialog& first) { click(first, "Command_2018"); }).inDialog(cancelled(nothing));
    editClimateControl(user, workspace);
    user.inDialog([&](QDialog& shown) {
        EXPECT_TRUE(isRows(shown));
        EXPECT_FALSE(shown.isModal()) << "the 2018 layout stands beside the main window";
        click(shown, "Command_2016");
    });
    user.inDialog(confirmed());
    editClimateControl(user, workspace);
    user.inDialog([&](QDialog& shown) {
        EXPECT_FALSE(isRows(shown));
        EXPECT_TRUE(shown.isModal()) << "the first layout keeps the menus out of use";
        pressCancel(shown);
    });
    editClimateControl(user, workspace);
}

// "Specifiera flera aggregat" leaves the layout for the list of units, which the menu then opens, and drops
// what was changed in it.
TEST_F(Layout2018, SeveralUnitsAreSpecifiedInTheListOfUnits) {
    const Project before = workspace.project();
    User user;
    user.inDialog([](QDialog& first) { click(first, "Command_2018"); }).inDialog([](QDialog& layout) {
        editBothRows(layout), click(layout, "Command_2018_1");
    });
    editClimateControl(user, workspace);
    EXPECT_EQ(workspace.settings().Pl_VentEdition, 2017);
    AirHandlerDialog* units = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = dynamic_cast<AirHandlerDialog*>(window); shown && shown->isVisible()) units = shown;
    ASSERT_NE(units, nullptr) << "the list of units stays open beside the main window";
    pressCancel(*units);
    EXPECT_EQ(workspace.project(), before);
}

TEST_F(Layout2018, OkAndTheDayTypesButtonsStayAwayWhileARowIsOutOfOrder) {
    // The weekend's night is out of order while the working day's boxes are the last ones edited.
    in2018Layout(workspace, [](QDialog& dialog) {
        const auto okShown = [&] {
            return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isVisible();
        };
        type(dialog, "Temp_Lowest_Night_2", "25");
        type(dialog, "Temp_Highest_Night_2", "23");
        type(dialog, "Temp_Lowest_Day_1", "20");
        EXPECT_EQ(control<QLineEdit>(dialog, "Temp_Lowest_Night_2").styleSheet(), "background: red");
        EXPECT_EQ(control<QLineEdit>(dialog, "Temp_Lowest_Day_1").styleSheet(), "");
        EXPECT_FALSE(okShown());
        EXPECT_FALSE(isShown(dialog, "Setting_2"));
        EXPECT_FALSE(isShown(dialog, "SettingWindows_2"));
        EXPECT_TRUE(isShown(dialog, "Setting_1"));
        type(dialog, "Temp_Highest_Night_2", "27");
        type(dialog, "Temp_CoolSet_Night_2", "26");
        EXPECT_TRUE(okShown());
        EXPECT_TRUE(isShown(dialog, "Setting_2"));
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(workspace.project().control(Weekend).setPoints.Lv_MaxTillatenTemp(Night), 27);
}

TEST_F(Layout2018, OkTakesOverTheValuesOnlyWhileTheBoxThatTheFirstChangeTicksIsTicked) {
    const Project before = workspace.project();
    in2018Layout(workspace, [](QDialog& dialog) {
        EXPECT_FALSE(isShown(dialog, "ChangedValues")) << "nothing changed yet";
        type(dialog, "Temp_Lowest_Day_1", "19");
        EXPECT_TRUE(isShown(dialog, "ChangedValues"));
        EXPECT_TRUE(control<QCheckBox>(dialog, "ChangedValues").isChecked());
        click(dialog, "ChangedValues");
        EXPECT_TRUE(pressOk(dialog)) << "OK closes as Cancel does";
    });
    EXPECT_EQ(workspace.project(), before);
    in2018Layout(workspace, confirmed([](QDialog& dialog) { type(dialog, "Temp_Lowest_Day_1", "19"); }));
    EXPECT_EQ(workspace.project().control(Workday).setPoints.Lv_MinTillatenTemp(Day), 19);
}

TEST_F(Layout2018, AnOkThatTakesTheValuesOverAsksForTheNextRunsBar) {
    in2018Layout(workspace, [](QDialog& dialog) {
        type(dialog, "Temp_Lowest_Day_1", "19");
        click(dialog, "ChangedValues");
        EXPECT_TRUE(pressOk(dialog)) << "OK closes as Cancel does";
    });
    EXPECT_FALSE(workspace.stapleChoicePending()) << "an OK that takes nothing asks nothing";
    in2018Layout(workspace, confirmed([](QDialog& dialog) { type(dialog, "Temp_Lowest_Day_1", "19"); }));
    EXPECT_TRUE(workspace.stapleChoicePending());
    EXPECT_TRUE(workspace.takeStapleChoice());
    // Typed back to what the project holds: the OK takes nothing new, and still asks.
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     type(dialog, "Temp_Lowest_Day_1", "20");
                     type(dialog, "Temp_Lowest_Day_1", "19");
                 }));
    EXPECT_TRUE(workspace.stapleChoicePending());
}

TEST_F(Layout2018, WithoutASystemTheParametersAreRefusedWithTheCodeAndAnyOtherSystemOpensThem) {
    useSystem(workspace, None);
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     User user;
                     user.acknowledges();
                     click(dialog, "Setting_1");
                     EXPECT_EQ(user.messages, QStringList{Strings(3383) + "\n" + Strings(587) + "0"});
                 }));
    // A system of another kind cannot be calculated, so it is only ever in a draft.
    ClimateControlDraft other = draftOf(workspace.project());
    other.control(Workday).Bv_Systemval = Other;
    ClimateControl2018Dialog dialog(workspace, other, nullptr);
    dialog.show();
    User user;
    user.inDialog([](QDialog& parameters) {
        EXPECT_TRUE(parameters.windowTitle().startsWith(Strings(3336)));  // Climate-control system
        EXPECT_FALSE(parameters.isModal()) << "the parameters stand beside the layout, which stays in use";
        pressCancel(parameters);
    });
    click(dialog, "Setting_1");
    user.handleShownBeside();
}

// The parameters' OK brings in what was changed in them, and keeps what was changed in the layout meanwhile.
TEST_F(Layout2018, TheParametersBesideTheLayoutKeepItsEditsMadeMeanwhile) {
    in2018Layout(workspace, confirmed([](QDialog& layout) {
                     click(layout, "Setting_1");
                     const QList<VentilationDialog*> shown = childrenOfKind<VentilationDialog>(&layout);
                     ASSERT_EQ(shown.size(), 1);
                     type(layout, "Temp_Lowest_Day_1", "17");  // in the layout, while the parameters are open
                     EXPECT_TRUE(pressOk(*shown[0]));
                 }));
    EXPECT_EQ(workspace.project().control(Workday).setPoints.Lv_MinTillatenTemp(Day), 17);
}

TEST_F(Layout2018, AWeekendCapWithoutAValueShowsAndTakesTheDesignPowerAndGoingIntoACapIsAChange) {
    workspace.change([](Project& project) {
        for (DayType dayType : dayTypes) {
            PowerLimits& limits = project.control(dayType).powerLimits;
            limits.inUse = limits.Bv_PowerLimitOn(Coil::Heating) = true;
            limits.Bv_PowerLimitValue(Coil::Heating) = dayType == Weekend ? -1 : 12;
        }
    });
    // The larger of the day's and the night's power, W/m², over the heated floor, in kW: the run's, for the
    // weekend too.
    const auto& battery = workspace.run()->RunResult[Term::HeatBatt].Eff;
    const float design =
        std::max(battery(Day), battery(Night)) * workspace.project().building.Bv_Totalyta / 1000;
    ASSERT_GE(design, 0);  // the office's weekend may need none: the box still shows no −1
    in2018Layout(workspace, confirmed([&](QDialog& dialog) {
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_20"), formatFixed(design, 2));
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_10"), "12");  // its own value, as it is
                     EXPECT_FALSE(isShown(dialog, "ChangedValues"));
                     QFocusEvent focus(QEvent::FocusIn);
                     QCoreApplication::sendEvent(&control(dialog, "PowerLimit_Value_10"), &focus);
                     EXPECT_TRUE(isShown(dialog, "ChangedValues"));
                 }));
    EXPECT_NEAR(workspace.project().control(Weekend).powerLimits.Bv_PowerLimitValue(Coil::Heating), design,
                0.005);
    EXPECT_EQ(workspace.project().control(Workday).powerLimits.Bv_PowerLimitValue(Coil::Heating), 12);
}

// The box of a cap that is off stays open to the user, in the colour of its row, and shows the design power
// whatever is typed over it; switched on, it turns white and keeps what is typed. OK stores what the boxes
// show, the design power of a cap that is off too.
TEST_F(Layout2018, ACapThatIsOffShowsTheDesignPowerInTheColourOfItsRow) {
    QString cooling;
    in2018Layout(workspace, confirmed([&cooling](QDialog& dialog) {
                     click(dialog, "PowerLimit_1");
                     cooling = shownText(dialog, "PowerLimit_Value_11");
                     QWidget& box = control(dialog, "PowerLimit_Value_10");
                     const QString design = shownText(dialog, "PowerLimit_Value_10");
                     EXPECT_TRUE(box.isEnabled());
                     EXPECT_EQ(box.palette().color(QPalette::Base), QColor(5, 195, 203));
                     type(dialog, "PowerLimit_Value_10", "7");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_10"), design);
                     click(dialog, "PowerLimit_On_10");
                     EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));
                     type(dialog, "PowerLimit_Value_10", "7");
                 }));
    const PowerLimits& limits = workspace.project().control(Workday).powerLimits;
    EXPECT_EQ(limits.Bv_PowerLimitValue(Coil::Heating), 7);
    EXPECT_EQ(formatFixed(limits.Bv_PowerLimitValue(Coil::Cooling), 2), cooling);
}

// A weekend cap switched on starts from the value that the project holds; a value typed over a weekend cap
// that is off stays in its box, and OK stores it.
TEST_F(Layout2018, AWeekendCapStartsFromTheProjectsValueAndKeepsWhatIsTypedWhileOff) {
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        PowerLimits& limits = project.control(Weekend).powerLimits;
        limits.inUse = true;
        limits.Bv_PowerLimitValue(Coil::Heating) = 5;
    });
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     click(dialog, "PowerLimit_On_20");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_20"), "5");
                     type(dialog, "PowerLimit_Value_21", "7");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_21"), "7");
                 }));
    const PowerLimits& limits = workspace.project().control(Weekend).powerLimits;
    EXPECT_TRUE(limits.Bv_PowerLimitOn(Coil::Heating));
    EXPECT_EQ(limits.Bv_PowerLimitValue(Coil::Heating), 5);
    EXPECT_FALSE(limits.Bv_PowerLimitOn(Coil::Cooling));
    EXPECT_EQ(limits.Bv_PowerLimitValue(Coil::Cooling), 7);
}

// A value typed over a weekend cap in force stays when another weekend cap is switched on; that one starts
// from the design power, with two decimals, where the project holds no value of its own (−1).
TEST_F(Layout2018, AWeekendCapTypedInForceStaysWhenAnotherIsSwitchedOn) {
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        PowerLimits& limits = project.control(Weekend).powerLimits;
        limits.inUse = limits.Bv_PowerLimitOn(Coil::Heating) = true;
        limits.Bv_PowerLimitValue(Coil::Heating) = 5;
        limits.Bv_PowerLimitValue(Coil::Cooling) = -1;
    });
    const auto& cooling = workspace.run()->RunResult[Term::CoolMachEl].Eff;
    const float design =
        std::max(cooling(Day), cooling(Night)) * workspace.project().building.Bv_Totalyta / 1000;
    in2018Layout(workspace, confirmed([&](QDialog& dialog) {
                     type(dialog, "PowerLimit_Value_20", "9");
                     click(dialog, "PowerLimit_On_21");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_20"), "9");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_Value_21"), formatFixed(design, 2));
                 }));
    const PowerLimits& limits = workspace.project().control(Weekend).powerLimits;
    EXPECT_EQ(limits.Bv_PowerLimitValue(Coil::Heating), 9);
    EXPECT_TRUE(limits.Bv_PowerLimitOn(Coil::Cooling));
    EXPECT_NEAR(limits.Bv_PowerLimitValue(Coil::Cooling), design, 0.005);
}

// The system types, the buttons beside them, the frames and the caps keep this layout's Swedish words in
// every language.
TEST_F(Layout2018, TheTypesTheFramesAndTheCapsKeepTheirSwedishWords) {
    const InEnglish english;
    workspace.settings().ShowNoClimateSystem = true;
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     // Spelled right, as in the other climate-control window.
                     const QStringList types{"Inget Klimathållningssystem", "CAV-system",      "VAV-system",
                                             "System med vattenburen kyla", "Frånluftssystem", "Självdrag"};
                     for (int option = 0; option < 6; ++option)
                         EXPECT_EQ(shownText(dialog, "SYSTEMVAL_1" + QString::number(option)), types[option]);
                     // The weekend's row repeats the working day's buttons, their keys too.
                     for (const QString day : {"_1", "_2"}) {
                         EXPECT_EQ(control<QAbstractButton>(dialog, "Setting" + day).text(),
                                   "Ändra &Parametrar i systemet");
                         EXPECT_EQ(control<QAbstractButton>(dialog, "SettingWindows" + day).text(),
                                   "&Fönstervädring ");
                     }
                     QStringList frames;
                     for (const QGroupBox* frame : dialog.findChildren<QGroupBox*>())
                         frames << frame->title();
                     EXPECT_TRUE(frames.contains("Typ av system"));
                     EXPECT_TRUE(frames.contains("Inomhustemperatur"));
                     EXPECT_TRUE(frames.contains("Begränsningar i Dimensionerande effekter"));
                     EXPECT_EQ(shownText(dialog, "PowerLimit_On_10"),
                               "Begränsad effekt på uppvärmningsbatteri");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_On_11"), "Begränsad effekt på kylbatteri");
                     EXPECT_EQ(shownText(dialog, "PowerLimit_On_12"), "Begränsad effekt på kylbafflar");
                 }));
}

// The project file has no place for the caps, so the window says so beside them: a project saved and opened
// again without its caps has not lost them unannounced.
TEST_F(Layout2018, TheCapsSayThatTheProjectFileDoesNotKeepThem) {
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     EXPECT_TRUE(control(dialog, "PowerLimitNote_1").isVisibleTo(&dialog));
                     EXPECT_THAT(shownText(dialog, "PowerLimitNote_1").toStdString(),
                                 testing::HasSubstr("sparas inte i projektfilen"));
                 }));
}

// "Inget Klimathållningssystem" is offered only while the setting says so, whichever type a row holds.
TEST_F(Layout2018, NoSystemIsOfferedOnlyWhileTheSettingSaysSo) {
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        project.control(Weekend).Bv_Systemval = None;
    });
    workspace.settings().ShowNoClimateSystem = false;
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     EXPECT_FALSE(isShown(dialog, "SYSTEMVAL_20"));
                     EXPECT_FALSE(isShown(dialog, "SYSTEMVAL_10"));
                 }));
}

// Both airing buttons open the one airing of both day types, weighed against the working day's lowest
// temperature. The layout waits while it is open; its OK brings the airing into the layout, and the layout's
// OK into the project. An OK with the own limit marks the project changed.
TEST_F(Layout2018, BothAiringButtonsOpenTheOneAiringAndTheLayoutWaitsForIt) {
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        project.control(Workday).setPoints.Lv_MinTillatenTemp(Day) = 20;
        project.control(Weekend).setPoints.Lv_MinTillatenTemp(Day) = 15;
    });
    in2018Layout(workspace, confirmed([](QDialog& layout) {
                     click(layout, "SettingWindows_2");
                     const QList<WindowAiringDialog*> shown = childrenOfKind<WindowAiringDialog>(&layout);
                     ASSERT_EQ(shown.size(), 1);
                     EXPECT_EQ(shown[0]->windowModality(), Qt::WindowModal);
                     type(*shown[0], "Temp0", "18");  // the low temperature, above 15 but not above 20
                     EXPECT_EQ(shownText(*shown[0], "tmode1"), Strings(1163));
                     click(*shown[0], "tmode1");  // the own limit: its OK marks the project changed
                     EXPECT_TRUE(pressOk(*shown[0]));
                 }));
    EXPECT_EQ(workspace.markedChanged.size(), 1);
    EXPECT_EQ(workspace.project().Fönsteröppningar.TempLow, 18);
    EXPECT_EQ(workspace.project().Fönsteröppningar.typ, AiringLimit::TempLow);
}

// The rows' titles and the parameters' tool tip keep their Swedish words in every language, and the titles
// stand only while the day types are apart. Pressing a type is a change, the type already chosen too.
TEST_F(Layout2018, TheRowTitlesAndTheToolTipAreSwedishAndPressingTheChosenTypeIsAChange) {
    const InEnglish english;
    workspace.change([](Project& project) { project.HVACDAY = true; });
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     ASSERT_TRUE(isShown(dialog, "DayType_0"));  // the office's day types are apart
                     EXPECT_EQ(shownText(dialog, "DayType_0"), "V\nA\nR\nD\nA\nG");
                     EXPECT_EQ(shownText(dialog, "DayType_1"), "H\nE\nL\nG");
                     EXPECT_FALSE(isShown(dialog, "ChangedValues"));
                     click(dialog, "SYSTEMVAL_11");  // constant flow, the type already chosen
                     EXPECT_TRUE(isShown(dialog, "ChangedValues"));
                     EXPECT_EQ(control(dialog, "Setting_1").toolTip(), " Ändra detaljer i CAV-system");
                     click(dialog, "SplitWorkdayAndHoloday");
                     EXPECT_FALSE(isShown(dialog, "DayType_0"));
                     EXPECT_FALSE(isShown(dialog, "DayType_1"));
                     // Nothing but the files' own list stands beside the list: no caption, no help.
                     EXPECT_FALSE(captionsIn(dialog).contains(Strings(30413)));
                     const QStringList helps = helpsIn(dialog);
                     EXPECT_FALSE(helps.contains(helpOf(ConstantAirVolume)));
                     EXPECT_FALSE(helps.contains(Strings(3379)));
                 }));
}

// The change is noted for the backup in Swedish, and the question on a system file is asked in Swedish,
// whatever the language.
TEST_F(Layout2018, OkNotesTheChangeInSwedish) {
    const InEnglish english;
    in2018Layout(workspace, confirmed([](QDialog& dialog) { type(dialog, "Temp_Lowest_Day_1", "20"); }));
    EXPECT_EQ(workspace.actions, QStringList{"Klimathållningssystem"});
    EXPECT_EQ(Strings(30414).arg("a.qhs"), "Vill du byta till system på filen a.qhs");
}

// A demand ticked again takes the temperatures that the window offers, not those its day part had. A working
// day cooled at opening is offered its lowest temperature + 1 by day, and at night what an earlier opening
// left, 0 °C before any; a day type uncooled at opening is offered its lowest + 1 in both day parts.
TEST_F(Layout2018, ACoolingDemandTickedAgainTakesTheTemperaturesTheWindowOffers) {
    const SetPoints& points = workspace.project().control(Workday).setPoints;
    const QString dayOffer = QString::number(points.Lv_MinTillatenTemp(Day) + 1);
    in2018Layout(workspace, cancelled([&](QDialog& dialog) {
                     type(dialog, "Temp_Highest_Night_1", "27");
                     click(dialog, "CoolDemand_Day_1");
                     EXPECT_FALSE(control<QWidget>(dialog, "CoolDemand_Night_1").isVisibleTo(&dialog));
                     click(dialog, "CoolDemand_Day_1");
                     EXPECT_EQ(shownText(dialog, "Temp_Highest_Day_1"), dayOffer);
                     EXPECT_EQ(shownText(dialog, "Temp_CoolSet_Day_1"), dayOffer);
                     EXPECT_EQ(shownText(dialog, "Temp_Highest_Night_1"), "0");
                     EXPECT_EQ(shownText(dialog, "Temp_CoolSet_Night_1"), "0");
                 }));
    workspace.change([](Project& project) { requireCooling(project.control(Workday), false); });
    const QString nightOffer = QString::number(points.Lv_MinTillatenTemp(Night) + 1);
    in2018Layout(workspace, cancelled([&](QDialog& dialog) {
                     click(dialog, "CoolDemand_Day_1");
                     click(dialog, "CoolDemand_Night_1");
                     EXPECT_EQ(shownText(dialog, "Temp_Highest_Day_1"), dayOffer);
                     EXPECT_EQ(shownText(dialog, "Temp_Highest_Night_1"), nightOffer);
                 }));
}

// A demand by day ticked again brings the night's demand back only as the user last left its box.
TEST_F(Layout2018, ADemandByDayTickedAgainLeavesTheNightAsTheUserLeftIt) {
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     click(dialog, "CoolDemand_Night_1");
                     click(dialog, "CoolDemand_Day_1");
                     click(dialog, "CoolDemand_Day_1");
                     EXPECT_FALSE(control<QCheckBox>(dialog, "CoolDemand_Night_1").isChecked());
                 }));
    const ClimateControl& workday = workspace.project().control(Workday);
    EXPECT_TRUE(isCoolingRequiredIn(workday.setPoints, Day));
    EXPECT_FALSE(isCoolingRequiredIn(workday.setPoints, Night));
    EXPECT_FALSE(workday.cooling.Bl_ACnight);
}

// A day type cooled by day alone opens so, and an OK without edits keeps its cooling by day.
TEST_F(Layout2018, ADayTypeCooledByDayAloneOpensSoAndKeepsItsCoolingAtOk) {
    in2018Layout(workspace, confirmed([](QDialog& dialog) { click(dialog, "CoolDemand_Night_1"); }));
    const Project before = workspace.project();
    ASSERT_TRUE(isCoolingRequiredIn(before.control(Workday).setPoints, Day));
    ASSERT_FALSE(isCoolingRequiredIn(before.control(Workday).setPoints, Night));
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_1").isChecked());
                     EXPECT_FALSE(control<QCheckBox>(dialog, "CoolDemand_Night_1").isChecked());
                 }));
    EXPECT_EQ(workspace.project().control(Workday).setPoints, before.control(Workday).setPoints);
}

// The parameters of a row take its demand by day as the demand on the highest temperature. Cooled by day
// alone, they show the chiller with its source; chilled beams need the chiller whatever the rooms ask for, so
// without a demand by day the cooling frame is hidden and their OK still keeps the chiller on.
TEST_F(Layout2018, TheParametersFollowTheRowsDemandByDayAndChilledBeamsKeepTheirChiller) {
    const struct {
        SystemType system;
        const char* unticked;
        bool cooledByDay;
    } cases[] = {{ConstantAirVolume, "CoolDemand_Night_1", true},
                 {WaterBorneCooling, "CoolDemand_Day_1", false}};
    for (const auto& [system, unticked, cooledByDay] : cases) {
        SCOPED_TRACE(unticked);
        useSystem(workspace, system);
        in2018Layout(workspace, confirmed([&](QDialog& layout) {
                         click(layout, unticked);
                         click(layout, "Setting_1");
                         const QList<VentilationDialog*> shown = childrenOfKind<VentilationDialog>(&layout);
                         ASSERT_EQ(shown.size(), 1);
                         QPointer<VentilationDialog> parameters = shown[0];
                         EXPECT_EQ(isShown(*parameters, "kylmaskin0"), cooledByDay);
                         EXPECT_EQ(isShown(*parameters, "Auto_flow"), cooledByDay);
                         EXPECT_EQ(
                             isShown(*parameters, "AC") && control<QCheckBox>(*parameters, "AC").isChecked(),
                             system == ConstantAirVolume);
                         EXPECT_TRUE(pressOk(*parameters));
                         ASSERT_TRUE(parameters);
                         EXPECT_TRUE(parameters->draft().control(Workday).cooling.Bl_AC);
                     }));
        const ClimateControl& after = workspace.project().control(Workday);
        ASSERT_EQ(isCoolingRequiredIn(after.setPoints, Day), cooledByDay);
        ASSERT_FALSE(isCoolingRequiredIn(after.setPoints, Night));
        EXPECT_TRUE(after.cooling.Bl_AC);
    }
}

// A day type whose set-point is not given is cooled where its highest temperature is a limit, as the year
// sees it, and opens so.
TEST_F(Layout2018, ADayTypeWithoutASetPointOpensCooledAndKeepsItsCoolingAtOk) {
    workspace.change([](Project& project) {
        SetPoints& points = project.control(Workday).setPoints;
        points.Lv_MaxTillatenTemp.fill(26);
        points.Lv_BörTemp.fill(notSet);
        project.control(Workday).cooling.Bl_AC = project.control(Workday).cooling.Bl_ACnight = true;
    });
    const ClimateControl before = workspace.project().control(Workday);
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_1").isChecked());
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Night_1").isChecked());
                     EXPECT_EQ(control<QLineEdit>(dialog, "Temp_Highest_Night_1").text(), "26");
                     // The set-point that the layout's own control asks for.
                     type(dialog, "Temp_CoolSet_Day_1", "24");
                     type(dialog, "Temp_CoolSet_Night_1", "25");
                 }));
    const ClimateControl& after = workspace.project().control(Workday);
    EXPECT_EQ(after.setPoints.Lv_BörTemp(Night), 25);
    EXPECT_EQ(after.setPoints.Lv_MaxTillatenTemp, before.setPoints.Lv_MaxTillatenTemp);
    EXPECT_TRUE(after.cooling.Bl_ACnight);
}

// The boxes take any number; 999 as the highest at night is no limit there, and the day keeps its cooling.
TEST_F(Layout2018, A999TypedAsTheHighestAtNightIsNoLimitThereAlone) {
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     type(dialog, "Temp_Highest_Night_1", "999");
                     EXPECT_FALSE(control<QCheckBox>(dialog, "CoolDemand_Night_1").isChecked());
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_1").isChecked());
                     type(dialog, "Temp_Lowest_Night_1", "-30");
                 }));
    const SetPoints& points = workspace.project().control(Workday).setPoints;
    EXPECT_EQ(points.Lv_MaxTillatenTemp(Night), 999);
    EXPECT_EQ(points.Lv_MinTillatenTemp(Night), -30);
    EXPECT_TRUE(isCoolingRequiredIn(points, Day));
}

// Each system type and row explains itself in a tip, and the choice of no system stands only where the
// settings offer it.
TEST_F(Layout2018, TipsExplainTypesAndRowsAndNoSystemIsOfferedOnlyByTheSettings) {
    workspace.settings().ShowNoClimateSystem = false;
    workspace.change([](Project& project) { project.control(Weekend).Bv_Systemval = None; });
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     EXPECT_EQ(control<QRadioButton>(dialog, "SYSTEMVAL_10").toolTip(), Strings(3374));
                     EXPECT_TRUE(control<QRadioButton>(dialog, "SYSTEMVAL_21")
                                     .toolTip()
                                     .startsWith(Strings(3375) + "\n Väljs Behovsstyrd temperatur"));
                     EXPECT_EQ(control<QRadioButton>(dialog, "SYSTEMVAL_22").toolTip(), Strings(3376));
                     for (const char* name : {"SettingWindows_1", "SettingWindows_2"})
                         EXPECT_EQ(control<QPushButton>(dialog, name).toolTip(), Strings(3379)) << name;
                     QStringList tips;
                     for (const QLabel* label : dialog.findChildren<QLabel*>()) tips << label->toolTip();
                     for (int tip : {3145, 3146, 3380}) EXPECT_EQ(tips.count(Strings(tip)), 2) << tip;
                     EXPECT_FALSE(isShown(dialog, "SYSTEMVAL_10"));
                     EXPECT_FALSE(isShown(dialog, "SYSTEMVAL_20"));
                 }));
}

// The nights take what the window offers them, 0 °C at a first opening of a day type cooled at opening, and
// are given their temperatures before the OK.
TEST_F(Layout2018, AVariableFlowCoolsTheNightsOfBothDayTypes) {
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     click(dialog, "CoolDemand_Night_1");
                     click(dialog, "CoolDemand_Night_2");
                     click(dialog, "SYSTEMVAL_22");
                     for (const char* box : {"Temp_Highest_Night_1", "Temp_CoolSet_Night_1",
                                             "Temp_Highest_Night_2", "Temp_CoolSet_Night_2"}) {
                         EXPECT_EQ(shownText(dialog, box), "0") << box;
                         type(dialog, box, "26");
                     }
                 }));
    for (DayType dayType : dayTypes) {
        EXPECT_TRUE(isCoolingRequiredIn(workspace.project().control(dayType).setPoints, Night));
        EXPECT_TRUE(workspace.project().control(dayType).cooling.Bl_ACnight);
    }
}

// Each type decides the demand by day as it is chosen and leaves the rest of the system as it was: natural
// draught on its way to a variable flow takes neither the hygiene flows nor the fans' losses with it.
TEST_F(Layout2018, TheChosenTypeDecidesTheDemandByDayAndLeavesTheRestOfTheSystem) {
    const ClimateControl before = workspace.project().control(Workday);
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     const auto& demand = control<QCheckBox>(dialog, "CoolDemand_Day_1");
                     const std::tuple<const char*, bool, bool> cases[] = {
                         {"SYSTEMVAL_14", false, false},  // exhaust air: off and greyed
                         {"SYSTEMVAL_15", false, false},  // natural draught
                         {"SYSTEMVAL_11", false, true},   // constant flow: free again, and still off
                         {"SYSTEMVAL_13", true, true},    // chilled beams: on, and free
                         {"SYSTEMVAL_12", true, true},    // variable flow
                     };
                     for (const auto& [option, on, free] : cases) {
                         click(dialog, option);
                         EXPECT_EQ(demand.isChecked(), on) << option;
                         EXPECT_EQ(demand.isEnabled(), free) << option;
                     }
                     click(dialog, "CoolDemand_Day_1");
                 }));
    const ClimateControl& after = workspace.project().control(Workday);
    EXPECT_EQ(after.Bv_Systemval, VariableAirVolume);
    EXPECT_FALSE(isCoolingRequired(after.setPoints));
    EXPECT_EQ(after.flows.Bv_HygienFlow, before.flows.Bv_HygienFlow);
    EXPECT_EQ(after.fans.Bv_Details, before.fans.Bv_Details);
    EXPECT_EQ(after.recovery.Bv_Verkningsgrad, before.recovery.Bv_Verkningsgrad);
    // A variable flow without a highest temperature is never cooled.
    ASSERT_NE(workspace.run(), nullptr);
    EXPECT_EQ(workspace.run()->day(Workday).RunResult[Term::CoolMachEl].Ene(Day), 0);
}

// Chilled beams offer no constant flow stopped by day; taken along from the constant flow, unseen, it would
// leave their rooms without the day's hygiene air.
TEST_F(Layout2018, ATypeChosenDropsTheChoicesThatItDoesNotOffer) {
    workspace.change([](Project& project) { project.control(Workday).fans.Bl_CavChoice = true; });
    in2018Layout(workspace, confirmed([](QDialog& dialog) { click(dialog, "SYSTEMVAL_13"); }));
    const ClimateControl& after = workspace.project().control(Workday);
    ASSERT_EQ(after.Bv_Systemval, WaterBorneCooling);
    EXPECT_FALSE(after.fans.Bl_CavChoice);
    ASSERT_NE(workspace.run(), nullptr);
    EXPECT_FLOAT_EQ(workspace.run()->day(Workday).system.Lv_ClassAirFlow(Day, 0),
                    after.flows.Bv_HygienFlow(Day));
}

// A night demand belongs to a demand by day: the working day, which has none, keeps none. The window still
// shows the working day's night boxes that the variable flow's night demand brings, without their captions.
TEST_F(Layout2018, AVariableFlowOnTheWeekendCoolsItsDayAndNightAndLeavesTheWorkingDaysDemandAsItWas) {
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        for (DayType dayType : dayTypes) requireCooling(draft.control(dayType), false);
    });
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     click(dialog, "SYSTEMVAL_22");
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_2").isChecked());
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_2").isEnabled());
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Night_2").isChecked());
                     EXPECT_FALSE(control<QCheckBox>(dialog, "CoolDemand_Day_1").isChecked());
                     EXPECT_TRUE(control<QCheckBox>(dialog, "CoolDemand_Day_1").isEnabled());
                     const std::pair<const char*, bool> shown[] = {
                         {"Temp_Highest_Night_1", true}, {"Temp_CoolSet_Night_1", true},
                         {"Temp_Highest_Day_1", false},  {"Temp_CoolSet_Day_1", false},
                         {"CoolDemand_Night_1", false},  {"Temp_Lowest_Night_1", true},
                     };
                     for (const auto& [box, visible] : shown) EXPECT_EQ(isShown(dialog, box), visible) << box;
                 }));
    const ClimateControl& workday = workspace.project().control(Workday);
    const ClimateControl& weekend = workspace.project().control(Weekend);
    for (const ClimateControl* each : {&workday, &weekend})
        EXPECT_TRUE(each->cooling.Bl_AC && each->cooling.Bl_ACnight);
    EXPECT_FALSE(isCoolingRequiredIn(workday.setPoints, Day) ||
                 isCoolingRequiredIn(workday.setPoints, Night));
    EXPECT_TRUE(isCoolingRequiredIn(weekend.setPoints, Day) && isCoolingRequiredIn(weekend.setPoints, Night));
}

// 10 kW over the office's 600 m² is 16.7 W/m²: the battery gives no more, and the rooms fall short of their
// lowest temperature on the coldest days.
TEST_F(Layout2018, AHeatingCoilLimitCapsTheBatteryInTheRun) {
    ASSERT_FLOAT_EQ(workspace.project().building.Bv_Totalyta, 600);
    const auto& before = workspace.run()->day(Workday).RunResult;
    ASSERT_GT(before[Term::HeatBatt].Eff(Day), 16.7F);
    const float reheating = before[Term::SecHeat].Ene(Day);
    const float batteryYear = before[Term::HeatBatt].Ene(Day);
    in2018Layout(workspace, confirmed([](QDialog& dialog) {
                     click(dialog, "PowerLimit_1");
                     click(dialog, "PowerLimit_On_10");
                     type(dialog, "PowerLimit_Value_10", "10");
                 }));
    const PowerLimits& limits = workspace.project().control(Workday).powerLimits;
    EXPECT_TRUE(limits.inUse && limits.Bv_PowerLimitOn(Coil::Heating));
    EXPECT_EQ(limits.Bv_PowerLimitValue(Coil::Heating), 10);
    const ::Run& run = *workspace.run();
    const auto& after = run.day(Workday).RunResult;
    for (DayPart part : dayParts) EXPECT_LE(after[Term::HeatBatt].Eff(part), 16.67F);
    // What the battery cannot give, the radiators do: they warm the colder supply air in the rooms.
    EXPECT_GT(after[Term::SecHeat].Ene(Day), reheating);
    EXPECT_NEAR(after[Term::SecHeat].Ene(Day) - reheating, batteryYear - after[Term::HeatBatt].Ene(Day),
                0.05 * (batteryYear - after[Term::HeatBatt].Ene(Day)));
    EXPECT_LT(after[Term::HeatBatt].Ene(Day), batteryYear);
}

}  // namespace

GALLERY_WINDOW(ClimateControl2018, [&] {
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Weekend).powerLimits.inUse = true;
        draft.control(Weekend).powerLimits.Bv_PowerLimitOn(Coil::Cooling) = true;
        draft.control(Weekend).powerLimits.Bv_PowerLimitValue(Coil::Cooling) = 12.5F;
    });
    return new ClimateControl2018Dialog(workspace, draftOf(workspace.project()), nullptr);
}())
GALLERY_WINDOW(ClimateControl2018Changed, [&] {
    useSystem(workspace, ConstantAirVolume);
    auto* dialog = new ClimateControl2018Dialog(workspace, draftOf(workspace.project()), nullptr);
    type(*dialog, "Temp_Lowest_Day_1", "20");
    return dialog;
}())
GALLERY_WINDOW(ClimateControl2018Single, [&] {
    useSystem(workspace, ExhaustAir, [](ClimateControlDraft& draft) { splitDayTypes(draft, false); });
    return new ClimateControl2018Dialog(workspace, draftOf(workspace.project()), nullptr);
}())

namespace {

/// A folder of climate-control systems with one file of a VAV system and one that is not a system file.
class SystemFiles : public Layout2018 {
protected:
    void SetUp() override {
        Layout2018::SetUp();
        Project vav = workspace.project();
        ClimateControlDraft draft = draftOf(vav);
        selectSystemType(draft.control(Workday), VariableAirVolume);
        commitDraft(draft, vav);
        ASSERT_TRUE(folder.isValid());
        writeFile(folder.filePath("vav.qhs"), dialogSystemFileOf(vav, "vav"));
        writeFile(folder.filePath("menu.qhs"), systemFileOf(vav));
        writeFile(folder.filePath("broken.qhs"), "not a system");
        for (ClimateControl& control : draft.control) requireCooling(control, false);
        commitDraft(draft, vav);
        ASSERT_EQ(vav.control(Workday).setPoints.Lv_MaxTillatenTemp(Day), noUpperLimit);
        writeFile(folder.filePath("uncooled.qhs"), dialogSystemFileOf(vav, "uncooled"));
        workspace.settings().folders(FileKind::ClimateControl).Dir = folder.path();
    }

    /// Picks a file from the list and says yes to the change, and to the report of a failure if one comes.
    static void activate(QDialog& dialog, const QString& name, bool fails = false) {
        User user;
        user.answers("Ja");
        if (fails) user.acknowledges();
        auto& list = control<QListWidget>(dialog, "SystemFromFile");
        QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        emit list.itemClicked(item);
        messages = user.messages;
    }

    /// Opens the first layout, the one that lists the folder's system files, and takes the step in it.
    void inFirstLayout(const Step& step) {
        workspace.settings().ClimateSystemForm = 0;
        User user;
        user.inDialog(step);
        editClimateControl(user, workspace);
    }

    QTemporaryDir folder;
    static inline QStringList messages;
};

// The layout of 2018 neither shows nor fills a list of the folder's systems.
TEST_F(SystemFiles, TheLayoutOf2018ListsNone) {
    in2018Layout(workspace, cancelled([](QDialog& dialog) {
                     EXPECT_EQ(dialog.findChild<QListWidget*>("SystemFromFile"), nullptr);
                     for (const QListWidget* list : dialog.findChildren<QListWidget*>())
                         EXPECT_TRUE(list->findItems("vav.qhs", Qt::MatchExactly).isEmpty());
                 }));
}

TEST_F(SystemFiles, ASystemFileIsReadIntoTheDraftAndOnlyOkAppliesIt) {
    const Project before = workspace.project();
    inFirstLayout(cancelled([](QDialog& dialog) {
        activate(dialog, "vav.qhs");
        EXPECT_TRUE(control<QRadioButton>(dialog, "SYSTEMVAL2").isChecked());
    }));
    EXPECT_EQ(workspace.project(), before);
    inFirstLayout(confirmed([](QDialog& dialog) { activate(dialog, "vav.qhs"); }));
    EXPECT_EQ(workspace.project().control(Workday).Bv_Systemval, VariableAirVolume);
}

// Enter on the file that is current offers its system, as a click on it does.
TEST_F(SystemFiles, EnterOnTheCurrentFileOffersItsSystem) {
    inFirstLayout(cancelled([](QDialog& dialog) {
        User user;
        user.answers("Nej");
        auto& list = control<QListWidget>(dialog, "SystemFromFile");
        list.setCurrentItem(list.findItems("vav.qhs", Qt::MatchExactly).value(0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &enter);
        EXPECT_EQ(user.messages, QStringList{Strings(30414).arg("vav.qhs")});
    }));
}

// A variable flow without a highest temperature by day has nothing to cool to: it comes as a constant flow,
// still without one.
TEST_F(SystemFiles, AVariableFlowWithoutAHighestTemperatureComesAsAConstantFlow) {
    inFirstLayout(confirmed([](QDialog& dialog) { activate(dialog, "uncooled.qhs"); }));
    const ClimateControl& control = workspace.project().control(Workday);
    EXPECT_EQ(control.Bv_Systemval, ConstantAirVolume);
    EXPECT_EQ(control.setPoints.Lv_MaxTillatenTemp(Day), noUpperLimit);
}

// The first layout fetches systems too. Without a system and without a cooling power it says so, and with a
// highest temperature the cooling power becomes 100 W/m², as it says.
TEST_F(SystemFiles, TheFirstLayoutFetchesASystemAndTellsWhatItLacks) {
    workspace.change([](Project& project) {
        for (ClimateControl& control : project.control) control.cooling.Bv_KomCool = 0;
    });
    Project none = workspace.project();
    ClimateControlDraft draft = draftOf(none);
    selectSystemType(draft.control(Workday), None);
    requireCooling(draft.control(Workday), true);
    splitDayTypes(draft, false);
    commitDraft(draft, none);
    writeFile(folder.filePath("none.qhs"), dialogSystemFileOf(none, "none"));

    User user;
    user.inDialog(confirmed([](QDialog& dialog) {
        EXPECT_TRUE(isShown(dialog, "WorkMode"));
        User told;
        told.answers("Ja").acknowledges().acknowledges();
        auto& list = control<QListWidget>(dialog, "SystemFromFile");
        emit list.itemClicked(list.findItems("none.qhs", Qt::MatchExactly).value(0));
        EXPECT_EQ(told.messages.value(1), Strings(3381));
        EXPECT_EQ(told.messages.value(2), Strings(3134) + "\n" + Strings(3135));
        EXPECT_FALSE(isShown(dialog, "WorkMode"));
        EXPECT_EQ(control<QLineEdit>(dialog, "komcool0").text(), "100") << "the hidden box of the power";
    }));
    editClimateControl(user, workspace);
    const ClimateControl& control = workspace.project().control(Workday);
    EXPECT_EQ(control.Bv_Systemval, None);
    EXPECT_EQ(control.cooling.Bv_KomCool, 100);

    // Without a highest temperature the two cooling system types are not offered again while the window is
    // open.
    user.inDialog(confirmed([](QDialog& dialog) {
        EXPECT_TRUE(::control(dialog, "SYSTEMVAL2").isEnabled());
        activate(dialog, "uncooled.qhs");
        for (const char* cooling : {"SYSTEMVAL2", "SYSTEMVAL3", "hlp2", "hlp3"})
            EXPECT_FALSE(::control(dialog, cooling).isEnabled()) << cooling;
        EXPECT_TRUE(::control(dialog, "hlp1").isEnabled());
        EXPECT_TRUE(::control(dialog, "SYSTEMVAL4").isEnabled());
    }));
    editClimateControl(user, workspace);
    EXPECT_EQ(workspace.project().control(Workday).Bv_Systemval, ConstantAirVolume);
}

// A system saved from the first layout is named by the path it was saved under, and the list shows it at
// once.
TEST_F(SystemFiles, TheFirstLayoutListsASavedSystemAtOnce) {
    const QString path = folder.filePath("saved.qhs");
    User user;
    user.inDialog(cancelled([&](QDialog& dialog) {
        auto& list = control<QListWidget>(dialog, "SystemFromFile");
        EXPECT_TRUE(list.findItems("saved.qhs", Qt::MatchExactly).isEmpty());
        User saving;
        saving.picksFile(path);
        click(dialog, "Adm0");
        EXPECT_EQ(list.findItems("saved.qhs", Qt::MatchExactly).size(), 1);
    }));
    editClimateControl(user, workspace);
    BinaryReader file(readFile(path));
    QString name;
    file(name);
    EXPECT_EQ(name, QDir::toNativeSeparators(path));
}

// The window's file dialogs start in the folder of climate-control systems and offer its own filters; the
// projects' folder stays where it was.
TEST_F(SystemFiles, TheFileDialogsStartAmongTheSystemsAndLeaveTheProjectsFolder) {
    const QString projects = workspace.settings().folders(FileKind::Project).Dir;
    QTemporaryDir elsewhere;
    QStringList startedIn, filters;
    const auto picks = [&](const QString& path) {
        return [&, path](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            startedIn << files.directory().absolutePath();
            filters << files.nameFilters();
            control<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        };
    };
    User user;
    user.inDialog(cancelled([&](QDialog& dialog) {
        User saving;
        saving.inDialog(picks(elsewhere.filePath("saved.qhs")));
        click(dialog, "Adm0");
        User fetching;
        fetching.inDialog(picks(folder.filePath("vav.qhs")));
        click(dialog, "Adm1");
    }));
    editClimateControl(user, workspace);
    // Saving elsewhere leaves the folder of the systems, which the list shows, where it was.
    EXPECT_EQ(startedIn,
              (QStringList{QDir(folder.path()).absolutePath(), QDir(folder.path()).absolutePath()}));
    EXPECT_EQ(workspace.settings().folders(FileKind::ClimateControl).Dir, folder.path());
    EXPECT_EQ(filters.value(0), "klimathållningssystem (*.qhs)");
    EXPECT_EQ(filters.value(1), "Alla filer (*)");
    EXPECT_EQ(workspace.settings().folders(FileKind::Project).Dir, projects);
}

TEST_F(SystemFiles, AnyFileChosenIsReadAsASystemAndASaveThatFailsIsTold) {
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("vav.txt"), readFile(folder.filePath("vav.qhs")));
    const QString locked = elsewhere.filePath("locked.qhs");
    writeFile(locked, "old");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto picks = [](const QString& path) {
        return [path](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).setOption(QFileDialog::DontConfirmOverwrite);
            control<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        };
    };
    QStringList fetchTold, saveTold;
    QList<QMessageBox::Icon> saveSigns;
    User user;
    user.inDialog(cancelled([&](QDialog& dialog) {
        User fetching;
        fetching.inDialog(picks(elsewhere.filePath("vav.txt")));
        click(dialog, "Adm1");
        fetchTold = fetching.messages;
        EXPECT_TRUE(control<QRadioButton>(dialog, "SYSTEMVAL2").isChecked());
        User saving;
        saving.inDialog(picks(locked)).acknowledges();
        click(dialog, "Adm0");
        saveTold = saving.messages;
        saveSigns = saving.icons;
    }));
    editClimateControl(user, workspace);
    EXPECT_TRUE(fetchTold.isEmpty());
    ASSERT_EQ(saveTold.size(), 1);
    EXPECT_TRUE(saveTold[0].startsWith(Strings(14041))) << saveTold[0].toStdString();  // Failed to save
    EXPECT_EQ(saveSigns, QList{QMessageBox::NoIcon}) << "the failure is a plain box, its reason added";
    EXPECT_EQ(readFile(locked), "old");
}

TEST_F(SystemFiles, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    const Project before = workspace.project();
    inFirstLayout(confirmed([](QDialog& dialog) {
        activate(dialog, "broken.qhs", true);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith(Strings(14043)));
        // A system saved from the main window's menu is refused, and the message says why.
        activate(dialog, "menu.qhs", true);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].endsWith(Strings(30580)));
    }));
    EXPECT_EQ(workspace.project().control(Workday), before.control(Workday));
}

}  // namespace
