#include <QGroupBox>
#include <QLabel>

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/ground/ground_dialog.h"
#include "ui/envelope/ground/slab_calculator.h"
#include "ui/envelope/ground/zone_dialogs.h"

TEST(GroundDialog, OkKeepsTheBaseOfEveryDefaultBuildingAndOfOneWithoutConstructions) {
    for (int kind : {0, 1, 2, 3}) {
        TestWorkspace workspace{DefaultBuilding(kind)};
        EnvelopeDraft envelope = envelopeOf(workspace.project());
        if (kind == 2) envelope.groundConstructions = {};
        GroundDialog dialog(envelope, workspace, nullptr);
        dialog.show();
        ASSERT_TRUE(pressOk(dialog));
        const BaseSlab& base = dialog.draft().building.Bv_Base;
        EXPECT_FLOAT_EQ(base.area, envelope.building.Bv_Base.area);
        EXPECT_FLOAT_EQ(base.uValue, envelope.building.Bv_Base.uValue);
        EXPECT_FLOAT_EQ(base.groundTemp, envelope.building.Bv_Base.groundTemp);
    }
}

TEST(GroundDialog, RefusesUnreadableInputAndDropsTheWallsOfAnUntickedBasement) {
    TestWorkspace workspace;
    GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr);
    dialog.show();
    click(dialog, "BasementEnabled");
    type(dialog, "belowArea", "40");
    type(dialog, "belowU", "0,25");
    click(dialog, "BasementEnabled");
    EXPECT_FALSE(control(dialog, "belowArea").isVisible());  // the walls show only with a basement
    type(dialog, "area", "x");
    EXPECT_FALSE(pressOkAndAnswer(dialog));
    type(dialog, "area", "100");
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().building.Bv_Base.area, 100);
    EXPECT_EQ(dialog.draft().building.Bv_BasementWall, (BasementWall{.uValueBelowGround = 0.25F}));
}

TEST(GroundDialog, ZoneSettingsSurviveTheFile) {
    TestWorkspace workspace;
    GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr, true, GroundLayout::Slab);
    dialog.show();
    for (const char* box : {"BasementEnabled", "BasementZon", "FloorHeatEnabled"}) click(dialog, box);
    type(dialog, "area", "120");
    open(dialog, "BasementSettings", confirmed([](QDialog& d) {
             click(d, "Different_Week");
             choose(d, "TimeSelector", 21);
             type(d, "HeatEl", "3");
         }));
    open(dialog, "FloorheatSettings", confirmed([](QDialog& d) { type(d, "High0", "28"); }));
    open(dialog, "FloorheatSettings", cancelled([](QDialog& d) { type(d, "High0", "40"); }));
    ASSERT_TRUE(pressOk(dialog));
    workspace.commit(withEnvelope(workspace.project(), dialog.draft()), {});
    workspace.saveAndOpen();

    const BaseOfBuilding_Class& ground = workspace.project().groundConstructions.Base;
    EXPECT_EQ(ground.Basement.Value(DayType::Weekend, DayPart::Night).HeatEl, 3);
    EXPECT_EQ(ground.Basement.Value(DayType::Workday, DayPart::Day).HeatEl, 0);
    EXPECT_EQ(ground.Basement.GroundSlab.Area, 120);
    EXPECT_EQ(ground.FloorHeat.Value(DayType::Weekend, DayPart::Night).FloorTemp_High, 28);
}

TEST(FloorHeatDialog, AsksWhoseValuesToKeepWhenDayAndNightAreMerged) {
    const struct {
        const char* answer;
        float day, night;
    } cases[] = {{"Ja", 32, 32}, {"Nej", 25, 25}, {"Avbryt", 32, 25}};
    for (const auto& [answer, day, night] : cases) {
        FloorHeatDialog dialog({}, {}, nullptr);
        dialog.show();
        click(dialog, "Different_Day");
        choose(dialog, "TimeSelector", 12);
        type(dialog, "High0", "25");
        clickAndAnswer(dialog, "Different_Day", answer);
        EXPECT_EQ(dialog.draft().Value(DayType::Weekend, DayPart::Day).FloorTemp_High, day) << answer;
        EXPECT_EQ(dialog.draft().Value(DayType::Weekend, DayPart::Night).FloorTemp_High, night) << answer;
    }
}

