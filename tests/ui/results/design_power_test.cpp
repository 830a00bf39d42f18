#include <gmock/gmock.h>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/number_input.h"
#include "core/texts.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/leakage.h"
#include "project/defaults/new_project.h"
#include "project/project.h"
#include "results/run.h"
#include "results/term.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/results/design_power/design_power_dialog.h"

namespace {

float area(const Workspace& workspace) { return workspace.project().building.Bv_Totalyta; }

DesignPowerInputs inputsOf(TestWorkspace& workspace, DesignPowerRecord record = {}) {
    return designInputsOf(record, workspace.project(), *workspace.run(), DayType::Workday);
}

}  // namespace

// UA × (indoor − design outdoor) plus the leakage at that temperature, less what the ventilation brings the
// room, all figured here from the project's envelope, its leakage and the run's coldest class.
TEST(DesignPower, OfficeNeedsUaTimesTheDifferencePlusLeakageAndVentilation) {
    TestWorkspace workspace;
    const Project& project = workspace.project();
    const ::Run& run = *workspace.run();
    const Building& building = project.building;

    // The envelope towards the outdoor air from its own areas and U-values, against what the run used.
    float openings = building.Bv_Roof.windows.uValue * building.Bv_Roof.windows.area;
    for (Facade facade : facades) {
        openings += building.windows.Bv_Window(facade).uValue * building.windows.Bv_Window(facade).area;
        openings += building.doors.Bv_PortUVal(facade) * building.doors.Bv_PortArea(facade);
    }
    const EnvelopeUA& ua = run.day(DayType::Workday).system.Rv_UAvalue;
    EXPECT_NEAR(ua.openings, openings, 0.01 * openings);
    EXPECT_FLOAT_EQ(projectDesignUA(run), static_cast<float>((ua.openings + ua.wallsAndRoof) / 1000));

    DesignPowerInputs inputs = inputsOf(workspace);
    inputs.GainChoice = VentilationGainBit;
    const DesignPowerFigures figures = CalcDesignPower(inputs, run);
    for (DayPart part : dayParts) {
        const float outdoor = run.statistics.Kv_LowTemp(part);
        const float indoor = project.control(DayType::Workday).setPoints.Lv_MinTillatenTemp(DayPart::Day);
        const int c = static_cast<int>(2 * outdoor);
        const float difference = indoor - outdoor;
        const float leakage =
            LeakageLossFactor(project, DayType::Workday, part, indoor, outdoor) * difference;
        const SystemTables& system = run.day(DayType::Workday).system;
        // Without day parts of their own, the larger of the two flows.
        const float flow = inputs.DiffDay ? system.Lv_ClassAirFlow(part, c)
                                          : std::max(system.Lv_ClassAirFlow(DayPart::Day, c),
                                                     system.Lv_ClassAirFlow(DayPart::Night, c));
        const float ventilation =
            static_cast<float>(flow * 1215.6 / 1000 * (system.InAirTemp_Room(part, c) - indoor));
        const float expected =
            ((ua.openings + ua.wallsAndRoof) * difference + leakage) / area(workspace) - ventilation;
        EXPECT_FLOAT_EQ(figures(part).DesignTemp, outdoor);
        EXPECT_NEAR(figures(part).BuildingPower, expected, 1e-3 * std::abs(expected));
        EXPECT_GT(figures(part).BuildingPower, 10) << "a Swedish office in its coldest class";
    }

    // For the whole building the same in kW.
    inputs.Sort = true;
    inputs.UA = projectDesignUA(run);
    const DesignPowerFigures total = CalcDesignPower(inputs, run);
    EXPECT_NEAR(total(DayPart::Night).BuildingPower,
                figures(DayPart::Night).BuildingPower * area(workspace) / 1000, 1e-3);
}

