#include "ui/loads/hot_water/hot_water_ben_dialog.h"
#include "ui/loads/hot_water/hot_water_model_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <memory>
#include <tuple>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "through_dialog.h"
#include "ui/loads/commands.h"
#include "ui/loads/hot_water/flow_parameters_dialog.h"

namespace {

HotWaterModelDialog* modelDialog(TestWorkspace& workspace, bool detailed) {
    const Project& project = workspace.project();
    HotWater_Class model = project.hotWaterModel;
    model.DetaledInputs = detailed;
    model.DurationOfMaxflow = 10;
    model.MaxFlow = 12;
    if (detailed) {
        model.HeatBalance_i = 3;
        model.Ackumlatorberäkning = 4;
    } else {  // the standard values of the simple mode
        model.ColdWaterTempSummer = model.ColdWaterTempWinter = 8;
        model.ColdWatertempAuto = model.MaxFlowAuto = model.VolumeAuto = true;
        model.Ackumlatorberäkning = 1;
    }
    return new HotWaterModelDialog(model, hotWaterSiteOf(workspace.run()), project.building.Bv_Totalyta,
                                   project.Bv_Byggnad_Typ, nullptr);
}

/// Flats of 80 m² with 0.2 l/s each and flow parameters of their own, hot water warmed from 5 to 55 °C and a
/// tank of 500 l, on a floor of `area`. Dwellings of detached houses, which may keep parameters of their own.
void useFlatsByHand(Project& project, float area) {
    project.building.Bv_Totalyta = area;
    project.Bv_Byggnad_Typ.kind = BuildingKind::DetachedHouse;
    QVV_Class& record = project.hotWaterRecord;
    record.TempKallvatten = record.TempKallvatten_s = record.TempKallvatten_v = 5;
    record.TempVarmvatten = 55;
    record.racp = 4.18f;
    record.DimType = ownValuesMethod;
    record.gm = 0.08f;
    record.Fi = 0.15f;
    record.a = 3.1f;
    record.YtaPerlagenh = 80;
    record.Normflper = 0.2f;
    record.NormflperC = false;
    record.Volume = 500;
    record.Ene.fill(0);  // no energy, so no lowest power either
    record.Tvvenergic = false;
    project.hotWaterOptions.Bl_VvcSplit = false;
}

}  // namespace

GALLERY_WINDOW(HotWaterModel, modelDialog(workspace, false))
GALLERY_WINDOW(HotWaterModelDetailed, modelDialog(workspace, true))
GALLERY_WINDOW(HotWaterSeasonLimits, [&] {
    HotWaterModelDialog* dialog = modelDialog(workspace, true);
    dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
    dialog->findChild<QPushButton*>("Define")->click();
    return dialog;
}())
GALLERY_WINDOW(HotWaterEnergyGrid, [&] {
    const Project& project = workspace.project();
    HotWater_Class model = project.hotWaterModel;
    const HotWaterDetail detail = CalcAndUpdate(model, hotWaterSiteOf(workspace.run()),
                                                project.building.Bv_Totalyta, project.Bv_Byggnad_Typ);
    return new HotWaterEnergyGrid(model, detail, project.building.Bv_Totalyta, nullptr);
}())

GALLERY_WINDOW(HotWaterBen, new HotWaterBenDialog(benDraftOf(workspace.project()), nullptr))
GALLERY_WINDOW(HotWaterBenDetails, new FlowParametersDialog(benDraftOf(workspace.project()).hot, nullptr,
                                                            {.temperatures = false}))
// Spread over the day and the week by hand, the window shows a row more in both.
GALLERY_WINDOW(HotWaterBenUneven, [&] {
    BenDraft draft = benDraftOf(workspace.project());
    draft.evenDay = draft.evenWeek = false;
    return new HotWaterBenDialog(draft, nullptr);
}())

// The building types are offered in Swedish in every language; the chosen type is named in the language in
// use.
TEST(HotWaterBen, OffersItsBuildingTypesInSwedishAndNamesTheChosenOneInTheLanguage) {
    const InEnglish english;
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    QStringList options;
    for (int i = 0; i < 4; ++i) options << shownText(dialog, QString("typval%1").arg(i));
    EXPECT_EQ(options, QStringList({"Småhus", "Flerbostadshus", "Kontor", "Övriga"}));
    click(dialog, "typval2");  // an office
    EXPECT_TRUE(captionsIn(dialog).contains("Office"));
}

// Spread evenly, the day's or the week's part keeps only its tick in view; spread by hand, its heads, shares,
// energies and bars come back, the bars under the names of the day's parts or of the week's days.
TEST(HotWaterBen, AnEvenSpreadLeavesOnlyItsTickInView) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    BenDraft draft = benDraftOf(workspace.project());
    draft.evenDay = draft.evenWeek = true;
    HotWaterBenDialog dialog(draft, nullptr);
    dialog.show();
    const auto shown = [&dialog](const QString& name) { return control(dialog, name).isVisibleTo(&dialog); };
    const auto headShown = [&dialog](int text) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == Strings(text)) return label->isVisibleTo(&dialog);
        return false;
    };
    for (const QString name :
         {"ford", "Energi0", "Energi8", "DayParts", "Visu", "ford2", "Energi3", "WeekDays", "Visw"})
        EXPECT_FALSE(shown(name)) << name.toStdString();
    EXPECT_FALSE(headShown(31320) || headShown(31325));  // Day, Working days
    click(dialog, "Same_DayDistrub");
    EXPECT_TRUE(shown("ford") && shown("Energi0") && shown("DayParts") && shown("Visu") && headShown(31320));
    EXPECT_FALSE(shown("Energi8"));  // the weekend's energies only while the week is split too
    click(dialog, "Same_WeekDistrub");
    for (const QString name : {"Energi8", "ford2", "Energi3", "WeekDays", "Visw"})
        EXPECT_TRUE(shown(name)) << name.toStdString();
    EXPECT_TRUE(headShown(31325));
}

/// A building of this floor area whose hot water is warmed from 5 to 55 °C.
void warmedFrom5To55(TestWorkspace& workspace, float area) {
    workspace.change([area](Project& project) {
        project.building.Bv_Totalyta = area;
        QVV_Class& record = project.hotWaterRecord;
        record.TempKallvatten = record.TempKallvatten_s = record.TempKallvatten_v = 5;
        record.TempVarmvatten = 55;
    });
}

// A block of flats is dimensioned by the first method alone (qm 0.2, Qm 0.2, Fi 0.015, a 3.1), whichever it
// came with; another method chosen for it is refused with its message, a detached house may keep it.
TEST(HotWaterBen, TwentyFlatsByHand) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    warmedFrom5To55(workspace, 2000);
    ASSERT_EQ(hotWaterDraftOf(workspace.project()).record.DimType, 1);  // as the older window has it
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Flats));
    type(dialog, "NrOfUnits", "20");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Norm")), 4.0);
    // 0.2 + 0.015 × 3.8 + 3.1 × √0.003 × √3.8 = 0.588 l/s shown as 0.6, and the power worked out from what is
    // shown: 0.6 l/s warmed from 5 to 55 °C at 4.18 kJ/l·K
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Expected")), 0.6);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 125.4);

    User user;
    user.inDialog([](QDialog& details) {
            choose(details, "DimMetod", 2);
            EXPECT_EQ(control<QComboBox>(details, "DimMetod").currentIndex(), 0);
            pressOk(details);
        })
        .acknowledges()
        .acknowledges();
    click(dialog, "Wizard1");  // Detailed input
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(2819));
    click(dialog, "typval0");  // a detached house: method 1, 0.5 l/s and 104.5 kW
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Expected")), 0.5);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 104.5);
    click(dialog, "typval1");  // and back: told again
    EXPECT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.icons, QList<QMessageBox::Icon>(2, QMessageBox::NoIcon))
        << "plain boxes with an OK button";
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 125.4);
}

TEST(HotWaterBen, AnAreaOfZeroIsSaidWhereTheSpecificEnergyWouldFollowFromIt) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    EXPECT_TRUE(control<QWidget>(dialog, "AreaIsZero").isHidden());
    click(dialog, "AreaSameAsBuilding");
    type(dialog, "HotWater_BuildingArea", "0");
    EXPECT_FALSE(control<QWidget>(dialog, "AreaIsZero").isHidden());
    EXPECT_EQ(shownText(dialog, "AreaIsZero"), "Area är noll");
    // Given as a specific energy, it follows from nothing.
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::SpecificEnergy));
    EXPECT_TRUE(control<QWidget>(dialog, "AreaIsZero").isHidden());
}

