/*
 * Calculates a set of projects more than once and checks that the year comes out the same. One
 * test runs two projects after and beside each other and asks for exact equality. The other
 * calculates a project again after it has adopted the inputs derived from its first year, then
 * once more after a round trip through the bytes of a project file, and allows a small deviation.
 * Both take their buildings from projects() and use one climate.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

std::vector<Project> projects() {
    std::vector<Project> all;
    for (auto building : {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School})
        all.push_back(NewProject(building, shippedEnergyCatalogue()));
    for (int type = 1; type <= 5; ++type) {
        // Types 2 and 4 pass true, the others false. The reference is used only before the next
        // emplace_back, which may move the elements.
        Project& project = all.emplace_back(ventilatedOffice(static_cast<SystemType>(type), type % 2 == 0));
        project.HeatingSystem = all.front().HeatingSystem;
        for (ClimateControl& control : project.control) {
            control.flows.Bl_UserFlowSel = DesignFlowChoice::Computed;
            control.setPoints.Lv_MinTillatenTemp = {21, 16};
            control.fans.Bv_Details.exhaustFan.motorPlace = MotorPlace::HeatedSpace;
        }
    }
    return all;
}

auto inGöteborg(const Project& project) { return calculate(project, shippedClimate("Göteborg")); }

void expectSameYear(const ResultatClass& before, const ResultatClass& after) {
    for (Term term : Terms{})
        for (auto figure : {&FysikalClass::Ene, &FysikalClass::MaxEff}) {
            const float expected = (before[term].*figure)(DayPart::WholeDay);
            // The fixed 1e-4 leaves room where the expected figure is zero: 20 000 allows 20.0001
            // either way, 0 allows 0.0001.
            EXPECT_NEAR((after[term].*figure)(DayPart::WholeDay), expected, std::abs(expected) / 1000 + 1e-4)
                << "term " << static_cast<int>(term);
        }
}

TEST(Repeatable, OtherCalculationsBeforeOrBesideChangeNothing) {
    const std::vector<Project> all = projects();
    const auto first = inGöteborg(all[0]);
    const auto other = inGöteborg(all[1]);
    // Runs on a thread of its own, with its own copy of the project, while the next line
    // calculates another one.
    auto beside = std::async(std::launch::async, inGöteborg, all[1]);
    const auto again = inGöteborg(all[0]);
    EXPECT_TRUE(again.RunResult == first.RunResult && again.MonthResults == first.MonthResults);
    EXPECT_TRUE(beside.get().RunResult == other.RunResult);
}

TEST(Repeatable, RecalculatingAndReopeningKeepTheYear) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    int number = 0;
    for (Project project : projects()) {
        SCOPED_TRACE(number++);
        const auto first = inGöteborg(project);
        adoptDerivedInputs(project, first);
        expectSameYear(first.RunResult, inGöteborg(project).RunResult);
        SCOPED_TRACE("reopened");
        const Project reopened = projectFromBytes(projectFileBytes(project, "a.qh5"), "a.qh5", catalogue);
        expectSameYear(first.RunResult, inGöteborg(reopened).RunResult);
    }
}

}  // namespace
