/*
 * Drives the heat supply editor by scripted user steps and checks what the project stores, what
 * the screen shows and which messages appear. Most cases share a fixture: they put a plant of
 * heater numbers into a test workspace, run the editor as a modal dialog and read the units back
 * once it has closed. Answers to nested windows are queued beforehand, in the order in which those
 * windows will open. The editor stores a unit when another is selected or OK is pressed, and opens
 * on the last unit; many cases rest on both.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "core/settings/program_settings.h"
#include "line_recorder.h"
#include "plant.h"
#include "platform/files.h"
#include "printing/supply/solar_sketches.h"
#include "project/supply/prices/tariff_text.h"
#include "project/supply/units/priorities.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/widgets.h"
#include "ui/supply/commands.h"
#include "ui/supply/editor/fuel_dialog.h"
#include "ui/supply/editor/heat_pump_trial_dialog.h"
#include "ui/supply/editor/pages.h"
#include "ui/supply/editor/supply_editor.h"

namespace {

// GoogleTest builds a new fixture object for each test, so a project changed in one test does not
// reach the next. Within a test the workspace lives on, and several calls of edit() in a row work
// on the same project, the later one starting from what the earlier one stored.
class SupplyEditor : public testing::Test {
protected:
    /// Opens the editor, does `work` in it and presses OK. `expect` names the windows that open on the way.
    void edit(const Step& work, const std::function<void(User&)>& expect = {}, bool ok = true) {
        // The user lives for this one call, so what is queued on it must cover exactly the windows
        // of this one opening of the editor.
        User user;
        // The editor's own script is queued first because the editor is the first window to open.
        // What `expect` adds comes after it and serves the windows that `work` brings up. A
        // message that appears before the editor itself does not fit this order and needs a User
        // of its own.
        user.inDialog(ok ? confirmed(work) : cancelled(work));
        if (expect) expect(user);
        editHeatSupply(nullptr, workspace);
        // Copied out because the user ends with this call. The list replaces that of the previous
        // edit(), so a test must look at the messages before it edits again.
        messages = user.messages;
    }

    // A reference into the project as it stands now. To compare a unit before and after an edit,
    // take a copy first, since editing may change or replace what the reference points at.
    const std::vector<PrimärEnergiUnits>& units() const { return workspace.project().HeatingSystem.units; }
    // Gives the heater numbers in list order, so one comparison covers which units there are, how
    // many, and how they are sorted.
    std::vector<int> heaters() const {
        std::vector<int> numbers;
        for (const PrimärEnergiUnits& unit : units()) numbers.push_back(unit.Heater_Nr);
        return numbers;
    }
    // Menu commands are QActions with object names, and triggering one runs it without opening the
    // menu.
    static void trigger(QDialog& dialog, const QString& name) { control<QAction>(dialog, name).trigger(); }
    /// Brings the tab with this caption to the front.
    static void showTab(QDialog& editor, int caption) {
        // Controls on a page behind another tab count as hidden, so a test that asks
        // isVisibleTo(&editor) has to bring the right tab forward first. Tabs are found by their
        // caption in the current language. If no caption matches, the tab stays as it was and
        // nothing is reported here.
        auto& pages = control<QTabWidget>(editor, "tabs");
        for (int page = 0; page < pages.count(); ++page)
            if (pages.tabText(page) == Strings(caption)) pages.setCurrentIndex(page);
    }

    // Holds the project, the libraries, the settings and the latest calculation that the editor
    // works with.
    TestWorkspace workspace;
    // What the message boxes and questions of the latest edit() said, in the order they came.
    QStringList messages;
};

TEST_F(SupplyEditor, EveryHeaterTypeCanBeAddedMovedEditedAndRemoved) {
    edit([](QDialog&) {});  // OK stores the shown unit as the editor stores every unit
    // A copy, taken after the first OK. Storing a unit may settle some of its fields, and a copy
    // taken earlier could then differ from the project for that reason alone.
    const Primärenergi before = workspace.project().HeatingSystem;
    for (int heater = 0; heater <= solarCellHeater; ++heater) {
        SCOPED_TRACE(heater);
        edit(
            [](QDialog& editor) {
                // Opens the dialog scripted below, which places the new unit after the district
                // heating. The click on "up" then moves it first: from {districtHeating, heater}
                // to {heater, districtHeating}.
                click(editor, "add");
                click(editor, "up");
                // No row is chosen before typing, so the cost lands in the new unit only if the
                // editor still shows that unit after the move.
                type(editor, "CapitalCost", "125000");
            },
            [heater](User& user) {
                user.inDialog([heater](QDialog& adding) {
                    type(adding, "name", "Min enhet");
                    choose(adding, "heater", heater);
                    click(adding, "side1");
                    pressOk(adding);
                });
            });
        // ASSERT rather than EXPECT: with a wrong list the figures read from the first place below
        // would belong to another unit.
        ASSERT_EQ(heaters(), (std::vector{heater, districtHeating}));
        EXPECT_EQ(units()[0].Name, "Min enhet");
        EXPECT_EQ(units()[0].CapitalCost, 125000);

        // Saved to a file and opened again, the system must equal this copy in full, so a field
        // that the file format loses for one of the heater types shows up here.
        const Primärenergi entered = workspace.project().HeatingSystem;
        workspace.saveAndOpen();
        EXPECT_EQ(workspace.project().HeatingSystem, entered);

        // Looking at it again changes nothing, and neither does a No.
        const Step remove = [](QDialog& editor) {
            // Selecting the row shows the unit and leaves the last one, which is stored by that.
            // With "Nej" to the question, the whole system must still equal the copy made before
            // the file was written.
            chooseRow(editor, "units", 0);
            click(editor, "remove");
        };
        edit(remove, [](User& user) { user.answers("Nej"); });
        EXPECT_EQ(workspace.project().HeatingSystem, entered);
        edit(remove, [](User& user) { user.answers("Ja"); });
        // Back at the single district heating, which is also what the next round of the loop needs
        // to start from.
        EXPECT_EQ(workspace.project().HeatingSystem, before);
    }
}

TEST_F(SupplyEditor, CancelChangesNothingAlsoAfterAnOk) {
    // Settles whatever a first store changes, so that the next OK really has nothing to change.
    edit([](QDialog&) {});
    const Project before = workspace.project();
    // An OK that changed nothing still marks the project as changed.
    edit([](QDialog&) {});
    EXPECT_EQ(workspace.project(), before);
    // Two OKs have been pressed by now, yet the list of marks holds a single entry.
    EXPECT_EQ(workspace.markedChanged, QStringList{Strings(928)});
    edit(
        [](QDialog& editor) {
            // Decimals are typed with a comma, as in Swedish. Both entries would be accepted, or
            // at least change the draft, which makes the unchanged project below the work of
            // Cancel.
            type(editor, "Efficiency", "0,5");
            type(editor, "count", "3");
        },
        {}, false);
    EXPECT_EQ(workspace.project().HeatingSystem, before.HeatingSystem);
    // Each of the two OKs left an action. The cancelled opening adds neither an action nor a mark.
    EXPECT_EQ(workspace.actions.size(), 2);
    EXPECT_EQ(workspace.markedChanged.size(), 1);
}

TEST_F(SupplyEditor, TheStoreMarksAnUnlimitedUnitAndClearsTheSolarFieldsOfOthers) {
    // An electric boiler without a limit and an oil boiler with one, each with collector fields of its own.
    installPlant(workspace, {electricBoiler, oilBoiler, electricBoiler});
    // Gives the three units the same figures, so a difference afterwards comes from being stored
    // or not, and from the production type.
    workspace.change([](Project& project) {
        for (PrimärEnergiUnits& unit : project.HeatingSystem.units) {
            unit.LimitedPower = 9;
            unit.solar.SolarArea = 12;
            unit.solar.SolarDirection = 90;
            unit.solar.SolarInClin = 30;
            unit.solar.UseHorisont = HorizonChoice::Collectors;
        }
        // Only the middle unit is limited. It is the one whose 9 has to survive the store.
        project.HeatingSystem.units[1].TypeNr = ProductionType::LimitedPower;
        project.HeatingSystem.units[1].Limited = true;
    });
    // The second is edited and left, the last is shown at OK, and the first is never shown.
    edit([](QDialog& editor) {
        // The editor opens on row 2. Going to row 1 stores row 2, going back stores row 1, and OK
        // stores row 2 once more. Row 0 is not selected at any point and so is not stored.
        chooseRow(editor, "units", 1);
        showTab(editor, 5376);  // Economy
        type(editor, "CapitalCost", "5000");
        chooseRow(editor, "units", 2);
    });
    const auto limitOf = [this](std::size_t place) { return units()[place].LimitedPower; };
    EXPECT_EQ(limitOf(0), 9) << "a unit not shown keeps what it held";
    EXPECT_EQ(limitOf(1), 9) << "a limited unit keeps its limit";
    // A stored unit without a limit carries 1e20 in place of the 9 it held. The first unit is just
    // as unlimited but was not stored, and so still has its 9.
    EXPECT_EQ(limitOf(2), 1e20f);
    // The two places that were stored. Neither is a solar unit, so area, direction, tilt and
    // horizon are all put back to nothing.
    for (std::size_t place : {1u, 2u}) {
        const SolarPanelData& solar = units()[place].solar;
        EXPECT_EQ(std::tuple(solar.SolarArea, solar.SolarDirection, solar.SolarInClin, solar.UseHorisont),
                  std::tuple(0.0f, std::int16_t(0), std::int16_t(0), HorizonChoice::None))
            << place;
    }
    EXPECT_EQ(units()[0].solar.SolarArea, 12);
    // A system without units opens with one blank unit, which waits for a type: its "kWh" of 9960 kWh each
    // would buy a heat 9960 times too small, so OK refuses it.
    workspace.change([](Project& project) { project.HeatingSystem.units.clear(); });
    edit(
        [](QDialog& editor) {
            // The blank unit exists in the editor's list alone; the project has none, as the last
            // check confirms after Cancel.
            EXPECT_EQ(control<QTreeWidget>(editor, "units").topLevelItemCount(), 1);
            EXPECT_EQ(shownText(editor, "Name"), "");
            // pressOk() returns false when the editor refuses to close. The script then ends by
            // cancelling, since OK would be refused again.
            EXPECT_FALSE(pressOk(editor));
        },
        [](User& user) { user.acknowledges(); }, false);
    // The text takes the sort, the kWh that one of that sort must hold, the unit's place counted
    // from 1, and its name, which is blank here.
    EXPECT_EQ(messages, QStringList{Strings(31979).arg("kWh", "1").arg(1).arg("")});
    EXPECT_TRUE(units().empty());
}

// The collector's and the cells' parameters are stored without the optimisation, whatever the production
// type; a set of heat factors that the catalogue lacks is said once, and the rest is stored all the same.
TEST_F(SupplyEditor, TheStoreDropsTheOptimisationOfSolarParametersAndSaysAnUnknownSetOfHeatFactors) {
    installPlant(workspace, {electricBoiler, electricBoiler, electricBoiler, electricBoiler});
    // Pairs of production type and COPMenyNr. Numbers 5 and 7 lose the optimisation although
    // production is Unlimited, and 0 keeps it although production is Solar, so the number decides
    // and not the type. The fourth, with 9, is the one that is reported.
    const std::vector<std::pair<ProductionType, int>> kinds{{ProductionType::Unlimited, 5},
                                                            {ProductionType::Unlimited, 7},
                                                            {ProductionType::Solar, 0},
                                                            {ProductionType::Unlimited, 9}};
    workspace.change([&](Project& project) {
        for (std::size_t place = 0; place < kinds.size(); ++place) {
            PrimärEnergiUnits& unit = project.HeatingSystem.units[place];
            // Assigns both members of the pair in one step.
            std::tie(unit.TypeNr, unit.COPMenyNr) = kinds[place];
            unit.solar.SolarOptimation = 1;
        }
    });
    edit(
        [](QDialog& editor) {
            showTab(editor, 5376);  // Economy
            // The editor opens on the fourth unit, so the cost is typed there. Leaving it for row
            // 0 stores it and brings the message, for which one acknowledgement is queued.
            type(editor, "CapitalCost", "5000");
            // Each row is stored as it is left, and row 2 by the final OK, so all four units pass
            // through the store.
            for (int row : {0, 1, 2}) chooseRow(editor, "units", row);
        },
        [](User& user) { user.acknowledges(); });
    EXPECT_EQ(messages, QStringList{"Error"});
    // The cost typed in the reported unit is kept, so the message does not stop the store halfway.
    EXPECT_EQ(units()[3].CapitalCost, 5000);
    // In the order of `kinds`: the first two are cleared, the last two keep the 1 they were given.
    const std::vector<float> optimisation{0, 0, 1, 1};
    for (std::size_t place = 0; place < kinds.size(); ++place)
        EXPECT_EQ(units()[place].solar.SolarOptimation, optimisation[place]) << place;
}

// A unit of a type that the list does not have shows the first type, and the panel shows its own values, not
// those of the unit shown before.
TEST_F(SupplyEditor, AUnitOfAnUnlistedTypeShowsTheFirstTypeAndItsOwnValues) {
    installPlant(workspace, {oilBoiler, electricBoiler});
    workspace.change([](Project& project) {
        PrimärEnergiUnits& unit = project.HeatingSystem.units[0];
        // A number that no entry of the heater list has.
        unit.Heater_Nr = 999;
        unit.Name = "Egen panna";
    });
    edit([](QDialog& editor) {
        // The boiler in row 1 is shown first. Without that, values left over from the unit shown
        // before could not be told from the unit's own.
        chooseRow(editor, "units", 0);
        const auto& heater = control<QComboBox>(editor, "heater");
        EXPECT_EQ(heater.currentIndex(), 0);
        EXPECT_EQ(control<QLineEdit>(editor, "Name").text(), "Egen panna");
    });
    // The list stands at index 0 without anyone having picked it, and storing the unit must not
    // write that first type into it.
    EXPECT_EQ(units()[0].Heater_Nr, 999) << "shown, not chosen";
    EXPECT_EQ(units()[0].Name, "Egen panna");
}

// The own-data tick is each unit's own, as the unit's other fuel boxes are.
TEST_F(SupplyEditor, TheOwnDataTickShowsTheUnitShown) {
    installPlant(workspace, {oilBoiler, electricBoiler});
    workspace.change([](Project& project) { project.HeatingSystem.units[0].UseOwnFuel = true; });
    edit([](QDialog& editor) {
        // Finds the box by its caption and returns its state. ADD_FAILURE is used since the lambda
        // returns a value, and the ASSERT and FAIL macros return from their function without one.
        const auto ticked = [&editor] {
            for (const QCheckBox* box : editor.findChildren<QCheckBox*>())
                if (box->text() == Strings(20164)) return box->isChecked();  // Own data
            ADD_FAILURE() << "no own-data tick";
            return false;
        };
        // Row 0 is visited twice. The second visit shows that the tick comes back after a unit
        // without it, and is not merely cleared once.
        for (const auto& [row, own] : {std::pair{0, true}, {1, false}, {0, true}}) {
            chooseRow(editor, "units", row);
            EXPECT_EQ(ticked(), own) << row;
        }
    });
    // Going back and forth stored both units several times; neither took over the other's tick.
    EXPECT_TRUE(units()[0].UseOwnFuel);
    EXPECT_FALSE(units()[1].UseOwnFuel);
}

TEST_F(SupplyEditor, AUnitOfEnergyLeavesTheContentAsItStandsAndOkHoldsToTheUnit) {
    edit(
        [](QDialog& editor) {
            // The combo box is editable, and its inner line edit gets a name here so that type()
            // can find it and enter a sort as free text.
            control<QComboBox>(editor, "sort").lineEdit()->setObjectName("sortText");
            type(editor, "Energy", "1");
            type(editor, "sortText", "MWh");
            EXPECT_EQ(shownText(editor, "Energy"), "1") << "a new sort changes no content";
            // At this point the fields read 1 and MWh. The OK is refused because one MWh must hold
            // 1000 kWh, and after the content is typed as 1000 the closing OK goes through.
            EXPECT_FALSE(pressOk(editor)) << "1 MWh holds 1 000 kWh";
            type(editor, "Energy", "1000");
        },
        [](User& user) { user.acknowledges(); });
    const PrimärEnergiUnits& heating = units()[0];
    // Same order of arguments as for a unit without a type: sort, kWh per sort, place, name.
    EXPECT_EQ(messages, QStringList{Strings(31979).arg("MWh", "1000").arg(1).arg(heating.Name)});
    EXPECT_EQ(std::pair(heating.sort, heating.Energy), std::pair(QString("MWh"), 1000.0f));
}

TEST_F(SupplyEditor, LookingAtEveryUnitChangesNoFigureAndASecondLookNothing) {
    // Heaters of many kinds in one plant, some given by bare number, so that one pass of the
    // editor meets the different panels and their store.
    installPlant(workspace, {groundPump, solarCollectorHeater, oilBoiler, solarCellHeater, 6, 12,
                             airToAirPump, 9, 0, -1, 4, 5, 8, 11, electricBoiler, districtHeating});
    // Takes what each unit produced and bought over the year. The pairs are compared exactly, not
    // within a tolerance: if the looking left the figures alone, the same sums come out.
    const auto yearOf = [this] {
        std::vector<std::pair<float, float>> year;
        for (const UnitResults& unit : workspace.run()->supply.units)
            year.emplace_back(unit.yearly(EnergyStep::Produced), unit.yearly(EnergyStep::Bought));
        return year;
    };
    const auto before = yearOf();
    // Selecting a row stores the one left behind, and OK stores the last. The number of rows is
    // taken from the project, which holds as many units as the editor because the script neither
    // adds nor removes.
    const Step visitAll = [this](QDialog& editor) {
        for (std::size_t row = 0; row < units().size(); ++row)
            chooseRow(editor, "units", static_cast<int>(row));
    };
    // Selecting a unit may settle how it is described, as a collector's tank or a one-circuit pump's work
    // mode.
    edit(visitAll);
    EXPECT_EQ(yearOf(), before);
    // The first visit is allowed to settle descriptions, so the comparison of the whole system
    // starts here, after it, and covers the second visit alone.
    const Primärenergi looked = workspace.project().HeatingSystem;
    edit(visitAll);
    EXPECT_EQ(workspace.project().HeatingSystem, looked);
}

TEST_F(SupplyEditor, TheCountBringsBackWhatItCutOffAndIsNeverZero) {
    installPlant(workspace, {groundPump, oilBoiler});
    edit(
        [](QDialog& editor) {
            // Zero is refused by OK and not while typing, which is what the single queued
            // acknowledgement is for.
            type(editor, "count", "0");
            EXPECT_FALSE(pressOk(editor));
            // Hides the second unit without discarding it. When the count goes back to 2 the oil
            // boiler returns, as the list of heaters shows after OK.
            type(editor, "count", "1");
            EXPECT_FALSE(control(editor, "remove").isVisibleTo(&editor));
            EXPECT_FALSE(control(editor, "units").isVisibleTo(&editor)) << "one unit, nothing to choose";
            type(editor, "count", "2");
        },
        [](User& user) { user.acknowledges(); });
    EXPECT_EQ(heaters(), (std::vector{groundPump, oilBoiler}));

    // A place that never held a unit gets a blank one, which OK does not take until it has a type, and the
    // list shows nothing but the names.
    QStringList rows;
    edit(
        [&](QDialog& editor) {
            // Two places more than the plant has units. Both new rows are nameless, and OK is
            // refused because the units there have no type.
            type(editor, "count", "4");
            const QTreeWidget& list = control<QTreeWidget>(editor, "units");
            EXPECT_EQ(list.columnCount(), 1);
            for (int row = 0; row < list.topLevelItemCount(); ++row) rows << list.topLevelItem(row)->text(0);
            EXPECT_FALSE(pressOk(editor));
        },
        [](User& user) { user.acknowledges(); }, false);
    const auto& names = workspace.project().HeatingSystem.units;
    // The editor was cancelled, so the project still has its two units and their names can serve
    // as the expected first rows.
    EXPECT_EQ(rows, (QStringList{names[0].Name, names[1].Name, "", ""}));
}

TEST_F(SupplyEditor, AChangedFieldIsMarkedUntilTheUnitIsLeftAndATypeSendsTheUserToTheName) {
    installPlant(workspace, {groundPump, oilBoiler});
    edit(
        [](QDialog& editor) {
            // The mark is a yellow background set through the field's style sheet, so it is read
            // from there.
            const auto yellow = [&](const QString& name) {
                return control(editor, name).styleSheet().contains("rgb(255, 255, 0)");
            };
            // The hint is a label that is hidden until something has been changed.
            const auto hinted = [&] { return control(editor, "Help2").isVisibleTo(&editor); };
            chooseRow(editor, "units", 0);
            EXPECT_FALSE(hinted());
            showTab(editor, 5376);  // Economy
            type(editor, "CapitalCost", "125000");
            EXPECT_TRUE(yellow("CapitalCost"));
            EXPECT_FALSE(yellow("Name"));
            EXPECT_TRUE(hinted());
            chooseRow(editor, "units", 1);
            EXPECT_FALSE(yellow("CapitalCost")) << "stored with the unit it was typed for";
            EXPECT_TRUE(hinted()) << "the hint stays once shown";
            // Choosing a type asks whether to make the unit over, and the queued "Nej" answers
            // that. The box goes back to the oil boiler, yet stays marked, and the focus moves to
            // the name.
            choose(editor, "heater", districtHeating);  // and No to the question
            EXPECT_TRUE(yellow("heater"));
            // The entries carry the heater number as data, which is compared here instead of the
            // position in the list.
            EXPECT_EQ(control<QComboBox>(editor, "heater").currentData(), oilBoiler) << "the unit's own type";
            EXPECT_EQ(editor.focusWidget(), &control(editor, "Name"));
        },
        [](User& user) { user.answers("Nej"); }, false);
}

// Rows that go into the unit as they are typed are never marked; the heat pump's figures share one mark, so
// only the first of them edited turns yellow until the unit is left.
TEST_F(SupplyEditor, DetailRowsAreNeverMarkedAndTheHeatPumpsFiguresShareOneMark) {
    installPlant(workspace, {groundPump, oilBoiler});
    edit([](QDialog& editor) {
        // The mark is a yellow background in the field's style sheet.
        const auto yellow = [&](const QString& name) {
            return control(editor, name).styleSheet().contains("rgb(255, 255, 0)");
        };
        chooseRow(editor, "units", 1);
        showTab(editor, 5472);  // Efficiency
        type(editor, "Efficiency", "0,8");
        EXPECT_FALSE(yellow("Efficiency"));
        chooseRow(editor, "units", 0);
        showTab(editor, 5449);  // System temperatures
        // The first figure edited takes the shared mark. The second one and the tick in "copPower"
        // find it taken and stay plain, though their values are stored like the first.
        type(editor, "SysTempBrineLow", "-4");
        type(editor, "SysTempBrineHigh", "6");
        EXPECT_TRUE(yellow("SysTempBrineLow"));
        EXPECT_FALSE(yellow("SysTempBrineHigh"));
        showTab(editor, 5472);
        click(editor, "copPower");
        EXPECT_FALSE(yellow("copPower"));
        // Leaving the pump stores it and frees the shared mark. After the return, the field that
        // stayed plain before is the first to be edited and turns yellow.
        chooseRow(editor, "units", 1);
        chooseRow(editor, "units", 0);
        EXPECT_FALSE(yellow("SysTempBrineLow"));
        showTab(editor, 5449);
        type(editor, "SysTempBrineHigh", "7");
        EXPECT_TRUE(yellow("SysTempBrineHigh"));
    });
    // Unmarked does not mean lost: the efficiency, typed on a row that takes no mark, is in the
    // unit.
    EXPECT_FLOAT_EQ(units().at(1).Efficiency, 0.8f);
    EXPECT_FLOAT_EQ(units().at(0).heatPump.SysTempBrineLow, -4);
    // The 7 typed on the second visit replaces the 6 of the first.
    EXPECT_FLOAT_EQ(units().at(0).heatPump.SysTempBrineHigh, 7);
}

TEST_F(SupplyEditor, ANewUnitGoesBeforeTheFirstUnlessPlacedElsewhere) {
    installPlant(workspace, {groundPump, oilBoiler});  // a limited pump ahead of a boiler
    edit([](QDialog& editor) { click(editor, "add"); },
         [](User& user) {
             user.inDialog([](QDialog& adding) {
                 choose(adding, "heater", districtHeating);  // one that can give all the heat
                 // Neither neighbour nor side is touched in this script. The dialog stands on the
                 // first unit and places the new one ahead of it, which gives {districtHeating,
                 // groundPump, oilBoiler}.
                 EXPECT_EQ(control<QTreeWidget>(adding, "neighbour").currentIndex().row(), 0);
                 pressOk(adding);
             });
         });
    EXPECT_EQ(heaters(), (std::vector{districtHeating, groundPump, oilBoiler}));
}

// A solar unit's production type is offered beside the other two; once it is another, solar is offered no
// more.
TEST_F(SupplyEditor, ASolarUnitMayTakeAnotherProductionTypeButNoUnitBecomesSolar) {
    installPlant(workspace, {solarCollectorHeater, oilBoiler});
    edit([](QDialog& editor) {
        const auto shown = [&](const QString& name) { return control(editor, name).isVisibleTo(&editor); };
        showTab(editor, 5370);  // Power
        // The oil boiler is shown on opening. Its choice of production is a group of two buttons;
        // the group with a third button is a separate one, named "solarProduction", for solar
        // units.
        EXPECT_EQ(editor.findChild<QWidget*>("production2"), nullptr) << "the others have two types";
        chooseRow(editor, "units", 0);
        EXPECT_TRUE(control<QAbstractButton>(editor, "solarProduction2").isChecked());
        EXPECT_EQ(control<QAbstractButton>(editor, "solarProduction2").text(), Strings(5440));
        // Button 0 stands for unlimited production. The unit then moves to the ordinary group of
        // two, where the same choice is ticked, so there is no button left to go back to solar
        // with.
        click(editor, "solarProduction0");
        EXPECT_FALSE(shown("solarProduction2"));
        EXPECT_TRUE(control<QAbstractButton>(editor, "production0").isChecked());
    });
    EXPECT_EQ(units()[0].TypeNr, ProductionType::Unlimited);
}

TEST_F(SupplyEditor, TheSolarPageIsTitledForCellsOrCollector) {
    installPlant(workspace, {solarCellHeater, solarCollectorHeater});
    QStringList titles;
    edit([&titles](QDialog& editor) {
        // The cells come first and the collector second, so the titles are expected in that order:
        // 5319, then 5440.
        for (int row : {0, 1}) {
            chooseRow(editor, "units", row);
            titles << shownText(editor, "Solartext");
        }
    });
    EXPECT_EQ(titles, QStringList({Strings(5319), Strings(5440)}));
}

// The collector's sheet is figured from the site's year of the latest calculation: without one it waits.
TEST_F(SupplyEditor, TheSolarSheetWaitsForACalculatedYear) {
    installPlant(workspace, {districtHeating, solarCollectorHeater});
    // The workspace starts with a calculated year. The case with it must come first, since
    // forgetRun() takes it away for the rest of the test.
    for (const bool calculated : {true, false}) {
        if (!calculated) workspace.forgetRun();
        edit([calculated](QDialog& editor) {
            chooseRow(editor, "units", 1);
            EXPECT_EQ(control(editor, "print").isEnabled(), calculated);
        });
    }
}

// The page's own sheet is headed as the collector's, "Solfångare", for solar cells too.
TEST_F(SupplyEditor, TheSolarSheetIsHeadedAsTheCollectorsForEveryModel) {
    installPlant(workspace, {solarCellHeater, solarCollectorHeater});
    // The names differ from the expected heading, so a heading built from the unit's name would be
    // noticed.
    workspace.change([](Project& project) {
        project.HeatingSystem.units[0].Name = "Tak";
        project.HeatingSystem.units[1].Name = "Vägg";
    });
    const QString folder = freshFolder();
    edit(
        [&](QDialog& editor) {
            for (int row : {0, 1}) {
                // The click on "print" opens a file picker. The two picks queued below are used in
                // the same order, so 0.pdf belongs to the cells and 1.pdf to the collector.
                chooseRow(editor, "units", row);
                click(editor, "print");
            }
        },
        [&](User& user) { user.picksFile(folder + "/0.pdf").picksFile(folder + "/1.pdf"); });
    for (const char* file : {"/0.pdf", "/1.pdf"}) {
        const QString printed = textOfPdf(folder + file);
        // The letterhead's first line holds the title, on the upper line of its box, and the system's cell.
        const QString title = printed.section('\n', 0, 0).simplified();
        EXPECT_TRUE(title.startsWith("Solfångare System")) << title.toStdString();
    }
}

// The power page says whether the unit gives all the heat or at most its limit; the solar page what the sun
// gives it.
TEST_F(SupplyEditor, ThePowerAndSolarPagesSayWhatTheUnitGives) {
    installPlant(workspace, {solarCellHeater, solarCollectorHeater, oilBoiler});
    QStringList said;
    edit([&said](QDialog& editor) {
        showTab(editor, 5370);  // Power
        // Solar units have a label of their own for this. The oil boiler below uses the ordinary
        // one, whose text follows the production button that is pressed.
        for (int row : {0, 1}) {
            chooseRow(editor, "units", row);
            said << shownText(editor, "LimetedPowerLabelSolar");
        }
        chooseRow(editor, "units", 2);
        click(editor, "production0");
        said << shownText(editor, "LimetedPowerLabel");
        click(editor, "production1");
        said << shownText(editor, "LimetedPowerLabel");
    });
    // In the order collected: cells, collector, boiler unlimited, boiler limited.
    EXPECT_EQ(said, QStringList({Strings(5318), Strings(5457), Strings(5429), Strings(5500)}));
}

// A catalogue without heater types is told of as a unit is shown.
TEST_F(SupplyEditor, ACatalogueWithoutHeaterTypesIsTold) {
    workspace.libraries().EnergyCatalogue.Heaters.entries.clear();
    // edit() is not used because the message comes before the editor can be handled. It has to be
    // acknowledged first, so the queue starts with that and the editor's script comes second.
    User user;
    user.acknowledges().inDialog(cancelled([](QDialog&) {}));
    editHeatSupply(nullptr, workspace);
    EXPECT_TRUE(user.messages.contains(Strings(5383))) << user.messages.join('|').toStdString();
}

TEST_F(SupplyEditor, AGroundSourcePumpReplacesDistrictHeating) {
    // A copy of the rule figures with district heating, to set against those with the pump.
    // value() throws if the run has no rule check, so the test cannot go on without one.
    const RuleCheck before = workspace.run()->ruleCheck.value();
    QString tried;
    edit(
        [](QDialog& editor) {
            // Brings up the question whether to make the unit over, answered "Ja" below. The trial
            // window opened by the next click therefore already tests the pump.
            choose(editor, "heater", groundPump);
            click(editor, "tryOnBuilding");
        },
        [&](User& user) {
            user.answers("Ja").inDialog([&](QDialog& trial) {
                // Read while the trial window is open and compared further down with the heat
                // factor of the whole calculated year.
                tried = shownText(trial, "heatFactor3");
                trial.reject();
            });
        });
    // The question names the new type. After "Ja" the unit bears the type's name, so the expected
    // text can be built from the stored unit.
    EXPECT_EQ(messages.value(0), "Vill du göra om enhet 1 till " + units()[0].Name +
                                     "? Den får då typens namn och standardvärden.");
    const UnitResults& pump = workspace.run()->supply.units.at(0);
    // Heat given over electricity bought for the year. The bounds of 2.5 and 5 catch a factor that
    // is upside down or left at 1.
    const float heatFactor = pump.yearly(EnergyStep::Produced) / pump.yearly(EnergyStep::Bought);
    EXPECT_THAT(heatFactor, testing::AllOf(testing::Gt(2.5), testing::Lt(5)));
    EXPECT_NEAR(tried.replace(',', '.').toDouble(), heatFactor, 0.06);
    EXPECT_TRUE(workspace.run()->supply.OkCalc);

    // The rules count the pump's electricity, and call the building electrically heated above 10 W/m².
    const RuleCheck& check = workspace.run()->ruleCheck.value();
    const float area = workspace.project().building.Bv_Totalyta;
    // The energy figure falls by the heat factor: with a factor of 3, a figure of 100 before
    // becomes 100 × 0.98 / 3 = 32.7.
    EXPECT_NEAR(check.Värme_ÄrVärde, before.Värme_ÄrVärde * 0.98 / heatFactor, 0.05);
    // District heating leaves the electric power figure at zero, so what is there afterwards comes
    // from the pump.
    EXPECT_EQ(before.Effekt_ÄrVärde, 0);
    EXPECT_THAT(check.Effekt_ÄrVärde, testing::AllOf(testing::Gt(1), testing::Le(20 / 3.0f)));
    // The power is in kW, and times 1000 over the area it becomes W/m². For example, 1.5 kW on 100
    // m² is 15, above 10, so the building counts as electrically heated; 0.9 kW would be 9 and
    // would not.
    EXPECT_EQ(check.settings.ElUppvärmt, check.Effekt_ÄrVärde * 1000 / area > 10);
}

// A file may hold a price kind other than 0 (fixed) or 1 (tariff): it shows as neither and stays until one is
// chosen.
TEST_F(SupplyEditor, APriceKindOtherThanNoughtOrOneShowsAsNeitherAndStaysUntilOneIsChosen) {
    installPlant(workspace, {oilBoiler});
    // setStored() puts in the raw number. An assignment of true or false could not produce a 2.
    workspace.change([](Project& p) { p.HeatingSystem.units[0].Price.TaxeSystem.setStored(2); });
    edit([](QDialog& editor) {
        EXPECT_FALSE(control<QRadioButton>(editor, "priceKind0").isChecked());
        EXPECT_FALSE(control<QRadioButton>(editor, "priceKind1").isChecked());
    });
    // Opened and confirmed without a choice, the price kind keeps its 2 even though neither button
    // is ticked.
    EXPECT_EQ(units()[0].Price.TaxeSystem.stored(), 2);
    edit([](QDialog& editor) { click(editor, "priceKind1"); });
    EXPECT_EQ(units()[0].Price.TaxeSystem.stored(), 1);
}

TEST_F(SupplyEditor, TheTariffsPropertiesAreThereOnlyForATariffAndThePriceStaysOpen) {
    installPlant(workspace, {oilBoiler});
    edit([](QDialog& editor) {
        // Within the price's group, whichever page is shown.
        const QWidget* group = control(editor, "priceKind").parentWidget();
        EXPECT_FALSE(control(editor, "tariff").isVisibleTo(group)) << "a fixed price has no tariff";
        click(editor, "priceKind1");
        EXPECT_TRUE(control(editor, "tariff").isVisibleTo(group));
        // The price field stays usable beside a tariff; the kind of price does not lock it.
        EXPECT_TRUE(control(editor, "price").isEnabled());
    });
}

// The editor works on a copy of the units and hands a copy back, and a copy of a tariff carries its charges
// but not its file: the file of the project's tariff is not offered for "Spara taxa" in the editor, and one
// loaded there stays with the unit only while the editor is open.
TEST_F(SupplyEditor, ATariffsFileStaysOutsideTheEditorsCopy) {
    installPlant(workspace, {districtHeating});
    const QString path = freshFolder() + "/taxa.xml";
    // A tariff with a recognisable charge, written to a file of its own so that the 4321 in the
    // unit afterwards can only have come from loading it.
    Taxesystem_Class own;
    own.FastAvgift(0) = 4321;
    SaveTextFile(path, own);
    workspace.change([&](Project& project) {
        PriceAdvanced& price = project.HeatingSystem.units.at(0).Price;
        price.TaxeSystem = true;
        // A file name in the project's own tariff before the editor opens. Were it copied along,
        // "save" would be enabled the first time the tariff window is opened.
        price.Taxa.FileName = freshFolder() + "/results.xml";  // as the results window's tariff left it
    });
    edit(
        [](QDialog& editor) {
            // The tariff window is opened twice within one opening of the editor. The first time
            // loads the file, the second shows that the unit still knows it.
            click(editor, "tariff");
            click(editor, "tariff");
        },
        [&](User& user) {
            // The order is tariff window, file picker, tariff window: the picker opens from inside
            // the first of them.
            user.inDialog([](QDialog& tariff) {
                    EXPECT_FALSE(control<QAction>(tariff, "save").isEnabled())
                        << "no file came with the copy";
                    control<QAction>(tariff, "load").trigger();
                    pressOk(tariff);
                })
                .picksFile(path)
                .inDialog([](QDialog& tariff) {
                    EXPECT_TRUE(control<QAction>(tariff, "save").isEnabled())
                        << "the unit's file, while open";
                    pressOk(tariff);
                });
        });
    // After OK the charges have reached the project, while the name of the file they came from has
    // not.
    const Taxesystem_Class& kept = units().at(0).Price.Taxa;
    EXPECT_EQ(kept.FastAvgift(0), 4321);
    EXPECT_EQ(kept.FileName, QString());
}

TEST_F(SupplyEditor, EditsOfEveryTabOutliveAChangeOfUnitAndAFile) {
    installPlant(workspace, {solarCellHeater, groundPump, oilBoiler});
    edit(
        [](QDialog& editor) {
            // The editor opens on the last unit, so this fuel goes to the oil boiler. The pump in
            // row 1 and the cells in row 0 are edited after it, and each change of row stores the
            // unit being left.
            click(editor, "chooseFuel");
            chooseRow(editor, "units", 1);
            click(editor, "priceKind1");
            click(editor, "tariff");
            click(editor, "DayAcc1");
            // The pump's panels follow: a lower level is offered to a consumer once it is off the
            // level above, which is why the first level is cleared before the second is ticked.
            click(editor, "prior1_1");  // radiators, with ventilation, from the first level to the second
            click(editor, "prior2_1");
            click(editor, "limitSource");
            click(editor, "calculator");
            click(editor, "copPower");
            type(editor, "AdvancedCOP3", "4,5");
            type(editor, "carrier3_0", "60");
            chooseRow(editor, "units", 0);
            // Beyond a half turn. The unit holds 180 in the end, as checked below.
            type(editor, "SolarInClin", "200");
            // The box was ticked, so this click clears it and stores priority 0.
            click(editor, "takesAux_U");
            // The hot water priority typed next then goes to the unit at place 2 only: place 2
            // holds 5 afterwards and place 3 still has its 2.
            choose(editor, "heaterPosition", 2);
            type(editor, "heat3", "5");
        },
        [](User& user) {
            // Fuel picker, tariff window, calculator: the same order as the clicks that open them
            // above.
            user.inDialog([](QDialog& fuels) {
                    click(fuels, "showAll");
                    // With the complete list shown, row 18 is fuel number 17, the number expected
                    // in the boiler.
                    chooseRow(fuels, "fuels", 18);
                    // Set back because the picker remembers this tick the next time it opens.
                    click(fuels, "showAll");
                    pressOk(fuels);
                })
                .inDialog([](QDialog& tariff) {
                    type(tariff, "fixed0", "1234");
                    pressOk(tariff);
                })
                .inDialog([](QDialog& calculator) {
                    click(calculator, "winter");
                    pressOk(calculator);
                });
        });
    // Written and read back before the checks, so they cover the file as well as the editor.
    workspace.saveAndOpen();

    const PrimärEnergiUnits &cells = units()[0], &pump = units()[1], &boiler = units()[2];
    EXPECT_EQ(std::tuple(boiler.FuelNr, boiler.Fuel.nr, boiler.Price.Value), std::tuple(17, 17, 1000));
    EXPECT_TRUE(pump.Price.TaxeSystem);
    EXPECT_EQ(pump.Price.Taxa.FastAvgift(0), 1234);
    EXPECT_TRUE(pump.DayAcc(HeatConsumer::Radiators));
    EXPECT_TRUE(pump.Prior(2, HeatConsumer::Ventilation));
    // The calculator's starting flow of 0.35 l/s·m² gives 0.35 × 1.293 × 1.005 × 37 × 57 / 60 =
    // 15.99 W/m², which is 0.01599 kW for each m². Only the winter button was pressed, so the
    // summer value stays 0.
    EXPECT_NEAR(pump.heatPump.LimetedSourcePowerValue_v, 0.01599 * workspace.project().building.Bv_Totalyta,
                0.01);
    EXPECT_EQ(pump.heatPump.LimetedSourcePowerValue_s, 0);
    EXPECT_EQ(pump.heatPump.AdvancedCOP(3), 4.5f);
    EXPECT_EQ(pump.heatPump.SysTempHeatCircLow(HeatConsumer::HotWater), 60);
    EXPECT_EQ(cells.solar.SolarInClin, 180);
    const SolarCellUse& use = cells.solarCellUse;
    EXPECT_EQ(std::tuple(use.Solceller_UseForAux_U, use.Solceller_UseAllHeater), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(use.Solceller_UseForHotWater(2), use.Solceller_UseForHotWater(3)), std::tuple(5, 2));
}

TEST_F(SupplyEditor, AnyChangeOfSolarCellUseStoresTheChoiceOfHeater) {
    installPlant(workspace, {solarCellHeater, groundPump, electricBoiler});
    edit([](QDialog& editor) {
        chooseRow(editor, "units", 0);
        choose(editor, "heaterPosition", 2);
        type(editor, "heat1", "5");
        // Had the position been stored just by being selected, the flag for all heaters checked
        // below would be 1.
        choose(editor, "heaterPosition", 0);  // Shows those of all heaters, and stores nothing yet.
    });
    const SolarCellUse& own = units()[0].solarCellUse;
    EXPECT_EQ(std::tuple(own.Solceller_UseAllHeater, own.Solceller_UseForRad(2)), std::tuple(0, 5));

    // The same position as the one that stored nothing before, now followed by a click on a
    // different box. That click is the change that makes the choice count: the flag becomes 1 and
    // the 5 typed for place 2 gives way to 2.
    edit([](QDialog& editor) {
        chooseRow(editor, "units", 0);
        choose(editor, "heaterPosition", 0);
        click(editor, "takesFan");
    });
    const SolarCellUse& all = units()[0].solarCellUse;
    EXPECT_EQ(std::tuple(all.Solceller_UseAllHeater, all.Solceller_UseForRad(2), all.Solceller_UseForFan),
              std::tuple(1, 2, 0));
}

TEST_F(SupplyEditor, TheSecondSolarCellBoxFollowsTheFirstAndATickIsPriorityOne) {
    installPlant(workspace, {solarCellHeater, electricBoiler});
    // The first box, for export, keeps its tick while the second is cleared, so the two start out
    // different.
    workspace.change(
        [](Project& p) { p.HeatingSystem.units[0].solarCellUse.Solceller_YearAcumulate = false; });
    edit([](QDialog& editor) {
        chooseRow(editor, "units", 0);
        EXPECT_FALSE(control<QCheckBox>(editor, "accumulate").isChecked());
        click(editor, "accumulate");  // takes the first box's tick
        EXPECT_TRUE(control<QCheckBox>(editor, "accumulate").isChecked());
        // The captions are spelt right, and "maskinel" as the program spells it everywhere.
        for (const auto& [box, caption] :
             {std::pair{"accumulate", "Möjlighet att ackumulera årets eller exportera elproduktion"},
              {"takesLight_U", "Använd insamlad sol för brukarbelysning"},
              {"takesAux_B", "Använd insamlad sol för fastighetsmaskinel"},
              {"takesheat2", "Använd insamlad sol för ventilationsvärme"}})
            EXPECT_EQ(control<QCheckBox>(editor, box).text(), caption) << box;
        // Clearing the box drops the priority to 0, and ticking it again gives 1. The earlier 3 is
        // not brought back.
        click(editor, "takesAux_U");  // was 3
        EXPECT_EQ(shownText(editor, "Aux_U"), "0");
        click(editor, "takesAux_U");
        EXPECT_EQ(shownText(editor, "Aux_U"), "1");
        // A priority below zero unticks the box but is stored as typed, which is why -1 is
        // expected at the end and not 0.
        type(editor, "Extra_U", "-1");
        EXPECT_FALSE(control<QCheckBox>(editor, "takesExtra_U").isChecked());
    });
    const SolarCellUse& use = units()[0].solarCellUse;
    EXPECT_EQ(std::tuple(use.Solceller_Export, use.Solceller_YearAcumulate, use.Solceller_UseForAux_U,
                         use.Solceller_UseForExtra_U),
              std::tuple(true, true, 1, -1));
}

TEST_F(SupplyEditor, EitherSourceLimitShowsItsOwnValuesAndDropsTheOther) {
    installPlant(workspace, {groundPump});
    // Starts with the first kind of limit switched on, so that choosing the other one has
    // something to drop.
    workspace.change([](Project& p) { p.HeatingSystem.units[0].heatPump.LimetedSourcePower = true; });
    edit([](QDialog& editor) {
        const auto shown = [&](const QString& name) { return control(editor, name).isVisibleTo(&editor); };
        showTab(editor, 5370);  // Power
        EXPECT_TRUE(shown("sourceWinter") && shown("calculator"));
        // The two limits exclude each other. Ticking this one clears "limitSource" and takes its
        // two values and the calculator off the page.
        click(editor, "exhaustAir");
        EXPECT_FALSE(control<QCheckBox>(editor, "limitSource").isChecked());
        EXPECT_FALSE(shown("sourceWinter") || shown("sourceSummer") || shown("calculator"));
        type(editor, "exhaustTemperature", "22");
    });
    const HeatPumpData& pump = units()[0].heatPump;
    EXPECT_EQ(
        std::tuple(pump.LimetedSourcePower, pump.LimetedPowerOfAir, pump.LimetedSourcePower_ExhaustTemp),
        std::tuple(false, true, 22.0f));
}

// A source limit counts in the year also on an unlimited heat pump: there it shows, until it is taken off.
TEST_F(SupplyEditor, ASourceLimitThatCountsShowsOnAnUnlimitedHeatPumpUntilTakenOff) {
    installPlant(workspace, {groundPump});
    workspace.change([](Project& p) {
        // The limit is set on a unit whose production is unlimited, a combination in which the
        // tick would otherwise not be on the page.
        p.HeatingSystem.units[0].heatPump.LimetedSourcePower = true;
        p.HeatingSystem.units[0].TypeNr = ProductionType::Unlimited;
    });
    edit([](QDialog& editor) {
        const auto shown = [&](const QString& name) { return control(editor, name).isVisibleTo(&editor); };
        showTab(editor, 5370);  // Power
        EXPECT_TRUE(shown("limitSource") && shown("sourceWinter"));
        // Once cleared, the box itself disappears, so the limit cannot be put back while the unit
        // stays unlimited.
        click(editor, "limitSource");
        EXPECT_FALSE(shown("limitSource"));
    });
    EXPECT_FALSE(units()[0].heatPump.LimetedSourcePower);
}

// No power below zero is taken: neither the unit's limit nor what its source gives.
TEST_F(SupplyEditor, ANegativePowerIsRefused) {
    installPlant(workspace, {groundPump});
    workspace.change([](Project& p) {
        p.HeatingSystem.units[0].heatPump.LimetedSourcePower = true;
        // With limited production the box for the unit's own limit applies, so all three fields of
        // the loop can be tried in one opening.
        p.HeatingSystem.units[0].TypeNr = ProductionType::LimitedPower;
    });
    // A copy, since units()[0] is read again after the editor has closed.
    const PrimärEnergiUnits before = units()[0];
    edit(
        [](QDialog& editor) {
            showTab(editor, 5370);  // Power
            for (const char* box : {"LimitedPower", "sourceWinter", "sourceSummer"}) {
                SCOPED_TRACE(box);
                // Remembered and typed back after the refused OK. Left at -5, the field would make
                // the next refusal prove nothing about the next field.
                const QString shown = control<QLineEdit>(editor, box).text();
                type(editor, box, "-5");
                EXPECT_FALSE(pressOk(editor));
                type(editor, box, shown);
            }
            // A heat power given at a heat factor of 0 would leave the compressor without a limit.
            const QString cop = control<QLineEdit>(editor, "ratedCop").text();
            type(editor, "ratedCop", "0");
            EXPECT_FALSE(pressOk(editor));
            type(editor, "ratedCop", cop);
        },
        [](User& user) { user.acknowledges().acknowledges().acknowledges().acknowledges(); });
    // The closing OK goes through with the old texts back in their fields, so the stored figures
    // must be the ones from before.
    EXPECT_EQ(units()[0].LimitedPower, before.LimitedPower);
    EXPECT_EQ(units()[0].heatPump.LimetedSourcePowerValue_v, before.heatPump.LimetedSourcePowerValue_v);
    EXPECT_EQ(units()[0].LimitedPowerTypeData, before.LimitedPowerTypeData);
}

// The fuel bought is the heat over the energy content, so a content of nothing would buy endless fuel.
TEST_F(SupplyEditor, AnEnergyContentBelowAThousandthOfAKilowattHourIsRefused) {
    const float before = units()[0].Energy;
    edit(
        [](QDialog& editor) {
            const QString shown = control<QLineEdit>(editor, "Energy").text();
            // All three lie under 0.001: zero, a value just short of it, and a negative one. Each
            // refused OK brings one message, hence three acknowledgements.
            for (const char* content : {"0", "0,0009", "-1"}) {
                SCOPED_TRACE(content);
                type(editor, "Energy", content);
                EXPECT_FALSE(pressOk(editor));
            }
            // Typed back so that the editor can be closed with OK.
            type(editor, "Energy", shown);
        },
        [](User& user) { user.acknowledges().acknowledges().acknowledges(); });
    EXPECT_EQ(units()[0].Energy, before);
}

TEST_F(SupplyEditor, ACollectorAreaBelowNothingIsRefusedAndAnyWholeDirectionIsTaken) {
    installPlant(workspace, {districtHeating, solarCollectorHeater});
    const float area = units()[1].solar.SolarArea;
    edit(
        [](QDialog& editor) {
            // No row is chosen first: the collector is the last unit and so the one shown.
            type(editor, "SolarArea", "-5");
            EXPECT_FALSE(pressOk(editor));
            type(editor, "SolarArea", "0");
            // The direction is held as a 16-bit integer. This is its lowest value and the 32767
            // typed at the end its highest, and both are stored as they stand. The tilt, in
            // contrast, is brought down to 180.
            type(editor, "SolarDirection", "-32768");
            type(editor, "SolarInClin", "32767");
        },
        [](User& user) { user.acknowledges(); });
    // Shows that the area was not zero to begin with, so the stored 0 was really taken from the
    // field.
    EXPECT_NE(area, 0);
    EXPECT_EQ(units()[1].solar.SolarArea, 0);
    EXPECT_EQ(units()[1].solar.SolarDirection, -32768);
    EXPECT_EQ(units()[1].solar.SolarInClin, 180);
    edit([](QDialog& editor) { type(editor, "SolarDirection", "32767"); });
    EXPECT_EQ(units()[1].solar.SolarDirection, 32767);
}

/// What is typed into the calculator of a source's power is there again the next time the editor opens it,
/// also after Cancel.
TEST_F(SupplyEditor, TheSourceCalculatorKeepsItsFiguresFromOneOpeningToTheNext) {
    // The figures being followed live outside the workspace, which is renewed for each test. That
    // is why the last opening has to put the flow back.
    installPlant(workspace, {groundPump});
    workspace.change([](Project& p) { p.HeatingSystem.units[0].heatPump.LimetedSourcePower = true; });
    // Opens the editor, goes to the calculator and does `work` in it. Each call is a separate
    // opening of both windows.
    const auto calculate = [&](const std::function<void(QDialog&)>& work) {
        edit(
            [](QDialog& editor) {
                showTab(editor, 5370);  // Power
                click(editor, "calculator");
            },
            [&](User& user) { user.inDialog(work); });
    };
    calculate([](QDialog& calculator) {
        type(calculator, "Flow", "0,7");
        pressCancel(calculator);
    });
    // Types nothing: the winter power comes from the flow of 0.7 left by the cancelled opening
    // before.
    calculate([](QDialog& calculator) {
        click(calculator, "winter");
        pressOk(calculator);
    });
    calculate([](QDialog& calculator) {  // back to where it started, for the other tests
        type(calculator, "Flow", "0,35");
        pressCancel(calculator);
    });
    // 0.7 l/s·m² of air cooled from 22 to -15 °C, defrosting 3 minutes an hour: 31.98 W/m².
    EXPECT_NEAR(units()[0].heatPump.LimetedSourcePowerValue_v,
                0.7 * 1.293 * 1.005 * 37 * 57 / 60 / 1000 * workspace.project().building.Bv_Totalyta, 0.01);
}

/// Adding stays offered with a full system and says so; the collector's own horizon is entered only while
/// it is chosen; the heat factor of a limited heat pump stays open whichever power is given, since the
/// description of its power starts from it.
TEST_F(SupplyEditor, EachControlIsOfferedWhereItActs) {
    installPlant(workspace, {groundPump, districtHeating, solarCollectorHeater});
    edit(
        [](QDialog& editor) {
            const auto shown = [&](const QString& name) {
                return control(editor, name).isVisibleTo(&editor);
            };
            chooseRow(editor, "units", 0);
            showTab(editor, 5370);  // Power
            click(editor, "production1");
            // The rated heat factor must stay open also with the power given this way, since the
            // text beneath is worked out from it.
            click(editor, "rating0");  // the compressor's power
            EXPECT_TRUE(control(editor, "ratedCop").isEnabled());
            // The text can be read while its label is hidden, so the change is checked before the
            // limit on the source brings the label out.
            const QString before = shownText(editor, "description");
            type(editor, "ratedCop", "50");
            EXPECT_NE(shownText(editor, "description"), before) << "the typed heat factor counts";
            EXPECT_FALSE(shown("description")) << "it goes with a limited source";
            click(editor, "limitSource");
            EXPECT_TRUE(shown("description"));

            chooseRow(editor, "units", 2);
            showTab(editor, 5370);
            for (const auto& [choice, offered] : {std::pair{HorizonChoice::None, false},
                                                  {HorizonChoice::Building, false},
                                                  {HorizonChoice::Collectors, true}}) {
                // The enum's value doubles as the index in the box.
                choose(editor, "UseHorisont", static_cast<int>(choice));
                EXPECT_EQ(shown("horizon"), offered) << static_cast<int>(choice);
            }

            type(editor, "count", "24");
            EXPECT_TRUE(shown("add"));
            // No dialog for adding is queued. The click answers with message 5410 instead, which
            // the one acknowledgement takes care of.
            click(editor, "add");  // one short of the most: refused
            type(editor, "count", "25");
            // At 25, the full count, the button itself is gone.
            EXPECT_FALSE(shown("add"));
            EXPECT_EQ(control<QTreeWidget>(editor, "units").topLevelItemCount(), 25);
        },
        [](User& user) { user.acknowledges(); }, false);
    EXPECT_EQ(messages, QStringList{Strings(5410)});
}

// The heat pump's limited power is given as the compressor's, in that word once.
TEST_F(SupplyEditor, TheCompressorsPowerIsSpeltRight) {
    installPlant(workspace, {groundPump});
    edit([](QDialog& editor) {
        const QStringList shown = captionsIn(editor);
        EXPECT_TRUE(shown.contains("Ange effekt som kompressoreffekt")) << shown.join(" | ").toStdString();
        // Looks for the word doubled at its joint anywhere in the captions.
        EXPECT_TRUE(shown.filter("effekteffekt").isEmpty());
    });
}

/// The editor's own captions, which carry no number, read the same in every language.
TEST_F(SupplyEditor, ItsOwnCaptionsStandInSwedishInEveryLanguage) {
    // Switches the language for as long as this object lives, so it has to be declared before the
    // editor is opened and last beyond it.
    const InEnglish english;
    installPlant(workspace, {groundPump, solarCollectorHeater});
    edit([](QDialog& editor) {
        EXPECT_EQ(editor.findChild<QMenuBar*>()->actions().value(0)->text(), "Arkiv");
        const QStringList shown = captionsIn(editor);
        for (const char* caption : {"Enheten är avstängd",
                                    "Enheten värmer alla enheter samtidigt",
                                    "Tappvarmvatten",
                                    "Fast pris",
                                    "Effekttaxa",
                                    "Energi-Pris",
                                    "Bränsle",
                                    "KortNamn",
                                    "CO2 utsläpp",
                                    "Riktning [grader]",
                                    "Höjdvinkel [grader]",
                                    "Horisontavskärmning",
                                    "Solfångaryta",
                                    "[m²]",
                                    "Skriv ut",
                                    "Ange",
                                    "Test på byggnad",
                                    "Inget köpt bränsle",
                                    "Max dagsmedelinstrålning mot enhet",
                                    "Luftflöde",
                                    "Instrålning för hela solfångarytan",
                                    "Möjlig total instrålningsenergi"})
            EXPECT_TRUE(shown.contains(caption)) << caption;
    });
}

TEST_F(SupplyEditor, UpKeepsTheMovedUnitChosenAndDownKeepsTheRow) {
    installPlant(workspace, {groundPump, electricBoiler, oilBoiler});
    edit([](QDialog& editor) {
        // The row that stands chosen, counted from 0.
        const auto chosen = [&] { return control<QTreeWidget>(editor, "units").currentIndex().row(); };
        chooseRow(editor, "units", 1);
        click(editor, "up");  // the boiler comes first, and stays chosen
        EXPECT_EQ(chosen(), 0);
        EXPECT_FALSE(control(editor, "up").isVisibleTo(&editor)) << "nothing above the first";
        chooseRow(editor, "units", 1);
        click(editor, "down");  // the pump goes last; its row now shows the oil boiler
        EXPECT_EQ(chosen(), 1);
    });
    // Step by step: {ground, electric, oil} becomes {electric, ground, oil} by "up" on row 1, and
    // {electric, oil, ground} by "down" on row 1.
    EXPECT_EQ(heaters(), (std::vector{electricBoiler, oilBoiler, groundPump}));
}

TEST_F(SupplyEditor, SixTabsStandForEveryUnitAndTheSystemTemperaturesComeFirst) {
    installPlant(workspace, {solarCellHeater, electricBoiler});
    edit([](QDialog& editor) {
        const auto& pages = control<QTabWidget>(editor, "tabs");
        // Pages that a unit does not use could be hidden without being removed, so only visible
        // tabs are counted.
        const auto captions = [&] {
            QStringList shown;
            for (int page = 0; page < pages.count(); ++page)
                if (pages.isTabVisible(page)) shown << pages.tabText(page);
            return shown;
        };
        const QStringList six{Strings(5370), Strings(5472), Strings(5430),
                              Strings(5355), Strings(5376), Strings(5449)};
        EXPECT_EQ(captions(), six);
        // The system temperatures are the last of the six in order but the page in front on
        // opening.
        EXPECT_EQ(pages.currentIndex(), 5);
        // A page other than the opening one is chosen first. If the editor went back to its
        // default page on a change of unit, this would tell.
        showTab(editor, 5355);
        chooseRow(editor, "units", 0);  // from the boiler to the solar cells
        EXPECT_EQ(captions(), six);
        EXPECT_EQ(pages.tabText(pages.currentIndex()), Strings(5355)) << "the tab chosen stays";
    });
}

TEST_F(SupplyEditor, TheHeatPumpTestShowsItsReadOutsOnBothPanelsUntilStopped) {
    installPlant(workspace, {groundPump});
    edit(
        [](QDialog& editor) {
            const auto shown = [&](const QString& name) {
                return control(editor, name).isVisibleTo(&editor);
            };
            showTab(editor, 5472);  // Efficiency
            // Before the test is started its read-outs are not on the page.
            EXPECT_FALSE(shown("pumpTemperature") || shown("ResLine5"));
            click(editor, "pumpTest");
            // The read-outs' marker lines: three on this panel, two on the other.
            for (const QString line : {"ResLine5", "ResLine7", "ResLine8"}) EXPECT_TRUE(shown(line));
            EXPECT_EQ(shownText(editor, "pumpTest"), "Stop test");
            EXPECT_EQ(shownText(editor, "pumpTemperature").toDouble(), -10) << "the first temperature";
            for (const QString row : {"Carrier1", "Carrier2", "Carrier3", "Cop1", "Cop2", "Cop3"})
                EXPECT_TRUE(shown("pump" + row)) << "every consumer has its row";

            // Below the lowest temperature of operation the temperatures say so, and the COP has nothing to
            // go from. At 0 °C: brine 1.5 °C and radiators 40 °C, a quarter of the way from 4.68 to 2.977.
            type(editor, "pumpTemperature", "-50.5");
            EXPECT_EQ(shownText(editor, "pumpCarrier10"), Strings(5347));
            EXPECT_EQ(shownText(editor, "pumpBrine0"), Strings(5347));
            EXPECT_EQ(shownText(editor, "pumpCop10"), Strings(5349));
            type(editor, "pumpTemperature", "0");
            EXPECT_EQ(shownText(editor, "pumpBrine0").replace(',', '.'), "1.50");
            // The quarter way works out as 4.68 - 0.25 × (4.68 - 2.977) = 4.254, shown as 4.25.
            EXPECT_EQ(shownText(editor, "pumpCop10").replace(',', '.'), "4.25");

            // The other panel shows the same test at the same temperature.
            showTab(editor, 5449);  // System temperatures
            EXPECT_EQ(shownText(editor, "systemTest"), "Stop test");
            EXPECT_EQ(shownText(editor, "systemCarrier10").replace(',', '.'), "40.00");
            EXPECT_EQ(shownText(editor, "systemBrine0").replace(',', '.'), "1.50");
            EXPECT_TRUE(shown("ResLine0") && shown("ResLine1"));
            // Stopping on this panel ends the test that was started on the other one: the button
            // has its starting caption again and the read-outs and their lines are gone.
            click(editor, "systemCancel");  // Cancel
            EXPECT_EQ(shownText(editor, "systemTest"), Strings(5453));
            EXPECT_FALSE(shown("systemBrine0") || shown("ResLine0") || shown("ResLine1"));
        },
        {}, false);
}

TEST_F(SupplyEditor, ANewUnitIsNumberedOneAboveTheCountAndARemovalShowsTheLastUnit) {
    installPlant(workspace, {districtHeating, oilBoiler});
    QStringList proposed;
    QString shownAfterRemoval;
    edit(
        [&](QDialog& editor) {
            click(editor, "add");
            // The new unit is last by now, so row 0 is still the district heating, and the "Ja"
            // queued after the dialog answers the question about removing it.
            chooseRow(editor, "units", 0);
            click(editor, "remove");
            shownAfterRemoval = shownText(editor, "Name");
        },
        [&](User& user) {
            user.inDialog([&](QDialog& adding) {
                    choose(adding, "heater", groundPump);
                    chooseRow(adding, "neighbour", 0);
                    // Before the neighbour, then after it, then after another one. The proposed
                    // name is read each time and must not follow the place.
                    click(adding, "side0");
                    proposed << shownText(adding, "name");
                    click(adding, "side1");
                    proposed << shownText(adding, "name");
                    chooseRow(adding, "neighbour", 1);
                    proposed << shownText(adding, "name");
                    pressOk(adding);
                })
                .answers("Ja");
        });
    const QString pump = workspace.libraries().EnergyCatalogue.Heaters.Unit(groundPump).Name;
    // Builds a list of the same text three times, one for each reading.
    EXPECT_EQ(proposed, QStringList(3, "Enhet:3 " + pump)) << "two units: the new one is number 3";
    // From {district, oil} to {district, oil, pump} by the addition, then {oil, pump} by the
    // removal. The pump is last, so it is the one shown.
    EXPECT_EQ(heaters(), (std::vector{oilBoiler, groundPump}));
    EXPECT_EQ(shownAfterRemoval, "Enhet:3 " + pump);
    EXPECT_TRUE(messages.contains("Vill du ta bort enhet 1 Fjärrvärme?"))
        << "the place, a blank and the name";
}

TEST_F(SupplyEditor, OneOfTheHeatFactorsDependencesStaysTicked) {
    installPlant(workspace, {groundPump});
    std::vector<CopMode> modes;
    // Starting from temperature alone, the first click clears the temperature, and the power is
    // ticked in its place. The second ticks the temperature again, which gives both. The third
    // clears the power and leaves the temperature.
    for (const char* box : {"copTemperature", "copTemperature", "copPower"}) {
        edit([box](QDialog& editor) {
            click(editor, box);
            // With the power alone there is no test on the building; with the temperatures alone there is.
            const bool temperature = control<QCheckBox>(editor, "copTemperature").isChecked();
            // Looked at only while exactly one of the two is ticked; with both, whether the test
            // is offered is not checked here.
            if (temperature != control<QCheckBox>(editor, "copPower").isChecked()) {
                EXPECT_EQ(isOffered(&control(editor, "tryOnBuilding")), temperature);
            }
        });
        // Each click is confirmed by its own OK, so the mode is read from the project and the next
        // opening starts from it.
        modes.push_back(units()[0].heatPump.EfficencyMode);
    }
    EXPECT_EQ(modes, (std::vector{CopMode::Power, CopMode::TemperatureAndPower, CopMode::Temperature}));
}

TEST_F(SupplyEditor, TheHeatFactorsTableFollowsItsDependences) {
    installPlant(workspace, {groundPump});
    edit(
        [](QDialog& editor) {
            showTab(editor, 5472);  // Efficiency
            const auto shown = [&](const QString& name) {
                return control(editor, name).isVisibleTo(&editor);
            };
            // The texts of the labels in the table that can be seen right now; hidden ones are
            // left out so that the two sets of captions can be told apart.
            const auto captions = [&] {
                QStringList texts;
                for (const QLabel* label : control(editor, "copTable").findChildren<QLabel*>())
                    if (label->isVisibleTo(&editor)) texts << label->text();
                return texts;
            };
            // The background of an entry field, which the table uses to tell its columns apart.
            const auto ground = [&](const QString& name) {
                return control(editor, name).palette().color(QPalette::Base);
            };
            const QStringList ofTemperature{Strings(5485), Strings(1058), "Min temp"},
                ofPower{Strings(8000), Strings(8001), Strings(8002)};
            // Asks for the visible texts anew on each call, so it follows the clicks made in
            // between.
            const auto hasAll = [&](const QStringList& wanted) {
                return std::ranges::all_of(wanted,
                                           [&](const QString& text) { return captions().contains(text); });
            };
            // The rules: two always, grey or blue with the extended table, four more around its extra rows.
            const auto rules = [&](const QColor& colour, bool extraShown) {
                for (const QString name : {"Line11", "Line27"}) {
                    EXPECT_TRUE(shown(name)) << name.toStdString();
                    EXPECT_EQ(control(editor, name).palette().color(QPalette::Window), colour);
                }
                for (const QString name : {"Line20", "Line21", "Line22", "Line23"})
                    EXPECT_EQ(shown(name), extraShown) << name.toStdString();
            };
            EXPECT_TRUE(hasAll(ofTemperature));
            EXPECT_FALSE(shown("AdvancedCOP1"));
            EXPECT_EQ(ground("COPBrineLowHeatCircHigh"), QColor(Qt::white));
            rules(QColor(0xC0, 0xC0, 0xC0), false);

            // Both: the values at a cool carrier and of the middle column on their colours.
            click(editor, "copPower");
            EXPECT_TRUE(shown("AdvancedCOP1") && shown("AdvancedCOP8"));
            EXPECT_EQ(ground("AdvancedCOP1"), QColor(0xFF, 0xF0, 0xF0));
            EXPECT_EQ(ground("AdvancedCOP7"), QColor(0xF0, 0xF0, 0xFF));
            EXPECT_EQ(ground("COPBrineLowHeatCircHigh"), QColor(0xF0, 0xF0, 0xFF));
            EXPECT_TRUE(hasAll(ofTemperature) && shown("tryOnBuilding") && shown("pumpTest"));
            rules(QColor(0, 0, 255), true);

            // The power alone: its captions, and no tests of temperatures; both again keep them.
            click(editor, "copTemperature");
            EXPECT_FALSE(shown("AdvancedCOP1"));
            EXPECT_EQ(ground("COPBrineLowHeatCircHigh"), QColor(Qt::white));
            rules(QColor(0xC0, 0xC0, 0xC0), false);
            EXPECT_TRUE(hasAll(ofPower));
            EXPECT_FALSE(shown("tryOnBuilding") || shown("pumpTest"));
            // The same two ticks as before, but reached from the power alone. The table is
            // extended again, while the power's captions stay and the two tests remain away, so
            // what is shown depends on the way there.
            click(editor, "copTemperature");
            EXPECT_TRUE(hasAll(ofPower) && shown("AdvancedCOP1"));
            EXPECT_FALSE(shown("tryOnBuilding") || shown("pumpTest"));
        },
        {}, false);
}

TEST_F(SupplyEditor, TheCaptionsFollowTheUnitShownAndTheOutdoorEndsAreLowAndHigh) {
    installPlant(workspace, {groundPump, groundPump});
    // Two pumps alike except for what their heat factors follow. Anything that differs on the page
    // is due to that.
    workspace.change(
        [](Project& project) { project.HeatingSystem.units[1].heatPump.EfficencyMode = CopMode::Power; });
    edit(
        [](QDialog& editor) {
            // Reads the visible label texts of the named panel, which serves both the table and
            // the system temperatures.
            const auto captions = [&](const QString& panel) {
                QStringList texts;
                for (const QLabel* label : control(editor, panel).findChildren<QLabel*>())
                    if (label->isVisibleTo(&editor)) texts << label->text();
                return texts;
            };
            const auto hasAll = [&](const QStringList& wanted) {
                return std::ranges::all_of(
                    wanted, [&](const QString& text) { return captions("copTable").contains(text); });
            };
            const QStringList ofTemperature{Strings(5485), Strings(1058), "Min temp"},
                ofPower{Strings(8000), Strings(8001), Strings(8002)};
            // The system temperatures' outdoor ends: the low one on the left, the high one on the right.
            const QStringList ends = captions("systemTemperatures");
            EXPECT_EQ(ends.count("låg utetemp  [°C]"), 1);
            EXPECT_EQ(ends.count("hög utetemp  [°C]"), 1);
            // A unit whose heat factors follow the power alone has the power's captions as soon as it is
            // shown, and the unit shown after it its temperatures' again: never temperatures over rows of kW.
            showTab(editor, 5472);  // Efficiency
            // Ends on row 0 again, so both directions of the change are covered.
            for (int row : {0, 1, 0}) {
                chooseRow(editor, "units", row);
                // Both sets are asked about: the unit's own captions must be there in full, and
                // the other set must not be.
                EXPECT_TRUE(hasAll(row == 1 ? ofPower : ofTemperature)) << row;
                EXPECT_FALSE(hasAll(row == 1 ? ofTemperature : ofPower)) << row;
            }
        },
        {}, false);
}

TEST_F(SupplyEditor, AUnitThatServesNothingHasTheTanksOfOneThatWorksSeparately) {
    installPlant(workspace, {groundPump});
    workspace.change([](Project& p) {
        PrimärEnergiUnits& unit = p.HeatingSystem.units[0];
        // None of the three consumers is served, so no tick is left from which the work mode could
        // be read.
        unit.DoRad = unit.DoVent = unit.DoWater = 0;
    });
    edit([](QDialog& editor) {
        showTab(editor, 5430);  // Priority
        // With separate tanks each consumer has its own box and caption. One common tank would
        // show the first box alone, under another caption.
        for (const auto& [box, caption] :
             {std::pair{"DayAcc1", 5367}, {"DayAcc2", 5369}, {"DayAcc3", 5366}}) {
            EXPECT_TRUE(control(editor, box).isVisibleTo(&editor)) << box;
            EXPECT_EQ(shownText(editor, box), Strings(caption));
        }
        // ... and its first level, the others closed until something is ticked there.
        EXPECT_TRUE(control(editor, "prior1_1").isVisibleTo(&editor));
        EXPECT_TRUE(control(editor, "prior1_2").isVisibleTo(&editor));
        EXPECT_FALSE(control(editor, "prior2_1").isVisibleTo(&editor));
    });
}

TEST_F(SupplyEditor, AUnitWithoutAChoiceOfConsumersShowsItWorksSeparately) {
    installPlant(workspace, {solarCellHeater, electricBoiler});
    // The test rests on cells having no consumer to choose, so it stops at once if that does not
    // hold.
    ASSERT_EQ(servableConsumers(units()[0]), 0);
    edit([](QDialog& editor) {
        showTab(editor, 5430);  // Priority
        const auto shown = [&](const QString& name) { return control(editor, name).isVisibleTo(&editor); };
        chooseRow(editor, "units", 0);
        // The solar cells have the priority panel beside their own, as a unit that works separately.
        EXPECT_TRUE(shown("workMode1"));
        EXPECT_TRUE(control<QRadioButton>(editor, "workMode1").isChecked());
        EXPECT_TRUE(shown("prior1_1"));
        // The click is made on a real button but has no effect: the mode for separate work stays
        // ticked.
        click(editor, "workMode0");
        EXPECT_TRUE(control<QRadioButton>(editor, "workMode1").isChecked()) << "it cannot be switched off";
        // The blank at the end is part of the caption.
        EXPECT_EQ(control<QRadioButton>(editor, "workMode1").text(), "Enheten värmer varje typ separat ");
        EXPECT_FALSE(captionsIn(editor).contains(Strings(20139))) << "the tanks stand untitled";
    });
}

TEST_F(SupplyEditor, ThePriorityLevelsOpenOneAfterAnother) {
    installPlant(workspace, {groundPump});
    edit([](QDialog& editor) {
        showTab(editor, 5430);  // Priority
        // A box may be on the page without being open to a click, so being shown, being offered
        // and being ticked are asked separately.
        const auto shown = [&](const QString& name) { return control(editor, name).isVisibleTo(&editor); };
        const auto offered = [&](const QString& name) { return isOffered(&control(editor, name)); };
        const auto ticked = [&](const QString& name) { return control<QCheckBox>(editor, name).isChecked(); };

        // The first digit in a box's name is the level; the second is the consumer: 1 radiators, 2
        // ventilation, 3 hot water.
        click(editor, "workMode3");  // all together: no levels, one tank
        EXPECT_FALSE(shown("prior1_1"));
        EXPECT_EQ(shownText(editor, "DayAcc1"), Strings(5502));
        EXPECT_FALSE(shown("DayAcc2") || shown("DayAcc3"));
        // The first level now holds 1, 2 and 3. Each click from here on builds on the state left
        // by the one before, so the order of the steps cannot be changed.
        click(editor, "workMode1");  // each separately, all of them first
        EXPECT_TRUE(shown("prior1_1") && shown("prior1_2"));
        EXPECT_FALSE(shown("prior2_1"));
        click(editor, "prior1_1");  // radiators off the first level: the second is theirs alone
        EXPECT_TRUE(offered("prior2_1"));
        EXPECT_FALSE(offered("prior2_2") || offered("prior2_3"));
        // Level one goes from {2, 3} to {3}. The last consumer there cannot be cleared, as a unit
        // that works separately needs something on its first level.
        click(editor, "prior1_2");  // hot water alone first: locked there
        EXPECT_FALSE(offered("prior1_3") || offered("prior2_3"));
        click(editor, "prior2_1");  // radiators second: the third level is for ventilation
        EXPECT_TRUE(shown("prior3_1"));
        EXPECT_EQ(std::tuple(offered("prior3_1"), offered("prior3_2"), offered("prior3_3")),
                  std::tuple(false, true, false));
        // Level two is now {1, 2} and level one {3}, so the three consumers are used up and the
        // third level closes.
        click(editor, "prior2_2");  // ventilation second too: nothing is left for a third
        EXPECT_FALSE(shown("prior3_1"));
        // A consumer stands on one level at a time: ticked on the first again, it is taken off the
        // second.
        click(editor, "prior1_1");  // radiators first again, and so no longer second
        EXPECT_FALSE(ticked("prior2_1"));
        click(editor, "workMode0");
        EXPECT_TRUE(shown("ImageOff"));
        EXPECT_FALSE(shown("prior1_1") || shown("DayAcc1"));
    });
    // The mode chosen last is the one stored.
    EXPECT_EQ(units()[0].Connect, WorkMode::Off);
}

/// The picker shows the fuel that it stands on in the panel beneath. Choosing it keeps the unit's tariff, and
/// so does cancelling, where the preview's fixed price would otherwise stay.
TEST_F(SupplyEditor, ThePickedFuelShowsInThePanelAndNeitherChoiceNorCancelTakesTheTariff) {
    installPlant(workspace, {oilBoiler});
    workspace.change([](Project& p) { p.HeatingSystem.units[0].Price.TaxeSystem = true; });
    // Set here so that the captions with the price can be compared with a known currency.
    workspace.settings().CurrencyName = "SEK";
    // A copy from before either pass; both the preview and the cancelled pass are compared with
    // it.
    const PrimärEnergiUnits before = units()[0];
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    const CatalogueFuel& fuel = catalogue.Fuels.Unit(17);
    const QString sort = catalogue.Sorts.Unit(fuel.FuelsSortNr).Name;
    // If the fuel had the same energy content as the unit already has, neither preview nor choice
    // could be told from no change.
    ASSERT_NE(fuel.FuelsEnergy, before.Energy);
    // Cancel comes first, while the unit still has its own fuel; the second pass then takes the
    // new one.
    for (const bool chosen : {false, true}) {
        edit(
            [&](QDialog& editor) {
                const auto& menu = control<QComboBox>(editor, "FuelMenyLista");
                EXPECT_EQ(menu.currentText(), "Köpt bränsle");
                EXPECT_FALSE(menu.isEnabled());
                // isHidden() asks about the control itself, whichever tab is in front.
                EXPECT_FALSE(control(editor, "CO2Seek").isHidden());
                click(editor, "chooseFuel");
            },
            [&](User& user) {
                user.inDialog([&](QDialog& fuels) {
                    click(fuels, "showAll");
                    chooseRow(fuels, "fuels", 18);
                    // The editor is the picker's parent, so its fields can be read while the
                    // picker is still open on top of it.
                    auto& editor = *fuels.parentWidget();
                    EXPECT_EQ(shownText(editor, "Energy"), fieldText(fuel.FuelsEnergy));
                    EXPECT_EQ(shownText(editor, "price"), fieldText(fuel.FuelsPrice));
                    EXPECT_EQ(shownText(editor, "FuelCO2"), fieldText(before.FuelCO2)) << "not previewed";
                    // The preview shows the catalogue's fixed price although the unit has a
                    // tariff. This is the state that must not remain when the picker closes.
                    EXPECT_TRUE(control<QRadioButton>(editor, "priceKind0").isChecked());
                    // Half and half: the sort is already the picked fuel's, while the short name
                    // is still the unit's own.
                    const QString quantity = sort + " " + before.Fuel.NameShort;
                    QStringList captions;
                    for (const QLabel* label : editor.findChildren<QLabel*>()) captions << label->text();
                    EXPECT_TRUE(captions.contains("[kWh energi /" + quantity + "]"));
                    EXPECT_TRUE(captions.contains("[SEK/" + quantity + "]"))
                        << "the price in the settings' currency";
                    EXPECT_EQ(shownText(fuels, "HelpLine"),
                              "Bränsle:" + fuel.Name + " (" + fuel.FuelsShortName + ") räknas i " + sort +
                                  ", Energiinnehåll " + fieldText(fuel.FuelsEnergy) + "kWh/" + sort +
                                  ", pris " + fieldText(fuel.FuelsPrice) + "SEK/" + sort);
                    // The cast to void gives both branches of the conditional the same type, as
                    // reject() returns nothing.
                    chosen ? void(pressOk(fuels)) : fuels.reject();
                });
            });
        const PrimärEnergiUnits& unit = units()[0];
        // The tariff is kept on both ways out of the picker.
        EXPECT_TRUE(unit.Price.TaxeSystem);
        if (chosen)
            EXPECT_EQ(std::tuple(unit.FuelNr, unit.Energy, unit.FuelCO2, unit.sort),
                      std::tuple(17, fuel.FuelsEnergy, fuel.FuelsCO2, sort));
        else
            EXPECT_EQ(std::tuple(unit.FuelNr, unit.Energy, unit.Price.Value, unit.sort),
                      std::tuple(before.FuelNr, before.Energy, before.Price.Value, before.sort));
    }
}

TEST_F(SupplyEditor, AChosenFuelIsPaintedAsEditedAndThePickerKeepsItsCompleteList) {
    installPlant(workspace, {oilBoiler});
    // Tells whether the yellow mark of an edited field is set in the style sheet.
    const auto painted = [](const QWidget& box) { return box.styleSheet().contains("255, 255, 0"); };
    edit(
        [&](QDialog& editor) {
            click(editor, "chooseFuel");
            // None of these was typed in: the choice in the picker fills and marks them together.
            for (const char* name : {"fuelName", "fuelShort", "sort", "Energy", "FuelCO2", "price"})
                EXPECT_TRUE(painted(control<QWidget>(editor, name))) << name;
            control<QRadioButton>(editor, "priceKind1").click();
            EXPECT_FALSE(painted(control<QWidget>(editor, "priceKind1"))) << "nor is the price kind";
            EXPECT_EQ(captionsIn(editor).count(Strings(20167)), 1) << "the option alone names the tariff";
            // Opened a second time within the same editor, to see how the picker was left.
            click(editor, "chooseFuel");
        },
        [&](User& user) {
            user.inDialog([](QDialog& fuels) {
                const auto& list = control<QTreeWidget>(fuels, "fuels");
                EXPECT_EQ(list.columnCount(), 1) << "the names alone";
                EXPECT_FALSE(control<QCheckBox>(fuels, "showAll").isChecked());
                click(fuels, "showAll");
                chooseRow(fuels, "fuels", 18);
                pressOk(fuels);
            });
            user.inDialog([](QDialog& fuels) {
                EXPECT_TRUE(control<QCheckBox>(fuels, "showAll").isChecked()) << "as it was left";
                const auto& list = control<QTreeWidget>(fuels, "fuels");
                // The unit's fuel is number 17, and the list has it one row further down.
                EXPECT_EQ(list.indexOfTopLevelItem(list.currentItem()), 18) << "on the unit's own fuel, 17";
                fuels.reject();
            });
        });
}

TEST_F(SupplyEditor, AUnitThatBuysNoFuelHidesOnlyItsPrice) {
    installPlant(workspace, {solarCollectorHeater, oilBoiler});
    // The unit buys no fuel, which is the condition for the missing price.
    ASSERT_EQ(units()[0].FuelsMenyNr, 0);
    edit([](QDialog& editor) {
        chooseRow(editor, "units", 0);
        for (const char* name :
             {"fuelName", "fuelShort", "sort", "Energy", "FuelCO2", "chooseFuel", "priceKind"})
            EXPECT_FALSE(control<QWidget>(editor, name).isHidden()) << name;
        // isHidden() is used for both checks, so the page that happens to be in front does not
        // matter.
        EXPECT_TRUE(control<QWidget>(editor, "price").isHidden());
    });
}

TEST_F(SupplyEditor, TheCollectorIsTestedAsItsTiltIsTypedAndHoldsItWithinAHalfTurn) {
    installPlant(workspace, {districtHeating, solarCollectorHeater});
    edit([](QDialog& editor) {
        // The collector is the last unit and therefore shown. The yield at 180 is kept as the
        // figure that a test on the held value would give.
        type(editor, "SolarInClin", "180");
        const QString lying = shownText(editor, "yield4");
        type(editor, "SolarInClin", "200");
        EXPECT_EQ(shownText(editor, "SolarInClin"), "200") << "the box keeps what was typed";
        EXPECT_NE(shownText(editor, "yield4"), lying) << "tested at 200, not at the 180 held";
        const QString typed = shownText(editor, "yield4");
        // The button tests the same typed tilt, so the figure does not move.
        click(editor, "testCollector");
        EXPECT_EQ(shownText(editor, "yield4"), typed);
    });
    EXPECT_EQ(units()[1].solar.SolarInClin, 180);
}

TEST_F(SupplyEditor, TheSketchesFollowTheDirectionAsTypedWhileTheUnitHoldsItsWholeNumber) {
    installPlant(workspace, {districtHeating, solarCollectorHeater});
    edit([](QDialog& editor) {
        type(editor, "SolarDirection", "22,5");
        EXPECT_EQ(shownText(editor, "SolarDirection"), "22,5");
        // The sketches have no names, so the right one is found among the canvases by its size and
        // its lines.
        const QList<CanvasView*> views = childrenOfKind<CanvasView>(&editor);
        // Draws into a recorder instead of onto a screen and returns the lines, which makes two
        // drawings comparable.
        const auto drawnLines = [](const Drawing& draw) {
            std::vector<QLineF> lines;
            for (const LineRecorder::Line& line : recorded(draw).lines) lines.push_back(line.line);
            return lines;
        };
        const auto above = drawnLines([](const Canvas& c) { DrawCompassDirection(c, 22.5); });
        // If 22 and 22.5 degrees gave the same lines, finding the drawing below would say nothing
        // about which number was used.
        ASSERT_NE(above, drawnLines([](const Canvas& c) { DrawCompassDirection(c, 22); }));
        const auto shown = std::ranges::find_if(views, [&](CanvasView* view) {
            return view->maximumSize() == QSize(170, 170) && drawnLines(view->drawing()) == above;
        });
        EXPECT_NE(shown, views.end()) << "the view from above is drawn at 22.5";
    });
    EXPECT_EQ(units()[1].solar.SolarDirection, 22);  // half to even
}

// The horizon's own OK is the user's word: the horizon stays also when the heat supply is cancelled after it.
TEST_F(SupplyEditor, ACollectorsHorizonShadesItsTestAndOutlastsACancel) {
    installPlant(workspace, {districtHeating, solarCollectorHeater});
    // A copy of the horizon before either pass.
    const ShadingFactor open = workspace.project().collectorHorizon;
    // The cancelled pass comes first. Were the order reversed, the horizon kept by the OK would
    // hide whether Cancel had thrown it away.
    for (bool ok : {false, true}) {
        edit(
            [](QDialog& editor) {
                // Read before the horizon is chosen. In the second pass the project already has
                // the new horizon, but the unit's choice went with the Cancel, so the yield is
                // unshaded again.
                const int unshaded = shownText(editor, "yield4").toInt();
                choose(editor, "UseHorisont", static_cast<int>(HorizonChoice::Collectors));
                click(editor, "horizon");
                // Heights of 40 must cost at least a tenth of the yield: from 1000, the shaded
                // figure has to be under 900.
                EXPECT_LT(shownText(editor, "yield4").toInt(), 0.9 * unshaded);
            },
            [](User& user) {
                user.inDialog([](QDialog& horizon) {
                    type(horizon, "Hights", "40");
                    pressOk(horizon);
                });
            },
            ok);
        EXPECT_NE(workspace.project().collectorHorizon, open) << ok;
    }
}

TEST_F(SupplyEditor, UnitFilesComeBackAndABadOneChangesNothing) {
    const QString folder = freshFolder();
    installPlant(workspace, {groundPump, airToAirPump});
    edit(
        [](QDialog& editor) {
            // The edit is left pending on the last unit, so the command to save it has something
            // to ask about.
            type(editor, "LimitedPower", "7");
            // Answered "Nej": no file picker opens. The next line is answered "Ja", which stores
            // the edit and then asks for a file. By the third command nothing is pending, so it
            // goes straight to the picker.
            trigger(editor, "saveUnit");  // not before the edit is stored
            trigger(editor, "saveUnit");
            trigger(editor, "saveUnits");
        },
        [&](User& user) {
            user.answers("Nej").answers("Ja").picksFile(folder + "/one.huu").picksFile(folder + "/both.hsu");
        });
    // `auto` drops the reference, so this is a copy that stays as it is when another plant is
    // installed below.
    const auto saved = units();
    // The same file without its last 500 bytes, to act as a damaged one.
    writeFile(folder + "/short.hsu", readFile(folder + "/both.hsu").chopped(500));

    installPlant(workspace, {oilBoiler, electricBoiler, districtHeating});
    // What follows after the file has been picked: nothing, a message to acknowledge, or the
    // dialog for a new unit, which is cancelled.
    enum Then { Nothing, Fails, OffersANewUnit };
    // Loads through the named menu command in an opening of its own. The question whether to go on
    // is answered "Ja" before the picker comes.
    const auto load = [&](const QString& entry, const QString& file, Then then = Nothing) {
        edit([&](QDialog& editor) { trigger(editor, entry); },
             [&](User& user) {
                 user.answers("Ja").picksFile(folder + file);
                 if (then == Fails) user.acknowledges();
                 if (then == OffersANewUnit) user.inDialog(pressCancel);
             });
    };
    load("loadUnit", "/one.huu");
    // A single unit takes the place of the one shown, here the last.
    EXPECT_EQ(units().back(), saved.back());
    load("loadUnits", "/short.hsu", Fails);
    // The unit loaded before is still there and the other two are untouched, so nothing of the
    // damaged file got in.
    EXPECT_EQ(heaters(), (std::vector{oilBoiler, electricBoiler, airToAirPump}));
    // The whole list is replaced: three units become the two that were saved.
    load("loadUnits", "/both.hsu", OffersANewUnit);
    EXPECT_EQ(units(), saved);
}

TEST_F(SupplyEditor, TheFileCommandsAskUnderTheirTitlesAndALoadDropsTheEditsEvenWithoutAFile) {
    installPlant(workspace, {groundPump, airToAirPump});
    const float stored = units().back().LimitedPower;
    QStringList titles, questions;
    // Builds a script that notes the title and the text of a question and then presses the button
    // with the given caption. The answer is captured by value, as the script runs after this call
    // has returned.
    const auto asks = [&](const QString& answer) {
        return [&titles, &questions, answer](QDialog& dialog) {
            // The cast throws if the window is not a message box, so a file picker that opens out
            // of turn does not pass unnoticed.
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            titles << box.windowTitle();
            questions << box.text();
            for (QAbstractButton* button : box.buttons())
                if (button->text() == answer) button->click();
        };
    };
    // Notes the title of the file picker and leaves it without a file.
    const auto noFile = [&titles](QDialog& dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
    };
    edit(
        [&](QDialog& editor) {
            type(editor, "LimitedPower", "7");
            // "Ja" to the question drops the edit at once, before the picker opens. Leaving the
            // picker without a file does not bring the 7 back.
            trigger(editor, "loadUnit");
            EXPECT_EQ(shownText(editor, "LimitedPower"), fieldText(stored)) << "the edit went with Yes";
            EXPECT_FALSE(control<QWidget>(editor, "LimitedPower").styleSheet().contains("255, 255, 0"));
            // Answered "Nej", so no picker follows. The window after it belongs to the save
            // command, which asks nothing since no edit is pending.
            trigger(editor, "loadUnits");
            trigger(editor, "saveUnits");
        },
        [&](User& user) {
            user.inDialog(asks("Ja")).inDialog(noFile).inDialog(asks("Nej")).inDialog(noFile);
        });
    // Question and picker of the first load, question of the second, picker of the save: four
    // windows in all.
    EXPECT_EQ(titles, QStringList({Strings(2980), Strings(2980), Strings(2980), Strings(2949)}));
    EXPECT_EQ(questions, QStringList({Strings(2978).arg(2), Strings(20064)}));
    EXPECT_FLOAT_EQ(units().back().LimitedPower, stored);
}

TEST_F(SupplyEditor, AHeatingSystemMovesBetweenProjects) {
    const InEnglish english;  // the file commands' texts stand in Swedish in every language
    const QString path = freshFolder() + "/plant.qhh";
    installPlant(workspace, {solarCollectorHeater, groundPump, electricBoiler});
    QStringList titles;
    // Builds a script that enters the name in the line edit of Qt's own file dialog and accepts
    // it.
    const auto picks = [&](const QString& file) {
        return [&titles, file](QDialog& dialog) {
            titles << dialog.windowTitle();
            control<QLineEdit>(dialog, "fileNameEdit").setText(file);
            dialog.accept();
        };
    };
    // The commands are called directly, without the editor, so edit() has no part here and one
    // user serves them in turn.
    User user;
    // Queued in the order of the calls below: save, load, load of the damaged file with its
    // message, and then the saving of one part.
    user.inDialog(picks(path)).inDialog(picks(path)).inDialog(picks(path)).acknowledges();
    user.inDialog(picks(path + ".qhp"));
    SaveHeatingSystem(nullptr, workspace);
    // A second workspace with a project of its own, to receive the system.
    TestWorkspace other;
    LoadHeatingSystem(nullptr, other);
    EXPECT_EQ(other.project().HeatingSystem.units, units());

    // Cuts off the end of the file that was just loaded without trouble, so the next load fails
    // because of the damage.
    writeFile(path, readFile(path).chopped(500));
    LoadHeatingSystem(nullptr, other);
    // After the failed load the other project still has the units from the good one.
    EXPECT_EQ(other.project().HeatingSystem.units, units());
    // value() gives an empty text if there is no message at all, so the check fails instead of
    // reading outside the list.
    EXPECT_EQ(user.messages.value(0), "Misslyckades att hämta Uppvärmningssystem");

    SaveHeatingSystemPart(nullptr, workspace, 1);
    EXPECT_EQ(titles, QStringList({"Spara uppvärmningssystem", "Hämta Uppvärmningssystem",
                                   "Hämta Uppvärmningssystem", "Spara uppvärmningssystems del"}));

    // Leaving the file dialog without a file is told as a failure and changes nothing.
    const auto cancels = [](QDialog& dialog) { dialog.reject(); };
    // Clears the message of the damaged file, so the list below holds those of the cancelled
    // dialogs alone.
    user.messages.clear();
    user.inDialog(cancels).acknowledges().inDialog(cancels).acknowledges();
    LoadHeatingSystem(nullptr, other);
    SaveHeatingSystemPart(nullptr, workspace, 1);
    EXPECT_EQ(user.messages, QStringList({"Misslyckades att hämta Uppvärmningssystem",
                                          "Misslyckades att lagra Uppvärmningssystem"}));
    EXPECT_EQ(other.project().HeatingSystem.units, units());
}

// Opens the picker on an empty catalogue with fuel 2. The list then holds a single row that says
// so, the number is kept, and the button for choosing is closed.
TEST(FuelList, SaysSoWhenTheCatalogueHasNoFuels) {
    const PrimEnergyData empty;
    FuelDialog dialog(2, empty, nullptr);
    dialog.show();
    const auto& list = control<QTreeWidget>(dialog, "fuels");
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "NoData");
    // The fuel number given to the dialog survives, though the catalogue has no such fuel to stand
    // on.
    EXPECT_EQ(dialog.draft(), 2);
    // The picker closes by "Välj" or "Avbryt", and nothing can be chosen from an empty list.
    const QPushButton& choose = *dialog.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(choose.text(), "Välj");
    EXPECT_FALSE(choose.isEnabled());
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
}

TEST(CarnotNote, ShowsTheFactorAndTheHeatFactorsByTheHeater) {
    // Rated at 0 °C outdoors with 40 °C to the carrier from brine at 0 °C, COP 3.13: the factor is
    // 3.13 / (313 / 40) = 0.4. At 10 °C outdoors (35 °C from 5 °C) the COP is 0.4 × 308 / 30 = 4.1067.
    PrimärEnergiUnits unit;
    unit.Heater_Nr = groundPump;
    UnitCurves& curves = unit.curves;
    // Indices 3, 5 and 9 hold the rated point: carrier, brine and outdoor temperature. Indices 4,
    // 6 and 10 hold the same three for the second point, at 10 °C outdoors.
    curves.POwerR(3) = 40, curves.POwerR(5) = 0, curves.POwerR(9) = 0;
    curves.POwerR(4) = 35, curves.POwerR(6) = 5, curves.POwerR(10) = 10;
    curves.POwerR(7) = 5;
    curves.SEffi = 3.13F;
    // Reads a number that may be written with a decimal comma. The text is taken by value because
    // replace() changes it.
    const auto number = [](QString text) { return text.replace(',', '.').toDouble(); };
    // Cuts off the leading words of a line and splits the rest at the words in the middle, which
    // gives temperature and heat factor.
    const auto pair = [&](const QString& line) {
        const QString rest = line.mid(Strings(5509).size());
        return std::pair{number(rest.section(Strings(5510), 0, 0)), number(rest.section(Strings(5510), 1))};
    };
    QStringList lines = carnotNote(unit).split("\n\r");
    // Heading, factor, five pairs and the factor again. The lines are read by index below, so a
    // wrong number ends the test here.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], Strings(5352));
    EXPECT_NEAR(number(lines[1].section('=', 1)), 0.4, 1e-6);
    EXPECT_TRUE(lines[1].startsWith("GetHeatPumpDft="));
    // The pairs come in the order 10, 0, -10, 10 and 20 °C, so the first one is the point worked
    // out above.
    const auto [warmest, warmestCop] = pair(lines[2]);
    EXPECT_EQ(warmest, 10);
    EXPECT_NEAR(warmestCop, 4.10667, 1e-4);
    const auto [rated, ratedCop] = pair(lines[3]);
    EXPECT_EQ(rated, 0);
    // At the rated point the factor gives back the rated value: 0.4 × 313 / 40 = 3.13.
    EXPECT_NEAR(ratedCop, 3.13, 1e-5);
    EXPECT_EQ(pair(lines[4]).first, -10);
    EXPECT_EQ(pair(lines[5]).first, 10);
    EXPECT_EQ(pair(lines[6]).first, 20);
    EXPECT_EQ(lines[7], lines[1]) << "the factor once more, without a line break after it";

    // The other heat pumps: their heading, the factor twice and five pairs of zeros.
    unit.Heater_Nr = 12;
    lines = carnotNote(unit).split("\n\r");
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], Strings(5406));
    for (int k = 2; k < 7; ++k) EXPECT_EQ(pair(lines[k]), std::pair(0.0, 0.0));
    EXPECT_EQ(lines[7], lines[1]);
    unit.Heater_Nr = 0;
    EXPECT_EQ(carnotNote(unit), Strings(5508));
    unit.Heater_Nr = districtHeating;
    EXPECT_EQ(carnotNote(unit), "Förstår ej detta SystemLista.ListIndex=3");
}

TEST_F(SupplyEditor, TheCarnotNoteShowsWhileItsButtonIsHeld) {
    installPlant(workspace, {groundPump});
    // Built directly and not run as a modal dialog, so the test can press, wait and release,
    // looking at the window in between.
    auto editor = std::make_unique<EnergiTillforsel>(SupplyDraft{.system = workspace.project().HeatingSystem},
                                                     workspace, nullptr);
    // The button for the note is offered with this switch on. It is set before refresh(), which
    // brings the controls in line with it.
    editor->scratch.carnotNote = true;
    editor->refresh();
    editor->show();
    showTab(*editor, 5472);  // Efficiency
    auto& note = control<QPushButton>(*editor, "Test2");
    ASSERT_TRUE(note.isVisible());
    // Emits the signal itself, so the button counts as held until released() is emitted.
    emit note.pressed();
    auto& mark = control(*editor, "Test2Mark");
    EXPECT_TRUE(mark.isVisible());
    EXPECT_TRUE(shownText(*editor, "Test2Label").startsWith(Strings(5352)));
    emit note.released();
    EXPECT_FALSE(mark.isVisible()) << "letting go hides it at once";

    // Held still, it goes once the timer has ticked more than 100 times; a movement starts the count afresh.
    emit note.pressed();
    auto& timer = control<QTimer>(note, "Timer1");
    const auto tick = [&timer](int times) {
        // Emits the timer's signal by name, at once and in this thread. That takes no waiting, and
        // it works although Qt declares timeout() so that code outside QTimer cannot emit it
        // directly.
        for (int i = 0; i < times; ++i) QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    };
    tick(100);
    EXPECT_TRUE(mark.isVisible()) << "a hundred ticks are not more than a hundred";
    // The 101st tick is the first that is more than a hundred.
    tick(1);
    EXPECT_FALSE(mark.isVisible());
    // A movement over the button with no mouse button down, sent straight to it without going
    // through the event queue.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&note, &move);
    emit note.pressed();
    EXPECT_TRUE(mark.isVisible());
    emit note.released();
}

TEST_F(SupplyEditor, TheExtendedTableSwitchesTheTestOnAndNeverOff) {
    installPlant(workspace, {groundPump});
    edit(
        [](QDialog& editor) {
            showTab(editor, 5472);  // Efficiency
            EXPECT_FALSE(control(editor, "advancedTest").isVisibleTo(&editor));
            // A click turns a box over, so it is made only where the tick is missing; both must be
            // set for the button to be there.
            if (!control<QCheckBox>(editor, "copTemperature").isChecked()) click(editor, "copTemperature");
            if (!control<QCheckBox>(editor, "copPower").isChecked()) click(editor, "copPower");
            // The second click is the point: a switch that turned over would stop the test again.
            for (int i = 0; i < 2; ++i) {
                click(editor, "advancedTest");
                EXPECT_EQ(shownText(editor, "systemTest"), "Stop test");
            }
        },
        {}, false);
}

}  // namespace

// Hands the window a function that returns a ready trial and counts its calls. The window is
// checked after the first trial, then after its button has asked for another.
TEST(HeatPumpTrialWindow, ShowsEachNeedInGreyBesideItsPowerAndTestsAgainByItsOwnButton) {
    int tests = 0;
    const auto test = [&tests] {
        HeatPumpTrial trial;
        // The first call gives 12.34 and later ones 20, so the figure on screen tells which trial
        // it comes from.
        trial.powers[0].heatPower(HeatConsumer::Radiators) = tests == 0 ? 12.34F : 20;
        trial.powers[0].need = std::nullopt;  // the site is never that cold
        trial.powers[1].heatPower(HeatConsumer::HotWater) = unlimitedPower;
        // Creates the need before it is filled; in the first row it is left without a value, and
        // 0.0 is shown there.
        trial.powers[1].need.emplace();
        (*trial.powers[1].need)(HeatConsumer::Radiators) = 5;
        trial.need(HeatConsumer::Radiators) = 4321;  // kWh a year
        ++tests;
        return trial;
    };
    HeatPumpTrialDialog window(test, nullptr);
    const auto shown = [&window](const QString& name) { return shownText(window, name).replace(',', '.'); };
    // In these names the first digit is the row of powers and the second the consumer: 0 hot
    // water, 1 radiators.
    EXPECT_EQ(shown("power01"), "12.3");
    EXPECT_EQ(shown("need01"), "0.0");
    EXPECT_EQ(shown("need11"), "5.0");
    EXPECT_EQ(shown("power10"), "Obegränsad") << "no stand-in figure for an unlimited unit";
    // The need is grey and the power beside it has the window's ordinary text colour.
    EXPECT_EQ(control<QLabel>(window, "need11").palette().color(QPalette::WindowText), QColor(0x808080));
    EXPECT_EQ(control<QLabel>(window, "power11").palette().color(QPalette::WindowText),
              window.palette().color(QPalette::WindowText));
    // The building's need for the year is grey too, in MWh: hot water, radiators, ventilation, sum.
    EXPECT_EQ(shown("needEnergy2"), "4.3");
    for (int cell = 1; cell <= 4; ++cell)
        EXPECT_EQ(control<QLabel>(window, "needEnergy" + QString::number(cell))
                      .palette()
                      .color(QPalette::WindowText),
                  QColor(0x808080));

    // The units stand in brackets after each row: five rows of powers, six of energies.
    const QStringList captions = captionsIn(window);
    EXPECT_EQ(captions.count("[kW]"), 5);
    EXPECT_EQ(captions.count("[MWh]"), 6);

    click(window, "testAgain");
    // One call when the window was built and one for the button.
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(shown("power01"), "20.0");
}
