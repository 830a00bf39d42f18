#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWhatsThis>
#include <functional>
#include <stdexcept>

#include "climate/sites.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "engine/ventilation/fan_power.h"
#include "platform/files.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "systems.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/extra_losses_dialog.h"
#include "ui/hvac/climate_control/indoor_temperature_dialog.h"
#include "ui/hvac/climate_control/operating_periods_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/schedule/schedule_editor.h"

namespace {

using enum SystemType;
using enum DayType;
using enum DayPart;

/// Goes through the climate-control dialog to a day type's parameters, and confirms them.
void editParameters(TestWorkspace& workspace, DayType dayType, const Step& step = nothing,
                    bool confirm = true, const QList<Step>& subDialogs = {}) {
    User user;
    user.inDialog([&](QDialog& dialog) {
        if (dayType == Weekend) click(dialog, "Week1");
        click(dialog, "WorkMode");
        if (confirm)
            EXPECT_TRUE(pressOk(dialog));
        else
            pressCancel(dialog);
    });
    user.inDialog(confirmed(step));
    for (const Step& subDialog : subDialogs) user.inDialog(confirmed(subDialog));
    editClimateControl(nullptr, workspace);
}

void editEverything(QDialog& dialog, SystemType system) {
    if (system == NaturalDraught) {
        click(dialog, "HygienExist");
        type(dialog, "leakfakt", "0,9");
    }
    if (system == ConstantAirVolume || system == VariableAirVolume) {
        if (control<QCheckBox>(dialog, "Auto_flow").isChecked()) click(dialog, "Auto_flow");
        choose(dialog, "MaxFlowUnit", static_cast<int>(AirFlowUnit::l_s));
        type(dialog, "MaxFlow", "1500");
        click(dialog, "nightfan");
    }
    if (system == ConstantAirVolume || system == WaterBorneCooling || system == ExhaustAir) {
        click(dialog, system == ConstantAirVolume ? "TwoFS" : "outdtcaf");
        type(dialog, "MinFlow", "0,25");
    }
    if (system != ConstantAirVolume) {
        choose(dialog, "HygDayUnit", static_cast<int>(AirFlowUnit::l_s));
        type(dialog, "HygDay", "450");
    }
    type(dialog, "HygNight", "0,125");
    type(dialog, "fantal", "1,75");
    if (!hasSupplyAir(system)) return;
    type(dialog, "efficiency", "120");
    type(dialog, "supplyLow", "15");
    type(dialog, "kylfaktor", "3,5");
    click(dialog, "noacnight");
}

/// Makes the edits in a day type's parameters and cancels them there, but confirms the climate-control
/// dialog.
void cancelParameters(TestWorkspace& workspace, DayType dayType, const Step& edit) {
    User user;
    user.inDialog(confirmed([&](QDialog& dialog) {
        if (dayType == Weekend) click(dialog, "Week1");
        click(dialog, "WorkMode");
    }));
    user.inDialog([&](QDialog& dialog) { edit(dialog), pressCancel(dialog); });
    editClimateControl(nullptr, workspace);
}

class EverySystem : public testing::TestWithParam<std::tuple<SystemType, DayType>> {};

TEST_P(EverySystem, CancelChangesNothingAndOkKeepsEveryEdit) {
    const auto [system, dayType] = GetParam();
    const DayType other = dayType == Workday ? Weekend : Workday;
    const Step edit = [system = system](QDialog& dialog) { editEverything(dialog, system); };
    TestWorkspace workspace;
    useSystem(workspace, system);
    const Project before = workspace.project();
    editParameters(workspace, dayType, edit, false);
    EXPECT_TRUE(workspace.project() == before);

    editParameters(workspace, dayType);
    const Project once = workspace.project();
    editParameters(workspace, dayType);
    EXPECT_TRUE(workspace.project() == once);
    cancelParameters(workspace, dayType, edit);
    EXPECT_TRUE(workspace.project() == once);

    editParameters(workspace, dayType, edit);
    const Project edited = workspace.project();
    const ClimateControl& control = edited.control(dayType);
    EXPECT_EQ(control.fans.Bv_Fantal, 1.75);
    EXPECT_EQ(control.flows.Bv_HygienFlow(Night), 0.125);
    EXPECT_EQ(control.flows.Bv_HygienFlow(Day), system == ConstantAirVolume ? 0 : 0.75);
    EXPECT_EQ(control.recovery.Bv_Verkningsgrad, hasSupplyAir(system) ? 100 : 0);
    EXPECT_EQ(edited.control(other).fans, once.control(other).fans);
    editParameters(workspace, dayType);
    EXPECT_TRUE(workspace.project() == edited);

    workspace.saveAndOpen();
    const ClimateControl& opened = workspace.project().control(dayType);
    EXPECT_EQ(opened.flows, control.flows);
    EXPECT_EQ(opened.fans, control.fans);
    EXPECT_EQ(opened.cooling, control.cooling);
    EXPECT_EQ(opened.recovery, control.recovery);
    EXPECT_TRUE(opened == control);
    EXPECT_EQ(workspace.project().building.leakage, edited.building.leakage);
}

INSTANTIATE_TEST_SUITE_P(ClimateControl, EverySystem,
                         testing::Combine(testing::Values(ConstantAirVolume, VariableAirVolume,
                                                          WaterBorneCooling, ExhaustAir, NaturalDraught),
                                          testing::Values(Workday, Weekend)));

// Each day type keeps its own way of control and its own highest cooling power, whichever day type is shown
// at OK, and the units chosen for the needed flow and the hygiene flow reach the project with the flows.
TEST(ClimateControl, AnOkKeepsEachDayTypesOwnControlAndCoolingPowerAndTheFlowsUnits) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Weekend).cooling.Bv_KomCool = 50;
        controlBySetPoint(draft.control(Weekend).setPoints, false);
    });
    ASSERT_TRUE(isBySetPoint(workspace.project().control(Workday).setPoints));
    editParameters(workspace, Workday, [](QDialog& dialog) {
        choose(dialog, "neededUnit", static_cast<int>(AirFlowUnit::m3_h));
        choose(dialog, "HygDayUnit", static_cast<int>(AirFlowUnit::l_s));
        type(dialog, "HygDay", "450");
    });
    const ClimateControl& workday = workspace.project().control(Workday);
    const ClimateControl& weekend = workspace.project().control(Weekend);
    EXPECT_EQ(weekend.cooling.Bv_KomCool, 50);
    EXPECT_EQ(workday.cooling.Bv_KomCool, 100);
    EXPECT_FALSE(isBySetPoint(weekend.setPoints));
    EXPECT_TRUE(isBySetPoint(workday.setPoints));
    EXPECT_EQ(unitOf(workday, FlowInput::Reference), AirFlowUnit::m3_h);
    EXPECT_EQ(unitOf(workday, FlowInput::HygieneDay), AirFlowUnit::l_s);
    EXPECT_EQ(typedFlow(workday, FlowInput::HygieneDay), 450);
}

// Opening a day type's parameters shows the cooling source and factor that it holds, one after the other's
// district cooling too; only choosing the chiller starts again from 2.5.
TEST(Ventilation, OpeningADayTypeShowsTheCoolingFactorItHolds) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Workday).cooling.Bv_CoolFactor = 1;
        draft.control(Weekend).cooling.Bv_CoolFactor = 3.5F;
    });
    editParameters(workspace, Workday, [](QDialog& dialog) { EXPECT_FALSE(isShown(dialog, "kylfaktor")); });
    editParameters(workspace, Weekend, [](QDialog& dialog) {
        EXPECT_TRUE(isShown(dialog, "kylfaktor"));
        EXPECT_EQ(shownText(dialog, "kylfaktor"), "3,5");
    });
    EXPECT_EQ(workspace.project().control(Weekend).cooling.Bv_CoolFactor, 3.5F);
    EXPECT_EQ(workspace.project().control(Workday).cooling.Bv_CoolFactor, 1);
    editParameters(workspace, Workday, [](QDialog& dialog) { click(dialog, "kylmaskin0"); });  // Chiller
    EXPECT_EQ(workspace.project().control(Workday).cooling.Bv_CoolFactor, 2.5F);
}

TEST(ClimateControl, AFlowTypedInAnyUnitIsStoredPerSquareMetreAndKeptWhenTheUnitChanges) {
    // 1000 m² and 3000 m³: 3600 m³/h = 1000 l/s, and 1.2 air changes an hour = 3600 m³/h.
    for (auto [unit, typed] : {std::pair{AirFlowUnit::m3_h, "3600"}, {AirFlowUnit::AirChanges, "1,2"}}) {
        SCOPED_TRACE(typed);
        TestWorkspace workspace;
        useSystem(workspace, VariableAirVolume);
        workspace.change([](Project& project) {
            project.building.Bv_Totalyta = 1000;
            project.building.Bv_VOLYM = 3000;
        });
        const auto flows = [&] { return workspace.project().control(Workday).flows; };
        editParameters(workspace, Workday, [unit = unit, typed = typed](QDialog& dialog) {
            click(dialog, "Auto_flow");
            for (const QString flow : {"MaxFlow", "HygDay"}) {
                choose(dialog, flow + "Unit", static_cast<int>(unit));
                type(dialog, flow, typed);
            }
        });
        EXPECT_FLOAT_EQ(flows().Bv_SupplyAirFlow_Max, 1);
        EXPECT_FLOAT_EQ(flows().Bv_HygienFlow(Day), 1);

        editParameters(workspace, Workday, [](QDialog& dialog) {
            for (AirFlowUnit other : airFlowUnits) choose(dialog, "MaxFlowUnit", static_cast<int>(other));
            choose(dialog, "MaxFlowUnit", static_cast<int>(AirFlowUnit::l_s));
            EXPECT_EQ(shownText(dialog, "MaxFlow"), "1000");
        });
        workspace.saveAndOpen();
        EXPECT_FLOAT_EQ(flows().Bv_SupplyAirFlow_Max, 1);
        EXPECT_FLOAT_EQ(flows().Bv_HygienFlow(Day), 1);
    }
}

TEST(Ventilation, ANumberBeyondItsRangeIsTakenAtTheNearestLimit) {
    // Supply-air temperatures -50 to 50 °C and heat recovery 0 to 100 %; the flow break point is taken as
    // typed. A negative flow is refused, with its limit named.
    const std::vector<
        std::tuple<const char*, const char*, std::function<float(const ClimateControl&)>, float>>
        cases = {
            {"supplyLow", "-60", [](const ClimateControl& c) { return c.supplyAir.Bv_SupplyAirTemp_low; },
             -50},
            {"supplyHigh", "-70", [](const ClimateControl& c) { return c.supplyAir.Bv_SupplyAirTemp_high; },
             -50},
            {"outdoorWarm", "80", [](const ClimateControl& c) { return c.supplyAir.Bv_UteTempMax_inblås; },
             50},
            {"efficiency", "-5", [](const ClimateControl& c) { return c.recovery.Bv_Verkningsgrad; }, 0},
            {"efficiency", "250", [](const ClimateControl& c) { return c.recovery.Bv_Verkningsgrad; }, 100},
            {"breakPoint", "-80", [](const ClimateControl& c) { return c.flows.Bv_DFlowBreak; }, -80},
        };
    for (const auto& [field, typed, stored, limit] : cases) {
        SCOPED_TRACE(std::string(field) + " " + typed);
        TestWorkspace workspace;
        useSystem(workspace, ConstantAirVolume);
        editParameters(workspace, Workday, [field = field, typed = typed](QDialog& dialog) {
            if (QString(field) == "breakPoint" || QString(field) == "MinFlow") click(dialog, "TwoFS");
            type(dialog, field, typed);
            EXPECT_TRUE(::control<NumberField>(dialog, field).problem().isEmpty());
        });
        EXPECT_FLOAT_EQ(stored(workspace.project().control(Workday)), limit);
    }
    for (const auto& [typed, limit] : {std::pair{"150", 100.0f}, {"-20", 0.0f}}) {
        SCOPED_TRACE(std::string("the advanced settings' efficiency ") + typed);
        TestWorkspace workspace;
        useSystem(workspace, ConstantAirVolume);
        editParameters(workspace, Workday, [typed = typed](QDialog& dialog) {
            click(dialog, "AdvancedVVX");
            open(dialog, "AdvancedVVX_Set", confirmed([typed](QDialog& exchanger) {
                     type(exchanger, "efficiency", typed);
                     EXPECT_TRUE(::control<NumberField>(exchanger, "efficiency").problem().isEmpty());
                 }));
        });
        EXPECT_FLOAT_EQ(workspace.project().control(Workday).recovery.Bv_Verkningsgrad, limit);
    }
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    editParameters(workspace, Workday, [](QDialog& dialog) {
        click(dialog, "TwoFS");
        type(dialog, "MinFlow", "-1");
        EXPECT_EQ(::control<NumberField>(dialog, "MinFlow").problem(),
                  Strings(13001).arg("0"));  // At least 0
        type(dialog, "MinFlow", "0");
    });
    EXPECT_EQ(workspace.project().control(Workday).flows.Bv_MinFlow, 0);
}