// The energy is typed in one box, on white; the others show what follows, on light yellow.
TEST(HotWaterBen, TheBoxesThatFollowFromTheTypedOnesStandOnLightYellow) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    const auto ground = [&](const char* name) {
        QWidget& box = control<QWidget>(dialog, name);
        return box.grab().toImage().pixelColor(box.width() / 2, 3);
    };
    const QColor lightYellow(255, 255, 192);
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::YearEnergy));
    EXPECT_NE(ground("Energy_Building"), lightYellow);
    EXPECT_EQ(ground("Volym"), lightYellow);
    EXPECT_EQ(ground("Energy_Spec"), lightYellow);
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::Volume));
    EXPECT_NE(ground("Volym"), lightYellow);
    EXPECT_EQ(ground("Energy_Building"), lightYellow);
    // So do the links of the power chain after the typed one.
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::NormFlow));
    EXPECT_NE(ground("Flow_Norm"), lightYellow);
    for (const char* derived : {"Flow_Expected", "Power_Building", "Power_Spec"})
        EXPECT_EQ(ground(derived), lightYellow) << derived;
}

// The standard values of the building type, and the units that the count and the flow per unit are given in:
// other buildings show no standard values and keep the units of the type before.
TEST(HotWaterBen, TheBuildingTypeShowsItsStandardValuesAndUnits) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    const auto standard = [&] {
        return QStringList{shownText(dialog, "Allmantext2"), shownText(dialog, "Allmantext4"),
                           shownText(dialog, "Allmantext6")};
    };
    const auto flowPerUnit = [&] {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith("Normflöde ")) return label->text();
        return QString();
    };
    click(dialog, "typval1");  // a block of flats
    EXPECT_EQ(standard(), (QStringList{"Flerbostadshus", "30 kWh/m²,år", "20 -40"}));
    click(dialog, "typval2");  // an office
    EXPECT_EQ(standard(), (QStringList{"Kontor", "  5 kWh/m²,år", "1-10"}));
    EXPECT_EQ(flowPerUnit(), "Normflöde per tappställe");
    click(dialog, "typval3");  // another building
    EXPECT_EQ(standard(), (QStringList{"", "", ""}));
    EXPECT_EQ(flowPerUnit(), "Normflöde per tappställe");
    auto& inputs = control<QComboBox>(dialog, "Power_DataType");
    EXPECT_EQ(inputs.itemText(1), Strings(2861));  // Number of taps
    click(dialog, "typval0");                      // a detached house
    EXPECT_EQ(flowPerUnit(), "Normflöde per lägenhet");
    EXPECT_EQ(inputs.itemText(1), Strings(966));  // Number of flats
}

// The norm flow is kept to its tenths: rounded to whole litres per second, seven flats at 0.2 l/s would have
// 1 l/s, a probable flow of 0.5 l/s and 104.500 kW, and two flats none at all.
TEST(HotWaterBen, TheNormFlowOfAFewFlatsKeepsItsTenths) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    workspace.change([](Project& project) {
        useFlatsByHand(project, 560);
        project.hotWaterRecord.Volume = 0;
    });
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Flats));
    type(dialog, "NrOfUnits", "7");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Norm")), 1.4);
    // 0.7 l/s warmed from 5 to 55 °C at 4.18 kJ/l·K
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Expected")), 0.7);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 146.3);
    type(dialog, "NrOfUnits", "2");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Norm")), 0.4);
    EXPECT_GT(numberIn(shownText(dialog, "Power_Building")), 0);
}

TEST(HotWaterBen, ATankLowersThePowerOfTheShownProbableFlow) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    workspace.change([](Project& project) { useFlatsByHand(project, 2400); });
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Area));
    // 30 flats of 80 m², 6 l/s, 1.7943 l/s shown as 1.8; 1.8 × 50 × 4.18 = 376.2 kW, times 1.8 / 500
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "NrOfUnits")), 30);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Norm")), 6);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Flow_Expected")), 1.8);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 1.354);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Spec")), 0.6);
}

// The specific power is the design power over the area that the water serves, which may be typed apart from
// the floor area; without an area, or an area per flat, it says so rather than show a figure of before.
TEST(HotWaterBen, TheSpecificPowerIsOverTheAreaOfTheHotWater) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    workspace.change([](Project& project) { useFlatsByHand(project, 1200); });
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Area));
    click(dialog, "AreaSameAsBuilding");
    type(dialog, "HotWater_BuildingArea", "2400");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "NrOfUnits")), 30);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 1.354);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Spec")), 0.6);  // 1354 W / 2400 m², not / 1200 m²
    EXPECT_TRUE(control<QWidget>(dialog, "PowerAreaIsZero").isHidden());

    type(dialog, "HotWater_BuildingArea", "0");
    EXPECT_FALSE(control<QWidget>(dialog, "PowerAreaIsZero").isHidden());
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "NrOfUnits")), 0);

    type(dialog, "HotWater_BuildingArea", "2400");
    dialog.draft().hot.record.YtaPerlagenh = 0;
    type(dialog, "HotWater_BuildingArea", "2000");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "NrOfUnits")), 0);
    EXPECT_FALSE(control<QWidget>(dialog, "NoAreaPerFlat").isHidden());
    EXPECT_EQ(shownText(dialog, "NoAreaPerFlat"), "Area per läg. är noll");
}

/// The power is kept per m² of the building's floor: on a floor of 0 m² it has nothing to stand on, and
/// whatever the chain works out or the user types, no power per m² of no floor is kept.
TEST(HotWaterBen, OnAFloorOfNoAreaThePowerStaysAFigure) {
    const std::tuple<ChainInput, const char*, const char*> cases[]{
        {ChainInput::Area, "HotWater_BuildingArea", "2400"},  // 1.354 kW worked out
        {ChainInput::Power, "Power_Building", "30"},
        {ChainInput::SpecificPower, "Power_Spec", "15"}};
    for (const auto& [input, box, typed] : cases) {
        const TestWorkspace workspace(DefaultBuilding::Apartments);
        Project project = workspace.project();  // a floor of 0 m² is never calculated
        useFlatsByHand(project, 0);
        HotWaterBenDialog dialog(benDraftOf(project), nullptr);
        dialog.show();
        choose(dialog, "Power_DataType", static_cast<int>(input));
        if (input == ChainInput::Area) click(dialog, "AreaSameAsBuilding");
        type(dialog, box, typed);
        const float perSquareMetre = dialog.draft().hot.record.Eff(DayPart::WholeDay);
        EXPECT_TRUE(std::isfinite(perSquareMetre)) << box << ": " << perSquareMetre;
        EXPECT_TRUE(std::isfinite(numberIn(shownText(dialog, "Power_Building")))) << box;
    }
}

TEST(HotWaterBen, OkKeepsTheTypedEnergyPowerAndBuilding) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const float area = workspace.project().building.Bv_Totalyta;
    const Project& project = confirmed(workspace, editHotWaterBen, [](QDialog& dialog, User&) {
        click(dialog, "typval2");  // an office
        choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::SpecificEnergy));
        type(dialog, "Energy_Spec", "12");
        choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Power));
        type(dialog, "Power_Building", "30");
    });
    const QVV_Class& record = project.hotWaterRecord;
    EXPECT_EQ(record.QVV_Type, static_cast<int>(HotWaterBuilding::Office));
    EXPECT_FLOAT_EQ(record.Ene(DayPart::WholeDay), 12);
    EXPECT_FLOAT_EQ(record.Ene(DayPart::Night), 12 * 14 / 24.0f);
    EXPECT_NEAR(record.Eff(DayPart::Day), 30 * 1000 / area, 1e-3);

    const BenDraft again = benDraftOf(project);
    EXPECT_EQ(again.building, BenBuilding::Office);
    EXPECT_EQ(again.input, ChainInput::Power);
    EXPECT_NEAR(again.power(), 30, 1e-3);
    EXPECT_NEAR(again.specificEnergy, 12, 1e-4);
}

// Twenty flats typed come back so at the next opening, with the power they give: 0.6 l/s warmed from 5 to
// 55 °C, 0.6 × 50 × 4.18 = 125.4 kW.
TEST(HotWaterBen, TheFlatsTypedComeBackAtTheNextOpening) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    warmedFrom5To55(workspace, 2000);
    const Project& project = confirmed(workspace, editHotWaterBen, [](QDialog& dialog, User&) {
        choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Flats));
        type(dialog, "NrOfUnits", "20");
    });
    HotWaterBenDialog dialog(benDraftOf(project), nullptr);
    EXPECT_EQ(dialog.draft().input, ChainInput::Flats);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "NrOfUnits")), 20);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 125.4);
}