TEST(DesignPower, OwnTemperaturesAndTheUnitConversion) {
    TestWorkspace workspace;
    DesignPowerInputs inputs = inputsOf(workspace);
    inputs.DUT_Option = BuildingDesignTemp::OwnStatic;
    inputs.DiffDay = true;
    inputs.DUT_Own = {-21.3F, -18};
    DesignPowerFigures figures = CalcDesignPower(inputs, *workspace.run());
    // Rounded to the class of 0.5 K; the value before damping is the own one.
    EXPECT_FLOAT_EQ(figures(DayPart::Day).DesignTemp, -21.5F);
    EXPECT_FLOAT_EQ(figures(DayPart::Day).UndampedTemp, -21.3F);
    EXPECT_FLOAT_EQ(figures(DayPart::Night).DesignTemp, -18);
    // Without the split the record's night values stand for both day parts.
    DesignPowerRecord together{.DiffDay = false, .DUT_Choise = BuildingDesignTemp::OwnStatic};
    together.DUT_Eg(DayPart::Night) = {-21.3F, -21.3F};
    figures = CalcDesignPower(inputsOf(workspace, together), *workspace.run());
    EXPECT_FLOAT_EQ(figures(DayPart::Day).DesignTemp, -21.5F);
    EXPECT_FLOAT_EQ(figures(DayPart::Night).DesignTemp, -21.5F);
    // Transmission grows by UA for each kelvin colder.
    inputs.DUT_Own = {-20, -20};
    const float at20 = CalcDesignPower(inputs, *workspace.run())(DayPart::Day).TransLeakPower;
    inputs.DUT_Own = {-21, -21};
    const float at21 = CalcDesignPower(inputs, *workspace.run())(DayPart::Day).TransLeakPower;
    EXPECT_GT(at21 - at20, inputs.UA * 1000 / area(workspace));

    // 10 kW on 500 m² are 20 W/m², and back.
    Project small = workspace.project();
    small.building.Bv_Totalyta = 500;
    EXPECT_EQ(designValueOf(small, 10, true), (DesignValue{.perArea = 20, .total = 10}));
    EXPECT_EQ(designValueOf(small, 20, false), (DesignValue{.perArea = 20, .total = 10}));
}

TEST(DesignPower, VentilationTemperatureOutOfRangeIsReportedAndCannotBeLocked) {
    TestWorkspace workspace;
    DesignPowerInputs inputs = inputsOf(workspace);
    inputs.EUT_Option = VentilationDesignTemp::Own;
    inputs.EUT_Own = {-60, -60};
    const DesignPowerFigures figures = CalcDesignPower(inputs, *workspace.run());
    EXPECT_TRUE(figures(DayPart::Day).batteryFailed);
    EXPECT_FLOAT_EQ(figures(DayPart::Day).BatteryPower, designPowerOutOfRange);
    EXPECT_FLOAT_EQ(figures(DayPart::Day).TotalPower, 0);
    EXPECT_EQ(figures(DayPart::Night).BuildingPower, 0) << "no day part after it is worked out";
    // The building's design temperature was settled before the ventilation's, and stands.
    EXPECT_FLOAT_EQ(figures(DayPart::Day).DesignTemp,
                    CalcDesignPower(inputsOf(workspace), *workspace.run())(DayPart::Day).DesignTemp);

    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    click(dialog, "EUT1");
    type(dialog, "TempEUT_Eg1", "-60");
    bool told = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        told |= label->isVisible() && label->text() == Strings(32700);  // must lie within -49.5 and 49.5 °C
    EXPECT_TRUE(told) << "the window says why the battery's figures stand empty";
    User user;
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_FALSE(workspace.project().EffDim.Fixed);
}