TEST(Ventilation, ShowsTheCoolingAndFanChoicesThatTheSystemHas) {
    using Edit = std::function<void(ClimateControlDraft&)>;
    const Edit noCooling = [](ClimateControlDraft& draft) { requireCooling(draft.control(Workday), false); };
    const Edit districtCooling = [](ClimateControlDraft& draft) {
        draft.control(Workday).cooling.Bv_CoolFactor = 1;
    };
    const Edit noChiller = [](ClimateControlDraft& draft) { draft.control(Workday).cooling.Bl_AC = false; };
    const auto fanSchedule = [](const QString& name) {
        return [=](ClimateControlDraft& draft) {
            draft.schedules.Tilldela_PShema(fanScheduleKey(Workday),
                                            {.Namn = name, .Mat = {{0, 0}, {420, 1}, {1080, 0}, {1440, 0}}});
        };
    };
    const Edit freeCooling = [](ClimateControlDraft& draft) {
        draft.control(Workday).cooling.Bl_FreeCool = true;
    };
    const Edit nightCooling = [](ClimateControlDraft& draft) {
        draft.control(Workday).cooling.Bl_ForcedNightCool = true;
    };
    const Edit noNightOperation = [](ClimateControlDraft& draft) {
        draft.control(Workday).fans.Bv_NightFan = false;
    };
    const Edit twoSpeedFan = [](ClimateControlDraft& draft) {
        draft.control(Workday).flows.Bl_TwoFlow = true;
    };
    const Edit onlyLowFlowAtNight = [](ClimateControlDraft& draft) {
        draft.control(Workday).flows.Bl_TwoFlow = draft.control(Workday).flows.Bv_NightOnlyLowFlow = true;
    };
    const struct {
        SystemType system;
        Edit edit;
        const char* name;
        bool offered;
    } cases[] = {
        {ConstantAirVolume, {}, "FreqContr", true},
        {VariableAirVolume, {}, "FreqContr", false},  // chosen with the SFP curve
        {ConstantAirVolume, {}, "AC", true},
        {ConstantAirVolume, noCooling, "AC", false},
        {VariableAirVolume, {}, "AC", false},  // always cools
        {WaterBorneCooling, {}, "AC", false},
        {ConstantAirVolume, {}, "kylfaktor", true},
        {ConstantAirVolume, districtCooling, "kylfaktor", false},
        {ConstantAirVolume, noChiller, "kylfaktor", false},  // hidden with the source, not greyed
        {ConstantAirVolume, {}, "kylmaskin0", true},
        {ConstantAirVolume, noChiller, "kylmaskin0", false},
        {ConstantAirVolume, noChiller, "noacnight", true},
        {ConstantAirVolume, noCooling, "noacnight", false},
        {WaterBorneCooling, {}, "CTTD", false},
        {WaterBorneCooling, freeCooling, "CTTD", true},
        {VariableAirVolume, {}, "hlp29", true},
        {WaterBorneCooling, {}, "hlp29", false},
        {ConstantAirVolume, twoSpeedFan, "FFnatt", true},
        {ConstantAirVolume, noNightOperation, "FFnatt", false},
        {ConstantAirVolume, {}, "FFnatt", false},  // hidden, not greyed: it is for a two-speed fan
        {VariableAirVolume, {}, "FFnatt", true},   // offered with night operation
        {VariableAirVolume, noNightOperation, "FFnatt", false},
        {VariableAirVolume, onlyLowFlowAtNight, "nightfan", false},
        // Without a supply air there is no supply temperature to give for the cold: a note stands there
        {ExhaustAir, {}, "supplyHigh", false},
        {ExhaustAir, {}, "outdoorCold", false},
        {NaturalDraught, {}, "supplyHigh", false},
        {NaturalDraught, {}, "outdoorCold", false},
        {ExhaustAir, {}, "airtemptext3", true},
        {NaturalDraught, {}, "airtemptext3", true},
        {ConstantAirVolume, noCooling, "airtemptext3", false},
        {ConstantAirVolume, {}, "nightfan", true},
        {ConstantAirVolume, onlyLowFlowAtNight, "nightfan", false},  // the low flow at night says it all
        {ConstantAirVolume, {}, "AktivNattkylaParameter", false},
        {ConstantAirVolume, {}, "FanPic", true},
        {ExhaustAir, {}, "FanPic", false},
        {ConstantAirVolume, fanSchedule("Kontor"), "FanPic", true},  // beside the schedule's graph
        {ConstantAirVolume, fanSchedule("Kontor"), "Shedule", true},
        {ConstantAirVolume, {}, "Shedule", false},
        {ConstantAirVolume, fanSchedule("Kontor"), "NamnSh", true},
        {ConstantAirVolume, fanSchedule(""), "NamnSh", false},  // a name is offered only where there is one
        {ConstantAirVolume, {}, "hlp42", false},                // only while the flow follows a temperature
        {ConstantAirVolume, nightCooling, "AktivNattkylaParameter", true},
        // The helps of the fan power, the heat recovery and active night cooling
        {ConstantAirVolume, {}, "hlp15", true},
        {VariableAirVolume, {}, "hlp15", true},
        {WaterBorneCooling, {}, "hlp15", false},
        {ExhaustAir, {}, "hlp15", false},
        {ConstantAirVolume, {}, "hlp5", true},
        {WaterBorneCooling, {}, "hlp5", false},
        {ConstantAirVolume, {}, "hlp35", true},
        {WaterBorneCooling, {}, "hlp35", false},
        {WaterBorneCooling, {}, "hlp11", true},   // beside the source, though the switch itself is hidden
        {ConstantAirVolume, {}, "hlp11", false},  // there the switch carries its own help
        {ConstantAirVolume, {}, "hlp18", true},
        {ConstantAirVolume, noCooling, "hlp18", false},
        {ConstantAirVolume, noCooling, "ANK", true},
        // Without the cooling switched on the needed flow stands without its caption.
        {ConstantAirVolume, {}, "neededCaption", true},
        {ConstantAirVolume, noChiller, "neededCaption", false},
        {ConstantAirVolume, noChiller, "needed", true},
    };
    for (const auto& [system, edit, name, offered] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(system) << " " << name);
        TestWorkspace workspace;
        useSystem(workspace, system, edit);
        VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
        dialog.show();
        EXPECT_EQ(isShown(dialog, name), offered);
    }
}

// Without a demand on the highest indoor temperature the parameters hide the cooling frame, and only chilled
// beams keep their chiller, which they need whatever the rooms ask for. The first layout's demand stands
// while either day part has a highest temperature.
TEST(Ventilation, WithoutACoolingDemandOnlyChilledBeamsKeepTheirChiller) {
    using Edit = std::function<void(ClimateControlDraft&)>;
    const Edit noDemand = [](ClimateControlDraft& draft) { requireCooling(draft.control(Workday), false); };
    const Edit byDayAlone = [](ClimateControlDraft& draft) {
        SetPoints& points = draft.control(Workday).setPoints;
        points.Lv_MaxTillatenTemp(Night) = points.Lv_BörTemp(Night) = noUpperLimit;
    };
    const struct {
        SystemType system;
        Edit demand;
        bool chillerBefore, sourceShown, chillerAfter;
    } cases[] = {
        {WaterBorneCooling, noDemand, false, false, true},
        {ConstantAirVolume, noDemand, true, false, false},
        {ConstantAirVolume, byDayAlone, true, true, true},
    };
    for (const auto& [system, demand, chillerBefore, sourceShown, chillerAfter] : cases) {
        SCOPED_TRACE(static_cast<int>(system));
        TestWorkspace workspace;
        useSystem(workspace, system);
        ClimateControlDraft draft = draftOf(workspace.project());
        demand(draft);
        draft.control(Workday).cooling.Bl_AC = chillerBefore;
        VentilationDialog dialog(workspace, draft, Workday, nullptr);
        dialog.show();
        EXPECT_EQ(isShown(dialog, "kylmaskin0"), sourceShown);
        EXPECT_TRUE(pressOk(dialog));
        EXPECT_EQ(dialog.draft().control(Workday).cooling.Bl_AC, chillerAfter);
    }
}

// The fan schedule's picture is the schedule alone, bands and steps over its whole width on the schedule's
// own scale: no level names beside it, which on a scale to 10 would stand at 0, 0.5 and 1 within a line's
// height.
TEST(Ventilation, TheFanSchedulesPictureIsTheScheduleAloneOnItsOwnScale) {
    TestWorkspace workspace;
    useSystem(workspace, WaterBorneCooling, [](ClimateControlDraft& draft) {
        draft.schedules.Tilldela_PShema(fanScheduleKey(Workday),
                                        {.Namn = "Kontor",
                                         .Mat = {{0, 0}, {420, 1}, {1080, 0}, {1440, 0}},
                                         .Vag = true,
                                         .MaxEVärde = 10});
    });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    const QImage image = control<QWidget>(dialog, "Shedule").grab().toImage();
    const auto at = [&](double time, double level) {  // minutes across, levels up a scale to 10
        return image.pixelColor(static_cast<int>(time / 1440 * (image.width() - 1)),
                                static_cast<int>((1 - level / 10) * (image.height() - 1)));
    };
    const QColor night(192, 192, 192), green(0, 255, 0);
    // Left of the morning, where the names and the axis's ticks stood, the night's band runs from the time
    // axis to the top.
    for (const double time : {10.0, 40.0, 100.0})
        for (const double level : {0.25, 0.5, 0.75, 1.0, 5.0, 9.0}) {
            SCOPED_TRACE(testing::Message() << time << " min, level " << level);
            EXPECT_EQ(at(time, level), night);
        }
    // Full speed by day is a bar a tenth of the picture high.
    EXPECT_EQ(at(720, 0.5), green);
    EXPECT_NE(at(720, 2), green);
}

