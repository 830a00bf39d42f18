#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include "core/settings/program_settings.h"
#include "printing/loads/internal_loads_table.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "through_dialog.h"
#include "ui/kit/swatch.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/internal/local_cooling_dialog.h"
#include "ui/loads/internal/schedule_list_dialog.h"

namespace {

using enum DayType;
using enum LoadKind;
using enum Season;

constexpr DayPart day = DayPart::Day;

/// 1000 m² with 5 W/m² from persons, in `rooms` equal room types.
LoadsDraft plainLoads(int rooms = 1) {
    LoadsDraft draft{.floorArea = 1000};
    RoomType room{.Lv_diff_area = 100.0f / static_cast<float>(rooms)};
    for (DayType dayType : dayTypes) room.load(dayType, Persons).Lv_Load.fill(5);
    draft.loads.roomTypes.assign(rooms, room);
    draft.loads.Lv_PersonVärmeValue = 100;
    return draft;
}

/// A project of 1000 m² with the loads above.
Project plainProject() {
    Project project;
    project.building.Bv_Totalyta = 1000;
    project.loads = plainLoads().loads;
    return project;
}

/// The loads the project opens with, and the working day's summer lighting factor that the next OK keeps.
std::pair<InternalLoads, float> openedAndKept(const Project& project, LoadValues RoomLoad::*factors) {
    const LoadsDraft draft = loadsDraftOf(project);
    return {draft.loads, (reconciled(draft).loads.roomType(1).load(Workday, Lighting).*factors)(day, Summer)};
}

struct InternalLoadsWindow : testing::Test {
    TestWorkspace workspace;
    User user;
};

}  // namespace

TEST_F(InternalLoadsWindow, TheKeyboardConvertsPersonsOfBothDayTypesAndTheirSchedules) {
    LoadsDraft loads = plainLoads();
    loads.loads.USERDAY = true;
    loads.schedules.Tilldela_PShema({Weekend, ScheduleKind::Persons}, dayAndNightLevels(2, 0));
    followSchedules(loads);
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(kind, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&control(dialog, "PersonAntal"), &space);
    }
    EXPECT_EQ(shownText(dialog, "load20"), "50");
    EXPECT_EQ(control(dialog, "load20").palette().color(QPalette::Base), QColor(0, 0, 128));  // counted
    click(dialog, "WorkingDay_Weekend1");
    EXPECT_EQ(shownText(dialog, "load20"), "20");
    click(dialog, "PersonAntal");
    EXPECT_EQ(shownText(dialog, "load20"), "2");
}

// Several room types: each zone's persons follow its own area. A room type without area keeps its numbers
// when the persons are given in W/m² again; without a heat per person nothing is converted.
TEST(LoadsDraft, PersonsPerZoneFollowTheZonesAreaAndAZoneWithoutAreaKeepsItsNumbers) {
    LoadsDraft loads = plainLoads(3);
    loads.loads.roomType(1).Lv_diff_area = 20;
    loads.loads.roomType(2).Lv_diff_area = 80;
    loads.loads.roomType(3).Lv_diff_area = 0;
    loads.loads.roomType(1).load(Workday, Persons).Lv_Load.fill(10);
    setPersonCount(loads, true);
    const auto persons = [&](int room) {
        return loads.loads.roomType(room).day(Workday).persons(day, Summer);
    };
    EXPECT_FLOAT_EQ(persons(1), 20);  // 10 W/m² × 200 m² / 100 W
    EXPECT_FLOAT_EQ(persons(2), 40);  // 5 W/m² × 800 m² / 100 W
    EXPECT_FLOAT_EQ(persons(3), 0);
    loads.loads.roomType(3).day(Workday).persons.fill(7);
    setPersonCount(loads, false);
    EXPECT_FLOAT_EQ(loads.loads.roomType(1).load(Workday, Persons).Lv_Load(day, Summer), 10);
    EXPECT_FLOAT_EQ(loads.loads.roomType(3).load(Workday, Persons).Lv_Load(day, Summer), 7);

    loads.loads.Lv_PersonVärmeValue = 0;
    EXPECT_THROW(setPersonCount(loads, true), Error);
    EXPECT_FALSE(loads.loads.Lv_PersonAntal);
}

TEST_F(InternalLoadsWindow, TheWeekendStartsAsTheWorkingDayInEveryRoomTypeAndJoinedLosesItsLoads) {
    LoadsDraft loads = plainLoads(2);
    loads.loads.roomType(2).load(Workday, Machines).Lv_Load.fill(7);
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting, Summer, 2}, dayAndNightLevels(3, 1));
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    click(dialog, "TWOZONE0");
    const RoomType& second = dialog.draft().loads.roomType(2);
    EXPECT_EQ(second.load(Weekend, Machines).Lv_Load(day, Winter), 7);
    EXPECT_EQ(second.load(Weekend, Lighting).Lv_Load(day, Winter), 3);
    loads = dialog.draft();
    loads.loads.roomType(2).load(Weekend, Machines).Lv_SamEne.fill(0.5F);
    loads.loads.roomType(2).load(Weekend, Machines).LI_Different_in_Year = true;
    InternalLoadsDialog split(loads, workspace, nullptr);
    click(split, "TWOZONE0");
    EXPECT_EQ(split.draft().schedules.L_Antal(Weekend), 0);
    // Joined again, the weekend loses its loads and keeps its factors and the seasons' split.
    const RoomLoad& machines = split.draft().loads.roomType(2).load(Weekend, Machines);
    EXPECT_EQ(machines.Lv_Load(day, Winter), 0);
    EXPECT_EQ(machines.Lv_SamEne(day, Winter), 0.5F);
    EXPECT_TRUE(machines.LI_Different_in_Year);
}