// Where the ventilation's own design temperature is out of range, the air's heating is not worked out, and
// neither is the total that the radiators and the battery would be sized for: its boxes stand empty, not at
// 0.
TEST(DesignPower, AVentilationTemperatureOutOfRangeLeavesTheTotalEmpty) {
    TestWorkspace workspace;
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    const auto total = [&dialog] {
        for (const QLabel* caption : dialog.findChildren<QLabel*>()) {
            if (caption->text() != Strings(32694)) continue;  // Design power (building + ventilation)
            auto* grid = qobject_cast<QGridLayout*>(caption->parentWidget()->layout());
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rows, &columns);
            const auto text = [&](int at) {
                return qobject_cast<QLabel*>(grid->itemAtPosition(row, at)->widget())->text();
            };
            return std::pair(text(1), text(2));
        }
        return std::pair(QString("no such line"), QString());
    };
    // The rises in the heat recovery and from the fans, on the lines of their boxes.
    const auto rise = [&dialog](const char* box) {
        const QWidget* tick = dialog.findChild<QWidget*>(box);
        auto* grid = qobject_cast<QGridLayout*>(tick->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(tick), &row, &column, &rows, &columns);
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget())->text();
    };
    EXPECT_GT(TextToValue(total().first), 0);
    EXPECT_FALSE(rise("FreeEff_EGS4").isEmpty());
    click(dialog, "EUT1");
    type(dialog, "TempEUT_Eg1", "-60");
    type(dialog, "TempEUT_Eg0", "-60");
    EXPECT_EQ(total(), std::pair(QString(), QString()));
    for (const char* box : {"FreeEff_EGS4", "FreeEff_EGS5"}) EXPECT_EQ(rise(box), QString()) << box;
}

TEST(DesignPower, LockSurvivesSavingAndTheNextRunUsesIt) {
    TestWorkspace workspace;
    workspace.saveAndOpen();
    {
        DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
        dialog.show();
        // Nothing counted but the own gain of 5 W/m².
        for (const QString box : {"FreeEff_EGS0", "FreeEff_EGS1", "FreeEff_EGS2", "FreeEff_EGS3"})
            click(dialog, box);
        click(dialog, "FreeEff");
        type(dialog, "FreeEff_Eg0", "5");
        type(dialog, "FreeEff_Eg1", "5");
        ASSERT_TRUE(pressOk(dialog));
        const DesignPowerFigures& shown = dialog.figures();
        EXPECT_NEAR(shown(DayPart::Day).BuildingPower, shown(DayPart::Day).TransLeakPower - 5, 1e-4);
        Project project = workspace.project();
        project.EffDim = dialog.outcome();
        EXPECT_EQ(project.EffDim.DUTEff_Choise, OwnGainBit + 32 + 64 + 256);
        // The building's heat leaves out only the slab, the sun and the internal loads, counted or not, each
        // as the window shows it, to hundredths; so does the net power.
        const DesignPowerPart& day = shown(DayPart::Day);
        const auto hundredths = [](float figure) { return std::round(figure * 100) / 100; };
        EXPECT_NEAR(project.EffDim.DUTEffA(DayPart::Day).perArea,
                    hundredths(day.TransLeakPower) - hundredths(day.GainSlab) - hundredths(day.GainSun) -
                        hundredths(day.GainInternal),
                    1e-4);
        EXPECT_NEAR(project.EffDim.DUTEff(DayPart::Day).perArea, hundredths(day.BuildingPower), 1e-5);
        workspace.commit(project, "Lås dim effekt");
    }
    const DesignPowerRecord locked = workspace.project().EffDim;
    ASSERT_TRUE(locked.Fixed);
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().EffDim, locked);
    const ResultatClass& year = workspace.run()->RunResult;
    for (DayPart part : dayParts) {
        EXPECT_FLOAT_EQ(year[Term::BuildingHeat].Eff(part), locked.DUTEff(part).perArea);
        EXPECT_FLOAT_EQ(year[Term::HeatBatt].Eff(part), locked.EUTEff(part).perArea);
    }

    // The release gives the powers back to the run and the next opening counts every gain again.
    Project project = workspace.project();
    project.EffDim = unlockedDesignPower(project.EffDim);
    workspace.commit(project, "QH5 berk. dim effekt");
    EXPECT_FALSE(workspace.project().EffDim.Fixed);
    EXPECT_EQ(workspace.project().EffDim.DUTEff_Choise, 0);
    DesignPowerDialog again(workspace, DayType::Workday, nullptr);
    EXPECT_EQ(again.draft().DUTEff_Choise, 126);
}