// Without a supply air the night operation stands greyed and unticked.
TEST(Ventilation, NightOperationIsGreyedAndUntickedWithoutASupplyAir) {
    for (SystemType system : {ExhaustAir, NaturalDraught}) {
        SCOPED_TRACE(static_cast<int>(system));
        TestWorkspace workspace;
        useSystem(workspace, system);
        VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
        dialog.show();
        const auto& nightOperation = control<QCheckBox>(dialog, "nightfan");
        EXPECT_TRUE(isShown(dialog, "nightfan"));
        EXPECT_FALSE(nightOperation.isEnabled());
        EXPECT_FALSE(nightOperation.isChecked());
        EXPECT_EQ(nightOperation.text(), Strings(3276));
    }
}

// Without cooling the supply air has one temperature, told in two notes that each carry it.
TEST(Ventilation, UncooledSupplyAirIsToldInTwoNotesThatEachCarryItsTemperature) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        ClimateControl& control = draft.control(Workday);
        control.cooling.Bl_AC = false;
        control.supplyAir.Bv_SupplyAirTemp_low = 17;
        control.supplyAir.Bv_SupplyAirTemp_high = notSet;
    });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains("Utan kyla värms tilluften till 17 °C."))
        << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains("När det är varmare ute än 17°C följer den utetemperaturen."));
    EXPECT_TRUE(captions.contains("[°C]"));
}

// The mean error has no box of its own, so a visit to it cannot untick the flow that QH5 chooses; it stays as
// the project holds it, and under demand control its curve stands beside the supply air's, shifted by it.
TEST(Ventilation, TheMeanErrorHasNoBoxAndShiftsTheCurveOfADemandControlledTemperature) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        SupplyAirSettings& air = draft.control(Workday).supplyAir;
        air.Bv_DiffrentInAirTemp.NoSupplyCooling = true;
        air.Bv_DiffrentInAirTempValue = 1.5;
    });
    const auto control = [&] { return workspace.project().control(Workday); };
    ASSERT_EQ(control().flows.Bl_UserFlowSel, DesignFlowChoice::Computed);
    editParameters(workspace, Workday, [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChildren<QWidget*>("meanError").isEmpty());
        EXPECT_TRUE(::control<QCheckBox>(dialog, "Auto_flow").isChecked());
    });
    EXPECT_EQ(control().flows.Bl_UserFlowSel, DesignFlowChoice::Computed);
    EXPECT_FLOAT_EQ(control().supplyAir.Bv_DiffrentInAirTempValue, 1.5);

    // The black shifted curve: its cold side, its ramp and its warm side, where the red curve falls.
    ClimateControl shown = control();
    const QSet<QString> shifted{"Lin8", "Lin9", "Lin10", "Lin11"};
    EXPECT_FALSE(supplyAirPicture(shown).shown.intersects(shifted))
        << "without demand control the curve alone";
    shown.supplyAir.Bv_DiffrentInAirTemp.DemandTemp = true;
    shown.supplyAir.Bv_SupplyAirTemp_high = 20;
    shown.supplyAir.Bv_SupplyAirTemp_low = 16;
    EXPECT_EQ(supplyAirPicture(shown).shown & shifted, (QSet<QString>{"Lin8", "Lin9", "Lin10"}));
    shown.supplyAir.Bv_DiffrentInAirTempValue = 0;
    EXPECT_FALSE(supplyAirPicture(shown).shown.intersects(shifted));
}

// The supply-air picture is a schematic: the law chooses which of its fixed lines and labels show, and what
// the labels say.
TEST(Ventilation, TheSupplyAirPictureShowsTheLawAsASchematic) {
    const auto picture = [](float low, float high, float warm, float cold, bool cooling) {
        ClimateControl control;
        control.Bv_Systemval = ConstantAirVolume;
        control.cooling.Bl_AC = cooling;
        control.supplyAir = {.Bv_SupplyAirTemp_low = low,
                             .Bv_SupplyAirTemp_high = high,
                             .Bv_UteTempMax_inblås = warm,
                             .Bv_UteTempMin_inblås = cold};
        return supplyAirPicture(control);
    };
    // Without cooling and control: a constant level up to the upper marker, then the segments that follow the
    // warmer outdoor air, its marker and its level both labelled with the low supply temperature.
    SupplyAirPicture uncooled = picture(17, -999, 25, 16, false);
    EXPECT_EQ(uncooled.shown, (QSet<QString>{"Lin6", "Lin7", "Vv0", "Vv1", "Vv2", "T_g1", "T_n3"}));
    EXPECT_EQ(uncooled.captions["T_g1"], "17 [°C]");
    EXPECT_EQ(uncooled.captions["T_n3"], "17 [°C]");
    // A ramp down between two break points, 20 °C below -5 °C outdoors and 16 °C above 15 °C.
    SupplyAirPicture ramp = picture(16, 20, 15, -5, true);
    EXPECT_EQ(ramp.shown,
              (QSet<QString>{"Lin0", "Lin2", "Lin3", "Lin5", "Lin6", "T_g0", "T_g1", "T_n0", "T_n2"}));
    EXPECT_EQ(ramp.captions["T_g0"], "-5 [°C]");
    EXPECT_EQ(ramp.captions["T_n0"], "20 [°C]");
    EXPECT_EQ(ramp.captions["T_n2"], "16 [°C]");
    // Equal break points: a step at the single marker with its single label; a law that rises steps up.
    EXPECT_EQ(picture(16, 20, 10, 10, true).shown,
              (QSet<QString>{"Lin0", "Lin2", "Lm0", "Lm2", "Lm3", "Lm4", "T_g2", "T_n0", "T_n2"}));
    EXPECT_EQ(picture(20, 16, 10, 10, true).shown,
              (QSet<QString>{"Lin1", "Lin2", "Lm1", "Lm2", "Lm3", "Lm5", "T_g2", "T_n1", "T_n2"}));
    EXPECT_EQ(picture(18, 18, 20, 10, true).shown, (QSet<QString>{"Lin2", "Lin7", "T_n3"})) << "constant";
    // Demand control: a highest less than 0.01 above the lowest draws a flat line labelled with the highest,
    // without a unit.
    ClimateControl demand;
    demand.Bv_Systemval = ConstantAirVolume;
    demand.supplyAir.Bv_DiffrentInAirTemp.DemandTemp = true;
    demand.supplyAir.Bv_SupplyAirTemp_low = 18;
    demand.supplyAir.Bv_SupplyAirTemp_high = 17;
    const SupplyAirPicture flat = supplyAirPicture(demand);
    EXPECT_EQ(flat.shown, (QSet<QString>{"Lin2", "Lin7", "T_n2"}));
    EXPECT_EQ(flat.captions.at("T_n2"), "17");
    demand.supplyAir.Bv_SupplyAirTemp_high = 18.5F;
    EXPECT_EQ(supplyAirPicture(demand).shown, (QSet<QString>{"Lin0", "Lin2", "Lin3", "T_n0", "T_n2"}));
    // An exhaust-air system has no supply air to picture.
    demand.Bv_Systemval = ExhaustAir;
    EXPECT_TRUE(supplyAirPicture(demand).shown.isEmpty());
}

// The needed flow holds the highest temperature typed in the climate-control window, with the supply air that
// the project has. The full flow that QH5 chooses holds the warmest day with the supply air typed here: the
// heat that the air must carry off stays, so the flow goes with 1 / (highest - supply temperature).
TEST(Ventilation, TheNeededFlowHoldsTheHighestTypedAndTheChosenFullFlowTheSupplyAirTypedHere) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Workday).flows.Bl_UserFlowSel = DesignFlowChoice::Computed;
    });
    const ClimateControl& control = workspace.project().control(Workday);
    const float supply = control.supplyAir.Bv_SupplyAirTemp_low;
    const float highest = control.setPoints.Lv_MaxTillatenTemp(Day);
    const ::Run& run = *workspace.run();
    const float warmestDay =
        run.day(Workday).setPoints.Lv_InDoorTemp_Max(Day, run.statistics.Kl_HighClass(Day));
    const auto number = [](QDialog& dialog, const QString& name) {
        return shownText(dialog, name).replace(',', '.').toDouble();
    };
    const auto text = [](float value) { return QString::number(value).replace('.', ','); };

    std::vector<double> needed;
    for (const float typed : {highest, highest + 2}) {
        User user;
        user.inDialog([&](QDialog& dialog) {
            type(dialog, "highest0", text(typed));
            click(dialog, "WorkMode");
            pressCancel(dialog);
        });
        user.inDialog(confirmed([&](QDialog& dialog) {
            choose(dialog, "MaxFlowUnit", static_cast<int>(AirFlowUnit::l_s_m2));
            const double before = number(dialog, "needed");
            const double full = number(dialog, "MaxFlow");
            type(dialog, "supplyLow", text(supply - 2));
            EXPECT_EQ(number(dialog, "needed"), before);
            const double chosen = full * (warmestDay - supply) / (warmestDay - supply + 2);
            EXPECT_NEAR(number(dialog, "MaxFlow"), chosen, 1e-4 * chosen);
            needed.push_back(before);
        }));
        editClimateControl(nullptr, workspace);
    }
    // Two kelvin more to warm the air by, and less heat lost through the envelope.
    EXPECT_LT(needed[1], needed[0]);
    EXPECT_GT(needed[1], 0);
}

// While QH5 chooses the full flow, it is told beside its box as the box shows it, a blank and the unit:
// 1000 m² at 1.5 l/s·m² read 5400 m³/h.
TEST(Ventilation, TheChosenFullFlowIsToldWithItsUnitWhileQh5ChoosesIt) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1000; });
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Workday).flows.Bl_UserFlowSel = DesignFlowChoice::Computed;
    });
    editParameters(workspace, Workday, [](QDialog& dialog) {
        // Under the full flow stands a button that only keeps the supply temperature where it is.
        ASSERT_TRUE(isShown(dialog, "UFSV"));
        EXPECT_EQ(control<QPushButton>(dialog, "UFSV").text(), "Fullflöde beräknas av programmet");
        const QString chosen = shownText(dialog, "MaxFlow");
        click(dialog, "UFSV");
        EXPECT_EQ(shownText(dialog, "MaxFlow"), chosen);
        ASSERT_TRUE(isShown(dialog, "Auto_flowShow"));
        EXPECT_EQ(shownText(dialog, "Auto_flowShow"),
                  shownText(dialog, "MaxFlow") + " " + AirFlowUnitText(AirFlowUnit::l_s_m2));
        click(dialog, "Auto_flow");
        EXPECT_FALSE(isShown(dialog, "Auto_flowShow"));
        type(dialog, "MaxFlow", "1,5");
        choose(dialog, "MaxFlowUnit", static_cast<int>(AirFlowUnit::m3_h));
        EXPECT_EQ(shownText(dialog, "MaxFlow"), "5400");
        click(dialog, "Auto_flow");
        EXPECT_EQ(shownText(dialog, "Auto_flowShow"),
                  shownText(dialog, "MaxFlow") + " " + AirFlowUnitText(AirFlowUnit::m3_h));
    });
}

// A set-point by day alone shows the day's box of the set-point row, and not the night's.
TEST(ClimateControl, EachDayPartShowsItsSetPointWhileItHasOne) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    workspace.change([](Project& project) {
        SetPoints& setPoints = project.control(Workday).setPoints;
        setPoints.Lv_BörTemp = {23, 24};
        setPoints.Lv_BörTemp2 = {23, notSet};
    });
    ClimateControlDialog dialog(workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(isShown(dialog, "setPoint0"));
    EXPECT_FALSE(isShown(dialog, "setPoint1"));
}