// The copy to the other day type: a season with a schedule hands over the schedule alone, and the target
// keeps its values beneath it; a season without takes the values and factors and loses its own schedule. The
// local cooling is not among what is copied.
TEST(CopyBetweenDayTypes, ASeasonWithAScheduleHandsOverTheScheduleAloneAndTheLocalCoolingStays) {
    LoadsDraft loads = plainLoads();
    loads.loads.USERDAY = true;
    RoomType& room = loads.loads.roomType(1);
    room.load(Workday, Lighting).Lv_Load.fill(8);
    room.load(Workday, Lighting).Lv_SamEne.fill(0.5F);
    room.load(Weekend, Lighting).Lv_Load.fill(2);
    room.day(Weekend).localCooling.electricPower.fill(4);
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting, Summer, 1}, dayAndNightLevels(3, 1));
    loads.schedules.Tilldela_PShema({Weekend, ScheduleKind::Lighting, Winter, 1}, dayAndNightLevels(6, 6));
    TillDela(loads, 1, Workday, Weekend);
    const RoomLoad& lighting = loads.loads.roomType(1).load(Weekend, Lighting);
    EXPECT_TRUE(loads.schedules.ExistShema({Weekend, ScheduleKind::Lighting, Summer, 1}));
    EXPECT_EQ(lighting.Lv_Load(day, Summer), 2);  // its own, under the schedule
    EXPECT_FALSE(loads.schedules.ExistShema({Weekend, ScheduleKind::Lighting, Winter, 1}));
    EXPECT_EQ(lighting.Lv_Load(day, Winter), 8);
    EXPECT_EQ(lighting.Lv_SamEne(day, Winter), 0.5F);
    EXPECT_EQ(loads.loads.roomType(1).day(Weekend).localCooling.electricPower(day, Winter), 4);
}

// "*" is no name, and the day types are offered only while they are apart.
TEST_F(InternalLoadsWindow, AStarIsNoNameAndTheDayTypesShowOnlyWhileApart) {
    LoadsDraft loads = plainLoads();
    loads.loads.roomType(1).Ps_Typename = "Kontor";
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    type(dialog, "typnamn", "*");
    EXPECT_EQ(dialog.draft().loads.roomType(1).Ps_Typename, "Kontor");
    EXPECT_FALSE(control(dialog, "WorkingDay_Weekend0").isVisible());
    click(dialog, "TWOZONE0");
    EXPECT_TRUE(control(dialog, "WorkingDay_Weekend0").isVisible());
}

TEST_F(InternalLoadsWindow, RemoveTakesTheLastRoomTypeAndAddBringsItBackWithItsSchedules) {
    LoadsDraft loads = plainLoads(3);
    const ScheduleKey second{Workday, ScheduleKind::Lighting, Summer, 2},
        third{Workday, ScheduleKind::Lighting, Summer, 3};
    loads.schedules.Tilldela_PShema(second, dayAndNightLevels(1, 0));
    loads.schedules.Tilldela_PShema(third, dayAndNightLevels(2, 0));
    loads.schedules.Tilldela_PShema({}, {});
    loads.loads.roomType(3).Ps_Typename = "Lager";
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    click(dialog, "New_rt1");
    EXPECT_EQ(dialog.draft().loads.Ll_Max_rumstyper(), 2);
    EXPECT_EQ(shownText(dialog, "load10"), "1");
    EXPECT_FALSE(dialog.draft().schedules.ExistShema(third));
    EXPECT_TRUE(dialog.draft().schedules.ExistShema({})) << "the fan's";
    click(dialog, "New_rt0");
    EXPECT_EQ(shownText(dialog, "load10"), "2");
    EXPECT_EQ(shownText(dialog, "typnamn"), "Lager");
    EXPECT_TRUE(dialog.draft().schedules.ExistShema(third));
}

// Dividing the building names both room types anew and keeps the first on screen; the second has no loads
// and the factors 1 on the day type shown, and the shares stay as they were.
TEST_F(InternalLoadsWindow, DividingTheBuildingNamesBothRoomTypesAnewAndShowsTheFirst) {
    LoadsDraft loads = plainLoads();
    loads.loads.Bv_A_Sam = true;
    loads.loads.roomType(1).Ps_Typename = "Kontor";
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    click(dialog, "simple0");
    const InternalLoads& divided = dialog.draft().loads;
    ASSERT_EQ(divided.Ll_Max_rumstyper(), 2);
    EXPECT_EQ(divided.roomType(1).Ps_Typename, "Ny rumstyp");
    EXPECT_EQ(divided.roomType(2).Ps_Typename, "Ny rumstyp");
    EXPECT_EQ(shownText(dialog, "Rumstypsnr"), "1");
    EXPECT_EQ(shownText(dialog, "load20"), "5");
    EXPECT_EQ(divided.roomType(1).Lv_diff_area, 100);
    EXPECT_EQ(divided.roomType(2).Lv_diff_area, 0);
    EXPECT_EQ(divided.roomType(2).load(Workday, Persons).Lv_Load(day, Summer), 0);
    EXPECT_EQ(divided.roomType(2).load(Workday, Machines).Lv_SamEff(day, Winter), 1);
}