// The battery heats the design flow from the temperature after the exchanger and the fans to the supply
// temperature; air that no battery heats, as in the block of flats' exhaust system, needs none.
TEST(DesignPower, BatteryHeatsTheFlowToTheSupplyTemperature) {
    for (DefaultBuilding building : Range<DefaultBuilding::Office, DefaultBuilding::School>{}) {
        TestWorkspace workspace(building);
        const DesignPowerFigures figures = CalcDesignPower(inputsOf(workspace), *workspace.run());
        for (DayPart part : dayParts) {
            const DesignPowerPart& f = figures(part);
            EXPECT_GE(f.TempBeforeBattery, f.EUT_Used) << "the exchanger and the fans only warm the air";
            EXPECT_FLOAT_EQ(f.TotalPower, f.BuildingPower + f.BatteryPower);
            if (building == DefaultBuilding::Apartments) {
                EXPECT_FLOAT_EQ(f.BatteryPower, 0);
            }
            if (building == DefaultBuilding::School) {
                EXPECT_GT(f.BatteryPower, 0);
            }
        }
    }
}

TEST(DesignPower, WindowRules) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.EffDim.DiffDay = false;
    project.EffDim.DUTEff_Choise = GainsChosenBit;  // locked once with nothing ticked
    workspace.change([&](Project& p) {
        p.EffDim = project.EffDim;
        p.control(DayType::Workday).setPoints.Lv_MinTillatenTemp(DayPart::Day) = 20.25F;
    });
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.draft().DiffDay) << "it always opens with day and night apart";
    EXPECT_EQ(shownText(dialog, "I_Temp"), "20,25") << "the project's indoor temperature as it stands";
    EXPECT_EQ(dialog.draft().DUTEff_Choise & 127, 0) << "nothing ticked";
    // QH5's design temperature of the air as it stands, with no decimals added: "-12", not "-12,0".
    const float standard = dialog.figures()(DayPart::Day).EUT_Std;
    const QString shown = shownText(dialog, "TempEUT_Qh0");
    EXPECT_NEAR(TextToValue(shown), standard, 1e-4);
    EXPECT_FALSE(shown.endsWith(",0")) << shown.toStdString();
    // The project's UA counts as its box shows it, to three decimals of kW/°C.
    EXPECT_FLOAT_EQ(dialog.inputs().UA, std::round(projectDesignUA(*workspace.run()) * 1000) / 1000);
    EXPECT_FLOAT_EQ(dialog.inputs().UA, TextToValue(shownText(dialog, "UA")));

    // Typing an own indoor temperature unticks the project's.
    type(dialog, "I_Temp", "18");
    EXPECT_FALSE(dialog.draft().I_Temp_Qh);
    EXPECT_FLOAT_EQ(dialog.inputs().I_Temp, 18);
    // Both boxes take any number they can read, as their own figures.
    for (const auto& [box, typed, value] :
         {std::tuple{"I_Temp", "70", 70.0F}, {"I_Temp", "-60", -60.0F}, {"UA", "-1,5", -1.5F}}) {
        type(dialog, box, typed);
        EXPECT_FLOAT_EQ(QString(box) == "UA" ? dialog.inputs().UA : dialog.inputs().I_Temp, value) << typed;
    }
    type(dialog, "I_Temp", "18");

    // Without the split a night value stands for the day too.
    click(dialog, "DUT1");
    click(dialog, "DiffDay");
    type(dialog, "TempDUT_Eg1", "-25");
    EXPECT_FLOAT_EQ(dialog.draft().DUT_Eg(DayPart::Day).total, -25);
    EXPECT_FLOAT_EQ(dialog.figures()(DayPart::Day).DesignTemp, -25);
    // The temperature before damping is kept out of sight: the own -21.3 °C as typed, where the power meets
    // its class of -21.5 °C.
    type(dialog, "TempDUT_Eg1", "-21,3");
    EXPECT_EQ(shownText(dialog, "TempDUT_Qh3"), "-21,3");
    EXPECT_EQ(shownText(dialog, "TempDUT_Qh1"), "-21,5");
    for (const char* hidden : {"TempDUT_Qh2", "TempDUT_Qh3"})
        EXPECT_FALSE(control(dialog, hidden).isVisible());

    // The own gain keeps its value through the unit and back.
    click(dialog, "FreeEff");
    type(dialog, "FreeEff_Eg1", "3");
    click(dialog, "Sort");
    EXPECT_EQ(shownText(dialog, "FreeEff_Eg1"), "1,8") << "3 W/m² on 600 m² are 1.8 kW";
    click(dialog, "Sort");
    EXPECT_EQ(shownText(dialog, "FreeEff_Eg1"), "3");
    EXPECT_NEAR(dialog.figures()(DayPart::Night).BuildingPower,
                dialog.figures()(DayPart::Night).TransLeakPower - 3, 1e-4);
}