// The window holds controls that nothing shows: the heating's box, ticked while the working day's lowest
// temperature by day is above −100 °C, a second OK that is the first, and three without a task.
TEST(ClimateControl, HoldsItsHiddenControlsWithTheirStates) {
    for (const float lowest : {21.0F, -100.0F}) {
        TestWorkspace workspace;
        useSystem(workspace, ConstantAirVolume, [=](ClimateControlDraft& draft) {
            draft.control(Workday).setPoints.Lv_MinTillatenTemp = {lowest, lowest};
        });
        ClimateControlDialog dialog(workspace, nullptr);
        dialog.show();
        const auto& heating = control<QCheckBox>(dialog, "heaton");
        EXPECT_EQ(heating.text(), "Värme");
        EXPECT_EQ(heating.isChecked(), lowest == 21);
        for (const char* name : {"heaton", "OK1", "hlp8", "ChPara", "Indata"})
            EXPECT_FALSE(isShown(dialog, name)) << name;
        EXPECT_EQ(control<QAbstractButton>(dialog, "ChPara").text(), "Styr &Parametrar");
        control<QAbstractButton>(dialog, "OK1").click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(ClimateControl, OkWithoutChangesKeepsTheSupplyAirAndTheYearOfADefaultBuilding) {
    // A school has no chiller, yet its supply air is heated to its highest temperature, and its rooms are
    // held at its cooling set-point. The window shows neither without cooling, and must keep both.
    using enum DefaultBuilding;
    for (const QString site : {"", "Luleå"})
        for (DefaultBuilding building : {General, Office, Apartments, School}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(building) << " " << site.toStdString());
            TestWorkspace workspace(building);
            if (!site.isEmpty())
                workspace.change(
                    [&](Project& project) { project.site.climate = svebyIdentity(findSvebySite(site)); });
            const auto figure = [&](Term term) { return workspace.run()->RunResult[term].Ene(WholeDay); };
            const auto year = [&] {
                return std::vector{figure(Term::TotalHeat), figure(Term::FanPart), figure(Term::CoolCh),
                                   workspace.run()->ruleCheck->Byggnadens_primärenergital};
            };
            // The flats' exhaust air cannot cool, so the window gives their highest temperature of 99 °C up
            // as no limit, which moves their heat by a few kWh a year.
            if (building == Apartments)
                workspace.change([](Project& project) {
                    project.control(Workday).setPoints.Lv_MaxTillatenTemp = {noUpperLimit, noUpperLimit};
                });
            const SupplyAirSettings supplyAir = workspace.project().control(Workday).supplyAir;
            const SetPoints setPoints = workspace.project().control(Workday).setPoints;
            const auto before = year();
            User().inDialog(confirmed()), editClimateControl(nullptr, workspace);
            EXPECT_THAT(year(), testing::Pointwise(testing::FloatNear(0.5), before));
            editParameters(workspace, Workday);
            EXPECT_THAT(year(), testing::Pointwise(testing::FloatNear(0.5), before));
            EXPECT_TRUE(workspace.project().control(Workday).supplyAir == supplyAir);
            EXPECT_TRUE(workspace.project().control(Workday).setPoints == setPoints);
        }
}

TEST(ClimateControl, ViewingTheOtherDayTypeChangesNothingAndBothAreChecked) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        selectSystemType(draft.control(Weekend), ExhaustAir);
        draft.control(Weekend).flows.Bv_HygienFlow = {0.35F, 0.2F};
    });
    ClimateControlDialog dialog(workspace, nullptr);
    dialog.show();
    const ClimateControlDraft before = dialog.draft();
    click(dialog, "Week1");
    click(dialog, "Week0");
    EXPECT_TRUE(dialog.draft() == before);

    User user;
    user.acknowledges().answers(Strings(3361)).answers(Strings(3358));
    type(dialog, "lowest1", "tjugo");
    EXPECT_FALSE(pressOk(dialog));
    type(dialog, "lowest1", "26");
    click(dialog, "Week1");
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().control(Workday).setPoints.Lv_MinTillatenTemp(Night), 21);
    // The question is the disorder's own text, with no day type or day part before it.
    ASSERT_GE(user.messages.size(), 2);
    EXPECT_EQ(user.messages.last(2), QStringList({Strings(3357), Strings(3357)}));
}

// The day types are offered while they are apart. With a normal use chosen for the building rules, its 21 °C
// stands where the lowest allowed temperatures are typed.
TEST(ClimateControl, OffersTheDayTypesOnlyApartAndShowsTheNormalUsesLowestTemperature) {
    TestWorkspace workspace;
    {
        ClimateControlDialog dialog(workspace, nullptr);
        dialog.show();
        EXPECT_FALSE(control(dialog, "Week1").isVisible());
        EXPECT_TRUE(control(dialog, "lowest0").isVisible());
        EXPECT_FALSE(control(dialog, "BenLabel").isVisible());
        click(dialog, "workholi");
        EXPECT_TRUE(control(dialog, "Week1").isVisible());
    }
    Project project = workspace.project();
    project.rules.BEN.ByggnadsIndex = NormalUseType::Office;
    workspace.commit(project, "BEN");
    ClimateControlDialog dialog(workspace, nullptr);
    dialog.show();
    EXPECT_FALSE(control(dialog, "lowest0").isVisible());
    EXPECT_EQ(static_cast<QLabel&>(control(dialog, "BenLabel")).text(), "21°C (BEN)");
}

// With the day types apart, the window names each day type's system and the day type shown: the working
// day's button caption until the user switches, then "Vardag" or "Helgdag".
TEST(ClimateControl, TheSplitNamesEachDayTypesSystemAndTheDayTypeShown) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume,
              [](ClimateControlDraft& draft) { selectSystemType(draft.control(Weekend), ExhaustAir); });
    ClimateControlDialog dialog(workspace, nullptr);
    dialog.show();
    const auto text = [&](const char* name) { return static_cast<QLabel&>(control(dialog, name)).text(); };
    EXPECT_EQ(static_cast<QAbstractButton&>(control(dialog, "Week0")).text(), Strings(7578));
    EXPECT_EQ(static_cast<QAbstractButton&>(control(dialog, "Week1")).text(), Strings(7579));
    EXPECT_EQ(text("SystemInfo0"), "Systemtyp vardagar:CAV-system");
    EXPECT_EQ(text("SystemInfo1"), "Systemtyp helger:Frånluftssystem");
    EXPECT_EQ(text("HelgVarL"), Strings(7578));
    click(dialog, "Week1");
    EXPECT_EQ(text("HelgVarL"), "Helgdag");
    // Coming back from another window leaves the label naming the day type shown.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&dialog, &activation);
    EXPECT_EQ(text("HelgVarL"), "Helgdag");
    click(dialog, "Week0");
    EXPECT_EQ(text("HelgVarL"), "Vardag");
    click(dialog, "workholi");
    EXPECT_FALSE(control(dialog, "SystemInfo0").isVisible());
    EXPECT_FALSE(control(dialog, "HelgVarL").isVisible());
    // The two labels stay Swedish in every language; the system's caption follows the language.
    const InEnglish english;
    ClimateControlDialog inEnglish(workspace, nullptr);
    inEnglish.show();
    EXPECT_EQ(static_cast<QLabel&>(control(inEnglish, "SystemInfo1")).text(),
              "Systemtyp helger:" + plainText(Strings(3352)));
}

TEST(ClimateControl, EachDayTypeKeepsTheTypeChosenForIt) {
    for (SystemType system : Range<None, NaturalDraught>{}) {
        SCOPED_TRACE(static_cast<int>(system));
        TestWorkspace workspace;
        workspace.settings().ShowNoClimateSystem = true;
        User user;
        user.inDialog(confirmed([&](QDialog& dialog) {
            click(dialog, "workholi");
            click(dialog, "Week1");
            click(dialog, "SYSTEMVAL" + QString::number(static_cast<int>(system)));
            type(dialog, "lowest1", "17");
        }));
        user.inDialog(confirmed());
        editClimateControl(nullptr, workspace);
        const Project once = workspace.project();
        editClimateControl(nullptr, workspace);
        EXPECT_TRUE(workspace.project() == once);
        workspace.saveAndOpen();
        const auto& control = workspace.project().control;
        EXPECT_EQ(control(Workday).Bv_Systemval, WaterBorneCooling);
        EXPECT_EQ(control(Weekend).Bv_Systemval, system);
        EXPECT_EQ(control(Weekend).setPoints, once.control(Weekend).setPoints);
        EXPECT_EQ(control(Weekend).flows.Bv_HygienFlow, once.control(Weekend).flows.Bv_HygienFlow);
    }
}

TEST(ClimateControl, ASystemTypeChosenForFlatsBringsItsCoolingAndTheDialogSaysSo) {
    // Flats keep at least 21 °C and have no highest temperature. An air-handling unit makes the highest
    // allowed the 22 °C of a newly required limit, cools from the lowest allowed, and brings a chiller
    // by day and at night, 70 % heat recovery and supply air of at most 18 °C.
    struct Case {
        SystemType type;
        bool flowComputed;
    };
    for (const Case& c :
         {Case{ConstantAirVolume, true}, {VariableAirVolume, true}, {WaterBorneCooling, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestWorkspace workspace(DefaultBuilding::Apartments);
        ClimateControlDialog dialog(workspace, nullptr);
        dialog.show();
        EXPECT_FALSE(control<QWidget>(dialog, "cameWithType").isVisible());
        const QSize opened = dialog.size();
        click(dialog, "SYSTEMVAL" + QString::number(static_cast<int>(c.type)));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened) << "the window kept its size";
        const ClimateControl& chosen = dialog.draft().control(Workday);
        EXPECT_THAT(chosen.setPoints.Lv_MaxTillatenTemp, testing::ElementsAre(22, 22));
        EXPECT_THAT(chosen.setPoints.Lv_BörTemp, testing::ElementsAre(21, 21));
        EXPECT_TRUE(chosen.cooling.Bl_AC && chosen.cooling.Bl_ACnight);

        const QString note = shownText(dialog, "cameWithType");
        EXPECT_TRUE(control<QWidget>(dialog, "cameWithType").isVisible());
        EXPECT_GE(dialog.height(), dialog.heightForWidth(dialog.width())) << "the rows were squeezed";
        EXPECT_THAT(note.toStdString(),
                    testing::HasSubstr("22 °C dag och 22 °C natt, börvärde för kyla 21 °C"));
        EXPECT_THAT(note.toStdString(), testing::HasSubstr("värmeåtervinning 70 % och tilluft högst 18 °C"));
        EXPECT_EQ(note.contains(Strings(14302)), c.flowComputed);
        click(dialog, "workholi");
        click(dialog, "Week1");
        EXPECT_FALSE(control<QWidget>(dialog, "cameWithType").isVisible()) << "it told of the working day";
    }
}

TEST(ClimateControl, AConstantFlowCoolsWithTheChillerItBroughtUntilTheUserLeavesThatOut) {
    // Flats in Stockholm have no cooling; a CAV unit brings a chiller with it, and the note says so and
    // how to do without. Without a highest allowed temperature the coil and the chiller take nothing.
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const auto cooling = [&](Term term) { return workspace.run()->RunResult[term].Ene(WholeDay); };
    ASSERT_EQ(cooling(Term::CoolBatt), 0);
    User user;
    user.inDialog(confirmed([](QDialog& dialog) {
        click(dialog, "SYSTEMVAL1");
        const QString note = shownText(dialog, "cameWithType");
        EXPECT_THAT(note.toStdString(), testing::HasSubstr("kylmaskin dag och natt"));
        EXPECT_THAT(
            note.toStdString(),
            testing::HasSubstr("bocka ur ”Krav på högsta tillåtna temperatur” här, eller ”MaskinKyla” "
                               "under ”Ändra parametrar i systemet”"));
        EXPECT_TRUE(control<QWidget>(dialog, "coolon").isEnabled());
    }));
    editClimateControl(nullptr, workspace);
    ASSERT_EQ(workspace.project().control(Workday).Bv_Systemval, ConstantAirVolume);
    EXPECT_GT(cooling(Term::CoolBatt), 0) << "the coil cools the supply air in summer";
    EXPECT_GT(cooling(Term::CoolMachEl), 0);

    user.inDialog(confirmed([](QDialog& dialog) { click(dialog, "coolon"); }));
    editClimateControl(nullptr, workspace);
    EXPECT_FALSE(workspace.project().control(Workday).cooling.Bl_AC);
    EXPECT_EQ(cooling(Term::CoolBatt), 0);
    EXPECT_EQ(cooling(Term::CoolMachEl), 0);
}

// Without a system there are no parameters to change: the button goes, and comes back with a system.
TEST(ClimateControl, WithoutASystemTheParametersAreNotOffered) {
    TestWorkspace workspace;
    useSystem(workspace, None);
    User user;
    user.inDialog(cancelled([](QDialog& dialog) {
        EXPECT_FALSE(isShown(dialog, "WorkMode"));
        click(dialog, "SYSTEMVAL4");
        EXPECT_TRUE(isShown(dialog, "WorkMode"));
    }));
    editClimateControl(nullptr, workspace);
}

// Whatever the first layout's choice of the type set, the parameters of a variable flow set the flag of two
// speeds; the figures of a variable flow do not depend on it.
TEST(Ventilation, EachWayOfVaryingTheFlowHasItsOwnBoxAndTickingOneClearsAndLocksTheOthers) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    const auto ticked = [&](const char* name) { return ::control<QCheckBox>(dialog, name).isChecked(); };
    const auto usable = [&](const char* name) { return ::control<QCheckBox>(dialog, name).isEnabled(); };
    click(dialog, "outdtcaf");
    EXPECT_FALSE(ticked("TwoFS"));
    EXPECT_FALSE(usable("TwoFS"));
    EXPECT_FALSE(usable("indtcaf"));
    EXPECT_FALSE(usable("DemandTemp"));
    EXPECT_FALSE(usable("NoSupplyCooling"));
    EXPECT_TRUE(isShown(dialog, "outdtcafSET"));
    EXPECT_FALSE(isShown(dialog, "indtcafSET"));
    click(dialog, "outdtcaf");
    for (const char* name : {"TwoFS", "outdtcaf", "indtcaf", "DemandTemp"}) EXPECT_TRUE(usable(name)) << name;
    EXPECT_EQ(flowControlOf(dialog.draft().control(Workday)), FlowControl::Constant);
}