// Cold water of 15 °C in summer and 5 °C in winter comes back so at the next opening: the lift from the
// mean of the two, 45 K to 55 °C, gives 45 × 4.18 / 3.6 = 52.25 kWh per m³ (not the 40 K, 46.44 kWh, of
// summer's water all year).
TEST(HotWaterBen, TheSummersAndTheWintersColdWaterComeBackAtTheNextOpening) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const Project& project = confirmed(workspace, editHotWaterBen, [](QDialog& dialog, User&) {
        type(dialog, "TempVarmvatten", "55");
        type(dialog, "TempKallvatten_s", "15");
        type(dialog, "TempKallvatten_v", "5");
    });
    const BenDraft again = benDraftOf(project);
    EXPECT_FLOAT_EQ(again.coldSummer, 15);
    EXPECT_FLOAT_EQ(again.coldWinter, 5);
    EXPECT_NEAR(again.energyPerCubicMetre(), 52.25, 1e-4);
    HotWaterBenDialog dialog(again, nullptr);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "TempKallvatten_v")), 5);
}

// A week spread by hand comes back as it was left at the next opening, none of it at weekends included.
TEST(HotWaterBen, TheWeeksSplitComesBackAtTheNextOpeningAllOnWorkingDaysToo) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    for (const auto& [workdays, weekend] : {std::pair{100.0, 0.0}, std::pair{60.0, 40.0}}) {
        const Project& project = confirmed(workspace, editHotWaterBen, [&](QDialog& dialog, User&) {
            if (control<QCheckBox>(dialog, "Same_WeekDistrub").isChecked()) click(dialog, "Same_WeekDistrub");
            type(dialog, "ford20", QString::number(workdays));
        });
        EXPECT_NEAR(project.hotWaterModel.PartWeekendTime, weekend, 1e-4);
        const BenDraft again = benDraftOf(project);
        EXPECT_FALSE(again.evenWeek);
        EXPECT_NEAR(again.workdayShare, workdays, 1e-4);
    }
}

// The temperatures take what is typed, however warm or cold.
TEST(HotWaterBen, TheTemperaturesTakeAnyNumber) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    type(dialog, "TempVarmvatten", "105");
    type(dialog, "TempKallvatten_s", "45");
    type(dialog, "TempKallvatten_v", "-15");
    EXPECT_FLOAT_EQ(dialog.draft().hotWaterTemp, 105);
    EXPECT_FLOAT_EQ(dialog.draft().coldSummer, 45);
    EXPECT_FLOAT_EQ(dialog.draft().coldWinter, -15);
}

// The design power warms the probable flow by what the window shows now: twenty flats draw 0.6 l/s,
// 0.6 × 50 × 4.18 = 125.4 kW from 5 to 55 °C; by the lesser lift with 15 °C in summer 0.6 × 40 × 4.18 =
// 100.32 kW, and to 45 °C 0.6 × 30 × 4.18 = 75.24 kW; with a heat capacity of 4 kJ/(l·°C) typed in the
// details 0.6 × 30 × 4 = 72 kW.
TEST(HotWaterBen, ThePowerFollowsTheTemperaturesAndDetailsTyped) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    warmedFrom5To55(workspace, 2000);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    choose(dialog, "Power_DataType", static_cast<int>(ChainInput::Flats));
    type(dialog, "NrOfUnits", "20");
    ASSERT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 125.4);
    type(dialog, "TempKallvatten_s", "15");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 100.32);
    type(dialog, "TempVarmvatten", "45");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 75.24);

    User user;
    user.inDialog([](QDialog& details) {
        type(details, "racp", "4");
        pressOk(details);
    });
    click(dialog, "Wizard1");  // Detailed input
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Power_Building")), 72);
}

// The panel of details leaves the temperatures to the window's own profile: they are given once.
TEST(HotWaterBen, TheDetailsHoldTheFlowParametersAlone) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    User user;
    user.inDialog([](QDialog& details) {
        EXPECT_EQ(details.findChild<QWidget*>("TempKallvatten"), nullptr);
        EXPECT_EQ(details.findChild<QWidget*>("TempVarmvatten"), nullptr);
        for (const char* name : {"YtaPerlagenh", "DimMetod", "gm", "Qm", "Fi", "A", "racp"})
            EXPECT_NE(details.findChild<QWidget*>(name), nullptr) << name;
        // Water holds 4.18 kJ a litre and degree.
        EXPECT_TRUE(captionsIn(details).contains("kJ/(l·°C)")) << captionsIn(details).join('|').toStdString();
        pressOk(details);
    });
    click(dialog, "Wizard1");  // Detailed input
}

TEST(HotWaterBen, TheYearFromOneMonthFollowsTheSpreadAndTheTypicalOneAddsItsFixedAmount) {
    BenDraft draft;
    draft.monthValue = 2.5;
    draft.spread = YearSpread::Even;
    EXPECT_DOUBLE_EQ(draft.yearFromMonth(), 30);
    draft.spread = YearSpread::TypicalEnergy;
    draft.month = 1;
    draft.monthValue = 2.6;  // January, 1.3 times the mean: 12 × 2.6 / 1.3 + 0.07
    EXPECT_NEAR(draft.yearFromMonth(), 24.07, 1e-5);
    draft.month = 7;
    draft.monthValue = 1.2;  // July, 0.6 times the mean
    EXPECT_NEAR(draft.yearFromMonth(), 24.07, 1e-5);
    draft.month = 1;
    draft.monthValue = 2.6;
    draft.spread = YearSpread::ConstantFlow;  // cold water the same all year: every month alike
    EXPECT_NEAR(draft.yearFromMonth(), 31.2, 1e-5);
    draft.coldSummer = 15;  // from 5 in winter: January lifts 50 K, the mean 45 K
    EXPECT_NEAR(draft.relativeLift()(1), 50 / 45.0, 1e-4);
}

TEST(HotWaterModel, TheSeasonsSayTheirSharesInWholePercent) {
    HotWater_Class model;
    model.SommerPart = 0.3f;
    model.WinterPart = 0.5f;
    model.SommerTempAndel = 0.24f;
    model.WinterTempAndel = 0.436f;
    model.BetweenTempAndel = 0.324f;
    EXPECT_EQ(seasonConsequence(model, 1), "Upptar 24%av året");
    EXPECT_EQ(seasonConsequence(model, 0), "Upptar 44%av året");
    EXPECT_EQ(seasonConsequence(model, 2),
              "Området mellan sommar och vintertemp upptas av 32%av årets timmar.");
}

// The limits lie over the page of the use while the rest of the dialog stays in reach. Each typed limit
// counts at once; Cancel puts both back.
TEST(HotWaterModel, TheSeasonLimitsLieOverTheirPageAndCountAtOnce) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    dialog->show();
    auto& tabs = *dialog->findChild<QTabWidget*>();
    tabs.setCurrentIndex(1);
    const HotWater_Class before = dialog->draft();
    click(*dialog, "Define");
    EXPECT_TRUE(control(*dialog, "TempDef0").isVisible());
    EXPECT_FALSE(control(*dialog, "Consume").isVisible());
    EXPECT_TRUE(tabs.tabBar()->isEnabled());
    type(*dialog, "TempDef1", "25");
    type(*dialog, "TempDef0", "-5");
    EXPECT_EQ(dialog->draft().SommerTemp, 25);
    EXPECT_LT(dialog->draft().SommerTempAndel, before.SommerTempAndel) << "worked out again at once";
    EXPECT_LT(dialog->draft().WinterTempAndel, before.WinterTempAndel);
    click(*dialog, "SetYearParts_OkCancel1");
    EXPECT_EQ(dialog->draft().SommerTemp, before.SommerTemp);
    EXPECT_EQ(dialog->draft().WinterTemp, before.WinterTemp);
    EXPECT_EQ(dialog->draft().SommerTempAndel, before.SommerTempAndel);
    EXPECT_TRUE(control(*dialog, "Consume").isVisible());
}