// A share typed in m² is kept to the hundredth of a m² when the unit is switched: 333.7 m² of 1000 m² stay
// 33.37 %, where cutting the area to whole m² on the way would leave 33.3 %.
TEST_F(InternalLoadsWindow, SwitchingTheAreaUnitKeepsTheShareTyped) {
    InternalLoadsDialog dialog(plainLoads(2), workspace, nullptr);
    dialog.show();
    type(dialog, "Aktyta", "25");
    EXPECT_FLOAT_EQ(dialog.draft().loads.roomType(1).Lv_diff_area, 25);
    click(dialog, "meas1");
    EXPECT_EQ(shownText(dialog, "Aktyta"), "250");
    type(dialog, "Aktyta", "333,7");
    EXPECT_FLOAT_EQ(dialog.draft().loads.roomType(1).Lv_diff_area, 33.37f);
    click(dialog, "meas0");
    EXPECT_EQ(shownText(dialog, "Aktyta"), "33,37");
    click(dialog, "meas1");
    EXPECT_EQ(shownText(dialog, "Aktyta"), "333,7");
    EXPECT_FLOAT_EQ(dialog.draft().loads.roomType(1).Lv_diff_area, 33.37f);
}

// The local cooling box holds at OK as it is shown, without the unit's own window: cleared, the unit and its
// values go; the other way the unit would go on counting behind a cleared box.
TEST_F(InternalLoadsWindow, TheLocalCoolingBoxHoldsAtOkAsItIsShown) {
    LoadsDraft loads = plainLoads();
    RoomType& room = loads.loads.roomType(1);
    room.Ll_CoolDisp.Present = true;
    room.day(Workday).localCooling.electricPower.fill(4);
    room.day(Workday).localCooling.coolingPower.fill(6);
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(control(dialog, "CoolDisp2").isVisible()) << "Ändra";
    click(dialog, "CoolDisp1");
    EXPECT_FALSE(control(dialog, "CoolDisp2").isVisible());
    ASSERT_TRUE(pressOk(dialog));
    const RoomType& kept = dialog.draft().loads.roomType(1);
    EXPECT_FALSE(kept.Ll_CoolDisp.Present);
    EXPECT_EQ(kept.day(Workday).localCooling.electricPower(day, Summer), 0);
    EXPECT_EQ(kept.day(Workday).localCooling.coolingPower(DayPart::Night, Winter), 0);
}

// The schedule editor counts the schedules of the day type that the open window holds: after one of two is
// removed there it says 1, where the project's set would still say 2.
TEST_F(InternalLoadsWindow, TheScheduleEditorCountsTheSchedulesTheWindowHolds) {
    LoadsDraft loads = plainLoads();
    loads.schedules.Tilldela_PShema({.kind = ScheduleKind::Lighting, .roomType = 1}, dayAndNightLevels(4, 1));
    loads.schedules.Tilldela_PShema({.kind = ScheduleKind::Persons, .roomType = 1}, dayAndNightLevels(4, 1));
    workspace.change([&](Project& project) { project.schedules = loads.schedules; });
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    user.answers("Ja");
    click(dialog, "DelSh21");
    QString count;
    user.inDialog(cancelled([&](QDialog& editor) { count = shownText(editor, "Nrl"); }));
    click(dialog, "EditSh11");
    EXPECT_EQ(count, "1");
}

TEST_F(InternalLoadsWindow, ARoomTypeBeyondAllThoseUsedStartsWithoutLoadsAndWithTheFactorsOne) {
    LoadsDraft loads = plainLoads(2);
    loads.loads.Bv_A_Sam = true;
    for (RoomLoad& load : loads.loads.roomType(1).day(Workday).kind) load.Lv_SamEne.fill(0.8f);
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    click(dialog, "New_rt0");
    const RoomType& added = dialog.draft().loads.roomType(3);
    EXPECT_EQ(added.Ps_Typename, "Ny rumstyp");
    EXPECT_EQ(added.Lv_diff_area, 0);
    EXPECT_EQ(shownText(dialog, "load20"), "0");
    EXPECT_EQ(added.load(Workday, Persons).Lv_Load(day, Summer), 0);
    EXPECT_EQ(added.load(Workday, Lighting).Lv_SamEne(day, Summer), 1);
}

TEST_F(InternalLoadsWindow, OptionsShowOnlyWhatTheyLetTheUserChange) {
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    dialog.show();
    const auto shown = [&](const char* name) { return control(dialog, name).isVisibleTo(&dialog); };
    EXPECT_FALSE(shown("PersonVarme"));
    click(dialog, "PersonAntal");
    EXPECT_TRUE(shown("PersonVarme"));
    click(dialog, "Ene_Eff");
    EXPECT_FALSE(shown("A_Sam")) << "two factors are always in use";
    click(dialog, "Ene_Eff");
    EXPECT_TRUE(shown("A_Sam"));
}