// The detailed fan power's box is hidden; its "Spec." button is offered where the project has the switch on,
// or with the developer flag.
// "Spec." is offered by the developer flag alone, whether the project's fan law is on or not.
TEST(Ventilation, TheFanLawIsOfferedByTheDeveloperFlag) {
    for (const bool flag : {false, true})
        for (const bool detailed : {false, true}) {
            SCOPED_TRACE(testing::Message() << flag << detailed);
            TestWorkspace workspace;
            useSystem(workspace, ConstantAirVolume, [=](ClimateControlDraft& draft) {
                for (ClimateControl& each : draft.control) each.fans.Bv_UseAdvancedSystem = detailed;
            });
            workspace.settings().DebugFlag = flag;
            VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
            dialog.show();
            EXPECT_FALSE(isShown(dialog, "SFPAdvanced"));
            EXPECT_EQ(isShown(dialog, "SFPAdvancedCom"), flag);
        }
}

TEST(Ventilation, TheParametersOfAVariableFlowSetTheFlagOfTwoSpeedsWhichNoFigureReads) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume);
    ASSERT_FALSE(workspace.project().control(Workday).flows.Bl_TwoFlow);
    const ::Run before = calculate(workspace.project(), workspace.climate(), {});
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    EXPECT_TRUE(dialog.draft().control(Workday).flows.Bl_TwoFlow);
    Project project = workspace.project();
    commitDraft(dialog.draft(), project);
    const ::Run after = calculate(project, workspace.climate(), {});
    for (Term term : {Term::CoolMachEl, Term::HeatBatt, Term::FanPart})
        EXPECT_EQ(after.day(Workday).RunResult[term].Ene(Day), before.day(Workday).RunResult[term].Ene(Day));
}

TEST(Ventilation, NamesItsSystemAndDayTypeAndTellsTheFullFlowPerFloorAreaOnARightClick) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    ClimateControlDraft draft = draftOf(workspace.project());
    EXPECT_EQ(shownText(VentilationDialog(workspace, draft, Weekend, nullptr), "sysnamn"),
              "CAV-system   Helgdag");
    EXPECT_EQ(shownText(VentilationDialog(workspace, draft, Workday, nullptr), "sysnamn"),
              "CAV-system   Vardag");
    draft.HVACDAY = false;
    EXPECT_EQ(shownText(VentilationDialog(workspace, draft, Workday, nullptr), "sysnamn"), "CAV-system");
    draft.control(Workday).Bv_Systemval = VariableAirVolume;
    EXPECT_EQ(shownText(VentilationDialog(workspace, draft, Workday, nullptr), "sysnamn"), "VAV-SYSTEM");

    // 1500 l/s over the office's 600 m² is 2.50 l/s·m².
    ASSERT_FLOAT_EQ(workspace.project().building.Bv_Totalyta, 600);
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    if (control<QCheckBox>(dialog, "Auto_flow").isChecked()) click(dialog, "Auto_flow");
    choose(dialog, "MaxFlowUnit", static_cast<int>(AirFlowUnit::l_s));
    type(dialog, "MaxFlow", "1500");
    User user;
    QMessageBox::Icon icon = QMessageBox::Information;
    user.acknowledges().inDialog([&](QDialog& box) {
        icon = dynamic_cast<QMessageBox&>(box).icon();
        box.accept();
    });
    emit control(dialog, "MaxFlow").customContextMenuRequested({});
    EXPECT_THAT(user.messages, testing::ElementsAre("Fullflödet= i detta fallet = 2,50 l/s.m2"));
    emit control(dialog, "MaxFlow").customContextMenuRequested({});
    EXPECT_EQ(icon, QMessageBox::NoIcon) << "a plain box with its OK button";
}

TEST(Ventilation, ActiveNightCoolingOfAVariableFlowTicksNightOperationAndHoldsIt) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume,
              [](ClimateControlDraft& draft) { draft.control(Workday).fans.Bv_NightFan = false; });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    auto& nightCooling = control<QCheckBox>(dialog, "ANK");
    auto& nightOperation = control<QCheckBox>(dialog, "nightfan");
    EXPECT_FALSE(nightCooling.isEnabled()) << "no fans at night when the dialog opened";
    click(dialog, "nightfan");
    click(dialog, "ANK");
    EXPECT_TRUE(nightOperation.isChecked());
    EXPECT_FALSE(nightOperation.isEnabled());
    EXPECT_EQ(nightOperation.text(), Strings(3275));
    click(dialog, "ANK");
    EXPECT_TRUE(nightOperation.isEnabled());
    EXPECT_TRUE(nightOperation.isChecked()) << "the tick stays";
    EXPECT_EQ(nightOperation.text(), Strings(3276));
    click(dialog, "nightfan");
    ASSERT_TRUE(nightCooling.isEnabled()) << "taking night operation away leaves night cooling on offer";
    click(dialog, "ANK");
    EXPECT_TRUE(nightOperation.isChecked());
    EXPECT_TRUE(dialog.draft().control(Workday).fans.Bv_NightFan);

    // In a CAV system night cooling leaves night operation alone.
    useSystem(workspace, ConstantAirVolume,
              [](ClimateControlDraft& draft) { draft.control(Workday).fans.Bv_NightFan = false; });
    VentilationDialog cav(workspace, draftOf(workspace.project()), Workday, nullptr);
    cav.show();
    click(cav, "ANK");
    EXPECT_FALSE(control<QCheckBox>(cav, "nightfan").isChecked());
}

TEST(Ventilation, TheCoolingLimitAndTheFreeCoolingTemperatureAreTypedWhereTheyStand) {
    TestWorkspace workspace;
    useSystem(workspace, WaterBorneCooling,
              [](ClimateControlDraft& draft) { draft.control(Workday).cooling.Bl_FreeCool = true; });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    ASSERT_FALSE(control<QCheckBox>(dialog, "BegrCoolMsk").isChecked());
    EXPECT_TRUE(control<QLineEdit>(dialog, "MaxCoolM").isEnabled()) << "typed before the limit is ticked";
    type(dialog, "MaxCoolM", "40");
    EXPECT_EQ(dialog.draft().control(Workday).cooling.Bv_MaxCoolingPower, 40);
    EXPECT_FALSE(captionsIn(dialog).filter(Strings(544)).isEmpty());  // Temperature, of free cooling
}

TEST(Ventilation, TheTwoSpeedFanHoldsTheTemperatureControlledFlowsBackWhileItIsTicked) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    const auto ticked = [&](const char* name) { return control<QCheckBox>(dialog, name).isChecked(); };
    const auto free = [&](const char* name) { return control<QCheckBox>(dialog, name).isEnabled(); };
    click(dialog, "outdtcaf");
    EXPECT_TRUE(isShown(dialog, "MinFlow"));
    EXPECT_TRUE(isShown(dialog, "FelM")) << "the warning stands beside a temperature-controlled flow";
    EXPECT_FALSE(free("TwoFS")) << "the temperature-controlled flow holds the two-speed fan back";
    click(dialog, "outdtcaf");
    click(dialog, "TwoFS");
    EXPECT_FALSE(free("outdtcaf"));
    EXPECT_FALSE(free("indtcaf"));
    EXPECT_TRUE(isShown(dialog, "breakPoint"));
    if (!ticked("nightfan")) click(dialog, "nightfan");
    EXPECT_TRUE(isShown(dialog, "FFnatt") && free("FFnatt")) << "a two-speed fan at night";
    EXPECT_TRUE(isShown(dialog, "hlp21"));
    click(dialog, "TwoFS");
    EXPECT_TRUE(free("outdtcaf") && free("indtcaf"));
    EXPECT_TRUE(isShown(dialog, "FFnatt"));
    EXPECT_FALSE(free("FFnatt")) << "greyed without the two-speed fan, also with night operation";
    EXPECT_FALSE(isShown(dialog, "hlp21")) << "its help goes with the two-speed fan";
    EXPECT_FALSE(isShown(dialog, "MinFlow"));
    EXPECT_EQ(flowControlOf(dialog.draft().control(Workday)), FlowControl::Constant) << "no box ticked";
    click(dialog, "nightfan");
    EXPECT_FALSE(isShown(dialog, "FFnatt")) << "hidden without night operation";
    click(dialog, "nightfan");
    EXPECT_FALSE(isShown(dialog, "FFnatt")) << "night operation alone does not offer it again";
    click(dialog, "TwoFS");
    EXPECT_TRUE(isShown(dialog, "FFnatt") && free("FFnatt"));
}