TEST(HotWaterModel, OkWithoutEditsChangesNothing) {
    for (DefaultBuilding building : {DefaultBuilding::Office, DefaultBuilding::Apartments}) {
        TestWorkspace workspace(building);
        const Project before = workspace.project();
        EXPECT_EQ(confirmed(workspace, editHotWaterBen), before);
        EXPECT_TRUE(workspace.actions.isEmpty());
    }
}

// Where the detailed model is to serve the next run, an OK with nothing edited still hands it to the simple
// record, and changes nothing more.
TEST(HotWaterBen, AnOkWithNothingEditedMakesTheSimpleRecordServe) {
    TestWorkspace workspace(DefaultBuilding::Office);
    Project expected = workspace.project();
    expected.hotWaterModel.Menu = 1;  // held until the next run
    workspace.amend(expected);
    expected.hotWaterModel.Menu = 0;
    const Project& project = confirmed(workspace, editHotWaterBen);
    EXPECT_EQ(project.hotWaterModel, expected.hotWaterModel);
    EXPECT_EQ(project.hotWaterRecord, expected.hotWaterRecord);
    EXPECT_FALSE(workspace.actions.isEmpty());
}

// The older window's OK and the detailed model's calculate the year and mark the project as changed even when
// nothing was edited.
TEST(HotWaterModel, TheirOkAlwaysCalculatesAndMarksTheProject) {
    for (DefaultBuilding building : {DefaultBuilding::Office, DefaultBuilding::Apartments})
        for (const auto& [command, note] :
             {std::pair{&editHotWater, "Varmvatten"}, std::pair{&editHotWaterModel, "Varmvatten II"}}) {
            SCOPED_TRACE(note);
            TestWorkspace workspace(building);
            const Project before = workspace.project();
            const Project& after = confirmed(workspace, command);
            const bool same = after == before;
            EXPECT_EQ(workspace.actions, QStringList{note});
            // A project that the commit left as it was is marked all the same.
            EXPECT_EQ(workspace.markedChanged, same ? QStringList{note} : QStringList{});
        }
}

TEST(HotWaterModel, CancelForgetsTheEdits) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const Project before = workspace.project();
    open(workspace, editHotWaterModel, cancelled([](QDialog& dialog) {
             type(dialog, "Consume", "250");
             type(dialog, "HotWatertemp", "50");
         }));
    EXPECT_EQ(workspace.project(), before);
}

TEST(HotWaterModel, TheAutoTicksStayOpenWhileTheyGreyTheirFields) {
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    dialog->show();
    for (const auto& [tick, field] :
         {std::pair{"MaxFlowAuto", "MaxFlow"}, {"VolumeOfAcumulatorAuto", "VolumeOfAcumulator"}}) {
        if (!control<QCheckBox>(*dialog, tick).isChecked()) click(*dialog, tick);
        EXPECT_TRUE(control<QWidget>(*dialog, field).isHidden()) << field;
        EXPECT_FALSE(control<QWidget>(*dialog, QString(field) + "Caption").isHidden()) << field;
        ASSERT_TRUE(control<QCheckBox>(*dialog, tick).isEnabled()) << tick;
        click(*dialog, tick);
        EXPECT_FALSE(control<QWidget>(*dialog, field).isHidden()) << field;
        EXPECT_TRUE(control<QWidget>(*dialog, QString(field) + "Caption").isHidden()) << field;
    }
    // A tank sized from the power hides the box and shows its volume worked out in its place, with the tick
    // unticked too; the volume's tick stays open.
    choose(*dialog, "Dimensioneringstyp", 5);  // the tank size from the power and the draw-off
    ASSERT_FALSE(control<QCheckBox>(*dialog, "VolumeOfAcumulatorAuto").isChecked());
    EXPECT_TRUE(control<QWidget>(*dialog, "VolumeOfAcumulator").isHidden());
    EXPECT_FALSE(control<QWidget>(*dialog, "VolumeOfAcumulatorCaption").isHidden());
    EXPECT_TRUE(control<QCheckBox>(*dialog, "VolumeOfAcumulatorAuto").isEnabled());
}

/// The heater's running time stands beside the accumulator's times: with the tank sized from the draw-off,
/// not in the simple mode, where both are hidden.
TEST(HotWaterModel, TheHeatersRunningTimeIsToldOnlyWithTheAccumulatorsFigures) {
    TestWorkspace workspace;
    for (const bool detailed : {false, true}) {
        std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, detailed));
        dialog->show();
        EXPECT_EQ(control<QWidget>(*dialog, "ShowResult").isHidden(), !detailed) << detailed;
        EXPECT_EQ(control<QWidget>(*dialog, "ShowAckTime").isHidden(), !detailed) << detailed;
    }
}

/// A use of 100 kWh that includes the losses, beside a tank of 10 W/K at 55 °C that loses 3 066 kWh a year:
/// each change that leaves it so is told, and one that mends it is not.
TEST(HotWaterModel, LossesAboveTheUseThatIncludesThemAreToldAtEachChange) {
    TestWorkspace workspace;
    HotWater_Class model = workspace.project().hotWaterModel;
    model.DetaledInputs = true;
    model.Ackumlatorberäkning = 4;
    model.ConsumeSort = ConsumptionUnit::Kwh;
    model.Consume = 100;
    model.HeatBalance_inc = true;
    model.HotWatertemp = 55;
    model.Volume = 300;
    model.UA = 10;
    HotWaterModelDialog dialog(model, hotWaterSiteOf(workspace.run()),
                               workspace.project().building.Bv_Totalyta, workspace.project().Bv_Byggnad_Typ,
                               nullptr);
    User user;
    user.acknowledges().acknowledges().acknowledges().acknowledges();
    type(dialog, "UA_OfAcumulator", "11");
    ASSERT_FALSE(user.messages.isEmpty());
    const qsizetype once = user.messages.size();
    type(dialog, "UA_OfAcumulator", "12");
    EXPECT_EQ(user.messages, QStringList(2 * once, Strings(31175)));
    type(dialog, "UA_OfAcumulator", "0.1");  // 31 kWh a year
    EXPECT_EQ(user.messages.size(), 2 * once);
}

// The loss diagram stands while the detailed inputs are ticked and there are losses to draw; the note that
// there are none only while they are not ticked.
TEST(HotWaterModel, TheLossDiagramFollowsTheDetailedInputsAlone) {
    TestWorkspace workspace;
    HotWater_Class model = workspace.project().hotWaterModel;
    model.DetaledInputs = true;
    // Without a floor area there is nothing to spread losses over.
    HotWaterModelDialog bare(model, hotWaterSiteOf(workspace.run()), 0, workspace.project().Bv_Byggnad_Typ,
                             nullptr);
    std::unique_ptr<HotWaterModelDialog> detailed(modelDialog(workspace, true));
    std::unique_ptr<HotWaterModelDialog> simple(modelDialog(workspace, false));
    for (auto [dialog, shown, note] : {std::tuple<QDialog*, bool, bool>{&bare, false, false},
                                       {detailed.get(), true, false},
                                       {simple.get(), false, true}}) {
        dialog->show();
        EXPECT_EQ(!control(*dialog, "Lossisgraph").isHidden(), shown);
        EXPECT_EQ(!control(*dialog, "NoLossis").isHidden(), note);
    }
}

// What the building's taps give as the maximum flow stays told after the switch to the detailed inputs, where
// the flow's duration can be typed with the flow still worked out.
TEST(HotWaterModel, TheTapsFlowStaysToldAndItsDurationCanBeTyped) {
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, false));
    dialog->show();
    const QString staged = control(*dialog, "MaxFlowConsequence").property("text").toString();
    EXPECT_FALSE(staged.isEmpty());
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == Strings(31259)) box->click();  // Detailed inputs
    ASSERT_TRUE(dialog->draft().DetaledInputs);
    EXPECT_TRUE(dialog->draft().MaxFlowAuto);
    EXPECT_EQ(control(*dialog, "MaxFlowConsequence").property("text").toString(), staged);

    HotWater_Class model = workspace.project().hotWaterModel;
    model.DetaledInputs = model.MaxFlowAuto = true;
    model.Ackumlatorberäkning = 4;
    model.Volume = 500;
    HotWaterModelDialog tank(model, hotWaterSiteOf(workspace.run()), 1000, workspace.project().Bv_Byggnad_Typ,
                             nullptr);
    tank.show();
    ASSERT_TRUE(tank.detail().durationGroup);
    EXPECT_FALSE(control(tank, "DurationOfMaxflow").isHidden());
}