TEST(BasementDialog, TheChoiceOfPeriodShowsOnlyWithASplitAndACaptionNamesThePeriod) {
    BasementDialog dialog({}, {}, nullptr);
    dialog.show();
    EXPECT_FALSE(control(dialog, "TimeSelector").isVisible());
    EXPECT_EQ(shownText(dialog, "WHEN"), "Alla dagar, hela dygnet");
    click(dialog, "Different_Day");
    EXPECT_TRUE(control(dialog, "TimeSelector").isVisible());
    EXPECT_EQ(shownText(dialog, "WHEN"), "");
    // The list has no caption of its own: the label beneath it names the period.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_NE(label->buddy(), &control(dialog, "TimeSelector")) << label->text().toStdString();
    click(dialog, "Different_Week");
    EXPECT_EQ(shownText(dialog, "WHEN"), "Vardagar, dagtid");
    choose(dialog, "TimeSelector", 22);
    EXPECT_EQ(shownText(dialog, "WHEN"), "Helger, nattid");

    // The words that name the period are the same in every language.
    const InEnglish english;
    BasementDialog split({}, {}, nullptr);
    split.show();
    click(split, "Different_Week");
    EXPECT_EQ(shownText(split, "WHEN"), "Vardagar, hela dygnet");
    // So are the captions that the windows carry without a number of their own, as the basement's and the
    // floor heating's; the numbered ones are translated.
    EXPECT_EQ(split.windowTitle(), "Källare som egen zon");
    // Each season's row names the basement's lowest temperature and its unit, the outdoor one beside it.
    for (const char* season : {"varm", "kall"})
        EXPECT_TRUE(captionsIn(split).contains(QString("Lägsta temperatur vid %1 årstid  [°C]").arg(season)))
            << season;
    TestWorkspace workspace;
    GroundDialog ground(envelopeOf(workspace.project()), workspace, nullptr, true, GroundLayout::Slab);
    ground.show();
    EXPECT_TRUE(captionsIn(ground).contains("Källare"));
    EXPECT_TRUE(captionsIn(ground).contains("Influence of outdoor air"));
    FloorHeatDialog floorHeat({}, {}, nullptr, {});
    floorHeat.show();
    EXPECT_TRUE(captionsIn(floorHeat).contains("Beräkna temperatur efter behov"));
}

TEST(FloorHeatDialog, LeavingTheComputedTemperaturesClearsTheAutomaticDesignTemperature) {
    FloorheatClass floorHeat;
    floorHeat.AutoTemp = true;
    floorHeat.Value(DayType::Workday, DayPart::Day).FloorTemp_HighAuto = 1;
    FloorHeatDialog dialog(floorHeat, {}, nullptr, {});
    dialog.show();
    EXPECT_TRUE(control<QCheckBox>(dialog, "FloorTemp_HighAuto").isChecked());
    click(dialog, "AutoTemp");
    EXPECT_FALSE(control(dialog, "FloorTemp_HighAuto").isVisible());
    click(dialog, "AutoTemp");
    EXPECT_FALSE(control<QCheckBox>(dialog, "FloorTemp_HighAuto").isChecked());
}

TEST(BasementDialog, AutoShowsTheBuildingsSlabAndStoresItOnlyWithAChangeOfTheBasement) {
    Basement_Class basement;  // Auto, with a slab of its own of 40 m² at 0.5 W/m²K
    basement.GroundSlab.SetValue(40, 0.5F);
    basement.Different_Day = true;
    const GroundSlab_Class building{.Area = 120, .Uval = 0.2F};
    {
        BasementDialog dialog(basement, building, nullptr);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "slabArea"), "120");
        EXPECT_FALSE(control(dialog, "slabArea").isEnabled());
        choose(dialog, "TimeSelector", 12);  // the night
        ASSERT_TRUE(pressOk(dialog));
        EXPECT_EQ(dialog.draft(), basement) << "showing stores nothing";
    }
    {
        BasementDialog dialog(basement, building, nullptr);
        dialog.show();
        click(dialog, "GroundSlabAuto");
        EXPECT_EQ(shownText(dialog, "slabArea"), "40");  // its own again
        EXPECT_EQ(shownText(dialog, "slabU"), "0,5");
        type(dialog, "slabArea", "45");
        click(dialog, "GroundSlabAuto");
        EXPECT_EQ(shownText(dialog, "slabArea"), "120");
        ASSERT_TRUE(pressOk(dialog));
        // Ticked again, the basement's slab takes the building's.
        EXPECT_EQ(dialog.draft().GroundSlab.Area, 120);
        EXPECT_EQ(dialog.draft().GroundSlab.Uval, 0.2F);
    }
}

