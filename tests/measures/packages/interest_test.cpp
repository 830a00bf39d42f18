#include "measures/packages/interest.h"

#include <gtest/gtest.h>

#include <limits>

#include "measures/analysis_state.h"
#include "support/common/recorded_messages.h"

TEST(InternalRate, OfOneStepFollowsItsSearch) {
    EXPECT_EQ(GetRent(0.005F, 20), 0);
    EXPECT_EQ(GetRent(1.0F, 7), 100);
    EXPECT_EQ(GetRent(0.1F, 20), 7.8125F);
    // Twenty years of 5 % pay exactly back; solar cells for 1 000 000 kr that save 18 000 kr a year for 20
    // years never do.
    EXPECT_EQ(GetRent(0.05F, 20), 0);
    EXPECT_EQ(GetRent(0.018F, 20), 0);
    EXPECT_GT(GetRent(0.052F, 20), 0.3);
    // 1000 kr saving 150 a year for ten years: 8.14 %, met within the search's 0.001 at 8.0566 %.
    EXPECT_NEAR(GetRent(0.15F, 10), 8.0566, 0.001);
}

TEST(InternalRate, ASearchThatOverflowsIsToldAndGivesNoRate) {
    // A lifetime that is no number leaves the search nothing to compare.
    RecordedMessages messages;
    EXPECT_EQ(GetRent(0.5F, std::numeric_limits<float>::quiet_NaN(), &messages), 0);
    EXPECT_EQ(messages.told, QStringList{"Fel i Ränteberäkning"});
}

// Over no lifetime, or for the marker of a failed measure's investment, the search would stop at its top of
// 4000 % and rank the measure first.
TEST(InternalRate, NoLifetimeOrAFailedInvestmentGivesNoRate) {
    for (const auto& [profitability, years] :
         {std::pair{0.5F, 0.0F}, {0.15F, 0.5F}, {0.15F, -5.0F}, {marker::failedInvestment, 10.0F}}) {
        RecordedMessages messages;
        EXPECT_EQ(GetRent(profitability, years, &messages), 0) << profitability << ", " << years;
        EXPECT_EQ(messages.told, QStringList{"Fel i Ränteberäkning"});
    }
    EXPECT_NEAR(GetRent(0.15F, 1), 0, 0.01);  // a year is the least lifetime, and 15 % of it repays nothing
    EXPECT_GT(GetRent(50, 10), 3999);         // a saving of 50 times the cost a year is still above the top
}

TEST(InternalRate, PresentValueFactor) {
    EXPECT_EQ(CalculateFactor(0, 15), 15);
    EXPECT_EQ(CalculateFactor(0.05F, 0), 0);
    EXPECT_EQ(CalculateFactor(-1, 10), -1);
    EXPECT_NEAR(CalculateFactor(0.0814F, 10), 1000.0 / 150, 0.002);
}

TEST(InternalRate, OfStepsTogether) {
    StepFigures steps{.Besparing = {0, 150},
                      .kostnad = {0, 1000},
                      .Brukstid = {0, 10},
                      .BesparingTot = {0, 150},
                      .KostnadTot = {0, 1000},
                      .BruksTidTot = {0, 10},
                      .measureYears = {0, 10},
                      .AntalÅtgärderValda = 1};
    for (const float rate :
         {KalcylRäntaTotNx(steps, 1), KalcylRäntaTotNx(steps, 5), KalcylRäntaTotN(steps, 1),
          KalcylRäntaTotA(steps, 1), KalcylRäntaTotAx(steps, 1), KalcylRäntaAccA(steps, 1)})
        EXPECT_NEAR(rate, 8.14, 0.01);
    EXPECT_EQ(KalcylRäntaTotN(steps, 0), 99999);

    // Paid back at once at 1000 %: the search still moves once.
    StepFigures atOnce{.BesparingTot = {0, 110}, .KostnadTot = {0, 10}, .BruksTidTot = {0, 1}};
    EXPECT_EQ(KalcylRäntaTotN(atOnce, 1), 500);

    StepFigures nothingSaved = steps;
    nothingSaved.Besparing = {0, 0};
    nothingSaved.BesparingTot = {0, 0};
    EXPECT_EQ(KalcylRäntaAccA(nothingSaved, 1), 0);
    EXPECT_EQ(KalcylRäntaTotA(nothingSaved, 1), 99999);
    EXPECT_EQ(CalculRent_Acc_N_17(nothingSaved, 1), -9999);

    // Steps that cost energy are paid back by no rate: the search halves its way down from 1000 % to within
    // 10 × 2^-19 of nothing, where a test against the signed sum would stop it at 500 % after its first move.
    StepFigures costsEnergy = steps;
    costsEnergy.Besparing = {0, -150};
    EXPECT_NEAR(KalcylRäntaTotAx(costsEnergy, 1), 0, 0.01);

    // Q = 12291.6 / (100 x 20) = 6.1458 over a mean lifetime of 20 / 2 = 10 years: the factor at 10
    // %, 6.1446, is already within 0.1 %, yet the halving moves first, to 5 %, and comes back to 9.980 % in
    // nine moves.
    const StepFigures nearDecade{.Besparing = {0, 100}, .kostnad = {0, 12291.6F}, .Brukstid = {0, 20}};
    EXPECT_NEAR(CalculRent_Acc_N_17(nearDecade, 1), 9.980, 0.001);
}
