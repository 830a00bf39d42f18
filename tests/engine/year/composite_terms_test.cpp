#include <gtest/gtest.h>

#include "engine/totals/composite_terms.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum DayPart;
using enum Term;

/// A year with 10 and 6 kWh/m² for the building by day and night, 2 and 1 for secondary heat, 4 and 3 for
/// the heating battery at 8 and 5 W/m², and 3 and 2 for hot water.
ResultatClass heatedYear() {
    ResultatClass set;
    set[BuildingHeat].SetTermParts(20, 12, 10'000, 6'000);
    set[SecHeat].SetTermParts(0, 0, 2'000, 1'000);
    set[HeatRad].SetTermParts(20, 12, 0, 0);
    set[HeatBatt].SetTermParts(8, 5, 4'000, 3'000);
    set[HotWater].SetTermParts(1, 1, 3'000, 2'000);
    return set;
}

TEST(CompositeTerms, TotalHeatTakesTheBatterysPowerAndEnergyAlikeWhateverThePlant) {
    for (SystemType type : {SystemType::ConstantAirVolume, SystemType::ExhaustAir}) {
        SCOPED_TRACE(static_cast<int>(type));
        Project project;
        project.control(DayType::Workday).Bv_Systemval = type;
        ResultatClass set = heatedYear();
        formCompositeTerms(set, project, 1);
        // 10 + 2 + 4 + 3 by day and 6 + 1 + 3 + 2 by night; 20 + 8 + 1 and 12 + 5 + 1 W/m².
        EXPECT_FLOAT_EQ(set[TotalHeat].Ene(Day), 19'000);
        EXPECT_FLOAT_EQ(set[TotalHeat].Ene(Night), 12'000);
        EXPECT_FLOAT_EQ(set[TotalHeat].Eff(Day), 29);
        EXPECT_FLOAT_EQ(set[TotalHeat].Eff(Night), 18);
        // An exhaust-air system has no battery of its own to show.
        EXPECT_EQ(set[HeatBatt].Ene(WholeDay), type == SystemType::ExhaustAir ? 0 : 7'000);
    }
}

// A total takes each of its parts at most at the limit of a guarded write; a part above it can only come from
// a broken input.
TEST(CompositeTerms, ATotalTakesAPartAtMostAtTheLimit) {
    ResultatClass set = heatedYear();
    set[BuildingHeat].Ene(Day) = 2e12f;
    formCompositeTerms(set, Project(), 1);
    EXPECT_FLOAT_EQ(set[TotalHeat].Ene(Day), FysikalClass::energyLimit);
}

// A day type whose cooling is bought has no machine, so the other day type's factor is the one used; where
// both buy theirs the factor is that of bought cooling, never one left from a run of another project.
TEST(CompositeTerms, TheCoolingFactorUsedIsTheMachinesOrOneWhereBothDayTypesBuyTheirCooling) {
    struct Case {
        float workday, weekend, used;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{1, 3, 3}, Case{2.5f, 1, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << c.workday << " " << c.weekend);
        Project project;
        project.HVACDAY = true;
        project.control(DayType::Workday).cooling.Bv_CoolFactor = c.workday;
        project.control(DayType::Weekend).cooling.Bv_CoolFactor = c.weekend;
        EXPECT_EQ(CoolFactorUsed(project, ::Run()), c.used);
    }
}

}  // namespace