TEST_F(InternalLoadsWindow, KeepsItsSizeWhileRowsComeAndGo) {
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    const QSize opened = dialog.size();
    for (const char* name : {"Ene_Eff", "PersonAntal", "vbel10", "vbel20", "TWOZONE0"}) {
        SCOPED_TRACE(name);
        click(dialog, name);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened);
    }
}

TEST_F(InternalLoadsWindow, ALoadWithSchedulesForBothSeasonsHasNoRowOfEnergyFactors) {
    LoadsDraft loads = plainLoads();
    loads.loads.Bv_A_Sam = true;
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting}, dayAndNightLevels(8, 1));
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    const auto shown = [&](const char* name) { return control(dialog, name).isVisibleTo(&dialog); };
    EXPECT_FALSE(shown("SamEne1")) << "the summer's schedule serves the winter too";
    EXPECT_TRUE(shown("SamEne2"));
    click(dialog, "vbel10");
    EXPECT_TRUE(shown("SamEne1")) << "the winter is typed";
    EXPECT_FALSE(shown("CoolDisp2")) << "without a local cooling unit";
    click(dialog, "CoolDisp1");
    EXPECT_TRUE(shown("CoolDisp2"));
}

// The winter's boxes and schedule are there only while the load differs from the summer, the seasons are
// named only while some load does, and a schedule takes the place of its season's boxes.
TEST_F(InternalLoadsWindow, TheWinterShowsOnlyWhereItDiffersAndASchedulePutsAsideItsBoxes) {
    LoadsDraft loads = plainLoads();
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting}, dayAndNightLevels(8, 1));
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    const auto shown = [&](const QString& name) { return control(dialog, name).isVisibleTo(&dialog); };
    const auto headings = [&] {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisibleTo(&dialog) && label->text().contains(Strings(1022))) texts << label->text();
        return texts;
    };
    EXPECT_FALSE(shown("load10")) << "the summer's schedule stands in their place";
    EXPECT_TRUE(shown("load20"));
    EXPECT_FALSE(shown("load22"));
    EXPECT_FALSE(shown("EditSh22"));
    EXPECT_FALSE(shown("Shedule21")) << "no schedule, no picture";
    EXPECT_THAT(headings(), testing::Each(QString("\nDAG")));
    click(dialog, "vbel20");
    EXPECT_TRUE(shown("load22"));
    EXPECT_TRUE(shown("EditSh22"));
    EXPECT_FALSE(shown("load32")) << "the machines still follow the summer";
    EXPECT_THAT(headings(), testing::Contains(QString("S O M M A R\nDAG")));
    EXPECT_THAT(headings(), testing::Contains(QString("V I N T E R\nDAG")));
    EXPECT_LE(dialog.sizeHint().width(), dialog.width())
        << "the spaced seasons ask for no room the window lacks";
}

// The day type being edited colours the options, the day types, the boxes that let a load vary and the
// share's caption: light green for the working day, light orange for the weekend, grey without a weekend.
TEST_F(InternalLoadsWindow, TheDayTypeInForceColoursItsControls) {
    InternalLoadsDialog dialog(plainLoads(2), workspace, nullptr);
    dialog.show();
    const auto colours = [&] {
        QSet<QRgb> grounds;
        for (const char* name : {"TWOZONE", "vbel1", "vbel3", "Label1_0"})
            grounds << control(dialog, name).palette().color(QPalette::Window).rgb();
        return grounds;
    };
    EXPECT_EQ(colours(), QSet<QRgb>{QColor(192, 192, 192).rgb()});
    click(dialog, "TWOZONE0");
    EXPECT_EQ(colours(), QSet<QRgb>{QColor(192, 255, 192).rgb()});
    click(dialog, "WorkingDay_Weekend1");
    EXPECT_EQ(colours(), QSet<QRgb>{QColor(255, 192, 128).rgb()});
}

// The help on a value that varies with the temperature is fixed in Swedish, whatever the language.
TEST_F(InternalLoadsWindow, TheHelpOnATemperatureVaryingValueReadsInSwedish) {
    const InEnglish english;
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    EXPECT_TRUE(helpsIn(dialog).join('\n').contains("Med denna box ifylld anges värdet vid 20°C."));
}

// The command rows: "Ok" and "Avbryt" under the loads, "Ok" and "Cancel" in every language under the local
// cooling.
TEST_F(InternalLoadsWindow, TheCommandRowsReadAsTheyAreNamed) {
    InternalLoadsDialog loads(plainLoads(), workspace, nullptr);
    EXPECT_THAT(captionsIn(loads), testing::IsSupersetOf({"Ok", "Avbryt"}));
    const InEnglish english;
    LocalCoolingDialog cooling(plainLoads(), 1, Workday, workspace, nullptr);
    EXPECT_THAT(captionsIn(cooling), testing::IsSupersetOf({"Ok", "Cancel"}));
}

TEST_F(InternalLoadsWindow, AScheduleShowsItsMeansByDayAndByNight) {
    LoadsDraft loads = plainLoads();
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting}, dayAndNightLevels(8.5f, 1.2f));
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    // They are written into the schedule's picture, and nothing stands under it.
    EXPECT_TRUE(control<QWidget>(dialog, "Shedule11").isVisible());
    EXPECT_EQ(dialog.findChild<QWidget*>("MeanSh11"), nullptr);
    const QList<ScheduleText> means =
        scheduleMeanTexts(*dialog.draft().schedules.LShema({Workday, ScheduleKind::Lighting}));
    EXPECT_EQ(means[0].text, "Medel dag: 8,50");
    EXPECT_EQ(means[1].text, "Medel natt: 1,20");
}