TEST(SlabCalculator, FollowsTheStandardForThinAndThickInsulation) {
    const struct {
        UvalBaseType input;
        const char* uValue;
    } cases[] = {
        {{}, "0,50400"},
        {{.lamda = Soil::ClayOrDrained}, "0,40089"},
        {{.golvyta = 100, .Rfinval = SlabInput::UValue, .lamda = Soil::ClayOrDrained, .u = 0.5F}, "0,37695"},
        {{.golvomkrets = 0, .lamda = Soil::ClayOrDrained}, "0,88496"},
    };
    for (auto [input, uValue] : cases) {
        SlabCalculator dialog(input, nullptr);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "Uval"), uValue);
    }
}

TEST(SlabCalculator, TheUValueFromTheResistancesIsTakenAsShown) {
    UvalBaseType input;  // 1 / 1.13 m²·°C/W
    SlabCalculator dialog(input, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "u"), "0,88");
    click(dialog, "Rfinval1");
    EXPECT_EQ(shownText(dialog, "dv"), "2,61");  // 2.3 / 0.88
}

// The own values stay open whichever choice stands beside them; the input mode alone greys one side.
TEST(SlabCalculator, OnlyTheInputModeGreysItsBoxes) {
    UvalBaseType input{.lamda = Soil::ClayOrDrained, .Rfval = SlabInsulation::None};
    SlabCalculator dialog(input, nullptr);
    dialog.show();
    for (const char* open : {"lamdaval", "rf", "ri", "ry"})
        EXPECT_TRUE(control(dialog, open).isEnabled()) << open;
    EXPECT_FALSE(control(dialog, "u").isEnabled());
    click(dialog, "Rfinval1");
    for (const char* grey : {"rf", "ri", "ry"}) EXPECT_FALSE(control(dialog, grey).isEnabled()) << grey;
    EXPECT_TRUE(control(dialog, "lamdaval").isEnabled());
    EXPECT_TRUE(control(dialog, "u").isEnabled());
}

// Resistances that sum to nothing give no U-value of the construction: its box shows "-", and the
// equivalent thickness d = lambda * 0 is nil.
TEST(SlabCalculator, ResistancesThatSumToNothingShowADash) {
    UvalBaseType input{.ri = 0, .ry = 0, .Rfval = SlabInsulation::OwnValue, .rf = 0};
    SlabCalculator dialog(input, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "u"), "-");
    EXPECT_EQ(shownText(dialog, "dv"), "0,00");
}

// A slab loses heat: the U-value of 0 that the standard's formula gives for a construction without thickness
// is no result to hand on, so OK waits for input that gives one.
TEST(SlabCalculator, AUValueOfNothingIsNotHandedOn) {
    UvalBaseType input{.ri = 0, .ry = 0, .Rfval = SlabInsulation::OwnValue, .rf = 0};
    SlabCalculator dialog(input, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "Uval"), "0,00000");
    User user;
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_EQ(user.messages, QStringList{Strings(21109)});
}

TEST(SlabCalculator, FromTheMenuItChangesTheSlabAndRecalculates) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.groundConstructions.Base.GroundSlab.Area = 234; });
    User user;
    user.inDialog(cancelled([](QDialog& d) {
            EXPECT_FALSE(d.isModal()) << "beside the main window";
            click(d, "lamda0");
        }))
        .inDialog(confirmed(nothing));
    calculateSlabUValue(nullptr, workspace);
    user.handleShownBeside();
    EXPECT_TRUE(workspace.actions.isEmpty());
    calculateSlabUValue(nullptr, workspace);
    user.handleShownBeside();
    EXPECT_EQ(workspace.actions.size(), 1);
    EXPECT_FLOAT_EQ(workspace.project().groundConstructions.Base.GroundSlab.Uval, 0.40089F);
    EXPECT_FLOAT_EQ(workspace.project().building.Bv_Base.uValue, 0.40089F);
}