// The window's own words as it gives them: the indoor temperature's box with its hyphen, the gain that does
// not follow the outdoor temperature with the blank inside its bracket, the power that follows it with two
// blanks before its bracket, where the numbered text that the sheet prints has none.
TEST(DesignPower, ItsCaptionsReadAsTheWindowGivesThem) {
    TestWorkspace workspace;
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    QStringList captions = captionsIn(dialog);
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) captions << group->title();
    for (const char* words :
         {"Inne-temperatur", "Utetemperaturoberoende effekt för uppvärmning (transmission )",
          "Låt QH5 beräkna dim. värmeeffekt", "Utetemperaturberoende effekt  (transmission + läckage)"})
        EXPECT_TRUE(captions.contains(words)) << words << '\n' << captions.join('|').toStdString();
    EXPECT_EQ(Strings(3569), "Utetemperaturberoende Effekt(Transmission + läckage)");

    // The dynamic outdoor temperature is offered, and choosing it changes nothing.
    const auto& dynamic = control<QRadioButton>(dialog, "DUTa1");
    EXPECT_EQ(dynamic.text(), "eget värde, dynamisk utetemperatur");
    EXPECT_TRUE(dynamic.isVisible());
    const DesignPowerRecord before = dialog.draft();
    click(dialog, "DUTa1");
    EXPECT_TRUE(dynamic.isChecked());
    EXPECT_EQ(dialog.draft(), before);
    EXPECT_TRUE(control<QRadioButton>(dialog, "DUT0").isChecked());
}

// The own values show as they are stored, every decimal of them. Unticking the split and ticking it again
// changes no value, so the day's own values come back; without the split a night value typed is the day's
// too.
TEST(DesignPower, OwnValuesShowWholeAndTheDayKeepsItsOwnThroughTheSplit) {
    TestWorkspace workspace;
    workspace.change([](Project& p) {
        p.EffDim.Sort = true;
        p.EffDim.DUTEff_Choise = 127;
        p.EffDim.EUT_Choise = VentilationDesignTemp::Own;
        p.EffDim.EUT_Eg(DayPart::Day) = {-17.25F, -17.25F};
        p.EffDim.EUT_Eg(DayPart::Night) = {-20, -20};
        // 2.5 W/m² on 1 234 m²
        p.EffDim.DUT_EgA(DayPart::Day) = p.EffDim.DUT_EgA(DayPart::Night) = {2.5F, 3.085F};
    });
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "TempEUT_Eg0"), "-17,25");
    EXPECT_EQ(shownText(dialog, "FreeEff_Eg1"), "3,085");

    click(dialog, "DiffDay");
    EXPECT_FLOAT_EQ(dialog.draft().EUT_Eg(DayPart::Day).total, -17.25F);
    click(dialog, "DiffDay");
    EXPECT_EQ(shownText(dialog, "TempEUT_Eg0"), "-17,25");
    EXPECT_EQ(shownText(dialog, "TempEUT_Eg1"), "-20");

    click(dialog, "DiffDay");
    type(dialog, "TempEUT_Eg1", "-22");
    type(dialog, "FreeEff_Eg1", "4");
    EXPECT_FLOAT_EQ(dialog.draft().EUT_Eg(DayPart::Day).total, -22);
    EXPECT_FLOAT_EQ(dialog.draft().DUT_EgA(DayPart::Day).total, 4);
}

