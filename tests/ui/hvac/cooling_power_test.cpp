#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <chrono>

#include "engine/calculate.h"
#include "engine/views/cooling_power_search.h"
#include "results/run.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/cooling_power_dialog.h"

namespace {

using enum DayPart;

/// The default office with a cooled variable flow, and the power its cooling machine needs, kW.
float cooledOffice(TestWorkspace& workspace) {
    useSystem(workspace, SystemType::VariableAirVolume);
    return neededCoolingPower(*workspace.run(), DayType::Workday, workspace.project().building.Bv_Totalyta);
}

float highestByDay(const Project& project) {
    return project.control(DayType::Workday).setPoints.Lv_MaxTillatenTemp(Day);
}

/// Types a cooling power, starts the search for the highest indoor temperature and waits for it to end with a
/// temperature found.
CoolingPowerDialog& searchWith(QDialog& dialog, const QString& power) {
    type(dialog, "kylmask", power);
    click(dialog, "opt1");
    auto& search = static_cast<CoolingPowerDialog&>(dialog);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (search.searching() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(search.found());
    return search;
}

}  // namespace

TEST(CoolingPowerSearch, EndsOnTheCoolestTenthWhereThePowerSuffices) {
    // A building whose cooling machine needs 1 kW less for every kelvin warmer, up to 40 °C, and that is 15
    // °C by itself in its warmest class.
    float indoor = 15;
    int runs = 0;
    const CoolingCalculation calculation = [&](const Project& project) {
        ++runs;
        return CoolingOutcome{std::max(0.F, 40 - highestByDay(project)), indoor};
    };
    Project project;
    SetPoints& setPoints = project.control(DayType::Workday).setPoints;
    setPoints.Lv_MaxTillatenTemp(Day) = 21;  // needs 19 kW
    setPoints.Lv_BörTemp(Day) = setPoints.Lv_MinTillatenTemp(Day) = 20;
    const auto search = [&](float available) {
        runs = 0;
        return searchHighestTemperature(project, calculation, DayType::Workday, available);
    };
    struct Case {
        float available, temperature;
    };
    // Up in kelvins to 26 °C, then down in tenths to 25.4, where 14.6 kW no longer suffice, and back.
    // Down to 19 and up again; just right; and down where the power is plenty.
    for (const Case expected : {Case{14.55F, 25.5F}, Case{20.5F, 19.5F}, Case{19, 21}, Case{23.95F, 16.1F}}) {
        const CoolingSearch found = search(expected.available);
        EXPECT_FALSE(found.stop) << expected.available;
        EXPECT_NEAR(found.temperature(), expected.temperature, 1e-3) << expected.available;
        EXPECT_LE(found.neededKw, expected.available + 1e-3);
    }
    EXPECT_EQ(search(19).project, project);
    EXPECT_EQ(runs, 1);  // the power there is: nothing to search

    // Cooling to spare down to the building's own temperature: it stops half a kelvin above it, with the
    // set-point and the lowest temperature below.
    CoolingSearch found = search(30);
    EXPECT_EQ(found.stop, SearchStop::IndoorReached);
    EXPECT_TRUE(found.closesSearch);
    EXPECT_FLOAT_EQ(found.temperature(), 15.5);
    const SetPoints& lowered = found.project.control(DayType::Workday).setPoints;
    EXPECT_LE(lowered.Lv_BörTemp(Day), 15.5);
    EXPECT_LE(lowered.Lv_MinTillatenTemp(Day), 15.5);
    EXPECT_EQ(found.project.control(DayType::Weekend), project.control(DayType::Weekend));

    // No power at all: up to 40 °C, where none is needed. Needing more than 50 °C can give stops at 50.
    EXPECT_NEAR(search(0).temperature(), 40, 1e-3);
    const CoolingCalculation hot = [](const Project& tried) {
        return CoolingOutcome{60 - highestByDay(tried), 15};
    };
    found = searchHighestTemperature(project, hot, DayType::Workday, 0);
    EXPECT_EQ(found.stop, SearchStop::Above50);
    EXPECT_FLOAT_EQ(found.temperature(), 50);
    EXPECT_TRUE(found.closesSearch) << "a bound while warming in whole kelvins";
    const CoolingCalculation none = [](const Project&) { return CoolingOutcome{0, 15}; };
    found = searchHighestTemperature(project, none, DayType::Workday, 5);
    EXPECT_EQ(found.stop, SearchStop::NoCooling);
    EXPECT_FALSE(found.closesSearch);
    // Cooling to spare however cool: down to the bound at 0 °C, which leaves OK and a new search open.
    const CoolingCalculation steady = [](const Project&) { return CoolingOutcome{5, -100}; };
    found = searchHighestTemperature(project, steady, DayType::Workday, 10);
    EXPECT_EQ(found.stop, SearchStop::Below0);
    EXPECT_FLOAT_EQ(found.temperature(), 0);
    EXPECT_FALSE(found.closesSearch);

    // A fixed full flow gives way to the calculated one; and the user may stop at any step.
    project.control(DayType::Workday).flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    found = searchHighestTemperature(project, calculation, DayType::Workday, 0,
                                     [](const CoolingSearch&) { return false; });
    EXPECT_EQ(found.stop, SearchStop::Abandoned);
    EXPECT_FALSE(found.closesSearch);
    EXPECT_EQ(found.project.control(DayType::Workday).flows.Bl_UserFlowSel, DesignFlowChoice::Computed);
}

TEST(CoolingPowerSearch, OkCommitsTheTemperatureFoundAndCancelNothing) {
    TestWorkspace workspace;
    cooledOffice(workspace);
    const Project before = workspace.project();
    const auto searchFor = [&](const QString& power) {
        return [power](QDialog& dialog) { searchWith(dialog, power); };
    };
    {
        // Too little power for any temperature up to 50 °C in this office: the search stops and says so.
        User user;
        user.inDialog(cancelled(searchFor("0"))).acknowledges();
        findHighestIndoorTemperature(nullptr, workspace);
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("(MaxTemp > 50)"));
    }
    EXPECT_EQ(workspace.project(), before);
    EXPECT_TRUE(workspace.actions.isEmpty());