TEST_F(InternalLoadsWindow, ARemovedScheduleLeavesItsPeakAndAFactorThatKeepTheEnergy) {
    LoadsDraft loads = plainLoads();
    loads.loads.Bv_A_Sam = true;
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting},
                                    {.Mat = {{0, 0}, {480, 10}, {990, 0}, {1440, 0}}});
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    user.answers("Ja");
    click(dialog, "DelSh11");
    EXPECT_EQ(shownText(dialog, "load12"), "10");
    EXPECT_EQ(shownText(dialog, "SamEne10"), "0,85");

    // The question on the factors has three answers; "no more checks" counts as yes.
    user.answers("NEJ (Återgå)").answers("Ingen mer kontroll !");
    for (const float factor : {0.85f, 1.0f}) {
        click(dialog, "A_Sam");
        EXPECT_FLOAT_EQ(dialog.draft().loads.roomType(1).load(Workday, Lighting).Lv_SamEff(day, Winter),
                        factor);
    }
}

TEST_F(InternalLoadsWindow, QuestionsComeBeforeAnythingIsStored) {
    const Project before = workspace.project();
    user.inDialog([&](QDialog& dialog) {
        click(dialog, "PersonVariated");
        click(dialog, "simple0");
        control<QScrollBar>(dialog, "VScroll1").setValue(2);
        type(dialog, "Aktyta", "20");
        user.answers("NEJ (Återgå)");
        EXPECT_FALSE(pressOk(dialog));
        pressCancel(dialog);
    });
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_THAT(user.messages.value(0).toStdString(), testing::HasSubstr("120 %"));
    EXPECT_TRUE(workspace.project() == before);
}

TEST_F(InternalLoadsWindow, ANegativeShareIsRefusedByName) {
    InternalLoadsDialog dialog(plainLoads(2), workspace, nullptr);
    dialog.show();
    type(dialog, "Aktyta", "-5");
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].startsWith(Strings(3158) + "\n")) << user.messages[0].toStdString();
    EXPECT_EQ(dialog.draft().loads.roomType(1).Lv_diff_area, 50) << "the share stays as it was";
}

TEST_F(InternalLoadsWindow, OddLightingIsQuestionedUntilTheUserHasHadEnough) {
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    click(dialog, "vbel10");
    type(dialog, "load12", "10");
    EXPECT_THAT(lightingQuestions(dialog.draft().loads, Workday), testing::IsEmpty());
    type(dialog, "load11", "10,5");
    EXPECT_EQ(lightingQuestions(dialog.draft().loads, Workday).size(), 2);
    user.answers("NEJ (Återgå)").answers("Ingen mer kontroll !");
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_TRUE(pressOk(dialog));
}

// Whether the lighting is questioned depends on the room type on screen: its lighting must vary.
TEST_F(InternalLoadsWindow, TheLightingIsQuestionedWhileThatOfTheRoomTypeOnScreenVaries) {
    LoadsDraft loads = plainLoads(2);
    RoomLoad& lighting = loads.loads.roomType(2).load(Workday, Lighting);
    lighting.LI_Different_in_Year = true;
    lighting.Lv_Load(day, Summer) = 12;
    for (int shown : {1, 2}) {
        SCOPED_TRACE(shown);
        InternalLoadsDialog dialog(loads, workspace, nullptr);
        dialog.show();
        control<QScrollBar>(dialog, "VScroll1").setValue(shown);
        type(dialog, "load20", "6");
        User asked;
        if (shown == 2) asked.answers("NEJ (Återgå)");
        EXPECT_EQ(pressOk(dialog), shown == 1);
        EXPECT_EQ(asked.messages.size(), shown == 1 ? 0 : 1);
    }
}

// The box of the solar load decides whether the sun counts as free heat. It is out of sight, ticked from the
// project at opening; the test ticks it itself. Every OK, even one that changes nothing, has the results ask
// which bar the run goes into; Cancel does not.
TEST_F(InternalLoadsWindow, TheSolarLoadIsSwitchedHereAndEveryOkAsksForTheBar) {
    ASSERT_TRUE(workspace.project().freeHeat.SOLBELASTNING);
    const Project before = workspace.project();
    const auto clear = [](QDialog& dialog) {
        auto& box = control<QCheckBox>(dialog, "Sollast");
        EXPECT_EQ(box.text(), "Solbelastning");
        EXPECT_TRUE(box.isChecked()) << "ticked from the project";
        EXPECT_FALSE(box.isVisibleTo(&dialog)) << "the user does not see it";
        box.click();
    };
    user.inDialog(cancelled(clear));
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_TRUE(workspace.project() == before) << "a cancelled solar load stays as it was";
    EXPECT_FALSE(workspace.stapleChoicePending());
    user.inDialog(confirmed(clear));
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_FALSE(workspace.project().freeHeat.SOLBELASTNING);
    workspace.takeStapleChoice();
    user.inDialog(confirmed());
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_TRUE(workspace.stapleChoicePending());
}

// The change is noted for the backup in Swedish, whatever the language.
TEST_F(InternalLoadsWindow, OkNotesTheChangeInSwedish) {
    const InEnglish english;
    user.inDialog(confirmed([](QDialog& dialog) { type(dialog, "load10", "7"); }));
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_EQ(workspace.actions, QStringList{"Intern värmegenerering"});
}