// A net power below -900 shows as an error in place of a figure, and the lock reads it as 0.
TEST(DesignPower, ANetPowerShownAsAnErrorIsLockedAsNought) {
    TestWorkspace workspace;
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();
    click(dialog, "FreeEff");
    type(dialog, "FreeEff_Eg0", "1000");
    type(dialog, "FreeEff_Eg1", "1000");
    for (DayPart part : dayParts) ASSERT_LT(dialog.figures()(part).BuildingPower, -900);
    ASSERT_TRUE(pressOk(dialog));
    const DesignPowerRecord locked = dialog.outcome();
    for (DayPart part : dayParts) {
        EXPECT_EQ(locked.DUTEff(part).perArea, 0);
        EXPECT_EQ(locked.DUTEff(part).total, 0);
    }
}

namespace {

/// The unit that stands on the line of the control `name`.
const QLabel& unitOnTheLineOf(const QWidget& window, const QString& name) {
    const QWidget& box = control(window, name);
    auto* grid = qobject_cast<QGridLayout*>(box.parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(&box), &row, &column, &rows, &columns);
    return *qobject_cast<QLabel*>(grid->itemAtPosition(row, 3)->widget());
}

}  // namespace

// Thirteen help buttons, each with a text of its own; the cancel button with its access key; each unit of an
// own value beside its box only while the box is there; and the own temperature of the ventilation air as it
// was stored, not QH5's.
TEST(DesignPower, ItsButtonsUnitsAndStoredTemperaturesAreThoseOfTheWindow) {
    TestWorkspace workspace;
    workspace.change([](Project& p) {
        p.EffDim.EUT_Choise = VentilationDesignTemp::Undamped;
        p.EffDim.EUT_Eg(DayPart::Day) = p.EffDim.EUT_Eg(DayPart::Night) = {-5, -5};
    });
    DesignPowerDialog dialog(workspace, DayType::Workday, nullptr);
    dialog.show();

    const QStringList helps = helpsIn(dialog);
    EXPECT_EQ(helps.size(), 13);
    EXPECT_EQ(QSet<QString>(helps.begin(), helps.end()).size(), 13) << helps.join('|').toStdString();
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(), "&Avbryt")
        << "Alt+A cancels";
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_FALSE(label->text() == Strings(585) && label->font().bold()) << "the net power in plain type";

    // QH5's design temperatures and no own gain: no unit stands beside the own values' boxes.
    for (const char* box : {"TempDUT_Eg1", "TempDUT_Eg3", "FreeEff_Eg1", "TempEUT_Eg1"}) {
        EXPECT_FALSE(control(dialog, box).isVisible()) << box;
        EXPECT_FALSE(unitOnTheLineOf(dialog, box).isVisible()) << box;
    }
    click(dialog, "DUT1");
    click(dialog, "FreeEff");
    click(dialog, "EUT1");
    for (const char* box : {"TempDUT_Eg1", "FreeEff_Eg1", "TempEUT_Eg1"})
        EXPECT_TRUE(unitOnTheLineOf(dialog, box).isVisible()) << box;
    EXPECT_FALSE(unitOnTheLineOf(dialog, "TempDUT_Eg3").isVisible());
    EXPECT_EQ(shownText(dialog, "TempEUT_Eg1"), "-5");
    EXPECT_FLOAT_EQ(dialog.figures()(DayPart::Night).EUT_Used, -5);

    // An own design temperature below the coldest class is taken as typed and met with the coldest class,
    // -50 °C.
    type(dialog, "TempDUT_Eg1", "-50");
    const float coldest = dialog.figures()(DayPart::Night).TransLeakPower;
    type(dialog, "TempDUT_Eg1", "-65");
    EXPECT_FLOAT_EQ(dialog.draft().DUT_Eg(DayPart::Night).total, -65);
    EXPECT_FLOAT_EQ(dialog.figures()(DayPart::Night).TransLeakPower, coldest);
}