// Taking the two-speed fan away greys the low flow at night and keeps its tick, which the fan finds again
// when it comes back.
TEST(Ventilation, TheLowFlowAtNightKeepsItsTickWhileTheTwoSpeedFanIsAway) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        FanSettings& fans = draft.control(Workday).fans;
        fans.Bv_NightFan = true;
        draft.control(Workday).flows.Bl_TwoFlow = true;
    });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    const auto& lowAtNight = control<QCheckBox>(dialog, "FFnatt");
    click(dialog, "FFnatt");
    ASSERT_TRUE(lowAtNight.isChecked());
    click(dialog, "TwoFS");
    EXPECT_TRUE(isShown(dialog, "FFnatt") && lowAtNight.isChecked() && !lowAtNight.isEnabled());
    EXPECT_TRUE(dialog.draft().control(Workday).flows.Bv_NightOnlyLowFlow);
    click(dialog, "TwoFS");
    EXPECT_TRUE(lowAtNight.isChecked() && lowAtNight.isEnabled());
    click(dialog, "TwoFS");
    click(dialog, "outdtcaf");
    EXPECT_FALSE(dialog.draft().control(Workday).flows.Bv_NightOnlyLowFlow)
        << "a temperature-controlled flow has no low step at night";
}

TEST(Ventilation, TheFanScheduleIsChangedAndRemovedBesideItOnlyOnceThereIsOne) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    // Detailed times for the fans; Change; Remove
    const QStringList buttons{"schedule0", "schedule1", "schedule2"};
    EXPECT_EQ(shownText(dialog, "schedule0"), Strings(3250));
    for (const QString& name : buttons.mid(1)) EXPECT_FALSE(isShown(dialog, name)) << name.toStdString();
    open(dialog, "schedule0", confirmed([](QDialog& editor) { EXPECT_FALSE(editor.isModal()) << "beside"; }));
    ASSERT_TRUE(dialog.draft().schedules.ExistShema(fanScheduleKey(Workday)));
    for (const QString& name : buttons) EXPECT_TRUE(isShown(dialog, name)) << name.toStdString();
    EXPECT_EQ(shownText(dialog, "schedule1"), Strings(327));
    EXPECT_EQ(shownText(dialog, "schedule2"), Strings(2182));
    clickAndAnswer(dialog, "schedule2", "Ja");
    EXPECT_FALSE(dialog.draft().schedules.ExistShema(fanScheduleKey(Workday)));
    EXPECT_FALSE(isShown(dialog, "schedule2"));
}

// The fan schedule's hygiene level stands for the hygiene flows that the project holds, by day too where the
// window shows no box for it: the year runs the schedule with them.
TEST(Ventilation, TheFanScheduleTakesTheHygieneFlowsThatTheProjectHolds) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        draft.control(Workday).flows.Bv_HygienFlow = {0.7F, 0.3F};
    });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    ASSERT_FALSE(isShown(dialog, "HygDay"));
    float byDay = -1, atNight = -1;
    open(dialog, "schedule0", confirmed([&](QDialog& editor) {
             byDay = static_cast<PowerSche&>(editor).draft().VagHygDag;
             atNight = static_cast<PowerSche&>(editor).draft().VagHygNatt;
         }));
    EXPECT_FLOAT_EQ(byDay, 0.7F);
    EXPECT_FLOAT_EQ(atNight, 0.3F);
}

namespace {

/// A natural-draught system's ventilation window, shown, with its two leakages typed.
std::unique_ptr<VentilationDialog> withLeakages(TestWorkspace& workspace, const char* leaking,
                                                const char* cold) {
    useSystem(workspace, NaturalDraught);
    auto dialog =
        std::make_unique<VentilationDialog>(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog->show();
    type(*dialog, "leaking", leaking);
    type(*dialog, "leakfakt", cold);
    return dialog;
}

}  // namespace

// The air changes of natural draught take any number the user types, below zero too.
TEST(Ventilation, TheNaturalDraughtAirChangesHaveNoLowerLimit) {
    TestWorkspace workspace;
    const auto dialog = withLeakages(workspace, "-0,2", "-0,1");
    User user;
    user.cancelsTheRest();
    pressOk(*dialog);
    EXPECT_FLOAT_EQ(dialog->draft().leakage.Bv_Leaking, -0.2F);
    EXPECT_FLOAT_EQ(dialog->draft().leakage.Bv_Leaking2, -0.1F);
}

// "Special" covers the air changes and their diagram with the own curve's six boxes, each showing its number
// of the table; the boxes are typed into the table's places, and "Ta bort" uncovers the frame again.
TEST(Ventilation, TheOwnCurveCoversTheAirChangesWithSixBoxesOfTheTable) {
    TestWorkspace workspace;
    useSystem(workspace, NaturalDraught, [](ClimateControlDraft& draft) {
        draft.control(Workday).fans.Bv_Details.naturalAiring = {false, 5, 20, {0.4F, 0.5F}, {0.9F, 1.25F}};
    });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    // The panel and the air changes are two pages of one place, so only one of them is in sight.
    const auto visible = [&dialog](const char* name) {
        return dialog.findChild<QWidget*>(name)->isVisible();
    };
    EXPECT_FALSE(visible("Details6"));
    click(dialog, "Details6Set");
    EXPECT_TRUE(visible("Details6"));
    EXPECT_FALSE(visible("leaking") || visible("leakfakt") || visible("Details6Set"));
    QStringList shown;
    for (int box = 0; box < 6; ++box)
        shown << control<QLineEdit>(dialog, "Bvt_DetailsT" + QString::number(box)).text();
    EXPECT_EQ(shown, (QStringList{"5", "20", "0,4", "0,5", "0,9", "1,25"}));
    type(dialog, "Bvt_DetailsT0", "2");    // the first difference
    type(dialog, "Bvt_DetailsT3", "0,6");  // the night's air change at it
    type(dialog, "Bvt_DetailsT4", "1,1");  // the day's at the second
    const NaturalAiring& table = dialog.draft().control(Workday).fans.Bv_Details.naturalAiring;
    EXPECT_TRUE(table.inUse);
    EXPECT_FLOAT_EQ(table.difference1, 2);
    EXPECT_FLOAT_EQ(table.airChange1(Night), 0.6F);
    EXPECT_FLOAT_EQ(table.airChange2(Day), 1.1F);
    click(dialog, "Details6Noset");
    EXPECT_FALSE(visible("Details6"));
    EXPECT_TRUE(visible("leaking") && visible("Details6Set"));
    EXPECT_EQ(control<QLineEdit>(dialog, "Bvt_DetailsT0").text(), "2") << "the boxes keep their texts";
}

// The support fans' help is one sentence for each part of the day, told in the order it is read.
TEST(Ventilation, TheSupportFlowsHelpTellsEachPartOfTheDayAsOneSentence) {
    TestWorkspace workspace;
    useSystem(workspace, NaturalDraught,
              [](ClimateControlDraft& draft) { draft.control(Workday).flows.Bv_HygienExist = true; });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    const QString helps = helpsIn(dialog).join('|');
    const QString fans = "Medelflödet genom fläktar i till exempel toalett, bad och kök ";
    for (const QString& hours : {QString("klockan 8–18. "), QString("klockan 18–8. ")})
        EXPECT_TRUE(helps.contains(fans + hours + "Det kommer utöver självdraget."))
            << hours.toStdString() << helps.toStdString();
}

// A leakage that is smaller in the cold is asked about with the dialog's own question; No levels it.
TEST(Ventilation, ALeakageSmallerInTheColdIsKeptOnlyWhenTheUserSaysSo) {
    for (const auto& [answer, cold] : {std::pair{"Ja", 0.2F}, std::pair{"Nej", 0.3F}}) {
        TestWorkspace workspace;
        const auto dialog = withLeakages(workspace, "0,3", "0,2");
        User user;
        user.answers(answer);
        EXPECT_TRUE(pressOk(*dialog));
        EXPECT_EQ(user.messages.value(0), Strings(388) + "\n" + Strings(5573));
        EXPECT_FLOAT_EQ(dialog->draft().leakage.Bv_Leaking2, cold) << answer;
    }
    // A mechanical system shows no leakage, yet the one the building has is asked about all the same.
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    workspace.change(
        [](Project& project) { project.building.leakage = {.Bv_Leaking = 0.5F, .Bv_Leaking2 = 0.4F}; });
    VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, nullptr);
    dialog.show();
    User user;
    user.answers("Nej");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(user.messages.value(0), Strings(388) + "\n" + Strings(5573));
    EXPECT_FLOAT_EQ(dialog.draft().leakage.Bv_Leaking2, 0.5F);
}

// The calculator of unbalanced flows is a window of its own, which reads and writes nothing of the project:
// it stays when the ventilation dialog closes, beside the main window, and when the project is put aside
// (New, Open, a restore, Undo).
TEST(Ventilation, TheUnbalancedFlowCalculatorOutlastsTheDialogAndTheProject) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    QWidget main;
    QPointer<UnbalancedFlowDialog> calculator;
    {
        VentilationDialog dialog(workspace, draftOf(workspace.project()), Workday, &main);
        dialog.show();
        click(dialog, "unbalanced");
        calculator = childOfKind<UnbalancedFlowDialog>(&main);
        ASSERT_TRUE(calculator);
        EXPECT_FALSE(calculator->isModal());
        click(dialog, "unbalanced");  // brings the open one forward
        EXPECT_EQ(childrenOfKind<UnbalancedFlowDialog>(&main).size(), 1);
    }
    ASSERT_TRUE(calculator);
    EXPECT_TRUE(calculator->isVisible());
    closeWindowsBeside(&main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(calculator);
    EXPECT_TRUE(calculator->isVisible());
}

TEST(ClimateControl, OnlyWhatTheUserChangedAndConfirmedReachesTheProject) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        for (ClimateControl& control : project.control) control.cooling.Bl_ACnight = false;
    });
    const Project before = workspace.project();
    User user;
    user.inDialog([](QDialog& dialog) {
        click(dialog, "SYSTEMVAL4");
        pressCancel(dialog);
    });
    user.inDialog(confirmed());
    editClimateControl(nullptr, workspace);
    EXPECT_TRUE(workspace.project() == before) << "an exhaust-air system tried and cancelled";
    editClimateControl(nullptr, workspace);
    EXPECT_FALSE(workspace.project().control(Workday).cooling.Bl_ACnight) << "night cooling off stays off";
    EXPECT_THAT(workspace.project().control(Workday).setPoints.Lv_MaxTillatenTemp,
                testing::ElementsAre(25, 25));
}

TEST(ClimateControl, SwitchingTheChillerOffDropsTheHighestSupplyTemperatureAndTheSiteKeepsItsCorrection) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    workspace.change([](Project& project) { project.site.temperatureCorrection = 1.5; });
    editParameters(workspace, Workday, [](QDialog& dialog) {
        EXPECT_TRUE(isShown(dialog, "supplyHigh"));
        click(dialog, "AC");
        EXPECT_FALSE(isShown(dialog, "supplyHigh"));
    });
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().control(Workday).supplyAir.Bv_SupplyAirTemp_high, notSet);
    EXPECT_EQ(workspace.project().site.temperatureCorrection, 1.5);
}

TEST(ClimateControl, AHighestSupplyTemperatureWithoutAChillerIsShownWithTheLawAndKeptWithout) {
    TestWorkspace workspace(DefaultBuilding::School);
    editParameters(workspace, Workday, [](QDialog& dialog) {
        EXPECT_FALSE(isShown(dialog, "supplyHigh"));
        click(dialog, "STemp");
        EXPECT_EQ(shownText(dialog, "supplyHigh"), "18");
        click(dialog, "STemp");
        EXPECT_FALSE(isShown(dialog, "supplyHigh"));
    });
    EXPECT_EQ(workspace.project().control(Workday).supplyAir.Bv_SupplyAirTemp_high, 18);
}