// The questions are about the day type in force, and read as the table words them.
TEST(LightingQuestions, AskAboutTheDayTypeInForce) {
    InternalLoads loads = plainLoads().loads;
    loads.USERDAY = true;
    RoomLoad& lighting = loads.roomType(1).load(Weekend, LoadKind::Lighting);
    lighting.Lv_Load(DayPart::Day, Summer) = 12;
    lighting.Lv_Load(DayPart::Day, Winter) = 1;
    EXPECT_THAT(lightingQuestions(loads, Weekend), testing::IsEmpty())
        << "only lighting that differs by season";
    lighting.LI_Different_in_Year = true;
    EXPECT_THAT(lightingQuestions(loads, Workday), testing::IsEmpty());
    EXPECT_EQ(lightingQuestions(loads, Weekend),
              (QStringList{Strings(3159) + "1!   ", Strings(3161) + "1!"}));
}

TEST_F(InternalLoadsWindow, TheSheetNamesPersonsAndMachinesRightly) {
    const QString text = printedText(
        workspace, [](PrintJob& job) { PrintInternalLoads(job, plainLoads().loads, Workday, 1); });
    for (const char* line : {"Personer +5 ", "Maskiner +0 ", "Summa personer +5 ", "SUMMA +5 "})
        EXPECT_THAT(text.toStdString(), testing::ContainsRegex(line));
}

// Of two room types a page, only the page of the room type shown is printed.
TEST_F(InternalLoadsWindow, ThePrintHoldsThePageOfTheRoomTypeShown) {
    InternalLoads loads = plainLoads().loads;
    loads.roomTypes.resize(3);
    for (int number = 1; number <= 3; ++number)
        loads.roomType(number).Ps_Typename = QString("Rum%1").arg(number);
    const struct {
        int shown;
        QStringList printed, left;
    } cases[] = {
        {1, {"Rum1", "Rum2"}, {"Rum3"}}, {2, {"Rum1", "Rum2"}, {"Rum3"}}, {3, {"Rum3"}, {"Rum1", "Rum2"}}};
    for (const auto& [shown, printed, left] : cases) {
        SCOPED_TRACE(shown);
        const QString text =
            printedText(workspace, [&](PrintJob& job) { PrintInternalLoads(job, loads, Workday, shown); });
        EXPECT_EQ(text.count('\f'), 1);
        for (const QString& name : printed) EXPECT_TRUE(text.contains(name)) << name.toStdString();
        for (const QString& name : left) EXPECT_FALSE(text.contains(name)) << name.toStdString();
    }
}

TEST_F(InternalLoadsWindow, KeepsItsSizeThroughEveryChoiceInTurn) {
    // Each choice stays made as the next is tried, so that texts that change with them (two-line units and
    // headings) meet the rows that come and go.
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    const QSize opened = dialog.size();
    for (QAbstractButton* choice : dialog.findChildren<QAbstractButton*>()) {
        if (!choice->isVisible() || !choice->isEnabled() || !choice->isCheckable()) continue;
        SCOPED_TRACE(choice->objectName().toStdString());
        choice->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened);
    }
}