    // The power that it needs: found at once, and OK commits it.
    const float now =
        coolingOutcome(calculate(before, workspace.climate()), DayType::Workday, before.building.Bv_Totalyta)
            .neededKw;
    User user;
    user.inDialog(confirmed(searchFor(QString::number(now, 'g', 9))));
    findHighestIndoorTemperature(nullptr, workspace);
    EXPECT_EQ(workspace.project(), before);
    EXPECT_EQ(workspace.actions, QStringList{"Inomhustemperatur 2"});
}

// OK may be pressed before any search, and leaves the project as it is. A search runs with the calculated
// design flow in place of a fixed full one, and its Cancel leaves the fixed one chosen.
TEST(CoolingPowerSearch, OkBeforeAnySearchAndCancelAfterOneLeaveTheProject) {
    TestWorkspace workspace;
    const float needed = cooledOffice(workspace);
    workspace.change([](Project& project) {
        project.control(DayType::Workday).flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    });
    const Project before = workspace.project();
    {
        User user;
        user.inDialog([](QDialog& dialog) {
            EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
            EXPECT_TRUE(pressOk(dialog));
        });
        findHighestIndoorTemperature(nullptr, workspace);
    }
    EXPECT_EQ(workspace.project(), before);
    User user;
    user.inDialog(cancelled([needed](QDialog& dialog) {
        const CoolingPowerDialog& search = searchWith(dialog, QString::number(needed, 'g', 9));
        ASSERT_TRUE(search.found());
        EXPECT_EQ(search.found()->project.control(DayType::Workday).flows.Bl_UserFlowSel,
                  DesignFlowChoice::Computed);
    }));
    findHighestIndoorTemperature(nullptr, workspace);
    EXPECT_EQ(workspace.project(), before);
    EXPECT_TRUE(workspace.actions.isEmpty());
}

GALLERY_WINDOW(CoolingPowerSearch, new CoolingPowerDialog(workspace, nullptr))