// Both rows of the supply air are captioned as such, the break points stay as typed until the OK, which asks
// and makes them one; the demand-controlled temperature writes -99 in them, shows the two temperatures again
// as its highest and lowest, and puts the break points back when it is switched off.
TEST(Ventilation, TheSupplyAirRowsKeepTheirBreakPointsAsTypedUntilOkAndDemandControlWritesMinus99) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    const auto captionOf = [](const QDialog& dialog, const char* name) {
        for (const QLabel* caption : dialog.findChildren<QLabel*>())
            if (caption->buddy() == &control(dialog, name)) return caption->text();
        return QString("no caption");
    };
    User user;
    user.inDialog([&](QDialog& dialog) {
        click(dialog, "WorkMode");
        EXPECT_TRUE(pressOk(dialog));
    });
    user.inDialog(confirmed([&](QDialog& dialog) {
        EXPECT_EQ(captionOf(dialog, "supplyLow"), Strings(2591));  // Supply-air temperature
        EXPECT_EQ(captionOf(dialog, "supplyHigh"), Strings(2591));
        EXPECT_EQ(captionOf(dialog, "demandHigh"), Strings(2009));  // Highest temperature
        EXPECT_EQ(captionOf(dialog, "demandLow"), Strings(2010));   // Lowest temperature
        EXPECT_FALSE(isShown(dialog, "demandHigh"));
        type(dialog, "outdoorCold", "15");
        type(dialog, "outdoorWarm", "10");
        EXPECT_EQ(shownText(dialog, "outdoorCold"), "15");
        EXPECT_EQ(shownText(dialog, "outdoorWarm"), "10");

        click(dialog, "DemandTemp");
        EXPECT_EQ(shownText(dialog, "outdoorCold"), "-99");
        EXPECT_EQ(shownText(dialog, "outdoorWarm"), "-99");
        ASSERT_TRUE(isShown(dialog, "demandHigh"));
        EXPECT_EQ(shownText(dialog, "demandHigh"), shownText(dialog, "supplyHigh"));
        type(dialog, "demandLow", "17");
        EXPECT_EQ(shownText(dialog, "supplyLow"), "17");

        click(dialog, "DemandTemp");
        EXPECT_FALSE(isShown(dialog, "demandHigh"));
        EXPECT_EQ(shownText(dialog, "outdoorCold"), "15");
        EXPECT_EQ(shownText(dialog, "outdoorWarm"), "10");
    }));
    user.answers();
    editClimateControl(nullptr, workspace);
    EXPECT_EQ(user.messages, QStringList{Strings(3321) + "\n" + Strings(3322) + "\n" + Strings(5573)});
    const SupplyAirSettings& air = workspace.project().control(Workday).supplyAir;
    EXPECT_EQ(air.Bv_UteTempMin_inblås, 15);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, 15);
    EXPECT_EQ(air.Bv_SupplyAirTemp_low, 17);
}

// The supply-air picture pops up while the mouse is over the rows of the law, and goes as the mouse moves
// over the page beside them or over the picture itself; demand control's "visa" shows it too.
TEST(Ventilation, TheSupplyAirPicturePopsUpOverTheRowsOfTheLaw) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    editParameters(workspace, Workday, [](QDialog& dialog) {
        QWidget& picture = control(dialog, "pic");
        QWidget& rows = control(dialog, "supplyAirLaw");
        QWidget* page = &picture;
        while (page && !qobject_cast<QStackedWidget*>(page->parentWidget())) page = page->parentWidget();
        ASSERT_TRUE(page);
        const auto send = [](QWidget& to, QEvent::Type type) {
            if (type == QEvent::Enter) {
                QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
                QApplication::sendEvent(&to, &enter);
            } else {
                QMouseEvent move(type, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(&to, &move);
            }
        };
        EXPECT_TRUE(picture.isHidden());
        send(rows, QEvent::Enter);
        EXPECT_FALSE(picture.isHidden());
        send(rows, QEvent::MouseMove);
        EXPECT_FALSE(picture.isHidden()) << "a move over the rows is theirs";
        send(*page, QEvent::MouseMove);
        EXPECT_TRUE(picture.isHidden());
        send(rows, QEvent::Enter);
        send(picture, QEvent::Enter);
        EXPECT_TRUE(picture.isHidden());
        click(dialog, "DemandTemp");
        click(dialog, "ssh");
        EXPECT_FALSE(picture.isHidden());
    });
}

// Opened with its temperature demand-controlled, the window shows -99 in both break points, stores them at
// the limit of -50 °C, and unticked it starts them at 18 °C.
TEST(Ventilation, OpenedWithADemandControlledTemperatureItShowsMinus99AndUntickedStartsAt18) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        SupplyAirSettings& air = draft.control(Workday).supplyAir;
        air.Bv_DiffrentInAirTemp.DemandTemp = true;
        air.Bv_UteTempMin_inblås = air.Bv_UteTempMax_inblås = -50;
    });
    editParameters(workspace, Workday, [](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "outdoorCold"), "-99");
        EXPECT_EQ(shownText(dialog, "outdoorWarm"), "-99");
    });
    EXPECT_EQ(workspace.project().control(Workday).supplyAir.Bv_UteTempMin_inblås, -50);
    editParameters(workspace, Workday, [](QDialog& dialog) { click(dialog, "DemandTemp"); });
    const SupplyAirSettings& air = workspace.project().control(Workday).supplyAir;
    EXPECT_EQ(air.Bv_UteTempMin_inblås, 18);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, 18);
}

TEST(ClimateControl, WhatTheSubDialogsSetSurvivesSaveAndOpen) {
    TestWorkspace workspace;
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) {
        draft.AktivNattKyla.IndoorTempMin = notSet;
        for (ClimateControl& each : draft.control)
            each.fans.Bv_UseAdvancedSystem = true;  // the fan law's switch
    });
    workspace.settings().DebugFlag = true;  // which offers the fan law
    // The SFP curve, the heat exchanger and the night cooling stay beside the dialog; the others wait.
    const Step openAll = [](QDialog& dialog) {
        open(dialog, "SFP_set", confirmed([](QDialog& curve) {
                 choose(curve, "SelectSFPMode", static_cast<int>(FanCurveKind::SpeedControlledTypical));
             }));
        click(dialog, "SFPAdvancedCom");
        click(dialog, "AdvancedVVX");
        open(dialog, "AdvancedVVX_Set", confirmed([](QDialog& exchanger) {
                 click(exchanger, "FiLimit");
                 type(exchanger, "lowestExhaust", "2");
             }));
        click(dialog, "Avanze");
        click(dialog, "ANK");
        open(dialog, "AktivNattkylaParameter", confirmed([](QDialog& night) {
                 click(night, "IndoorTempMinSet");
                 EXPECT_EQ(shownText(night, "IndoorTempMin"), "-999");  // as the project stored it
                 type(night, "IndoorTempMin", "21");
             }));
        click(dialog, "SpecialInair");
        click(dialog, "SpecialInairSet");
    };
    editParameters(workspace, Weekend, openAll, true,
                   {[](QDialog& law) {
                        click(law, "exponentType2");
                        click(law, "HygDayByEquation");
                        type(law, "HygNight", "0,8");
                    },
                    [](QDialog& losses) { type(losses, "sensor", "12"); },
                    [](QDialog& intake) { type(intake, "intake0", "-4"); }});
    workspace.saveAndOpen();

    const ClimateControl& control = workspace.project().control(Weekend);
    EXPECT_NEAR(GetSFP_foraflow(fanLawOf(control.fans, VariableAirVolume, 2), 2), 2.5, 1e-4);
    EXPECT_TRUE(control.fans.Bv_UseAdvancedSystem);
    EXPECT_EQ(control.fans.Bv_SFP_Exponent, 2.5);
    EXPECT_EQ(control.fans.Bv_Sfp_HygDay, notSet);
    EXPECT_EQ(control.fans.Bv_SFP_HygNight, 0.8F);
    EXPECT_EQ(control.fans.Bv_Details.sensorShare, 12);
    EXPECT_TRUE(control.recovery.Bv_VerkningsgradLimit);
    EXPECT_EQ(control.recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp, 2);
    EXPECT_EQ(control.supplyAir.intake.intakeAtLow, -4);
    EXPECT_EQ(workspace.project().AktivNattKyla.IndoorTempMin, 21);
    EXPECT_EQ(workspace.project().AktivNattKyla.MinInAirTemp, notSet);
}

TEST(ClimateControl, TheWeekendsFanScheduleIsCommittedAndSaved) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    // The schedule editor stays beside the parameters, and its OK brings the schedule into them.
    editParameters(workspace, Weekend, [](QDialog& dialog) { open(dialog, "schedule0", confirmed()); });
    workspace.saveAndOpen();
    EXPECT_TRUE(workspace.project().schedules.ExistShema(fanScheduleKey(Weekend)));
    EXPECT_FALSE(workspace.project().schedules.ExistShema(fanScheduleKey(Workday)));
}

/// The window that a menu entry leaves open beside the main window.
template <class Window>
Window& openBeside(void (*command)(QWidget*, Workspace&), TestWorkspace& workspace) {
    command(nullptr, workspace);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* opened = dynamic_cast<Window*>(window); opened && opened->isVisible()) return *opened;
    throw std::runtime_error("the window did not open");
}

// The energy losses, the temperature table and the monthly operating times stay open beside the main window.
// Cancel changes nothing; OK brings what they edit into the project as it stands then, which keeps what was
// changed elsewhere meanwhile, and that survives saving.
TEST(SideDialogs, TheLossesAndTheTemperatureTableStayOpenAndTheirOkKeepsWhatChangedMeanwhile) {
    struct Case {
        std::function<QDialog&(TestWorkspace&)> open;
        Step edit;
        float (*value)(const Project&);
        float expected;
    };
    const Case cases[] = {
        {[](TestWorkspace& w) -> QDialog& { return openBeside<ExtraLossesDialog>(editExtraLosses, w); },
         [](QDialog& d) { click(d, "active"), type(d, "relative3_0", "8"); },
         [](const Project& p) {
             return p.extraLosses.Lv_EnergyLoss(Workday, Day, LossTarget::HotWater).relative;
         },
         8},
        {[](TestWorkspace& w) -> QDialog& {
             return openBeside<IndoorTemperatureDialog>(editIndoorTemperatures, w);
         },
         [](QDialog& d) { type(d, "lowest1", "18"); },
         [](const Project& p) { return p.control(Workday).setPoints.Lv_MinTillatenTemp(Night); }, 18},
        {[](TestWorkspace& w) -> QDialog& {
             return openBeside<OperatingPeriodsDialog>(editOperatingPeriods, w);
         },
         [](QDialog& d) { type(d, "TPart0_6", "50"); },
         [](const Project& p) { return p.operatingPeriods.MonthDistrub_Factors(OperatingRow::Total, 7); },
         0.5},
    };
    for (const Case& c : cases) {
        TestWorkspace workspace;
        QDialog& cancelled = c.open(workspace);
        EXPECT_FALSE(cancelled.isModal());
        c.edit(cancelled);
        pressCancel(cancelled);
        EXPECT_TRUE(workspace.actions.isEmpty());

        QDialog& window = c.open(workspace);
        c.edit(window);
        Project elsewhere = workspace.project();
        elsewhere.control(Workday).recovery.Bv_Verkningsgrad = 55;
        workspace.commit(elsewhere, "elsewhere");
        EXPECT_TRUE(pressOk(window));
        EXPECT_EQ(workspace.project().control(Workday).recovery.Bv_Verkningsgrad, 55);
        workspace.saveAndOpen();
        EXPECT_EQ(c.value(workspace.project()), c.expected);
    }
}