// A circulation loop that the project holds outlives opening and OK, in either mode; its loss stands in the
// diagram. The shares of the year, the week and the day stay in view in the simple mode too, ticked or not.
TEST(HotWaterModel, ALoopThatTheProjectHoldsOutlivesOpeningAndOk) {
    TestWorkspace workspace;
    for (bool detailed : {true, false}) {
        HotWater_Class model = workspace.project().hotWaterModel;
        model.DetaledInputs = detailed;
        model.VVC_Exist = true;
        model.VVC_Power = 500;
        model.VVC_PowerToWater = 20;
        HotWaterModelDialog dialog(model, hotWaterSiteOf(workspace.run()), 2000,
                                   workspace.project().Bv_Byggnad_Typ, nullptr);
        dialog.show();
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_FALSE(control(dialog, QString("DistributionOverTimeAuto%1").arg(frame)).isHidden())
                << frame;
        EXPECT_TRUE(pressOk(dialog));
        EXPECT_TRUE(dialog.draft().VVC_Exist) << detailed;
        EXPECT_EQ(dialog.draft().VVC_Power, 500) << detailed;
        EXPECT_EQ(dialog.draft().VVC_PowerToWater, 20) << detailed;
    }
}

// The loop is put on and taken off by its own box; taking it off clears its power and share. The share of the
// water's heat that returns to the heated zone has a box of its own.
TEST(HotWaterModel, TheLoopHasItsBoxAndTheReturnedShareIsTyped) {
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> shown(modelDialog(workspace, true));
    HotWaterModelDialog& dialog = *shown;
    dialog.show();
    type(dialog, "HeatBalance2", "40");
    EXPECT_EQ(dialog.draft().HeatBalance_re, 40);
    EXPECT_TRUE(control(dialog, "HeatBalance3").isHidden());
    click(dialog, "VVC");
    EXPECT_TRUE(dialog.draft().VVC_Exist);
    EXPECT_FALSE(control(dialog, "HeatBalance3").isHidden());
    type(dialog, "HeatBalance3", "500");
    type(dialog, "HeatBalance4", "20");
    click(dialog, "VVC");
    EXPECT_FALSE(dialog.draft().VVC_Exist);
    EXPECT_EQ(dialog.draft().VVC_Power, 0);
    EXPECT_EQ(dialog.draft().VVC_PowerToWater, 0);
    EXPECT_TRUE(control(dialog, "HeatBalance4").isHidden());
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.confirmed().HeatBalance_re, 40);
}

// An even share hides its box; in the simple mode its whole frame goes with it, the Equal tick staying in
// view.
TEST(HotWaterModel, AnEvenShareHidesItsBoxAndInTheSimpleModeItsFrame) {
    TestWorkspace workspace;
    for (bool detailed : {true, false}) {
        std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, detailed));
        dialog->show();
        for (int frame = 0; frame < 3; ++frame) {
            const QString tick = QString("DistributionOverTimeAuto%1").arg(frame);
            const QString box = QString("DistributionOverTime%1").arg(frame);
            const QString group = QString("TypeDay_Frame%1").arg(frame);
            if (!control<QCheckBox>(*dialog, tick).isChecked()) click(*dialog, tick);
            EXPECT_TRUE(control(*dialog, box).isHidden()) << frame;
            EXPECT_EQ(control(*dialog, group).isHidden(), !detailed) << frame;
            click(*dialog, tick);
            EXPECT_FALSE(control(*dialog, box).isHidden()) << frame;
            EXPECT_FALSE(control(*dialog, group).isHidden()) << frame;
        }
    }
}

// The type list opens with none picked, whatever type is in force, and shows the one the user picks.
TEST(HotWaterModel, TheTypeListOpensWithNonePicked) {
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    dialog->show();
    EXPECT_EQ(control<QComboBox>(*dialog, "Dimensioneringstyp").currentIndex(), -1);
    EXPECT_EQ(dialog->draft().Ackumlatorberäkning, 4);
    choose(*dialog, "Dimensioneringstyp", 5);
    EXPECT_EQ(control<QComboBox>(*dialog, "Dimensioneringstyp").currentData().toInt(), 5);
    EXPECT_EQ(dialog->draft().Ackumlatorberäkning, 5);
}

TEST(HotWaterModel, ItsWordsAreSpeltRight) {
    const std::pair<int, const char*> texts[]{
        {23010, "Fördelning i procent"},
        {23011, "Fördelning i procent*"},
        {31207, "Visa detaljerat resultat"},
        {31236, "24 timmars ackumulator för typisk brukare"},
        {31237, "Bestäm effekt efter ackumulatorstorlek och vattenuttag"},
        {31241, "Dimensionerande maxflöde"},
        {31245, "Ackumulatorns UA-värde"},
        {31251, "Effekt på VVC-utrustning med kontinuerlig drift"},
        {31254, "Kallvattentemperatur"},
        {31257, "Varmvattentemperatur"},
        {3641, "m³/år,lägenh"}};
    for (const auto& [number, text] : texts) EXPECT_EQ(Strings(number), text) << number;
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    dialog->show();
    EXPECT_TRUE(captionsIn(*dialog).contains("Distribution between workday and weekend"));
}

// The season limits' duration diagram titles its axes with the unit run on, as the loss diagram does.
TEST(HotWaterModel, TheSeasonDiagramsAxesKeepTheirOwnWords) {
    EXPECT_EQ(Strings(31195), "Utetemperatur[°C]");
    EXPECT_EQ(Strings(31196), "Varaktighet[timmar]");
}

/// The detailed dialog on `model` with a maximum flow typed, not found from the power.
std::unique_ptr<HotWaterModelDialog> typedFlowDialog(TestWorkspace& workspace, HotWater_Class model,
                                                     float flow) {
    model.DetaledInputs = true;
    model.MaxFlowAuto = false;
    model.MaxFlow = flow;
    model.Ackumlatorberäkning = 4;
    const Project& project = workspace.project();
    return std::make_unique<HotWaterModelDialog>(model, hotWaterSiteOf(workspace.run()),
                                                 project.building.Bv_Totalyta, project.Bv_Byggnad_Typ,
                                                 nullptr);
}

TEST(HotWaterModel, ItsUnitsReadInBracketsAndItsTypeListHasNoCaption) {
    TestWorkspace workspace;
    HotWater_Class model = workspace.project().hotWaterModel;
    model.VVC_Exist = true;
    std::unique_ptr<HotWaterModelDialog> dialog = typedFlowDialog(workspace, model, 10);
    dialog->show();
    const QStringList captions = captionsIn(*dialog);
    for (const char* unit : {"[ kW ]", "[ l/min ]", "[ min ]", "[ l ]", "[ W / °C ]", "[% ]", "[W ]"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(unit))) << unit;
    EXPECT_FALSE(captions.contains(Strings(31232)));
}

/// Whatever tab was left last, the dialog opens on the summary; the maximum flow keeps three digits.
TEST(HotWaterModel, OpensOnTheSummaryWithTheFlowInThreeDigits) {
    TestWorkspace workspace;
    HotWater_Class model = workspace.project().hotWaterModel;
    model.MenuTab = 3;
    const auto dialog = typedFlowDialog(workspace, model, 12.3456f);
    EXPECT_EQ(dialog->findChild<QTabWidget*>()->currentIndex(), 0);
    EXPECT_FLOAT_EQ(dialog->confirmed().MaxFlow, 12.3f);
    EXPECT_EQ(dialog->confirmed().MenuTab, 0);
}

/// Shares, the share left and the maximum flow shown in place of its box stand as their plain text.
TEST(HotWaterModel, ItsFiguresStandAsTheirPlainText) {
    TestWorkspace workspace;
    HotWater_Class model = workspace.project().hotWaterModel;
    model.PartWeekendTimeAuto = false;
    model.PartWeekendTime = 28.5714f;
    const auto shown = typedFlowDialog(workspace, model, 12.3f);
    HotWaterModelDialog& dialog = *shown;
    dialog.show();
    const auto point = [](QString text) { return text.replace(decimalSign(), '.'); };
    EXPECT_EQ(point(shownText(dialog, "DistributionOverTime1")), "28.5714");
    QStringList captions = captionsIn(dialog);
    for (QString& caption : captions) caption = point(caption);
    EXPECT_TRUE(captions.contains("71.4286")) << "the weekend's complement";
    click(dialog, "MaxFlowAuto");
    EXPECT_EQ(point(shownText(dialog, "MaxFlowCaption")), point(numberText(dialog.confirmed().MaxFlow)));
}