// What was typed stays for the next opening, however the calculator was closed, wherever it was opened from.
TEST(SlabCalculator, OpensWithWhatWasTypedLastAndNotTheSlabsArea) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.groundConstructions.Base.GroundSlab.Area = 296; });
    User user;
    user.inDialog(cancelled([](QDialog& d) {
        EXPECT_EQ(shownText(d, "golvyta"), "234");
        type(d, "golvyta", "150");
    }));
    calculateSlabUValue(nullptr, workspace);
    user.handleShownBeside();

    GroundDialog ground(envelopeOf(workspace.project()), workspace, nullptr);
    ground.show();
    type(ground, "area", "120");
    user.inDialog(cancelled([](QDialog& d) {
        EXPECT_EQ(shownText(d, "golvyta"), "150");
        EXPECT_EQ(captionsIn(d).filter(Strings(246)).size(), 1);  // Cancel
    }));
    click(ground, "uvalbestam");  // beside the ground dialog
    user.handleShownBeside();
}

TEST(GroundDialog, EstimatesTheSlabLossFromTheMeanOfTheDaysLimitsThatAreSet) {
    // Over ground at 8 °C; 99 °C means no highest limit. The estimate is shown as it comes, unrounded.
    const struct {
        float lowest, highest;
        QString area, uValue, loss;
    } cases[] = {{20, 24, "100", "0,2", "280"},
                 {20, 99, "100", "0,2", "240"},
                 {-100, 24, "100", "0,2", "320"},
                 {20, 24, "100", "0,5", "700"},
                 {20, 24, "10,5", "0,25", "36,75"}};
    for (const auto& [lowest, highest, area, uValue, loss] : cases) {
        TestWorkspace workspace;
        workspace.change([&](Project& project) {
            SetPoints& limits = project.control(DayType::Workday).setPoints;
            limits.Lv_MinTillatenTemp(DayPart::Day) = lowest;
            limits.Lv_MaxTillatenTemp(DayPart::Day) = highest;
        });
        GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr, true);
        dialog.show();
        type(dialog, "area", area);
        type(dialog, "uValue", uValue);
        type(dialog, "groundTemp", "8");
        EXPECT_EQ(shownText(dialog, "uaval"), loss) << lowest << " to " << highest;
    }
    // The slab's own layout keeps the estimate out of sight.
    TestWorkspace workspace;
    GroundDialog slab(envelopeOf(workspace.project()), workspace, nullptr);
    slab.show();
    EXPECT_FALSE(slab.findChild<QWidget*>("uaval")->isVisible());
}

TEST(SlabCalculator, InTheConstructionLayoutTheSlabsButtonGivesTheWallsBelowGroundTheUValueToo) {
    TestWorkspace workspace;
    GroundDialog ground(envelopeOf(workspace.project()), workspace, nullptr, true);
    ground.show();
    if (!control<QCheckBox>(ground, "belowWall").isChecked()) click(ground, "belowWall");
    type(ground, "belowArea", "40");
    type(ground, "belowU", "0,3");
    open(ground, "uvalbestam", confirmed([](QDialog& d) { click(d, "lamda0"); }));
    EXPECT_EQ(shownText(ground, "uValue"), shownText(ground, "belowU"));
    EXPECT_NE(shownText(ground, "belowU"), "0,3");
}

// A basement zone without walls or floor cannot be calculated: the construction's layout says so, in Swedish
// whatever the language, when its settings close by OK, and says nothing after a Cancel; the slab's own
// layout, whose basement has a floor of its own, says nothing.
TEST(GroundDialog, OnlyTheConstructionsLayoutWarnsOfABasementZoneWithNothingAroundIt) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        Basement_Class& basement = project.groundConstructions.Base.Basement;
        basement.Enabled = basement.DifferentZoneEnabled = true;
        basement.GroundSlabAuto = false;
        basement.GroundSlab.Area = basement.Ground.Area = basement.Outdoor.Area = 0;
    });
    const QString warning = "Indata gör att källare som egen zon inte kan beräknas!";
    for (const GroundLayout layout : {GroundLayout::Slab, GroundLayout::Construction}) {
        GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr, true, layout);
        dialog.show();
        User user;
        user.inDialog(confirmed());
        if (layout == GroundLayout::Construction) user.answers();
        click(dialog, "BasementSettings");
        EXPECT_EQ(user.messages.join('|'), layout == GroundLayout::Slab ? QString() : warning);
    }
    GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr, true,
                        GroundLayout::Construction);
    dialog.show();
    User user;
    user.inDialog(cancelled(nothing));
    click(dialog, "BasementSettings");
    EXPECT_TRUE(user.messages.isEmpty()) << user.messages.join('|').toStdString();
}