// The temperature table heads its columns "Vardag" and "Helg" and has "Ok" and "Cancel"; the losses are
// absolute in kWh/m².
TEST(SideDialogs, TheTemperatureTableAndTheLossesCaptionTheirOwnColumnsButtonsAndUnits) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HVACDAY = true; });
    auto& table = openBeside<IndoorTemperatureDialog>(editIndoorTemperatures, workspace);
    auto& losses = openBeside<ExtraLossesDialog>(editExtraLosses, workspace);
    const QStringList captions = captionsIn(table) + captionsIn(losses);
    for (const char* caption : {"Vardag\nDag", "Helg\nNatt", "Ok", "Cancel", "kWh/m²"})
        EXPECT_TRUE(captions.contains(caption)) << caption << "\n" << captions.join(" | ").toStdString();
    pressCancel(table);
    pressCancel(losses);
}

TEST(SideDialogs, TheTemperatureTableRefusesALowestAboveTheHighest) {
    TestWorkspace workspace;
    User user;
    user.answers(Strings(3361));
    auto& table = openBeside<IndoorTemperatureDialog>(editIndoorTemperatures, workspace);
    type(table, "lowest1", "30");
    EXPECT_FALSE(pressOk(table));
    pressCancel(table);
}

TEST(ClimateControl, OkAsksAboutALowestAboveTheHighestAndStaysOpenUntilTheyAreInOrder) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    const auto setPoints = [&] { return workspace.project().control(Workday).setPoints; };
    const float lowest = setPoints().Lv_MinTillatenTemp(Day);
    User user;
    user.inDialog([&](QDialog& dialog) {
        if (!::control<QCheckBox>(dialog, "coolon").isChecked()) click(dialog, "coolon");
        type(dialog, "highest0", fieldText(lowest - 2));
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_TRUE(pressOk(dialog));
    });
    user.answers(Strings(3361)).answers(Strings(3360));  // Cancel, then swap them
    editClimateControl(nullptr, workspace);
    EXPECT_EQ(setPoints().Lv_MinTillatenTemp(Day), lowest - 2);
    EXPECT_EQ(setPoints().Lv_MaxTillatenTemp(Day), lowest);
}

TEST(ClimateControl, TheNoteThatTheParametersChangedStandsForTwoSeconds) {
    TestWorkspace workspace;
    ClimateControlDialog dialog(workspace, nullptr);
    dialog.show();
    click(dialog, "SYSTEMVAL2");
    EXPECT_TRUE(isShown(dialog, "FrameOfWarning"));
    const auto wait = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait(1500);
    EXPECT_TRUE(isShown(dialog, "FrameOfWarning"));
    wait(700);
    EXPECT_FALSE(isShown(dialog, "FrameOfWarning"));
}

// 999 °C is no limit. Typed as the highest temperature at night it leaves the day's, and the rows stay.
TEST(ClimateControl, A999TypedAsTheHighestIsNoLimitInThatDayPartAlone) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    const float dayHighest = workspace.project().control(Workday).setPoints.Lv_MaxTillatenTemp(Day);
    User user;
    user.inDialog(confirmed([](QDialog& dialog) {
        if (!::control<QCheckBox>(dialog, "coolon").isChecked()) click(dialog, "coolon");
        type(dialog, "highest1", "999");
        EXPECT_TRUE(isShown(dialog, "highest0"));
        EXPECT_TRUE(::control<QCheckBox>(dialog, "coolon").isChecked());
    }));
    editClimateControl(nullptr, workspace);
    const SetPoints& setPoints = workspace.project().control(Workday).setPoints;
    EXPECT_EQ(setPoints.Lv_MaxTillatenTemp(Night), noUpperLimit);
    EXPECT_EQ(setPoints.Lv_MaxTillatenTemp(Day), dayHighest);
}

// The way of control is not offered: a project keeps the one it has. Controlled by the highest and lowest
// allowed, the set-point is the highest, and a lowest typed meanwhile leaves the hidden set-points not in
// use.
TEST(ClimateControl, ALowestTypedWhileTheSetPointIsHiddenLeavesItNotInUse) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    const auto setPoints = [&] { return workspace.project().control(Workday).setPoints; };
    User user;
    user.inDialog(confirmed([](QDialog& dialog) {
        if (!::control<QCheckBox>(dialog, "coolon").isChecked()) click(dialog, "coolon");
        EXPECT_EQ(dialog.findChild<QWidget*>("Setpoint_on0"), nullptr);
    }));
    editClimateControl(nullptr, workspace);
    ASSERT_TRUE(isBySetPoint(setPoints()));

    workspace.change([](Project& project) { controlBySetPoint(project.control(Workday).setPoints, false); });
    user.inDialog(confirmed([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QWidget*>("Setpoint_on1"), nullptr);
        EXPECT_FALSE(::control(dialog, "setPoint").isVisible());
        type(dialog, "highest0", "25");
        type(dialog, "highest1", "25");
        type(dialog, "lowest0", "20");
    }));
    editClimateControl(nullptr, workspace);
    EXPECT_FALSE(isBySetPoint(setPoints()));
    EXPECT_EQ(setPoints().Lv_BörTemp, setPoints().Lv_MaxTillatenTemp);
    EXPECT_EQ(setPoints().Lv_BörTemp(Day), 25);
}

TEST(SideDialogs, TheTemperatureTableKeepsHowTheClimateControlWorks) {
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        for (ClimateControl& control : draft.control) {
            requireCooling(control, true);
            controlBySetPoint(control.setPoints, false);
        }
    });
    ASSERT_FALSE(isBySetPoint(workspace.project().control(Workday).setPoints));
    auto& table = openBeside<IndoorTemperatureDialog>(editIndoorTemperatures, workspace);
    type(table, "setPoint0", "21");
    EXPECT_TRUE(pressOk(table));
    const SetPoints& setPoints = workspace.project().control(Workday).setPoints;
    EXPECT_EQ(setPoints.Lv_BörTemp(Day), 21);
    EXPECT_FALSE(isBySetPoint(setPoints));
    EXPECT_EQ(workspace.actions.value(0), "KlomatTemp");
}

TEST(SystemFile, TheMainWindowFetchesOneFromASystemFileOrAProject) {
    TestWorkspace office;
    QStringList filters;
    User user;
    user.inDialog([&](QDialog& dialog) {
            filters = dynamic_cast<QFileDialog&>(dialog).nameFilters();
            dialog.reject();
        })
        .acknowledges();
    LoadClimateControlSystem(nullptr, office);
    EXPECT_EQ(filters, QStringList({"QH5 Vent (*.qhs)", "QH5(*.qh5)"}));
}

TEST(SystemFile, IsLoadedWholeOrNotAtAll) {
    QTemporaryDir folder;
    const QString path = folder.filePath("skola.qhs"), cut = folder.filePath("cut.qhs");
    TestWorkspace school(DefaultBuilding::School), office;
    User user;
    user.picksFile(path).picksFile(cut).acknowledges().picksFile(path);
    SaveClimateControlSystem(nullptr, school);
    writeFile(cut, readFile(path).left(1500));
    LoadClimateControlSystem(nullptr, office);
    EXPECT_TRUE(office.actions.isEmpty());
    EXPECT_TRUE(user.messages.value(0).startsWith("Misslyckades att hämta klimathållningssystem\n"));
    LoadClimateControlSystem(nullptr, office);
    EXPECT_EQ(office.project().control(Workday).Bv_Systemval, ConstantAirVolume);

    // Leaving the file dialog without a file is told as a failure too, and changes nothing.
    const Project before = office.project();
    const auto cancels = [](QDialog& dialog) { dialog.reject(); };
    user.messages.clear();
    user.inDialog(cancels).acknowledges().inDialog(cancels).acknowledges();
    LoadClimateControlSystem(nullptr, office);
    SaveClimateControlSystem(nullptr, office);
    EXPECT_EQ(user.messages, QStringList({"Misslyckades att hämta klimathållningssystem",
                                          "Misslyckades att lagra klimathållningssystem"}));
    EXPECT_EQ(office.project(), before);

    // A file that is neither a system file nor a project is only said to be so, in every language.
    const InEnglish english;
    const QString other = folder.filePath("skola.txt");
    writeFile(other, readFile(path));
    user.messages.clear();
    user.picksFile(other).acknowledges();
    const auto actions = office.actions.size();
    LoadClimateControlSystem(nullptr, office);
    EXPECT_EQ(user.messages, QStringList{"Ej tolkbar fil!"});
    EXPECT_EQ(office.actions.size(), actions);
}

}  // namespace

TEST(ClimateControl, TheTextsFixedInSwedishReadTheSameInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    VentilationDialog ventilation(workspace, draftOf(workspace.project()), Workday, nullptr);
    EXPECT_EQ(shownText(ventilation, "unbalanced"), "Obalanserat flöde över värmeåtervinning");
    const QStringList ventilationCaptions = captionsIn(ventilation);
    for (const char* fixed :
         {"Kyl ej tilluft", "Temperaturstyrning", "Inget flöde dagtid", "Beräkna hyg.flöde"})
        EXPECT_TRUE(ventilationCaptions.contains(fixed)) << fixed;
    ClimateControlDialog climate(workspace, nullptr);
    climate.show();
    const QStringList captions = captionsIn(climate);
    for (const char* fixed : {"Dag", "Natt", "Parametrar för systemet är ändrade!"})
        EXPECT_FALSE(captions.filter(fixed).isEmpty()) << fixed;
    climate.close();
    editParameters(workspace, Workday, [](QDialog& dialog) { type(dialog, "fantal", "1.75"); });
    EXPECT_EQ(workspace.actions.value(0), "Klimathållningssystem");
}

TEST(Ventilation, TheHelpTextsFixedInSwedishReadTheSameInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    useSystem(workspace, ConstantAirVolume);
    const auto helpsOf = [](QWidget& window) { return helpsIn(window).join('\n'); };
    VentilationDialog ventilation(workspace, draftOf(workspace.project()), Workday, nullptr);
    const QString ventilationHelps = helpsOf(ventilation);
    for (const char* fixed : {"När denna box är icheckad används bara uteluft utan kyla",
                              "Denna blir avaktiverad då schema är vald!",
                              "Det går att ställa avancerad data för värmeåtervinningen."})
        EXPECT_TRUE(ventilationHelps.contains(fixed)) << fixed;
    ClimateControlDialog climate(workspace, nullptr);
    EXPECT_TRUE(helpsOf(climate).contains("Väljs Behovsstyrd temperatur kommer"));
}

// In a new office, fans run at half speed move no more air than at full speed: a schedule that runs them at
// half speed from 7 to 18 draws no more fan electricity, and needs no more heat, than one at full speed.
TEST(Ventilation, ANewProjectsHalfSpeedIsNoMoreThanItsFullSpeed) {
    const auto year = [](float level) {
        TestWorkspace workspace;
        workspace.change([level](Project& project) {
            ClimateControlDraft draft = draftOf(project);
            draft.schedules.Tilldela_PShema(
                fanScheduleKey(Workday),
                {.Namn = "Kontor", .Mat = {{0, 0}, {420, level}, {1080, 0}, {1440, 0}}, .Vag = true});
            commitDraft(draft, project);
        });
        const auto& result = workspace.run()->RunResult;
        return std::pair{result[Term::FanPart].Ene(WholeDay), result[Term::TotalHeat].Ene(WholeDay)};
    };
    const auto [fansAtHalf, heatAtHalf] = year(fanHalfSpeed);
    const auto [fansAtFull, heatAtFull] = year(fanFullSpeed);
    EXPECT_LE(fansAtHalf, fansAtFull);
    EXPECT_LE(heatAtHalf, heatAtFull * 1.001);
}