/// Up to five characters a figure stands as it is; a longer one is cut by its size.
TEST(HotWaterModel, TheGridShortensLongFigures) {
    const auto point = [](QString text) { return text.replace(decimalSign(), '.'); };
    const std::pair<double, const char*> cases[]{{0.5, "0.5"},    {12.75, "12.75"},  {0.123456, "0.12"},
                                                 {5.4321, "5.4"}, {123.4567, "123"}, {12345.678, "1.2E04"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(point(gridNumber(value)), shown) << value;
    // A single-precision share in its own digits, not in those of the double nearest it.
    const std::pair<float, const char*> singles[]{{0.3f, "0.3"}, {0.05f, "0.05"}, {0.123456f, "0.12"}};
    for (const auto& [value, shown] : singles) EXPECT_EQ(point(gridNumber(value)), shown) << value;
}

/// The grid of the default apartments, and the layout of its cells.
struct ApartmentsGrid {
    TestWorkspace workspace{DefaultBuilding::Apartments};
    std::unique_ptr<HotWaterEnergyGrid> grid;
    QGridLayout* layout = nullptr;
    ApartmentsGrid() {
        const Project& project = workspace.project();
        HotWater_Class model = project.hotWaterModel;
        const HotWaterDetail detail = CalcAndUpdate(model, hotWaterSiteOf(workspace.run()),
                                                    project.building.Bv_Totalyta, project.Bv_Byggnad_Typ);
        grid = std::make_unique<HotWaterEnergyGrid>(model, detail, project.building.Bv_Totalyta, nullptr);
        layout = qobject_cast<QGridLayout*>(grid->findChild<QLabel*>("SuperHead1")->parentWidget()->layout());
    }
};

/// The shares and factors that are not multiplied by 100 are marked as plain figures, not as per cents.
TEST(HotWaterModel, TheGridsUnitsFitItsFigures) {
    const ApartmentsGrid filled;
    QGridLayout* layout = filled.layout;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->parentWidget()->font(), filled.grid->font()) << "the grid in the window's own font";
    const std::pair<int, const char*> units[]{{0, "[%]"}, {1, "[-]"}, {2, "[-]"},    {3, "[%]"},
                                              {4, "[-]"}, {6, "[-]"}, {8, "[W/m2]"}, {9, "[tim]"}};
    for (const auto& [row, unit] : units) {
        QLayoutItem* item = layout->itemAtPosition(4 + row, 28);
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(qobject_cast<QLabel*>(item->widget())->text(), unit) << row;
    }
}

/// Each cell of the grid in its colour: the winter group cyan with blue for its strong rows, the row
/// descriptions cyan with the shares and the mean power in blue, the units light yellow but the shares'
/// yellow.
TEST(HotWaterModel, TheGridColoursEachRowAsItIsFilled) {
    const ApartmentsGrid filled;
    QGridLayout* layout = filled.layout;
    ASSERT_NE(layout, nullptr);
    const auto ground = [layout](int row, int column) {
        QLayoutItem* item = layout->itemAtPosition(4 + row, column);
        return item ? qobject_cast<QLabel*>(item->widget())->styleSheet().section(';', 0, 0)
                    : QString("none");
    };
    const QString cyan = "background: #00ffff", blue = "background: #0000ff",
                  lightYellow = "background: #ffffc0", yellow = "background: #ffff00";
    // Row, column, ground: column 1 the winter's working-day day part, 2 its whole day, 0 the descriptions,
    // 28 the units.
    const std::tuple<int, int, QString> cases[]{
        {0, 1, cyan},         {2, 1, cyan},    {5, 1, blue},         {6, 2, blue},        {8, 1, cyan},
        {9, 1, cyan},         {2, 0, cyan},    {5, 0, cyan},         {6, 0, blue},        {8, 0, blue},
        {2, 28, lightYellow}, {6, 28, yellow}, {8, 28, lightYellow}, {0, 28, lightYellow}};
    for (const auto& [row, column, expected] : cases)
        EXPECT_EQ(ground(row, column), expected) << "row " << row << ", column " << column;
}

TEST(HotWaterModel, OkStoresTheModel) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const HotWater_Class& model = confirmed(workspace, editHotWaterModel, [](QDialog& dialog, User&) {
                                      type(dialog, "Consume", "250");
                                      type(dialog, "HotWatertemp", "55");
                                  }).hotWaterModel;
    EXPECT_FLOAT_EQ(model.Consume, 250);
    EXPECT_FLOAT_EQ(model.HotWatertemp, 55);
    EXPECT_EQ(model.Menu, 0);  // every run goes back to the hot-water record
}

TEST(HotWaterModel, TheDefaultApartmentsUseWhatTheirDistributionAddsUpTo) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const Project& project = workspace.project();
    HotWater_Class model = project.hotWaterModel;
    const float area = project.building.Bv_Totalyta;
    const HotWaterSite site = hotWaterSiteOf(workspace.run());
    const HotWaterDetail detail = CalcAndUpdate(model, site, area, project.Bv_Byggnad_Typ);
    ASSERT_GT(detail.YearHeat, 0);
    double classes = 0, hours = 0, runHours = 0;
    for (int c : tempClasses) {
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                classes += detail.AveragePower(w, d, c) * detail.RunTime(w, d, c);
                hours += detail.RunTime(w, d, c);
            }
        runHours += site.runHours(DayPart::Day, c) + site.runHours(DayPart::Night, c);
    }
    EXPECT_NEAR(classes * area / 1000, detail.YearHeat, detail.YearHeat * 1e-4);
    EXPECT_NEAR(hours, runHours, 1e-2);
    double shares = 0;
    for (int y = 1; y <= 2; ++y) shares += detail.DistrubPower(y, 0, 0);
    EXPECT_NEAR(shares * area, detail.YearHeat, detail.YearHeat * 1e-4);
}
GALLERY_WINDOW(HotWaterSizingTips, new SizingTipsDialog(20, nullptr))
GALLERY_WINDOW(HotWaterUseWizard,
               new WaterUseWizard({.flats = 20, .perFlat = 100, .share = 45, .water = 2000, .hotWater = 900},
                                  false, nullptr))

// The sizing tips keep a single button of their own, the water-use wizard its "Ok" and "Avbryt"; Qt would
// name them in English whatever the user's language.
TEST(HotWaterModel, TheHelpersNameTheirButtonsInTheUsersLanguage) {
    SizingTipsDialog tips(20, nullptr);
    WaterUseWizard wizard({}, false, nullptr);
    EXPECT_EQ(tips.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
    EXPECT_EQ(wizard.buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
    EXPECT_EQ(wizard.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
}

TEST(HotWaterModel, TipsGiveTheDesignFlowOfTheFlats) {
    SizingTipsDialog tips(20, nullptr);
    tips.show();
    EXPECT_FALSE(captionsIn(tips).contains(Strings(966)));  // the box stands under the text that names it
    EXPECT_THAT(shownText(tips, "Help1_Tips").toStdString(), testing::HasSubstr(" 24 "));  // 0.4 l/s
    type(tips, "Help1_AntLag", "0");
    EXPECT_EQ(shownText(tips, "Help1_Tips"), Strings(31267));
}

TEST(HotWaterModel, TipsLieOverTheWholeWindowUntilCancelled) {
    TestWorkspace workspace;
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    dialog->show();
    click(*dialog, Strings(31261));  // Sizing tips
    auto* tips = dialog->findChild<SizingTipsDialog*>("Help1_Frame");
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->isWindow());
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->geometry(), dialog->rect());
    QWidget* front = dialog->childAt(dialog->rect().center());  // brought to the front
    EXPECT_TRUE(front == tips || tips->isAncestorOf(front));
    click(*tips, "Avbryt");
    EXPECT_FALSE(tips->isVisible());
    EXPECT_TRUE(dialog->isVisible());
}

TEST(HotWaterBen, TheWizardCountsTheWater) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    User user;
    user.inDialog([](QDialog& wizard) {
        EXPECT_TRUE(captionsIn(wizard).contains("Ok"));
        type(wizard, "HelpTT0", "20");  // 20 flats of 100 m³, 45 % of it hot
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT2")), 2000);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 900);
        type(wizard, "HelpTT2", "3000");  // a water use of its own: 45 % of it
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 1350);
        type(wizard, "HelpTT3", "50");
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 1500);
        type(wizard, "HelpTT1", "80.5");  // counted as 80 m³ a flat: 1 600 m³, half of it hot
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT2")), 1600);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 800);
        type(wizard, "HelpTT3", "120");  // any share is taken
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 1920);
        type(wizard, "HelpTT3", "50");
        type(wizard, "HelpTT5", "42");
        pressCancel(wizard);
    });
    // Opened again, it holds what it was left with; the project has none of it.
    user.inDialog([](QDialog& wizard) {
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT3")), 50);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT2")), 1600);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT5")), 42);
        EXPECT_EQ(wizard.windowTitle(), Strings(16240));
        pressOk(wizard);
    });
    click(dialog, "Wizard0");  // Calculate
    click(dialog, "Wizard0");
    EXPECT_EQ(dialog.draft().hot.waterPerFlat, benDraftOf(workspace.project()).hot.waterPerFlat);
}