// The slab's own layout keeps the expert's choices and the note on thermal bridges out of sight; the
// construction's layout shows them.
TEST(GroundDialog, TheSpecialistsActiveDepthShowsTheSlabsUValueAndOnlyItsChangeIsRead) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    envelope.building.Pl_stdkomp(StandardPart::Base) = true;
    GroundDialog slab(envelope, workspace, nullptr);
    slab.show();
    EXPECT_FALSE(control(slab, "spv").isVisible());
    const auto bridgeNotes = [](const QWidget& window) {
        return captionsIn(window).count(Strings(3626)) + captionsIn(window).count(Strings(15137));
    };
    EXPECT_EQ(bridgeNotes(slab), 0);
    GroundDialog dialog(envelope, workspace, nullptr, true);
    dialog.show();
    EXPECT_EQ(bridgeNotes(dialog), 1);
    EXPECT_FALSE(control(dialog, "bvarde1").isVisible());
    click(dialog, "spv");  // Specialist
    ASSERT_TRUE(control(dialog, "bvarde1").isVisible());
    EXPECT_EQ(shownText(dialog, "bvarde1"), shownText(dialog, "uValue"));
    type(dialog, "bvarde1", "9");
    ASSERT_TRUE(pressOk(dialog));
    // A changed active depth is a change of the base: its standard values are no longer marked, and nothing
    // else moves.
    EnvelopeDraft changed = envelope;
    changed.building.Pl_stdkomp(StandardPart::Base) = false;
    EXPECT_EQ(dialog.draft(), changed);
}

// In the construction's layout each basement wall part has a help on its area and on its U-value, the
// walls below ground the general "no help" text on the latter; the two frames close by "Ok" and tell that
// they have no help of their own only for the basement.
TEST(GroundDialog, TheWallPartsHelpsAndTheFramesButtonsAreTheirOwn) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.groundConstructions.Base.Basement.Ground = {.Area = 10, .Uval = 0.5F};
    project.groundConstructions.Base.Basement.Outdoor = {.Area = 20, .Uval = 0.3F};
    GroundDialog dialog(envelopeOf(project), workspace, nullptr, true);
    dialog.show();
    const QString helps = helpsIn(dialog).join('|');
    for (int text : {4421, 4423, 4434, 302}) EXPECT_TRUE(helps.contains(Strings(text))) << text;

    BasementDialog basement({}, {}, nullptr);
    FloorHeatDialog floorHeat({}, {}, nullptr);
    for (QDialog* frame : std::initializer_list<QDialog*>{&basement, &floorHeat}) {
        frame->show();
        EXPECT_TRUE(captionsIn(*frame).contains("Ok"));
    }
    EXPECT_TRUE(helpsIn(basement).join('|').contains(Strings(302)));
    EXPECT_TRUE(helpsIn(floorHeat).join('|').contains(Strings(4425)));
}

// The two layouts' captions and the slab's frame of the slab layout have no English wording of their own.
TEST(GroundDialog, ItsCaptionsAndTheSlabLayoutsFrameReadInSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    const auto groupTitles = [](const QWidget& window) {
        QStringList titles;
        for (const QGroupBox* box : window.findChildren<QGroupBox*>()) titles << box->title();
        return titles;
    };
    GroundDialog slab(envelopeOf(workspace.project()), workspace, nullptr, false, GroundLayout::Slab);
    slab.show();
    EXPECT_EQ(slab.windowTitle(), "Platta mot mark");
    EXPECT_TRUE(groupTitles(slab).contains("Platta mot under zon"))
        << groupTitles(slab).join('|').toStdString();
    GroundDialog construction(envelopeOf(workspace.project()), workspace, nullptr, true);
    construction.show();
    EXPECT_EQ(construction.windowTitle(), "Grundkonstruktion");
}
