#include "results/economy/life_cycle_cost.h"

#include <gmock/gmock.h>

#include "results/result_set.h"

TEST(LifeCycleCost, PresentValueOfYearlyCosts) {
    EXPECT_EQ(presentValue(1000, 0, 5, 10), 7721);
    EXPECT_EQ(presentValue(1234, 3, 3, 10), 12340);
    EXPECT_EQ(presentValue(1000, 0, 5, 0.5), 0);
    EXPECT_THROW(presentValue(1000, 0, -100, 10), Error);
}

TEST(LifeCycleCost, ReferenceFollowsTheBuildingUnlessLocked) {
    ResultatClass year;
    year[Term::TotalHeat].SetTermParts(0, 0, 40'000, 60'000);
    year[Term::CoolMachDi].SetTermParts(0, 0, 10'000, 0);
    const EconomyInputs inputs{.EnergyCost = {1, 2, 0.5},
                               .kostnadt = 500,
                               .InvestCost = 20'000,
                               .Kalkylränta = 0,
                               .Kalkylperiod = 10};
    const EconomiClass building = SetPrecent(inputs, year, 100);
    EXPECT_EQ(building.OpCost(), 10'000 + 500 + 500);
    EXPECT_EQ(building.TotalNuvalue(), 130'000);

    EconomyReferenceInputs reference{.värmemängd = 16};
    EXPECT_EQ(SetRef(reference, building).TotalNuvalue(), 160'000);
    EXPECT_EQ(building.PayBackTime(SetRef(reference, building)), 1.5);
    reference.locks = {.prisfix = true, .periodfix = true};
    EXPECT_EQ(SetRef(reference, building).TotalNuvalue(), 16'000 * 0.5 * 5);
}