// The wizard opens with the flats of the record and the water per flat and share in use, the flats counted in
// pieces: a share of 45 % in use is never shown as 50 %, nor a number of flats in m² per flat.
TEST(HotWaterBen, TheWizardOpensWithTheFlatsAndTheShareInUseCountedInPieces) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    BenDraft draft = benDraftOf(workspace.project());
    draft.hot.record.Lägenh = 12;
    draft.hot.waterPerFlat = 100;
    draft.hot.hotWaterShare = 0.45f;
    HotWaterBenDialog dialog(draft, nullptr);
    User user;
    user.inDialog([](QDialog& wizard) {
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT0")), 12);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT1")), 100);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT3")), 45);
        EXPECT_DOUBLE_EQ(numberIn(shownText(wizard, "HelpTT4")), 540);  // 12 × 100 m³ × 0.45
        const QStringList captions = captionsIn(wizard);
        EXPECT_TRUE(captions.contains("st"));
        EXPECT_FALSE(captions.contains("m²/lägenhet"));
        pressCancel(wizard);
    });
    click(dialog, "Wizard0");
}

// The window's OK checks nothing: a box takes any number, below 0 too, and OK closes with it.
TEST(HotWaterBen, OkTakesEveryBoxAsTypedBelowNoughtToo) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const struct {
        const char* box;
        EnergyInput energy;
        double (*typed)(const BenDraft&);
    } cases[] = {
        {"Energy_Building", EnergyInput::YearEnergy, [](const BenDraft& d) { return double(d.yearEnergy); }},
        {"Energy_Spec", EnergyInput::SpecificEnergy,
         [](const BenDraft& d) { return double(d.specificEnergy); }},
        {"VVSLossis", EnergyInput::YearEnergy, [](const BenDraft& d) { return double(d.losses); }},
    };
    for (const auto& each : cases) {
        HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
        dialog.show();
        const User user;  // a refusal of the figure would fail the test
        choose(dialog, "Energy_DataType", static_cast<int>(each.energy));
        type(dialog, each.box, "-5");
        EXPECT_DOUBLE_EQ(each.typed(dialog.draft()), -5) << each.box;
        EXPECT_TRUE(pressOk(dialog)) << each.box;
    }
}

// A month's value is taken as typed: −2.5 MWh in any month, spread evenly, gives −30 MWh a year, and "Använd"
// puts −30.00 into the year's energy.
TEST(HotWaterBen, AMonthsValueBelowNoughtGivesItsYearAsFigured) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    const User user;                    // a refusal of the figure would fail the test
    click(dialog, "DedoVEVU_Option0");  // even over the year
    type(dialog, "Minput_textbox", "-2,5");
    EXPECT_DOUBLE_EQ(dialog.draft().monthValue, -2.5);
    EXPECT_TRUE(shownText(dialog, "resultat").contains("-30,00"))
        << shownText(dialog, "resultat").toStdString();
    click(dialog, "Command2");  // Använd
    EXPECT_DOUBLE_EQ(dialog.draft().yearEnergy, -30);
    EXPECT_TRUE(pressOk(dialog));
}

// "Använd" makes the year's estimate the energy typed, whatever the energy was given by before: a later
// change, here the warm water's temperature, leaves 12 × 2.5 = 30 MWh standing.
TEST(HotWaterBen, UseKeepsTheYearsEstimateThroughALaterChange) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::Volume));
    type(dialog, "Volym", "100");
    click(dialog, "DedoVEVU_Option0");  // even over the year
    type(dialog, "Minput_textbox", "2,5");
    click(dialog, "Command2");  // Använd
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Building")), 30);
    type(dialog, "TempVarmvatten", "60");
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Building")), 30);
}

TEST(HotWaterModel, LeavingTheDetailedInputsAsksBeforeTheStandardValues) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, true));
    type(*dialog, "HeatBalance0", "4");
    clickAndAnswer(*dialog, "InputMenu0", "Nej");
    EXPECT_TRUE(dialog->draft().DetaledInputs);
    EXPECT_FLOAT_EQ(dialog->draft().HeatBalance_i, 4);

    clickAndAnswer(*dialog, "InputMenu0", "Ja");
    const HotWater_Class& model = dialog->draft();
    EXPECT_FALSE(model.DetaledInputs);
    EXPECT_FLOAT_EQ(model.HeatBalance_i, 0);
    EXPECT_FLOAT_EQ(model.ColdWaterTempSummer, 8);
    EXPECT_FLOAT_EQ(model.ColdWaterTempWinter, 8);
    EXPECT_EQ(model.Ackumlatorberäkning, 1);
    EXPECT_TRUE(model.MaxFlowAuto && model.VolumeAuto && model.PartSummerTimeAuto && model.PartNightTimeAuto);
}

// The pages and the mode switch beneath them take the mode's colour.
TEST(HotWaterModel, TheModeColoursThePagesAndTheSwitch) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    for (const bool detailed : {false, true}) {
        std::unique_ptr<HotWaterModelDialog> dialog(modelDialog(workspace, detailed));
        dialog->show();
        const QColor colour = detailed ? QColor(255, 192, 192) : QColor(255, 255, 192);
        QWidget* menu = control<QWidget>(*dialog, "InputMenu0").parentWidget();
        EXPECT_EQ(menu->palette().color(QPalette::Window), colour) << detailed;
        auto& tabs = *dialog->findChild<QTabWidget*>();
        EXPECT_EQ(tabs.widget(4)->palette().color(QPalette::Window), colour) << detailed;
    }
}

TEST(HotWaterModel, InputsThatAreNotTheStandardOnesAreShown) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const Project& project = workspace.project();
    HotWaterModelDialog dialog(project.hotWaterModel, hotWaterSiteOf(workspace.run()),
                               project.building.Bv_Totalyta, project.Bv_Byggnad_Typ, nullptr);
    // 15 °C of cold water in summer is not the simple mode's 8 °C, so it may not be hidden.
    EXPECT_TRUE(dialog.draft().DetaledInputs);
    EXPECT_FLOAT_EQ(dialog.draft().ColdWaterTempSummer, 15);
    std::unique_ptr<HotWaterModelDialog> simple(modelDialog(workspace, false));
    EXPECT_FALSE(simple->draft().DetaledInputs);
}

// The hot-water dialog's switch hands over to the detailed model, which the menu opens from then on, even
// after its Cancel. The switch stays in view: without it nothing would lead to the detailed model.
TEST(HotWaterModel, TheHotWaterDialogHandsOverByItsSwitch) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    User user;
    bool reached = false;
    user.inDialog([](QDialog& older) {
            auto& menu = control<QPushButton>(older, "Menu");
            EXPECT_TRUE(menu.isVisibleTo(&older));
            menu.click();
        })
        .inDialog([&reached](QDialog& model) {
            reached = dynamic_cast<HotWaterModelDialog*>(&model) != nullptr;
            pressCancel(model);
        });
    editHotWater(nullptr, workspace);
    EXPECT_TRUE(reached);
    EXPECT_EQ(workspace.project().hotWaterModel.Menu, 1);
}

namespace {

/// The hot-water entry opens the model from now on.
void openTheModelFromTheMenu(TestWorkspace& workspace) {
    Project project = workspace.project();
    project.hotWaterModel.Menu = 1;
    workspace.amend(project);
}

/// In the model the user types a consumption and hands over to the older dialog, answers whether to keep the
/// changes and cancels the older dialog.
void handOverTyping(User& user, float consume, const QString& answer) {
    user.inDialog([consume](QDialog& model) {
            type(model, "Consume", QString::number(consume));
            click(model, "InputMenu2");
        })
        .answers(answer)
        .inDialog([](QDialog& dialog) { pressCancel(dialog); });
}

}  // namespace