// "Lista alla schema" lists the schedules of the loads, by room type, season, kind and day type, each with
// the number under which it is stored; "Ta bort alla schema" removes every schedule, the fan's too, after a
// yes.
TEST(ScheduleCommands, ListTheLoadsSchedulesWithTheirNumberAndRemoveThemAll) {
    ShemaGrupp schedules;
    const Shema any = dayAndNightLevels(8, 1);
    schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Lighting, Season::Summer, 1}, any);
    schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Lighting, Season::Summer, 2}, any);
    schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Persons, Season::Summer, 2}, any);
    schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan}, any);
    EXPECT_EQ(scheduleLines(schedules, 2), (QStringList{"Rum=1 Årstid=1 Typ=1 Helg/Vardag=1 Index=2",
                                                        "Rum=2 Årstid=1 Typ=1 Helg/Vardag=1 Index=3",
                                                        "Rum=2 Årstid=1 Typ=2 Helg/Vardag=1 Index=4"}))
        << "the fan's schedule is stored first and not listed";
    EXPECT_TRUE(scheduleLines({}, 2).isEmpty());

    const InEnglish english;  // the question is asked in Swedish whatever the language
    ScheduleListDialog dialog(schedules, 2, nullptr);
    User user;
    user.answers("No").answers("Yes");
    click(dialog, "DelAllSc0");
    EXPECT_EQ(user.messages.value(0), "Nu tas alla schema bort, även fläktschema. Är det riktigt?");
    EXPECT_EQ(user.icons.value(0), QMessageBox::NoIcon) << "a plain Yes/No box";
    EXPECT_EQ(dialog.result(), 0) << "No leaves the panel and the schedules";
    click(dialog, "DelAllSc0");
    EXPECT_TRUE(dialog.draft().all().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The schedule commands read "schema" in Swedish in every language, spelled right.
TEST_F(InternalLoadsWindow, TheScheduleCommandsSpellSchemaRightInEveryLanguage) {
    const InEnglish english;
    InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
    EXPECT_EQ(shownText(dialog, "EditSh11").replace(u'\n', u' '), "Använd och editera schema");
    ScheduleListDialog commands({}, 1, nullptr);
    EXPECT_EQ(shownText(commands, "DelAllSc0"), "Ta bort alla schema");
    EXPECT_EQ(shownText(commands, "DelAllSc1"), "Lista alla schema");
}

TEST_F(InternalLoadsWindow, TheShownDayTypeIsBoldAndTheArrowsCopyTheWayTheyPoint) {
    LoadsDraft loads = plainLoads();
    loads.loads.USERDAY = true;
    loads.loads.roomType(1).load(Weekend, Lighting).Lv_Load.fill(6);
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    const auto bold = [&](const char* name) { return control<QPushButton>(dialog, name).font().bold(); };
    EXPECT_TRUE(bold("WorkingDay_Weekend0"));
    EXPECT_FALSE(bold("WorkingDay_Weekend1"));
    click(dialog, "WorkingDay_Weekend3");  // >: the working day to the weekend
    EXPECT_EQ(dialog.draft().loads.roomType(1).load(Weekend, Lighting).Lv_Load(day, Winter),
              loads.loads.roomType(1).load(Workday, Lighting).Lv_Load(day, Winter));
    dialog.draft().loads.roomType(1).load(Weekend, Lighting).Lv_Load.fill(6);
    click(dialog, "WorkingDay_Weekend2");  // <: the weekend to the working day
    EXPECT_EQ(dialog.draft().loads.roomType(1).load(Workday, Lighting).Lv_Load(day, Winter), 6);
    click(dialog, "WorkingDay_Weekend1");
    EXPECT_TRUE(bold("WorkingDay_Weekend1"));
    EXPECT_FALSE(bold("WorkingDay_Weekend0"));
}

TEST_F(InternalLoadsWindow, ARoomTypeWithoutAreaIsMarkedInRed) {
    LoadsDraft loads = plainLoads(2);
    loads.loads.roomType(1).Lv_diff_area = 0;
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    EXPECT_EQ(control(dialog, "load10").palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(control(dialog, "load33").palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(control(dialog, "Aktyta").palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(shownText(dialog, "Rumstypsnr"), "1");
    control<QScrollBar>(dialog, "VScroll1").setValue(2);  // the bar steps through the room types
    EXPECT_EQ(shownText(dialog, "Rumstypsnr"), "2");
    EXPECT_NE(control(dialog, "load10").palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_NE(control(dialog, "Aktyta").palette().color(QPalette::Text), QColor(255, 0, 0));
}

// Each kind's rows stand beside the colour that the energy diagrams give it, and OK hands it back there.
TEST_F(InternalLoadsWindow, EachKindIsBandedInItsEnergyDiagramColour) {
    auto& colours = workspace.settings().diagrams.LineColor;
    const StoredColour purple = 128 + 65536 * 128;
    colours(DiagramSettings::energyCurves, 1) = purple;
    const LineColours before = colours;
    user.inDialog(confirmed([&](QDialog& dialog) {
        EXPECT_EQ(control<Swatch>(dialog, "Shape2_0").colour(), QColor(255, 0, 0));  // lighting
        EXPECT_EQ(control<Swatch>(dialog, "Shape2_1").colour(), QColor(128, 0, 128));
        EXPECT_EQ(control<Swatch>(dialog, "Shape2_2").colour(), QColor(0, 255, 0));
        const QRect band = control<Swatch>(dialog, "Shape2_1").geometry();
        EXPECT_GE(band.height(), 2 * control(dialog, "load2").height()) << "beside the rows, not a dot";
    }));
    editInternalLoadsHere(nullptr, workspace);
    EXPECT_EQ(colours, before);
}

// A load that no longer differs by season and follows a summer schedule: its winter schedule goes, the
// summer takes the schedule's means with factors 1, and the winter keeps nothing of its own.
TEST_F(InternalLoadsWindow, OkLeavesNoWinterBeneathASummerScheduleThatServesTheYear) {
    LoadsDraft loads = plainLoads();
    RoomLoad& lighting = loads.loads.roomType(1).load(Workday, Lighting);
    lighting.LI_Different_in_Year = true;
    lighting.Lv_Load = {4, 4, 6, 6};
    lighting.Lv_SamEne = {0.5f, 0.5f, 0.5f, 0.5f};
    loads.loads.Bv_A_Sam = true;
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting, Summer, 1},
                                    dayAndNightLevels(8.5f, 1.2f));
    loads.schedules.Tilldela_PShema({Workday, ScheduleKind::Lighting, Winter, 1}, dayAndNightLevels(9, 9));
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    click(dialog, "vbel10");  // the seasons alike
    ASSERT_TRUE(pressOk(dialog));
    const RoomLoad& kept = dialog.draft().loads.roomType(1).load(Workday, Lighting);
    EXPECT_FALSE(dialog.draft().schedules.ExistShema({Workday, ScheduleKind::Lighting, Winter, 1}));
    EXPECT_FLOAT_EQ(kept.Lv_Load(day, Summer), 8.5f);
    EXPECT_FLOAT_EQ(kept.Lv_Load(DayPart::Night, Summer), 1.2f);
    EXPECT_EQ(kept.Lv_Load(day, Winter), 0);
    EXPECT_EQ(kept.Lv_Load(DayPart::Night, Winter), 0);
    for (Season season : seasons) EXPECT_EQ(kept.Lv_SamEne(day, season), 1) << static_cast<int>(season);
}

// Factors that still count while switched off open switched on and shown, and are kept; so do power factors
// of their own, with "Energi = Effekt" cleared.
TEST(LoadsDraft, FactorsHeldWhileSwitchedOffOpenShownAndKept) {
    Project project = plainProject();
    project.loads.Bv_A_Sam = false;
    project.loads.roomType(1).load(Workday, Lighting).Lv_SamEne(day, Summer) = 0.5f;
    auto [opened, kept] = openedAndKept(project, &RoomLoad::Lv_SamEne);
    EXPECT_TRUE(opened.Bv_A_Sam);
    EXPECT_FLOAT_EQ(kept, 0.5f);

    project = plainProject();
    project.loads.Bv_Ene_Eff = true;
    project.loads.roomType(1).load(Workday, Lighting).Lv_SamEff(day, Summer) = 0.8f;
    std::tie(opened, kept) = openedAndKept(project, &RoomLoad::Lv_SamEff);
    EXPECT_FALSE(opened.Bv_Ene_Eff);
    EXPECT_FLOAT_EQ(kept, 0.8f);
}

// "Energi = Effekt" ties the power factors of both day types, so that a weekend of its own keeps no power
// factor that differs from its energy factor while the power rows are out of view.
TEST(LoadsDraft, EnergyEqualsPowerTiesTheFactorsOfBothDayTypes) {
    for (const bool weekendOfItsOwn : {true, false}) {
        InternalLoads loads = plainLoads().loads;
        loads.USERDAY = weekendOfItsOwn;
        RoomLoads& weekend = loads.roomType(1).day(Weekend);
        weekend.kind(Lighting).Lv_SamEne(day, Summer) = 0.7f;
        weekend.kind(Lighting).Lv_SamEff(day, Summer) = 0.9f;
        setPowerFactorsAsEnergy(loads, true);
        EXPECT_FLOAT_EQ(loads.roomType(1).load(Weekend, Lighting).Lv_SamEff(day, Summer), 0.7f)
            << weekendOfItsOwn;
    }
}

// "NEJ (Återgå)" on tying the factors leaves "Energi = Effekt" cleared with the power factors in view;
// clearing it again puts the factors in use, so that the power factors shown are never ones that count for
// nothing.
TEST_F(InternalLoadsWindow, TheFactorsForPowerStayInViewWhileTheyAreTheirOwn) {
    LoadsDraft loads = plainLoads();
    loads.loads.Bv_Ene_Eff = false;
    loads.loads.Bv_A_Sam = true;
    loads.loads.roomType(1).load(Workday, Lighting).Lv_SamEff(day, Summer) = 0.8f;
    InternalLoadsDialog dialog(loads, workspace, nullptr);
    dialog.show();
    const auto factors = [&] { return dialog.draft().loads; };
    user.answers("NEJ (Återgå)");
    click(dialog, "Ene_Eff");
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_FALSE(control<QCheckBox>(dialog, "Ene_Eff").isChecked());
    EXPECT_FALSE(factors().Bv_Ene_Eff);
    EXPECT_TRUE(control(dialog, "SamEff10").isVisibleTo(&dialog));
    EXPECT_FLOAT_EQ(factors().roomType(1).load(Workday, Lighting).Lv_SamEff(day, Summer), 0.8f);

    user.answers("Ingen mer kontroll !");
    click(dialog, "Ene_Eff");
    EXPECT_TRUE(factors().Bv_Ene_Eff);
    EXPECT_FLOAT_EQ(factors().roomType(1).load(Workday, Lighting).Lv_SamEff(day, Summer), 1);
    click(dialog, "A_Sam");  // every factor is 1: no question
    EXPECT_FALSE(factors().Bv_A_Sam);
    click(dialog, "Ene_Eff");
    EXPECT_TRUE(factors().Bv_A_Sam);
    EXPECT_TRUE(control(dialog, "SamEne10").isVisibleTo(&dialog));
    EXPECT_TRUE(control(dialog, "SamEff10").isVisibleTo(&dialog));
    EXPECT_FALSE(control(dialog, "A_Sam").isVisibleTo(&dialog));
}

// The window is sized for every part that may come shown, but not for parts that take each other's place:
// the caption for adding a schedule and the button that removes one. So it opens narrower than the screen.
TEST_F(InternalLoadsWindow, OpensNarrowerThanTheScreen) {
    for (const char* language : {swedishLanguage, englishLanguage, estonianLanguage, germanLanguage}) {
        SCOPED_TRACE(language);
        const InLanguage shown(language, ',');
        InternalLoadsDialog dialog(plainLoads(), workspace, nullptr);
        dialog.show();
        EXPECT_LT(dialog.width(), 1366);
        // A schedule's name beside its removal keeps room to be read, and the button stands after it.
        QWidget* name = dialog.findChild<QWidget*>("NamnSh11");
        QWidget* remove = dialog.findChild<QWidget*>("DelSh11");
        name->show();
        remove->show();
        dialog.layout()->activate();
        EXPECT_GE(name->width(), 8 * dialog.fontMetrics().averageCharWidth());
        EXPECT_LT(name->geometry().right(), remove->geometry().left());
    }
}