// Its own switch leaves the menu to the older dialog whether or not the changes are kept.
TEST(HotWaterModel, ItsSwitchLeavesTheMenuToTheOlderDialog) {
    for (const QString answer : {"Nej", "Ja"}) {
        TestWorkspace workspace(DefaultBuilding::Apartments);
        openTheModelFromTheMenu(workspace);
        User user;
        bool older = false;
        user.inDialog([](QDialog& model) { click(model, "InputMenu2"); })
            .answers(answer)
            .inDialog([&older](QDialog& dialog) {
                older = dynamic_cast<HotWaterModelDialog*>(&dialog) == nullptr;
                pressCancel(dialog);
            });
        editHotWater(nullptr, workspace);
        EXPECT_EQ(user.messages, QStringList{"Vill du spara eventuella ändringar?"}) << answer.toStdString();
        EXPECT_TRUE(older) << answer.toStdString();
        EXPECT_EQ(workspace.project().hotWaterModel.Menu, 0) << answer.toStdString();
    }
}

// What the switch stores, the kept model or only the menu, is a change of the project: marked so and
// calculated.
TEST(HotWaterModel, WhatItsSwitchStoresIsMarkedAsAChangeAndCalculated) {
    for (const QString answer : {"Nej", "Ja"}) {
        TestWorkspace workspace(DefaultBuilding::Apartments);
        openTheModelFromTheMenu(workspace);
        const float consume = workspace.project().hotWaterModel.Consume + 10;
        User user;
        handOverTyping(user, consume, answer);
        editHotWater(nullptr, workspace);
        EXPECT_EQ(workspace.actions, QStringList{Strings(31299)}) << answer.toStdString();
        EXPECT_EQ(workspace.project().hotWaterModel.Consume == consume, answer == "Ja")
            << answer.toStdString();
    }
}

// The weekend of its own is asked for by the model that serves the calculation, as an opening works it out:
// an OK keeps it, handing over to the older dialog drops it, whether or not the changes are kept.
TEST(HotWaterModel, OnlyTheModelInUseAsksForAWeekendOfItsOwn) {
    for (const QString road : {"OK", "Ja", "Nej"}) {
        TestWorkspace workspace(DefaultBuilding::Apartments);
        Project project = workspace.project();
        project.hotWaterModel.Menu = 1;
        project.hotWaterModel.PartWeekendTimeAuto = false;
        project.hotWaterModel.PartWeekendTime = 0;           // none of it at weekends
        project.hotWaterOptions.Pl_HotWaterDaySplit = true;  // as an earlier OK left it
        project.loads.USERDAY = project.HVACDAY = false;
        workspace.amend(project);
        const float consume = project.hotWaterModel.Consume + 10;
        User user;
        if (road == "OK")
            user.inDialog([](QDialog& model) { ASSERT_TRUE(pressOk(model)); });
        else
            handOverTyping(user, consume, road);
        editHotWater(nullptr, workspace);
        EXPECT_EQ(workspace.project().hotWaterOptions.Pl_HotWaterDaySplit, road == "OK")
            << road.toStdString();
        EXPECT_EQ(workspace.project().Pl_DayTypeSplit(), road == "OK") << road.toStdString();
    }
}

// Direct heating by district heating belongs to the older dialog, which takes over before the model's shows.
TEST(HotWaterModel, AStoredDistrictHeatingTypeHandsOverAtOnce) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    Project project = workspace.project();
    project.hotWaterModel.Menu = 1;
    project.hotWaterModel.Ackumlatorberäkning = HotWaterModelDialog::handOverType;
    workspace.amend(project);
    User user;
    bool older = false;
    user.answers("Nej").inDialog([&older](QDialog& dialog) {
        older = dynamic_cast<HotWaterModelDialog*>(&dialog) == nullptr;
        pressCancel(dialog);
    });
    editHotWater(nullptr, workspace);
    EXPECT_EQ(user.messages, QStringList{"Vill du spara eventuella ändringar?"});
    EXPECT_TRUE(older);
    EXPECT_EQ(workspace.project().hotWaterModel.Menu, 0) << "the menu opens the older dialog from now on";
}

TEST(HotWaterModel, TheEntryOpensTheModelThatServesTheCalculation) {
    for (const std::int16_t menu : {0, 1}) {
        TestWorkspace workspace(DefaultBuilding::Apartments);
        // As the model's OK leaves it until the next calculation.
        Project project = workspace.project();
        project.hotWaterModel.Menu = menu;
        workspace.amend(project);
        User user;
        bool model = false;
        user.inDialog([&model](QDialog& dialog) {
            model = dynamic_cast<HotWaterModelDialog*>(&dialog) != nullptr;
            pressCancel(dialog);
        });
        editHotWater(nullptr, workspace);
        EXPECT_EQ(model, menu == 1) << menu;
    }
}

// The standard use is shown in whole numbers, a worked-out energy with its fixed decimals.
TEST(HotWaterBen, TheEnergiesShowTheirFormats) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    warmedFrom5To55(workspace, 1234);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    dialog.show();
    click(dialog, "typval1");  // a block of flats: 25 kWh/m² a year
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::Standard));
    // 25 × 1234 / 1000 = 30.85 MWh, over 58.06 kWh/m³ 531.4 m³
    EXPECT_EQ((QStringList{shownText(dialog, "Energy_Spec"), shownText(dialog, "Energy_Building"),
                           shownText(dialog, "Volym")}),
              (QStringList{"25", "31", "531"}));
    choose(dialog, "Energy_DataType", static_cast<int>(EnergyInput::Volume));
    type(dialog, "Volym", "100");
    EXPECT_EQ(shownText(dialog, "Energy_Building"), "5,81");  // 100 m³ × 58.06 kWh/m³
    EXPECT_EQ(shownText(dialog, "Energy_Spec"), "4,7");       // 5.806 MWh over 1234 m²
}

TEST(HotWaterBen, TheLockTakesTheStandardUseOfTheBuildingType) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    warmedFrom5To55(workspace, 1000);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    click(dialog, "UseBen");
    const BenDraft& draft = dialog.draft();
    EXPECT_EQ(draft.energyInput, EnergyInput::Standard);
    EXPECT_EQ(draft.spread, YearSpread::ConstantFlow);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Spec")), 25);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Building")), 25);
    // 50 K at 4.18 kJ/l·K is 58.06 kWh/m³
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Volym")), 431);
    EXPECT_TRUE(draft.standardLock);
    EXPECT_FALSE(control<QWidget>(dialog, "Power_DataType").isVisibleTo(&dialog));
    // The design power and the energy input stay, without their captions.
    for (const int caption : {16213, 31305})
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == Strings(caption)) {
                EXPECT_FALSE(label->isVisibleTo(&dialog)) << caption;
            }
    EXPECT_TRUE(control<QWidget>(dialog, "Power_Building").isVisibleTo(&dialog));
    EXPECT_TRUE(control<QWidget>(dialog, "HotWater_BuildingArea").isVisibleTo(&dialog));
    // "Use" stays offered and leaves the locked standard use as it is.
    type(dialog, "Minput_textbox", "2,5");
    click(dialog, "Command2");
    EXPECT_EQ(draft.energyInput, EnergyInput::Standard);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Building")), 25);
    // Released, the list is free again and still says that the energy is the standard use.
    click(dialog, "UseBen");
    EXPECT_TRUE(control<QWidget>(dialog, "Energy_DataType").isEnabled());
    EXPECT_EQ(dialog.draft().energyInput, EnergyInput::Standard);
    EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Energy_Spec")), 25);
}

TEST(HotWaterBen, TheYearFromOneMonthIsSaidInAWholeSentence) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    HotWaterBenDialog dialog(benDraftOf(workspace.project()), nullptr);
    click(dialog, "DedoVEVU_Option0");
    // The list names the months, January to December.
    const auto& month = control<QComboBox>(dialog, "Minput_Combo");
    QStringList names;
    for (int item = 0; item < month.count(); ++item) names << month.itemText(item);
    EXPECT_EQ(names, (QStringList{"Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti",
                                  "September", "Oktober", "November", "December"}));
    choose(dialog, "Minput_Combo", 1);
    type(dialog, "Minput_textbox", "2,5");
    EXPECT_EQ(shownText(dialog, "resultat"),
              "Med värdet 2,50 MWh för Januari månad blir förbrukningen för ett år 30,00 MWh");
    EXPECT_EQ(shownText(dialog, "Label19"), "0");
}
